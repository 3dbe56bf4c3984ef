/*
 * Turns the marked choice of one PPD option into a set of disabled panel controls. CreateControl
 * stores the option key and the row table without copying them, so both must outlive the control;
 * until it has run, ConstrainPanelControlFromPPD answers 0.
 */
#include "CommonSource/PDEBase/InstallableControl.h"

#include <cstring>

namespace pdebase {

namespace {
const int32_t kTitleTag = 102, kListTag = 101, kSetupTag = 103;
const int32_t *const kNoTags[] = {nullptr};
const int32_t *const noHardDiskConstrainArray[] = {&kTitleTag, &kListTag, &kSetupTag, nullptr};
}  // namespace

const char *const kHardDiskOptionKey = "ZRHardDisk";
const InstallableOptionRow hardDiskOptionConstrainArray[] = {
    {"True", kNoTags},
    {"False", noHardDiskConstrainArray},
    {nullptr, nullptr},
};

void InstallableControl::CreateControl(const char *ppdMainKey, const InstallableOptionRow *rows) {
  // A null view: this control shows nothing itself.
  BaseControl::CreateControl(nullptr);
  kPPDMainKey = ppdMainKey;
  installableOptionConstrainInfoPtr = rows;
}

int InstallableControl::ConstrainPanelControlFromPPD(ppd_file_t *ppd) {
  if (!ppd || !kPPDMainKey || !installableOptionConstrainInfoPtr) return 0;
  ppd_choice_t *marked = zor::ppd::MarkedChoice(ppd, kPPDMainKey);
  if (!marked) return 0;
  // The first matching row wins, so a name that begins another name must stand after the longer
  // one.
  for (const InstallableOptionRow *row = installableOptionConstrainInfoPtr; row->choice; ++row) {
    // The row's name against as many leading characters of the marked
    // choice; a shorter marked choice does not match.
    if (std::strncmp(marked->choice, row->choice, std::strlen(row->choice)) != 0) continue;
    DisableControlConstrains(row->disable);
    // Also answered for a row whose list is empty, such as "True".
    return kApplied;
  }
  return 0;
}

}  // namespace pdebase
