/*
 * Radio buttons here carry an int32_t state between their IniData record, their data block and the
 * view, while the group stays exclusive by remembering one current index. Loading a positive
 * state, or handling a click, records that index through SetGrpcurRadio, and Update later compares
 * it with the button's own index to decide whether to switch off. InitGroup must run before
 * RunTimeAddNewControl, which adds nothing without the list. A button finds its index only once it
 * has both a view and a group.
 */
#include "CommonSource/PDEBase/RadioButton.h"

#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

void RadioButton::CreateControl(zor::ui::View *button, RadioButtonIniData *iniData, const ConstrainArray *constrain,
                                const AccessInfo *access, const char *user) {
  CreateStateControl(button, constrain, access, user);
  radiobuttonIniDataPtr = iniData;
}

bool RadioButton::InitializeTitle(zor::Bundle *bundle) {
  if (!radiobuttonIniDataPtr) return true;
  std::string title = LocalizedStringOrNoTranslation(bundle, radiobuttonIniDataPtr->titleKey,
                                                     Form().controlsUsePPDTable ? LocalizeTableName : std::string());
  if (title.empty()) return false;
  if (ControlPtr) ControlPtr->setTitle(title);
  return true;
}

bool RadioButton::SetControlValueToUI() {
  zor::ui::Button *button = GetButton();
  if (!ctrlDataBlkPtr || !button) return false;
  int32_t v = ctrlDataBlkPtr->intValue();
  // Only a positive state claims the group, so loading the buttons that are off leaves the index
  // set by the one that is on.
  if (v > 0) SetGrpcurRadio();
  button->setState(v);
  return true;
}

bool RadioButton::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  if (!value) return false;
  int32_t v = 0;
  // Four bytes are read whatever size says, so value must point to a whole int32_t; memcpy lets it
  // be unaligned.
  std::memcpy(&v, value, sizeof v);
  zor::ui::Button *button = GetButton();
  if (button) button->setState(v);
  if (v > 0) SetGrpcurRadio();
  // The state is set on a disabled button too, but the answer is then false.
  return button && button->isEnabled();
}

bool RadioButton::setExternalValueToData(const void *value, int size, int valueType) {
  (void)size;
  (void)valueType;
  if (!value) return true;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  if (ctrlDataBlkPtr) ctrlDataBlkPtr->setIntValue(v);
  if (v > 0) SetGrpcurRadio();
  return true;
}

const void *RadioButton::GetDefaultDataBlk() {
  return radiobuttonIniDataPtr ? &radiobuttonIniDataPtr->defaultState : nullptr;
}
int RadioButton::GetDefaultDataSize() { return radiobuttonIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }
const void *RadioButton::GetIniDataBlk() {
  return radiobuttonIniDataPtr ? &radiobuttonIniDataPtr->initialState : nullptr;
}
int RadioButton::GetIniDataSize() { return radiobuttonIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

bool RadioButton::UIEventHandler() {
  // The index is set first, so a button whose Update runs during the base handler already sees the
  // new choice.
  SetGrpcurRadio();
  BaseControl::UIEventHandler();
  if (RadioGrpPtr) RadioGrpPtr->GetValueFromUI();
  return true;
}

bool RadioButton::ValidatedUIEventHandler() {
  zor::ui::Button *button = GetButton();
  if (!button) return true;
  const int32_t shown = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  if (button->state() == shown) return true;
  // The qualified call skips virtual dispatch, so a subclass whose UIEventHandler calls this
  // method does not recurse.
  if (ValidateConstrains()) return RadioButton::UIEventHandler();
  RefuseClick(shown);
  return false;
}

void RadioButton::RefuseClick(int32_t previous) {
  zor::ui::Button *button = GetButton();
  if (!button || button->undoUserClick()) return;
  button->setState(previous > 0 ? 1 : 0);
}

bool RadioButton::SimulationUIEventHandler() {
  if (RadioGrpPtr && RadioGrpPtr->GetcurRadio() < 0) RadioGrpPtr->SetcurRadio(0);
  BaseControl::SimulationUIEventHandler();
  // Reading the view comes last, so the state that Update has just set to 0 is picked up.
  GetValueFromUI();
  return true;
}

bool RadioButton::GetValueToPreset() {
  int32_t state = 0;
  if (!IntBlockFromTicket(&state)) return false;
  if (zor::ui::Button *button = GetButton()) button->setState(state);
  return true;
}

int RadioButton::Update() {
  // With current 2, button 2 does nothing and button 0 may switch off. Without a group both values
  // are -1, so nothing happens.
  int current = RadioGrpPtr ? RadioGrpPtr->GetcurRadio() : -1;
  int mine = GetRadioIndex();
  zor::ui::Button *button = GetButton();
  // A button that the view's own radio group has just switched off still
  // counts as on: its on-screen block holds the state last read, and its
  // steps have yet to follow the switch.
  bool on = button && (button->state() != 0 || (ctrlUIDataBlkPtr && ctrlUIDataBlkPtr->intValue() > 0));
  // From 10.8 on every other button replays its steps; earlier systems
  // only switch off a button that is on.
  bool act = SystemVersionCode() > kSysvUpTo107 ? current != mine : (current != mine && on);
  if (act) {
    if (button) button->setState(0);
    SimulationUIEventHandler();
  }
  return 0;
}

void RadioButton::SetGrpcurRadio() {
  if (!RadioGrpPtr) return;
  int index = GetRadioIndex();
  if (index >= 0) RadioGrpPtr->SetcurRadio(index);
}

int RadioButton::GetRadioIndex() {
  if (!RadioGrpPtr || !ControlPtr) return -1;
  std::vector<RadioButton *> *members = RadioGrpPtr->GetMembers();
  if (!members) return -1;
  for (size_t i = 0; i < members->size(); ++i) {
    RadioButton *b = (*members)[i];
    // Buttons are matched by view tag, not by pointer, so tags must be unique within a group; the
    // first match wins.
    if (b && b->GetControlPtr() && b->GetControlPtr()->tag() == ControlPtr->tag()) return static_cast<int>(i);
  }
  return -1;
}

RadioButton *RadioButton::GetAnotherRadioCtrlFromGroup() {
  if (!RadioGrpPtr) return nullptr;
  std::vector<RadioButton *> *members = RadioGrpPtr->GetMembers();
  if (!members || members->empty()) return nullptr;
  int myTag = ControlPtr ? ControlPtr->tag() : 0;
  for (RadioButton *b : *members)
    if (b && b->GetControlPtr() && b->GetControlPtr()->tag() != myTag) return b;
  // When no member has another tag the last one is returned, which in a group of one is this
  // button itself.
  return members->back();
}

// ---------------------------------------------------------------------------

void RadioGroup::InitGroup() {
  fCtrlGroupArray = std::make_unique<std::vector<RadioButton *>>();
  _control_num_item = 0;
  curRadio = -1;
}

int RadioGroup::RunTimeAddNewControl(RadioButton *button) {
  if (!fCtrlGroupArray || !button) return 0;
  button->SetCtrlGrp(this);
  fCtrlGroupArray->push_back(button);
  return _control_num_item++;
}

UIDataBlk *RadioGroup::GetValueFromUI() {
  if (fCtrlGroupArray)
    for (RadioButton *b : *fCtrlGroupArray)
      if (b) b->GetValueFromUI();
  return nullptr;
}

void RadioGroup::SetcurRadio(int index) {
  // With three members 0 to 2 are taken, while -1 and 3 leave the choice as it was; only InitGroup
  // goes back to -1.
  if (index >= 0 && index < _control_num_item) curRadio = index;
}

}  // namespace pdebase
