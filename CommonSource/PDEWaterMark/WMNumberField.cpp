// The edit window's numeric field (angle, density, scale; the base of the
// font-size and position fields) and its formatter.

#include "WMEditControls.h"

#include "WMEditSupport.h"

namespace watermark {

using wmedit::kStringTooLong;
using wmedit::DecimalInt;
using wmedit::PassesFilter;

// ---- Formatter ----

WMTextEditFormatter* WMTextEditFormatter::initWithFilter(const TextEditFilterData* filter,
                                                         const WMValueRangeData* range, uint32_t maxlength,
                                                         WMTextEditCtrl* brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  // The range is kept by address, so a later change to the field's limits needs no new formatter.
  editValueRangeDataPtr = range;
  BrotherContrl = brother;
  return this;
}

// Always accepts the text and hands it back unchanged. Validity decides only whether the stepper
// and slider hear of it, so a half-typed number may stay in the field until Check looks at it.
bool WMTextEditFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (object) *object = string;
  if (!BrotherContrl) return true;
  // Only valid text is remembered, so a second "45" in a row stops here, while a rejected entry is
  // tested again each time.
  if (!TakesRepeats() && hasLast && string == lastString) return true;
  const bool valid = BrotherContrl->IsNumberValid(string.c_str());
  if (valid) {
    if (!TakesRepeats()) {
      // Remembered before the call below, so that if the call leads back here with the same text,
      // it ends at the test above.
      lastString = string;
      hasLast = true;
    }
    // At most four characters go on, the sign included, so "-100" still arrives whole.
    BrotherContrl->OnRawKeyUp(string.substr(0, 4).c_str());
  }
  return true;
}

// Refuses an edit that breaks the filter or is too wide, with a beep. The length is measured in
// display width, not in bytes.
bool WMTextEditFormatter::isPartialStringValid(const std::string& partial, std::string*, std::string* error) {
  if (validateInput(partial, GetFilterData()) &&
      static_cast<uint32_t>(WMDisplayWidth(partial)) <= GetMaxLength())
    return true;
  if (error) *error = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

// ---- Field ----

void WMTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                                   const AccessInfo* access, const char* user, TextEditFilterData* filter,
                                   const WMValueRangeData* range) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  // A null range leaves the limits as they were.
  if (range) wmEditValueRangeData = *range;
}

// Derived fields override this to supply their own formatter, as the font-size field does.
std::shared_ptr<WMTextEditFormatter> WMTextEditCtrl::MakeFormatter() {
  return std::make_shared<WMTextEditFormatter>();
}

bool WMTextEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField* field = GetTextField();
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = MakeFormatter();
  // The formatter holds this control and the address of its range, so the control must live as
  // long as the text field uses the formatter.
  formatter->initWithFilter(textEditFilterDataPtr, &wmEditValueRangeData, textEditIniDataPtr->maxWidth, this);
  field->setFormatter(formatter);
  return true;
}

bool WMTextEditCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  const bool ok = TextEditCtrl::InitializeCtrl(bundle, ppd);
  InitializeCtrlFormat();
  return ok;
}

// Walks the zero-terminated update list rather than indexing it, so an entry beyond the end gives
// null instead of reading past the terminator.
BaseControl* WMTextEditCtrl::UpdateEntry(int entry) const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !ctrlParentPanelPtr) return nullptr;
  for (int i = 0; list[i]; ++i)
    if (i == entry) return ctrlParentPanelPtr->GetPanelControl(list[i]);
  return nullptr;
}

// Entry 0 of the update list is the stepper and entry 1 the slider. The range is tested on the
// text as received, which the formatter has cut to four characters, and a value outside it moves
// neither.
int WMTextEditCtrl::OnRawKeyUp(const char* text) {
  const int32_t v = DecimalInt(text ? text : "");
  if (v < wmEditValueRangeData.minValue || v > wmEditValueRangeData.maxValue) return 0;
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  if (BaseControl* slider = UpdateEntry(1)) slider->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

// A minus is accepted only as the first character: "-45" reaches the range test, "4-5" does not.
bool WMTextEditCtrl::IsNumberValid(const char* text) {
  if (!text || !*text || !PassesFilter(text, textEditFilterDataPtr)) return false;
  for (const char* p = text; *p; ++p)
    if ((*p < '0' || *p > '9') && !(p == text && *p == '-')) return false;
  const int32_t v = DecimalInt(text);
  return v >= wmEditValueRangeData.minValue && v <= wmEditValueRangeData.maxValue;
}

// A field that is hidden, disabled or held by a constraint is left out of validation, so the user
// is not stopped by a value that cannot be edited.
bool WMTextEditCtrl::ToValidate() {
  if (!ControlPtr || ControlPtr->isHiddenOrHasHiddenAncestor() || ctrlHideCount > 0) return false;
  return ctrlConstrainCount <= 0 && ControlPtr->isEnabled();
}

bool WMTextEditCtrl::Check(bool withMessage) {
  if (!ToValidate()) return true;
  zor::ui::TextField* field = GetTextField();
  const std::string text = field ? field->stringValue() : std::string();
  const uint32_t width = static_cast<uint32_t>(WMDisplayWidth(text));
  // Missing width limits count as failure, and an empty text fails before its width matters.
  const bool ok = !text.empty() && textEditIniDataPtr && width >= textEditIniDataPtr->minWidth &&
                  width <= textEditIniDataPtr->maxWidth && IsNumberValid(text.c_str());
  if (!ok && withMessage) ShowErrMsg();
  return ok;
}

// True means the entry is acceptable. The two forms run the same test and differ only in whether a
// message appears.
bool WMTextEditCtrl::InvalidateData() { return Check(true); }
bool WMTextEditCtrl::InvalidateDataAndReturnError() { return Check(false); }

void WMTextEditCtrl::OnLostFocus() {
  Update();
  BaseControl::DoControlUpdateConstrain();
}

// The field's action is handled just like the loss of focus.
void WMTextEditCtrl::RequestControlAction(zor::ui::View*) { OnLostFocus(); }

void WMTextEditCtrl::ShowText(const std::string& text) {
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(text);
}

}  // namespace watermark
