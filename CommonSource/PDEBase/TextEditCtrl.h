#pragma once
// Text controls and the character filters behind them: the editable field
// TextEditCtrl (up to 255 bytes of UTF-8, limited by display width and an
// allowed character set), its formatter TextEditFormatter, the label
// StaticTextEditControl, and the free filter functions.

#include <string>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "platform/views/Views.h"

namespace pdebase {

class TextEditCtrl : public BaseControl {
 public:
  // (field, IniData, constraint table, access record, preferences user, filter)
  virtual void CreateControl(zor::ui::View *field, TextEditIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user, TextEditFilterData *filter);
  using BaseControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool InitializeCtrlFormat();
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  virtual int OnRawKeyUp() { return 0; }
  bool SetControlValueToDefault() override;
  // Display width of text (Shift-JIS rule); 0 for none.
  virtual int GetStringLength(const char *text);
  UIDataBlk *GetValueFromUI() override;
  bool ConvertToTickectData(char *buffer) override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToPreferenceString(char *buffer) override;
  bool PreInvalidateData() override { return true; }
  bool InvalidateData() override;
  bool InvalidateDataAndReturnError() override;
  void SetValueFromUIToControl() override;
  virtual bool CorrectCtrlUI();
  virtual void ShowErrMsg();
  virtual const char *GetCorrectedData() { return nullptr; }
  char *GetUIData() { return uiData; }

  TextEditIniData *GetTextEditIniData() const { return textEditIniDataPtr; }
  TextEditFilterData *GetTextEditFilterData() const { return textEditFilterDataPtr; }
  zor::ui::TextField *GetTextField() const;

 protected:
  // The field's error alert with this text (recorded under the strings
  // key `key`), then the field takes the focus again.
  void ShowErrMsgText(zor::Bundle *bundle, const std::string &message, const char *key);
  // The validation decision shared by InvalidateData and
  // InvalidateDataAndReturnError.
  bool IsValueAcceptable();

  TextEditIniData *textEditIniDataPtr = nullptr;
  TextEditFilterData *textEditFilterDataPtr = nullptr;
  char uiData[kTextBlockSize] = {};
};

// Refuses, while typing, every edit that the field would not accept or that
// is wider than the maximum: "String too long." and a beep.
class TextEditFormatter : public zor::ui::Formatter {
 public:
  TextEditFormatter() = default;
  TextEditFormatter *initWithFilter(const TextEditFilterData *filter, uint32_t maxlength);
  bool getObjectValue(std::string *object, const std::string &string, std::string *errorDescription) override;
  std::string stringForObjectValue(const std::string &object) override;
  bool isPartialStringValid(const std::string &partial, std::string *newEditingString,
                            std::string *errorDescription) override;

  const TextEditFilterData *GetFilterData() const { return FilterDataPtr; }
  uint32_t GetMaxLength() const { return maxlength; }

 private:
  const TextEditFilterData *FilterDataPtr = nullptr;
  uint32_t maxlength = 0;
};

// A label whose text comes from the strings table; greyed when disabled.
class StaticTextEditControl : public BaseControl {
 public:
  // (label, IniData, constraint table, access record, preferences user,
  // filter, text key)
  virtual void CreateControl(zor::ui::View *label, TextEditIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user, TextEditFilterData *filter,
                             const char *summaryKey);
  using BaseControl::CreateControl;

  virtual bool InitializeTitle(zor::Bundle *bundle);
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  void PPDCtrlShow() override {}
  void PPDCtrlHide() override {}
  void Enable() override;
  void Disable() override;
  void ResetStatus() override;
  // value points to a std::string (a text object, not bytes).
  bool SetExternalValueToUI(const void *value, int size) override;

  const std::string &GetSummaryTextKey() const { return summarytextRef; }

 protected:
  TextEditIniData *textEditIniDataPtr = nullptr;
  TextEditFilterData *textEditFilterDataPtr = nullptr;
  std::string summarytextRef;
};

// 1 when the first byte lies within one of the filter's ranges (low bytes
// of the bounds); 0 otherwise.
int ISByteValid(const unsigned char *byte, const InputFilterData *filter);
// 1 when the UTF-16 unit lies within one of the filter's ranges.
int ISWordValid(const char16_t *unit, const InputFilterData *filter);
// 1 for the empty text or one of only U+0020 / U+3000 units.
int IsAllSpace(const std::string &text);
// 1 when every character is one UTF-16 unit (no pair, no combining
// sequence) within the valid-character filter's ranges; 1 for "".
int validateInput(const std::string &text, const TextEditFilterData *filter);

}  // namespace pdebase
