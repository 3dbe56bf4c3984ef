#pragma once
// Modal runs, alerts and the file chooser, headless.
//
// Nobody sits at the screen, so whatever a person would do inside a modal
// window is queued beforehand, by a test or by the dialog host's script:
//   - queueModalRun(script): the steps for one future modal run. When a run
//     starts (runModalForWindow), it takes the first queued script whose
//     window selector fits the window (empty selector: any window) and runs
//     its steps in order. A step typically clicks OK or Cancel, whose action
//     calls stopModal / stopModalWithCode. After each step the run checks
//     whether it was stopped; steps left over then are dropped (and counted
//     in the run's record).
//   - A run whose steps are used up without stopping it, or that found no
//     script, is unanswered: the unanswered-run handler, when one is set,
//     may end it as a person would (the dialog host presses the window's
//     Cancel button, so the window's own Cancel rules run); a run still
//     going after that ends as kModalResponseCancel. Either way it is
//     recorded as unanswered and never waits.
//   - Runs nest: a step may open another window (or an alert) whose run takes
//     the next fitting script; stopModal always ends the innermost run.
//   - Closing the window of a running modal run (Window::close) ends that run
//     as Cancel.
// Alerts and open panels answer from their own queues, first button / Cancel
// when nothing is queued. Every run, alert, open panel and beep is recorded.
//
// One process-wide state, kept in the platform library so the host and every
// plug-in see the same queues. Single-threaded, as the dialogs are.

#include <functional>
#include <string>
#include <vector>

#include "platform/views/Views.h"

namespace zor {
namespace ui {

// Modal responses.
constexpr int kModalResponseCancel = 0;
constexpr int kModalResponseOK = 1;
constexpr int kModalResponseStop = -1000;   // stopModal()
constexpr int kModalResponseAbort = -1001;  // abortModal()
// Alert answers: first button 1000, second 1001, third 1002, ...
constexpr int kAlertFirstButtonReturn = 1000;
constexpr int kAlertSecondButtonReturn = 1001;
constexpr int kAlertThirdButtonReturn = 1002;

// ---------------------------------------------------------------------------
// Modal runs

using ModalStep = std::function<void(Window& window)>;

struct ModalScript {
  // Which window this script is for: its identifier or its title; empty
  // fits any window.
  std::string window;
  std::vector<ModalStep> steps;
};

// taken, when given, is called as a run takes the script, before its first
// step (a script without steps is taken too).
void queueModalRun(ModalScript script, ModalStep taken = ModalStep());

// Ends an unanswered run as a person would, inside the run (a stop it
// causes ends the run with that stop's code); answers whether it did
// anything (pressed a button). An empty handler (the default) does nothing.
using UnansweredRunHandler = std::function<bool(Window& window)>;
void setUnansweredRunHandler(UnansweredRunHandler handler);
// Scripts still waiting.
size_t pendingModalRuns();

// Shows the window, runs its queued steps and answers the code the run was
// stopped with (see the top of this file). The window is ordered out when
// the run ends (it stays alive).
int runModalForWindow(Window& window);
// End the innermost run. Outside any run they do nothing (and answer false).
bool stopModal();                // response kModalResponseStop
bool stopModalWithCode(int code);
bool abortModal();               // response kModalResponseAbort
// The window of the innermost run; nullptr outside any run.
Window* modalWindow();
int modalDepth();

struct ModalRunRecord {
  std::string windowTitle;
  std::string windowIdentifier;
  int depth = 0;           // 1 for a run started outside any other
  int response = kModalResponseCancel;
  bool answered = false;   // a script fitted and one of its steps ended the run
  bool closed = false;     // ended by closing the window
  bool handled = false;    // unanswered, and the unanswered-run handler acted
  size_t stepsRun = 0;
  size_t stepsDropped = 0;
};
// In the order the runs started.
const std::vector<ModalRunRecord>& modalRuns();
// Runs that ended as Cancel for want of an answer.
int unansweredModalRuns();

// ---------------------------------------------------------------------------
// Alerts

enum class AlertStyle { Warning, Informational, Critical };

class Alert {
 public:
  void setMessageText(const std::string& text) { message_ = text; }
  const std::string& messageText() const { return message_; }
  void setInformativeText(const std::string& text) { informative_ = text; }
  const std::string& informativeText() const { return informative_; }
  // Strings-table keys the texts came from, recorded with the alert.
  void setMessageKey(const std::string& key) { messageKey_ = key; }
  void setInformativeKey(const std::string& key) { informativeKey_ = key; }
  void setAlertStyle(AlertStyle style) { style_ = style; }
  AlertStyle alertStyle() const { return style_; }
  // The icon: an image file (the bundle's "AlertIcon.png"); empty means the
  // standard application icon.
  void setIcon(const Image& icon) { icon_ = icon; }
  const Image& icon() const { return icon_; }
  void addButtonWithTitle(const std::string& title) { buttons_.push_back(title); }
  const std::vector<std::string>& buttons() const { return buttons_; }

