/*
 * Binds a check box to a two-choice PPD option, whichever order the PPD lists the choices in.
 * ChoiceIndexOfState and StateOfChoiceIndex hold the mapping between state and choice, and
 * marking, default, preset and summary go through it. After a click the plain box's steps run
 * first, then SetPPD marks the choice, in the PPD itself or by asking the host, as
 * Form().ppdControlsMarkThemselves says. InitializeCtrl must run before this, since it makes the
 * rows and the choice list that marking needs.
 */
#include "CommonSource/PDEBase/PPDCheckBox.h"

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

namespace pdebase {

void PPDCheckBox::CreateControl(zor::ui::View *button, const char *ppdKey, CheckBoxCtrlIniData *iniData,
                                const ConstrainArray *constrain, const AccessInfo *access, const char *user) {
  CheckBox::CreateControl(button, iniData, constrain, access, user);
  BindPPDKey(ppdKey);
  // BindPPDKey has just dropped the old list, so the new one can only be made after it. While it
  // is empty, ChoiceIndexOfState answers -1.
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
}

void PPDCheckBox::RememberPPDDefault(int32_t value) {
  KeepPPDDefault(value);
  // Controls sharing this record overwrite each other's value here; GetDefaultDataBlk therefore
  // answers from the copy KeepPPDDefault made.
  if (checkboxctrlIniDataPtr) checkboxctrlIniDataPtr->defaultState = static_cast<uint32_t>(value);
}

// Reads the list without a null test, so callers check it first. The first matching name wins, and
// the fallback 1 is given even if there is a single row.
int PPDCheckBox::OffChoiceIndex() const {
  for (size_t i = 0; i < ctrlPPDInfoArrayRef->size(); ++i)
    if (IsOffChoiceKeyword((*ctrlPPDInfoArrayRef)[i][kRowChoice].c_str())) return static_cast<int>(i);
  return 1;
}

int PPDCheckBox::ChoiceIndexOfState(int32_t state) const {
  if (!ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return -1;
  const int off = OffChoiceIndex();
  // For rows Off, On the off index is 0, so state 1 gives 1; for True, False it is 1, so state 1
  // gives 0. With one row the result can lie past the end, which callers check.
  return state == 0 ? off : (off == 0 ? 1 : 0);
}

int32_t PPDCheckBox::StateOfChoiceIndex(int index) const {
  if (!ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return 0;
  return index == OffChoiceIndex() ? 0 : 1;
}

int32_t PPDCheckBox::StateOfChoice(const char *keyword) const {
  if (ctrlPPDInfoArrayRef)
    for (size_t i = 0; i < ctrlPPDInfoArrayRef->size(); ++i)
      if ((*ctrlPPDInfoArrayRef)[i][kRowChoice] == keyword) return StateOfChoiceIndex(static_cast<int>(i));
  // No row has this keyword, so the name alone decides: "None" is state 0, a name that is no off
  // word is state 1.
  return IsOffChoiceKeyword(keyword) ? 0 : 1;
}

bool PPDCheckBox::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  std::optional<std::string> title;
  GetUITitleFromPPD(ppd, kPPDMainKey, &title);
  titleTextRef.reset();
  if (title) titleTextRef = zor::text::CutUTF8(*title, 255);
  const bool titled = InitializeTitle(bundle);
  // The rows come before the default, because GetDefaultValueFromPPD looks the default keyword up
  // in them and fails on an empty list.
  if (ppd && kPPDMainKey && PanelHash()) {
    BuildRows(ppd);
    std::optional<std::string> def;
    GetUIDefaultFromPPD(ppd, kPPDMainKey, &def);
    int32_t state = 0;
    if (def && GetDefaultValueFromPPD(def->c_str(), &state)) RememberPPDDefault(state);
  }
  if (titled) AllocateDataBlocks(kIntBlockSize);
  m_ptPPDOptions = (ppd && kPPDMainKey) ? zor::ppd::FindOption(ppd, kPPDMainKey) : nullptr;
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

bool PPDCheckBox::InitializeTitle(zor::Bundle *bundle) {
  (void)bundle;
  // The answer tells whether there is a title, not whether a button took it; InitializeCtrl
  // allocates the data blocks on it.
  if (!titleTextRef) return false;
  if (zor::ui::Button *button = GetButton()) button->setTitle(*titleTextRef);
  return true;
}

bool PPDCheckBox::SetControlValueToUI() {
  zor::ui::Button *button = GetButton();
  if (!ctrlDataBlkPtr || !button) return false;
  const int before = button->state();
  button->setState(ctrlDataBlkPtr->intValue());
  if (button->state() != before) valueDidChange = true;
  // Every display of the committed value marks it in the PPD.
  if (Form().ppdControlsMarkThemselves)
    if (ppd_file_t *ppd = PanelPPD()) RestorePPD(ppd);
  return true;
}

bool PPDCheckBox::RestorePPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  const int32_t state = ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : -1;
  // Without a data block there is no value to restore, which counts as success and leaves the
  // marks alone.
  if (state < 0) return true;
  return PPDMarkOptionByIndex(ppd, state);
}

bool PPDCheckBox::PPDMarkOptionByIndex(ppd_file_t *ppd, int state) {
  if (Form().ppdControlsMarkThemselves) {
    if (!ppd || state < 0 || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return false;
    const int index = ChoiceIndexOfState(state == 1 ? 1 : 0);
    if (static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size()) return false;
    return MarkChoiceInPPD(ppd, (*ctrlPPDInfoArrayRef)[index][kRowChoice]);
  }
  // Having nothing to mark is success here but failure in the branch above. UIEventHandler takes
  // false from this branch as a refusal and puts the old state back.
  if (!ppd || state < 0 || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return true;
  const int index = ChoiceIndexOfState(state);
  if (index < 0 || static_cast<size_t>(index) >= m_paPPDChoices.size() || !m_paPPDChoices[index]) return false;
  const std::string &choice = m_paPPDChoices[index]->ppdTitle();
  if (choice.empty()) return false;
  return AskHost(choice);
}

bool PPDCheckBox::UIEventHandler() {
  if (Form().ppdControlsMarkThemselves) {
    // The steps first, then the mark; a conflicting mark stays and skips
    // the panel's conflict refresh.
    const bool answer = CheckBox::UIEventHandler();
    ppd_file_t *ppd = PanelPPD();
    if (ppd && SetPPD(ppd)) ctrlParentPanelPtr->UpdateConflictsPanelControlFromPPD(ppd);
    return answer;
  }
  // Taken before the steps run, since a refusal needs it to put the button and the data block
  // back.
  const int32_t previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  const bool answer = CheckBox::UIEventHandler();
  ppd_file_t *ppd = PanelPPD();
  if (!ppd) return answer;
  if (SetPPD(ppd)) {
    ctrlParentPanelPtr->UpdateConflictsPanelControlFromPPD(ppd);
    valueDidChange = true;
  } else if (zor::ui::Button *button = GetButton()) {
    // Back to the state before the event; the steps run again so that the
    // controls the tables name return as well.
    button->setState(previous);
    CheckBox::UIEventHandler();
    if (ctrlUIDataBlkPtr) ctrlUIDataBlkPtr->setIntValue(previous);
  }
  return answer;
}

bool PPDCheckBox::SetPPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey) return false;
  // Marks what the button shows now, while RestorePPD marks the committed value in ctrlDataBlkPtr.
  UIDataBlk *ui = GetValueFromUI();
  const int32_t state = ui ? ui->intValue() : -1;
  if (state < 0) return true;
  return PPDMarkOptionByIndex(ppd, state);
}

bool PPDCheckBox::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  return true;
}

bool PPDCheckBox::BaseSetValueToTicket(zor::PrintSettings *settings, bool lock) {
  return BaseControl::SetValueToTicket(settings, lock);
}

bool PPDCheckBox::GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value) {
  if (value) *value = 0;
  if (!ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty() || !defaultKeyword || !value) return false;
  // The same mapping as the preset and the marking: a default "On" of an
  // Off/On option is state 1. A default no choice names is off.
  for (size_t i = 0; i < ctrlPPDInfoArrayRef->size(); ++i)
    if ((*ctrlPPDInfoArrayRef)[i][kRowChoice] == defaultKeyword) {
      *value = StateOfChoiceIndex(static_cast<int>(i));
      break;
    }
  return true;
}

