#pragma once
// The value controls of the watermark edit window: text fields with their
// formatters, numeric fields linked to a stepper and a slider, radio
// buttons that refuse to switch while a field they depend on is bad, the
// colour control, the font list and size, the position fields and the
// picture chooser.
//
// One chain keeps a field, its stepper and its slider showing one value:
// every string a field receives (typed or set by program) goes through its
// formatter, which hands valid text to the field's OnRawKeyUp; that pushes
// the value into the linked stepper and slider and lets the field's update
// list run Update (the preview among them). Steppers and sliders push their
// value into the field as text, which comes back through the formatter; the
// numeric formatter ignores a string equal to the last one it took.

#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LittleArray.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "WMControls.h"

namespace watermark {

class WatermarkEditPanel;

struct WMValueRangeData {
  int32_t minValue;
  int32_t maxValue;
};

struct SliderBarIniData {
  int32_t reserved;
  int32_t defaultValue;
  int32_t initialValue;
  int32_t minValue;
  int32_t maxValue;
};

// Display width of the edit window's texts: the edition's rule.
int WMDisplayWidth(const std::string& text);

// ---- Text fields ----

class WMTextEditFormatter;

// A numeric field with a value range.
class WMTextEditCtrl : public TextEditCtrl {
 public:
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, TextEditFilterData* filter,
                     const WMValueRangeData* range);
  using TextEditCtrl::CreateControl;
  bool InitializeCtrlFormat() override;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int GetStringLength(const char* text) override { return text ? WMDisplayWidth(text) : 0; }
  virtual int OnRawKeyUp(const char* text);
  using TextEditCtrl::OnRawKeyUp;
  virtual bool IsNumberValid(const char* text);
  virtual bool ToValidate();
  bool InvalidateData() override;
  bool InvalidateDataAndReturnError() override;
  void RequestControlAction(zor::ui::View* sender) override;
  virtual void OnLostFocus();
  uint32_t GetEditMaxLength() const { return textEditIniDataPtr ? textEditIniDataPtr->maxWidth : 0; }
  const WMValueRangeData& range() const { return wmEditValueRangeData; }
  // Shows text through the field's formatter (as a program change does).
  void ShowText(const std::string& text);

 protected:
  bool Check(bool withMessage);
  BaseControl* UpdateEntry(int entry) const;
  virtual std::shared_ptr<WMTextEditFormatter> MakeFormatter();
  WMValueRangeData wmEditValueRangeData{0, 0};
};

class WMTextEditFormatter : public TextEditFormatter {
 public:
  WMTextEditFormatter* initWithFilter(const TextEditFilterData* filter, const WMValueRangeData* range,
                                      uint32_t maxlength, WMTextEditCtrl* brother);
  bool getObjectValue(std::string* object, const std::string& string, std::string* errorDescription) override;
  bool isPartialStringValid(const std::string& partial, std::string* newEditingString,
                            std::string* errorDescription) override;

 protected:
  // Whether a repeated string is taken again (the font size takes every one).
  virtual bool TakesRepeats() const { return false; }
  WMTextEditCtrl* BrotherContrl = nullptr;
  const WMValueRangeData* editValueRangeDataPtr = nullptr;
  std::string lastString;
  bool hasLast = false;
};

// Partial check with the edition's display-width rule.
class WMPlainTextFormatter : public TextEditFormatter {
 public:
  bool isPartialStringValid(const std::string& partial, std::string* newEditingString,
                            std::string* errorDescription) override;
};

class WMNameTextEditCtrl : public TextEditCtrl {
 public:
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, TextEditFilterData* filter, const char* defaultKey);
  using TextEditCtrl::CreateControl;
  bool InitializeCtrlFormat() override;
  int GetStringLength(const char* text) override { return text ? WMDisplayWidth(text) : 0; }
  bool InvalidateData() override;
  bool SetDefaultValueToUI() override;
  std::string shownText() const;

 private:
  std::string defaultText;
};

class WMStrTextEditFormatter;

class WMStrTextEditCtrl : public TextEditCtrl {
 public:
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, TextEditFilterData* filter, const char* summaryKey,
                     const char* defaultKey);
  using TextEditCtrl::CreateControl;
  bool InitializeCtrlFormat() override;
  int GetStringLength(const char* text) override { return text ? WMDisplayWidth(text) : 0; }
  int OnRawKeyUp(const char* text);
  using TextEditCtrl::OnRawKeyUp;
  const std::string& getCurrentStr() const { return currentStr; }
  UIDataBlk* GetValueFromUI() override;
  bool InvalidateData() override;
  bool SetDefaultValueToUI() override;
  int Update() override;

 private:
  std::string currentStr;
  std::string summarytextRef;
  std::string defaultText;
};

class WMStrTextEditFormatter : public WMPlainTextFormatter {
 public:
  WMStrTextEditFormatter* initWithFilter(const TextEditFilterData* filter, uint32_t maxlength,
                                         WMStrTextEditCtrl* brother);
  bool getObjectValue(std::string* object, const std::string& string, std::string* errorDescription) override;

 private:
  WMStrTextEditCtrl* BrotherContrl = nullptr;
};

class WMPictureNameEditCtrl : public TextEditCtrl {
 public:
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, TextEditFilterData* filter, const char* summaryKey);
  using TextEditCtrl::CreateControl;
  bool InitializeCtrlFormat() override;
  int GetStringLength(const char* text) override { return text ? WMDisplayWidth(text) : 0; }
  bool InvalidateData() override;
  int Update() override;

 private:
  std::string summarytextRef;
};

// A label that keeps the nib's text.
class WMStaticTextEditControl : public StaticTextEditControl {
 public:
  bool InitializeTitle(zor::Bundle* bundle) override {
    (void)bundle;
    return true;
  }
};

