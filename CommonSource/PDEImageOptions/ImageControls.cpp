/*
 * Connects the image panel's pop-up lists, sliders, arrows, radios and check boxes with the
 * choices a PPD offers for their keywords. Initialising a control loads its choice rows and
 * reports whether the keyword is there; reading a preset turns the marked choice into the
 * control's value; writing to the ticket turns the value back into a choice and asks the host to
 * take it. Lists hold 1-based values, while sliders and arrows count down from their maximum, so
 * the conversions between value and row must stay exact inverses. Output-mode lists can be
 * overruled by a mailbox setting, and the RGB correction list hides its "None" row.
 */
#include "CommonSource/PDEImageOptions/ImageControls.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

namespace imageoptions {

namespace {

// Longest text of an output-mode summary entry (bytes of UTF-8).
constexpr size_t kSummaryMaxBytes = 23;
// Longest part of ZRXMailBoxSettings taken as the mailbox choice keyword.
constexpr size_t kMailboxChoiceMaxBytes = 255;

const char kNoneChoice[] = "None";

}  // namespace

void ReportKeyword(const char *keyword, bool present) { CPPDChecker::Instance().AddCheck(keyword, present); }

// The list is an array of pointers to control ids that ends with a null pointer. Ids for which the
// panel has no control are skipped.
void UpdateControlsInList(BasePrintPanel *parent, ControlIDList list) {
  if (!parent || !list) return;
  for (ControlIDList id = list; *id; ++id)
    if (BaseControl *c = FindImageControl(parent, **id)) c->Update();
}

// ---------------------------------------------------------------------------
// Bases

bool GBasePPDPopupList::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr || !ctrlPPDInfoArrayRef || !valueDidChange) return false;
  // List values are 1-based: value 3 means choice 2, and 0, meaning nothing chosen, becomes -1 and
  // is rejected below.
  const int position = ctrlDataBlkPtr->intValue() - 1;
  if (position < 0 || static_cast<size_t>(position) >= m_paPPDChoices.size() || !m_paPPDChoices[position])
    return false;
  if (!AskHost(m_paPPDChoices[position]->ppdTitle())) return false;
  // Cleared only once the host has accepted the choice, so a refused change is still pending at
  // the next call.
  valueDidChange = false;
  return true;
}

// Choices run from the highest value down: with a maximum of 3, value 3 is position 0 and value -3
// is position 6. Unlike the list and the check box, this does not look at valueDidChange, so an
// unchanged value is sent as well.
bool GBasePPDLittleArrow::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr || !littleArrayIniDataPtr || !ctrlPPDInfoArrayRef) return false;
  const int32_t value = ctrlDataBlkPtr->intValue();
  if (value < littleArrayIniDataPtr->minValue || value > littleArrayIniDataPtr->maxValue) return false;
  // Widened to 64 bits so that the subtraction cannot overflow for extreme limits.
  const int64_t position = int64_t(littleArrayIniDataPtr->maxValue) - value;
  if (position < 0 || static_cast<uint64_t>(position) >= m_paPPDChoices.size() || !m_paPPDChoices[position])
    return false;
  return AskHost(m_paPPDChoices[position]->ppdTitle());
}

bool GBasePPDCheckBox::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr || !valueDidChange) return false;
  ppd_file_t *ppd = PanelPPD();
  if (!ppd || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return false;
  // The library's state-to-choice mapping, so an option that lists its on
  // choice first is marked the right way round.
  if (!PPDMarkOptionByIndex(ppd, ctrlDataBlkPtr->intValue() != 0 ? 1 : 0)) return false;
  valueDidChange = false;
  return true;
}

// ---------------------------------------------------------------------------
// GPPDListCtrl

bool GPPDListCtrl::InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) {
  // A PPD without the keyword is no failure: the list stays uninitialised but the method answers
  // true. It answers false only when the base fails on a keyword that exists.
  PPDKeyIsExist = false;
  if (ppd && kPPDMainKey) {
    PPDKeyIsExist = CheckPPDKeyIsExist(ppd, kPPDMainKey);
    if (PPDKeyIsExist && !GBasePPDPopupList::InitializeMenu(bundle, ppd)) return false;
  }
  // Guarantees a row table, empty if need be, for the size test in the report below.
  if (!ctrlPPDInfoArrayRef) ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  ReportKeyword(kPPDMainKey, PPDKeyIsExist && !ctrlPPDInfoArrayRef->empty());
  return true;
}

