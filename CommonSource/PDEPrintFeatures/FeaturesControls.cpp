/*
 * Moves the values of the finishing lists, check boxes and setup buttons between the PPD, the
 * screen, the print settings and the host. Presets fill a control's value block from the PPD's
 * marked choice or a settings key, SetValueFromUIToControl commits what is on screen, and
 * SetValueToTicket offers the committed choice to the host. The mailbox, special-page and
 * watermark states of the panel cut across these steps: they grey controls by keyword and may put
 * defaults back. Conflict refreshes reset a control's counted requests before adding new ones, so
 * that order must be kept. The edition's form decides whether the host hears every write or just
 * changes.
 */
#include "FeaturesControls.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "FeaturesPanel.h"
#include "FinishingWindow.h"
#include "PPDSupport.h"
#include "Windows.h"

namespace features {

using zor::ui::Button;
using zor::ui::ButtonType;
using zor::ui::Rect;
using zor::ui::View;

// ---------------------------------------------------------------------------
// Records

const CtrlPositionData pfCtrlPositionData = {static_cast<int32_t>(kTitleHoffset),
                                             static_cast<int32_t>(kControlDistance),
                                             static_cast<int32_t>(kControlTopOffset),
                                             kMaxControlInPanel};

ListCtrlIniData PFListIniData = {0, 1, -1, nullptr};
CheckBoxCtrlIniData TabMarginCheckboxIniData = {0, 0, -1, nullptr};
CheckBoxCtrlIniData NumInSequenceCheckboxIniData = {0, 0, -1, nullptr};
CheckBoxCtrlIniData TrimmerCheckboxIniData = {0, 0, -1, nullptr};
CheckBoxCtrlIniData BookletMarginCheckboxIniData = {0, 0, -1, "Booklet Margin Title"};

namespace {

const FeaturesForm& kForm() { return Edition().form; }

// A list's table has a row for every item it may show; rows not named are
// empty.
using ListRows = std::array<ControlIDList, kListCnstrnRows>;
// Fills rows from the front and leaves the rest null, so item 1 of a list is row 0. Callers must
// pass no more than kListCnstrnRows rows, as the index is not checked.
ListRows ListTable(std::initializer_list<ControlIDList> rows) {
  ListRows table{};
  size_t i = 0;
  for (ControlIDList row : rows) table[i++] = row;
  return table;
}

// Row 0 is the list's first item: it greys the booklet check box and its button, and choosing
// another item gives both back.
const ListRows kBookletSelectionRows = ListTable({kIDs<kTagBookletCheckBox, kTagBookletButton>});
const ListRows kSeparatorRows = ListTable({kIDs<kTagSeparatorButton>});
// Rows 0 to 2 are items 1 to 3, which have no window to set up. Items 4 and 5 open one in
// UIEventHandler, so their rows stay empty and the button usable.
const ListRows kOffsetRows = ListTable(
    {kIDs<kTagOffsetButton>, kIDs<kTagOffsetButton>, kIDs<kTagOffsetButton>});
// Check boxes: row 0 is off, row 1 on.
const ControlIDList kBookletMarginRows[] = {kIDs<kTagBookletButton>, nullptr};
// Off greys the button that opens the settings window; on has a null row and so greys nothing.
const ControlIDList kTabMarginRows[] = {kIDs<kTagTabMarginButton>, nullptr};
const ControlIDList kNumInSeqRows[] = {kIDs<kTagNumInSeqButton>, nullptr};
const ControlIDList kTrimmerRows[] = {kIDs<kTagTrimmerButton>, nullptr};

const ConstrainArray kBookletSelection = {{kBookletSelectionRows, nullptr, nullptr, nullptr}};
const ConstrainArray kBookletMargin = {{kBookletMarginRows, nullptr, nullptr, nullptr}};
const ConstrainArray kSeparatorList = {{kSeparatorRows, nullptr, nullptr, nullptr}};
const ConstrainArray kOffsetList = {{kOffsetRows, nullptr, nullptr, nullptr}};
const ConstrainArray kTabMargin = {{kTabMarginRows, nullptr, nullptr, nullptr}};
const ConstrainArray kNumInSeq = {{kNumInSeqRows, nullptr, nullptr, nullptr}};
const ConstrainArray kTrimmer = {{kTrimmerRows, nullptr, nullptr, nullptr}};

// The page-size, media-type and media-colour rule: a choice conflicts with an
// element of one of the three arrays the print settings may carry, when an
// entry under the choice's key locates that element's choice of the array's
// option. The arrays are read once per refresh of a control, not once per
// choice. Option and choice texts: libcups hands them over in UTF-8 already
// (it converts the PPD's declared encoding).
class ArrayRule {
 public:
  explicit ArrayRule(PrintFeaturesZRPDE* panel) : ppd_(panel->ppd()), hash_(panel->constraintHash()) {
    zor::PrintSettings* s = panel->settings();
    // Without settings no array is loaded, so empty() is true and Conflicts answers false for
    // every key.
    if (!s) return;
    // Options and keys are paired by index: the array stored under kKeys[a] holds choices of
    // kOptions[a]. A new pair must take the same position in both.
    static const char* const kOptions[] = {"PageSize", "MediaType", "ZRMediaColor"};
    static const std::string kKeys[] = {TicketKey("pageSizeArrayTicket"), TicketKey("mediaTypeArrayTicket"),
                                        TicketKey("mediaColorArrayTicket")};
    for (size_t a = 0; a < std::size(kKeys); ++a) {
      std::vector<std::string> values;
      // Missing and empty arrays are left out, which lets callers use empty() to skip the check of
      // each item.
      if (s->getTextArray(kKeys[a], &values) == zor::noErr && !values.empty())
        arrays_.push_back({kOptions[a], std::move(values)});
    }
  }
  bool empty() const { return arrays_.empty(); }
  // The key has the form "Option:Choice". If an entry under "Duplex:True" locates the choice A4 of
  // PageSize, and the page-size array contains "A4", the result is true; with just "A3" in that
  // array it is false.
  bool Conflicts(const std::string& key) const {
    if (arrays_.empty() || !hash_ || !ppd_) return false;
    auto range = hash_->equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
      ppd_option_t* o = PPDOptionAt(ppd_, it->second.group, it->second.option);
      ppd_choice_t* c = PPDChoiceAt(ppd_, it->second);
      // An entry that locates no option or no choice in this PPD cannot conflict, and the search
      // goes on with the next one.
      if (!o || !c) continue;
      for (const auto& [option, values] : arrays_)
        if (option == o->keyword)
          for (const auto& e : values)
            if (e == c->choice) return true;
    }
    return false;
  }

