#pragma once
// PPDStaticTextCtrl: a label whose text is set from outside (the title of a
// PPD-bound control: the option's own text followed by a colon). It has no
// title key of its own and keeps no option keyword.

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"

namespace pdebase {

class PPDStaticTextCtrl : public StaticTextEditControl {
 public:
  // (label, option keyword (not kept), IniData, constraint table, access
  // record, preferences user, filter)
  virtual void CreateControl(zor::ui::View *label, const char *ppdKey, TextEditIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                             TextEditFilterData *filter);
  using StaticTextEditControl::CreateControl;

  // Nothing: the label's text comes from the control it titles.
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // value points to a std::string, as for every label of the library; NO
  // without a view or a text.
  bool SetExternalValueToUI(const void *value, int size) override;
};

}  // namespace pdebase
