/*
 * Plays modal runs, alerts and open panels from queued answers and records how each one went. A
 * run pushes a frame on a stack, executes the steps of the script it took, and looks at its frame
 * after each step to see whether it was stopped. The stop calls and the closing of a window only
 * mark a frame and write the response to its record; the run itself unwinds later, when control is
 * back in its loop. Alerts and open panels take the front of their own queue and return at once.
 * Everything lives in one shared state without locking.
 */
#include "platform/modal/Modal.h"

#include <deque>

namespace zor {
namespace ui {

namespace {

// One running modal run. It refers to its record by index, because a nested run appends to
// State::runs and may move the records in memory.
struct RunFrame {
  Window* window = nullptr;
  size_t record = 0;
  bool stopped = false;
};

struct AlertAnswer {
  int index = 0;
  std::string title;  // used when not empty
};

struct State {
  // Each queued script with what to call when a run takes it.
  std::deque<std::pair<ModalScript, ModalStep>> scripts;
  std::vector<RunFrame> stack;
  std::vector<ModalRunRecord> runs;
  std::deque<AlertAnswer> alertAnswers;
  std::vector<AlertRecord> alerts;
  std::deque<std::pair<bool, std::string>> openAnswers;
  std::vector<OpenPanelRecord> openPanels;
  UnansweredRunHandler unanswered;
};

// Built on first use, so callers need not care about the initialisation order of globals.
State& state() {
  static State s;
  return s;
}

bool fits(const ModalScript& script, const Window& window) {
  return script.window.empty() || script.window == window.identifier() ||
         script.window == window.title();
}

// Marks the innermost frame and stores the code; the step that called this still runs to its end.
// A second stop answers true but leaves the first code in place.
bool stopInnermost(int code) {
  State& s = state();
  if (s.stack.empty()) return false;
  RunFrame& frame = s.stack.back();
  if (frame.stopped) return true;  // the first stop decides
  frame.stopped = true;
  s.runs[frame.record].response = code;
  return true;
}

}  // namespace

namespace detail {
void windowDidClose(Window* window) {
  State& s = state();
  // Searched from the innermost frame outwards, since the closed window may belong to an outer
  // run. That run is only marked here and ends once the runs nested in it have returned. With the
  // same window on the stack twice, the innermost run not yet stopped is the one that ends.
  for (auto it = s.stack.rbegin(); it != s.stack.rend(); ++it) {
    if (it->window == window && !it->stopped) {
      it->stopped = true;
      s.runs[it->record].response = kModalResponseCancel;
      s.runs[it->record].closed = true;
      return;
    }
  }
}
}  // namespace detail

void queueModalRun(ModalScript script, ModalStep taken) {
  state().scripts.emplace_back(std::move(script), std::move(taken));
}

size_t pendingModalRuns() { return state().scripts.size(); }

void setUnansweredRunHandler(UnansweredRunHandler handler) { state().unanswered = std::move(handler); }

// Steps and the handler may start further runs, so frame and record are reached by index after
// every call out; a reference held across such a call could dangle.
int runModalForWindow(Window& window) {
  State& s = state();
  ModalRunRecord record;
  record.windowTitle = window.title();
  record.windowIdentifier = window.identifier();
  record.depth = static_cast<int>(s.stack.size()) + 1;
  s.runs.push_back(record);
  size_t recordIndex = s.runs.size() - 1;
  // The position of this run's own frame. Nested runs push and pop above it, so s.stack[depth]
  // stays this run even while others come and go.
  size_t depth = s.stack.size();
  s.stack.push_back(RunFrame{&window, recordIndex, false});
  window.orderFront();

  std::vector<ModalStep> steps;
  ModalStep taken;
  bool found = false;
  for (auto it = s.scripts.begin(); it != s.scripts.end(); ++it) {
    if (fits(it->first, window)) {
      // Steps and callback are moved out and the entry erased before anything is called, because a
      // step may queue scripts or start a run that takes one, which would invalidate the iterator.
      steps = std::move(it->first.steps);
      taken = std::move(it->second);
      s.scripts.erase(it);
      found = true;
      break;
    }
  }

  if (found) {
    if (taken) taken(window);
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i](window);
      ++s.runs[recordIndex].stepsRun;
      if (s.stack[depth].stopped) {
        // With five steps and a stop in the second (i = 1), stepsRun is 2 and stepsDropped is 5 -
        // 1 - 1 = 3.
        s.runs[recordIndex].stepsDropped = steps.size() - i - 1;
        break;
      }
    }
  }

