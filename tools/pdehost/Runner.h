#pragma once
// Runs the script's commands against the panels and the modal windows, as
// the user's events: what a command finds, what it changes, and what the
// panels refused.

#include <string>
#include <utility>
#include <vector>

#include "Script.h"
#include "platform/graphics/Graphics.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

namespace pdehost {

struct PanelEntry {
  std::string plugin;
  zor::pde::Panel* panel = nullptr;
  std::string name;
  zor::ui::View* view = nullptr;
  // The PPD keywords the panel shows itself (supportedPPDOptionKeys).
  std::vector<std::string> claims;
};

// The panel that claims a PPD keyword; nullptr when the dialog offers it.
const PanelEntry* claimant(const std::vector<PanelEntry>& panels, const std::string& keyword);

// A window the script left unanswered ends as a person would end it: by its
// Cancel button (a visible, enabled push button whose key is Escape, else
// one titled "Cancel"), so that the window's own Cancel rules run. Answers
// whether there was one to press; a window without one ends as Cancel
// without it.
bool pressCancelButton(zor::ui::Window& window);

class Runner {
 public:
  Runner(std::vector<PanelEntry>& panels, zor::pde::DialogHost& host) : panels_(panels), host_(host) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // A user event the panels refused: "line N: what", and how many times in
  // a row (a repeated event is counted, not kept each time).
  struct Refusal {
    std::string text;
    long times = 1;
  };
  const std::vector<Refusal>& refusedEvents() const { return refused_; }
  const std::vector<std::string>& lifeEvents() const { return life_; }
  // Title and view tree of each answered modal window as it closed.
  const std::vector<std::pair<std::string, std::string>>& windowDumps() const { return windowDumps_; }
  // What each "dump" command saw: its heading line and the view tree.
  const std::vector<std::string>& scriptDumps() const { return scriptDumps_; }

  // The panel's shouldHide, as when the user leaves it or the dialog closes.
  bool hide(PanelEntry& e);

  void runTop(const std::vector<Command>& commands);
  // When the dialog has closed: the commands of modal blocks left over when
  // their window closed are listed as refused; a block that no window took
  // fails the run.
  void finish();

 private:
  // The verbs' handlers, one per verb, named in the verb table (Script.cpp).
  friend const Verb* findVerb(const std::string& name);
  void choosePanel(const Command& c, zor::ui::Window* window);
  void select(const Command& c, zor::ui::Window* window);
  void choose(const Command& c, zor::ui::Window* window);
  void check(const Command& c, zor::ui::Window* window);
  void click(const Command& c, zor::ui::Window* window);
  void type(const Command& c, zor::ui::Window* window);
  void clear(const Command& c, zor::ui::Window* window);
  void backspace(const Command& c, zor::ui::Window* window);
  void commit(const Command& c, zor::ui::Window* window);
  void step(const Command& c, zor::ui::Window* window);
  void slide(const Command& c, zor::ui::Window* window);
  void color(const Command& c, zor::ui::Window* window);
  void time(const Command& c, zor::ui::Window* window);
  void alert(const Command& c, zor::ui::Window* window);
  void alertTitle(const Command& c, zor::ui::Window* window);
  void open(const Command& c, zor::ui::Window* window);
  void modal(const Command& c, zor::ui::Window* window);
  void close(const Command& c, zor::ui::Window* window);
  void help(const Command& c, zor::ui::Window* window);
  void snapshot(const Command& c, zor::ui::Window* window);
  void dump(const Command& c, zor::ui::Window* window);
  void hidePanels(const Command& c, zor::ui::Window* window);
  void showPanels(const Command& c, zor::ui::Window* window);
  void mark(const Command& c, zor::ui::Window* window);

  // Runs one command through its verb's handler.
  void run(const Command& c, zor::ui::Window* window);
  // The panels a panel-wide command acts on: the current one, or all.
  bool inScope(size_t panel) const { return current_ < 0 || static_cast<int>(panel) == current_; }
  bool loadDrawing();
  void fail(const Command& c, const std::string& what);
  void refused(const Command& c, const std::string& what, long times = 1);
  // Lists a user event the control refused (times in a row), unless ok.
  void refuseUnless(bool ok, const Command& c, const std::string& what, long times = 1);
  static zor::ui::View* lookup(zor::ui::View* root, const std::string& name);
  zor::ui::View* find(const Command& c, zor::ui::Window* window);
  template <class T>
  T* findAs(const Command& c, zor::ui::Window* window, const char* what);
  static size_t countChars(const std::string& s);
  static std::string number(double pixels);
  // Commands of a modal block left over when its window's run ended are
  // listed as refused.
  void noteUnusedSteps();
  void failUntakenBlocks();

  // A modal block as queued, and how far its window got through it.
  struct Block {
    Command command;
    size_t stepsRun = 0;
    std::string title;
    bool taken = false;  // a window's run took the block
    bool reported = false;
  };

  std::vector<PanelEntry>& panels_;
  zor::pde::DialogHost& host_;
  int current_ = -1;
  std::string error_;
  std::vector<Refusal> refused_;
  std::vector<std::string> life_;
  std::vector<std::pair<std::string, std::string>> windowDumps_;
  std::vector<Block> blocks_;
  std::vector<std::string> scriptDumps_;
  bool drawingLoaded_ = false;
  zor::graphics::WriteViewPNGFunction writeViewPNG_ = nullptr;
  zor::graphics::WritePanelPNGFunction writePanelPNG_ = nullptr;
  std::string drawingError_;
};

}  // namespace pdehost