 private:
  struct Array {
    std::string option;
    std::vector<std::string> values;
  };
  ppd_file_t* ppd_;
  const ConstraintMultimap* hash_;
  std::vector<Array> arrays_;
};

// Only the exact text "1" means on; a missing key, missing settings or other text means off.
bool InterposerOn(PrintFeaturesZRPDE* panel) {
  std::string v;
  return panel->settings() &&
         panel->settings()->getValue(TicketKey("whetherInterposerTicket"), &v) == zor::noErr &&
         v == "1";
}

struct InterposerRow {
  const char* option;
  const char* choice;
};
// The row with a null option ends the table, and the loops over it stop there, so new rows belong
// before it.
const InterposerRow Tray8InterposerConstrainInfo[] = {{"ZRNumPunchHoles", "CoilPunch"},
                                                      {nullptr, nullptr}};

// How many of the cross-feature keyword rules grey this keyword now.
int KeywordRuleCount(const PrintFeaturesZRPDE* panel, const std::string& keyword) {
  // The two mailbox lists are counted separately, so a keyword in both gives 2 while the mailbox
  // state is on. Callers send one disable request for each count.
  int n = 0;
  if (panel->getPrintTypeMailbox() && KeywordInList(kYWMailboxConstrainArray(), keyword)) ++n;
  if (panel->getPrintTypeMailbox() &&
      KeywordInList(kYWMailboxConstrainandRestoreDefaultArray(), keyword))
    ++n;
  if (panel->getSpecialPage() &&
      KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword))
    ++n;
  if (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword))
    ++n;
  return n;
}

// Gives the position of the marked choice among the option's choices. Callers must treat a
// negative result as no usable choice.
int MarkedChoiceIndex(ppd_file_t* ppd, const std::string& keyword) {
  return FeatChoiceIndex(FeatFindOption(ppd, keyword), FeatMarkedChoice(ppd, keyword));
}

}  // namespace

