#include "CommonSource/KBWLib/UtilityService.h"

#if __has_include("platform/help/HelpList.h")
#include "platform/help/HelpList.h"
#endif
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"

namespace ZOR_PLUGIN_NS {

bool UtilityService::checkIfAdminUser(const std::string& loginName) {
  if (loginName.empty()) return false;
  return zor::isUserAdministrator(loginName);
}

bool UtilityService::IsUserAdmin() { return zor::isAdministrator(); }

void UtilityService::removeHelpCacheForBundleID(const std::string& bundleIdentifier) {
#if __has_include("platform/help/HelpList.h")
  zor::help::RemoveStaleHelpListEntry(bundleIdentifier);
#else
  (void)bundleIdentifier;
#endif
}

}  // namespace ZOR_PLUGIN_NS
