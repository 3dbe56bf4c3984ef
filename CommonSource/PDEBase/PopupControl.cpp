/*
 * Runs a pop-up list whose value is the selected index plus one, and applies the disable, hide and
 * update lists tied to each item. InitializeCtrl fills the menu and then allocates the value
 * blocks. On a change, the constraint steps compare the on-screen block, still holding the old
 * value, with the selection now shown. DoControlConstrain stores the new value in that block, so
 * the hide and update steps have to run before it or they would see no change.
 */
#include "CommonSource/PDEBase/PopupControl.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

void PopupControl::CreateControl(zor::ui::View *button, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                                 const AccessInfo *access, const char *user) {
  BaseControl::CreateControl(button);
  listctrlIniDataPtr = iniData;
  StoreRecords(constrain, access, user);
  // Items are enabled and disabled by the control itself.
  if (auto *popup = GetPopUpButton()) popup->setAutoenablesItems(false);
}

zor::ui::PopUpButton *PopupControl::GetPopUpButton() const { return dynamic_cast<zor::ui::PopUpButton *>(ControlPtr); }

bool PopupControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  bool menu = InitializeMenu(bundle, ppd);
  // A failed menu leaves the blocks unallocated by this call.
  if (menu) {
    AllocateDataBlocks(kIntBlockSize);
    ctrlDataSize = static_cast<int>(kIntBlockSize);
  }
  return menu;
}

bool PopupControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) { return InitializeMenu(bundle, ppd); }

bool PopupControl::InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)ppd;
  // Without a record the present menu is left as it is, and that counts as success.
  if (!listctrlIniDataPtr) return true;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  // Emptying the menu first lets ReInitializeCtrl call this again without doubling the items.
  popup->removeAllItems();
  if (!popup->hasMenu()) return false;
  if (!listctrlIniDataPtr->itemKeys) return true;
  int i = 0;
  for (const char *const *key = listctrlIniDataPtr->itemKeys; *key; ++key, ++i) {
    std::string title = LocalizedString(bundle, *key);
    // A key with no translation is shown as the key itself. The represented object holds the key
    // in either case, so an item can be identified whatever the language.
    if (title == kNoTranslation) title = *key;
    popup->addItemWithTitle(title);
    if (zor::ui::MenuItem *item = popup->itemAtIndex(i)) item->representedObject = std::string(*key);
  }
  return true;
}

bool PopupControl::ConvertToPreferenceString(char *buffer) { return IntBlockToPreferenceString(buffer); }

bool PopupControl::ConvertFromPreferenceString(const char *text) { return IntBlockFromPreferenceString(text); }

bool PopupControl::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // The buffer must hold kTicketBufferSize bytes, a different limit from that of the preference
  // string.
  std::snprintf(buffer, kTicketBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

UIDataBlk *PopupControl::GetValueFromUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (ctrlUIDataBlkPtr && popup) {
    int sel = popup->indexOfSelectedItem();
    // No selection is stored as 0 here, while ShownValue may report 1 for the same state.
    ctrlUIDataBlkPtr->setIntValue(sel < 0 ? 0 : sel + 1);
  }
  return ctrlUIDataBlkPtr.get();
}

DataBlk *PopupControl::GetValueFromControl() { return ctrlDataBlkPtr.get(); }

bool PopupControl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  // Value 3 selects index 2; value 0 passes -1, which stands for no selection.
  popup->selectItemAtIndex(ctrlDataBlkPtr->intValue() - 1);
  return true;
}

bool PopupControl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!value || !popup) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  int index = v - 1;
  if (Form().ppdControlsMarkThemselves) {
    // The earlier form: 0 leaves no item selected, and so does any value
    // past the list, rather than a selection out of range.
    popup->selectItemAtIndex(v >= 1 && index < popup->numberOfItems() ? index : -1);
    return true;
  }
  // Here 0 falls back to the first item: v = 0 gives index -1, which is raised to 0.
  popup->selectItemAtIndex(index < 0 ? 0 : index);
  return true;
}

void PopupControl::SetValueFromUIToControl() {
  // The value is copied only while a pop-up is attached; otherwise the control keeps its old one.
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !GetPopUpButton()) return;
  ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

// The default and initial values are handed out as pointers into the record, not as copies, so a
// later change to the record shows through them. Without a record the pointers are null and the
// sizes 0.
const void *PopupControl::GetDefaultDataBlk() {
  return listctrlIniDataPtr ? &listctrlIniDataPtr->defaultValue : nullptr;
}
int PopupControl::GetDefaultDataSize() { return listctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }
const void *PopupControl::GetIniDataBlk() { return listctrlIniDataPtr ? &listctrlIniDataPtr->initialValue : nullptr; }
int PopupControl::GetIniDataSize() { return listctrlIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

int PopupControl::GetCurrentControlArrayNumber() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  // This is the zero-based index, one less than the control's value, with -1 for no selection or
  // no pop-up.
  return popup ? popup->indexOfSelectedItem() : -1;
}

