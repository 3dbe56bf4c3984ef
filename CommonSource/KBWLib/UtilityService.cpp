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
  // A failed lookup is logged with the line of its step and answers no; a
  // group or user that does not exist answers no without a line.
  if (const char* step = zor::adminLookupStepName(failed)) {
    zor::logging::SystemLogLine(std::string("UtilityService - ") + step + " failed.");
    return false;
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
