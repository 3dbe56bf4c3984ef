#pragma once
// Remembered passwords of the colour-accounting panel: kept in the secret
// store under the per-printer key (any-user scope for the administrator's,
// user scope for the user's), never in the preferences. A scrambled value an
// older release left in the preferences is still read, and removed when the
// password is next stored.

#include <optional>
#include <string>

#include "platform/prefs/Preferences.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

// The remembered password; nil when neither the store nor an old
// preference value (unscrambled in the printer's encoding) gives one.
std::optional<std::string> LookupRememberedPassword(const std::string& printerID, const char* name,
                                                    zor::PrefsUser domain,
                                                    zor::text::Encoding encoding);
// Stores the password (an empty one is stored empty) and stages the removal
// of the old preference value. Nothing (noErr) without a printer identifier.
// The secret store's refusal (logged with the key) or the preferences'
// refusal to stage the removal.
[[nodiscard]] zor::OSStatus StoreRememberedPassword(const std::string& printerID, const char* name,
                                                    zor::PrefsUser domain, const std::string& password);

}  // namespace ZOR_PLUGIN_NS
