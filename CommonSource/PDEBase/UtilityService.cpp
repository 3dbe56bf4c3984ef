#include "CommonSource/PDEBase/UtilityService.h"

#include <cstdint>
#include <string>

#include "CommonSource/PDEBase/SettingsAccess.h"
#include "platform/help/HelpList.h"
#include "platform/identity/Identity.h"
#include "platform/osversion/OSVersion.h"

namespace pdebase {

namespace {
int gOSMinorVersion = -1;  // -1 until read
}  // namespace

bool UTILITY_SERVICE::checkIfAdminUser(const char *userName) { return pdebase::checkIfAdminUser(userName); }

bool UTILITY_SERVICE::isSandboxed() { return zor::isSandboxed(); }

void UTILITY_SERVICE::removeHelpCacheForBundleID(const char *bundleID) {
  if (!bundleID) return;
  // Answers nothing: no stale entry (kKeyNotFound) is the usual case, and a
  // list that cannot be rewritten keeps an entry the help viewer ignores.
  (void)zor::help::RemoveStaleHelpListEntry(bundleID);
}

void UTILITY_SERVICE::ResetSandboxFlagForTesting() { zor::resetSandboxedForTesting(); }

int getOSMinorVersion() {
  if (gOSMinorVersion == -1) {
    int32_t minor = 0;
    if (zor::osversion::Gestalt(zor::osversion::kSelectorMinor, &minor) == zor::noErr) gOSMinorVersion = minor;
  }
  return gOSMinorVersion;
}

void ResetOSMinorVersionForTesting() { gOSMinorVersion = -1; }

}  // namespace pdebase
