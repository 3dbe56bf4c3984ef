#pragma once
// The number entries of the finishing windows, as library controls: a text
// field with its formatter and its stepper, and for lengths a partner field
// of the other unit kept in step while hidden; the unit radios; the Auto Fit
// check box; the separator page-list field.
//
// Every entry (tab-margin, booklet and trimmer lengths in millimetres or
// inches, and the counts) is one field class and one stepper class driven by
// a unit descriptor (UnitForm): how its text reads as a value, how a value is
// written as text, and how it follows the other unit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/LittleArray.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "FinishingWindow.h"

namespace features {

class PrintFeaturesZRPDE;

// A decimal text ("12.7", "0.50", "8") as an integer in units of
// 10^-decimals, rounded half away from zero on further digits; saturates.
// False when the text holds anything but digits and at most one point.
bool ScaledDecimal(const std::string& text, int decimals, int32_t* out);
// Round(a / b) for b > 0, halves away from zero.
int32_t RoundDiv(int64_t a, int64_t b);

// ---------------------------------------------------------------------------
// Unit descriptor

// Where a "." may stand in a text (none: a whole number read as atoi).
enum class PointRule {
  None,            // digits only; the value is atoi of the text
  OneDecimal,      // "12.7": exactly one digit after the point
  MinThreeChars,   // "0.50": with a point, at least three characters
  OneDigitBefore,  // "8.45": exactly one digit before the point, more than two characters
  TwoDecimals,     // "0.50": exactly two digits after the point
};
// How a text with a point becomes the integer value.
enum class Rounding {
  Exact,       // exact decimal arithmetic, halves away from zero
  RintOfAtof,  // rint(atof(text) x 10^decimals), as the trimmer has always read it
};
// How a value is written: "%d", "%d.%d", "0.%d%d", "%d.%d%d".
enum class TextForm { Whole, Tenths, ZeroHundredths, Hundredths };

struct UnitForm {
  int decimals;  // the value counts 10^-decimals of the unit
  PointRule points;
  Rounding rounding;
  TextForm text;
  // Following the other unit: value = round(other value x num / den),
  // clamped to the field's range; den 0: the entry has no other unit.
  int32_t fromOtherNum;
  int32_t fromOtherDen;

  // The text's value (false when it cannot be read).
  bool value(const std::string& text, int32_t* out) const;
  // The formatter's check: the point rule and the value within [min, max].
  bool valid(const std::string& text, int32_t min, int32_t max) const;
  std::string format(int32_t v) const;
};

// The units of the finishing windows.
extern const UnitForm kTabMMUnit;        // tenths of a millimetre, "%d.%d"
const UnitForm& kTabInchUnit();         // hundredths of an inch, "0.%d%d"
extern const UnitForm kBookletMMUnit;    // whole millimetres, "%d"
extern const UnitForm kBookletInchUnit;  // tenths of an inch, "%d.%d"
extern const UnitForm kTrimmerMMUnit;    // tenths of a millimetre, "%d.%d"
extern const UnitForm kTrimmerInchUnit;  // hundredths of an inch, "%d.%d%d"
extern const UnitForm kCountUnit;        // a whole count, "%d"

// The accepted values of a field, in its unit.
struct EditValueRangeData {
  int32_t min;
  int32_t max;
};

// The constraint tables of a count entry: the field updates its stepper and
// the stepper its field (row 0 of the update table).
template <int32_t Field, int32_t Stepper>
struct CountEntryTables {
  static constexpr ControlIDList fieldUpdate[] = {kIDs<Stepper>};
  static constexpr ControlIDList stepperUpdate[] = {kIDs<Field>};
  static constexpr ConstrainArray field = {{nullptr, nullptr, fieldUpdate, nullptr}};
  static constexpr ConstrainArray stepper = {{nullptr, nullptr, stepperUpdate, nullptr}};
};

// The constraint tables of a two-unit entry: a field updates its stepper and
// the other unit's field, a stepper its field; a radio, by its state, hides
// its unit's field, stepper and labels while off (row 0) and updates the
// other radio.
template <int32_t MMField, int32_t MMStepper, int32_t MMLabel, int32_t MMSide, int32_t MMRadio,
          int32_t InchField, int32_t InchStepper, int32_t InchLabel, int32_t InchSide,
          int32_t InchRadio>
struct TwoUnitTables {
  static constexpr ControlIDList mmFieldUpdate[] = {kIDs<MMStepper, InchField>};
  static constexpr ControlIDList inchFieldUpdate[] = {kIDs<InchStepper, MMField>};
  static constexpr ControlIDList mmStepperUpdate[] = {kIDs<MMField>};
  static constexpr ControlIDList inchStepperUpdate[] = {kIDs<InchField>};
  static constexpr ControlIDList mmRadioHide[] = {kIDs<MMField, MMStepper, MMLabel, MMSide>,
                                                  nullptr};
  static constexpr ControlIDList mmRadioUpdate[] = {kIDs<InchRadio>, nullptr};
  static constexpr ControlIDList inchRadioHide[] = {
      kIDs<InchField, InchStepper, InchLabel, InchSide>, nullptr};
  static constexpr ControlIDList inchRadioUpdate[] = {kIDs<MMRadio>, nullptr};