const ConstrainArray* const BookletSelectionListCnstrnInfoPtr = &kBookletSelection;
const ConstrainArray* const BookletMarginShiftListCnstrnInfoPtr = &kBookletMargin;
const ConstrainArray* const SeparatorListCtrlCnstrnInfoPtr = &kSeparatorList;
const ConstrainArray* const OffsetStackingListCtrlCnstrnInfoPtr = &kOffsetList;
const ConstrainArray* const TabMarginShiftListCnstrnInfoPtr = &kTabMargin;
const ConstrainArray* const NumInSequenceCnstrnInfoPtr = &kNumInSeq;
const ConstrainArray* const TrimmerCnstrnInfoPtr = &kTrimmer;

const TicketAccess separatorPageListAccessInfo(kAccessTypeNumber, "SeparatorPageListTicket");
const TicketAccess EjectOptionsListAccessInfo(kAccessTypeNumber, "EjectOptionsListTicket");
const TicketAccess OffsetStackingListAccessInfo(kAccessTypeNumber, "OffsetStackingListTicket");
const TicketAccess TabMarginCheckBoxCtrlAccessInfo(kAccessTypeNumber, "TabMarginSwitchTicket");
const TicketAccess NumInSequenceCheckBoxCtrlAccessInfo(kAccessTypeNumber,
                                                      "NumInSequenceSwitchTicket");
const TicketAccess TrimmerCheckBoxCtrlAccessInfo(kAccessTypeNumber, "TrimmerSwitchTicket");
const TicketAccess BookletMarginCheckBoxCtrlAccessInfo(kAccessTypeNumber,
                                                      "BookletMarginSwitchTicket");

double GetListTitleLength(const std::string& text, const View* modelTitle) {
  zor::ui::StaticText measure;
  // The model's cell is copied so that the text is measured in the title's font. If the model is
  // not a text field, the measuring field keeps its own default font.
  if (auto* cell = dynamic_cast<const zor::ui::TextField*>(modelTitle)) measure.copyCellFrom(*cell);
  measure.setStringValue(text);
  return zor::ui::measureTextWidth(measure.currentText(), measure.font()) + 15;
}

PrintFeaturesZRPDE* PanelOf(const BaseControl* control) {
  if (!control) return nullptr;
  // A control's parent is either the panel itself or one of its windows; for a window the answer
  // is the panel behind it, and null when there is neither.
  if (auto* panel = dynamic_cast<PrintFeaturesZRPDE*>(control->GetParentPanel())) return panel;
  FinishingWindow* window = WindowOf(control);
  return window ? window->panel() : nullptr;
}

// Tells whether a rule that also restores the default applies. The plain mailbox list,
// kYWMailboxConstrainArray, is left out on purpose of this test: it greys a control in
// KeywordRuleCount but keeps its value.
bool RestoreRuleActive(const PrintFeaturesZRPDE* panel, const std::string& keyword) {
  if (!panel) return false;
  return (panel->getPrintTypeMailbox() &&
          KeywordInList(kYWMailboxConstrainandRestoreDefaultArray(), keyword)) ||
         (panel->getSpecialPage() &&
          KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword)) ||
         (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword));
}

// ---------------------------------------------------------------------------
// PFBasePPDPopupListExt

bool PFBasePPDPopupListExt::SetValueToTicket(zor::PrintSettings*, bool) {
  // False can simply mean that there was nothing to hand on: an unchanged value stops here unless
  // the edition tells the host at every write.
  if (!ctrlDataBlkPtr || !ctrlParentPanelPtr || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty() ||
      !(valueDidChange || kForm().tellsHostAtEveryWrite))
    return false;
  const int32_t v = ctrlDataBlkPtr->intValue();
  // List values count from 1 and rows from 0, so value 3 reads row 2. Zero, negative values and
  // values past the last row are refused before indexing.
  if (v < 1 || static_cast<size_t>(v) > ctrlPPDInfoArrayRef->size()) return false;
  // The host hears the choice at every write, changed or not.
  if (kForm().tellsHostAtEveryWrite) return AskHost((*ctrlPPDInfoArrayRef)[v - 1][kRowChoice]);
  // Refused: the flag stays, so the choice is handed on at the next write.
  if (!AskHost((*ctrlPPDInfoArrayRef)[v - 1][kRowChoice])) return false;
  valueDidChange = false;
  return true;
}

// ---------------------------------------------------------------------------
// PFList

int32_t PFList::committedValue() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0; }

bool PFList::GetValueToPreset() {
  if (!PFBasePPDPopupListExt::GetValueToPreset()) return false;
  // The default is set after the library's preset, which would otherwise overwrite it with the
  // PPD's marked choice.
  if (RestoreRuleActive(panel(), keyword())) SetControlValueToDefault();
  return true;
}

