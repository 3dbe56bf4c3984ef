/*
 * Runs a pop-up menu over the choices of a PPD option. InitializeMenu builds the choice rows,
 * fills the menu from them and finds the default and title; later conflict updates rebuild the
 * rows and grey the items. Row and menu indexes start at 0 while stored values start at 1, so most
 * methods convert between the two. Form().ppdControlsMarkThemselves picks how a choice takes
 * effect: the control marks the PPD itself, or it asks the host and must cope with a refusal.
 */
#include "CommonSource/PDEBase/PPDPopupControl.h"

#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

namespace pdebase {

void PPDPopupControl::CreateControl(zor::ui::View *button, const char *ppdKey, ListCtrlIniData *iniData,
                                    const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                    const int32_t *titleControl) {
  PopupControl::CreateControl(button, iniData, constrain, access, user);
  BindPPDKey(ppdKey);
  // A separate flag is needed because 0 in ctrlIDTitleExPtr does not tell "no title" from an ID of
  // 0. The ID is copied, so the caller's integer need not outlive the call.
  hasTitleControl = titleControl != nullptr;
  ctrlIDTitleExPtr = titleControl ? *titleControl : 0;
}

void PPDPopupControl::RememberPPDDefault(int32_t value) {
  KeepPPDDefault(value);
  // The record is written as well, for code that reads it; this control
  // itself reads its own copy, since the record may be shared.
  if (listctrlIniDataPtr) listctrlIniDataPtr->defaultValue = static_cast<uint32_t>(value);
}

// Fails only without a PPD, a panel table or a keyword. A keyword the PPD lacks still succeeds,
// with no rows, and the default and title are then skipped.
bool PPDPopupControl::InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) {
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  if (!ppd || !PanelHash() || !kPPDMainKey) return false;
  if (CheckPPDKeyIsExist(ppd, kPPDMainKey)) BuildRows(ppd);
  ReInitializeMenu(bundle);
  if (zor::ui::PopUpButton *popup = GetPopUpButton()) {
    popup->selectItemAtIndex(0);
    // A script names the control by its option keyword unless its nib named it.
    if (popup->identifier().empty()) popup->setIdentifier(kPPDMainKey);
  }
  if (!ctrlPPDInfoArrayRef->empty()) {
    std::optional<std::string> def;
    GetUIDefaultFromPPD(ppd, kPPDMainKey, &def);
    int32_t value = 0;
    if (def && GetDefaultValueFromPPD(def->c_str(), &value)) RememberPPDDefault(value);
    // A default no choice names: this control's own default is the first
    // item it shows, never what another control left in a shared record.
    else KeepPPDDefault(1);
    std::optional<std::string> title;
    GetUITitleFromPPD(ppd, kPPDMainKey, &title);
    if (title) {
      // The cut title without a colon is kept as the summary key; SetTitleWithCFStringEx adds the
      // colon for display only.
      titleTextRef = zor::text::CutUTF8(*title, kPPDTitleMaxBytes);
      SetTitleWithCFStringEx(&*titleTextRef);
    }
  }
  // GetValueToPreset needs this option, and the host form of PPDMarkOptionByIndex takes its
  // keywords from the choices array.
  m_ptPPDOptions = zor::ppd::FindOption(ppd, kPPDMainKey);
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

bool PPDPopupControl::ReInitializeMenu(zor::Bundle *bundle) {
  (void)bundle;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !ctrlPPDInfoArrayRef) return true;
  // The earlier form always starts from an empty menu, so an option without
  // choices shows none.
  if (!ctrlPPDInfoArrayRef->empty() || Form().ppdControlsMarkThemselves) popup->removeAllItems();
  // Items are added in row order, because selecting, greying and marking all take item k to be row
  // k.
  for (const PPDChoiceRow &row : *ctrlPPDInfoArrayRef) {
    popup->addItemWithTitle(zor::text::CutUTF8(row[kRowText], kPPDMenuItemMaxBytes));
    if (zor::ui::MenuItem *item = popup->itemAtIndex(popup->numberOfItems() - 1))
      item->representedObject = zor::text::CutUTF8(row[kRowChoice], kPPDMenuItemMaxBytes);
  }
  return true;
}