  static constexpr ConstrainArray mmField = {{nullptr, nullptr, mmFieldUpdate, nullptr}};
  static constexpr ConstrainArray inchField = {{nullptr, nullptr, inchFieldUpdate, nullptr}};
  static constexpr ConstrainArray mmStepper = {{nullptr, nullptr, mmStepperUpdate, nullptr}};
  static constexpr ConstrainArray inchStepper = {{nullptr, nullptr, inchStepperUpdate, nullptr}};
  static constexpr ConstrainArray mmRadio = {{nullptr, mmRadioHide, mmRadioUpdate, nullptr}};
  static constexpr ConstrainArray inchRadio = {{nullptr, inchRadioHide, inchRadioUpdate, nullptr}};
};

class UnitStepper;

// PFInchMMTextEditCtrl: the number field of every entry. Its committed text
// and its on-screen text are the library's value blocks; uiData holds the
// last accepted text. Its update row 0 names its stepper, then (lengths) the
// other unit's field.
class UnitField : public TextEditCtrl {
 public:
  explicit UnitField(const UnitForm& form) : form_(form) {}
  // The text-field creator, then the summary title key, the range copy and
  // whether the summary shows the on-screen text (else the committed one).
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                     const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                     TextEditFilterData* filter, const char* titleKey,
                     const EditValueRangeData* range, bool summaryFromScreen);
  using TextEditCtrl::CreateControl;

  bool InitializeCtrlFormat() override;
  bool InvalidateData() override;
  int Update() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;

  // The field check: every byte within the key filter, then the formatter's.
  virtual bool IsNumberValid(const std::string& text) const;
  // The formatter's check (no byte test).
  virtual bool FormatterValid(const std::string& text) const;
  // An accepted text: kept as uiData, its value moves the stepper, then the
  // field's update step reaches the other unit.
  virtual int OnRawKeyUp(const std::string& text);
  using TextEditCtrl::OnRawKeyUp;
  // Neither hidden nor disabled; reads the screen in any case.
  bool ToValidate();
  virtual bool ToGetSummaryText();

  const UnitForm& form() const { return form_; }
  const EditValueRangeData& range() const { return range_; }
  void setRange(const EditValueRangeData& r) { range_ = r; }
  int GetEditMaxLength() const {
    return textEditIniDataPtr ? static_cast<int>(textEditIniDataPtr->maxWidth) : 0;
  }
  UnitStepper* GetLittleArrayForNumberEdit() const;
  UnitField* GetTextEditForNumberEdit() const;
  // The committed text, the on-screen (last accepted) text, the scratch text.
  std::string committedText() const;
  std::string screenText() const;
  std::string scratch() const { return uiData; }
  zor::ui::TextField* field() const { return GetTextField(); }
  // The formatter's on-screen result: bytes of the accepted text, or none.
  void setScreenBytes(const std::string& bytes);
  // Shows a text as the program does (the formatter runs).
  void showText(const std::string& text);

 protected:
  BaseControl* rowControl(size_t index) const;

  const UnitForm& form_;
  EditValueRangeData range_{0, 0};
  std::string titletextRef;
  bool summaryFromScreen_ = false;
  bool updating_ = false;
};