// ---- Slider, stepper, radio, colour ----

class WMSliderBarControl : public BaseControl {
 public:
  void CreateControl(zor::ui::View* slider, SliderBarIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user);
  using BaseControl::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool SetExternalValueToUI(const void* value, int size) override;
  UIDataBlk* GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  DataBlk* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using BaseControl::SetValueToTicket;
  const void* GetDefaultDataBlk() override { return iniData_ ? &iniData_->defaultValue : nullptr; }
  const void* GetIniDataBlk() override { return iniData_ ? &iniData_->initialValue : nullptr; }
  int GetDefaultDataSize() override { return iniData_ ? 4 : 0; }
  int GetIniDataSize() override { return iniData_ ? 4 : 0; }
  int DoControlUpdateConstrain() override;
  void RequestControlAction(zor::ui::View* sender) override;

 private:
  zor::ui::Slider* slider() const { return dynamic_cast<zor::ui::Slider*>(ControlPtr); }
  SliderBarIniData* iniData_ = nullptr;
  int32_t lastValue = 0;
};

class WMLittleArrayControl : public LittleArray {
 public:
  void CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, const char* titleStr, const int32_t* const* validate);
  using LittleArray::CreateControl;
  bool SetExternalValueToUI(const void* value, int size) override;
  bool SetControlValueToUI() override;
  bool InvalidateRelateControlData();
  bool InvalidateRelateControlDataAndReturnError();
  int DoControlUpdateConstrain() override;
  void RequestControlAction(zor::ui::View* sender) override;
  int DoBaseControlUpdateConstrain() { return BaseControl::DoControlUpdateConstrain(); }
  bool ToGetSummaryText() override { return false; }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  int32_t shownValue() const;

 protected:
  // The value as its field's text.
  virtual std::string FieldText(int32_t value) const { return std::to_string(value); }
  const int32_t* const* ControlValidateArray = nullptr;
};

class WMRadioButton : public RadioButton {
 public:
  void CreateControl(zor::ui::View* button, RadioButtonIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, const int32_t* const* validate);
  using RadioButton::CreateControl;
  // A refused switch is set back (the radio button's RefuseClick).
  bool UIEventHandler() override { return ValidatedUIEventHandler(); }
  bool ValidateConstrains() override;
  bool GetValueFromPreference() override { return false; }
  int GetCurrentControlArrayNumber() override { return 0; }

 private:
  const int32_t* const* validateControlArray = nullptr;
};

class WMColorSelectCtrl : public BaseControl {
 public:
  void CreateControl(zor::ui::View* well, const ConstrainArray* constrain, const AccessInfo* access);
  using BaseControl::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  void RequestControlAction(zor::ui::View* sender) override;
  bool SetUIValueToIniData() override;
  bool SetDefaultValueToUI() override;
  void setStrColor(const zor::ui::Color& color);
  const zor::ui::Color& strColor() const { return strColor_; }
  int GetCurrentControlArrayNumber() override { return 0; }

 private:
  zor::ui::Color strColor_ = zor::ui::Color::standardBlue();
};

// ---- Font list and size ----

class WMFontListCtrl : public WMListCtrl {
 public:
  bool InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  void addStringToFontList(const std::string& ppdFont);
  bool UIEventHandler() override;
  const std::vector<std::string>& getFontListArray() const { return FontNameArrayRef; }
  // 2 Japanese, 1 Latin, 0 a font outside the table.
  int getFontType() const;

 private:
  std::vector<std::string> FontNameArrayRef;
};

class WMFontSizeTextEditCtrl : public WMTextEditCtrl {
 public:
  int OnRawKeyUp(const char* text) override;
  bool InvalidateData() override;

 protected:
  std::shared_ptr<WMTextEditFormatter> MakeFormatter() override;
};

// ---- Position fields ----

class WMPositionTextEditCtrl : public WMTextEditCtrl {
 public:
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, TextEditFilterData* filter, int positionType,
                     bool inches);
  using WMTextEditCtrl::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int OnRawKeyUp(const char* text) override;
  bool IsNumberValid(const char* text) override;
  int Update() override;
  void ShowErrMsg() override;
  const std::string& lastText() const { return lastText_; }
  bool isInches() const { return inches_; }
  // The value of a text in this unit (tenths of an inch or millimetres).
  int32_t ValueOf(const std::string& text) const;
  // A value in this unit's notation.
  std::string TextOf(int32_t value) const;

 private:
  int wmPositionType = 0;
  bool inches_ = true;
  std::string lastText_;
};

class WMPositionLittleArrayControl : public WMLittleArrayControl {
 public:
  void CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const int32_t* const* validate, int positionType, bool inches);
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;

 protected:
  std::string FieldText(int32_t value) const override;

 private:
  int wmPositionType = 0;
  bool inches_ = true;
};

// The range of a position control: half the paper's extent on its axis,
// either way (tenths of an inch or millimetres); false when it cannot be
// computed.
bool WMPositionRange(WatermarkEditPanel* window, int positionType, bool inches, int32_t* bound);

// ---- Picture chooser ----

class WMEditWndChooseFileBut : public BaseButton {
 public:
  void CreateControl(zor::ui::View* view, const ConstrainArray* constrain, zor::ui::Window* window,
                     const char* titleKey);
  using BaseButton::CreateControl;
  bool UIEventHandler() override;
  void openPanelDidEnd(int returnCode, const std::string& path);
  bool setImageByLocation();
  const std::string& imagePath() const { return imageLocaltion; }
  bool setExternalValueToData(const void* value, int size, int valueType) override;
  bool SetDefaultValueToUI() override;
  int Update() override;

 private:
  zor::ui::Window* parentWindow = nullptr;
  std::string imageLocaltion;
};

}  // namespace watermark