bool PPDCheckBox::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !m_ptPPDOptions) return false;
  ppd_file_t *ppd = PanelPPD();
  ppd_choice_t *marked = ppd ? zor::ppd::MarkedChoice(ppd, kPPDMainKey) : nullptr;
  // The state of the marked choice by the same rule that maps states to
  // choices, so that a box of an Off/On option shows what is marked.
  if (Form().ppdControlsMarkThemselves) {
    if (!marked || !ctrlDataBlkPtr) return false;
    ctrlDataBlkPtr->setIntValue(StateOfChoice(marked->choice));
    return true;
  }
  // No marked choice is not an error: the data block keeps its value. A marked one is first put to
  // the host, and a refusal leaves the block untouched too.
  if (!marked) return true;
  if (!AskHost(marked->choice)) return false;
  if (!ctrlDataBlkPtr) return false;
  ctrlDataBlkPtr->setIntValue(StateOfChoice(marked->choice));
  return true;
}

int PPDCheckBox::Open() {
  if (ppd_file_t *ppd = PanelPPD()) {
    // The order matters: conflicts are refreshed, the marked choice goes into the data block, the
    // block is shown on the button, and then the event is simulated. Showing before loading would
    // display the old value.
    UpdateConflictsPanelControlFromPPD(ppd);
    GetValueToPreset();
    SetControlValueToUI();
    SimulationUIEventHandler();
  }
  return 0;
}

bool PPDCheckBox::SetDefaultValueToUI() {
  CheckBox::SetDefaultValueToUI();
  if (ppd_file_t *ppd = PanelPPD()) SetPPD(ppd);
  return true;
}

int PPDCheckBox::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order || !ctrlDataBlkPtr || !titleTextRef || !ctrlPPDInfoArrayRef) return 0;
  // The summary follows the committed value, not the button, and is left out when the state has no
  // row.
  const int index = ChoiceIndexOfState(ctrlDataBlkPtr->intValue());
  if (index < 0 || static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size()) return 0;
  (*dict)[*titleTextRef] =
      zor::text::CutUTF8((*ctrlPPDInfoArrayRef)[index][kRowText], kPPDCheckBoxSummaryMaxBytes);
  order->push_back(*titleTextRef);
  return 0;
}

}  // namespace pdebase
