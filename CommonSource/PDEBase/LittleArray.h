#pragma once
// LittleArray: a stepper holding an integer between a minimum and a maximum.
// It writes its value to the print settings only within that range.

#include <string>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

class LittleArray : public BaseControl {
 public:
  // (stepper, IniData, constraint table, access record, preferences user,
  // summary title text or null)
  virtual void LittleArrayControl(zor::ui::View *stepper, LittleArrayIniData *iniData,
                                  const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                  const char *titleStr);

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using BaseControl::SetValueToTicket;
  bool GetValueToPreset() override;
  virtual bool ToGetSummaryText() { return true; }
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToPreferenceString(char *buffer) override;
  bool ConvertToTickectData(char *buffer) override;
  void SetValueFromUIToControl() override;
  virtual void SetRange(int32_t minValue, int32_t maxValue);
  UIDataBlk *GetValueFromUI() override;
  DataBlk *GetValueFromControl() override;
  const void *GetIniDataBlk() override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  int GetIniDataSize() override;
  bool SetDefaultValueToUI() override;

  int32_t GetLastValue() const { return lastValue; }
  void SetLastValue(int32_t value) { lastValue = value; }
  LittleArrayIniData *GetLittleArrayIniData() const { return littleArrayIniDataPtr; }
  const std::string &GetTitleText() const { return titleTextRef; }
  zor::ui::Stepper *GetStepper() const;

 protected:
  LittleArrayIniData *littleArrayIniDataPtr = nullptr;
  std::string titleTextRef;  // empty: no summary title
  int32_t lastValue = 0;
};

}  // namespace pdebase
