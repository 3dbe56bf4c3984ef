#pragma once
// PPDSliderBarControl: a slider bound to one option of the printer's PPD.
// The slider's positions stand for the option's choices; subclasses decide
// how (the library class only keeps the option's choice rows, its PPD option
// and the two integer value blocks). It writes no print-settings key: what
// it stands for travels as a PPD mark that its subclass asks the host for.

#include <cstdint>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PPDBound.h"

namespace pdebase {

// Initial record of a slider (static data of a panel; subclasses may write
// the range and default they find in the PPD into it).
struct SliderBarIniData {
  int32_t reserved;
  int32_t defaultValue;
  int32_t initialValue;
  int32_t minValue;
  int32_t maxValue;
};

class PPDSliderBarControl : public PPDBound<BaseControl> {
 public:
  // (slider, option keyword (not copied), IniData, constraint table, access
  // record, preferences user)
  virtual void CreateControl(zor::ui::View *slider, const char *ppdKey, SliderBarIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user);
  using PPDBound<BaseControl>::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // Sets the range again; the values and the choice rows stay.
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool SetControlValueToUI() override;
  // value: address of an int32. Ignored (NO) while the slider is disabled.
  bool SetExternalValueToUI(const void *value, int size) override;
  void SetValueFromUIToControl() override;
  UIDataBlk *GetValueFromUI() override;
  DataBlk *GetValueFromControl() override;
  // Writes nothing.
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDBound<BaseControl>::SetValueToTicket;
  bool ConvertToPreferenceString(char *buffer) override;
  bool ConvertFromPreferenceString(const char *text) override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  const void *GetIniDataBlk() override;
  int GetIniDataSize() override;

  SliderBarIniData *GetSliderBarIniData() const { return sliderBarIniDataPtr; }
  zor::ui::Slider *GetSlider() const;

 protected:
  SliderBarIniData *sliderBarIniDataPtr = nullptr;
};

}  // namespace pdebase
