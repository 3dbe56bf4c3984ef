#pragma once
// PPDPopupControl: a pop-up bound to one option of the printer's PPD. Items,
// title and default come from the PPD; choices that a marked choice forbids
// (by the panel's constraint hash) are greyed. A change is asked of the print
// dialog through the host callback (willChangePPDOptionKeyValue); when the
// host refuses, the control returns to its previous choice. The PPD mark is
// its result: it writes no print-settings key of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEChoice.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "CommonSource/PDEBase/PPDBound.h"
#include "CommonSource/PDEBase/PopupControl.h"

namespace pdebase {

// Longest menu item text and represented keyword (bytes of UTF-8).
constexpr size_t kPPDMenuItemMaxBytes = 99;
// Longest option title kept (bytes of UTF-8).
constexpr size_t kPPDTitleMaxBytes = 255;

class PPDPopupControl : public PPDBound<PopupControl> {
 public:
  // (button, option keyword (not copied), IniData, constraint table, access
  // record, preferences user, tag of a title control on the panel or null)
  virtual void CreateControl(zor::ui::View *button, const char *ppdKey, ListCtrlIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                             const int32_t *titleControl);
  using PPDBound<PopupControl>::CreateControl;

  bool InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool ReInitializeMenu(zor::Bundle *bundle);
  // Writes nothing: the choice travels as a PPD mark.
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using PPDBound<PopupControl>::SetValueToTicket;
  // The base print-settings writer, for subclasses that do write a key.
  virtual bool BaseSetValueToTicket(zor::PrintSettings *settings, bool lock);
  virtual bool SetTitleWithCFStringEx(const std::string *text);
  virtual void HideTitleCtrl();
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  virtual bool ToGetSummaryText();
  bool UIEventHandler() override;
  bool SetDefaultValueToUI() override;
  bool SetControlValueToUI() override;
  bool GetValueToPreset() override;
  virtual bool ConvertFromPresetIndex(int index);
  int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) override;
  int Open() override;
  virtual bool GetDefaultValueFromPPD(const char *defaultKeyword, int32_t *value);
  virtual bool SetPPD(ppd_file_t *ppd);
  virtual bool RestorePPD(ppd_file_t *ppd);
  virtual bool PPDMarkOptionByIndex(ppd_file_t *ppd, int index);
  // The choice keyword of the committed value's row; nullptr out of range.
  virtual const std::string *GetUISelectStr();
  virtual int GetIndexByControl(const int *index);
  virtual int GetSFStringArrayIndex(const char *choiceKeyword);
  virtual int GetIndexByStr(const char *choiceKeyword);

  const PDEChoiceList &GetPPDChoices() const { return m_paPPDChoices; }

 protected:
  // Keeps the PPD default, also in the (possibly shared) IniData record.
  void RememberPPDDefault(int32_t value);

  bool hasTitleControl = false;
  int32_t ctrlIDTitleExPtr = 0;

 private:
  // The pop-up whose items' states the last conflict update set, and its
  // items' version then; the rows changed since (reused between updates).
  const zor::ui::PopUpButton *itemsShownOn = nullptr;
  uint64_t itemsShownAt = 0;
  std::vector<size_t> changedRows;
};

}  // namespace pdebase
