#pragma once
// TwoStateControl: what the check box and the radio button share. The value
// is a switch state (0 off, 1 on) shown by a button; both value blocks hold
// it as a 4-byte integer, the print settings and the preferences as decimal
// text. The disable, hide and update lists are indexed by state; each step
// runs only when the state shown differs from the one last read.

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

class TwoStateControl : public BaseControl {
 public:
  // Title first: without it the control gets no value blocks.
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool InitializeTitle(zor::Bundle *bundle) = 0;

  void SetValueFromUIToControl() override;
  UIDataBlk *GetValueFromUI() override;
  DataBlk *GetValueFromControl() override;
  bool ConvertToTickectData(char *buffer) override;
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToPreferenceString(char *buffer) override;
  int DoControlUpdateConstrain() override;
  int DoControlConstrain() override;
  int DoControlHideConstrain() override;

  zor::ui::Button *GetButton() const;

 protected:
  // The view and the records; the value is a 4-byte state.
  void CreateStateControl(zor::ui::View *button, const ConstrainArray *constrain, const AccessInfo *access,
                          const char *user);
};

}  // namespace pdebase
