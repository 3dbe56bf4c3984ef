/*
 * Opens plug-in bundle folders, resolves resource and executable paths inside them, and looks up
 * localized texts in strings tables. A text lookup goes through the table cache, which on a first
 * request finds the file, reads it and hands the bytes to parseStringsTable. That decodes them to
 * code points and parses them, or reads them as a property list. Opened bundles live in a
 * process-wide map under their identifier, next to one slot for the main bundle, and one mutex
 * guards both. Each bundle has its own mutex for its table cache.
 */
#include "platform/bundle/Bundle.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/text/Text.h"

namespace zor {

namespace {

const char kDefaultTable[] = "Localizable";

bool isDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for a directory as well as for a file, since only stat's success counts.
bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A lone "/" is kept, so the root never becomes an empty path. Callers strip first because
// baseName of a path ending in a slash would be empty.
std::string stripTrailingSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string baseName(const std::string& p) {
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// "a/Contents" gives "a", "/Contents" gives "/" and a bare "Contents" gives ".", so the result is
// never empty and can be joined with "/" again.
std::string parentOf(const std::string& p) {
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

// A relative path that stays inside the folder it is joined to: not absolute,
// no ".." component, no NUL.
bool safeRelative(const std::string& p) {
  // Empty is accepted because an empty subdir means the resource folder itself; resourcePath
  // refuses an empty name on its own.
  if (p.empty()) return true;
  if (p[0] == '/' || p.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // The bound is <= so that the component after the last slash is looked at even when it is empty.
  // Whole components are compared: "a/../b" is refused, while "a..b" passes.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    if (p.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

// Sets *status on each path, but *out only on success, so a caller never sees half a file.
bool readFile(const std::string& path, std::string* out, OSStatus* status) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    *status = errno == ENOENT ? kFileNotFound : kIOErr;
    return false;
  }
  std::string bytes;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  // fread answers 0 both at the end of the file and on an error, so the stream's error flag has to
  // tell them apart, and it must be asked before fclose.
  bool failed = ferror(f) != 0;
  fclose(f);
  if (failed) {
    *status = kIOErr;
    return false;
  }
  *out = std::move(bytes);
  *status = noErr;
  return true;
}

// ---------------------------------------------------------------------------
// Strings-table decoding

void appendUTF8(std::string* out, char32_t cp) { text::AppendUTF8(cp, out); }

bool decodeUTF8(const std::string& s, size_t start, std::u32string* out) {
  return text::DecodeUTF8(std::string_view(s).substr(start), out);
}

bool decodeUTF16(const std::string& s, size_t start, bool bigEndian, std::u32string* out) {
  return text::DecodeUTF16(std::string_view(s).substr(start), bigEndian, out);
}

// Text of a strings file as code points: UTF-16 with a byte-order mark (or,
// without one, when the first unit holds an ASCII character and a zero byte),
// else UTF-8 with an optional byte-order mark.
bool decodeStringsFile(const std::string& bytes, std::u32string* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  // Byte-order marks are tried first because they settle the encoding; the guess from zero bytes
  // further down is only for files without one. The start offset passed on keeps the mark out of
  // the text.
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return decodeUTF16(bytes, 2, false, out);
  if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return decodeUTF16(bytes, 2, true, out);
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return decodeUTF8(bytes, 3, out);
  // An odd byte count cannot be whole UTF-16 units, so such a file goes straight to UTF-8.
  if (n >= 2 && n % 2 == 0) {
    if (p[0] != 0 && p[0] < 0x80 && p[1] == 0) return decodeUTF16(bytes, 0, false, out);
    if (p[0] == 0 && p[1] != 0 && p[1] < 0x80) return decodeUTF16(bytes, 0, true, out);
  }
  return decodeUTF8(bytes, 0, out);
}

// Recursive-descent reader over decoded text. i_ is the next unread code point and never passes
// t_.size(); each helper leaves it just after what it consumed.
class StringsParser {
 public:
  explicit StringsParser(const std::u32string& text) : t_(text) {}

  // Entries go into *out as they are read, so after a failure it holds the ones before the error;
  // parseStringsTable therefore passes a scratch map. A key that occurs twice keeps its last
  // value. An empty file is a valid, empty table.
  bool parse(std::map<std::string, std::string>* out) {
    for (;;) {
      if (!skipSpace()) return false;
      if (i_ >= t_.size()) return true;
      std::string key, value;
      if (!token(&key)) return false;
      if (!skipSpace()) return false;
      if (i_ < t_.size() && t_[i_] == ';') {
        // "key"; on its own stands for "key" = "key";
        ++i_;
        (*out)[key] = key;
        continue;
      }
      if (i_ >= t_.size() || t_[i_] != '=') return false;
      ++i_;
      if (!skipSpace()) return false;
      if (!token(&value)) return false;
      if (!skipSpace()) return false;
      if (i_ >= t_.size() || t_[i_] != ';') return false;
      ++i_;
      (*out)[key] = std::move(value);
    }
  }

 private:
  static bool isSpace(char32_t c) {
    // The byte-order mark character and the Unicode line and paragraph separators count as space
    // too, so a stray one between tokens is no syntax error.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' ||
           c == 0xFEFF || c == 0x2028 || c == 0x2029;
  }
  static bool isBareChar(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '$' || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
  }
  static int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
  }

  // Skips white space and comments; false on an unterminated block comment.
  bool skipSpace() {
    while (i_ < t_.size()) {
      char32_t c = t_[i_];
      if (isSpace(c)) {
        ++i_;
      } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
        size_t end = t_.find(U"*/", i_ + 2);
        if (end == std::u32string::npos) return false;
        i_ = end + 2;
      } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '/') {
        while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
      } else {
        break;
      }
    }
    return true;
  }

