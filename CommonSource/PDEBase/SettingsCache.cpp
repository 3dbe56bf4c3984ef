// The b14 library form keeps remembered values in a per-printer settings
// cache instead of the preferences: one file per printer for all users,
// written only by an administrator, and one per printer and user.
#include <cstring>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/UtilityService.h"
#include "platform/cache/SettingsCache.h"
#include "platform/identity/Identity.h"

namespace pdebase {

namespace {

zor::cache::CacheDomain DomainOf(const char *user) {
  return user && std::strcmp(user, kPreferencesAnyUser) == 0 ? zor::cache::CacheDomain::AnyUser
                                                              : zor::cache::CacheDomain::CurrentUser;
}

// The cache file of the panel's printer: the printer identifier for all
// users, identifier "-" user name for the current user (the user of the
// process's uid). False when there is no printer or user, or the name would
// not stay inside the cache folder.
bool CacheFileName(BasePrintPanel *panel, zor::cache::CacheDomain domain, std::string *name) {
  const std::string *printer = panel ? panel->GetCurrentPrinterString() : nullptr;
  if (!printer || printer->empty()) return false;
  *name = *printer;
  if (domain == zor::cache::CacheDomain::CurrentUser) {
    std::string user;
    if (zor::shortUserName(&user) != zor::noErr || user.empty()) return false;
    *name += "-" + user;
  }
  return zor::cache::IsPlainFileName(*printer) && zor::cache::IsPlainFileName(*name);
}

}  // namespace

bool BaseControl::SaveToCacheForKey(const char *key, const char *value, const char *user) {
  if (!key || !*key || !value) return false;
  // A password never reaches a file in the clear; like any value that is
  // not remembered, skipping it is not a failure.
  if (IsPasswordControl()) return true;
  const zor::cache::CacheDomain domain = DomainOf(user);
  if (domain == zor::cache::CacheDomain::AnyUser) {
    std::string me;
    if (zor::shortUserName(&me) != zor::noErr || !UTILITY_SERVICE::checkIfAdminUser(me.c_str())) return true;
  }
  // In a container the folder may be out of reach while the file is not:
  // the write decides.
  if (zor::cache::PrepareCacheFolder(domain) != zor::noErr && !UTILITY_SERVICE::isSandboxed()) return false;
  std::string file;
  if (!CacheFileName(ctrlParentPanelPtr, domain, &file)) return false;
  return zor::cache::CacheSetValue(domain, file, key, value) == zor::noErr;
}

bool BaseControl::RestoreFromCacheForKey(const char *key, const char *user, std::string *out) {
  if (!key || !*key || !user || !out) return false;
  const zor::cache::CacheDomain domain = DomainOf(user);
  std::string file;
  if (!CacheFileName(ctrlParentPanelPtr, domain, &file)) return false;
  return zor::cache::CacheCopyValue(domain, file, key, out) == zor::noErr;
}

}  // namespace pdebase
