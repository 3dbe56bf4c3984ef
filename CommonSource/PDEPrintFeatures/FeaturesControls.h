#pragma once
// The controls of the print-features panel and of its finishing windows.
//
// Every control is a control of the dialog library and takes part in the
// library's template steps, which the panel and its windows broadcast:
// preset from the print settings or the PPD (GetValueToPreset, else
// SetControlValueToDefault), show (SetControlValueToUI), read the screen
// (GetValueFromUI), commit (SetValueFromUIToControl), write the print-settings
// key or hand a PPD choice to the host (SetValueToTicket), refresh conflicts
// (UpdateConflictsPanelControlFromPPD), apply its constraint rows
// (DoControlConstrain). It keeps a committed value (what the next save
// writes) and an on-screen value (what its view shows). Disable and hide
// requests from constraint rows are counted by the library control
// (Disable/Enable, Hide/Show); each source sends one request per target.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PPDCheckBox.h"
#include "CommonSource/PDEBase/PPDPopupControl.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "FeaturesTables.h"
#include "platform/cups/Cups.h"
#include "platform/pde/PDEProtocol.h"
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

// One choice of a PPD option as the controls show it.
struct ChoiceRow {
  std::string keyword;
  std::string text;
  bool conflict = false;
};

// PFList and its family: a PPD PickOne option as a pop-up with its title.
class PFList : public Control<PPDPopupControl> {
 public:
  PFList(const std::string& keyword, zor::ui::View* group, int row, int page, double width);
  std::vector<zor::ui::View*> views() override;

  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override;
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  bool SetDefaultValueToUI() override;
  int GetCurrentControlArrayNumber() override;

  // The user picks item index (0-based).
  virtual void userSelected(int index);

  const std::string& keyword() const { return keyword_; }
  zor::ui::PopUpButton* popup() const { return popup_.get(); }
  const std::vector<ChoiceRow>& choices() const { return choices_; }
  std::optional<int> committed() const { return committed_; }
  std::optional<int> onScreen() const { return screen_; }
  int defaultValue() const { return default_; }
  bool valueChanged() const { return changed_; }
  std::string title() const;

 protected:
  bool choiceToHost(int value);  // asks the host; true when accepted
  bool restoreRuleActive() const;
  bool basePPDWrite();
  void rebuildChoices(ppd_file_t* ppd);

  std::string keyword_;
  std::shared_ptr<zor::ui::StaticText> title_;
  std::shared_ptr<zor::ui::PopUpButton> popup_;
  std::vector<ChoiceRow> choices_;
  std::optional<int> committed_;
  std::optional<int> screen_;
  int default_ = 1;
  bool changed_ = false;
};

class PFCoverList : public PFList {
 public:
  PFCoverList(const std::string& keyword, zor::ui::View* group, int row, int page, double width,
              int ctrlTag);
};

// The separator list (ZRIntSheet): opens the separator-pages window and
// writes SeparatorPageListTicket when the host took its choice.
class PFListExt : public PFCoverList {
 public:
  PFListExt(zor::ui::View* group, int row, int page);
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  void userSelected(int index) override;
};

// ZRIntSheetMediaType: usable only while a cover or separator list selects
// its "MSI" choice.
class PFCoverTypeList : public PFList {
 public:
  PFCoverTypeList(zor::ui::View* group, int row, int page);
  bool isDisabledAndRestoreDefault() const;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
};

// ZREjectOptions and ZRJog: write their own key first, then the PPD choice.
class PFEjectOptionsListCtrl : public PFList {
 public:
  using PFList::PFList;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
};

class PFOffsetStackingListCtrl : public PFList {
 public:
  PFOffsetStackingListCtrl(zor::ui::View* group, int row, int page);
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  void userSelected(int index) override;
};

// A PPD Boolean option as a check box.
class PFCheckBox : public Control<PPDCheckBox> {
 public:
  PFCheckBox(const std::string& keyword, zor::ui::View* group, int row, int page);
  std::vector<zor::ui::View*> views() override { return {button_.get()}; }

  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override;
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  int GetCurrentControlArrayNumber() override;

  void userClicked();
  const std::string& keyword() const { return keyword_; }
  zor::ui::Button* button() const { return button_.get(); }
  std::optional<int> committed() const { return committed_; }
  bool valueChanged() const { return changed_; }
  // Choice index of a value (0/1).
  int choiceForValue(int value) const;
  int valueForChoice(int choice) const;

 protected:
  std::string keyword_;
  std::shared_ptr<zor::ui::Button> button_;
  std::vector<ChoiceRow> choices_;
  std::optional<int> committed_;
  std::optional<int> screen_;
  int default_ = 0;
  bool changed_ = false;
};

// The tab-margin, number-in-sequence and trimmer switches.
class PFCheckBoxExt : public PFCheckBox {
 public:
  PFCheckBoxExt(const std::string& keyword, const std::string& keyName, zor::ui::View* group,
                int row, int page, int buttonTag);
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
};

// The booklet-margin switch: bound to a print-settings key only.
class PFNonPPDCheckBox : public Control<CheckBox> {
 public:
  PFNonPPDCheckBox(zor::ui::View* group, int row, int page);
  std::vector<zor::ui::View*> views() override { return {button_.get()}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override;
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  bool SetDefaultValueToUI() override;
  int GetCurrentControlArrayNumber() override;
  std::optional<int> committed() const { return committed_; }
  zor::ui::Button* button() const { return button_.get(); }

 private:
  zor::ui::View* group_;
  std::shared_ptr<zor::ui::Button> button_;
  std::optional<int> committed_;
  std::optional<int> screen_;
};

// The page selector.
class PFGroupList : public Control<PopupControl> {
 public:
  explicit PFGroupList(zor::ui::PopUpButton* popup) : popup_(popup) { SetControlPtr(popup); }
  std::vector<zor::ui::View*> views() override { return {popup_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int DoControlConstrain() override;  // shows the selected page
  zor::ui::PopUpButton* popup() const { return popup_; }

 private:
  zor::ui::PopUpButton* popup_;
};

// A Setup button on the panel (a nib button) that opens a window.
class PFSetupButton : public Control<BaseButton> {
 public:
  enum class Opens { Separator, TabMargin, NumInSeq, Booklet, Offset, Trimmer };
  PFSetupButton(zor::ui::Button* button, Opens opens, const std::string& titleKey, int row,
                int page, int ctrlTag);
  std::vector<zor::ui::View*> views() override { return {button_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool clicked();
  zor::ui::Button* button() const { return button_; }

 private:
  zor::ui::Button* button_;
  Opens opens_;
  std::string titleKey_;
};

}  // namespace ZOR_PLUGIN_NS