  // Reads a quoted text or a run of bare characters. An empty quoted text is a valid token, but a
  // bare one needs at least one character; otherwise a stray "=" or ";" would pass as an empty
  // key.
  bool token(std::string* out) {
    if (i_ >= t_.size()) return false;
    if (t_[i_] == '"') return quoted(out);
    size_t start = i_;
    while (i_ < t_.size() && isBareChar(t_[i_])) appendUTF8(out, t_[i_++]);
    return i_ > start;
  }

  // Four hexadecimal digits after \U or \u.
  bool hex4(char32_t* unit) {
    // Since i_ is at most t_.size(), the subtraction cannot wrap. i_ moves only once all four
    // digits have proved valid.
    if (t_.size() - i_ < 4) return false;
    char32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      int h = hexValue(t_[i_ + k]);
      if (h < 0) return false;
      v = (v << 4) | char32_t(h);
    }
    i_ += 4;
    *unit = v;
    return true;
  }

  // Appends to *out while reading, so a false answer can leave part of the text there. The caller
  // must be at the opening quote.
  bool quoted(std::string* out) {
    ++i_;  // opening quote
    while (i_ < t_.size()) {
      char32_t c = t_[i_++];
      if (c == '"') return true;
      if (c != '\\') {
        appendUTF8(out, c);
        continue;
      }
      if (i_ >= t_.size()) return false;
      char32_t e = t_[i_++];
      switch (e) {
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case 'r': out->push_back('\r'); break;
        case 'a': out->push_back('\a'); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'v': out->push_back('\v'); break;
        case 'U':
        case 'u': {
          char32_t u;
          if (!hex4(&u)) return false;
          // The escapes are UTF-16 units, so a character above U+FFFF takes two of them. Half a
          // pair, in either order, is an error because a lone surrogate is no character.
          if (u >= 0xD800 && u <= 0xDBFF) {
            // A high surrogate must be followed by \U and a low surrogate.
            char32_t lo;
            if (t_.size() - i_ < 2 || t_[i_] != '\\' || (t_[i_ + 1] != 'U' && t_[i_ + 1] != 'u'))
              return false;
            i_ += 2;
            if (!hex4(&lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
            // Each half carries ten bits. For \UD83D\UDE00 that is 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
          }
          if (u == 0) return false;  // a NUL would cut the text short for C callers
          appendUTF8(out, u);
          break;
        }
        default:
          // The digits form a number that is appended as a code point, not as a raw byte. "\101"
          // gives 1, then 8, then 65, which is "A"; "\351" gives 233, which is U+00E9.
          if (e >= '0' && e <= '7') {
            // Octal byte value, up to three digits, as in old-style lists.
            char32_t v = e - '0';
            for (int k = 0; k < 2 && i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '7'; ++k)
              v = v * 8 + (t_[i_++] - '0');
            // Refused for the same reason as a zero \U escape.
            if (v == 0) return false;
            appendUTF8(out, v);
          } else {
            // \" \\ \' and any other character stand for themselves.
            appendUTF8(out, e);
          }
      }
    }
    return false;  // unterminated
  }

  // Held by reference: the text must outlive the parser.
  const std::u32string& t_;
  size_t i_ = 0;
};

// ---------------------------------------------------------------------------
// Registry

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

// Use only with registryMutex held; the same goes for mainBundleSlot.
std::map<std::string, std::shared_ptr<Bundle>>& registry() {
  static std::map<std::string, std::shared_ptr<Bundle>> r;
  return r;
}

std::shared_ptr<Bundle>& mainBundleSlot() {
  static std::shared_ptr<Bundle> b;
  return b;
}

// A strings table may also be stored as a property list: a dictionary whose
// every value is a text.
bool looksLikePlist(const std::string& bytes) {
  if (bytes.compare(0, 8, "bplist00") == 0) return true;
  // Skips a UTF-8 byte-order mark and then white space, as XML may follow both. No valid strings
  // entry starts with "<", so the test takes nothing away from the text format.
  size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
    ++i;
  return bytes.compare(i, 5, "<?xml") == 0 || bytes.compare(i, 6, "<plist") == 0;
}

OSStatus parsePlistStringsTable(const std::string& bytes, std::map<std::string, std::string>* out) {
  PlistValue v;
  if (parsePlist(bytes, &v) != noErr || !v.isDict()) return kBadFormatErr;
  // Collected aside so that one value that is not a text refuses the whole table and leaves *out
  // as it was.
  std::map<std::string, std::string> entries;
  for (const auto& [key, value] : v.asDict()) {
    if (!value.isString()) return kBadFormatErr;
    entries[key] = value.asString();
  }
  *out = std::move(entries);
  return noErr;
}

}  // namespace

OSStatus parseStringsTable(const std::string& bytes, std::map<std::string, std::string>* out) {
  if (!out) return kParamErr;
  if (looksLikePlist(bytes)) return parsePlistStringsTable(bytes, out);
  std::u32string text;
  if (!decodeStringsFile(bytes, &text)) return kBadFormatErr;
  std::map<std::string, std::string> entries;
  StringsParser parser(text);
  if (!parser.parse(&entries)) return kBadFormatErr;
  *out = std::move(entries);
  return noErr;
}

// ---------------------------------------------------------------------------
// Bundle

OSStatus Bundle::open(const std::string& pathIn, std::shared_ptr<Bundle>* out) {
  // Cleared before the checks, so *out is null after any failure.
  if (out) out->reset();
  if (pathIn.empty() || !out) return kParamErr;
  std::string path = stripTrailingSlashes(pathIn);
  if (!isDirectory(path + "/Contents")) {
    // The caller may have passed the Contents folder itself. "x/Foo.plugin/Contents" has no
    // Contents inside it, so the path steps back to "x/Foo.plugin" and path_ names the bundle
    // folder either way.
    if (baseName(path) == "Contents" && isDirectory(path))
      path = parentOf(path);
    else
      return kFileNotFound;
  }
  auto bundle = std::make_shared<Bundle>();
  bundle->path_ = path;
  bundle->resources_ = path + "/Contents/Resources";
  PlistValue info;
  OSStatus s = readPlistFile(path + "/Contents/Info.plist", &info);
  // Only a missing file counts as an empty dictionary; a read error or a malformed list fails the
  // open. info_ is thus a dictionary in each bundle that open hands out.
  if (s == kFileNotFound) {
    info = PlistValue::dict();
  } else if (s != noErr) {
    return s;
  } else if (!info.isDict()) {
    return kBadFormatErr;
  }
  bundle->info_ = std::move(info);
  *out = std::move(bundle);
  return noErr;
}

std::shared_ptr<Bundle> Bundle::makeVirtual(const PlistValue& info, const std::string& resourcesDir) {
  auto b = std::make_shared<Bundle>();
  b->info_ = info.isDict() ? info : PlistValue::dict();
  // path_ stays empty, which marks the bundle as virtual: contentsPath and executablePath then
  // answer an empty text. With an empty resourcesDir, resourcePath finds nothing.
  b->resources_ = stripTrailingSlashes(resourcesDir);
  return b;
}

std::string Bundle::contentsPath() const {
  return path_.empty() ? std::string() : path_ + "/Contents";
}

std::string Bundle::executablePath() const {
  if (path_.empty()) return std::string();
  std::string name;
  const PlistValue* exe = infoValue("CFBundleExecutable");
  // CFBundleExecutable is used only as a plain file name; an empty one, one with a slash or one
  // that is not a text falls back to the folder's name.
  if (exe && exe->isString() && !exe->asString().empty() && safeRelative(exe->asString()) &&
      exe->asString().find('/') == std::string::npos) {
    name = exe->asString();
  } else {
    name = baseName(path_);
    const std::string ext = ".plugin";
    // The size test is strict, so a folder named just ".plugin" keeps its name instead of leaving
    // an empty one. "Foo.plugin" gives "Foo". Whether the file exists is not checked here.
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
      name.resize(name.size() - ext.size());
  }
  return path_ + "/Contents/Linux/" + name + ".so";
}

std::string Bundle::identifier() const {
  const PlistValue* v = infoValue("CFBundleIdentifier");
  // asString answers an empty text for a value of another type, so such an entry counts as no
  // identifier and registerBundle refuses the bundle.
  return v ? v->asString() : std::string();
}

const PlistValue* Bundle::infoValue(const std::string& key) const { return info_.find(key); }

OSStatus Bundle::infoString(const std::string& key, std::string* out) const {
  if (!out) return kParamErr;
  const PlistValue* v = infoValue(key);
  if (!v || !v->isString()) return kKeyNotFound;
  *out = v->asString();
  return noErr;
}

// out may be null when only the status matters, as in hasResource.
OSStatus Bundle::resourcePath(const std::string& name, const std::string& type,
                              const std::string& subdir, std::string* out) const {
  if (out) out->clear();
  if (name.empty() || !safeRelative(name) || !safeRelative(subdir)) return kParamErr;
  if (resources_.empty()) return kFileNotFound;
  std::string file = name;
  if (!type.empty()) {
    std::string ext = "." + type;
    // The type may be given with or without its dot: "nib" and ".nib" both turn "Main" into
    // "Main.nib", and "Main.nib" stays as it is.
    if (type[0] == '.') ext = type;
    bool hasExt = file.size() > ext.size() &&
                  file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
    if (!hasExt) file += ext;
  }
  std::string full = resources_;
  if (!subdir.empty()) full += "/" + stripTrailingSlashes(subdir);
  full += "/" + file;
  if (!exists(full)) return kFileNotFound;
  if (out) *out = full;
  return noErr;
}

bool Bundle::hasResource(const std::string& name, const std::string& type,
                         const std::string& subdir) const {
  return resourcePath(name, type, subdir, nullptr) == noErr;
}

// The returned reference stays valid after the lock is released: tables are held by pointer, never
// removed and not changed once stored. Failures are cached too, so a file that appears after the
// first request is not noticed by this bundle.
const Bundle::StringsTable& Bundle::table(const std::string& nameIn) const {
  const std::string name = nameIn.empty() ? std::string(kDefaultTable) : nameIn;
  // Held through the file read and the parse, so two threads asking for the same new table load it
  // once.
  std::lock_guard<std::mutex> lock(tablesMutex_);
  auto it = tables_.find(name);
  if (it != tables_.end()) return *it->second;
  auto t = std::make_unique<StringsTable>();
  std::string path;
  // A table name must be a plain file name in the resource folder; a slash is refused even where
  // resourcePath would allow a subfolder.
  if (name.find('/') != std::string::npos || !safeRelative(name)) {
    t->status = kFileNotFound;
  } else if ((t->status = resourcePath(name, "strings", "", &path)) == noErr) {
    std::string bytes;
    if (readFile(path, &bytes, &t->status)) {
      t->status = parseStringsTable(bytes, &t->entries);
      if (t->status != noErr) t->entries.clear();
    }
  }
  // Taken before the move, which empties t; the table itself stays where it is.
  const StringsTable& ref = *t;
  tables_[name] = std::move(t);
  return ref;
}

bool Bundle::findLocalizedString(const std::string& key, const std::string& tableName,
                                 std::string* out) const {
  const StringsTable& t = table(tableName);
  auto it = t.entries.find(key);
  // A table that failed to load has no entries, so a missing or malformed file ends here like a
  // missing key.
  if (it == t.entries.end()) return false;
  if (out) *out = it->second;
  return true;
}

std::string Bundle::localizedString(const std::string& key, const std::string& value,
                                    const std::string& tableName) const {
  std::string text;
  // An entry whose text is empty counts as found and is returned empty; value and key are used
  // only when the entry is missing.
  if (findLocalizedString(key, tableName, &text)) return text;
  return value.empty() ? key : value;
}

OSStatus Bundle::stringsTableStatus(const std::string& tableName) const {
  return table(tableName).status;
}

// ---------------------------------------------------------------------------
// Registry

OSStatus registerBundle(const std::shared_ptr<Bundle>& bundle) {
  if (!bundle) return kParamErr;
  std::string id = bundle->identifier();
  if (id.empty()) return kParamErr;
  std::lock_guard<std::mutex> lock(registryMutex());
  // An earlier bundle with this identifier loses only its place here; those who still hold its
  // shared_ptr keep using it.
  registry()[id] = bundle;
  return noErr;
}

OSStatus loadBundle(const std::string& path, std::shared_ptr<Bundle>* out) {
  std::shared_ptr<Bundle> b;
  OSStatus s = Bundle::open(path, &b);
  // A bundle that opens but has no identifier fails here with kParamErr, and *out then becomes
  // null although the open itself succeeded.
  if (s == noErr) s = registerBundle(b);
  if (out) *out = s == noErr ? b : nullptr;
  return s;
}

// Answers an owning pointer copied under the lock, so the bundle outlives a later unregisterBundle
// for as long as the caller holds it.
std::shared_ptr<Bundle> bundleWithIdentifier(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto it = registry().find(identifier);
  return it == registry().end() ? nullptr : it->second;
}

void unregisterBundle(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().erase(identifier);
}

// The main bundle has its own slot and is not affected.
void unregisterAllBundles() {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().clear();
}

std::shared_ptr<Bundle> mainBundle() {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto& slot = mainBundleSlot();
  // Made on the first request and kept, so repeated calls answer the same object until
  // setMainBundle replaces it.
  if (!slot) slot = Bundle::makeVirtual(PlistValue::dict());
  return slot;
}

void setMainBundle(const std::shared_ptr<Bundle>& bundle) {
  std::lock_guard<std::mutex> lock(registryMutex());
  // Null puts a fresh empty bundle in the slot, which keeps mainBundle from ever answering null.
  mainBundleSlot() = bundle ? bundle : Bundle::makeVirtual(PlistValue::dict());
}

}  // namespace zor
