#pragma once
// Plug-in bundles: a directory <name>.plugin/Contents/ holding Info.plist,
// Resources/ (nibs as JSON, .strings tables, Help/*.htm, AlertIcon.png) and
// Linux/<name>.so. The dialog host opens and registers each bundle it loads;
// code inside a plug-in finds its own bundle again by identifier.
//
// Texts are UTF-8. Nothing throws; failures answer a status or nullptr.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/bundle/PlistValue.h"
#include "platform/core/Status.h"

namespace zor {

class Bundle {
 public:
  // Opens the bundle directory (the "<name>.plugin" folder; a path to its
  // Contents/ folder is accepted too). Its Info.plist is read now: a missing
  // Info.plist is allowed (empty dictionary), a malformed one fails with
  // kBadFormatErr. kFileNotFound when the directory or its Contents/ folder
  // does not exist. On success *out is the new bundle.
  [[nodiscard]] static OSStatus open(const std::string& path, std::shared_ptr<Bundle>* out);

  // An in-memory bundle with no files (the host application's main bundle,
  // tests): info dictionary as given, resources in resourcesDir if not empty.
  static std::shared_ptr<Bundle> makeVirtual(const PlistValue& info,
                                             const std::string& resourcesDir = "");

  const std::string& path() const { return path_; }           // ".../<name>.plugin"
  std::string contentsPath() const;                           // ".../Contents"
  const std::string& resourcesPath() const { return resources_; }  // ".../Contents/Resources"
  // ".../Contents/Linux/<name>.so" with <name> the bundle folder's name
  // without ".plugin" (or CFBundleExecutable when the dictionary has it).
  std::string executablePath() const;
  // CFBundleIdentifier; empty when the dictionary has none.
  std::string identifier() const;

  // The information dictionary (a Dict value, maybe empty).
  const PlistValue& infoDictionary() const { return info_; }
  // One entry; nullptr when absent.
  const PlistValue* infoValue(const std::string& key) const;
  // A text entry; kKeyNotFound when absent or not a text.
  [[nodiscard]] OSStatus infoString(const std::string& key, std::string* out) const;

  // Path of the resource "<name>.<type>" (or "<name>" when type is empty; a
  // name that already ends in ".<type>" is taken as is) in Resources/ or its
  // subfolder subdir ("Help"). kFileNotFound when there is none, kParamErr for
  // an empty name or a name/subdir that would leave the resource folder
  // ("..", absolute paths).
  [[nodiscard]] OSStatus resourcePath(const std::string& name, const std::string& type,
                                      const std::string& subdir, std::string* out) const;
  bool hasResource(const std::string& name, const std::string& type,
                   const std::string& subdir = "") const;

  // Strings tables. table empty means the default table "Localizable"; the
  // file is Resources/<table>.strings (UTF-8, or UTF-16 with a byte-order
  // mark). Each table is parsed once and cached.
  //
  // findLocalizedString: true with the text when the table has the key; false
  // when the key, the table or the file is missing or the file is malformed.
  bool findLocalizedString(const std::string& key, const std::string& table,
                           std::string* out) const;
  // As localizedStringForKey:value:table: the text for key; when missing,
  // value if it is not empty, else the key itself.
  std::string localizedString(const std::string& key, const std::string& value,
                              const std::string& table = "") const;
  // The table's load status: noErr, kFileNotFound (no such table) or
  // kBadFormatErr (malformed file, nothing of it used).
  [[nodiscard]] OSStatus stringsTableStatus(const std::string& table) const;

 private:
  struct StringsTable {
    OSStatus status = noErr;
    std::map<std::string, std::string> entries;
  };
  const StringsTable& table(const std::string& name) const;

  std::string path_;
  std::string resources_;
  PlistValue info_;
  mutable std::mutex tablesMutex_;
  mutable std::map<std::string, std::unique_ptr<StringsTable>> tables_;
};

// Parses the text of a .strings file (bytes as read: UTF-8, or UTF-16 LE/BE
// with a byte-order mark; a UTF-8 byte-order mark is skipped). The format:
// "key" = "value"; entries, /* */ and // comments, escapes \n \t \r \" \\ \'
// \Uxxxx (UTF-16 unit; surrogate pairs joined) and \uxxxx. kBadFormatErr with
// out untouched on any syntax error or invalid encoding.
// A file that is a property list (XML or binary) whose root is a dictionary
// of texts is read as such.
[[nodiscard]] OSStatus parseStringsTable(const std::string& bytes, std::map<std::string, std::string>* out);

// ---------------------------------------------------------------------------
// Loaded bundles, found by identifier (process-wide).

// Registers an opened bundle under its identifier (replacing an earlier one
// with the same identifier). kParamErr for null or a bundle without identifier.
[[nodiscard]] OSStatus registerBundle(const std::shared_ptr<Bundle>& bundle);
// Opens and registers in one step.
[[nodiscard]] OSStatus loadBundle(const std::string& path, std::shared_ptr<Bundle>* out = nullptr);
// The registered bundle with that identifier; nullptr when none.
std::shared_ptr<Bundle> bundleWithIdentifier(const std::string& identifier);
void unregisterBundle(const std::string& identifier);
void unregisterAllBundles();

// The host application's own bundle (answers CFBundleShortVersionString and
// the like for "the main bundle"). The host sets it at start; until then it
// is an empty virtual bundle, never nullptr.
std::shared_ptr<Bundle> mainBundle();
void setMainBundle(const std::shared_ptr<Bundle>& bundle);

}  // namespace zor
