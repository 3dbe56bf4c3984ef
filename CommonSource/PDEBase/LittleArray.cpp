/*
 * Moves an integer between a stepper, the control's value blocks, the print settings and the
 * preferences. GetValueFromUI copies the stepper into the UI block, SetValueFromUIToControl copies
 * that into the control block, and the ticket, summary and preference text are made from the
 * control block. InitializeCtrl has to run first, as it allocates the blocks. lastValue is kept
 * apart from both blocks and changes only where a default, a preset or a caller sets it.
 */
#include "CommonSource/PDEBase/LittleArray.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

// Only records what it is given; range and blocks wait for InitializeCtrl. iniData is kept by
// pointer, so it must outlive the control.
void LittleArray::LittleArrayControl(zor::ui::View *stepper, LittleArrayIniData *iniData,
                                     const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                     const char *titleStr) {
  BaseControl::CreateControl(stepper);
  littleArrayIniDataPtr = iniData;
  StoreRecords(constrain, access, user);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
  titleTextRef = titleStr ? titleStr : "";
  lastValue = iniData ? iniData->defaultValue : 0;
}

// Null when the view is missing or is no stepper, so callers test the result.
zor::ui::Stepper *LittleArray::GetStepper() const { return dynamic_cast<zor::ui::Stepper *>(ControlPtr); }

bool LittleArray::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minValue, littleArrayIniDataPtr->maxValue);
  AllocateDataBlocks(kIntBlockSize);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
  return true;
}

// Sets the range again but allocates no blocks here, and answers true whatever the base step says.
bool LittleArray::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseControl::ReInitializeCtrl(bundle, ppd);
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minValue, littleArrayIniDataPtr->maxValue);
  return true;
}

bool LittleArray::SetControlValueToUI() {
  zor::ui::Stepper *stepper = GetStepper();
  if (!ctrlDataBlkPtr || !stepper) return false;
  stepper->setIntValue(ctrlDataBlkPtr->intValue());
  return true;
}

bool LittleArray::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::Stepper *stepper = GetStepper();
  if (!stepper || !value) return false;
  int32_t v = 0;
  // Copied bytewise, so value needs no int32_t alignment.
  std::memcpy(&v, value, sizeof v);
  stepper->setIntValue(v);
  return true;
}

bool LittleArray::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  if (!ctrlDataBlkPtr || !littleArrayIniDataPtr) return false;
  int32_t v = ctrlDataBlkPtr->intValue();
  // Both ends are allowed: with a range of 1 to 99, 1 and 99 go on to the base class, while 0 and
  // 100 answer false before it is called.
  if (v < littleArrayIniDataPtr->minValue || v > littleArrayIniDataPtr->maxValue) return false;
  return BaseControl::SetValueToTicket(settings, lock);
}

// A missing stepper is no failure: the value read still becomes lastValue. When the ticket gives
// no value, both stay unchanged.
bool LittleArray::GetValueToPreset() {
  int32_t v = 0;
  if (!IntBlockFromTicket(&v)) return false;
  if (zor::ui::Stepper *stepper = GetStepper()) stepper->setIntValue(v);
  lastValue = v;
  return true;
}

// The result is 0 in every case; the summary is delivered through dict and order.
int LittleArray::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!ToGetSummaryText() || !dict || !order || !ctrlDataBlkPtr) return 0;
  int32_t v = ctrlDataBlkPtr->intValue();
  char text[32] = {};
  ConvertIntToFloatStr(&v, text, sizeof text);
  if (!titleTextRef.empty()) {
    (*dict)[titleTextRef] = text;
    // The dictionary sorts by title, so the display order has to be recorded separately.
    order->push_back(titleTextRef);
  }
  return 0;
}

bool LittleArray::ConvertFromPreferenceString(const char *text) { return IntBlockFromPreferenceString(text); }

bool LittleArray::ConvertToPreferenceString(char *buffer) { return IntBlockToPreferenceString(buffer); }

bool LittleArray::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // The limit is kTicketBufferSize, so the caller's buffer must be at least that large.
  std::snprintf(buffer, kTicketBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

// Reads the UI block, not the stepper, so a fresh value arrives only after GetValueFromUI.
void LittleArray::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !GetStepper()) return;
  ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

void LittleArray::SetRange(int32_t minValue, int32_t maxValue) {
  zor::ui::Stepper *stepper = GetStepper();
  if (!stepper) return;
  // The order keeps the minimum from passing the maximum between the two calls. Going from 0..10
  // to 20..30, 20 is above 10, so the maximum rises to 30 first. Going from 50..100 to 0..10, the
  // minimum drops to 0 first.
  if (minValue > stepper->maxValue()) {
    stepper->setMaxValue(maxValue);
    stepper->setMinValue(minValue);
  } else {
    stepper->setMinValue(minValue);
    stepper->setMaxValue(maxValue);
  }
}

// Without a stepper the block keeps its earlier value; before the blocks are allocated the answer
// is null.
UIDataBlk *LittleArray::GetValueFromUI() {
  zor::ui::Stepper *stepper = GetStepper();
  if (ctrlUIDataBlkPtr && stepper) ctrlUIDataBlkPtr->setIntValue(stepper->intValue());
  return ctrlUIDataBlkPtr.get();
}

DataBlk *LittleArray::GetValueFromControl() { return ctrlDataBlkPtr.get(); }

// Points into the panel's own record, so the caller must not free it; null goes with a size of 0
// from GetIniDataSize.
const void *LittleArray::GetIniDataBlk() {
  return littleArrayIniDataPtr ? &littleArrayIniDataPtr->initialValue : nullptr;
}
const void *LittleArray::GetDefaultDataBlk() {
  return littleArrayIniDataPtr ? &littleArrayIniDataPtr->defaultValue : nullptr;
}
int LittleArray::GetDefaultDataSize() { return littleArrayIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }
int LittleArray::GetIniDataSize() { return littleArrayIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

bool LittleArray::SetDefaultValueToUI() {
  if (Form().earlierSmallControls) {
    // The base Default step: the stepper shows the default; lastValue,
    // which the stepper's undo relies on, stays.
    zor::ui::Stepper *stepper = GetStepper();
    if (ctrlDataBlkPtr && littleArrayIniDataPtr && stepper)
      stepper->setIntValue(static_cast<int32_t>(littleArrayIniDataPtr->defaultValue));
    return true;
  }
  // In the standard form only lastValue takes the default; the stepper and the blocks are not
  // touched here.
  if (littleArrayIniDataPtr) lastValue = littleArrayIniDataPtr->defaultValue;
  return true;
}

}  // namespace pdebase