// Writes nothing to the ticket and reports success; a choice is passed on through SetPPD or
// RestorePPD instead.
bool PPDPopupControl::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  return true;
}

// The qualified call bypasses the override above, which keeps the base class's ticket writing
// within reach.
bool PPDPopupControl::BaseSetValueToTicket(zor::PrintSettings *settings, bool lock) {
  return BaseControl::SetValueToTicket(settings, lock);
}

bool PPDPopupControl::SetTitleWithCFStringEx(const std::string *text) {
  if (!text || !hasTitleControl || !ctrlParentPanelPtr) return false;
  BaseControl *title = ctrlParentPanelPtr->GetPanelControl(&ctrlIDTitleExPtr);
  if (!title) return false;
  // Both calls below pass a pointer into this local string, valid only until the method returns.
  // The length includes the colon: "Paper" is sent as "Paper:" with length 6.
  const std::string withColon = *text + ":";
  // A label takes a text object; a text field takes UTF-8 bytes.
  if (dynamic_cast<StaticTextEditControl *>(title))
    return title->SetExternalValueToUI(&withColon, static_cast<int>(withColon.size()));
  return title->SetExternalValueToUI(withColon.c_str(), static_cast<int>(withColon.size()));
}

void PPDPopupControl::HideTitleCtrl() {
  if (!hasTitleControl || !ctrlParentPanelPtr) return;
  BaseControl *title = ctrlParentPanelPtr->GetPanelControl(&ctrlIDTitleExPtr);
  if (title && title->GetControlPtr()) title->GetControlPtr()->setHidden(true);
}

// Refills the menu from the rows already held; the PPD is not read again.
bool PPDPopupControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)ppd;
  return ReInitializeMenu(bundle);
}

// One outstanding constrain or hide count is enough to keep the control out of the summary.
bool PPDPopupControl::ToGetSummaryText() { return ctrlConstrainCount <= 0 && ctrlHideCount <= 0; }

int PPDPopupControl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!ToGetSummaryText() || !dict || !order || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr) return 0;
  const int32_t value = ctrlDataBlkPtr->intValue();
  // Value 1 is row 0, so 0 or a value past the last row has no text and adds no entry.
  if (value < 1 || static_cast<size_t>(value) > ctrlPPDInfoArrayRef->size()) return 0;
  const std::string text = zor::text::CutUTF8((*ctrlPPDInfoArrayRef)[value - 1][kRowText], 255);
  if (titleTextRef) {
    (*dict)[*titleTextRef] = text;
    order->push_back(*titleTextRef);
  }
  return 0;
}

// In the host form the choice is offered before the base handler runs. If the host refuses, the
// menu is put back first, so the base handler finds the earlier selection rather than the refused
// one.
bool PPDPopupControl::UIEventHandler() {
  if (Form().ppdControlsMarkThemselves) {
    // The mark stays even when it conflicts; only then is the panel's
    // conflict refresh skipped.
    ppd_file_t *ppd = PanelPPD();
    if (ppd && SetPPD(ppd)) ctrlParentPanelPtr->UpdateConflictsPanelControlFromPPD(ppd);
    return PopupControl::UIEventHandler();
  }
  if (ppd_file_t *ppd = PanelPPD()) {
    if (SetPPD(ppd)) {
      ctrlParentPanelPtr->UpdateConflictsPanelControlFromPPD(ppd);
      valueDidChange = true;
    } else if (zor::ui::PopUpButton *popup = GetPopUpButton()) {
      // The on-screen block still holds the value from before the event.
      const int32_t previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
      // A previous value of 3 selects item 2; with no previous value the first item is selected.
      popup->selectItemAtIndex(previous > 0 ? previous - 1 : 0);
    }
  }
  return PopupControl::UIEventHandler();
}