void PFList::SetValueFromUIToControl() {
  PrintFeaturesZRPDE* p = panel();
  if (!p) return;
  // The mailbox rule returns before the screen value is read, so the default is what stays
  // committed.
  if (p->getPrintTypeMailbox() &&
      KeywordInList(kYWMailboxConstrainandRestoreDefaultArray(), keyword())) {
    SetControlValueToDefault();
    return;
  }
  // The special-page and watermark rules put the default first; the value on
  // screen then replaces it (a rule set after the last restore takes effect
  // at the next one).
  if (RestoreRuleActive(p, keyword())) SetControlValueToDefault();
  PFBasePPDPopupListExt::SetValueFromUIToControl();
}

int PFList::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty() || !ctrlDataBlkPtr)
    return 0;
  // While a restoring rule applies, the summary shows the default even if the committed value
  // still differs from it.
  const int32_t v = RestoreRuleActive(panel(), keyword()) ? defaultValue : committedValue();
  if (v < 1 || static_cast<size_t>(v) > ctrlPPDInfoArrayRef->size()) return 0;
  const std::string t = title();
  (*dict)[t] = (*ctrlPPDInfoArrayRef)[v - 1][kRowText];
  order->push_back(t);
  return 0;
}

void PFList::DisableWithTitle() {
  Disable();
  if (titleTextPtr) titleTextPtr->Disable();
}

int PFList::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  const int r = PFBasePPDPopupListExt::UpdateConflictsPanelControlFromPPD(ppd);
  // A non-zero result of the library's step is passed on at once, with the counts and items left
  // as that step set them.
  if (r != 0) return r;
  // The count starts again from zero at each refresh; otherwise the requests added below would
  // pile up. The title is reset too, because DisableWithTitle counts on both.
  ResetStatus();
  if (titleTextPtr) titleTextPtr->ResetStatus();
  PrintFeaturesZRPDE* p = panel();
  zor::ui::PopUpButton* menu = popup();
  if (!p || !menu || !ctrlPPDInfoArrayRef) return 0;
  const std::string k = keyword();
  if (kForm().greysAgainstSettings) {
    // Each item the PPD leaves enabled is looked at only when a rule can
    // grey it: an array in the settings, or the interposer on this option.
    const ArrayRule arrays(p);
    bool interposer = false;
    if (InterposerOn(p))
      for (const InterposerRow* row = Tray8InterposerConstrainInfo; row->option; ++row)
        if (k == row->option) interposer = true;
    // Menu item i and row i describe the same choice. The loop does not run at all when there is
    // neither an array nor an interposer row for this option.
    for (size_t i = 0; (!arrays.empty() || interposer) && i < ctrlPPDInfoArrayRef->size(); ++i) {
      const zor::ui::MenuItem* item = menu->itemAtIndex(static_cast<int>(i));
      // Items already greyed are passed over: this pass only takes choices away and never enables
      // one.
      if (!item || !item->enabled) continue;
      const std::string& c = (*ctrlPPDInfoArrayRef)[i][kRowChoice];
      bool disabled = arrays.Conflicts(k + ":" + c);
      if (interposer)
        for (const InterposerRow* row = Tray8InterposerConstrainInfo; row->option; ++row)
          if (k == row->option && c == row->choice) disabled = true;
      if (disabled) menu->setItemEnabled(static_cast<int>(i), false);
    }
  }
  // One request is sent for each rule in force, so two rules give two requests on the list and two
  // on its title.
  for (int n = KeywordRuleCount(p, k); n > 0; --n) DisableWithTitle();
  return 0;
}

bool PFList::UIEventHandler() {
  // The old value must be read before the library's handler runs, since that handler may store the
  // new one.
  const int32_t before = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  const bool changedBefore = valueDidChange;
  const bool answer = PFBasePPDPopupListExt::UIEventHandler();
  if (zor::ui::PopUpButton* menu = popup())
    if (menu->indexOfSelectedItem() + 1 == before) valueDidChange = changedBefore;
  return answer;
}

// ---------------------------------------------------------------------------

bool PFCoverList::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  const bool r = PFList::InitializeCtrl(bundle, ppd);
  // The tag is set after the base step, when the control's view exists, so that the control can be
  // found by it.
  if (controlTag && ControlPtr) ControlPtr->setTag(controlTag);
  return r;
}

