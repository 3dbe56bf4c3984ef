#pragma once
// Controls of the print-type panel and its setup windows: the print-type
// list, the titles, the name, passcode and mailbox fields (limits and
// characters by product type from the edition's tables), the
// document-name-type list, the formatters, the panel's and the windows'
// buttons, and the passcode confirmation window.
//
// The user-name, document-name and document-name-type controls show and
// edit the panel's shared blocks; they write no print-settings key and
// remember nothing themselves (the panel does, once for every window).

#include <functional>
#include <string>

#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "LibraryNamespace.h"
#include "PrintTypeEdition.h"

namespace account {

class PrintTypeZRPDE;
class PTSetupWindow;

// The print-type panel a control or window belongs to (through the
// windows' parents); nullptr when there is none.
PrintTypeZRPDE *PrintTypePanelOf(BasePrintPanel *panelOrWindow);

// Width of a text under an edition's rule.
int PTStringWidth(const std::string &text, PTWidthRule rule);
// A message text with its first "[n]" replaced by number (the text up to a
// second "[n]" kept); the text as it is without "[n]".
std::string ReplacePlaceholder(const std::string &text, const std::string &number);

// ---------------------------------------------------------------------------
// Formatters: refuse, while typing, an edit outside the field's characters
// or wider than its maximum ("String too long." and a beep). They differ in
// how they count the width.

class PrintTypeFormatter : public zor::ui::Formatter {
 public:
  explicit PrintTypeFormatter(PTWidthRule rule = PTWidthRule::ShiftJIS) : rule_(rule) {}
  PrintTypeFormatter *initWithFilter(const TextEditFilterData *filter, uint32_t maxlength);
  bool getObjectValue(std::string *object, const std::string &string, std::string *errorDescription) override;
  std::string stringForObjectValue(const std::string &object) override;
  bool isPartialStringValid(const std::string &partial, std::string *newEditingString,
                            std::string *errorDescription) override;

 private:
  PTWidthRule rule_;
  const TextEditFilterData *FilterDataPtr = nullptr;
  uint32_t maxlength = 0;
};

class PTTextEditFormatter : public PrintTypeFormatter {
 public:
  PTTextEditFormatter() : PrintTypeFormatter(PTWidthRule::Latin1) {}
};

class PTTextEditFormatterUTF8 : public PrintTypeFormatter {
 public:
  PTTextEditFormatterUTF8() : PrintTypeFormatter(PTWidthRule::UTF16) {}
};

// ---------------------------------------------------------------------------
// Titles

class PTStaticTextEditControl : public StaticTextEditControl {
 public:
  void CreateControl(zor::ui::View *label, const char *titleKey);
  using StaticTextEditControl::CreateControl;
};

// The passcode title: "[n]" shows the passcode minimum of the PPD option.
class PTPWStaticTextEditControl : public PTStaticTextEditControl {
 public:
  void CreateControl(zor::ui::View *label, const char *miniPassKey, const char *titleKey);
  using PTStaticTextEditControl::CreateControl;
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool InitializeTitle(zor::Bundle *bundle) override;
  int getMiniPasscode() const { return iMiniValue; }

 private:
  std::string kPPDMainKey;
  int iMiniValue = 0;
};

// ---------------------------------------------------------------------------
// Text fields

class PTTextEditCtrl : public TextEditCtrl {
 public:
  // (field, binding, preferences user, summary key); the limits and
  // characters come from the edition's table (ChooseTable).
  void CreateControl(zor::ui::View *field, const AccessInfo *access, const char *user, const char *summaryKey);
  using TextEditCtrl::CreateControl;

  bool InitializeCtrlFormat() override;
  int GetStringLength(const char *text) override;
  // Neither hidden nor disabled.
  virtual bool ToValidate() const;
  bool PreInvalidateData() override;
  bool InvalidateData() override;
  bool CorrectCtrlUI() override { return true; }
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  // An alert with the given text (nothing without one); the field then
  // takes the keyboard focus.
  void ShowErrMsg(const std::string &text, const char *key = nullptr);
  using TextEditCtrl::ShowErrMsg;