int PopupControl::ShownValue() const {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  int sel = popup ? popup->indexOfSelectedItem() : -1;
  // In the earlier form no selection is value 0, which has no lists.
  if (sel < 0) return Form().ppdControlsMarkThemselves ? 0 : 1;
  return sel + 1;
}

int PopupControl::ItemCount() const {
  // The tables of a list built from its own keys have one slot per key;
  // other lists (built from a PPD) have one per menu item.
  if (listctrlIniDataPtr && listctrlIniDataPtr->itemKeys) {
    int n = 0;
    for (const char *const *k = listctrlIniDataPtr->itemKeys; *k; ++k) ++n;
    // At least 1 is reported even for an empty list, so the limit passed to ConstraintList is
    // never 0.
    return n > 0 ? n : 1;
  }
  zor::ui::PopUpButton *popup = GetPopUpButton();
  int n = popup ? popup->numberOfItems() : 0;
  return n > 0 ? n : 1;
}

int PopupControl::DoControlUpdateConstrain() {
  if (!HasConstraintTable(kConstrainUpdate) || !ctrlUIDataBlkPtr) return 0;
  // Only compares and leaves the block as it is, so the later steps can still see the old value.
  if (ctrlUIDataBlkPtr->intValue() != ShownValue()) BaseControl::DoControlUpdateConstrain();
  return 0;
}

int PopupControl::DoControlHideConstrain() {
  if (!HasConstraintTable(kConstrainHide) || !ctrlUIDataBlkPtr) return 0;
  int oldValue = ctrlUIDataBlkPtr->intValue();
  int newValue = ShownValue();
  if (oldValue == newValue) return 0;
  int limit = ItemCount();
  // Values become list indexes by subtracting one: going from item 2 to item 3 hides list 2 and
  // shows list 1 again.
  HideControlConstrains(ConstraintList(kConstrainHide, newValue - 1, limit));
  // An old value of 0 or -1 means no item was recorded, so there is no list to undo and no
  // negative index is formed.
  if (oldValue > 0) ShowControlConstrains(ConstraintList(kConstrainHide, oldValue - 1, limit));
  return 0;
}

int PopupControl::DoControlConstrain() {
  if (!HasConstraintTable(kConstrainDisable) || !ctrlUIDataBlkPtr) return 0;
  int oldValue = ctrlUIDataBlkPtr->intValue();
  int newValue = ShownValue();
  if (oldValue == newValue) return 0;
  int limit = ItemCount();
  // The old item's list is released before the new one is applied, so for a control on both lists
  // the disabling comes last.
  if (oldValue > 0) EnableControlConstrains(ConstraintList(kConstrainDisable, oldValue - 1, limit));
  // From here on the block equals the shown value, and a repeated call returns early.
  ctrlUIDataBlkPtr->setIntValue(newValue);
  DisableControlConstrains(ConstraintList(kConstrainDisable, newValue - 1, limit));
  return 0;
}

bool PopupControl::SimulationUIEventHandler() {
  BaseControl::SimulationUIEventHandler();
  // Without disable lists nothing else records the value the replay acted
  // on: the block would keep -1 after the first replay, and the next user
  // event would apply the new item's hide lists without showing again what
  // the shown item's lists hid.
  if (!HasConstraintTable(kConstrainDisable) && ctrlUIDataBlkPtr && GetPopUpButton())
    ctrlUIDataBlkPtr->setIntValue(ShownValue());
  return true;
}

// Goes straight to the base update, past the table and changed-value tests in
// DoControlUpdateConstrain.
int PopupControl::DoBaseControlUpdateConstrain() { return BaseControl::DoControlUpdateConstrain(); }

bool PopupControl::GetValueToPreset() { return IntBlockFromTicket(); }

bool PopupControl::isChoiceConflicted(const char *hashKey, const char *option, const char *choice, ppd_file_t *ppd) {
  if (!ppd || !hashKey || !option || !choice || !ctrlParentPanelPtr) return false;
  ConstraintMultimap *hash = ctrlParentPanelPtr->Getxppd();
  if (!hash) return false;
  // One key can have several entries, so the whole range is walked until one matches. Entries that
  // lead to no choice in this PPD are skipped, and both keywords must match exactly, including
  // case.
  auto range = hash->equal_range(hashKey);
  for (auto it = range.first; it != range.second; ++it) {
    ppd_choice_t *c = PPDChoiceAt(ppd, it->second);
    if (!c || !c->option) continue;
    if (std::strcmp(c->option->keyword, option) == 0 && std::strcmp(c->choice, choice) == 0) return true;
  }
  return false;
}

}  // namespace pdebase