bool PFListExt::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // The base write is reached only if the list's own step succeeds; a refusal or an unchanged
  // value reported as false leaves the settings key untouched.
  if (!PFCoverList::SetValueToTicket(settings, lock)) return false;
  return BaseSetValueToTicket(settings, lock);
}

bool PFListExt::UIEventHandler() {
  zor::ui::PopUpButton* menu = popup();
  PrintFeaturesZRPDE* p = panel();
  if (menu && p && ctrlUIDataBlkPtr) {
    // Compared before the base handler runs, while the block still holds the previous value. Item
    // 1 has no settings to ask for, and choosing the same item again does not reopen the window.
    const int32_t chosen = menu->indexOfSelectedItem() + 1;
    if (chosen != ctrlUIDataBlkPtr->intValue() && chosen > 1 && p->getSepWnd())
      p->getSepWnd()->ActivateWindow();
  }
  return PFCoverList::UIEventHandler();
}

// Answers false as soon as one of the lists named by ctrlBringConsArray has its "MSI" choice
// selected. With no panel, no tags, or none of the lists found, the answer is true and the cover
// type is greyed at its default.
bool PFCoverTypeList::isDisabledAndRestoreDefault() const {
  PrintFeaturesZRPDE* p = panel();
  if (!p || ctrlBringConsArray.empty()) return true;
  for (int32_t tag : ctrlBringConsArray) {
    auto* list = dynamic_cast<PPDPopupControl*>(p->GetPanelControl(&tag));
    if (!list || !list->GetPopUpButton()) continue;
    // A negative index means that the list offers no such choice, so it cannot keep the cover type
    // enabled.
    const int msi = list->GetSFStringArrayIndex("MSI");
    if (msi >= 0 && list->GetPopUpButton()->indexOfSelectedItem() == msi) return false;
  }
  return true;
}

int PFCoverTypeList::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  const int r = PFList::UpdateConflictsPanelControlFromPPD(ppd);
  if (r != 0) return r;
  // The counts were reset by the list's step: greying here is one more
  // counted request, given back at the next refresh.
  if (isDisabledAndRestoreDefault()) {
    // The default is put on screen along with the greying, so the greyed list does not go on
    // showing a choice that no longer applies.
    SetDefaultValueToUI();
    DisableWithTitle();
  }
  return 0;
}

bool PFCoverTypeList::GetValueToPreset() {
  PrintFeaturesZRPDE* p = panel();
  if (!p || !m_ptPPDOptions || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr) return false;
  const int idx = MarkedChoiceIndex(p->ppd(), keyword());
  // The marked choice must have a row, since both the conflict column and the value are taken from
  // that position.
  if (idx < 0 || static_cast<size_t>(idx) >= ctrlPPDInfoArrayRef->size()) return false;
  // A conflicting choice is not adopted: the value block keeps its previous value, and the method
  // still goes on and reports success.
  if ((*ctrlPPDInfoArrayRef)[idx][kRowConflict] != kConflictTrue) {
    // Presets ask the host nothing where the host hears every write.
    if (!kForm().tellsHostAtEveryWrite && !PPDMarkOptionByIndex(p->ppd(), idx)) return false;
    ctrlDataBlkPtr->setIntValue(idx + 1);
  }
  // Here the mailbox state alone restores the default; unlike in PFList, the keyword lists are not
  // consulted.
  if (p->getPrintTypeMailbox()) SetControlValueToDefault();
  return true;
}

bool PFEjectOptionsListCtrl::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // The settings key is written before the host is asked, the reverse of PFListExt. The number is
  // therefore stored even when the list's step then returns false for an unchanged or refused
  // choice.
  if (!BaseSetValueToTicket(settings, lock)) return false;
  return PFList::SetValueToTicket(settings, lock);
}

bool PFOffsetStackingListCtrl::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // Settings first, then host, as for the eject options: the stored number does not depend on the
  // host's answer.
  if (!BaseSetValueToTicket(settings, lock)) return false;
  return PFList::SetValueToTicket(settings, lock);
}

bool PFOffsetStackingListCtrl::UIEventHandler() {
  zor::ui::PopUpButton* menu = popup();
  PrintFeaturesZRPDE* p = panel();
  if (menu && p && ctrlUIDataBlkPtr) {
    const int32_t chosen = menu->indexOfSelectedItem() + 1;
    if (chosen != ctrlUIDataBlkPtr->intValue()) {
      OffsetWindow* w = nullptr;
      // Values 4 and 5 are the fourth and fifth items, the same numbers PFSetupButton tests. The
      // window opens only when the choice differs from the previous value, which the block still
      // holds at this point.
      if (chosen == 4) w = p->getOffsetStackingPagesWnd();
      if (chosen == 5) w = p->getOffsetStackingUnitsWnd();
      if (w) w->ActivateWindow();
    }
  }
  return PFList::UIEventHandler();
}

