// The unit radios of the two-unit entries (UnitRadio).
#include "NumberEntry.h"

#include "CommonSource/PDEBase/Utility.h"
#include "PPDSupport.h"

namespace ZOR_PLUGIN_NS {

// ---------------------------------------------------------------------------
// UnitRadio

void UnitRadio::CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                              const ConstrainArray* constrain, const AccessInfo* access,
                              const char* user, const int32_t* const* validateArray) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validateArray;
}

int UnitRadio::state() const {
  zor::ui::Button* b = GetButton();
  return b ? b->state() : 0;
}

bool UnitRadio::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v) || v < 0 || v > 1) return false;
  ctrlDataBlkPtr->setIntValue(v);
  return true;
}

bool UnitRadio::ValidateConstrains() {
  return ValidateListed(ctrlParentPanelPtr, validateControlArray);
}

bool UnitRadio::UIEventHandler() {
  zor::ui::Button* b = GetButton();
  if (!b || !ctrlUIDataBlkPtr) return true;
  const int32_t previous = ctrlUIDataBlkPtr->intValue();
  if (b->state() == previous) return true;
  if (ValidateConstrains()) return RadioButton::UIEventHandler();
  // The field of the unit being left is invalid (it showed its alert): the
  // unit stays.
  b->setState(previous);
  if (!features_edition::kForm.radioUndoOnlyClicked && SystemVersionCode() >= 0x1080)
    if (RadioButton* other = GetAnotherRadioCtrlFromGroup())
      if (zor::ui::Button* ob = other->GetButton()) ob->setState(previous ? 0 : 1);
  return false;
}

}  // namespace ZOR_PLUGIN_NS
