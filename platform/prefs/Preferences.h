#pragma once
// Preferences of any application on the current host, for the current user
// or for any user: one XML property list per domain.
//
//   current user: $ZOR_PREFS_ROOT, else $XDG_CONFIG_HOME/zor/preferences,
//                 else $HOME/.config/zor/preferences
//   any user:     $ZOR_PREFS_SYSTEM_ROOT, else /etc/zor/preferences
//
// The file in the root is "AnyApplication.CurrentHost.plist". Values are
// texts and arrays of texts. Writes are staged in the process and reach the
// file at prefsSynchronize, which rewrites the file atomically (temporary
// file in the same folder, then rename; a symbolic link in the file's place
// is replaced, never written through). Only an administrator
// (platform/identity) may change the any-user domain.

#include <string>
#include <vector>

#include "platform/bundle/PlistValue.h"
#include "platform/core/Status.h"

namespace zor {

enum class PrefsUser { Current, Any };

// The domain file's path (whether or not it exists).
std::string prefsDomainPath(PrefsUser user);

// The value under key: a staged write or removal first, else the file.
// kKeyNotFound when absent (also when the file does not exist);
// kBadFormatErr when the file is not a property list with a dictionary root;
// kIOErr when it cannot be read.
[[nodiscard]] OSStatus prefsCopyValue(const std::string& key, PrefsUser user, PlistValue* out);
// The text under key; kKeyNotFound also when the value is not a text.
[[nodiscard]] OSStatus prefsCopyString(const std::string& key, PrefsUser user, std::string* out);
// The texts under key; kKeyNotFound also when the value is not an array of texts.
[[nodiscard]] OSStatus prefsCopyStringArray(const std::string& key, PrefsUser user,
                                            std::vector<std::string>* out);

// Stages a write. kParamErr for an empty key or a value that is neither a
// text nor an array of texts, or a text holding a NUL byte;
// kMemFullErr when a text is not valid UTF-8; kWrPermErr for the any-user
// domain when the process user is not an administrator. Nothing is staged on
// failure.
[[nodiscard]] OSStatus prefsSetValue(const std::string& key, const PlistValue& value, PrefsUser user);
[[nodiscard]] OSStatus prefsSetString(const std::string& key, const std::string& text, PrefsUser user);
[[nodiscard]] OSStatus prefsSetStringArray(const std::string& key, const std::vector<std::string>& texts,
                                           PrefsUser user);
// Stages a removal (removing an absent key is not an error). kParamErr for an
// empty key; kWrPermErr as for prefsSetValue.
[[nodiscard]] OSStatus prefsRemoveValue(const std::string& key, PrefsUser user);

// Writes the staged changes of the domain to its file. noErr when there was
// nothing to write or the file was written. On failure the file is unchanged,
// no temporary file is left, the changes stay staged, and the answer says
// why: kWrPermErr (no administrator, or the folder is not writable),
// kBadFormatErr (the existing file is malformed and is left for inspection
// rather than overwritten), kIOErr (any other failure).
[[nodiscard]] OSStatus prefsSynchronize(PrefsUser user);

// Tests: drops every staged change of both domains.
void prefsDiscardStagedChanges();

}  // namespace zor
