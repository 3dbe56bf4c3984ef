#pragma once
// ClockControl: a time-of-day picker (hours and minutes) bound to a
// print-settings key. The value is a time of day; in the print settings it
// becomes its next occurrence, "YYYY:MM:DD:hh:mm" (today when the time has
// not passed yet at the reference moment, else the next calendar day). It
// is remembered as "hh:mm".
//
// The picker's hh:mm is the value as it stands: no time-zone shift.

#include <string>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

class ClockControl : public BaseControl {
 public:
  static constexpr size_t kRecordSize = sizeof(LongDateRec);
  static_assert(sizeof(LongDateRec) == 28, "a value record is 28 bytes");

  // (picker, initial records: three value records, the second the default,
  // constraint table, binding ('date'), preferences user, summary key)
  virtual void CreateControl(zor::ui::View *picker, const LongDateRec *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user, const char *summaryKey);
  using BaseControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  UIDataBlk *GetValueFromUI() override;
  void SetValueFromUIToControl() override;
  const void *GetDefaultDataBlk() override;
  int GetDefaultDataSize() override;
  bool ConvertToPreferenceString(char *buffer) override;
  // A text that is not a valid hh:mm loads 00:00.
  bool ConvertFromPreferenceString(const char *text) override;
  bool ConvertToTickectData(char *buffer) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool ToGetSummaryText() const;

  // -1, 0 or 1 as the committed hh:mm is before, at or after the reference
  // moment's.
  int CompareTime() const;
  static std::string ConvertToString(const LongDateRec &record);
  // false when text is not hh:mm with hour 0-23 and minute 0-59.
  static bool ConvertToDate(LongDateRec *record, const std::string &text);

  const LongDateRec *Committed() const;

 private:
  // The reference moment: now, read with the picker.
  void RenewReferenceMoment();

  const LongDateRec *clockIniDataPtr = nullptr;
  double absoluteTime = 0;
  bool hasReference = false;
  std::string summarytextRef;
};

}  // namespace pdebase
