// The edit window's radio buttons: a switch waits for the fields it
// depends on to hold good values.

#include "WMEditControls.h"

namespace watermark {

void WMRadioButton::CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                                  const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                  const int32_t* const* validate) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validate;
}

bool WMRadioButton::ValidateConstrains() {
  for (const int32_t* const* p = validateControlArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateData()) return false;
  return true;
}

}  // namespace watermark