// The base call must come first, since SetPPD marks whatever item the menu then shows. The outcome
// of the marking does not change the result.
bool PPDPopupControl::SetDefaultValueToUI() {
  if (!PopupControl::SetDefaultValueToUI()) return false;
  if (ppd_file_t *ppd = PanelPPD()) SetPPD(ppd);
  return true;
}

bool PPDPopupControl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  if (Form().ppdControlsMarkThemselves) {
    // Every display of the committed value marks it in the PPD.
    const int32_t value = ctrlDataBlkPtr->intValue();
    // A value outside the menu selects index -1, meaning no item, instead of a neighbouring
    // choice.
    popup->selectItemAtIndex(value >= 1 && value <= popup->numberOfItems() ? value - 1 : -1);
    if (ppd_file_t *ppd = PanelPPD()) RestorePPD(ppd);
    return true;
  }
  // The selection is compared before and after, so valueDidChange is set only when the display
  // really moved. It is never cleared here.
  const int before = popup->indexOfSelectedItem();
  popup->selectItemAtIndex(ctrlDataBlkPtr->intValue() - 1);
  if (popup->indexOfSelectedItem() != before) valueDidChange = true;
  return true;
}

// Takes the value from the choice marked in the PPD. In the host form a refusal returns before the
// conversion, so the data block keeps its former value.
bool PPDPopupControl::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !m_ptPPDOptions) return false;
  ppd_file_t *ppd = PanelPPD();
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || !ctrlPPDInfoArrayRef || static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size())
    return false;
  // The earlier form re-asserts nothing: the display marks the PPD.
  if (Form().ppdControlsMarkThemselves) return ConvertFromPresetIndex(index);
  if (!PPDMarkOptionByIndex(ppd, index)) return false;
  return ConvertFromPresetIndex(index);
}

// Turns a row index into a stored value: index 0 becomes 1, and with five rows index 4 becomes 5
// while 5 is rejected. The checks precede clear(), so a rejected index leaves the block untouched.
bool PPDPopupControl::ConvertFromPresetIndex(int index) {
  if (!ctrlDataBlkPtr || !ctrlPPDInfoArrayRef || index < 0 ||
      static_cast<size_t>(index) + 1 > ctrlPPDInfoArrayRef->size())
    return false;
  ctrlDataBlkPtr->clear();
  ctrlDataBlkPtr->setIntValue(index + 1);
  return true;
}

int PPDPopupControl::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  if (!ctrlPPDInfoArrayRef) return 0;
  BuildRows(ppd);
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return 0;
  // Every item shows whether its row conflicts. While the items are as this
  // control left them, only the rows whose flag changed since are set: a
  // panel refreshes every control at each event, and an option may have
  // thousands of choices.
  bool all = true;
  rowCache.TakeChangedRows(&changedRows, &all);
  const PPDChoiceRows &rows = *ctrlPPDInfoArrayRef;
  auto show = [&](size_t k) { popup->setItemEnabled(static_cast<int>(k), rows[k][kRowConflict] != kConflictTrue); };
  // The short path holds only for the same button with an unchanged items version. A refilled menu
  // or another button has lost the earlier greying, so every row is set again.
  if (all || popup != itemsShownOn || popup->itemsVersion() != itemsShownAt) {
    for (size_t k = 0; k < rows.size(); ++k) show(k);
  } else {
    for (size_t k : changedRows)
      if (k < rows.size()) show(k);
  }
  itemsShownOn = popup;
  // Read after the items are set, so that this method's own changes are not taken for someone
  // else's at the next update.
  itemsShownAt = popup->itemsVersion();
  return 0;
}

