#pragma once
// CheckBox: a two-state switch (0 off, 1 on). Its disable and hide lists are
// indexed by state; it disables/hides before it enables/shows.

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/TwoStateControl.h"

namespace pdebase {

class CheckBox : public TwoStateControl {
 public:
  // (button, IniData, constraint table, access record, preferences user)
  virtual void CreateControl(zor::ui::View *button, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user);
  using TwoStateControl::CreateControl;

  bool InitializeTitle(zor::Bundle *bundle) override;

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  bool GetValueToPreset() override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  const void *GetIniDataBlk() override;
  int GetIniDataSize() override;
  bool SimulationUIEventHandler() override;

  CheckBoxCtrlIniData *GetCheckBoxIniData() const { return checkboxctrlIniDataPtr; }

 protected:
  CheckBoxCtrlIniData *checkboxctrlIniDataPtr = nullptr;
};

}  // namespace pdebase
