#include "CommonSource/KBWLib/UtilityService.h"

#include "platform/help/HelpList.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/text/Text.h"

namespace kbwlib {

bool UtilityService::checkIfAdminUser(const std::string& loginName) {
  if (loginName.empty()) return false;
  zor::AdminLookupFailure failed = zor::AdminLookupFailure::None;
  const bool answer = zor::isUserAdministrator(loginName, &failed);
  // The group database answers in one lookup what the identity service
  // answers in three steps (query, run, results), so a failed group lookup
  // carries the line of the run; the user's own entry stands for the
  // membership query.
  switch (failed) {
    case zor::AdminLookupFailure::GroupQuery:
      zor::logging::SystemLogLine("UtilityService - CSIdentityQueryExecute failed.");
      return false;
    case zor::AdminLookupFailure::UserQuery:
      zor::logging::SystemLogLine("UtilityService - CSIdentityCreateGroupMembershipQuery failed.");
      return false;
    case zor::AdminLookupFailure::None:
      break;
  }
  return answer;
}

bool UtilityService::isSandboxed() { return zor::isSandboxed(); }

long unicharLength(const char16_t* buffer, size_t length) {
  if (!buffer) return -1;
  for (size_t i = 0; i < length / 2; ++i)
    if (buffer[i] == 0) return static_cast<long>(i);
  return -1;
}

std::optional<std::string> UtilityService::stringFromUnicodeBuf(const char16_t* buffer, size_t length) {
  if (!buffer || length == 0) return std::nullopt;
  const long units = unicharLength(buffer, length);
  if (units < 0) return std::nullopt;
  std::string text;
  if (!zor::text::UTF16ToUTF8(std::u16string_view(buffer, static_cast<size_t>(units)), &text)) return std::nullopt;
  return text;
}

void UtilityService::removeHelpCacheForBundleID(const std::string& bundleIdentifier) {
  // Answers nothing: no stale entry (kKeyNotFound) is the usual case, and a
  // list that cannot be rewritten keeps an entry the help viewer ignores.
  (void)zor::help::RemoveStaleHelpListEntry(bundleIdentifier);
}

}  // namespace kbwlib