  // Records the alert and answers kAlertFirstButtonReturn + the index of the
  // scripted button (the first when nothing is queued). An alert without
  // buttons gets one "OK" button, as the desktop alert does.
  int runModal();
  // The same as a sheet on window; the handler receives the answer.
  void beginSheetModalForWindow(Window* window, const std::function<void(int)>& handler);

 private:
  int answer(bool sheet, Window* window);
  std::string message_, informative_, messageKey_, informativeKey_;
  AlertStyle style_ = AlertStyle::Warning;
  Image icon_;
  std::vector<std::string> buttons_;
};

// Answers for the next alerts, in order: a button index (0 first) or a
// button title (an alert without that title answers its first button).
void queueAlertAnswer(int buttonIndex);
void queueAlertAnswerTitle(const std::string& buttonTitle);
size_t pendingAlertAnswers();

struct AlertRecord {
  std::string messageText;
  std::string informativeText;
  std::string messageKey;
  std::string informativeKey;
  std::string iconPath;
  AlertStyle style = AlertStyle::Warning;
  std::vector<std::string> buttons;
  int answerIndex = 0;   // the button pressed
  bool scripted = false; // false: nothing was queued, first button taken
  bool sheet = false;
  std::string windowTitle;  // sheet's window, else the innermost modal window
};
const std::vector<AlertRecord>& alerts();

// ---------------------------------------------------------------------------
// Open panel (file chooser)

class OpenPanel {
 public:
  void setDirectory(const std::string& dir) { directory_ = dir; }
  const std::string& directory() const { return directory_; }
  void setAllowedFileTypes(const std::vector<std::string>& types) { types_ = types; }
  const std::vector<std::string>& allowedFileTypes() const { return types_; }
  void setCanChooseFiles(bool f) { files_ = f; }
  void setCanChooseDirectories(bool f) { dirs_ = f; }
  void setAllowsMultipleSelection(bool f) { multiple_ = f; }
  void setMessage(const std::string& m) { message_ = m; }

  // kModalResponseOK with the scripted path, or kModalResponseCancel (also
  // when nothing is queued).
  int runModal();
  void beginSheetModalForWindow(Window* window, const std::function<void(int)>& handler);
  // The chosen path after OK; empty otherwise.
  const std::string& path() const { return path_; }

 private:
  int answer(bool sheet);
  std::string directory_, message_, path_;
  std::vector<std::string> types_;
  bool files_ = true, dirs_ = false, multiple_ = false;
};

void queueOpenPanelAnswer(bool ok, const std::string& path = std::string());
size_t pendingOpenPanelAnswers();

struct OpenPanelRecord {
  std::string directory;
  std::vector<std::string> allowedFileTypes;
  bool sheet = false;
  bool scripted = false;
  int response = kModalResponseCancel;
  std::string path;
};
const std::vector<OpenPanelRecord>& openPanels();

// ---------------------------------------------------------------------------

// Clears every queue and record (modal scripts, alerts, open panels, beeps).
// Must not be called inside a modal run.
void resetModalState();

}  // namespace ui
}  // namespace zor