// Takes both the list and its title off the panel when the PPD lacks the keyword; otherwise it
// leaves them as they are.
int GPPDListCtrl::DoSelfUpdate() {
  if (!PPDKeyIsExist) {
    if (ControlPtr) ControlPtr->setHidden(true);
    HideTitleCtrl();
  }
  return 0;
}

// Show and Hide do the same without the keyword: they only hide the title, so showing the panel's
// controls cannot bring back a list that has no choices.
void GPPDListCtrl::Show() {
  if (PPDKeyIsExist)
    GBasePPDPopupList::Show();
  else
    HideTitleCtrl();
}

void GPPDListCtrl::Hide() {
  if (PPDKeyIsExist)
    GBasePPDPopupList::Hide();
  else
    HideTitleCtrl();
}

int ScreenListCtrl::Update() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  // A nonzero status keeps the current selection. Otherwise the list falls back to its default,
  // and the value is read back from the UI so that the stored one agrees with it.
  if (panel && panel->GetPDEStatus()) return 0;
  SetDefaultValueToUI();
  GetValueFromUI();
  return 0;
}

// ---------------------------------------------------------------------------
// RGBCorrectionListCtrl

bool RGBCorrectionListCtrl::ReInitializeMenu(zor::Bundle *bundle) {
  (void)bundle;
  // Builds the menu without its "None" rows and records in itemPositions which row each menu item
  // came from. With rows None, A, B the menu holds A and B, itemPositions is {1, 2} and
  // nonePosition is 0. The other methods of this list rely on that map, because item and row
  // numbers differ.
  itemPositions.clear();
  nonePosition = -1;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !ctrlPPDInfoArrayRef) return true;
  popup->removeAllItems();
  const PPDChoiceRows &rows = *ctrlPPDInfoArrayRef;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k][kRowChoice] == kNoneChoice) {
      // Only the first "None" row is remembered; further ones are left out of the menu all the
      // same.
      if (nonePosition < 0) nonePosition = static_cast<int>(k);
      continue;
    }
    popup->addItemWithTitle(zor::text::CutUTF8(rows[k][kRowText], kPPDMenuItemMaxBytes));
    // The item index is taken from the menu, not from k, which runs ahead once a row has been
    // skipped.
    const int item = popup->numberOfItems() - 1;
    if (zor::ui::MenuItem *menuItem = popup->itemAtIndex(item))
      menuItem->representedObject = zor::text::CutUTF8(rows[k][kRowChoice], kPPDMenuItemMaxBytes);
    popup->setItemEnabled(item, rows[k][kRowConflict] != kConflictTrue);
    itemPositions.push_back(static_cast<int>(k));
  }
  return true;
}

// Translates a 0-based menu item into its row, or gives -1 for no selection or an item outside the
// map. Callers pass the -1 on, and it is rejected by their own range tests.
int RGBCorrectionListCtrl::PositionOfItem(int item) const {
  if (item < 0 || static_cast<size_t>(item) >= itemPositions.size()) return -1;
  return itemPositions[item];
}

bool RGBCorrectionListCtrl::AskForPosition(int position) {
  if (position < 0 || static_cast<size_t>(position) >= m_paPPDChoices.size() || !m_paPPDChoices[position])
    return false;
  return AskHost(m_paPPDChoices[position]->ppdTitle());
}

// Rebuilds the rows but not the menu: only the enabled state of existing items changes. This
// depends on the rows keeping their order, since itemPositions still holds the positions found by
// ReInitializeMenu.
int RGBCorrectionListCtrl::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  if (!ctrlPPDInfoArrayRef) return 0;
  BuildRows(ppd);
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return 0;
  for (size_t item = 0; item < itemPositions.size(); ++item) {
    const size_t position = static_cast<size_t>(itemPositions[item]);
    if (position < ctrlPPDInfoArrayRef->size())
      popup->setItemEnabled(static_cast<int>(item), (*ctrlPPDInfoArrayRef)[position][kRowConflict] != kConflictTrue);
  }
  return 0;
}

