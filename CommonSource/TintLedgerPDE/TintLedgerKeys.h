#pragma once
// The colour-accounting keys, in the order they are written, and the
// per-printer names under which values are remembered.

#include <string>

#include "PluginSource/quill/Edition.h"

namespace ZOR_PLUGIN_NS {
namespace tintledger_keys {

constexpr const char* kVersion = "JBAVersion";
constexpr const char* kHostName = "JBAHostNameStringTicket";
constexpr const char* kAddress = "JBAIPAddressStringTicket";
constexpr const char* kMachineName = "JBAMacHostNameStringTicket";
constexpr const char* kDate = "JBADateStringTicket";
constexpr const char* kTime = "JBATimeStringTicket";
constexpr const char* kManageType = "JBAManageTypeListTicketKey";
constexpr const char* kAdminGroupID = "JBAAdminGroupIDTextEditTicket";
constexpr const char* kAdminAccountMode = "JBAAdminUserIDListCtrlTicket";
constexpr const char* kAdminLogin = "JBAAdminLoginTextEditTicket";
constexpr const char* kAdminUserID = "JBAAdminUserIDTextEditTicket";
constexpr const char* kAdminPassword = "JBAAdminUserPasswordTextEditTicket";
constexpr const char* kUserGroupID = "JBAGroupIDTextEditTicket";
constexpr const char* kUserAccountMode = "JBAUserIDListCtrlTicket";
constexpr const char* kUserLogin = "JBALoginTextEditTicket";
constexpr const char* kUserUserID = "JBAUserIDTextEditTicket";
constexpr const char* kUserPassword = "JBAUserPasswordTextEditTicket";

// The print-settings key of a name.
inline std::string TicketKey(const char* name) { return std::string(quill_edition::kKeyPrefix) + name; }
// The remembered-value key of a name for a printer (preferences and the
// secret store).
inline std::string RememberedKey(const std::string& printerID, const char* name) {
  return printerID + TicketKey(name);
}
// A mode (0-based) as it is stored: its one-based decimal text.
inline std::string StoredModeText(double mode) { return std::to_string(static_cast<int>(mode) + 1); }

}  // namespace tintledger_keys
}  // namespace ZOR_PLUGIN_NS
