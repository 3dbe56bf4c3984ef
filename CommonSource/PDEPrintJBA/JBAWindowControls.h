#pragma once
// Controls of the accounting windows (administrator and user settings, the
// print-time input window): the library's fields, lists, radios, boxes and
// buttons with the accounting rules (special key values, when a field is
// checked, remembered or summarised, the login name, the billing-password
// minimum from the PPD).

#include <string>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "LibraryNamespace.h"

namespace account {

class JBAZRPDE;
class JBAWindowBase;

// ---------------------------------------------------------------------------
// Text fields

class JBAWndTextEditCtrl : public TextEditCtrl {
 public:
  void CreateControl(zor::ui::View *field, TextEditIniData *iniData, const ConstrainArray *constrain,
                     const AccessInfo *access, const char *user, TextEditFilterData *filter, const char *titleKey,
                     bool canAllSpace);
  using TextEditCtrl::CreateControl;

  // Shown, enabled and readable.
  virtual bool ToValidate();
  bool InvalidateData() override;
  bool SetValueToPreference() override;
  bool SetValueToPreferenceWithPrinterSettings() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  // Sets the field's text and its on-screen block (a clear list, a copy).
  void SetShownText(const std::string &text);
  std::string ShownText() const;

 protected:
  virtual bool ToGetSummaryText();
  JBAWindowBase *Window() const;
  JBAZRPDE *Panel() const;
  // The width check of the user-ID rule (empty fails when the minimum is 1).
  bool WidthWithinLimits();
  std::string titletextRef;
  bool bCanAllSpace = false;
};

class JBAWndUserIDTextEditCtrl : public JBAWndTextEditCtrl {
 public:
  bool InvalidateData() override;
  bool ConvertToTickectData(char *buffer) override;

 protected:
  bool ToGetSummaryText() override;
};

class JBAWndLoginTECtrl : public JBAWndTextEditCtrl {
 public:
  // The login name of the process, cut to 32 bytes on a character
  // boundary; "UnknownUser" when unavailable or not allowed.
  void SetLoginName();
  bool GetValueFromPreference() override { return false; }
  bool GetValueFromPreferenceWithPrinterSettings() override { return false; }
  bool InvalidateData() override { return true; }
  bool ConvertToTickectData(char *buffer) override;

 protected:
  bool ToGetSummaryText() override;
};

class JBAWndAcntTextEditCtrl : public JBAWndTextEditCtrl {
 public:
  bool IsOutputNullToTicket() override;
};

class JBAWndStrgIDTextEditCtrl : public JBAWndTextEditCtrl {
 public:
  bool IsOutputNullToTicket() override;
};

class JBAWndTextEditCtrlExtPwd : public JBAWndTextEditCtrl {
 public:
  bool IsOutputNullToTicket() override;
};

// The billing password: digits only, at most 12, at least the PPD's minimum.
class JBAWndStrgTextEditCtrlExtPwd : public JBAWndTextEditCtrlExtPwd {
 public:
  void SetPPDKey(const char *key) { kPPDMainKey = key ? key : ""; iMinPasscode = 0; }
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool InvalidateData() override;
  bool IsOutputNullToTicket() override;
  int DoSelfUpdate() override;
  int GetMinPasscode() const { return iMinPasscode; }

 protected:
  std::string kPPDMainKey;
  int iMinPasscode = 0;
  bool minRead_ = false;
};

// Input-window fields: remembered only under the last-input rule.
class JBAInputWndTextEditCtrl : public JBAWndTextEditCtrl {
 public:
  bool SetValueToPreference() override;
  bool SetValueToPreferenceWithPrinterSettings() override;
  bool GetValueFromPreference() override;
  bool GetValueFromPreferenceWithPrinterSettings() override;

 protected:
  bool ToGetSummaryText() override { return false; }
  bool StoreAllowed();
};

class JBAInputWndTextEditCtrlExt : public JBAInputWndTextEditCtrl {
 public:
  bool PreInvalidateData() override;
};

class JBAInputWndStrgIDTextEditCtrlExt : public JBAInputWndTextEditCtrlExt {};

class JBAInputWndStrgTextEditCtrlPwd : public JBAWndStrgTextEditCtrlExtPwd {
 public:
  bool IsOutputNullToTicket() override { return false; }
  bool SetValueToPreference() override;
  bool SetValueToPreferenceWithPrinterSettings() override;
  bool GetValueFromPreference() override;
  bool GetValueFromPreferenceWithPrinterSettings() override;
  int DoSelfUpdate() override { return 0; }

 protected:
  bool ToGetSummaryText() override { return false; }
};

// ---------------------------------------------------------------------------
// Lists, radios, boxes

// User-ID source list: a change empties the controls of its clear list.
class JBAWndListCtrl : public PopupControl {
 public:
  void CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                     const AccessInfo *access, const int *validate, const int *clear, const char *user,
                     const char *summaryKey);
  using PopupControl::CreateControl;
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool ConvertFromPreferenceString(const char *text) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;

 private:
  const int *validateControlArray = nullptr;
  const int *clearControlArray = nullptr;
  std::string summaryTitleKey;
};

class JBAWndRadioButton : public RadioButton {
 public:
  void CreateControl(zor::ui::View *button, RadioButtonIniData *iniData, const ConstrainArray *constrain,
                     const AccessInfo *access, const char *user, const int *validate);
  using RadioButton::CreateControl;
  bool UIEventHandler() override;
  int DoSelfUpdate() override;
  bool ConvertFromPreferenceString(const char *text) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;

 protected:
  // Every control of the validation list passes (the first failure shows
  // its message).
  bool ValidateList();
  // Puts the previous state back (and the partner the opposite).
  void Refuse(int previous);
  virtual void AfterValidChange() {}
  const int *validateControlArray = nullptr;
};

// Authentication (1) or billing (2) radio of the input window.
class JBAWndRadioButtonExt : public JBAWndRadioButton {
 public:
  void SetMode(int mode) { iModeRadioBtn = mode; }
  bool SetControlValueToUI() override;
  bool SetValueToPreference() override;
  bool SetValueToPreferenceWithPrinterSettings() override;
  int GetSummaryText(SummaryDictionary *, SummaryOrder *) override { return 0; }

 private:
  int iModeRadioBtn = 1;
};

class JBAWndCheckBox : public CheckBox {
 public:
  bool ConvertFromPreferenceString(const char *text) override;
  bool SetExternalValueToUI(const void *value, int size) override;
  // Applies the hide table of the committed state.
  void InitializeConstrains();
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  // The committed state (0 or 1; -1 without data).
  int CommittedState() const;
};

class JBAWndLastInputCheckBox : public JBAWndCheckBox {};

// The input window's copy of the case list: hidden, follows the panel.
class JBAInputWndInfoSetListCtrl : public PopupControl {
 public:
  bool SetControlValueToUI() override;
  int CurrentCase() const;
};

// ---------------------------------------------------------------------------
// Buttons

class JBAWndOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
  bool getRUVPDFDriver() const;
};
class JBAWndCancelButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class JBAWndRestoreButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class JBAInputWndOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class JBAInputWndCancelButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// The display width of a text (Shift-JIS rule).
int JBADisplayWidth(const std::string &text);

}  // namespace account