bool RGBCorrectionListCtrl::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr) return false;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  // The live selection wins over the stored value, which is used only when there is no pop-up
  // button.
  const int item = popup ? popup->indexOfSelectedItem() : ctrlDataBlkPtr->intValue() - 1;
  int position = PositionOfItem(item);
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  // While printing, the hidden "None" choice replaces the selection if advanced settings or the
  // colour mode are unavailable. It needs a "None" row in the PPD; without one the user's
  // selection is sent.
  if (panel && panel->IsPrintStarted() && nonePosition >= 0 &&
      (!panel->IsAdvancedSettingAvailable() || !panel->IsColorModeAvailable()))
    position = nonePosition;
  return AskForPosition(position);
}

bool RGBCorrectionListCtrl::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !m_ptPPDOptions || !ctrlDataBlkPtr) return false;
  ppd_file_t *ppd = PanelPPD();
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || !ctrlPPDInfoArrayRef || static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size())
    return false;
  if (!PPDMarkOptionByIndex(ppd, index)) return false;
  // A marked "None" is not a value of the list: the list keeps what it
  // holds (its default when it holds nothing yet).
  if (index == nonePosition) return ctrlDataBlkPtr->intValue() > 0;
  return ConvertFromPresetIndex(index);
}

// The reverse of PositionOfItem: finds the menu item for a row and stores it 1-based. With "None"
// in row 0, row 2 is item 1 and the value becomes 2. A row that is not in the menu leaves the
// value untouched.
bool RGBCorrectionListCtrl::ConvertFromPresetIndex(int index) {
  if (!ctrlDataBlkPtr || index < 0 || index == nonePosition) return false;
  for (size_t item = 0; item < itemPositions.size(); ++item) {
    if (itemPositions[item] == index) {
      ctrlDataBlkPtr->clear();
      ctrlDataBlkPtr->setIntValue(static_cast<int32_t>(item) + 1);
      return true;
    }
  }
  return false;
}

// Answers false only when there is nowhere to put the value or the menu has no items. The result
// is an item number plus one, not a row: with "None" in row 0, a default found in row 1 gives 1.
bool RGBCorrectionListCtrl::GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value) {
  if (value) *value = 0;
  if (!value || itemPositions.empty()) return false;
  *value = 1;  // "None" or an unknown default: the first item
  if (!defaultKeyword || !ctrlPPDInfoArrayRef) return true;
  for (size_t item = 0; item < itemPositions.size(); ++item) {
    if ((*ctrlPPDInfoArrayRef)[static_cast<size_t>(itemPositions[item])][kRowChoice] == defaultKeyword) {
      *value = static_cast<int32_t>(item) + 1;
      break;
    }
  }
  return true;
}

int RGBCorrectionListCtrl::GetIndexByControl(const int *index) { return index ? PositionOfItem(*index) : -1; }

// The result points into the row table, so it must not be kept across a rebuild of the rows. Null
// means that no valid item is stored.
const std::string *RGBCorrectionListCtrl::GetUISelectStr() {
  if (!ctrlDataBlkPtr || !ctrlPPDInfoArrayRef) return nullptr;
  const int position = PositionOfItem(ctrlDataBlkPtr->intValue() - 1);
  if (position < 0 || static_cast<size_t>(position) >= ctrlPPDInfoArrayRef->size()) return nullptr;
  return &(*ctrlPPDInfoArrayRef)[position][kRowChoice];
}

// The dictionary entry and the order entry are written together, and only after all tests have
// passed, so a skipped list leaves no title without text.
int RGBCorrectionListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!ToGetSummaryText() || !dict || !order || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr || !titleTextRef) return 0;
  const int item = ctrlDataBlkPtr->intValue() - 1;
  const int position = GetIndexByControl(&item);
  if (position < 0 || static_cast<size_t>(position) >= ctrlPPDInfoArrayRef->size()) return 0;
  (*dict)[*titleTextRef] = zor::text::CutUTF8((*ctrlPPDInfoArrayRef)[position][kRowText], 255);
  order->push_back(*titleTextRef);
  return 0;
}

