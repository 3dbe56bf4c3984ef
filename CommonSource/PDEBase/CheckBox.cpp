/*
 * Ties a two-state button to an integer data block and to the initial-data record given at
 * creation. CreateControl keeps only a pointer to that record, so the record must outlive the
 * control; title, default state and initial state are all read through it. The committed block is
 * pushed to the button on request, and a simulated UI event runs the base handling before fetching
 * the value from the UI.
 */
#include "CommonSource/PDEBase/CheckBox.h"

#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

void CheckBox::CreateControl(zor::ui::View *button, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user) {
  CreateStateControl(button, constrain, access, user);
  checkboxctrlIniDataPtr = iniData;
}

bool CheckBox::InitializeTitle(zor::Bundle *bundle) {
  if (!checkboxctrlIniDataPtr) return true;
  std::string title = LocalizedString(bundle, checkboxctrlIniDataPtr->titleKey);
  if (ControlPtr) ControlPtr->setTitle(title);
  return true;
}

bool CheckBox::SetControlValueToUI() {
  zor::ui::Button *button = GetButton();
  if (!ctrlDataBlkPtr || !button) return false;
  button->setState(ctrlDataBlkPtr->intValue());
  return true;
}

bool CheckBox::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::Button *button = GetButton();
  // A disabled button refuses an outside value, whereas SetControlValueToUI sets the committed
  // state even then. value must point to at least four readable bytes.
  if (!button || !button->isEnabled() || !value) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  button->setState(v);
  return true;
}

bool CheckBox::GetValueToPreset() { return IntBlockFromTicket(); }

const void *CheckBox::GetDefaultDataBlk() {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->defaultState : nullptr;
}
int CheckBox::GetDefaultDataSize() { return checkboxctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }
const void *CheckBox::GetIniDataBlk() {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->initialState : nullptr;
}
int CheckBox::GetIniDataSize() { return checkboxctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

bool CheckBox::SimulationUIEventHandler() {
  BaseControl::SimulationUIEventHandler();
  GetValueFromUI();
  return true;
}

}  // namespace pdebase
