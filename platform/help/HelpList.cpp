/*
 * Keeps the user's help registration list, a property list on disk that is read, changed in memory
 * and written back whole by each call. Recording and removing share the same path: find the file,
 * read it as a dictionary, edit the book table and the order array together, then convert and
 * write. Nothing is cached between calls, and any read or shape error returns before the write,
 * leaving the file alone.
 */
#include "platform/help/HelpList.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

namespace zor {
namespace help {
namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Creates dir and its missing parents, outermost first, by calling itself on the part before the
// last slash. For "/a/b/c" with only "/a" present it makes "/a/b", then "/a/b/c". An existing path
// that is not a folder gives kIOErr.
OSStatus MakeFolders(const std::string& dir) {
  if (dir.empty()) return kIOErr;
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? noErr : kIOErr;
  size_t slash = dir.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    OSStatus s = MakeFolders(dir.substr(0, slash));
    if (s != noErr) return s;
  }
  // EEXIST is accepted because another process may create the folder between the stat and this
  // call.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return (errno == EACCES || errno == EPERM || errno == EROFS) ? kWrPermErr : kIOErr;
  return noErr;
}

// The list as a dictionary; a missing list reads as empty when allowed.
OSStatus ReadList(const std::string& path, bool missingIsEmpty, PlistValue* out) {
  PlistValue list;
  OSStatus s = readPlistFile(path, &list);
  if (s == kFileNotFound && missingIsEmpty) {
    *out = PlistValue::dict();
    return noErr;
  }
  if (s != noErr) return s;
  if (!list.isDict()) return kBadFormatErr;
  *out = std::move(list);
  return noErr;
}

OSStatus WriteList(const std::string& path, const PlistValue& list) {
  std::string xml;
  // The conversion comes before any folder is made, so a list with no XML form changes nothing on
  // disk.
  if (plistToXML(list, &xml) != noErr) {
    logging::SystemLog("Illegal Property List.");
    return kBadFormatErr;
  }
  OSStatus s = MakeFolders(FolderOf(path));
  if (s != noErr) return s;
  return writeFileAtomically(path, xml, 0600);
}

}  // namespace

std::string HelpListPath() {
  const char* env = getenv("ZOR_HELP_LIST");
  if (env && *env) return env;
  return FolderOf(prefsDomainPath(PrefsUser::Current)) + "/" + kHelpListFileName;
}

OSStatus RecordHelpListEntry(const std::string& bundleID, const std::string& url) {
  if (bundleID.empty()) return kParamErr;
  const std::string path = HelpListPath();
  PlistValue list;
  OSStatus s = ReadList(path, true, &list);
  if (s != noErr) return s;
  auto& entries = list.mutableDict();
  auto books = entries.find(kRegisteredBooksKey);
  auto order = entries.find(kRegistrationOrderKey);
  // Both shapes are checked before either is edited; an absent key is fine and is created below.
  if ((books != entries.end() && !books->second.isDict()) ||
      (order != entries.end() && !order->second.isArray()))
    return kBadFormatErr;
  PlistValue::Dict book;
  book["url"] = PlistValue::string(url);
  entries[kRegisteredBooksKey].mutableDict()[bundleID] =
      PlistValue::array({PlistValue::dict(std::move(book))});
  auto& ids = entries[kRegistrationOrderKey].mutableArray();
  bool listed = false;
  // Recording a bundle again replaces its url but keeps its place in the order.
  for (const auto& id : ids) listed = listed || (id.isString() && id.asString() == bundleID);
  if (!listed) ids.push_back(PlistValue::string(bundleID));
  return WriteList(path, list);
}

OSStatus RemoveStaleHelpListEntry(const std::string& bundleID) {
  if (bundleID.empty()) return kKeyNotFound;
  const std::string path = HelpListPath();
  PlistValue list;
  OSStatus s = ReadList(path, false, &list);
  // For a removal, a missing file just means there is nothing to remove; other read errors pass
  // through.
  if (s != noErr) return s == kFileNotFound ? kKeyNotFound : s;

  auto& entries = list.mutableDict();
  auto books = entries.find(kRegisteredBooksKey);
  if (books == entries.end() || !books->second.isDict()) return kKeyNotFound;
  auto& registered = books->second.mutableDict();
  auto entry = registered.find(bundleID);
  if (entry == registered.end()) return kKeyNotFound;
  // Only a book registered from a language folder is stale; a registration
  // of the current layout stays.
  const PlistValue* first = entry->second.at(0);
  const PlistValue* url = first ? first->find("url") : nullptr;
  if (!url || !url->isString() || url->asString().find(".lproj") == std::string::npos) return kKeyNotFound;

  registered.erase(entry);
  auto order = entries.find(kRegistrationOrderKey);
  if (order != entries.end() && order->second.isArray()) {
    auto& ids = order->second.mutableArray();
    for (auto it = ids.begin(); it != ids.end(); ++it) {
      if (it->isString() && it->asString() == bundleID) {
        ids.erase(it);
        // The erase invalidates the iterator, so the loop has to stop here.
        break;
      }
    }
  }
  return WriteList(path, list);
}

}  // namespace help
}  // namespace zor