  const PTFieldTable *Table() const { return table_; }
  std::string CommittedText() const;
  std::string ScreenText() const;

 protected:
  virtual const PTFieldTable *ChooseTable();
  PrintTypeZRPDE *Panel() const;
  // The field's window takes the focus, ending an edit in progress.
  void EndEditing();
  // The library's width and character check of the screen text.
  bool LibraryCheck();
  std::string LocalizedFromPanel(const char *key) const;

  const PTFieldTable *table_ = nullptr;
  TextEditIniData ini_{};
  TextEditFilterData filter_{};
  std::string summarytextRef;
};

// A field bound to one of the panel's shared text blocks (in an edition
// without shared blocks: a plain field with its own value).
// Whether the edition keeps the user name, document-name type and document
// name in the panel's shared blocks.
bool PTSharedBlocks();

// A print-type list's summary line: its title (strings key `titleKey`) and
// the selected item's text, both through the list's `localized` lookup.
void PTAddSelectedItemSummary(zor::ui::PopUpButton *popup, const std::string &titleKey,
                              const std::function<std::string(const char *)> &localized, SummaryDictionary *dict,
                              SummaryOrder *order);

// A control of the shared blocks. With them the panel keeps, remembers and
// writes these values once for every window, so the control's own steps do
// nothing; without them the control keeps, remembers and writes its own.
template <class Control>
class PTSharedBlockControl : public Control {
 public:
  bool SetValueToPreference() override { return PTSharedBlocks() || Control::SetValueToPreference(); }
  bool GetValueFromPreference() override { return PTSharedBlocks() || Control::GetValueFromPreference(); }
  bool SetValueToPreferenceWithPrinterSettings() override {
    return PTSharedBlocks() || Control::SetValueToPreferenceWithPrinterSettings();
  }
  bool GetValueFromPreferenceWithPrinterSettings() override {
    return PTSharedBlocks() || Control::GetValueFromPreferenceWithPrinterSettings();
  }
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override {
    return PTSharedBlocks() || Control::SetValueToTicket(settings, lock);
  }
  bool SetValueToTicketWithKBWEnc(zor::PrintSettings *settings, bool lock) override {
    return PTSharedBlocks() || Control::SetValueToTicketWithKBWEnc(settings, lock);
  }
  using BaseControl::SetValueToTicket;
};

class PTBlockTextEditCtrl : public PTSharedBlockControl<PTTextEditCtrl> {
 public:
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;

 protected:
  virtual DataBlk *Block() const = 0;
};

class PTUITextEditCtrl : public PTBlockTextEditCtrl {
 public:
  bool PreInvalidateData() override;
  bool PreInvalidateDataOnCancel() override;

 protected:
  const PTFieldTable *ChooseTable() override;
  DataBlk *Block() const override;
};

class PTDUTextEditCtrl : public PTBlockTextEditCtrl {
 public:
  // Texts of spaces pass.
  bool InvalidateData() override;

 protected:
  const PTFieldTable *ChooseTable() override;
  DataBlk *Block() const override;
};

class PTPWTextEditCtrl : public PTTextEditCtrl {
 public:
  void SetMiniPassKey(const char *key) { kPPDMainKey = key ? key : ""; }
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool PreInvalidateData() override;
  bool InvalidateData() override;
  bool PreInvalidateDataOnCancel() override;
  bool InvalidateDataOnPrintCommand() override;
  // A too short passcode at print time: the confirmation window when the
  // PPD has the minimum option, else the field's alert.
  void ShowErrMsg() override;
  using PTTextEditCtrl::ShowErrMsg;
  void ShowInivalidCharErrMsg();
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  // The passcode of the print settings (a preset's), unscrambled; empty
  // when there is none or it does not decode.
  bool GetValueToPreset() override;
  int getMinPasscode() const { return iMinPasscode; }

 protected:
  const PTFieldTable *ChooseTable() override;

