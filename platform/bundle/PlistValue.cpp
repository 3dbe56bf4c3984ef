#include "platform/bundle/PlistValue.h"

#include <plist/plist.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/RegularFile.h"

namespace zor {

namespace {

const std::string kEmptyString;
const PlistValue::Array kEmptyArray;
const PlistValue::Dict kEmptyDict;

// Deep nesting in a hostile file must not exhaust the stack.
constexpr int kMaxDepth = 256;

bool fromNode(plist_t node, PlistValue* out, int depth) {
  if (!node || depth > kMaxDepth) return false;
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      // By pointer and length: libplist's copying getter asserts (and so
      // aborts the process) on a text holding a NUL byte. Such a text is no
      // text of ours: the file is malformed.
      uint64_t length = 0;
      const char* s = plist_get_string_ptr(node, &length);
      if (!s || memchr(s, '\0', length)) return false;
      *out = PlistValue::string(std::string(s, length));
      return true;
    }
    case PLIST_BOOLEAN: {
      uint8_t b = 0;
      plist_get_bool_val(node, &b);
      *out = PlistValue::boolean(b != 0);
      return true;
    }
    case PLIST_UINT: {
      uint64_t u = 0;
      plist_get_uint_val(node, &u);
      *out = PlistValue::integer(static_cast<int64_t>(u));
      return true;
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      *out = PlistValue::real(d);
      return true;
    }
    case PLIST_DATE: {
      int32_t sec = 0, usec = 0;
      plist_get_date_val(node, &sec, &usec);
      *out = PlistValue::date(sec + usec / 1e6);
      return true;
    }
    case PLIST_DATA: {
      char* d = nullptr;
      uint64_t len = 0;
      plist_get_data_val(node, &d, &len);
      std::vector<unsigned char> bytes;
      if (d) bytes.assign(d, d + len);
      free(d);
      *out = PlistValue::data(std::move(bytes));
      return true;
    }
    case PLIST_ARRAY: {
      PlistValue::Array items;
      uint32_t n = plist_array_get_size(node);
      items.reserve(n);
      for (uint32_t i = 0; i < n; ++i) {
        PlistValue item;
        if (!fromNode(plist_array_get_item(node, i), &item, depth + 1)) return false;
        items.push_back(std::move(item));
      }
      *out = PlistValue::array(std::move(items));
      return true;
    }
    case PLIST_DICT: {
      PlistValue::Dict entries;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      if (!it) return false;
      bool ok = true;
      for (;;) {
        char* key = nullptr;
        plist_t val = nullptr;
        plist_dict_next_item(node, it, &key, &val);
        if (!val) {
          free(key);
          break;
        }
        PlistValue item;
        if (!key || !fromNode(val, &item, depth + 1)) {
          free(key);
          ok = false;
          break;
        }
        entries[key] = std::move(item);
        free(key);
      }
      free(it);
      if (!ok) return false;
      *out = PlistValue::dict(std::move(entries));
      return true;
    }
    default:
      return false;
  }
}

// Big-endian unsigned number of `size` bytes at `at`; false when outside.
bool ReadBigEndian(const std::string& b, uint64_t at, uint64_t size, uint64_t* out) {
  if (size == 0 || size > 8 || at > b.size() || size > b.size() - at) return false;
  uint64_t v = 0;
  for (uint64_t i = 0; i < size; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  *out = v;
  return true;
}

// Whether a binary property list holds a text (a value or a dictionary key)
// with a NUL character. libplist's key getter asserts on such a key, and it
// cuts one-byte texts at the NUL, so the objects are looked at here, before
// libplist reads them. A list whose tables cannot be read is left to libplist
// (which refuses it).
bool BinaryPlistHasNulText(const std::string& b) {
  const uint64_t kTrailer = 32;
  if (b.size() < 8 + kTrailer) return false;
  const uint64_t t = b.size() - kTrailer;
  uint64_t offsetSize = 0, count = 0, table = 0;
  if (!ReadBigEndian(b, t + 6, 1, &offsetSize) || !ReadBigEndian(b, t + 8, 8, &count) ||
      !ReadBigEndian(b, t + 24, 8, &table))
    return false;
  if (offsetSize == 0 || offsetSize > 8 || table > t || count > (t - table) / offsetSize) return false;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t at = 0, marker = 0;
    if (!ReadBigEndian(b, table + i * offsetSize, offsetSize, &at) || !ReadBigEndian(b, at, 1, &marker)) continue;
    const uint64_t kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6) continue;  // one-byte and two-byte texts
    uint64_t length = marker & 0xF, start = at + 1;
    if (length == 0xF) {  // the length follows as an integer object
      uint64_t intMarker = 0;
      if (!ReadBigEndian(b, start, 1, &intMarker) || (intMarker >> 4) != 0x1 || (intMarker & 0xF) > 3) continue;
      const uint64_t intSize = 1ull << (intMarker & 0xF);
      if (!ReadBigEndian(b, start + 1, intSize, &length)) continue;
      start += 1 + intSize;
    }
    const uint64_t unit = kind == 0x5 ? 1 : 2;
    if (start > b.size() || length > (b.size() - start) / unit) continue;
    for (uint64_t k = 0; k < length; ++k) {
      const uint64_t p = start + k * unit;
      if (b[p] == '\0' && (unit == 1 || b[p + 1] == '\0')) return true;
    }
  }
  return false;
}

