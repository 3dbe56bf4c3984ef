// The edit window's stepper, linked to its field and slider.

#include "WMEditControls.h"

#include <cstring>

namespace watermark {

void WMLittleArrayControl::CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                                         const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                         const char* titleStr, const int32_t* const* validate) {
  LittleArrayControl(stepper, iniData, constrain, access, user, titleStr);
  ControlValidateArray = validate;
}

// Reads the stepper itself rather than a data block, so it shows a click before anything is
// committed.
int32_t WMLittleArrayControl::shownValue() const {
  zor::ui::Stepper* s = GetStepper();
  return s ? s->intValue() : 0;
}

bool WMLittleArrayControl::SetExternalValueToUI(const void* value, int) {
  if (!value) return false;
  int32_t v;
  std::memcpy(&v, value, 4);
  if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(v);
  // Values set by the linked slider must also move lastValue, or a refused click would put back an
  // outdated number.
  lastValue = v;
  return true;
}

bool WMLittleArrayControl::SetControlValueToUI() {
  LittleArray::SetControlValueToUI();
  lastValue = shownValue();
  BaseControl::SimulationUIEventHandler();
  return true;
}

// Stops at the first control that refuses. Identifiers without a control are skipped, and a
// missing list passes.
bool WMLittleArrayControl::InvalidateRelateControlData() {
  for (const int32_t* const* p = ControlValidateArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateData()) return false;
  return true;
}

// Walks the same list with the other check, the one used on the update path.
bool WMLittleArrayControl::InvalidateRelateControlDataAndReturnError() {
  for (const int32_t* const* p = ControlValidateArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateDataAndReturnError()) return false;
  return true;
}

int WMLittleArrayControl::DoControlUpdateConstrain() {
  const int32_t v = shownValue();
  // A refusal leaves the field's text alone and skips the base class's update.
  if (!InvalidateRelateControlDataAndReturnError()) return 0;
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (list && list[0] && ctrlParentPanelPtr)
    if (auto* field = dynamic_cast<WMTextEditCtrl*>(ctrlParentPanelPtr->GetPanelControl(list[0])))
      field->ShowText(FieldText(v).substr(0, field->GetEditMaxLength()));
  return DoBaseControlUpdateConstrain();
}

void WMLittleArrayControl::RequestControlAction(zor::ui::View*) {
  // The stepper already shows the new number here, while lastValue still holds the one before the
  // click.
  const int32_t v = shownValue();
  if (!InvalidateRelateControlData()) {
    // The field's alert was shown; the stepper keeps its value.
    if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(lastValue);
    return;
  }
  const bool inRange = littleArrayIniDataPtr && v >= littleArrayIniDataPtr->minValue &&
                       v <= littleArrayIniDataPtr->maxValue;
  // A click that changes nothing only beeps: at a maximum of 100, the stepper stays at 100 and
  // equals lastValue.
  if (inRange && v != lastValue) {
    SetExternalValueToUI(&v, 4);
    UIEventHandler();
    lastValue = v;
  } else {
    zor::ui::beep();
  }
}

// Adds no line to the summary.
int WMLittleArrayControl::GetSummaryText(SummaryDictionary*, SummaryOrder*) { return 0; }

}  // namespace watermark