 private:
  std::string kPPDMainKey;
  int iMinPasscode = 0;
};

class PTMBNTextEditCtrl : public PTTextEditCtrl {
 public:
  void SetMaxMBNKey(const char *key) { kPPDMainKey = key ? key : ""; }
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool PreInvalidateData() override;
  bool PreInvalidateDataOnCancel() override;
  // Commits the number without its leading zeros.
  void SetValueFromUIToControl() override;
  int getMaxMailBoxNumber() const { return iMaxMailBoxNumber; }

 protected:
  const PTFieldTable *ChooseTable() override;

 private:
  bool NumberAcceptable(const std::string &text) const;
  std::string kPPDMainKey;
  int iMaxMailBoxNumber = 0;
};

class PTMBNTextEditCtrlExt : public PTTextEditCtrl {
 public:
  bool PreInvalidateData() override;

 protected:
  const PTFieldTable *ChooseTable() override;
};

// ---------------------------------------------------------------------------
// Lists

// The panel's print-type list: the edition's menu, its availability rule
// and the setup window each item opens.
class PTListCtrl : public PopupControl {
 public:
  void CreateControl(zor::ui::View *button, const char *mailboxKey, ListCtrlIniData *iniData,
                     const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                     const char *summaryKey, const char *titleKey);
  using PopupControl::CreateControl;
  bool InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool SetControlValueToUI() override;
  bool UIEventHandler() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool IsMailBoxPPDKey() const { return isMailBoxPPDKey; }
  // The value on screen (selected position + 1; 0 without a selection).
  int ScreenValue() const;
  // The setup window of a value; nullptr for none.
  PTSetupWindow *WindowForValue(int value) const;

 private:
  std::string mailBoxKey;
  std::string summarytextRef;
  std::string titleTextRef;
  bool isMailBoxPPDKey = false;
};

// The document-name type of a setup window (the panel's shared block).
class PTListCtrlExt : public PTSharedBlockControl<PopupControl> {
 public:
  void CreateControl(zor::ui::View *button, const char *const *itemKeys, const ConstrainArray *constrain,
                     const AccessInfo *access, const char *user, const int *validate, const char *summaryKey,
                     const char *titleKey);
  using PopupControl::CreateControl;
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool UIEventHandler() override;
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;

 private:
  ListCtrlIniData ini_{};
  const int *validateControlArray = nullptr;
  std::string summarytextRef;
  std::string titleTextRef;
};

// ---------------------------------------------------------------------------
// Buttons

class PTSetupButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class PTDefaultButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class PrintTypeHelpBtn : public BaseButton {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override { return InitializeCtrl(bundle, ppd); }
  bool UIEventHandler() override;
  // The panel's own help button (tag 109) stays hidden.
  void ResetStatus() override;
  const std::string &HelpFile() const { return helpFile_; }

 private:
  std::string helpFile_;
};

class SetupWndOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class SetupWndCancelButton : public BaseButton {
 public:
  // (button, title key, 0-terminated tags of the panel controls reset when
  // the window's committed values are not valid)
  void CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray);
  using BaseButton::CreateControl;
  bool UIEventHandler() override;

 private:
  const int *setupWndCancelButtonDefaultArray = nullptr;
};

class SetupWndDefaultButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// Each listed panel control shows its default and applies its
// constraints; stops at a missing control. (The cancel and confirmation
// buttons' reset.)
void ResetPanelControls(BasePrintPanel *panel, const int *tags);

// ---------------------------------------------------------------------------
// Passcode confirmation window: print normally instead of securely?

class AboutWndOKButton : public BaseButton {
 public:
  void CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray);
  using BaseButton::CreateControl;
  bool UIEventHandler() override;
  void AboutWndSetDefaultValueToUI();

 private:
  const int *aboutWndOkButtonDefaultArray = nullptr;
};

class AboutWndCancelButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class AboutWindow : public BasePrintPanel {
 public:
  std::string className() const override { return "AboutWindow"; }
  void CreatePanel(zor::ui::Window *window) override;
  int RunModel();
  void CloseWindow();
};

}  // namespace account
