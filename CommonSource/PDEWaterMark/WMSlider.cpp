// The edit window's slider, linked to its field and stepper.

#include "WMEditControls.h"

#include <cstring>

namespace watermark {

void WMSliderBarControl::CreateControl(zor::ui::View* view, SliderBarIniData* iniData,
                                       const ConstrainArray* constrain, const AccessInfo* access, const char* user) {
  BaseControl::CreateControl(view);
  iniData_ = iniData;
  // The records are stored here for DoControlUpdateConstrain, which looks up the linked controls
  // in them.
  StoreRecords(constrain, access, user);
  ctrlDataSize = 4;
}

bool WMSliderBarControl::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  // Without an ini record the slider keeps the range it already has.
  if (zor::ui::Slider* s = slider(); s && iniData_) {
    s->setMinValue(iniData_->minValue);
    s->setMaxValue(iniData_->maxValue);
  }
  AllocateDataBlocks(kIntBlockSize);
  return true;
}

bool WMSliderBarControl::SetExternalValueToUI(const void* value, int) {
  if (!value) return false;
  int32_t v;
  // The value must point to at least four bytes, as the size argument is ignored; copying them
  // asks no alignment of the caller.
  std::memcpy(&v, value, 4);
  if (zor::ui::Slider* s = slider()) s->setIntValue(v);
  return true;
}

UIDataBlk* WMSliderBarControl::GetValueFromUI() {
  if (zor::ui::Slider* s = slider(); s && ctrlUIDataBlkPtr) ctrlUIDataBlkPtr->setIntValue(s->intValue());
  return ctrlUIDataBlkPtr.get();
}

void WMSliderBarControl::SetValueFromUIToControl() {
  // Copies the UI block, not the slider, so GetValueFromUI must have run for the current position
  // to be committed.
  if (ctrlDataBlkPtr && ctrlUIDataBlkPtr) ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

// Writes nothing to the ticket and reports success.
bool WMSliderBarControl::SetValueToTicket(zor::PrintSettings*, bool) { return true; }

int WMSliderBarControl::DoControlUpdateConstrain() {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  zor::ui::Slider* s = slider();
  if (!list || !s || !ctrlParentPanelPtr) return 0;
  const int32_t v = s->intValue();
  if (list[0]) {
    if (auto* field = dynamic_cast<WMTextEditCtrl*>(ctrlParentPanelPtr->GetPanelControl(list[0])))
      field->ShowText(std::to_string(v).substr(0, field->GetEditMaxLength()));
    // The second entry, the stepper, is read only when the first exists.
    if (list[1])
      if (BaseControl* stepper = ctrlParentPanelPtr->GetPanelControl(list[1])) stepper->SetExternalValueToUI(&v, 4);
  }
  return BaseControl::DoControlUpdateConstrain();
}

void WMSliderBarControl::RequestControlAction(zor::ui::View*) {
  UIEventHandler();
  if (zor::ui::Slider* s = slider()) lastValue = s->intValue();
}

}  // namespace watermark