// ---------------------------------------------------------------------------
// PFCheckBox

int32_t PFCheckBox::committedValue() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 0; }

bool PFCheckBox::GetValueToPreset() {
  PrintFeaturesZRPDE* p = panel();
  if (kForm().tellsHostAtEveryWrite) {
    // The library's preset (the PPD's marked choice, no host question).
    if (!PPDCheckBoxExt::GetValueToPreset()) return false;
    if (RestoreRuleActive(p, keyword())) SetControlValueToDefault();
    return true;
  }
  if (!p || !ctrlDataBlkPtr || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->size() < 2) return false;
  const int idx = MarkedChoiceIndex(p->ppd(), keyword());
  // A check box has two choices, so an index other than 0 or 1 cannot be turned into a state and
  // the preset fails.
  if (idx < 0 || idx > 1) return false;
  // The host is asked before the value is stored, so a refusal leaves the old state in the block.
  if (!AskHost((*ctrlPPDInfoArrayRef)[idx][kRowChoice])) return false;
  // Choice index and box state are separate numberings. StateOfChoiceIndex converts here and
  // ChoiceIndexOfState converts back at the write, so the two must stay inverse to each other.
  ctrlDataBlkPtr->setIntValue(StateOfChoiceIndex(idx));
  if (RestoreRuleActive(p, keyword())) SetControlValueToDefault();
  return true;
}

void PFCheckBox::SetValueFromUIToControl() {
  PrintFeaturesZRPDE* p = panel();
  if (!p) return;
  const std::string k = keyword();
  // Both the mailbox and the special-page rule end here with the default committed. This differs
  // from PFList, where the screen value still replaces the default under the special-page rule.
  if ((p->getPrintTypeMailbox() && KeywordInList(kYWMailboxConstrainandRestoreDefaultArray(), k)) ||
      (p->getSpecialPage() && KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, k))) {
    SetControlValueToDefault();
    return;
  }
  // Under the watermark rule alone the default is set first and the library's step below then
  // commits the state on screen.
  if (p->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, k))
    SetControlValueToDefault();
  PPDCheckBoxExt::SetValueFromUIToControl();
}

bool PFCheckBox::SetValueToTicket(zor::PrintSettings*, bool) {
  if (kForm().tellsHostAtEveryWrite) {
    // Changed or not: the choice of the state, as the box marked it.
    if (!ctrlDataBlkPtr || !panel() || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->size() < 2)
      return false;
    // In this branch every state other than 1 is taken as off, so the index comes from 0 or 1
    // alone.
    const int c = ChoiceIndexOfState(ctrlDataBlkPtr->intValue() == 1 ? 1 : 0);
    return AskHost((*ctrlPPDInfoArrayRef)[c][kRowChoice]);
  }
  if (!ctrlDataBlkPtr || !panel() || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->size() < 2 ||
      !valueDidChange)
    return false;
  const int c = ChoiceIndexOfState(ctrlDataBlkPtr->intValue());
  // The state is converted as it stands in this branch, so the index is checked before it selects
  // a row.
  if (c < 0 || c > 1) return false;
  if (!AskHost((*ctrlPPDInfoArrayRef)[c][kRowChoice])) return false;
  // Cleared only after the host has accepted; after a refusal the flag stays set and the next
  // write asks again.
  valueDidChange = false;
  return true;
}

int PFCheckBox::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  // Rows are rebuilt first because the loop below reads their conflict column, and the counts are
  // reset before any new request is sent.
  BuildRows(ppd);
  ResetStatus();
  PrintFeaturesZRPDE* p = panel();
  if (!ctrlPPDInfoArrayRef) return 0;
  // The state left by the last row counts: a conflicting row greys the box;
  // otherwise the last row applies the conflict arrays, and every row the
  // keyword rules, each one counted request.
  bool greyed = false;
  int rules = 0;
  const size_t rows = ctrlPPDInfoArrayRef->size();
  // With conflicts (true, false) the second row clears the grey, leaving only the rules. With
  // (false, true) the box is greyed and the rule count from the first row is kept, so one rule
  // gives two requests in all.
  for (size_t i = 0; i < rows; ++i) {
    if ((*ctrlPPDInfoArrayRef)[i][kRowConflict] == kConflictTrue) {
      greyed = true;
      continue;
    }
    greyed = false;
    rules = 0;
    if (!p) continue;
    // The arrays are checked once, at the last row, and just for the choice "True": turning the
    // feature on is what can conflict.
    if (kForm().greysAgainstSettings && i + 1 == rows && ArrayRule(p).Conflicts(keyword() + ":True"))
      greyed = true;
    rules = KeywordRuleCount(p, keyword());
  }
  if (greyed) Disable();
  for (; rules > 0; --rules) Disable();
  return 0;
}

int PFCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  PrintFeaturesZRPDE* p = panel();
  if (!dict || !order || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->size() < 2 ||
      !ctrlDataBlkPtr || !p || !titleTextRef)
    return 0;
  const int32_t v = RestoreRuleActive(p, keyword()) ? defaultValue : committedValue();
  const int c = ChoiceIndexOfState(v);
  std::string text = (*ctrlPPDInfoArrayRef)[c][kRowText];
  // An overlong text is dropped, not shortened, so the summary line still appears but with an
  // empty value.
  if (text.size() > kPPDCheckBoxSummaryMaxBytes) text.clear();  // the 24-byte buffer
  (*dict)[*titleTextRef] = text;
  order->push_back(*titleTextRef);
  return 0;
}

bool PFCheckBoxExt::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // As in PFListExt, the settings key follows the host: it is not written when the check box's own
  // step returns false.
  if (!PFCheckBox::SetValueToTicket(settings, lock)) return false;
  return BaseSetValueToTicket(settings, lock);
}

// ---------------------------------------------------------------------------
// PFNonPPDCheckBox

void PFNonPPDCheckBox::CreateControl(CheckBoxCtrlIniData* iniData, const ConstrainArray* constrain,
                                     const AccessInfo* access, const char* user, int index,
                                     int group, View* parentGroup,
                                     const CtrlPositionData* positionInfo, int32_t tag) {
  // No view is handed to the library here, because InitializeCtrl creates the button itself.
  CheckBox::CreateControl(nullptr, iniData, constrain, access, user);
  indexInPanel = index;
  ctrlInWhichGroup = group;
  ppdCtrlPositionDataPtr = positionInfo;
  parentGroupBox = parentGroup;
  controlTag = tag;
  // The y of 0 is provisional; GetControlPosition works it out from the row index before the frame
  // is set.
  CheckBoxCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->xOffset) : 0, 0, 250,
                        kControlHeight};
}

void PFNonPPDCheckBox::GetControlPosition() {
  CheckBoxCtrlBounds.y = PPDRowY(ppdCtrlPositionDataPtr, indexInPanel);
}

bool PFNonPPDCheckBox::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  GetControlPosition();
  // The button is made once and reused if initialisation runs again. The shared pointer keeps it
  // alive, while ControlPtr merely points at it.
  if (!buttonRef) buttonRef = std::make_shared<Button>(ButtonType::Switch);
  buttonRef->setFrame(CheckBoxCtrlBounds);
  buttonRef->setTag(controlTag);
  ControlPtr = buttonRef.get();
  // The superview test keeps a repeated initialisation from adding the button to the same group
  // box again.
  if (parentGroupBox && buttonRef->superview() != parentGroupBox) parentGroupBox->addSubview(buttonRef);
  // The library's step comes last, when ControlPtr, the frame and the tag are all set.
  return CheckBox::InitializeCtrl(bundle, ppd);
}

bool PFNonPPDCheckBox::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !ctrlDataAccessInfoPtr || !ctrlDataBlkPtr) return false;
  std::string text;
  // Without a stored text the preset fails and the value block keeps what it had.
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text)) return false;
  ctrlDataBlkPtr->setIntValue(SaturatingAtoi(text) ? 1 : 0);
  // The state goes to the screen straight away, so no separate step is needed to show it after a
  // preset.
  SetControlValueToUI();
  return true;
}

int PFNonPPDCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !ctrlDataBlkPtr || !checkboxctrlIniDataPtr || !ToGetSummaryText()) return 0;
  zor::Bundle* bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  const std::string t = LocalizedString(bundle, checkboxctrlIniDataPtr->titleKey);
  (*dict)[t] = LocalizedString(bundle, ctrlDataBlkPtr->intValue() ? "On" : "Off");
  order->push_back(t);
  return 0;
}