// The order matters: the rows and greying are brought up to date, the marked choice is loaded into
// the block, the block is displayed, and the simulated event then works on the displayed item.
// Without a PPD none of this happens.
int PPDPopupControl::Open() {
  if (ppd_file_t *ppd = PanelPPD()) {
    UpdateConflictsPanelControlFromPPD(ppd);
    GetValueToPreset();
    SetControlValueToUI();
    SimulationUIEventHandler();
  }
  return 0;
}

// Gives the stored value of a choice keyword, compared exactly. With rows A4, Letter and Legal,
// "Letter" is found at k = 1 and gives 2. When nothing matches, the value is 0 and the result
// false.
bool PPDPopupControl::GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value) {
  if (value) *value = 0;
  if (!ctrlPPDInfoArrayRef || !defaultKeyword || !value) return false;
  for (size_t k = 0; k < ctrlPPDInfoArrayRef->size(); ++k) {
    if ((*ctrlPPDInfoArrayRef)[k][kRowChoice] == defaultKeyword) {
      *value = static_cast<int32_t>(k) + 1;
      return true;
    }
  }
  return false;
}

// Marks the item selected on screen, whereas RestorePPD marks the committed value. No selection
// counts as success because there is nothing to mark.
bool PPDPopupControl::SetPPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int selected = popup ? popup->indexOfSelectedItem() : -1;
  if (selected < 0) return true;
  return PPDMarkOptionByIndex(ppd, selected);
}

bool PPDPopupControl::RestorePPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  const int32_t value = ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0;
  // A block holding 0 has no choice to mark, which is not an error.
  if (value - 1 < 0) return true;
  return PPDMarkOptionByIndex(ppd, value - 1);
}

// Takes a 0-based index. The forms differ on bad input: the self-marking form returns false for a
// negative index, a null PPD or empty rows, while the host form returns true for these and false
// only for a missing or empty choice or a refusal.
bool PPDPopupControl::PPDMarkOptionByIndex(ppd_file_t *ppd, int index) {
  if (Form().ppdControlsMarkThemselves) {
    if (index < 0 || !ppd || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty() ||
        static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size())
      return false;
    return MarkChoiceInPPD(ppd, (*ctrlPPDInfoArrayRef)[index][kRowChoice]);
  }
  if (index < 0 || !ppd || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return true;
  if (static_cast<size_t>(index) >= m_paPPDChoices.size() || !m_paPPDChoices[index]) return false;
  const std::string &choice = m_paPPDChoices[index]->ppdTitle();
  if (choice.empty()) return false;
  return AskHost(choice);
}

const std::string *PPDPopupControl::GetUISelectStr() {
  if (!ctrlDataBlkPtr || !ctrlPPDInfoArrayRef) return nullptr;
  const int32_t value = ctrlDataBlkPtr->intValue();
  if (value < 1 || static_cast<size_t>(value) > ctrlPPDInfoArrayRef->size()) return nullptr;
  // Points into the rows, which InitializeMenu replaces, so a caller should not hold it across a
  // new initialization.
  return &(*ctrlPPDInfoArrayRef)[value - 1][kRowChoice];
}

int PPDPopupControl::GetIndexByControl(const int *index) { return index ? *index : -1; }

// Returns the 0-based row, or -1 when not found, unlike GetDefaultValueFromPPD, whose result is
// one higher for the same keyword.
int PPDPopupControl::GetSFStringArrayIndex(const char *choiceKeyword) {
  if (!ctrlPPDInfoArrayRef || !choiceKeyword) return -1;
  for (size_t k = 0; k < ctrlPPDInfoArrayRef->size(); ++k)
    if ((*ctrlPPDInfoArrayRef)[k][kRowChoice] == choiceKeyword) return static_cast<int>(k);
  return -1;
}

int PPDPopupControl::GetIndexByStr(const char *choiceKeyword) { return GetSFStringArrayIndex(choiceKeyword); }

}  // namespace pdebase
