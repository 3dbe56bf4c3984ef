#pragma once
// The user's help registration list: which bundles have a help book
// registered, and in which order. One XML property list of the user:
//
//   { "RegisteredBooks":   { <bundle identifier>: [ { "url": <book url>, ... } ], ... },
//     "RegistrationOrder": [ <bundle identifier>, ... ] }
//
// Path: $ZOR_HELP_LIST, else "HelpRegistrations.plist" in the current
// user's preferences folder (platform/prefs). The list is rewritten whole by
// a temporary file in the same folder and a rename: a symbolic link at the
// list's path is replaced, never written through, and a failed write leaves
// the list as it was.
#include <string>

#include "platform/bundle/PlistValue.h"
#include "platform/core/Status.h"

namespace zor {
namespace help {

constexpr const char* kRegisteredBooksKey = "RegisteredBooks";
constexpr const char* kRegistrationOrderKey = "RegistrationOrder";
constexpr const char* kHelpListFileName = "HelpRegistrations.plist";

// The list's path (whether or not it exists).
std::string HelpListPath();

// Records the bundle's book: its entry becomes [ { "url": url } ] and the
// identifier is appended to the order unless it is listed already. The list
// is created (with its folder, 0700) when missing. kParamErr for an empty
// identifier; kBadFormatErr when the existing file is not a list of this
// shape (it is left alone); kIOErr / kWrPermErr when it cannot be read or
// written.
[[nodiscard]] OSStatus RecordHelpListEntry(const std::string& bundleID, const std::string& url);

// Drops a stale registration: when the bundle's entry exists and the "url"
// of its first element contains ".lproj", the entry is removed from
// "RegisteredBooks", the identifier's first occurrence from
// "RegistrationOrder", and the list is written back. noErr when the entry
// was removed; kKeyNotFound when there was nothing to remove (empty
// identifier, no list file, no entry, no ".lproj" in the url), with the file
// untouched; kIOErr / kBadFormatErr when the list cannot be read (left
// alone); a write failure's status otherwise. A list that cannot be put in
// XML form logs "Illegal Property List." and is not written.
[[nodiscard]] OSStatus RemoveStaleHelpListEntry(const std::string& bundleID);

}  // namespace help
}  // namespace zor