// A text or key holding a NUL byte has no node: libplist takes C texts and
// would write it cut at the NUL (another key, or two keys merged), and the
// reader refuses such a text anyway.
bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

plist_t toNode(const PlistValue& v) {
  switch (v.type()) {
    case PlistValue::Type::String:
      if (HasNul(v.asString())) return nullptr;
      return plist_new_string(v.asString().c_str());
    case PlistValue::Type::Integer:
      return plist_new_uint(static_cast<uint64_t>(v.asInteger()));
    case PlistValue::Type::Real:
      return plist_new_real(v.asReal());
    case PlistValue::Type::Date: {
      // libplist keeps a date as whole seconds and microseconds, 32 bits
      // each: a date beyond that has no node (it would be written as
      // another date). The microseconds are rounded, so a date read as
      // seconds + microseconds is written as the same two numbers.
      const double t = v.asReal();
      const double whole = std::trunc(t);
      if (!std::isfinite(t) || whole < std::numeric_limits<int32_t>::min() ||
          whole > std::numeric_limits<int32_t>::max())
        return nullptr;
      const auto sec = static_cast<int32_t>(whole);
      return plist_new_date(sec, static_cast<int32_t>(std::llround((t - whole) * 1e6)));
    }
    case PlistValue::Type::Boolean:
      return plist_new_bool(v.asBoolean() ? 1 : 0);
    case PlistValue::Type::Data:
      return plist_new_data(reinterpret_cast<const char*>(v.asData().data()), v.asData().size());
    case PlistValue::Type::Array: {
      plist_t a = plist_new_array();
      for (const auto& item : v.asArray()) {
        plist_t n = toNode(item);
        if (!n) {
          plist_free(a);
          return nullptr;
        }
        plist_array_append_item(a, n);
      }
      return a;
    }
    case PlistValue::Type::Dict: {
      plist_t d = plist_new_dict();
      for (const auto& [key, item] : v.asDict()) {
        plist_t n = HasNul(key) ? nullptr : toNode(item);
        if (!n) {
          plist_free(d);
          return nullptr;
        }
        plist_dict_set_item(d, key.c_str(), n);
      }
      return d;
    }
    case PlistValue::Type::None:
      break;
  }
  return nullptr;
}

}  // namespace

PlistValue PlistValue::string(std::string s) {
  PlistValue v;
  v.type_ = Type::String;
  v.string_ = std::move(s);
  return v;
}

PlistValue PlistValue::integer(int64_t i) {
  PlistValue v;
  v.type_ = Type::Integer;
  v.integer_ = i;
  return v;
}

PlistValue PlistValue::real(double d) {
  PlistValue v;
  v.type_ = Type::Real;
  v.real_ = d;
  return v;
}

PlistValue PlistValue::date(double t) {
  PlistValue v;
  v.type_ = Type::Date;
  v.real_ = t;
  return v;
}

PlistValue PlistValue::boolean(bool b) {
  PlistValue v;
  v.type_ = Type::Boolean;
  v.integer_ = b ? 1 : 0;
  return v;
}

PlistValue PlistValue::data(std::vector<unsigned char> bytes) {
  PlistValue v;
  v.type_ = Type::Data;
  v.data_ = std::move(bytes);
  return v;
}

PlistValue PlistValue::array(Array items) {
  PlistValue v;
  v.type_ = Type::Array;
  v.array_ = std::move(items);
  return v;
}

PlistValue PlistValue::dict(Dict entries) {
  PlistValue v;
  v.type_ = Type::Dict;
  v.dict_ = std::move(entries);
  return v;
}

PlistValue PlistValue::stringArray(const std::vector<std::string>& items) {
  Array a;
  a.reserve(items.size());
  for (const auto& s : items) a.push_back(string(s));
  return array(std::move(a));
}

const std::string& PlistValue::asString() const {
  return type_ == Type::String ? string_ : kEmptyString;
}

