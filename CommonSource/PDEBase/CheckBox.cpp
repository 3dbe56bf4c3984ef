#include "CommonSource/PDEBase/CheckBox.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/Utility.h"

namespace ZOR_PLUGIN_NS {

void CheckBox::CreateControl(zor::ui::View *button, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user) {
  BaseControl::CreateControl(button);
  checkboxctrlIniDataPtr = iniData;
  StoreRecords(constrain, access, user);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
}

zor::ui::Button *CheckBox::GetButton() const { return dynamic_cast<zor::ui::Button *>(ControlPtr); }

bool CheckBox::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  if (!InitializeTitle(bundle)) return false;
  AllocateDataBlocks(kIntBlockSize);
  return true;
}

bool CheckBox::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)ppd;
  return InitializeTitle(bundle);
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
  if (!button || !button->isEnabled() || !value) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  button->setState(v);
  return true;
}

void CheckBox::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !GetButton()) return;
  ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

UIDataBlk *CheckBox::GetValueFromUI() {
  zor::ui::Button *button = GetButton();
  if (ctrlUIDataBlkPtr && button) ctrlUIDataBlkPtr->setIntValue(button->state());
  return ctrlUIDataBlkPtr.get();
}

DataBlk *CheckBox::GetValueFromControl() { return ctrlDataBlkPtr.get(); }

bool CheckBox::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::snprintf(buffer, kTicketBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

bool CheckBox::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text)) return false;
  if (!ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseStrictInt32(text.c_str(), &v)) return false;
  ctrlDataBlkPtr->setIntValue(v);
  return true;
}

bool CheckBox::ConvertFromPreferenceString(const char *text) { return IntBlockFromPreferenceString(text); }

bool CheckBox::ConvertToPreferenceString(char *buffer) { return IntBlockToPreferenceString(buffer); }

const void *CheckBox::GetDefaultDataBlk() {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->defaultState : nullptr;
}
int CheckBox::GetDefaultDataSize() { return checkboxctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }
const void *CheckBox::GetIniDataBlk() {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->initialState : nullptr;
}
int CheckBox::GetIniDataSize() { return checkboxctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

int CheckBox::DoControlUpdateConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateUpdateConstrain(button->state()) : 0;
}

int CheckBox::DoControlHideConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateHideConstrain(button->state()) : 0;
}

int CheckBox::DoControlConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateDisableConstrain(button->state()) : 0;
}

bool CheckBox::SimulationUIEventHandler() {
  BaseControl::SimulationUIEventHandler();
  GetValueFromUI();
  return true;
}

}  // namespace ZOR_PLUGIN_NS
