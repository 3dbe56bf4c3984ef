#pragma once
// Class operations of the QuillMark-line base layer: the administrator test,
// the sandbox test and the clean-up of a stale entry in the user's help
// registration list.

#include <cstddef>
#include <optional>
#include <string>

#include "CommonSource/KBWLib/LibraryNamespace.h"

namespace kbwlib {

class UtilityService {
 public:
  // The named user is a member of the administrator group (platform
  // identity: ZOR_ADMIN_GROUP, default "admin"). NO for an empty name. A
  // lookup of the user or group database that fails answers NO with its
  // line in the system log: the group's lookup "UtilityService -
  // CSIdentityQueryExecute failed.", the user's "UtilityService -
  // CSIdentityCreateGroupMembershipQuery failed."; a user or group that does
  // not exist answers NO without a line.
  static bool checkIfAdminUser(const std::string& loginName);
  // The process runs in an application container (its home directory path
  // holds "Containers"); asked once and kept, as the b14 library's test.
  static bool isSandboxed();
  // Drops the bundle's help-book registration from the user's registration
  // list (platform/help/HelpList.h) when its url points into a ".lproj"
  // folder: the entry leaves "RegisteredBooks" and its first
  // "RegistrationOrder" item goes too. Nothing without an identifier, without
  // a readable list or when the entry's url has no ".lproj".
  static void removeHelpCacheForBundleID(const std::string& bundleIdentifier);
  // The text (UTF-8) of the UTF-16 units before the first zero unit of a
  // buffer of `length` bytes. Nil for a missing or empty buffer, when no zero
  // unit ends the text within it, and when the units are not UTF-16.
  static std::optional<std::string> stringFromUnicodeBuf(const char16_t* buffer, size_t length);
};

// The number of UTF-16 units before the first zero unit among the first
// length / 2 units of the buffer; -1 when there is none (or no buffer).
long unicharLength(const char16_t* buffer, size_t length);

}  // namespace kbwlib
