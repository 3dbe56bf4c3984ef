#pragma once
// The accounting panel's own controls: the manage-type list, the
// account-info title and list, the case list, the settings button and the
// help button (also used by the windows).

#include <string>

#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "LibraryNamespace.h"

namespace account {

class JBAZRPDE;

// The panel that owns a control, when it is the accounting panel.
JBAZRPDE *AccountingPanelOf(BasePrintPanel *parent);

// A remembered item number must name one of the list's items; anything
// else is refused (the default stays).
bool RememberedItemInRange(const ListCtrlIniData *ini, const char *text);

// Manage-type list: which settings apply (first item: administrator's,
// second: user's). Keeps the account mode.
class JBAListCtrl : public PopupControl {
 public:
  void CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const AccessInfo *access, const char *user,
                     const int32_t *const *adminControls, const char *summaryKey);
  using PopupControl::CreateControl;

  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool ConvertFromPreferenceString(const char *text) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  void ResetStatus() override;
  int getwhichPreferenceKey() const { return whichPreferenceKey; }

 private:
  // A non-administrator sees the administrator's settings disabled while
  // they apply (applied once, given back when they stop applying).
  void InitializeConstrains();

  int whichPreferenceKey = 1;
  ControlIDList adminControlList = nullptr;
  std::string summaryTitleKey;
  bool adminControlsDisabled = false;
};

class JBAInfoSettingStaticTextCtrl : public StaticTextEditControl {
 public:
  int DoSelfUpdate() override;
};

// Account-info list: shown and written only with the customised prompt.
class JBAInfoListCtrl : public PopupControl {
 public:
  void CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                     const AccessInfo *access, const char *user, const char *summaryKey);
  using PopupControl::CreateControl;

  int DoSelfUpdate() override;
  bool SimulationUIEventHandler() override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToTickectData(char *buffer) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;

 private:
  std::string summaryTitleKey;
};

// Case list ("Case_1" to "Case_9"): follows the prompt's default and the
// account-info item.
class JBAInfoSetListCtrl : public PopupControl {
 public:
  int Update() override;
  bool SetControlValueToUI() override;
  bool ConvertToTickectData(char *buffer) override;
  // The case shown (1 to 9).
  int CurrentCase() const;
};

// Opens the settings window of the account mode.
class JBADetailSettingBut : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// Opens the help page of its key ("JBA.htm" -> "JBA_<page>.htm", page from
// the enabling PPD value).
class JBAWndHelpButton : public BaseButton {
 public:
  void CreateControl(zor::ui::View *view, const char *helpKey) override;
  using BaseButton::CreateControl;
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  void ResetStatus() override {}
  bool UIEventHandler() override;
  const std::string &GetHelpPage() const { return realHelpfilename; }

 private:
  std::string helpfilename;
  std::string realHelpfilename;
};

}  // namespace account
