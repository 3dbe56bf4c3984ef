/*
 * Keeps preference values in one property-list file per user scope and holds changes in memory
 * until they are synchronised. The setters and prefsRemoveValue go through stage, which checks
 * key, value and rights, then files the change under the domain's path. Reads consult the staged
 * changes before the file, so a caller sees its own unsaved writes. prefsSynchronize merges the
 * staged changes into a fresh reading of the file and forgets them once the write has succeeded.
 * One mutex guards the staged map.
 */
#include "platform/prefs/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "platform/identity/Identity.h"
#include "platform/text/Text.h"

namespace zor {

namespace {

const char kDomainFile[] = "AnyApplication.CurrentHost.plist";

// Staged changes per domain file: a value to write, or nullopt to remove.
using Staged = std::map<std::string, std::optional<PlistValue>>;

std::mutex& prefsMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, Staged>& staged() {
  static std::map<std::string, Staged> s;
  return s;
}

// An empty variable counts as unset, so the caller moves on to its next fallback.
std::string envOr(const char* name) {
  const char* v = getenv(name);
  return v && *v ? std::string(v) : std::string();
}

// ZOR_PREFS_ROOT is taken as it stands, while the configuration folder gets a suffix:
// XDG_CONFIG_HOME=/tmp/c gives /tmp/c/zor/preferences.
std::string rootOf(PrefsUser user) {
  if (user == PrefsUser::Any) {
    std::string root = envOr("ZOR_PREFS_SYSTEM_ROOT");
    return root.empty() ? std::string("/etc/zor/preferences") : root;
  }
  std::string root = envOr("ZOR_PREFS_ROOT");
  if (!root.empty()) return root;
  std::string config = envOr("XDG_CONFIG_HOME");
  if (config.empty()) config = homeDirectory() + "/.config";
  return config + "/zor/preferences";
}

bool validText(const std::string& s) {
  return s.find('\0') == std::string::npos;
}

// Checks a value to store: a text or an array of texts, all valid UTF-8.
OSStatus checkValue(const PlistValue& value) {
  // The two faults answer differently: a text with a NUL byte gives kParamErr, one that is not
  // UTF-8 gives kMemFullErr.
  if (value.isString()) {
    if (!validText(value.asString())) return kParamErr;
    return text::IsValidUTF8(value.asString()) ? noErr : kMemFullErr;
  }
  if (!value.isArray()) return kParamErr;
  for (const auto& item : value.asArray()) {
    // Tested before the recursive call, so an array inside an array is rejected and the recursion
    // goes one level deep. An empty array passes.
    if (!item.isString()) return kParamErr;
    OSStatus s = checkValue(item);
    if (s != noErr) return s;
  }
  return noErr;
}

OSStatus statusOfErrno(int err) {
  return (err == EACCES || err == EPERM || err == EROFS) ? kWrPermErr : kIOErr;
}

// The domain's dictionary from its file; an absent file is an empty domain.
OSStatus readDomain(const std::string& path, PlistValue* out) {
  PlistValue v;
  OSStatus s = readPlistFile(path, &v);
  if (s == kFileNotFound) {
    *out = PlistValue::dict();
    return noErr;
  }
  if (s != noErr) return s;
  // Refusing a file whose top level is not a dictionary also keeps prefsSynchronize from
  // overwriting it.
  if (!v.isDict()) return kBadFormatErr;
  *out = std::move(v);
  return noErr;
}

// Makes missing parents first: for /a/b/c with only /a present, the calls go up to /a, then create
// /a/b and /a/b/c. The mode applies to folders made here; existing ones keep theirs.
OSStatus makeFolders(const std::string& dir, mode_t mode) {
  if (dir.empty()) return kIOErr;
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? noErr : kIOErr;
  size_t slash = dir.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    OSStatus s = makeFolders(dir.substr(0, slash), mode);
    if (s != noErr) return s;
  }
  // EEXIST is accepted because another process may create the folder between the stat and the
  // mkdir.
  if (mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) return statusOfErrno(errno);
  return noErr;
}

OSStatus stage(const std::string& key, std::optional<PlistValue> value, PrefsUser user) {
  if (key.empty() || !validText(key) || !text::IsValidUTF8(key)) return kParamErr;
  if (value) {
    OSStatus s = checkValue(*value);
    if (s != noErr) return s;
  }
  if (user == PrefsUser::Any && !isAdministrator()) return kWrPermErr;
  std::lock_guard<std::mutex> lock(prefsMutex());
  // A later change to the same key replaces the earlier one. The path is worked out at this
  // moment, so if ZOR_PREFS_ROOT changes before prefsSynchronize, the change stays staged under
  // the old path.
  staged()[prefsDomainPath(user)][key] = std::move(value);
  return noErr;
}

}  // namespace

