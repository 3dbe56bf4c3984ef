#pragma once
// PopupControl: a pop-up list whose items come from strings-table keys. Its
// value is the one-based item number (0: no item); its disable, hide and
// update lists are indexed by item index (value - 1).

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

class PopupControl : public BaseControl {
 public:
  // (button, IniData, constraint table, access record, preferences user)
  virtual void CreateControl(zor::ui::View *button, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user);
  using BaseControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd);

  bool ConvertToPreferenceString(char *buffer) override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToTickectData(char *buffer) override;
  UIDataBlk *GetValueFromUI() override;
  DataBlk *GetValueFromControl() override;
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  void SetValueFromUIToControl() override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  const void *GetIniDataBlk() override;
  int GetIniDataSize() override;
  int GetCurrentControlArrayNumber() override;
  int DoControlUpdateConstrain() override;
  int DoControlHideConstrain() override;
  int DoControlConstrain() override;
  // The base simulated event; then, for a list without disable lists (whose
  // constrain step would have stored it), the on-screen block takes the
  // shown value, so the next event undoes what this one applied.
  bool SimulationUIEventHandler() override;
  virtual int DoBaseControlUpdateConstrain();
  bool GetValueToPreset() override;

  // YES when an entry of the panel's constraint hash under hashKey locates
  // the choice `choice` of the option `option`.
  virtual bool isChoiceConflicted(const char *hashKey, const char *option, const char *choice, ppd_file_t *ppd);

  ListCtrlIniData *GetListCtrlIniData() const { return listctrlIniDataPtr; }
  zor::ui::PopUpButton *GetPopUpButton() const;

 protected:
  // The selection now on screen as a value: selected index + 1, or 1 when
  // nothing is selected.
  int ShownValue() const;
  // Number of menu items (bounds every table index).
  int ItemCount() const;

  ListCtrlIniData *listctrlIniDataPtr = nullptr;
};

}  // namespace pdebase