// Sends what the menu shows now, whereas RestorePPD sends the stored value and so goes back to the
// last kept choice. Both count "nothing selected" as success and ask for nothing.
bool RGBCorrectionListCtrl::SetPPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int item = popup ? popup->indexOfSelectedItem() : -1;
  if (item < 0) return true;
  return AskForPosition(PositionOfItem(item));
}

bool RGBCorrectionListCtrl::RestorePPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  const int32_t value = ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0;
  if (value < 1) return true;
  return AskForPosition(PositionOfItem(value - 1));
}

int RGBCorrectionListCtrl::DoControlUpdateConstrain() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !ctrlUIDataBlkPtr) return 0;
  // The menu counts from 0 and the stored UI value from 1, hence the + 1. No selection gives 0 and
  // is ignored, and dependent controls are updated only when the selection really differs.
  const int selected = popup->indexOfSelectedItem() + 1;
  if (selected > 0 && selected != ctrlUIDataBlkPtr->intValue())
    UpdateControlsInList(ctrlParentPanelPtr, ConstraintList(kConstrainUpdate, 0));
  return 0;
}

// ---------------------------------------------------------------------------
// GOutputModeListCtrl

bool GOutputModeListCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!GPPDListCtrl::InitializeCtrl(bundle, ppd)) return false;
  // Cleared before the early returns, so initialising again with a PPD that has no mailbox keyword
  // drops the earlier forced choice.
  MailboxSetValueIndex = 0;
  IsMailBoxKeyExist = false;
  if (!ppd) return true;
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXMailBoxSettings", keyword);
  keyword[sizeof keyword - 1] = '\0';
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  if (!attr) return true;
  const std::string value = attr->value ? attr->value : "";
  // The choice follows the first four characters; a longer value than the
  // keyword buffer holds is cut, never written past it.
  const std::string choice = value.size() > 4 ? zor::text::CutUTF8(value.substr(4), kMailboxChoiceMaxBytes) : "";
  // Stored 1-based like the list's own values: a match in row 2 gives 3. ForcedForMailbox takes
  // anything below 1 as no forced choice.
  MailboxSetValueIndex = 1 + FindPPDKeyPairsMatch(ctrlPPDInfoArrayRef.get(), "ZROutputMode", choice.c_str());
  IsMailBoxKeyExist = true;
  return true;
}

// True only when the PPD has the mailbox keyword, its choice was resolved to a row and the panel's
// print type is mailbox. The panel is asked afresh at each call, so the answer can change while
// the dialog is open.
bool GOutputModeListCtrl::ForcedForMailbox() {
  if (!IsMailBoxKeyExist || MailboxSetValueIndex < 1) return false;
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  return panel && panel->getPrintTypeMailbox();
}

BaseControl *GOutputModeListCtrl::TitleControl() {
  if (!hasTitleControl || !ctrlParentPanelPtr) return nullptr;
  return ctrlParentPanelPtr->GetPanelControl(&ctrlIDTitleExPtr);
}

bool GOutputModeListCtrl::GetValueToPreset() {
  if (!GPPDListCtrl::GetValueToPreset()) return false;
  // Must follow the base call, which stores the marked choice; the mailbox choice then overwrites
  // it.
  if (ForcedForMailbox()) SetControlValueToPPDMailboxSetValue();
  return true;
}

// Does not test whether the mailbox applies; callers check ForcedForMailbox first.
void GOutputModeListCtrl::SetControlValueToPPDMailboxSetValue() {
  if (ctrlDataBlkPtr) ctrlDataBlkPtr->setIntValue(MailboxSetValueIndex);
}

// In mailbox printing the selection in the menu is ignored, so the UI cannot replace the forced
// choice.
void GOutputModeListCtrl::SetValueFromUIToControl() {
  if (ForcedForMailbox())
    SetControlValueToPPDMailboxSetValue();
  else
    GPPDListCtrl::SetValueFromUIToControl();
}