std::string prefsDomainPath(PrefsUser user) {
  std::string root = rootOf(user);
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root + "/" + kDomainFile;
}

OSStatus prefsCopyValue(const std::string& key, PrefsUser user, PlistValue* out) {
  if (!out) return kParamErr;
  const std::string path = prefsDomainPath(user);
  {
    std::lock_guard<std::mutex> lock(prefsMutex());
    auto domain = staged().find(path);
    if (domain != staged().end()) {
      auto it = domain->second.find(key);
      if (it != domain->second.end()) {
        // A staged removal hides the value that is still in the file.
        if (!it->second) return kKeyNotFound;
        *out = *it->second;
        return noErr;
      }
    }
  }
  PlistValue dict;
  OSStatus s = readDomain(path, &dict);
  if (s != noErr) return s;
  const PlistValue* v = dict.find(key);
  if (!v) return kKeyNotFound;
  *out = *v;
  return noErr;
}

OSStatus prefsCopyString(const std::string& key, PrefsUser user, std::string* out) {
  if (!out) return kParamErr;
  PlistValue v;
  OSStatus s = prefsCopyValue(key, user, &v);
  if (s != noErr) return s;
  // A value of another type is answered as if the key were absent.
  if (!v.isString()) return kKeyNotFound;
  *out = v.asString();
  return noErr;
}

OSStatus prefsCopyStringArray(const std::string& key, PrefsUser user,
                              std::vector<std::string>* out) {
  if (!out) return kParamErr;
  PlistValue v;
  OSStatus s = prefsCopyValue(key, user, &v);
  if (s != noErr) return s;
  return v.toStringArray(out) ? noErr : kKeyNotFound;
}

OSStatus prefsSetValue(const std::string& key, const PlistValue& value, PrefsUser user) {
  return stage(key, value, user);
}

OSStatus prefsSetString(const std::string& key, const std::string& text, PrefsUser user) {
  return stage(key, PlistValue::string(text), user);
}

OSStatus prefsSetStringArray(const std::string& key, const std::vector<std::string>& texts,
                             PrefsUser user) {
  return stage(key, PlistValue::stringArray(texts), user);
}

OSStatus prefsRemoveValue(const std::string& key, PrefsUser user) {
  return stage(key, std::nullopt, user);
}

OSStatus prefsSynchronize(PrefsUser user) {
  const std::string path = prefsDomainPath(user);
  // The lock is held across read-modify-write so two threads of this process
  // cannot interleave their rewrites of the same file.
  std::lock_guard<std::mutex> lock(prefsMutex());
  auto domain = staged().find(path);
  // With nothing staged the file is neither read nor created.
  if (domain == staged().end() || domain->second.empty()) return noErr;
  if (user == PrefsUser::Any && !isAdministrator()) return kWrPermErr;

  PlistValue dict;
  // Read again here so that keys written by other processes since the changes were staged are
  // carried over.
  OSStatus s = readDomain(path, &dict);
  if (s != noErr) return s;
  auto& entries = dict.mutableDict();
  for (const auto& [key, value] : domain->second) {
    if (value)
      entries[key] = *value;
    else
      entries.erase(key);
  }
  // Per-user files and folders are closed to other accounts; the system-wide ones must stay
  // readable to them.
  const mode_t fileMode = user == PrefsUser::Any ? 0644 : 0600;
  const mode_t dirMode = user == PrefsUser::Any ? 0755 : 0700;
  const std::string dir = path.substr(0, path.rfind('/'));
  s = makeFolders(dir, dirMode);
  if (s != noErr) return s;
  s = writePlistFileAtomically(path, dict, fileMode);
  if (s != noErr) return s;
  // Dropped after the write has succeeded; the error returns above keep the changes staged, so a
  // later call can try again.
  staged().erase(domain);
  return noErr;
}

void prefsDiscardStagedChanges() {
  std::lock_guard<std::mutex> lock(prefsMutex());
  staged().clear();
}

}  // namespace zor
