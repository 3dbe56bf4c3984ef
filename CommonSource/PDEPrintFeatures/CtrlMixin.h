#pragma once
// The window controls' panel side (being replaced by the library's records).

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "FeaturesTables.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace ZOR_PLUGIN_NS {

class FeaturesPanel;
class FinishingWindow;

// Per value (row), the tags to disable / hide / update. A row index is the
// list position - 1 or the check box / radio state.
struct CnstrTable {
  std::vector<std::vector<int>> disable;
  std::vector<std::vector<int>> hide;
  std::vector<std::vector<int>> update;
};

// The panel's side of a control: where it stands (page, row), its constraint
// rows, the targets they currently grey or hide, and its print-settings key.
// Every control is also a library control (Control<>), which the panel and
// the windows hold and drive through the library's template steps; the
// library control counts the disable and hide requests.
class Ctrl {
 public:
  virtual ~Ctrl();
  // The library control this is.
  virtual BaseControl* control() = 0;

  int tag = 0;
  int row = 0;
  FeaturesPanel* panel = nullptr;
  std::string keyName;  // print-settings key name, "" for none
  CnstrTable cnstr;

  // ---- State ----
  bool isDisabled() const;
  bool isHidden() const;  // by a constraint (not by the page selector)
  int disableCount() const;
  int hideCount() const;
  // Greys (or gives back) this control on its own behalf: one counted
  // library request while on.
  void setSelfDisabled(bool on);
  // The cross-feature keyword rules grey a control with counted library
  // requests too; resetStatus gives back all of them before the rules run
  // again.
  void addRuleDisable();
  void resetStatus();
  void setOnPage(bool on) { onPage_ = on; }
  virtual void syncView();
  virtual std::vector<zor::ui::View*> views() { return {}; }

  Ctrl* findTag(int tag) const;

 protected:
  void applyConstraints(bool withUpdate);
  bool writeKey(zor::PrintSettings* settings, const std::string& text);
  bool readKey(std::string* out) const;
  zor::PrintSettings* settings() const;

 private:
  // Tags this control's constraint rows currently grey / hide: a target is
  // sent Disable/Hide when it enters the set and Enable/Show when it leaves,
  // so re-applying the same row sends nothing.
  std::set<int> disabling_;
  std::set<int> hiding_;
  bool selfDisabled_ = false;
  int ruleDisable_ = 0;
  bool onPage_ = true;
};

// A library control class with the panel's side. The concrete controls
// override the library's template steps they take part in; the others do
// nothing here (the panel's controls keep their values themselves), except
// the constrain step, which applies the control's constraint rows.
template <class Base>
class Control : public Base, public Ctrl {
 public:
  BaseControl* control() override { return this; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override {
    (void)bundle;
    (void)ppd;
    return true;
  }
  bool GetValueToPreset() override { return false; }
  bool SetControlValueToDefault() override { return true; }
  bool SetControlValueToUI() override { return true; }
  int DoControlConstrain() override {
    applyConstraints(true);
    return 0;
  }
  UIDataBlk* GetValueFromUI() override { return nullptr; }
  void SetValueFromUIToControl() override {}
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override {
    (void)settings;
    (void)lock;
    return true;
  }
  using Base::SetValueToTicket;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override {
    (void)ppd;
    return 0;
  }
  bool InvalidateData() override { return true; }
  bool PreInvalidateDataOnCancel() override { return true; }
  bool InvalidateDataOnCancel() override { return true; }
  bool SetDefaultValueToUI() override { return true; }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override {
    (void)dict;
    (void)order;
    return 0;
  }
  // A partner changed.
  int Update() override { return 0; }
  // The row of the constraint tables for the value on screen; -1 for none.
  int GetCurrentControlArrayNumber() override { return -1; }
};

// The panel side of a library control.
inline Ctrl* PanelSide(BaseControl* c) { return dynamic_cast<Ctrl*>(c); }

// A static label (title of a PPD option, or a window label).
class StaticLabel : public Control<StaticTextEditControl> {
 public:
  explicit StaticLabel(zor::ui::View* view) : view_(view) { SetControlPtr(view); }
  std::vector<zor::ui::View*> views() override { return {view_}; }
  zor::ui::View* view() const { return view_; }

 private:
  zor::ui::View* view_;
};

}  // namespace ZOR_PLUGIN_NS