  // Unanswered: the handler may end the run as a person would. It may run
  // other windows in turn, so the records are looked up again after it.
  const bool answered = s.stack[depth].stopped;
  if (!answered && s.unanswered) {
    const UnansweredRunHandler handler = s.unanswered;  // a copy: it may reset the state's
    s.runs[recordIndex].handled = handler(window);
  }
  ModalRunRecord& done = s.runs[recordIndex];
  done.answered = answered;
  if (!s.stack[depth].stopped) done.response = kModalResponseCancel;
  int response = done.response;
  // The frame goes before the window is ordered out, so from here on modalWindow() names the
  // enclosing run's window again, or none.
  s.stack.pop_back();
  window.orderOut();
  return response;
}

bool stopModal() { return stopInnermost(kModalResponseStop); }
bool stopModalWithCode(int code) { return stopInnermost(code); }
bool abortModal() { return stopInnermost(kModalResponseAbort); }

Window* modalWindow() {
  State& s = state();
  return s.stack.empty() ? nullptr : s.stack.back().window;
}

int modalDepth() { return static_cast<int>(state().stack.size()); }

const std::vector<ModalRunRecord>& modalRuns() { return state().runs; }

// A run still in progress is counted too, as its record gets its answered flag only at the end.
int unansweredModalRuns() {
  int n = 0;
  for (const auto& r : state().runs) {
    if (!r.answered) ++n;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Alerts

void queueAlertAnswer(int buttonIndex) {
  AlertAnswer a;
  a.index = buttonIndex;
  state().alertAnswers.push_back(a);
}

void queueAlertAnswerTitle(const std::string& buttonTitle) {
  AlertAnswer a;
  a.title = buttonTitle;
  state().alertAnswers.push_back(a);
}

size_t pendingAlertAnswers() { return state().alertAnswers.size(); }

const std::vector<AlertRecord>& alerts() { return state().alerts; }

// Shared by the plain and the sheet form. It uses up one queued answer per alert, even when that
// answer fits none of the buttons.
int Alert::answer(bool sheet, Window* window) {
  State& s = state();
  // Added to the alert itself and before the record is filled, so the record and a later run of
  // the same alert show the button too.
  if (buttons_.empty()) buttons_.push_back("OK");
  AlertRecord record;
  record.messageText = message_;
  record.informativeText = informative_;
  record.messageKey = messageKey_;
  record.informativeKey = informativeKey_;
  record.iconPath = icon_.path;
  record.style = style_;
  record.buttons = buttons_;
  record.sheet = sheet;
  Window* owner = window ? window : modalWindow();
  if (owner) record.windowTitle = owner->title();
  int index = 0;
  if (!s.alertAnswers.empty()) {
    AlertAnswer a = s.alertAnswers.front();
    s.alertAnswers.pop_front();
    record.scripted = true;
    // A title takes precedence over the index. If no button matches, index stays 0; among buttons
    // with equal titles the first wins.
    if (!a.title.empty()) {
      for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == a.title) {
          index = static_cast<int>(i);
          break;
        }
      }
    } else if (a.index >= 0 && a.index < static_cast<int>(buttons_.size())) {
      index = a.index;
    }
  }
  record.answerIndex = index;
  s.alerts.push_back(record);
  return kAlertFirstButtonReturn + index;
}

int Alert::runModal() { return answer(false, nullptr); }

void Alert::beginSheetModalForWindow(Window* window, const std::function<void(int)>& handler) {
  // The answer is known at once, so the handler runs before this call returns.
  int code = answer(true, window);
  if (handler) handler(code);
}

// ---------------------------------------------------------------------------
// Open panel

void queueOpenPanelAnswer(bool ok, const std::string& path) {
  state().openAnswers.emplace_back(ok, path);
}

size_t pendingOpenPanelAnswers() { return state().openAnswers.size(); }

const std::vector<OpenPanelRecord>& openPanels() { return state().openPanels; }

int OpenPanel::answer(bool sheet) {
  State& s = state();
  OpenPanelRecord record;
  record.directory = directory_;
  record.allowedFileTypes = types_;
  record.sheet = sheet;
  // Emptied first, so that a path chosen in an earlier run doesn't survive a Cancel.
  path_.clear();
  if (!s.openAnswers.empty()) {
    auto a = s.openAnswers.front();
    s.openAnswers.pop_front();
    record.scripted = true;
    // The path of a queued Cancel is ignored; only an OK hands it on.
    if (a.first) {
      record.response = kModalResponseOK;
      path_ = a.second;
    }
  }
  record.path = path_;
  s.openPanels.push_back(record);
  return record.response;
}

int OpenPanel::runModal() { return answer(false); }

void OpenPanel::beginSheetModalForWindow(Window*, const std::function<void(int)>& handler) {
  int code = answer(true);
  if (handler) handler(code);
}

// ---------------------------------------------------------------------------

void resetModalState() {
  State& s = state();
  s.scripts.clear();
  s.runs.clear();
  s.alertAnswers.clear();
  s.alerts.clear();
  s.openAnswers.clear();
  s.openPanels.clear();
  resetBeeps();
}

}  // namespace ui
}  // namespace zor
