#pragma once
// CheckBox: a two-state switch (0 off, 1 on). Its disable and hide lists are
// indexed by state; it disables/hides before it enables/shows.

#include "CommonSource/PDEBase/BaseControl.h"

namespace ZOR_PLUGIN_NS {

class CheckBox : public BaseControl {
 public:
  // (button, IniData, constraint table, access record, preferences user)
  virtual void CreateControl(zor::ui::View *button, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user);
  using BaseControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool InitializeTitle(zor::Bundle *bundle);

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  void SetValueFromUIToControl() override;
  UIDataBlk *GetValueFromUI() override;
  DataBlk *GetValueFromControl() override;
  bool ConvertToTickectData(char *buffer) override;
  bool GetValueToPreset() override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToPreferenceString(char *buffer) override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  const void *GetIniDataBlk() override;
  int GetIniDataSize() override;
  int DoControlUpdateConstrain() override;
  int DoControlConstrain() override;
  int DoControlHideConstrain() override;
  bool SimulationUIEventHandler() override;

  CheckBoxCtrlIniData *GetCheckBoxIniData() const { return checkboxctrlIniDataPtr; }
  zor::ui::Button *GetButton() const;

 protected:
  CheckBoxCtrlIniData *checkboxctrlIniDataPtr = nullptr;
};

}  // namespace ZOR_PLUGIN_NS
