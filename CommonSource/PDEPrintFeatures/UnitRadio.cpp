// The unit radios of the two-unit entries (UnitRadio).
#include "NumberEntry.h"

#include "CommonSource/PDEBase/Utility.h"
#include "PPDSupport.h"

namespace features {

// ---------------------------------------------------------------------------
// UnitRadio

void UnitRadio::CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                              const ConstrainArray* constrain, const AccessInfo* access,
                              const char* user, const int32_t* const* validateArray) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validateArray;
}

// A radio without a button counts as off.
int UnitRadio::state() const {
  zor::ui::Button* b = GetButton();
  return b ? b->state() : 0;
}

// Only a whole number of 0 or 1 is taken. A stored "2" or other text returns false and leaves the
// data block as it was.
bool UnitRadio::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v) || v < 0 || v > 1) return false;
  ctrlDataBlkPtr->setIntValue(v);
  return true;
}

// Checks the fields listed for this radio. In the window tables that is the field of the other
// unit, the one being left when this radio is chosen.
bool UnitRadio::ValidateConstrains() {
  return ValidateListed(ctrlParentPanelPtr, validateControlArray);
}

}  // namespace features
