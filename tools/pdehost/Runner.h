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

class Runner {
 public:
  Runner(std::vector<PanelEntry>& panels, zor::pde::DialogHost& host) : panels_(panels), host_(host) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& refusedEvents() const { return refused_; }
  const std::vector<std::string>& lifeEvents() const { return life_; }
  // Title and view tree of each answered modal window as it closed.
  const std::vector<std::pair<std::string, std::string>>& windowDumps() const { return windowDumps_; }
  // What each "dump" command saw: its heading line and the view tree.
  const std::vector<std::string>& scriptDumps() const { return scriptDumps_; }

  // The panel's shouldHide, as when the user leaves it or the dialog closes.
  bool hide(PanelEntry& e);

  void runTop(const std::vector<Command>& commands);
  // When the dialog has closed: the commands of modal blocks that never
  // ran (a window that closed first, or none that opened) are listed as
  // refused.
  void finish();

 private:
  bool loadDrawing();
  void fail(const Command& c, const std::string& what);
  void refused(const Command& c, const std::string& what);
  static zor::ui::View* lookup(zor::ui::View* root, const std::string& name);
  zor::ui::View* find(const Command& c, zor::ui::Window* window);
  template <class T>
  T* findAs(const Command& c, zor::ui::Window* window, const char* what);
  void run(const Command& c, zor::ui::Window* window);
  static size_t countChars(const std::string& s);
  // Commands of a modal block left over when its window's run ended are
  // listed as refused.
  void noteUnusedSteps();
  void noteUnopenedBlocks();

  // A modal block as queued, and how far its window got through it.
  struct Block {
    Command command;
    size_t stepsRun = 0;
    std::string title;
    bool reported = false;
  };

  std::vector<PanelEntry>& panels_;
  zor::pde::DialogHost& host_;
  int current_ = -1;
  std::string error_;
  std::vector<std::string> refused_;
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