void GOutputModeListCtrl::ResetCFStringEx() {
  if (BaseControl *title = TitleControl()) title->ResetStatus();
}

void GOutputModeListCtrl::DisableCFStringEx() {
  if (BaseControl *title = TitleControl()) title->Disable();
}

int GOutputModeListCtrl::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  GPPDListCtrl::UpdateConflictsPanelControlFromPPD(ppd);
  if (!IsMailBoxKeyExist) return 0;
  // The list and its title are reset first and disabled again only if still forced. Without the
  // reset they would stay disabled after the print type leaves mailbox.
  ResetStatus();
  ResetCFStringEx();
  if (ForcedForMailbox()) {
    Disable();
    DisableCFStringEx();
  }
  return 0;
}

int GOutputModeListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr || !titleTextRef) return 0;
  int position;
  if (ForcedForMailbox()) {
    // The forced choice is summarised directly, even if the stored value has not been brought up
    // to date yet.
    position = MailboxSetValueIndex - 1;
  } else {
    const int index = ctrlDataBlkPtr->intValue() - 1;
    position = GetIndexByControl(&index);
  }
  if (position < 0 || static_cast<size_t>(position) >= ctrlPPDInfoArrayRef->size()) return 0;
  (*dict)[*titleTextRef] = zor::text::CutUTF8((*ctrlPPDInfoArrayRef)[position][kRowText], kSummaryMaxBytes);
  order->push_back(*titleTextRef);
  return 0;
}

bool GOutputModeListCtrl::SetDefaultValueToUI() {
  const bool answer = GPPDListCtrl::SetDefaultValueToUI();
  // Reads the default back from the UI so that the stored value follows it; the answer is still
  // that of the base call.
  GetValueFromUI();
  return answer;
}

// ---------------------------------------------------------------------------
// GPPDSliderBarControl

void GPPDSliderBarControl::CreateControl(zor::ui::View *slider, const char *ppdKey, SliderBarIniData *iniData,
                                         const ConstrainArray *constrain, const AccessInfo *access,
                                         const char *user, const int32_t *titleControl) {
  PPDSliderBarControl::CreateControl(slider, ppdKey, iniData, constrain, access, user);
  // The id falls back to 0 without a title control, so hasTitleControl, not the id, tells whether
  // there is one.
  hasTitleControl = titleControl != nullptr;
  ctrlIDTitleExPtr = titleControl ? *titleControl : 0;
  titleTextRef.reset();
}

bool GPPDSliderBarControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!PPDSliderBarControl::InitializeCtrl(bundle, ppd)) return false;
  const int n = ctrlPPDInfoArrayRef ? static_cast<int>(ctrlPPDInfoArrayRef->size()) : 0;
  // Without a PPD, a keyword, choices or slider data the keyword is reported as absent, yet
  // initialising counts as successful and the range stays as it was.
  if (!ppd || !kPPDMainKey || n < 1 || !sliderBarIniDataPtr) {
    ReportKeyword(kPPDMainKey, false);
    return true;
  }
  std::optional<std::string> title;
  GetUITitleFromPPD(ppd, kPPDMainKey, &title);
  if (title) {
    titleTextRef = zor::text::CutUTF8(*title, kPPDTitleMaxBytes);
    SetTitleWithCFStringEx(&*titleTextRef);
  }
  // The range is centred on 0. Seven choices give -3 .. 3, one value per choice; six give -3 .. 3
  // as well, one value more than there are choices, which PositionOfValue absorbs.
  sliderBarIniDataPtr->minValue = -(n / 2);
  sliderBarIniDataPtr->maxValue = n / 2;
  std::optional<std::string> def;
  GetUIDefaultFromPPD(ppd, kPPDMainKey, &def);
  int32_t value = 0;
  // Has to come after the range is set, because the default is computed from maxValue.
  if (def && GetDefaultValueFromPPD(def->c_str(), &value)) {
    sliderBarIniDataPtr->defaultValue = value;
    KeepPPDDefault(value);
  }
  if (zor::ui::Slider *slider = GetSlider()) {
    slider->setMinValue(sliderBarIniDataPtr->minValue);
    slider->setMaxValue(sliderBarIniDataPtr->maxValue);
    slider->setAllowsTickMarkValuesOnly(true);
    // One tick per whole number in the range, both ends included: -3 .. 3 needs 3 - (-3) + 1 = 7.
    // As only tick values are allowed, the slider stops on whole values.
    slider->setNumberOfTickMarks(sliderBarIniDataPtr->maxValue - sliderBarIniDataPtr->minValue + 1);
  }
  ReportKeyword(kPPDMainKey, true);
  return true;
}

