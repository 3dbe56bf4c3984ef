#pragma once
// The finishing windows' shared frame: a nib window with its controls in
// window order, opened modally from the panel; OK validates every control
// in window order and commits, Cancel commits nothing, Default shows the
// defaults without committing.

#include <memory>
#include <string>
#include <vector>

#include "FeaturesControls.h"
#include "platform/views/Views.h"

namespace ZOR_PLUGIN_NS {

class FinishingWindow {
 public:
  FinishingWindow(FeaturesPanel* panel, zor::ui::Window* window, const std::string& titleKey);
  virtual ~FinishingWindow();

  // Makes the window's controls (in window order) and wires its buttons.
  virtual void create() = 0;
  // Initialises every control against the PPD (after the panel's build).
  virtual void initialize(ppd_file_t* ppd);
  // Shows the committed values and runs the window modally; 0.
  virtual int ActivateWindow();
  // Every control shows its committed value, then replays its steps.
  void SetCurrentValueToUI();
  // Every control shows its default, then replays its steps.
  virtual bool SetDefaultValueToUI();
  // The window's buttons.
  virtual bool okClicked();
  virtual bool cancelClicked();
  bool defaultClicked() { return SetDefaultValueToUI(); }
  // Restore: presets from the print settings (or defaults).
  virtual void restore();
  void writeTickets(zor::PrintSettings* settings);
  void summary(zor::pde::SummaryInfo* info);

  Ctrl* controlWithTag(int tag) const;
  const std::vector<std::unique_ptr<Ctrl>>& controls() const { return controls_; }
  zor::ui::Window* window() const { return window_; }
  FeaturesPanel* panel() const { return panel_; }
  // Tags of panel controls that Cancel puts back to their defaults when a
  // control refuses the cancel.
  std::vector<int> cancelDefaultTags;

 protected:
  Ctrl* add(std::unique_ptr<Ctrl> control);
  void wireButtons(int okTag, int cancelTag, int defaultTag, int helpTag,
                   const std::string& helpPage);
  void closeWindow();
  void setCancelDefaultValueToUI();

  FeaturesPanel* panel_;
  zor::ui::Window* window_;
  std::string titleKey_;
  std::string helpPage_;
  std::vector<std::unique_ptr<Ctrl>> controls_;
};

}  // namespace ZOR_PLUGIN_NS
