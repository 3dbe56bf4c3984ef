#pragma once
// InstallableControl: a control without a view that disables panel
// controls by the marked choice of a PPD option (an installable part of the
// printer, such as a hard disk). The constraint record's first table holds
// rows {choice name, tags}; the rows end with one without a name.

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

// One row: the controls disabled when the marked choice begins with name.
struct InstallableOptionRow {
  const char *choice;    // nullptr ends the table
  ControlIDList disable;  // the tags
};

class InstallableControl : public BaseControl {
 public:
  static constexpr int kApplied = 1000;

  void CreateControl(const char *ppdMainKey, const InstallableOptionRow *rows);
  using BaseControl::CreateControl;
  // kApplied when a row applied (its controls disabled, counted), else 0.
  int ConstrainPanelControlFromPPD(ppd_file_t *ppd) override;

  const char *GetPPDMainKey() const { return kPPDMainKey; }

 protected:
  const char *kPPDMainKey = nullptr;
  const InstallableOptionRow *installableOptionConstrainInfoPtr = nullptr;
};

// The hard-disk table of the print-type panels, on option ZRHardDisk:
// "True" disables nothing, "False" the print-type title (102), list (101)
// and setup button (103).
extern const char *const kHardDiskOptionKey;
extern const InstallableOptionRow hardDiskOptionConstrainArray[];

}  // namespace pdebase