// The first choice is the highest value: with seven choices and a maximum of 3, a default in row 2
// gives 3 - 2 = 1. On failure the value is 0, which is also a valid position, so the answer must
// be checked.
bool GPPDSliderBarControl::GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value) {
  if (value) *value = 0;
  if (!defaultKeyword || !value || !ctrlPPDInfoArrayRef || !sliderBarIniDataPtr) return false;
  for (size_t k = 0; k < ctrlPPDInfoArrayRef->size(); ++k) {
    if ((*ctrlPPDInfoArrayRef)[k][kRowChoice] == defaultKeyword) {
      *value = sliderBarIniDataPtr->maxValue - static_cast<int32_t>(k);
      return true;
    }
  }
  return false;
}

// The inverse of maxValue minus row, or -1 for a value above the maximum or when there are no
// choices. With six choices and a maximum of 3, value -2 gives 5, and -3 gives 6, which is cut to
// 5 as well.
int GPPDSliderBarControl::PositionOfValue(int32_t value) const {
  const int n = ctrlPPDInfoArrayRef ? static_cast<int>(ctrlPPDInfoArrayRef->size()) : 0;
  if (n < 1 || !sliderBarIniDataPtr) return -1;
  const int64_t position = int64_t(sliderBarIniDataPtr->maxValue) - value;
  if (position < 0) return -1;
  // With an even number of choices the lowest position lies one past the
  // last choice: it stands for the last choice.
  return position >= n ? n - 1 : static_cast<int>(position);
}

// The choice is sent whether or not the value changed, since valueDidChange is not consulted.
bool GPPDSliderBarControl::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr) return false;
  const int position = PositionOfValue(ctrlDataBlkPtr->intValue());
  if (position < 0 || static_cast<size_t>(position) >= m_paPPDChoices.size() || !m_paPPDChoices[position])
    return false;
  return AskHost(m_paPPDChoices[position]->ppdTitle());
}

int GPPDSliderBarControl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order || !ctrlDataBlkPtr || !ctrlPPDInfoArrayRef || !titleTextRef) return 0;
  const int position = PositionOfValue(ctrlDataBlkPtr->intValue());
  if (position < 0) return 0;
  (*dict)[*titleTextRef] = zor::text::CutUTF8((*ctrlPPDInfoArrayRef)[position][kRowText], 255);
  order->push_back(*titleTextRef);
  return 0;
}

int GPPDSliderBarControl::Open() {
  if (ctrlParentPanelPtr && ctrlParentPanelPtr->GetCurrentPPD()) {
    // The answer is ignored: if no marked choice can be taken over, the slider shows the value it
    // already holds.
    GetValueToPreset();
    SetControlValueToUI();
  }
  return 0;
}

bool GPPDSliderBarControl::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !m_ptPPDOptions || !ctrlDataBlkPtr || !sliderBarIniDataPtr || !ctrlPPDInfoArrayRef)
    return false;
  ppd_file_t *ppd = PanelPPD();
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size() ||
      static_cast<size_t>(index) >= m_paPPDChoices.size() || !m_paPPDChoices[index])
    return false;
  // The host is asked before the value is stored, so a refusal leaves the slider's value
  // unchanged. Row 4 with a maximum of 3 is then stored as -1.
  if (!AskHost(m_paPPDChoices[index]->ppdTitle())) return false;
  ctrlDataBlkPtr->setIntValue(sliderBarIniDataPtr->maxValue - index);
  return true;
}

