#pragma once
// PPDLittleArrayControl: a stepper whose values are the integer choices of
// a PPD option ("-3" .. "3", "1" .. "5"). Its default is the option's
// default choice read as a number (written into its IniData record), its
// title the option's text, its value at restore the marked choice (asked of
// the host again). A click that leaves the value where it was (an arrow at
// the end of the range) beeps and runs no event.

#include <memory>
#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/LittleArray.h"
#include "CommonSource/PDEBase/PDEChoice.h"
#include "CommonSource/PDEBase/PPDAccess.h"

namespace pdebase {

// Longest title or choice text of a stepper's summary entry (bytes of UTF-8,
// cut on a character boundary).
constexpr size_t kPPDStepperSummaryMaxBytes = 23;

class PPDLittleArrayControl : public LittleArray {
 public:
  // (stepper, IniData, option keyword (not copied), constraint table, access
  // record, preferences user)
  virtual void CreateControl(zor::ui::View *stepper, LittleArrayIniData *iniData, const char *ppdKey,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user);
  using LittleArray::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // Sets the range again; the values and the choice rows stay.
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool GetValueToPreset() override;
  int Open() override;
  bool ToGetSummaryText() override { return true; }
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  void RequestControlAction(zor::ui::View *sender) override;

  const char *GetPPDMainKey() const { return kPPDMainKey; }
  const PPDChoiceRows *GetPPDInfoArray() const { return ctrlPPDInfoArrayRef.get(); }
  ppd_option_t *GetPPDOption() const { return m_ptPPDOptions; }

 protected:
  // Asks the host to mark choice `choice` of the option.
  bool AskHost(const std::string &choice);

  const char *kPPDMainKey = nullptr;
  std::unique_ptr<PPDChoiceRows> ctrlPPDInfoArrayRef;
};

}  // namespace pdebase
