/*
 * Looks a password up in the secret store first and in the preferences second, and stores it in
 * the secret store alone. Both places use the same per-printer key, and the preference domain
 * picks the matching store scope, so reading and storing must be given the same domain.
 */
#include "TintLedgerRemembered.h"

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "TintLedgerKeys.h"
#include "platform/log/Log.h"
#include "platform/secrets/Secrets.h"

namespace ZOR_PLUGIN_NS {

namespace {
zor::secrets::Scope ScopeOf(zor::PrefsUser domain) {
  return domain == zor::PrefsUser::Any ? zor::secrets::Scope::Any : zor::secrets::Scope::User;
}
}  // namespace

std::optional<std::string> LookupRememberedPassword(const std::string& printerID, const char* name,
                                                    zor::PrefsUser domain,
                                                    zor::text::Encoding encoding) {
  if (printerID.empty()) return std::nullopt;
  const std::string key = tintledger_keys::RememberedKey(printerID, name);
  std::string secret;
  // An empty secret counts as found, so a password stored empty isn't replaced by an old
  // preference value. Any failure of the store leads on to that value.
  if (zor::secrets::LookupSecret(key, ScopeOf(domain), &secret) == zor::noErr) return secret;
  std::string old;
  if (zor::prefsCopyString(key, domain, &old) != zor::noErr) return std::nullopt;
  return CreateDecryptedString(old, encoding);
}

zor::OSStatus StoreRememberedPassword(const std::string& printerID, const char* name, zor::PrefsUser domain,
                                      const std::string& password) {
  // Without an identifier the key would be shared by all printers.
  if (printerID.empty()) return zor::noErr;
  const std::string key = tintledger_keys::RememberedKey(printerID, name);
  const zor::OSStatus status = zor::secrets::StoreSecret(key, ScopeOf(domain), password);
  if (status != zor::noErr && !zor::secrets::IsUnavailable(status)) {
    zor::logging::SystemLogLine("the password for " + key + " could not be remembered");
    return status;
  }
  // The value an older release kept in the preferences goes now.
  return zor::prefsRemoveValue(key, domain);
}

}  // namespace ZOR_PLUGIN_NS
