/*
 * Ties a stepper to a PPD option whose choices are whole numbers. InitializeCtrl reads the
 * option's rows, default and title, then makes the value block and sets the range; the other
 * methods depend on that state. Open takes the marked choice, asks the panel's host to accept it
 * and displays the number. A click is compared with lastValue, which restoring a choice also
 * updates, and the summary goes back from the number to the row's text.
 */
#include "CommonSource/PDEBase/PPDLittleArrayControl.h"

#include <cstdlib>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

namespace pdebase {

void PPDLittleArrayControl::CreateControl(zor::ui::View *stepper, LittleArrayIniData *iniData, const char *ppdKey,
                                          const ConstrainArray *constrain, const AccessInfo *access,
                                          const char *user) {
  LittleArrayControl(stepper, iniData, constrain, access, user, nullptr);
  // Only the pointer is kept, so the keyword must live as long as the control uses it.
  kPPDMainKey = ppdKey;
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  lastValue = 0;
}

// A missing PPD or panel table is no failure: the rows stay empty, the default and title are left
// alone, and the block and range are still set up.
bool PPDLittleArrayControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  if (ppd) {
    ConstraintMultimap *hash = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
    if (hash && kPPDMainKey) InitializeValueFromPPD(ppd, hash, ctrlPPDInfoArrayRef.get(), kPPDMainKey);
    if (kPPDMainKey && !ctrlPPDInfoArrayRef->empty()) {
      std::optional<std::string> def;
      GetUIDefaultFromPPD(ppd, kPPDMainKey, &def);
      // atoi reads "-3" as -3 and gives 0 for text with no leading number.
      if (def && littleArrayIniDataPtr) littleArrayIniDataPtr->defaultValue = std::atoi(def->c_str());
      std::optional<std::string> title;
      GetUITitleFromPPD(ppd, kPPDMainKey, &title);
      if (title) titleTextRef = *title;
    }
  }
  AllocateDataBlocks(kIntBlockSize);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minValue, littleArrayIniDataPtr->maxValue);
  // A null option here makes GetValueToPreset return false, so nothing is restored.
  m_ptPPDOptions = (ppd && kPPDMainKey) ? zor::ppd::FindOption(ppd, kPPDMainKey) : nullptr;
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

bool PPDLittleArrayControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  (void)ppd;
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minValue, littleArrayIniDataPtr->maxValue);
  return true;
}

// A missing or non-UTF-8 keyword, a missing panel and a missing host all count as a refusal.
bool PPDLittleArrayControl::AskHost(const std::string &choice) {
  if (!kPPDMainKey || !zor::text::IsValidUTF8(kPPDMainKey) || !ctrlParentPanelPtr) return false;
  zor::pde::HostCallback *host = ctrlParentPanelPtr->GetCurrentPDECallbackObj();
  return host && host->willChangePPDOptionKeyValue(kPPDMainKey, choice);
}

// The index only finds the choice; the value is the choice's text read as a number. With choices
// "-3" to "3" and "1" marked, the index is 4 and the value stored is 1.
bool PPDLittleArrayControl::GetValueToPreset() {
  if (!ctrlParentPanelPtr || !m_ptPPDOptions || !ctrlDataBlkPtr) return false;
  ppd_file_t *ppd = ctrlParentPanelPtr->GetCurrentPPD();
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || !ctrlPPDInfoArrayRef || static_cast<size_t>(index) >= ctrlPPDInfoArrayRef->size()) return false;
  ctrlDataBlkPtr->clear();
  if (static_cast<size_t>(index) >= m_paPPDChoices.size() || !m_paPPDChoices[index]) return true;
  const std::string &choice = m_paPPDChoices[index]->ppdTitle();
  if (!AskHost(choice)) return false;
  const int32_t value = std::atoi(choice.c_str());
  ctrlDataBlkPtr->setIntValue(value);
  // Kept in step with the block, so the next click is compared with the restored number.
  lastValue = value;
  return true;
}

int PPDLittleArrayControl::Open() {
  if (ctrlParentPanelPtr && ctrlParentPanelPtr->GetCurrentPPD()) {
    GetValueToPreset();
    LittleArray::SetControlValueToUI();
  }
  return 0;
}

int PPDLittleArrayControl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!ToGetSummaryText() || !dict || !order || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr) return 0;
  const int32_t value = ctrlDataBlkPtr->intValue();
  for (const PPDChoiceRow &row : *ctrlPPDInfoArrayRef) {
    // Matched as numbers, not as text; the first row with an equal number supplies the summary
    // text.
    if (std::atoi(row[kRowChoice].c_str()) != value) continue;
    const std::string title = zor::text::CutUTF8(titleTextRef, kPPDStepperSummaryMaxBytes);
    const std::string text = zor::text::CutUTF8(row[kRowText], kPPDStepperSummaryMaxBytes);
    if (title.empty() || text.empty()) return 0;
    (*dict)[title] = text;
    order->push_back(title);
    return 0;
  }
  return 0;
}

void PPDLittleArrayControl::RequestControlAction(zor::ui::View *sender) {
  (void)sender;
  zor::ui::Stepper *stepper = GetStepper();
  if (!stepper) return;
  const int32_t value = stepper->intValue();
  if (value == lastValue) {
    zor::ui::beep("stepper at the end of its range");
    return;
  }
  // lastValue is moved on only after the handler has been called.
  UIEventHandler();
  lastValue = value;
  GetValueFromUI();
}

}  // namespace pdebase
