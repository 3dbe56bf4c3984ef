/*
 * Carries out a parsed script against the panels as a user would, through the controls' user
 * actions. runTop takes the top-level commands in order, and run sends each to its handler, with a
 * null window at top level and the running window inside a modal block. A modal command only
 * queues its steps, which run later, when a window takes them. A mistake in the script goes to
 * fail, which stops the run; an action the control does not take goes to refused, and the script
 * goes on. finish must come after the last window has closed, to settle the blocks left over.
 */
#include "Runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Output.h"
#include "Quoting.h"
#include "platform/core/Companion.h"
#include "platform/modal/Modal.h"
#include "platform/ppd/PPDModel.h"
#include "platform/text/Text.h"

namespace pdehost {

using namespace zor;

// The first panel with the keyword wins, and null means the dialog itself shows the option. The
// pointer leads into the caller's vector, so it lasts only until that vector changes.
const PanelEntry* claimant(const std::vector<PanelEntry>& panels, const std::string& keyword) {
  for (const auto& e : panels)
    for (const auto& k : e.claims)
      if (k == keyword) return &e;
  return nullptr;
}

// Escape counts before the title: with "Close" on Escape and another button titled "Cancel",
// "Close" is pressed. Hidden and disabled buttons are passed over, and the answer is false when no
// button is left or the click is not taken.
bool pressCancelButton(ui::Window& window) {
  if (!window.contentView()) return false;
  ui::Button* byKey = nullptr;
  ui::Button* byTitle = nullptr;
  window.contentView()->forEach([&](ui::View& v) {
    auto* b = dynamic_cast<ui::Button*>(&v);
    if (!b || b->buttonType() != ui::ButtonType::Push || b->isHiddenOrHasHiddenAncestor() || !b->isEnabled()) return;
    if (!byKey && b->keyEquivalent() == "\x1b") byKey = b;
    if (!byTitle && b->title() == "Cancel") byTitle = b;
  });
  ui::Button* cancel = byKey ? byKey : byTitle;
  return cancel && cancel->userClick();
}

bool Runner::hide(PanelEntry& e) {
  // PPD changes the panel makes while it hides are put down to it; the null afterwards keeps later
  // ones from being so.
  host_.setRequestingPanel(e.panel);
  const bool yes = e.panel->shouldHide();
  host_.setRequestingPanel(nullptr);
  life_.push_back("hide " + quoted(e.name) + (yes ? " yes" : " no"));
  return yes;
}

void Runner::runTop(const std::vector<Command>& commands) {
  for (const auto& c : commands) {
    // A failure ends the script here, also one from a step that ran inside a window during the
    // last command.
    if (failed()) return;
    run(c, nullptr);
    // Between top-level commands no window runs: what a block queued after
    // its window closed can be told now.
    noteUnusedSteps();
  }
}

// Unused steps come first, though the order does not affect the error: fail keeps the earliest
// one, so an untaken block never hides the failure that stopped the script.
void Runner::finish() {
  noteUnusedSteps();
  failUntakenBlocks();
}

void Runner::noteUnusedSteps() {
  for (auto& b : blocks_) {
    // With no step run there is no line at which the run ended; this also passes over blocks no
    // window took, which failUntakenBlocks handles. The reported flag matters because this runs
    // after every top-level command.
    if (b.reported || b.stepsRun == 0) continue;
    b.reported = true;
    // With five steps and stepsRun 2, the steps at index 2, 3 and 4 are refused, and the line
    // named is that of index 1, the last that ran.
    for (size_t i = b.stepsRun; i < b.command.block.size(); ++i) {
      const Command& step = b.command.block[i];
      refused(step, step.verb + " refused: window " + quoted(b.title) + " had closed (its run ended at line " +
                        std::to_string(b.command.block[b.stepsRun - 1].line) + ")");
    }
  }
}

// A block no window took is a script that did not run whole: what it was
// to do in its window (an answer, a field filled) never happened, and the
// settings written would not be the ones the script describes. The first
// such block fails the run.
void Runner::failUntakenBlocks() {
  for (auto& b : blocks_) {
    if (b.taken) continue;
    const std::string which = b.command.args.empty() ? "" : " " + quoted(b.command.args[0]);
    fail(b.command, "modal" + which + ": no window" + which + " opened to take the block (its " +
                        std::to_string(b.command.block.size()) + " command(s) never ran)");
  }
}

// The drawing library (cairo and its chain) is loaded at the first
// snapshot only: most runs never draw, and loading it costs every run.
bool Runner::loadDrawing() {
  if (!drawingLoaded_) {
    // Set before the attempt, so a library that cannot be loaded is tried once; later snapshots
    // fail with the same drawingError_.
    drawingLoaded_ = true;
    const void* anchor = reinterpret_cast<const void*>(&lookup);
    writeViewPNG_ = reinterpret_cast<graphics::WriteViewPNGFunction>(
        LoadCompanionSymbol(anchor, graphics::kLibraryName, graphics::kWriteViewPNGSymbol, &drawingError_));
    // The second symbol is looked up only when the first was found, so the error text of a failed
    // first lookup is kept.
    if (writeViewPNG_)
      writePanelPNG_ = reinterpret_cast<graphics::WritePanelPNGFunction>(
          LoadCompanionSymbol(anchor, graphics::kLibraryName, graphics::kWritePanelPNGSymbol, &drawingError_));
  }
  return writeViewPNG_ && writePanelPNG_;
}

void Runner::fail(const Command& c, const std::string& what) {
  // Only the first failure is kept, since those after it may just follow from it.
  if (error_.empty()) error_ = "script line " + std::to_string(c.line) + ": " + what;
}
void Runner::refused(const Command& c, const std::string& what, long times) {
  refused_.push_back(Refusal{"line " + std::to_string(c.line) + ": " + what, times});
}

// The view of a script name: a tag, or "@" and the identifier a control
// carries (a PPD control's option keyword, a nib view's id).
ui::View* Runner::lookup(ui::View* root, const std::string& name) {
  if (!root) return nullptr;
  if (name.empty() || name[0] != '@') return root->viewWithTag(std::atoi(name.c_str()));
  // The view itself comes before its children, and each child's whole subtree before the next
  // child, so the first of two equal identifiers in that order is taken.
  if (root->identifier() == name.substr(1)) return root;
  for (const auto& child : root->subviews())
    if (ui::View* v = lookup(child.get(), name)) return v;
  return nullptr;
}

// In a window only that window is searched; otherwise the panels in scope are, in their order, up
// to the first match. The requesting panel is still set on return, because the caller's action on
// the view comes after it.
ui::View* Runner::find(const Command& c, ui::Window* window) {
  const std::string& name = c.args[0];
  const std::string what = name[0] == '@' ? "no view " + name : "no view with tag " + name;
  ui::View* v = nullptr;
  if (window) {
    v = lookup(window->contentView(), name);
    if (!v) fail(c, what + " in window " + quoted(window->title()));
    return v;
  }
  for (size_t i = 0; i < panels_.size() && !v; ++i) {
    if (!inScope(i)) continue;
    v = lookup(panels_[i].view, name);
    // PPD changes this event causes come from that panel.
    if (v) host_.setRequestingPanel(panels_[i].panel);
  }
  if (!v) fail(c, what);
  return v;
}

// Null means the failure is already recorded, whether the view is missing or of another kind, so
// the handlers just return.
template <class T>
T* Runner::findAs(const Command& c, ui::Window* window, const char* what) {
  ui::View* v = find(c, window);
  if (!v) return nullptr;
  T* t = dynamic_cast<T*>(v);
  if (!t) fail(c, "tag " + c.args[0] + " is a " + v->kind() + ", not " + what);
  return t;
}

void Runner::run(const Command& c, ui::Window* window) { (this->*c.spec->run)(c, window); }

// For a control that exists but did not take the action: a line in the report, not the end of the
// script.
void Runner::refuseUnless(bool ok, const Command& c, const std::string& what, long times) {
  if (!ok) refused(c, what + " refused (tag " + c.args[0] + " disabled, hidden or not applicable)", times);
}

void Runner::choosePanel(const Command& c, ui::Window*) {
  const std::string& which = c.args[0];
  current_ = -1;
  for (size_t i = 0; i < panels_.size(); ++i) {
    // A panel is chosen by name or by its number from 1. There is no break, so the last match
    // wins: with panels named "2" and "B", the word 2 picks "B".
    if (panels_[i].name == which || std::to_string(i + 1) == which) current_ = static_cast<int>(i);
  }
  if (current_ < 0) fail(c, "no panel " + quoted(which));
}

void Runner::select(const Command& c, ui::Window* window) {
  auto* p = findAs<ui::PopUpButton>(c, window, "a pop-up");
  if (!p) return;
  const int index = std::atoi(c.args[1].c_str());
  // An index outside the list is a mistake in the script and fails the run, while a valid item the
  // pop-up does not take is only refused. An empty pop-up gets its own text, as its range would
  // read "0 to -1".
  if (index < 0 || index >= p->numberOfItems()) {
    const int n = p->numberOfItems();
    fail(c, "pop-up " + c.args[0] + " has no item " + c.args[1] +
                (n > 0 ? " (its items are 0 to " + std::to_string(n - 1) + ")" : " (it has no items)"));
    return;
  }
  refuseUnless(p->userSelectItem(index), c, "select " + c.args[1]);
}

void Runner::choose(const Command& c, ui::Window* window) {
  auto* p = findAs<ui::PopUpButton>(c, window, "a pop-up");
  if (!p) return;
  if (p->indexOfItemWithTitle(c.args[1]) < 0) {
    fail(c, "pop-up " + c.args[0] + " has no item " + quoted(c.args[1]));
    return;
  }
  refuseUnless(p->userSelectItemWithTitle(c.args[1]), c, "choose " + quoted(c.args[1]));
}

void Runner::check(const Command& c, ui::Window* window) {
  auto* b = findAs<ui::Button>(c, window, "a button");
  if (!b) return;
  if (b->buttonType() == ui::ButtonType::Push) {
    fail(c, "tag " + c.args[0] + " is a push button; use click");
    return;
  }
  // Any word but "on" and "1" clears the button.
  const int state = (c.args[1] == "on" || c.args[1] == "1") ? 1 : 0;
  refuseUnless(b->userSetState(state), c, "check " + c.args[1]);
}

void Runner::click(const Command& c, ui::Window* window) {
  if (auto* b = findAs<ui::Button>(c, window, "a button")) refuseUnless(b->userClick(), c, "click");
}

void Runner::type(const Command& c, ui::Window* window) {
  auto* f = findAs<ui::TextField>(c, window, "a text field");
  if (!f) return;
  // A negative answer means the field took no typing at all; otherwise it is the number of
  // characters taken. Of 8 characters with 5 taken, the refusal says "3 of 8".
  const int n = f->userType(c.args[1]);
  if (n < 0) {
    refuseUnless(false, c, "type");
  } else if (static_cast<size_t>(n) < countChars(c.args[1])) {
    refused(c, "type: " + std::to_string(countChars(c.args[1]) - static_cast<size_t>(n)) + " of " +
                   std::to_string(countChars(c.args[1])) + " characters refused by the field");
  }
}

void Runner::clear(const Command& c, ui::Window* window) {
  if (auto* f = findAs<ui::TextField>(c, window, "a text field")) refuseUnless(f->userClear(), c, "clear");
}

void Runner::backspace(const Command& c, ui::Window* window) {
  auto* f = findAs<ui::TextField>(c, window, "a text field");
  if (!f) return;
  const int n = c.args.size() > 1 ? std::atoi(c.args[1].c_str()) : 1;
  for (int i = 0; i < n; ++i) f->userBackspace();
}

void Runner::commit(const Command& c, ui::Window* window) {
  if (auto* f = findAs<ui::TextField>(c, window, "a text field")) refuseUnless(f->userEndEditing(), c, "commit");
}

void Runner::step(const Command& c, ui::Window* window) {
  auto* s = findAs<ui::Stepper>(c, window, "a stepper");
  if (!s) return;
  const int n = c.args.size() > 2 ? std::atoi(c.args[2].c_str()) : 1;
  const bool up = c.args[1] == "up";
  long refusals = 0;
  // Every step is tried even after one is refused, and the refusals are added up: 5 steps with 2
  // refused make one entry with times 2.
  for (int i = 0; i < n; ++i) refusals += (up ? s->userIncrement() : s->userDecrement()) ? 0 : 1;
  refuseUnless(refusals == 0, c, "step", refusals);
}

void Runner::slide(const Command& c, ui::Window* window) {
  if (auto* s = findAs<ui::Slider>(c, window, "a slider"))
    refuseUnless(s->userSetValue(std::strtod(c.args[1].c_str(), nullptr)), c, "slide");
}

void Runner::color(const Command& c, ui::Window* window) {
  auto* w = findAs<ui::ColorWell>(c, window, "a colour well");
  if (!w) return;
  // Without a fourth number the colour is opaque.
  const double a = c.args.size() > 4 ? std::strtod(c.args[4].c_str(), nullptr) : 1.0;
  refuseUnless(w->userSetColor(ui::Color::calibratedRGB(std::strtod(c.args[1].c_str(), nullptr),
                                                        std::strtod(c.args[2].c_str(), nullptr),
                                                        std::strtod(c.args[3].c_str(), nullptr), a)),
               c, "color");
}

void Runner::time(const Command& c, ui::Window* window) {
  auto* t = findAs<ui::TimePicker>(c, window, "a time picker");
  if (!t) return;
  // The text is parsed by a picker of its own, so a bad time leaves the dialog's control
  // untouched, and a good one still reaches it as a user's change that can be refused.
  ui::TimePicker probe;
  if (!probe.setTimeString(c.args[1])) {
    fail(c, "\"" + c.args[1] + "\" is not a time hh:mm");
    return;
  }
  refuseUnless(t->userSetTime(probe.hour(), probe.minute()), c, "time");
}

// The answer is queued, so this command has to stand before the one that brings up the alert.
void Runner::alert(const Command& c, ui::Window*) { ui::queueAlertAnswer(std::atoi(c.args[0].c_str())); }

void Runner::alertTitle(const Command& c, ui::Window*) { ui::queueAlertAnswerTitle(c.args[0]); }

void Runner::open(const Command& c, ui::Window*) {
  // Any word but "ok" answers as a cancel; a path not given is passed as empty text.
  ui::queueOpenPanelAnswer(c.args[0] == "ok", c.args.size() > 1 ? c.args[1] : std::string());
}

// Queues the block for the next window that fits; its steps run when that
// window's run starts.
void Runner::modal(const Command& c, ui::Window*) {
  ui::ModalScript script;
  script.window = c.args.empty() ? std::string() : c.args[0];
  // The window's view tree after each step: after the last one, the
  // window as it closed (for --dump).
  const size_t slot = windowDumps_.size();
  windowDumps_.emplace_back();
  const size_t block = blocks_.size();
  blocks_.emplace_back();
  blocks_.back().command = c;
  for (size_t i = 0; i < c.block.size(); ++i) {
    script.steps.push_back([this, step = c.block[i], slot, block, i](ui::Window& w) {
      // Counted before the step runs, so a step that closes its window counts as done. After a
      // failure the remaining steps are counted and dumped but not carried out.
      blocks_[block].stepsRun = i + 1;
      blocks_[block].title = w.title();
      if (!failed()) run(step, &w);
      windowDumps_[slot] = {w.title(), ui::dumpWindow(w)};
    });
  }
  // Marks the block as taken apart from stepsRun, because a block without steps can be taken and
  // still have run none.
  ui::queueModalRun(std::move(script), [this, block](ui::Window& w) {
    blocks_[block].taken = true;
    blocks_[block].title = w.title();
  });
}

void Runner::close(const Command&, ui::Window* window) {
  if (window) window->close();
}

void Runner::help(const Command&, ui::Window*) {
  for (size_t i = 0; i < panels_.size(); ++i)
    if (inScope(i)) panels_[i].panel->shouldShowHelp();
}

// The view tree as it stands at this line: of one view, of the window
// running, or of the current panel (each panel when none is chosen).
void Runner::dump(const Command& c, ui::Window* window) {
  const std::string heading = "[dump line " + std::to_string(c.line);
  if (!c.args.empty()) {
    if (ui::View* v = find(c, window))
      scriptDumps_.push_back(heading + " tag " + c.args[0] + "]\n" + ui::dumpView(*v));
  } else if (window) {
    scriptDumps_.push_back(heading + " window " + quoted(window->title()) + "]\n" + ui::dumpWindow(*window));
  } else {
    for (size_t i = 0; i < panels_.size(); ++i) {
      if (!inScope(i)) continue;
      // A panel without a view still gets its heading, with nothing under it.
      scriptDumps_.push_back(heading + " view " + quoted(panels_[i].name) + "]\n" +
                             (panels_[i].view ? ui::dumpView(*panels_[i].view) : std::string()));
    }
  }
}

// The view as a picture, for people to look at (a preview) and for tests to
// probe. A panel's own view is drawn under the dialog's page selector, as
// the dialog shows it.
void Runner::snapshot(const Command& c, ui::Window* window) {
  ui::View* v = find(c, window);
  if (!v) return;
  const std::string scaleText = c.args.size() > 2 ? c.args[2] : "1";
  const double scale = std::strtod(scaleText.c_str(), nullptr);
  const PanelEntry* panel = nullptr;
  for (const auto& e : panels_)
    if (!window && e.view == v) panel = &e;
  const bool isContent = window && v == window->contentView();
  const ui::Rect own = v->frame();
  // A window's content view may have no size of its own; the window's size then stands in for the
  // checks below.
  const ui::Rect f = isContent && (own.width <= 0 || own.height <= 0) ? window->frame() : own;
  // The picture's size in pixels, as a number that cannot overflow.
  const double width = std::ceil(f.width * scale), height = std::ceil(f.height * scale);
  // Written as a negation so that a size that is not a number fails too.
  if (!(f.width > 0 && f.height > 0)) {
    fail(c, "view " + c.args[0] + " has no size to draw (frame " + std::to_string(f.width) + " x " +
                std::to_string(f.height) + ")");
  } else if (width > graphics::kMaxImageSide || height > graphics::kMaxImageSide) {
    fail(c, "view " + c.args[0] + " at scale " + scaleText + " would be " + number(width) + " x " +
                number(height) + " pixels; a picture has at most " + std::to_string(graphics::kMaxImageSide) +
                " on a side");
  } else if (!loadDrawing()) {
    fail(c, "cannot load the drawing library " + quoted(graphics::kLibraryName) + ": " + drawingError_);
  } else {
    std::string why;
    // The path comes from writeFileTellingWhy and is usually that of the file in memory, not the
    // one in the script.
    const auto draw = [&](const std::string& path) {
      return panel ? writePanelPNG_(v, panel->name.c_str(), scale, path.c_str())
                   : writeViewPNG_(v, scale, path.c_str());
    };
    if (!writeFileTellingWhy(c.args[1], draw, &why))
      fail(c, "cannot write the snapshot " + quoted(c.args[1]) + (why.empty() ? std::string() : ": " + why));
  }
}

void Runner::hidePanels(const Command&, ui::Window*) {
  for (size_t i = 0; i < panels_.size(); ++i)
    if (inScope(i)) hide(panels_[i]);
}

void Runner::showPanels(const Command&, ui::Window*) {
  for (size_t i = 0; i < panels_.size(); ++i) {
    if (!inScope(i)) continue;
    host_.setRequestingPanel(panels_[i].panel);
    // As in hide, the panel is named only while its own code runs.
    const bool yes = panels_[i].panel->willShow();
    host_.setRequestingPanel(nullptr);
    life_.push_back("show " + quoted(panels_[i].name) + (yes ? " yes" : " no"));
  }
}

// The dialog's own control of a PPD option no panel claims.
void Runner::mark(const Command& c, ui::Window*) {
  // The checks go from owner to option to choice, so the first thing wrong is the one told and
  // nothing is marked unless all three pass.
  if (const PanelEntry* owner = claimant(panels_, c.args[0])) {
    fail(c, "PPD option " + c.args[0] + " is shown by panel " + quoted(owner->name) + ", not by the dialog");
    return;
  }
  ppd_file_t* ppd = host_.ppdFile();
  ppd_option_t* o = ppd::FindOption(ppd, c.args[0].c_str());
  if (!o) {
    fail(c, "the PPD has no option " + c.args[0]);
    return;
  }
  if (!ppd::FindChoice(o, c.args[1].c_str())) {
    fail(c, "PPD option " + c.args[0] + " has no choice " + c.args[1]);
    return;
  }
  // find may have left a panel set from an earlier command; null makes this request the dialog's
  // own.
  host_.setRequestingPanel(nullptr);
  host_.willChangePPDOptionKeyValue(c.args[0], c.args[1]);
}

// A whole number of pixels, as people write it.
std::string Runner::number(double pixels) {
  char text[32];
  // No decimals and no exponent, so 20000 reads as 20000; a text too long for the buffer is cut,
  // not overrun.
  std::snprintf(text, sizeof text, "%.0f", pixels);
  return text;
}

// Characters as a text field takes them one by one (a stray byte is one).
size_t Runner::countChars(const std::string& s) { return text::LenientUTF8Length(s); }

}  // namespace pdehost
