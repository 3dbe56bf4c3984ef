// The stepper of every entry (UnitStepper).
#include "NumberEntry.h"

#include <cstdio>
#include <cstring>

#include "PPDSupport.h"
#include "platform/modal/Modal.h"

namespace features {

// ---------------------------------------------------------------------------
// UnitStepper

void UnitStepper::CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                                const ConstrainArray* constrain, const AccessInfo* access,
                                const char* user, const char* titleStr,
                                const int32_t* const* validateArray, int32_t storeFactor,
                                int storeChars) {
  // The base class keeps the records. The two store values stay here because they shape only the
  // saved text, not the number on screen.
  LittleArrayControl(stepper, iniData, constrain, access, user, titleStr);
  ControlValidateArray = validateArray;
  storeFactor_ = storeFactor;
  storeChars_ = storeChars;
}

int32_t UnitStepper::value() const {
  zor::ui::Stepper* s = GetStepper();
  return s ? s->intValue() : 0;
}

// The stepper's own field must be the first entry of its update list; an empty list or another
// type of control gives null.
UnitField* UnitStepper::fieldControl() const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !list[0] || !ctrlParentPanelPtr) return nullptr;
  return dynamic_cast<UnitField*>(ctrlParentPanelPtr->GetPanelControl(list[0]));
}

// The value arrives as raw bytes and the size is ignored, so callers must pass the address of a
// full int32_t. The copy avoids any demand on alignment.
bool UnitStepper::SetExternalValueToUI(const void* value, int) {
  zor::ui::Stepper* s = GetStepper();
  if (!s || !value) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  s->setIntValue(v);
  // In the plain form only a click moves the last value.
  if (!Edition().form.stepperPlainExternalValue) lastValue = v;
  return true;
}

// lastValue follows the committed value only when that value was really shown, but the event
// handler runs either way.
bool UnitStepper::SetControlValueToUI() {
  const bool shown = LittleArray::SetControlValueToUI();
  if (shown) lastValue = committed();
  // Its field is rewritten from the stepper.
  SimulationUIEventHandler();
  return shown;
}

bool UnitStepper::InvalidateRelateControlData() {
  return ValidateListed(ctrlParentPanelPtr, ControlValidateArray);
}

// The view already holds the clicked number on entry. The listed field is checked first, then the
// number must lie within the limits and differ from lastValue. At a maximum of 254 another click
// up still reads 254, equals lastValue and only beeps.
void UnitStepper::RequestControlAction(zor::ui::View*) {
  zor::ui::Stepper* s = GetStepper();
  if (!s) return;
  int32_t v = s->intValue();
  const bool plain = Edition().form.stepperPlainExternalValue;
  if (!InvalidateRelateControlData()) {
    // The field showed its alert; the plain form keeps the clicked value.
    if (!plain) s->setIntValue(lastValue);
    return;
  }
  if (littleArrayIniDataPtr && v >= littleArrayIniDataPtr->minValue &&
      v <= littleArrayIniDataPtr->maxValue && v != lastValue) {
    if (!SetExternalValueToUI(&v, sizeof v)) return;
    if (plain) lastValue = v;
    UIEventHandler();
  } else {
    zor::ui::beep();
  }
}

// Text longer than the field allows loses its tail: with a width of 3, four characters keep the
// first three.
void UnitStepper::writeField(int32_t v) {
  UnitField* f = fieldControl();
  if (!f) return;
  std::string text = f->form().format(v);
  const int width = f->GetEditMaxLength();
  if (static_cast<int>(text.size()) > width) text.resize(width);
  f->showText(text);
}

// The field is rewritten before the base class updates the dependants, so they find the new number
// in it.
int UnitStepper::DoControlUpdateConstrain() {
  if (GetStepper()) writeField(value());
  return BaseControl::DoControlUpdateConstrain();
}

bool UnitStepper::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v)) return false;
  // Undoes the factor applied on saving, before the limits are checked. With factor 2 and limits 0
  // to 25, "50" gives 25 and is taken, "52" gives 26 and is refused, and an odd "25" drops to 12.
  if (storeFactor_ > 1) v /= storeFactor_;
  // A stored value outside the stepper's range is not taken.
  if (!littleArrayIniDataPtr || v < littleArrayIniDataPtr->minValue ||
      v > littleArrayIniDataPtr->maxValue)
    return false;
  ctrlDataBlkPtr->setIntValue(v);
  if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(v);
  return true;
}

// The buffer must hold kTicketBufferSize bytes. The product is made in 64 bits so the factor
// cannot overflow it; 12 with factor 2 is stored as "24".
bool UnitStepper::ConvertToTickectData(char* buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::string text =
      std::to_string(static_cast<int64_t>(ctrlDataBlkPtr->intValue()) * storeFactor_);
  if (storeChars_ > 0 && static_cast<int>(text.size()) > storeChars_) text.resize(storeChars_);
  std::snprintf(buffer, kTicketBufferSize, "%s", text.c_str());
  return true;
}

// storeChars_ does two jobs: above zero it limits the stored length and also selects this path.
// Zero leaves the decision to LittleArray.
bool UnitStepper::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // A stepper with its own stored form writes it whatever its value.
  if (storeChars_ > 0) return BaseControl::SetValueToTicket(settings, lock);
  return LittleArray::SetValueToTicket(settings, lock);
}

}  // namespace features