// The formatter of a number field (PFInchMMTextEditFormatter and its kin).
class UnitFormatter : public TextEditFormatter {
 public:
  UnitFormatter* initWithFilter(const TextEditFilterData* filter, const EditValueRangeData* range,
                                uint32_t maxlength, UnitField* brother);
  bool getObjectValue(std::string* object, const std::string& string,
                      std::string* errorDescription) override;
  bool IsNumberValid(const std::string& text) const;

 private:
  const EditValueRangeData* editValueRangeDataPtr = nullptr;
  UnitField* BrotherContrl = nullptr;
  std::string lastString;
};

// PFInchMMLittleArrowControl: the stepper of every entry. Its update row 0
// names its field; it validates the fields of its validate array before it
// takes a click. A stored value may be a multiple of the stepper's value
// (storeFactor) and may be written always, cut to storeChars characters.
class UnitStepper : public LittleArray {
 public:
  using LittleArray::CreateControl;
  void CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                     const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                     const char* titleStr, const int32_t* const* validateArray,
                     int32_t storeFactor = 1, int storeChars = 0);

  void RequestControlAction(zor::ui::View* sender) override;
  bool InvalidateRelateControlData();
  bool SetExternalValueToUI(const void* value, int size) override;
  bool SetControlValueToUI() override;
  bool GetValueToPreset() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using LittleArray::SetValueToTicket;
  bool ConvertToTickectData(char* buffer) override;
  int DoControlUpdateConstrain() override;
  bool ToGetSummaryText() override { return false; }

  // Writes v into the field in its unit's form (cut to its width).
  void writeField(int32_t v);
  UnitField* fieldControl() const;
  int32_t value() const;  // on screen
  int32_t committed() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0; }
  void setCommitted(int32_t v) {
    if (ctrlDataBlkPtr) ctrlDataBlkPtr->setIntValue(v);
  }

 protected:
  const int32_t* const* ControlValidateArray = nullptr;
  int32_t storeFactor_ = 1;
  int storeChars_ = 0;
};

// PFInchMMRadioButton: a unit radio. Its hide row 0 holds its unit's
// controls, its update row 0 the other radio; before a switch it validates
// the field of the unit being left.
class UnitRadio : public RadioButton {
 public:
  void CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                     const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                     const int32_t* const* validateArray);
  using RadioButton::CreateControl;
  // A refused switch is set back (the radio button's RefuseClick).
  bool UIEventHandler() override { return ValidatedUIEventHandler(); }
  bool ValidateConstrains() override;
  bool GetValueFromPreference() override { return false; }
  // A stored state other than 0 or 1 is not taken.
  bool GetValueToPreset() override;
  int state() const;

 private:
  const int32_t* const* validateControlArray = nullptr;
};

// PFStaticCheckBox (Auto Fit).
class AutoFitCheckBox : public CheckBox {
 public:
  bool GetValueToPreset() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  int committed() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0; }
};

// PFSepTextEditCtrl.
class SeparatorField : public TextEditCtrl {
 public:
  using TextEditCtrl::ShowErrMsg;
  void CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                     const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                     TextEditFilterData* filter, const char* titleKey, int maxPages);
  using TextEditCtrl::CreateControl;
  bool GetValueToPreset() override;
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;
  bool PreInvalidateData() override;
  bool InvalidateData() override;
  bool InvalidateDataOnCancel() override { return true; }
  bool PreInvalidateDataOnCancel() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  bool ToValidate();
  // 0 valid, 1 not a valid list, 2 more than maxPages numbers.
  static int IsPageInputValid(const std::string& text, int maxPages = 20);
  // "2, 5 ,9" -> "2 5 9".
  static std::string CommittedForm(const std::string& screenText);
  std::string committedText() const;
  zor::ui::TextField* field() const { return GetTextField(); }

 private:
  void ShowErrMsg(int kind);
  std::string titletextRef;
  int32_t maxPageDefineNum = 20;
};

// Shows the alert of a window control: icon, empty message, the text as
// informative text (with its strings-table key), one "Alert OK Btn" button,
// warning style.
void ShowFieldAlert(PrintFeaturesZRPDE* panel, const std::string& messageKey, const std::string& text);

// Every control of a validate array (a null-ended list of tag rows) that the
// window has must be valid; the first that is not has shown its alert.
bool ValidateListed(BasePrintPanel* window, const int32_t* const* list);

}  // namespace features
