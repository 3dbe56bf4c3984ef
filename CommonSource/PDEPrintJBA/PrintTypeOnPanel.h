#pragma once
// The print-type panel whose settings all sit on the panel itself, in one
// group box (edition data: PrintTypeEdition::controlsOnPanel). Choosing a
// print type enables the fields that belong to it; changing the type or
// printing first validates the fields. Every field is bound to its own
// print-settings key and remembered value; there are no setup windows and
// no shared blocks. The controls keep the names of the windowed panel's
// controls, in their own namespace.

#include <string>

#include "CommonSource/PDEBase/PopupControl.h"
#include "LibraryNamespace.h"
#include "PrintTypeControls.h"

namespace account {
namespace onpanel {

// View tags of the panel.
constexpr int kGroupBoxTag = 101, kPrintTypeListTag = 102, kUserNameTag = 103, kPasscodeTag = 104,
              kDocumentNameTypeTag = 105, kDocumentNameTag = 106, kStartTimeTag = 107, kRestoreTag = 108,
              kHelpTag = 109, kPrintTypeTitleTag = 112, kUserNameTitleTag = 113, kPasscodeTitleTag = 114,
              kDocumentNameTypeTitleTag = 115, kDocumentNameTitleTag = 116, kStartTimeTitleTag = 117,
              kVersionTag = 123;

// A list whose change first validates the fields of its validation list;
// a refused change selects the previous item again.
class PTListCtrl : public PopupControl {
 public:
  void CreateControl(zor::ui::View *button, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                     const AccessInfo *access, const char *user, const int32_t *validate, const char *summaryKey,
                     const char *titleKey);
  using PopupControl::CreateControl;
  bool UIEventHandler() override;
  // A disabled list, or a disabled item, shows "none" (1).
  bool SetControlValueToUI() override;
  // Only while the list is neither hidden nor disabled.
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool ValidateConstrains();
  int ScreenValue() const;

 private:
  const int32_t *validateControlArray = nullptr;
  std::string summarytextRef;
  std::string titleTextRef;
};

// Text fields bound to their own keys; summarised only while shown and
// enabled.
class PTTextEditCtrl : public account::PTTextEditCtrl {
 public:
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
};

// The user name: empty is refused with the empty-name message.
class PTUITextEditCtrl : public PTTextEditCtrl {
 public:
  bool PreInvalidateData() override;
  bool InvalidateData() override;

 protected:
  const PTFieldTable *ChooseTable() override;
};

class PTDUTextEditCtrl : public PTTextEditCtrl {
 protected:
  const PTFieldTable *ChooseTable() override;
};

// The passcode: digits up to the table's maximum, empty allowed; no PPD
// minimum and no confirmation window.
class PTPWTextEditCtrl : public PTTextEditCtrl {
 protected:
  const PTFieldTable *ChooseTable() override;
};

}  // namespace onpanel
}  // namespace account