// Adds a colon for display only; titleTextRef keeps the plain text, which serves as the summary
// key. The size passed on is in bytes and includes the colon.
bool GPPDSliderBarControl::SetTitleWithCFStringEx(const std::string *text) {
  if (!text || !hasTitleControl || !ctrlParentPanelPtr) return false;
  BaseControl *title = ctrlParentPanelPtr->GetPanelControl(&ctrlIDTitleExPtr);
  if (!title) return false;
  const std::string withColon = *text + ":";
  return title->SetExternalValueToUI(&withColon, static_cast<int>(withColon.size()));
}

namespace {
// k of the brightness labels, from the panel's slider; false without one.
bool BrightnessHalfRange(BasePrintPanel *parent, int *k) {
  ImagePanel *panel = FindImagePanel(parent);
  PPDSliderBarControl *control = panel ? panel->getbrightnessSlider() : nullptr;
  zor::ui::Slider *slider = control ? control->GetSlider() : nullptr;
  // The labels read the live range of the slider, so the brightness slider has to be initialised
  // before them. A range of -3 .. 3 gives (3 + 3) / 2 = 3; k is not written when there is no
  // slider.
  if (!slider) return false;
  *k = (static_cast<int>(slider->maxValue()) - static_cast<int>(slider->minValue())) / 2;
  return true;
}
}  // namespace

// Labels the low end, "-3" for a half range of 3; BrightMaxSTextCtrl writes the matching "+3". The
// bundle is only tested for null, as the text comes from the slider and not from a resource.
bool BrightMiniSTextCtrl::InitializeTitle(zor::Bundle *bundle) {
  int k = 0;
  if (!bundle || !BrightnessHalfRange(ctrlParentPanelPtr, &k)) return false;
  char text[255] = {};
  std::snprintf(text, sizeof text, "-%d", k);
  if (ControlPtr) ControlPtr->setTitle(text);
  return true;
}

bool BrightMaxSTextCtrl::InitializeTitle(zor::Bundle *bundle) {
  int k = 0;
  if (!bundle || !BrightnessHalfRange(ctrlParentPanelPtr, &k)) return false;
  char text[255] = {};
  std::snprintf(text, sizeof text, "+%d", k);
  if (ControlPtr) ControlPtr->setTitle(text);
  return true;
}

// ---------------------------------------------------------------------------
// Radios and check boxes

bool GRadioButton::UIEventHandler() {
  zor::ui::Button *button = GetButton();
  // A click on a radio that already has the stored state counts as handled, so the base handler
  // does not run again for no change.
  if (button && ctrlUIDataBlkPtr && button->state() == ctrlUIDataBlkPtr->intValue()) return true;
  return RadioButton::UIEventHandler();
}

// Sets the starting state of the dependent controls: they are disabled when this radio is off and
// left alone when it is on.
void GRadioButton::InitializeConstrains() {
  if (!IsChecked()) DisableControlConstrains(ConstraintList(kConstrainDisable, 0));
}

bool GRadioButton::IsChecked() {
  zor::ui::Button *button = GetButton();
  return button && button->state() == 1;
}

bool GCheckBox::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool answer = GBasePPDCheckBox::InitializeCtrl(bundle, ppd);
  // Reported even if the base call failed; the keyword counts as present only when at least one
  // choice row was loaded.
  ReportKeyword(kPPDMainKey, ppd && kPPDMainKey && ctrlPPDInfoArrayRef && !ctrlPPDInfoArrayRef->empty());
  return answer;
}

bool GCheckBox::SetPPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  zor::ui::Button *button = GetButton();
  const int state = button ? button->state() : -1;
  // A negative state, which also stands for a missing button, marks nothing and still counts as
  // success.
  if (state < 0) return true;
  return PPDMarkOptionByIndex(ppd, state);
}

bool GCheckBoxExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  // Calls the base two levels up, past GCheckBox, so this check box does not report its keyword.
  return GBasePPDCheckBox::InitializeCtrl(bundle, ppd);
}

}  // namespace imageoptions