bool PFNonPPDCheckBox::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // Greyed by the booklet list's first item: the margin is off.
  if (ctrlDataBlkPtr && ctrlConstrainCount > 0) ctrlDataBlkPtr->setIntValue(0);
  return CheckBox::SetValueToTicket(settings, lock);
}

// ---------------------------------------------------------------------------
// PFGroupList

bool PFGroupList::InitializeMenu(zor::Bundle*, ppd_file_t*) {
  zor::ui::PopUpButton* menu = GetPopUpButton();
  if (!menu || !ctrlParentPanelPtr) return false;
  menu->removeAllItems();
  // An item's position in this menu is its group number in DoControlHideConstrain, so the names
  // must stay in group order.
  if (std::vector<std::string>* names = ctrlParentPanelPtr->getGroupNameStrArrayRef()) {
    for (const auto& name : *names) {
      menu->addItemWithTitle(name);
      // The name just added is the last item, hence the index of one less than the count.
      menu->itemAtIndex(menu->numberOfItems() - 1)->representedObject = name;
    }
  }
  // An empty menu gets -1, which means no selection.
  menu->selectItemAtIndex(menu->numberOfItems() > 0 ? 0 : -1);
  return true;
}

int PFGroupList::DoControlHideConstrain() {
  zor::ui::PopUpButton* menu = GetPopUpButton();
  std::vector<BaseControl*>* controls =
      ctrlParentPanelPtr ? ctrlParentPanelPtr->getCtrlGroupArrayRef() : nullptr;
  if (!menu || !controls) return 0;
  const int selected = menu->indexOfSelectedItem();
  for (BaseControl* c : *controls) {
    if (!c) continue;
    // Shows the controls of the chosen group and hides the rest. With group 1 selected, a control
    // of group 1 appears and those of groups 0 and 2 disappear; null entries are skipped.
    if (c->GetCtrlInWhichGroup() == selected)
      c->PPDCtrlShow();
    else
      c->PPDCtrlHide();
  }
  return 0;
}

// Choosing a group only changes what is visible, not a print setting, so it adds no summary line.
int PFGroupList::GetSummaryText(SummaryDictionary*, SummaryOrder*) { return 0; }

// ---------------------------------------------------------------------------
// PFSetupButton

void PFSetupButton::CreateControl(View* button, const char* titleKey, int index, int group,
                                  Opens opens, int32_t tag) {
  BaseButton::CreateControl(button, titleKey);
  indexInPanel = index;
  ctrlInWhichGroup = group;
  opens_ = opens;
  controlTag = tag;
  // The x comes from the edition's button offset, and the y is filled in by GetControlPosition
  // when the button is initialised.
  ControlBounds = {kTitleHoffset + kForm().buttonHoffset, 0, 100, kControlHeight};
}

void PFSetupButton::GetControlPosition() { ControlBounds.y = RowY(indexInPanel); }

bool PFSetupButton::InitializeCtrl(zor::Bundle* bundle, ppd_file_t*) {
  // The view must have been given to CreateControl: unlike PFNonPPDCheckBox, this class does not
  // make its own.
  if (!ControlPtr) return false;
  GetControlPosition();
  ControlPtr->setFrame(ControlBounds);
  // The tag is still set when the title fails; the failure is reported only through the return
  // value.
  const bool titled = InitializeTitle(bundle);
  if (controlTag) ControlPtr->setTag(controlTag);
  return titled;
}

bool PFSetupButton::UIEventHandler() {
  PrintFeaturesZRPDE* p = PanelOf(this);
  if (!p) return false;
  FinishingWindow* w = nullptr;
  switch (opens_) {
    case Opens::Separator: w = p->getSepWnd(); break;
    case Opens::TabMargin: w = p->getTabMarginWnd(); break;
    case Opens::NumInSeq: w = p->getNumInSeqWnd(); break;
    case Opens::Booklet: w = p->getBookletMarginWnd(); break;
    case Opens::Trimmer: w = p->getTrimmerWnd(); break;
    case Opens::Offset: {
      // The offset button serves two windows, picked by the list's value. Any other value, or a
      // window that does not exist, returns false here, whereas the other cases return true even
      // without a window.
      const int v = p->getOffsetStackingValue();
      if (v == 4) w = p->getOffsetStackingPagesWnd();
      else if (v == 5) w = p->getOffsetStackingUnitsWnd();
      else return false;
      if (!w) return false;
      break;
    }
  }
  if (w) w->ActivateWindow();
  return true;
}

}  // namespace features
