// The print-type list (its items by PPD availability and the setup window
// of each type) and the document-name-type list.
#include "PrintTypeControls.h"

#include <cstring>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "PrintTypeWindows.h"

namespace account {

// ---------------------------------------------------------------------------
// The print-type list

void PTListCtrl::CreateControl(zor::ui::View *button, const char *mailboxKey, ListCtrlIniData *iniData,
                               const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                               const char *summaryKey, const char *titleKey) {
  PopupControl::CreateControl(button, iniData, constrain, access, user);
  // Null keys become empty strings, which later code tests: an empty mailBoxKey counts as no
  // mailbox attribute, and an empty summarytextRef keeps the list out of the summary.
  mailBoxKey = mailboxKey ? mailboxKey : "";
  summarytextRef = summaryKey ? summaryKey : "";
  titleTextRef = titleKey ? titleKey : "";
}

namespace {

// Availability rows: a PPD choice and the menu items it leaves enabled
// (null: all of them).
struct AvailabilityRow {
  const char *choice;
  const char *const *enabled;
};
// The list ends in nullptr because Contains walks it up to that mark.
const char *const kOnlyNone[] = {"Job Type None", nullptr};
const AvailabilityRow Storage_Device_ConstrainInfoArray[] = {
    {"None", kOnlyNone}, {"HardDisk", nullptr}, {"RAMDisk", nullptr}};
const AvailabilityRow External_Memory_ConstrainInfoArray[] = {{"True", nullptr}, {"False", kOnlyNone}};

template <size_t N>
const AvailabilityRow *FindRow(const AvailabilityRow (&rows)[N], const char *choice) {
  // A null or unlisted choice finds no row, which EnabledItems takes as no restriction.
  for (const AvailabilityRow &row : rows)
    if (choice && std::strcmp(row.choice, choice) == 0) return &row;
  return nullptr;
}

// The items the storage options leave enabled; false: all.
bool EnabledItems(ppd_file_t *ppd, bool secureDefault, const char *const **enabled) {
  ppd_choice_t *marked = ppd ? zor::ppd::MarkedChoice(ppd, "ZRHardDisk") : nullptr;
  ppd_option_t *option = ppd ? zor::ppd::FindOption(ppd, "ZRHardDisk") : nullptr;
  // Without a PPD, the option or a marked choice there is nothing to judge by, so no item is
  // greyed.
  if (!marked || !option) return false;
  const AvailabilityRow *row = nullptr;
  // The way the PPD declares ZRHardDisk picks the table. As a boolean, any choice but "False"
  // leaves all items enabled; with "False", ZRRAMDisk decides, and if it has no marked choice it
  // counts as "False", so only "Job Type None" stays enabled. As a pick-one option, its own choice
  // is looked up, and "None" has the same effect.
  if (option->ui == PPD_UI_BOOLEAN) {
    if (std::strcmp(marked->choice, "False") != 0) return false;
    ppd_choice_t *ram = zor::ppd::MarkedChoice(ppd, "ZRRAMDisk");
    row = FindRow(External_Memory_ConstrainInfoArray, ram ? ram->choice : "False");
  } else if (option->ui == PPD_UI_PICKONE) {
    // The secure default lifts the restriction for the pick-one form only; the boolean branch
    // above doesn't look at it.
    if (secureDefault) return false;
    row = FindRow(Storage_Device_ConstrainInfoArray, marked->choice);
  }
  // The output pointer is written only when the result is true, so callers must test the result
  // before using the list.
  if (!row || !row->enabled) return false;
  *enabled = row->enabled;
  return true;
}

bool Contains(const char *const *list, const char *key) {
  for (; list && *list; ++list)
    if (std::strcmp(*list, key) == 0) return true;
  return false;
}

}  // namespace

bool PTListCtrl::InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!listctrlIniDataPtr) return true;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  // Emptying the popup first lets the menu be built again without doubling its items.
  popup->removeAllItems();
  if (!popup->hasMenu()) return false;
  // Set before the loop, which leaves out Mailbox items by it, and kept in the member because
  // SetControlValueToUI needs it again later.
  isMailBoxPPDKey = ppd && !mailBoxKey.empty() &&
                    (Edition().earlierGeneration ? zor::ppd::FindAttribute(ppd, mailBoxKey.c_str())
                                                 : ppdFindAttr_ALT(ppd, mailBoxKey.c_str(), nullptr));
  const PrintTypeEdition &edition = Edition().printType;
  const char *const *enabled = nullptr;
  bool limited = false;
  if (edition.availabilityRule) {
    ppd_attr_t *secure = ppd ? ppdFindAttr_ALT(ppd, "ZRPTSecurePrintDefault", nullptr) : nullptr;
    const bool secureDefault = secure && secure->value && std::strcmp(secure->value, "True") == 0;
    limited = EnabledItems(ppd, secureDefault, &enabled);
  }
  // Counts the items really added, whereas i runs over the edition's table. Other methods index
  // that table with the popup position, so the two must agree for every item shown: a Mailbox
  // entry that can be left out has to come after the others.
  int index = 0;
  for (int i = 0; i < edition.menuCount; ++i) {
    const PTMenuItem &item = edition.menu[i];
    if (item.window == PTWindowKind::Mailbox && !isMailBoxPPDKey) continue;
    std::string title = LocalizedString(bundle, item.key);
    // A key without a translation is shown as it stands.
    if (title == kNoTranslation) title = item.key;
    popup->addItemWithTitle(title);
    if (zor::ui::MenuItem *menuItem = popup->itemAtIndex(index)) {
      // The untranslated key travels with the item, so the summary can look up its text without
      // relying on the displayed title.
      menuItem->representedObject = std::string(item.key);
      // A restricted item is greyed, not removed, so the positions and therefore the values of the
      // items after it don't move.
      if (limited && !Contains(enabled, item.key)) menuItem->enabled = false;
    }
    ++index;
  }
  return true;
}

