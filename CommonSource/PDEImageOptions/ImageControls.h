#pragma once
// The image-options control family: the library's PPD-bound controls with
// what this panel adds. Each reports to the product-type checker whether its
// keyword is present; a list whose option the PPD lacks stays hidden with
// its title; the PPD mark of each control is asked of the host again when
// the panel writes its settings (lists and check boxes only when changed;
// the slider, the steppers and the RGB correction list every time). Some
// carry rules of their own: the brightness slider's range, the RGB
// correction list without "None", the screen list that resets itself, the
// output mode forced for mailbox jobs.

#include <cstdint>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PPDCheckBox.h"
#include "CommonSource/PDEBase/PPDLittleArrayControl.h"
#include "CommonSource/PDEBase/PPDPopupControl.h"
#include "CommonSource/PDEBase/PPDSliderBarControl.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"

namespace imageoptions {

// Reports a keyword to the product-type checker.
void ReportKeyword(const char *keyword, bool present);

// Sends Update to every control (of the parent, else of the parent's
// panel) whose tag the list names.
void UpdateControlsInList(BasePrintPanel *parent, ControlIDList list);

// ---- Bases: the mark is asked again when the panel writes ----

class GBasePPDPopupList : public PPDPopupControl {
 public:
  // Asks for the committed choice when the value changed since it was shown;
  // the flag falls when the host accepts.
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDPopupControl::SetValueToTicket;
};

class GBasePPDLittleArrow : public PPDLittleArrayControl {
 public:
  // Asks, every time, for the choice at (maximum - value) of a value within
  // the record's range.
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDLittleArrayControl::SetValueToTicket;
};

class GBasePPDCheckBox : public PPDCheckBox {
 public:
  // Asks for the committed state's choice when the value changed.
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDCheckBox::SetValueToTicket;
};

// ---- Lists ----

class GPPDListCtrl : public GBasePPDPopupList {
 public:
  // The library's menu build when the PPD has the option; reports present
  // when it has the option with at least one choice.
  bool InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // A list whose option the PPD lacks hides itself and its title.
  int DoSelfUpdate() override;
  void Show() override;
  void Hide() override;
  bool PPDKeyExists() const { return PPDKeyIsExist; }

 protected:
  bool PPDKeyIsExist = false;
};

// Resets itself to the PPD default when told to (colour mode, output mode,
// image type or RGB correction changed), except while the panel loads.
class ScreenListCtrl : public GPPDListCtrl {
 public:
  int Update() override;
};

// The RGB correction list shows every choice of its option but "None". Its
// value is the item number (1-based); each item stands for its own PPD
// choice. Its default is the PPD default's own item ("None": the first
// item). Once a save or print has started, "None" is asked for whenever the
// basic setting or the colour mode "Black" is chosen.
class RGBCorrectionListCtrl : public GPPDListCtrl {
 public:
  bool ReInitializeMenu(zor::Bundle *bundle) override;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) override;
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using GPPDListCtrl::SetValueToTicket;
  bool GetValueToPreset() override;
  bool ConvertFromPresetIndex(int index) override;
  bool GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value) override;
  int GetIndexByControl(const int *index) override;
  const std::string *GetUISelectStr() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool SetPPD(ppd_file_t *ppd) override;
  bool RestorePPD(ppd_file_t *ppd) override;
  int DoControlUpdateConstrain() override;

  // PPD choice position of the "None" choice (-1 without one).
  int NonePosition() const { return nonePosition; }

 private:
  // PPD choice position of an item; -1 outside the list.
  int PositionOfItem(int item) const;
  bool AskForPosition(int position);

  std::vector<int> itemPositions;
  int nonePosition = -1;
};

// The output mode. With ZRXMailBoxSettings naming one of its choices and a
// job going to a mailbox, it takes that choice, shows and summarises it, and
// stays disabled with its title.
class GOutputModeListCtrl : public GPPDListCtrl {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool GetValueToPreset() override;
  virtual void SetControlValueToPPDMailboxSetValue();
  bool ToGetSummaryText() override { return true; }
  void SetValueFromUIToControl() override;
  virtual void ResetCFStringEx();
  virtual void DisableCFStringEx();
  int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool SetDefaultValueToUI() override;

  int GetMailboxSetValueIndex() const { return MailboxSetValueIndex; }
  bool GetIsMailBoxKeyExist() const { return IsMailBoxKeyExist; }

 private:
  // The job goes to a mailbox and the attribute names a choice of the list.
  bool ForcedForMailbox();
  BaseControl *TitleControl();

  int MailboxSetValueIndex = 0;
  bool IsMailBoxKeyExist = false;
};

// ---- Brightness ----

// The brightness slider over n choices runs from -(n/2) to n/2, ticks only;
// position p stands for choice n/2 - p, so the highest position is the first
// choice. With n even the lowest position has no choice of its own and
// stands for the last one.
class GPPDSliderBarControl : public PPDSliderBarControl {
 public:
  // (slider, keyword, IniData, constraint table, access record, preferences
  // user, tag of its title label)
  virtual void CreateControl(zor::ui::View *slider, const char *ppdKey, SliderBarIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                             const int32_t *titleControl);
  using PPDSliderBarControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value);
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDSliderBarControl::SetValueToTicket;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  int Open() override;
  bool GetValueToPreset() override;
  virtual bool SetTitleWithCFStringEx(const std::string *text);

  // The choice position a slider value stands for; -1 without choices.
  int PositionOfValue(int32_t value) const;

 private:
  int32_t ctrlIDTitleExPtr = 0;
  bool hasTitleControl = false;
};

// The labels under the slider: "-k" and "+k" of k = (maximum - minimum) / 2.
class BrightMiniSTextCtrl : public StaticTextEditControl {
 public:
  bool InitializeTitle(zor::Bundle *bundle) override;
};
class BrightMaxSTextCtrl : public StaticTextEditControl {
 public:
  bool InitializeTitle(zor::Bundle *bundle) override;
};

// ---- Setting-mode radios and check boxes ----

class GRadioButton : public RadioButton {
 public:
  // A click on the button already on does nothing.
  bool UIEventHandler() override;
  // Not checked: disables its state-0 disable list.
  virtual void InitializeConstrains();
  virtual bool IsChecked();
};

class GCheckBox : public GBasePPDCheckBox {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool SetPPD(ppd_file_t *ppd) override;
};

// Does not report to the checker.
class GCheckBoxExt : public GBasePPDCheckBox {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
};

}  // namespace imageoptions
