#pragma once
// The finishing windows' shared frame: a nib window whose controls are plain
// library controls, added in window order with RunTimeAddNewControl and
// driven through the library's template steps; opened modally from the
// panel; OK validates every control in window order and commits, Cancel
// commits nothing, Default shows the defaults without committing. The
// window's push buttons are library buttons too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "FeaturesTables.h"
#include "platform/views/Views.h"

namespace features {

class PrintFeaturesZRPDE;

struct EntryRecords;
struct RadioRecords;

class FinishingWindow : public PopupWinInPanel {
 public:
  FinishingWindow(PrintFeaturesZRPDE* panel, zor::ui::Window* window, const std::string& titleKey);
  ~FinishingWindow() override;
  std::string className() const override { return "FinishingWindow"; }

  // Makes the window's controls (in window order).
  virtual void create() = 0;
  // Initialises the controls with the panel's bundle and PPD, connects their
  // views and gives their on-screen blocks the initial values.
  int InitializeUserPaneControl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  // Shows the committed values and runs the window modally; 0.
  int ActivateWindow() override;
  // Every control shows its default, then replays its steps; 1.
  int SetDefaultValueToUI() override;
  // The window's buttons.
  virtual bool okClicked();
  virtual bool cancelClicked();
  bool defaultClicked() { return SetDefaultValueToUI() != 0; }
  // Restore: presets from the print settings (or defaults), then shows them.
  virtual void restore();
  void writeTickets(zor::PrintSettings* settings);

  // Whether the window's feature is on in the panel (summaries).
  virtual bool featureOn() const { return false; }
  // The side label of the unit shown ("" for none).
  virtual std::string unitLabel() const { return ""; }

  // The window's control whose view has the tag (the library lookup).
  BaseControl* controlWithTag(int tag) const;
  // The window's controls in window order (the window owns them).
  std::vector<BaseControl*> controls() const;
  zor::ui::Window* window() const { return windowRef; }
  PrintFeaturesZRPDE* panel() const { return panel_; }
  // Tags of panel controls that Cancel puts back to their defaults when a
  // control refuses the cancel.
  std::vector<int> cancelDefaultTags;

 protected:
  // Adds a control made on a view of the window; a control without its view
  // is dropped (nullptr).
  template <class T>
  T* add(std::unique_ptr<T> control) {
    if (!control || !control->GetControlPtr()) return nullptr;
    T* c = control.release();
    RunTimeAddNewControl(c);
    return c;
  }
  // The labels, the buttons.
  void addLabel(int tag, const char* textKey);
  void addButtons(int okTag, int cancelTag, int defaultTag, int helpTag, const char* helpPage);
  // A count entry: its field, then its stepper.
  void addCountEntry(const EntryRecords& records);
  template <class T>
  T* viewAs(int tag) const {
    return windowRef ? dynamic_cast<T*>(windowRef->viewWithTag(tag)) : nullptr;
  }
  void closeWindow();
  void setCancelDefaultValueToUI();
  void initializeOnce();

  PrintFeaturesZRPDE* panel_;
  bool initialized_ = false;
};

// The finishing window a control belongs to; nullptr for none.
inline FinishingWindow* WindowOf(const BaseControl* c) {
  return c ? dynamic_cast<FinishingWindow*>(c->GetParentPanel()) : nullptr;
}

// Buttons of the windows.
class PFWndOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class PFWndCancelButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class PFWndRestoreDefaultButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
// Opens the window's help page: the plain page, or the page of the PPD's
// layout when the bundle has no plain one (resolved at initialisation).
class PHelpButton : public BaseButton {
 public:
  void CreateControl(zor::ui::View* button, const char* helpName) override;
  using BaseButton::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;
  const std::string& helpFileName() const { return helpfilename; }

 private:
  std::string helpfilename;
  bool resolved_ = false;
};

}  // namespace features
