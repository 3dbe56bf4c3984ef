#pragma once
// PPDCheckBox: a check box bound to a two-choice option of the PPD. State 0
// is the option's off choice (the one named "False", "Off" or "None", any
// letter case, wherever it stands; without such a name the second choice)
// and state 1 the other, in both library forms, whether the box marks,
// reads, defaults or summarises.
// Changes are asked of the host; a refused change restores the previous
// state. It writes no print-settings key of its own.

#include <optional>
#include <string>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEChoice.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "CommonSource/PDEBase/PPDBound.h"

namespace pdebase {

// A summary value of a PPD check box passes a 24-byte buffer: at most 23
// bytes of UTF-8, cut on a character boundary.
constexpr size_t kPPDCheckBoxSummaryMaxBytes = 23;

class PPDCheckBox : public PPDBound<CheckBox> {
 public:
  // (button, option keyword (not copied), IniData, constraint table, access
  // record, preferences user)
  virtual void CreateControl(zor::ui::View *button, const char *ppdKey, CheckBoxCtrlIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user);
  using PPDBound<CheckBox>::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool InitializeTitle(zor::Bundle *bundle) override;
  bool SetControlValueToUI() override;
  virtual bool RestorePPD(ppd_file_t *ppd);
  virtual bool PPDMarkOptionByIndex(ppd_file_t *ppd, int state);
  bool UIEventHandler() override;
  virtual bool SetPPD(ppd_file_t *ppd);
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDBound<CheckBox>::SetValueToTicket;
  virtual bool BaseSetValueToTicket(zor::PrintSettings *settings, bool lock);
  virtual bool GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value);
  bool GetValueToPreset() override;
  int Open() override;
  bool SetDefaultValueToUI() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;


  // Choice index of a state (-1 without rows); the state of a choice index
  // and of a choice keyword.
  int ChoiceIndexOfState(int32_t state) const;
  int32_t StateOfChoiceIndex(int index) const;
  int32_t StateOfChoice(const char *keyword) const;


 protected:
  // Keeps the PPD default, also in the (possibly shared) IniData record.
  void RememberPPDDefault(int32_t value);

 private:
  // The index of the off choice (rows present).
  int OffChoiceIndex() const;
};

}  // namespace pdebase
