#pragma once
// RadioButton and RadioGroup. The group records its current button; each
// button's update list [0] names the group's other buttons, which switch
// themselves off on Update while they are not the current one.

#include <memory>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/TwoStateControl.h"

namespace pdebase {

class RadioGroup;

class RadioButton : public TwoStateControl {
 public:
  // (button, IniData, constraint table, access record, preferences user)
  virtual void CreateControl(zor::ui::View *button, RadioButtonIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user);
  using TwoStateControl::CreateControl;

  bool InitializeTitle(zor::Bundle *bundle) override;

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  bool setExternalValueToData(const void *value, int size, int valueType) override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  const void *GetIniDataBlk() override;
  int GetIniDataSize() override;
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool GetValueToPreset() override;
  int Update() override;

  virtual void SetGrpcurRadio();
  virtual int GetRadioIndex();
  virtual RadioButton *GetAnotherRadioCtrlFromGroup();
  virtual void SetCtrlGrp(RadioGroup *group) { RadioGrpPtr = group; }
  RadioGroup *GetCtrlGrp() const { return RadioGrpPtr; }

  RadioButtonIniData *GetRadioButtonIniData() const { return radiobuttonIniDataPtr; }

 protected:
  RadioGroup *RadioGrpPtr = nullptr;
  RadioButtonIniData *radiobuttonIniDataPtr = nullptr;
};

// The group does not own its buttons (the panel does).
class RadioGroup : public BaseControl {
 public:
  // Sets the group up: no members, current index -1.
  virtual void InitGroup();
  virtual int RunTimeAddNewControl(RadioButton *button);
  UIDataBlk *GetValueFromUI() override;
  int GetcurRadio() const { return curRadio; }
  virtual void SetcurRadio(int index);

  std::vector<RadioButton *> *GetMembers() { return fCtrlGroupArray.get(); }
  int GetMemberCount() const { return _control_num_item; }

 protected:
  std::unique_ptr<std::vector<RadioButton *>> fCtrlGroupArray;
  int _control_num_item = 0;
  int curRadio = -1;
};

}  // namespace pdebase
