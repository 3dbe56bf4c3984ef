#pragma once
// The number entries of the finishing windows: a text field with its
// formatter, its stepper, and for lengths a partner field of the other unit
// kept in step while hidden; the unit radios; the Auto Fit check box; the
// separator page-list field.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/LittleArray.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "FeaturesControls.h"

namespace ZOR_PLUGIN_NS {

// A decimal text ("12.7", "0.50", "8") as an integer in units of
// 10^-decimals, rounded half away from zero on further digits; saturates.
// False when the text holds anything but digits and at most one point.
bool ScaledDecimal(const std::string& text, int decimals, int32_t* out);
// Round(a / b) for b > 0, halves away from zero.
int32_t RoundDiv(int64_t a, int64_t b);

struct FeatTextIni {
  const char* initial;
  const char* defaultText;
  int minWidth;
  int maxWidth;
};
struct FeatRange {
  int32_t min;
  int32_t max;
};
struct FeatStepperIni {
  int32_t defaultValue;
  int32_t initial;
  int32_t min;
  int32_t max;
  int32_t step;
};

class NumberStepper;

// PFInchMMTextEditCtrl and its per-entry subclasses.
class NumberField : public Control<TextEditCtrl> {
 public:
  NumberField(zor::ui::TextField* field, const FeatTextIni& ini, FeatRange range,
              const std::string& allowed, const std::string& messageKey,
              const std::string& summaryKey);
  std::vector<zor::ui::View*> views() override { return {field_}; }

  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool SetControlValueToDefault() override;  // committed text = default text
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  bool InvalidateData() override;
  bool SetDefaultValueToUI() override;
  int GetCurrentControlArrayNumber() override { return 0; }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;

  // The field check (with the byte test) and the formatter's check.
  virtual bool isNumberValid(const std::string& text) const;
  virtual bool formatterValid(const std::string& text) const;
  // Text -> stepper value; stepper value -> text; the hidden field's text
  // from the other unit's text ("" when there is nothing to follow).
  virtual int32_t toStepper(const std::string& text) const = 0;
  virtual std::string fromStepper(int32_t v) const = 0;
  virtual std::string fromOther(const std::string& otherText) const { (void)otherText; return ""; }
  // The summary: whether the feature is on, and the unit label ("" none).
  virtual bool toGetSummaryText() const { return true; }
  virtual std::string unitLabel() const { return ""; }
  virtual bool summaryUsesScreen() const { return false; }

  // An accepted text (from the formatter).
  virtual void onRawKeyUp(const std::string& text);
  int Update() override;
  // Sets the text as the program does (runs the formatter).
  void setText(const std::string& text);
  void showErrMsg();

  zor::ui::TextField* field() const { return field_; }
  const std::string& committedText() const { return committed_; }
  const std::string& scratch() const { return uiData_; }
  const FeatRange& range() const { return range_; }
  const FeatTextIni& ini() const { return ini_; }
  const std::string& allowed() const { return allowed_; }
  void setRange(FeatRange r) { range_ = r; }
  void setIni(const FeatTextIni& ini) { ini_ = ini; }
  int stepperTag = 0;
  int otherFieldTag = 0;

 protected:
  friend class EntryFormatter;
  bool bytesAllowed(const std::string& text) const;
  NumberStepper* stepper() const;
  NumberField* other() const;

