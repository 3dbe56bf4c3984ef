/*
 * Moves a switch state between the button, the UI block and the control block, and turns the
 * control block into text. GetValueFromUI copies the button into the UI block, and
 * SetValueFromUIToControl carries that block on to the control block, which ConvertToTickectData
 * prints. The three constraint steps pass on the button's live state, so they belong before
 * GetValueFromUI, which would otherwise erase the difference they look for.
 */
#include "CommonSource/PDEBase/TwoStateControl.h"

#include <cstdio>

namespace pdebase {

void TwoStateControl::CreateStateControl(zor::ui::View *button, const ConstrainArray *constrain,
                                         const AccessInfo *access, const char *user) {
  BaseControl::CreateControl(button);
  StoreRecords(constrain, access, user);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
}

zor::ui::Button *TwoStateControl::GetButton() const { return dynamic_cast<zor::ui::Button *>(ControlPtr); }

bool TwoStateControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  if (!InitializeTitle(bundle)) return false;
  // Allocated last, so a failed initialisation leaves the block pointers as they were; the null
  // tests in the methods below cover that case.
  AllocateDataBlocks(kIntBlockSize);
  return true;
}

bool TwoStateControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)ppd;
  // Nothing but the title is renewed here; the blocks, and the value they hold, stay.
  return InitializeTitle(bundle);
}

void TwoStateControl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !GetButton()) return;
  // The source is the UI block and not the button, so GetValueFromUI has to run first or an older
  // state is stored.
  ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

UIDataBlk *TwoStateControl::GetValueFromUI() {
  zor::ui::Button *button = GetButton();
  if (ctrlUIDataBlkPtr && button) ctrlUIDataBlkPtr->setIntValue(button->state());
  return ctrlUIDataBlkPtr.get();
}

DataBlk *TwoStateControl::GetValueFromControl() { return ctrlDataBlkPtr.get(); }

bool TwoStateControl::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::snprintf(buffer, kTicketBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

bool TwoStateControl::ConvertFromPreferenceString(const char *text) { return IntBlockFromPreferenceString(text); }

bool TwoStateControl::ConvertToPreferenceString(char *buffer) { return IntBlockToPreferenceString(buffer); }

int TwoStateControl::DoControlUpdateConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateUpdateConstrain(button->state()) : 0;
}

int TwoStateControl::DoControlHideConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateHideConstrain(button->state()) : 0;
}

int TwoStateControl::DoControlConstrain() {
  zor::ui::Button *button = GetButton();
  return button ? DoStateDisableConstrain(button->state()) : 0;
}


}  // namespace pdebase