int PTListCtrl::ScreenValue() const {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int sel = popup ? popup->indexOfSelectedItem() : -1;
  return sel < 0 ? 0 : sel + 1;
}

bool PTListCtrl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  const int value = ctrlDataBlkPtr->intValue();
  const zor::ui::MenuItem *item = popup->itemAtIndex(value - 1);
  const PrintTypeEdition &edition = Edition().printType;
  // The range test comes first because value - 1 indexes the table. The check is needed besides
  // the item lookup, since a stored Mailbox value may come from a printer that has the attribute.
  const bool mailboxWithoutAttribute = value >= 1 && value <= edition.menuCount &&
                                       edition.menu[value - 1].window == PTWindowKind::Mailbox && !isMailBoxPPDKey;
  // The stored value itself falls back to 1, the first item, not just the display. This happens
  // when the list is disabled or the item is missing, greyed or a mailbox the PPD doesn't offer.
  if (!popup->isEnabled() || !item || !item->enabled || mailboxWithoutAttribute) ctrlDataBlkPtr->setIntValue(1);
  return PopupControl::SetControlValueToUI();
}

PTSetupWindow *PTListCtrl::WindowForValue(int value) const {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  const PrintTypeEdition &edition = Edition().printType;
  // Value 0, which ScreenValue gives without a selection, is turned away here before it could
  // index the table at -1.
  if (!panel || value < 1 || value > edition.menuCount) return nullptr;
  return panel->WindowFor(edition.menu[value - 1].window);
}

bool PTListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  const int value = ScreenValue();
  // Picking the current type again or the first item opens no window. Any other change goes
  // through the setup window lookup below.
  if (value == previous || value == 1) return BaseControl::UIEventHandler();
  PTSetupWindow *window = WindowForValue(value);
  if (!window) {
    // Puts the old choice back, turning the value into a position: previous 3 selects index 2. The
    // base handler isn't called, so the change goes no further.
    popup->selectItemAtIndex(previous - 1);
    return false;
  }
  window->ActivateWindow();
  return BaseControl::UIEventHandler();
}

int PTListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!dict || !order || !popup || summarytextRef.empty()) return 0;
  const zor::ui::MenuItem *item = popup->itemAtIndex(popup->indexOfSelectedItem());
  // The pointer form of any_cast gives null if the item holds no string, and then no line is
  // added.
  const std::string *key = item ? std::any_cast<std::string>(&item->representedObject) : nullptr;
  if (!key) return 0;
  zor::Bundle *bundle = pluginBundle.get();
  const std::string title = LocalizedString(bundle, summarytextRef.c_str());
  const std::string value = LocalizedString(bundle, key->c_str());
  // The title enters the order list only once; a repeated call just replaces the text stored under
  // it.
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = value;
  return 0;
}