  zor::ui::TextField* field_;
  FeatTextIni ini_;
  FeatRange range_;
  std::string allowed_;
  std::string messageKey_;
  std::string summaryKey_;
  std::string committed_;
  std::string screen_;   // on-screen block: the last accepted text
  std::string uiData_;   // scratch text of the last accepted text
  std::string defaultTextCopy_;
  std::string initialTextCopy_;
  bool updating_ = false;
};

// PFInchMMLittleArrowControl.
class NumberStepper : public Control<LittleArray> {
 public:
  NumberStepper(zor::ui::Stepper* stepper, const FeatStepperIni& ini,
                std::vector<int> validateTags);
  std::vector<zor::ui::View*> views() override { return {stepper_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override {
    committed_ = ini_.defaultValue;
    return true;
  }
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  bool SetDefaultValueToUI() override;
  int DoControlConstrain() override;  // writes its value into its field
  int GetCurrentControlArrayNumber() override { return 0; }

  virtual void clicked();
  // The stepper shows v and takes it as its last value.
  bool setExternalValue(int32_t v);
  virtual void doUpdate(int32_t v);
  int32_t value() const { return screen_; }
  int32_t committed() const { return committed_; }
  int32_t lastValue() const { return lastValue_; }
  void setCommitted(int32_t v) { committed_ = v; }
  const FeatStepperIni& ini() const { return ini_; }
  void setIni(const FeatStepperIni& ini);
  zor::ui::Stepper* stepper() const { return stepper_; }
  int fieldTag = 0;
  // Stored value transform (booklet: twice the millimetres).
  int32_t storeFactor = 1;
  bool writeAlways = false;  // the tab-margin / booklet millimetre steppers

 protected:
  NumberField* field() const;
  zor::ui::Stepper* stepper_;
  FeatStepperIni ini_;
  std::vector<int> validate_;
  int32_t committed_ = 0;
  int32_t screen_ = 0;
  int32_t lastValue_ = 0;
};

// PFInchMMRadioButton.
class UnitRadio : public Control<RadioButton> {
 public:
  UnitRadio(zor::ui::Button* button, int defaultState, std::vector<int> validateTags,
            std::vector<int> hideTags, int partnerTag);
  std::vector<zor::ui::View*> views() override { return {button_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override {
    committed_ = default_;
    return true;
  }
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  bool SetDefaultValueToUI() override;
  int GetCurrentControlArrayNumber() override { return screen_; }
  int Update() override;  // the partner turned on: switch off
  void clicked();
  int state() const { return button_ ? button_->state() : 0; }
  int committed() const { return committed_; }

 private:
  zor::ui::Button* button_;
  int default_;
  std::vector<int> validate_;
  int committed_ = 0;
  int screen_ = 0;
};

// PFStaticCheckBox (Auto Fit).
class AutoFitCheckBox : public Control<CheckBox> {
 public:
  explicit AutoFitCheckBox(zor::ui::Button* button);
  std::vector<zor::ui::View*> views() override { return {button_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override {
    committed_ = 1;
    return true;
  }
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override { committed_ = screen_; }
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  bool SetDefaultValueToUI() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  int committed() const { return committed_; }

 private:
  zor::ui::Button* button_;
  int committed_ = 1;
  int screen_ = 1;
};

// PFSepTextEditCtrl.
class SeparatorField : public Control<TextEditCtrl> {
 public:
  explicit SeparatorField(zor::ui::TextField* field);
  std::vector<zor::ui::View*> views() override { return {field_}; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool SetControlValueToDefault() override {
    committed_.clear();
    return true;
  }
  bool SetControlValueToUI() override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  bool InvalidateData() override;
  bool PreInvalidateDataOnCancel() override { return !committed_.empty(); }
  bool SetDefaultValueToUI() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  // 0 valid, 1 not a valid list, 2 more than 20 numbers.
  static int IsPageInputValid(const std::string& text, int maxPages = 20);
  // "2, 5 ,9" -> "2 5 9".
  static std::string CommittedForm(const std::string& screenText);
  const std::string& committedText() const { return committed_; }
  zor::ui::TextField* field() const { return field_; }

 private:
  void showErrMsg(int kind);
  zor::ui::TextField* field_;
  std::string committed_;
  std::string screen_;
};

// Shows the alert of a window control: icon, empty message, the localized
// text as informative text, one "Alert OK Btn" button, warning style.
void ShowFieldAlert(FeaturesPanel* panel, const std::string& messageKey, const std::string& text);

}  // namespace ZOR_PLUGIN_NS
