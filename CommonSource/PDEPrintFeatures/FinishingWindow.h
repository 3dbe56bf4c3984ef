#pragma once
// The finishing windows' shared frame: a nib window with its controls in
// window order, opened modally from the panel; OK validates every control
// in window order and commits, Cancel commits nothing, Default shows the
// defaults without committing.

#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "FeaturesControls.h"
#include "platform/views/Views.h"

namespace ZOR_PLUGIN_NS {

class FinishingWindow : public PopupWinInPanel {
 public:
  FinishingWindow(FeaturesPanel* panel, zor::ui::Window* window, const std::string& titleKey);
  ~FinishingWindow() override;
  std::string className() const override { return "FinishingWindow"; }

  // Makes the window's controls (in window order) and wires its buttons.
  virtual void create() = 0;
  // Shows the committed values and runs the window modally; 0.
  int ActivateWindow() override;
  // Every control shows its committed value, then replays its steps.
  int SetCurrentValueToUI() override;
  // Every control shows its default, then replays its steps.
  int SetDefaultValueToUI() override;
  // The window's buttons.
  virtual bool okClicked();
  virtual bool cancelClicked();
  bool defaultClicked() { return SetDefaultValueToUI() != 0; }
  // Restore: presets from the print settings (or defaults).
  virtual void restore();
  void writeTickets(zor::PrintSettings* settings);

  BaseControl* controlWithTag(int tag) const;
  // The window's controls in window order (the window owns them).
  std::vector<BaseControl*> controls() const;
  zor::ui::Window* window() const { return windowRef; }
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
  std::string helpPage_;
};

}  // namespace ZOR_PLUGIN_NS