const PlistValue::Array& PlistValue::asArray() const {
  return type_ == Type::Array ? array_ : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const {
  return type_ == Type::Dict ? dict_ : kEmptyDict;
}

const PlistValue* PlistValue::find(const std::string& key) const {
  if (type_ != Type::Dict) return nullptr;
  auto it = dict_.find(key);
  return it == dict_.end() ? nullptr : &it->second;
}

const PlistValue* PlistValue::at(size_t index) const {
  if (type_ != Type::Array || index >= array_.size()) return nullptr;
  return &array_[index];
}

PlistValue::Array& PlistValue::mutableArray() {
  if (type_ != Type::Array) *this = array();
  return array_;
}

PlistValue::Dict& PlistValue::mutableDict() {
  if (type_ != Type::Dict) *this = dict();
  return dict_;
}

bool PlistValue::toStringArray(std::vector<std::string>* out) const {
  if (type_ != Type::Array) return false;
  std::vector<std::string> texts;
  texts.reserve(array_.size());
  for (const auto& item : array_) {
    if (!item.isString()) return false;
    texts.push_back(item.string_);
  }
  if (out) *out = std::move(texts);
  return true;
}

bool PlistValue::operator==(const PlistValue& o) const {
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::None: return true;
    case Type::String: return string_ == o.string_;
    case Type::Integer:
    case Type::Boolean: return integer_ == o.integer_;
    case Type::Real:
    case Type::Date: return real_ == o.real_;
    case Type::Data: return data_ == o.data_;
    case Type::Array: return array_ == o.array_;
    case Type::Dict: return dict_ == o.dict_;
  }
  return false;
}

OSStatus parsePlist(const std::string& bytes, PlistValue* out) {
  if (!out) return kParamErr;
  if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return kBadFormatErr;
  // XML holds no NUL character anywhere. libplist would keep one inside a
  // text and hand dictionary keys cut at it, so such a file is malformed.
  // A binary list's texts and keys are checked before libplist reads them.
  if (bytes.compare(0, 6, "bplist") != 0 ? bytes.find('\0') != std::string::npos
                                          : BinaryPlistHasNulText(bytes))
    return kBadFormatErr;
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  if (!root) return kBadFormatErr;
  PlistValue v;
  bool ok = fromNode(root, &v, 0);
  plist_free(root);
  if (!ok) return kBadFormatErr;
  *out = std::move(v);
  return noErr;
}

OSStatus readPlistFile(const std::string& path, PlistValue* out) {
  if (!out) return kParamErr;
  // A FIFO or a device in the file's place must not stall the reader, nor a
  // link to an endless device grow memory without bound.
  std::string bytes;
  switch (ReadRegularFile(path.c_str(), &bytes, kMaxPlistFileSize)) {
    case noErr:
      return parsePlist(bytes, out);
    case kFileNotFound:
      return kFileNotFound;
    case kFileTooBigErr:
      return kBadFormatErr;
    default:
      return kIOErr;
  }
}

OSStatus plistToXML(const PlistValue& value, std::string* out) {
  if (!out) return kParamErr;
  plist_t node = toNode(value);
  if (!node) return kParamErr;
  char* xml = nullptr;
  uint32_t len = 0;
  plist_to_xml(node, &xml, &len);
  plist_free(node);
  if (!xml) return kMemFullErr;
  out->assign(xml, len);
  plist_to_xml_free(xml);
  return noErr;
}

namespace {

OSStatus statusOfErrno(int err) {
  return (err == EACCES || err == EPERM || err == EROFS) ? kWrPermErr : kIOErr;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

OSStatus writeFileAtomically(const std::string& path, const std::string& bytes, unsigned mode) {
  if (path.empty()) return kParamErr;
  std::string tmpl = path + ".XXXXXX";
  int fd = mkstemp(&tmpl[0]);
  if (fd < 0) return statusOfErrno(errno);
  OSStatus status = noErr;
  if (fchmod(fd, static_cast<mode_t>(mode)) != 0 || !writeAll(fd, bytes) || fsync(fd) != 0)
    status = statusOfErrno(errno);
  if (close(fd) != 0 && status == noErr) status = statusOfErrno(errno);
  if (status == noErr && rename(tmpl.c_str(), path.c_str()) != 0) status = statusOfErrno(errno);
  if (status != noErr) unlink(tmpl.c_str());
  return status;
}

OSStatus writePlistFileAtomically(const std::string& path, const PlistValue& value, unsigned mode) {
  std::string xml;
  OSStatus s = plistToXML(value, &xml);
  if (s != noErr) return s;
  return writeFileAtomically(path, xml, mode);
}

}  // namespace zor
