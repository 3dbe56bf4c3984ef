#include "CommonSource/KBWLib/UtilityService.h"

#include "platform/help/HelpList.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"

namespace kbwlib {

bool UtilityService::checkIfAdminUser(const std::string& loginName) {
  if (loginName.empty()) return false;
  return zor::isUserAdministrator(loginName);
}

bool UtilityService::IsUserAdmin() { return zor::isAdministrator(); }

void UtilityService::removeHelpCacheForBundleID(const std::string& bundleIdentifier) {
  zor::help::RemoveStaleHelpListEntry(bundleIdentifier);
}

}  // namespace kbwlib
