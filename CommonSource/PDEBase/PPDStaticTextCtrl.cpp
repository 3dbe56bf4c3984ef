/*
 * Gives a label its text on request and leaves it alone during initialisation, so that the control
 * it titles can supply the text.
 */
#include "CommonSource/PDEBase/PPDStaticTextCtrl.h"

#include <string>

namespace pdebase {

void PPDStaticTextCtrl::CreateControl(zor::ui::View *label, const char *ppdKey, TextEditIniData *iniData,
                                      const ConstrainArray *constrain, const AccessInfo *access,
                                      const char *user, TextEditFilterData *filter) {
  (void)ppdKey;
  StaticTextEditControl::CreateControl(label, iniData, constrain, access, user, filter, nullptr);
}

bool PPDStaticTextCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  (void)ppd;
  return true;
}

bool PPDStaticTextCtrl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  if (!ControlPtr || !value) return false;
  // The size is ignored and the type taken on faith: an int32 address, as the slider's method of
  // this name takes, would be misread here.
  ControlPtr->setTitle(*static_cast<const std::string *>(value));
  return true;
}

}  // namespace pdebase
