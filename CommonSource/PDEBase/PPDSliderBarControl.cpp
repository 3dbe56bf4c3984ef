/*
 * Keeps the integer value of a slider that stands for a PPD option, and moves it between the view
 * and two value blocks. CreateControl only stores the records and the key; InitializeCtrl then
 * sets the range, builds the choice rows and allocates the blocks, so the value methods have
 * nothing to work on before it. A user's change goes from the slider to the on-screen block
 * through GetValueFromUI, and from there to the control block through SetValueFromUIToControl.
 */
#include "CommonSource/PDEBase/PPDSliderBarControl.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/PPDQuery.h"
#include "platform/views/Views.h"

namespace pdebase {

void PPDSliderBarControl::CreateControl(zor::ui::View *slider, const char *ppdKey, SliderBarIniData *iniData,
                                        const ConstrainArray *constrain, const AccessInfo *access,
                                        const char *user) {
  BaseControl::CreateControl(slider);
  sliderBarIniDataPtr = iniData;
  StoreRecords(constrain, access, user);
  BindPPDKey(ppdKey);
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  ctrlDataSize = static_cast<int>(kIntBlockSize);
}

// Null when the view is missing or is not a slider, so callers test the result.
zor::ui::Slider *PPDSliderBarControl::GetSlider() const { return dynamic_cast<zor::ui::Slider *>(ControlPtr); }

bool PPDSliderBarControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  zor::ui::Slider *slider = GetSlider();
  if (slider && sliderBarIniDataPtr) {
    slider->setMinValue(sliderBarIniDataPtr->minValue);
    slider->setMaxValue(sliderBarIniDataPtr->maxValue);
  }
  // Rows start from an empty object, so a second initialisation does not add to those of the
  // first.
  ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
  if (ppd && PanelHash() && kPPDMainKey) BuildRows(ppd);
  AllocateDataBlocks(kIntBlockSize);
  ctrlDataSize = static_cast<int>(kIntBlockSize);
  m_ptPPDOptions = (ppd && kPPDMainKey) ? zor::ppd::FindOption(ppd, kPPDMainKey) : nullptr;
  // Without a PPD or a key the option is null and the choice list comes out empty; the method
  // still returns true.
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

bool PPDSliderBarControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  (void)ppd;
  zor::ui::Slider *slider = GetSlider();
  if (slider && sliderBarIniDataPtr) {
    slider->setMinValue(sliderBarIniDataPtr->minValue);
    slider->setMaxValue(sliderBarIniDataPtr->maxValue);
  }
  return true;
}

bool PPDSliderBarControl::SetControlValueToUI() {
  zor::ui::Slider *slider = GetSlider();
  if (!ctrlDataBlkPtr || !slider) return false;
  // The value is the slider position itself, without the one-based shift that pop-ups use.
  slider->setIntValue(ctrlDataBlkPtr->intValue());
  return true;
}

bool PPDSliderBarControl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::Slider *slider = GetSlider();
  if (!slider || !value || !slider->isEnabled()) return false;
  int32_t v = 0;
  // Four bytes are read whatever size says, so value must point to at least that many. Neither
  // value block changes.
  std::memcpy(&v, value, sizeof v);
  slider->setIntValue(v);
  return true;
}

void PPDSliderBarControl::SetValueFromUIToControl() {
  if (ctrlDataBlkPtr && ctrlUIDataBlkPtr) ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

UIDataBlk *PPDSliderBarControl::GetValueFromUI() {
  zor::ui::Slider *slider = GetSlider();
  if (ctrlUIDataBlkPtr && slider) ctrlUIDataBlkPtr->setIntValue(slider->intValue());
  return ctrlUIDataBlkPtr.get();
}

DataBlk *PPDSliderBarControl::GetValueFromControl() { return ctrlDataBlkPtr.get(); }

bool PPDSliderBarControl::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  return true;
}

bool PPDSliderBarControl::ConvertToPreferenceString(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // The caller's buffer must hold kPreferenceBufferSize bytes.
  std::snprintf(buffer, kPreferenceBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

bool PPDSliderBarControl::ConvertFromPreferenceString(const char *text) { return IntBlockFromPreferenceString(text); }

const void *PPDSliderBarControl::GetDefaultDataBlk() {
  // A default found in the PPD wins over the one in the record. The pointer leads into this
  // control or the record, so it is valid only as long as they are.
  if (hasPPDDefault) return &ppdDefaultValue;
  return sliderBarIniDataPtr ? &sliderBarIniDataPtr->defaultValue : nullptr;
}
int PPDSliderBarControl::GetDefaultDataSize() {
  // Tests the same sources as GetDefaultDataBlk, so the size is 0 exactly when that pointer is
  // null.
  return (hasPPDDefault || sliderBarIniDataPtr) ? static_cast<int>(kIntBlockSize) : 0;
}
const void *PPDSliderBarControl::GetIniDataBlk() {
  return sliderBarIniDataPtr ? &sliderBarIniDataPtr->initialValue : nullptr;
}
int PPDSliderBarControl::GetIniDataSize() { return sliderBarIniDataPtr ? static_cast<int>(kIntBlockSize) : 0; }

}  // namespace pdebase
