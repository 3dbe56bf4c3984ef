#pragma once
// Per-printer settings cache: one XML property-list dictionary of texts per
// file, in one folder per domain.
//
//   current user: $ZOR_CACHE_ROOT, else $XDG_CACHE_HOME/zor, else ~/.cache/zor
//                 folder 0700, files 0600
//   all users:    $ZOR_CACHE_SYSTEM_ROOT, else /var/cache/zor
//                 folder 0775 and files 0664, both with the administrator
//                 group (platform/identity)
//
// No folder is world-writable, so no user can plant a file or a link in
// another user's place. Every file is reached through the folder opened
// without following a link, and is itself opened without following one:
// a link, or anything but a real directory and regular files, is refused.
// A save is a read-modify-write under an exclusive lock of the folder,
// written to a fresh temporary file in the folder and renamed over the old
// file, so a reader sees either the old or the new dictionary, a crash
// loses nothing, and two processes saving at once lose no key. Who may
// write the all-users domain is the caller's decision.
#include <string>

#include "platform/core/Status.h"

namespace zor {
namespace cache {

enum class CacheDomain { CurrentUser, AnyUser };

// The domain's folder (whether or not it exists), without a trailing "/".
std::string CacheFolderPath(CacheDomain domain);

// A name that stays inside the folder: not empty, not "." or "..", no "/"
// and no NUL.
bool IsPlainFileName(const std::string& name);

// Creates the domain's folder when it does not exist (with missing
// intermediate folders) with the domain's mode and group. An existing
// folder of the current user is made 0700 again when it is wider, and
// refused (kWrPermErr) when another user owns it; CacheSetValue checks the
// same before it writes. noErr when the folder is (now) a real directory;
// kIOErr when something else stands in its place (a file, a link) or the
// administrator group does not exist; kWrPermErr when it may not be
// created.
[[nodiscard]] OSStatus PrepareCacheFolder(CacheDomain domain);

// Sets key to value in the dictionary of file fileName (created when
// missing; an empty file counts as an empty dictionary). On failure the file
// is unchanged and no temporary file is left: kParamErr for an empty key, a
// name that is not plain, or a key or value that is not valid UTF-8 text;
// kFileNotFound when the folder does not exist; kIOErr when the folder or
// the file is not real (a link, not a directory / regular file), cannot be
// read or written, or the lock is not had within 5 seconds; kBadFormatErr
// when the file holds something other than a dictionary; kWrPermErr when
// the folder may not be written.
[[nodiscard]] OSStatus CacheSetValue(CacheDomain domain, const std::string& fileName, const std::string& key,
                                     const std::string& value);

// The text under key in file fileName. kFileNotFound (no folder or file),
// kKeyNotFound (no such key, or its value is not a text), kBadFormatErr
// (not a dictionary), kIOErr (a link, not a regular file, unreadable),
// kParamErr (empty key, name not plain, null out).
[[nodiscard]] OSStatus CacheCopyValue(CacheDomain domain, const std::string& fileName, const std::string& key,
                                      std::string* out);

}  // namespace cache
}  // namespace zor