// ---------------------------------------------------------------------------
// The document-name type

void PTListCtrlExt::CreateControl(zor::ui::View *button, const char *const *itemKeys, const ConstrainArray *constrain,
                                  const AccessInfo *access, const char *user, const int *validate,
                                  const char *summaryKey, const char *titleKey) {
  // Kept in a member, not a local, because the base receives its address and InitializeCtrl
  // changes the default in it afterwards.
  ini_ = ListCtrlIniData{0, 1, -1, itemKeys};
  PopupControl::CreateControl(button, &ini_, constrain, access, user);
  validateControlArray = validate;
  summarytextRef = summaryKey ? summaryKey : "";
  titleTextRef = titleKey ? titleKey : "";
}

bool PTListCtrlExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  // Without a panel the control takes product type 0; a type outside the table gives the default
  // 1.
  const int type = panel ? panel->getPDEType() : 0;
  const bool entered = type >= 0 && type < kPTProductTypes && Edition().printType.documentNameEnteredByDefault[type];
  // Must be set before the base initialization below, so that it starts from the default for this
  // product type.
  ini_.defaultValue = entered ? 2 : 1;
  return PopupControl::InitializeCtrl(bundle, ppd);
}

bool PTListCtrlExt::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  // Before a new type is accepted, each control in the 0-terminated tag list must pass its own
  // check. The first failure restores the old selection and stops the change; tags without a
  // control are passed over.
  if (popup && ShownValue() != previous && validateControlArray && ctrlParentPanelPtr) {
    for (const int *tag = validateControlArray; *tag; ++tag) {
      const int32_t id = *tag;
      BaseControl *control = ctrlParentPanelPtr->GetPanelControl(&id);
      if (control && !control->InvalidateData()) {
        popup->selectItemAtIndex(previous - 1);
        return false;
      }
    }
  }
  return BaseControl::UIEventHandler();
}

bool PTListCtrlExt::SetControlValueToUI() {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  int32_t *block = panel ? panel->getPrintTypeDocumentListDataBlk() : nullptr;
  // Without a panel block the control shows its own value.
  if (!ctrlDataBlkPtr || !block) return PopupControl::SetControlValueToUI();
  // The block wins over the control's own value. A disabled list first resets the block to 1,
  // which reaches everything else that reads the block.
  if (ControlPtr && !ControlPtr->isEnabled()) *block = 1;
  ctrlDataBlkPtr->setIntValue(*block);
  return PopupControl::SetControlValueToUI();
}

void PTListCtrlExt::SetValueFromUIToControl() {
  // The base call comes first, so that the block receives the value ctrlUIDataBlkPtr holds after
  // it.
  PopupControl::SetValueFromUIToControl();
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  if (int32_t *block = panel ? panel->getPrintTypeDocumentListDataBlk() : nullptr)
    if (ctrlUIDataBlkPtr) *block = ctrlUIDataBlkPtr->intValue();
}

void PTAddSelectedItemSummary(zor::ui::PopUpButton *popup, const std::string &titleKey,
                              const std::function<std::string(const char *)> &localized, SummaryDictionary *dict,
                              SummaryOrder *order) {
  if (!dict || !order || !popup || titleKey.empty()) return;
  const zor::ui::MenuItem *item = popup->itemAtIndex(popup->indexOfSelectedItem());
  const std::string *key = item ? std::any_cast<std::string>(&item->representedObject) : nullptr;
  if (!key) return;
  // Title and value both go through the caller's lookup, so this helper needs no bundle of its
  // own.
  const std::string title = localized(titleKey.c_str());
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = localized(key->c_str());
}

int PTListCtrlExt::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  // The lambda captures this only for the length of the call; the helper doesn't store it.
  PTAddSelectedItemSummary(
      GetPopUpButton(), summarytextRef,
      [this](const char *key) { return LocalizedString(pluginBundle.get(), key); }, dict, order);
  return 0;
}

}  // namespace account
