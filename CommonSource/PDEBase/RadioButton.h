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

  // Whether the button may switch now: the fields it depends on hold good
  // values (a field that does not shows its own alert). YES here.
  virtual bool ValidateConstrains() { return true; }
  // A user event guarded by ValidateConstrains: nothing happens (YES) while
  // the button shows the state its on-screen block holds; a valid switch
  // runs the event; a refused one is set back (RefuseClick) and answers NO.
  bool ValidatedUIEventHandler();
  // Sets back a click that validation refused, so one button of the pair
  // stays on: the button shows its previous state again and its partner
  // keeps its own; where the view's radio group switched the partner off,
  // the partner is on again. Outside a user click (a program-made event)
  // the button takes the state `previous` and the others are left alone.
  void RefuseClick(int32_t previous);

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
