#pragma once
// A property-list value (the information dictionary of a bundle, a
// preferences domain), read and written through libplist. Plain C++ data so
// callers need not know libplist.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace zor {

class PlistValue {
 public:
  enum class Type { None, String, Integer, Real, Boolean, Date, Data, Array, Dict };
  using Array = std::vector<PlistValue>;
  using Dict = std::map<std::string, PlistValue>;

  PlistValue() = default;
  static PlistValue string(std::string s);
  static PlistValue integer(int64_t v);
  static PlistValue real(double v);
  static PlistValue boolean(bool v);
  static PlistValue data(std::vector<unsigned char> bytes);
  static PlistValue date(double secondsSince2001);  // read back with asReal()
  static PlistValue array(Array items = {});
  static PlistValue dict(Dict entries = {});
  static PlistValue stringArray(const std::vector<std::string>& items);

  Type type() const { return type_; }
  bool isNone() const { return type_ == Type::None; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isDict() const { return type_ == Type::Dict; }

  // Empty text / empty list / empty dict for a value of another type.
  const std::string& asString() const;
  const Array& asArray() const;
  const Dict& asDict() const;
  int64_t asInteger() const { return integer_; }
  double asReal() const { return real_; }
  bool asBoolean() const { return integer_ != 0; }
  const std::vector<unsigned char>& asData() const { return data_; }

  // Dict member by key, array element by index; nullptr when absent or when
  // this value is not a dict / array.
  const PlistValue* find(const std::string& key) const;
  const PlistValue* at(size_t index) const;
  // Mutable access for building values.
  Array& mutableArray();  // turns this value into an array if it is not one
  Dict& mutableDict();    // turns this value into a dict if it is not one

  // True, with the texts, only when this is an array whose every element is a
  // text.
  [[nodiscard]] bool toStringArray(std::vector<std::string>* out) const;

  bool operator==(const PlistValue& other) const;
  bool operator!=(const PlistValue& other) const { return !(*this == other); }

 private:
  Type type_ = Type::None;
  std::string string_;
  int64_t integer_ = 0;  // Integer, Boolean
  double real_ = 0;      // Real, Date (seconds since 2001-01-01)
  std::vector<unsigned char> data_;
  Array array_;
  Dict dict_;
};

// The largest property-list file read (bundle information, preferences,
// help lists are a few kilobytes).
constexpr size_t kMaxPlistFileSize = 8u << 20;

// Reads a property-list file (XML or binary). kFileNotFound when it does not
// exist; kIOErr when it cannot be read or is not a regular file (a FIFO or a
// device is never waited on); kBadFormatErr when it is not a property list,
// holds a text with a NUL byte, or is larger than kMaxPlistFileSize. out is
// untouched on failure.
[[nodiscard]] OSStatus readPlistFile(const std::string& path, PlistValue* out);
// Parses property-list bytes (XML or binary); kBadFormatErr as above.
[[nodiscard]] OSStatus parsePlist(const std::string& bytes, PlistValue* out);
// The XML form of a value. kParamErr for a None value, or one holding a
// text or dictionary key with a NUL byte.
[[nodiscard]] OSStatus plistToXML(const PlistValue& value, std::string* out);

// Writes the XML form of value to path atomically: a fresh temporary file in
// the same folder (created exclusively, so no link is followed), given mode,
// flushed to disk, then renamed over path. A symbolic link at path is itself
// replaced, never written through. On failure path is unchanged and no
// temporary file is left: kWrPermErr when the folder or file may not be
// written, kIOErr otherwise, kParamErr for a None value. The folder must exist.
[[nodiscard]] OSStatus writePlistFileAtomically(const std::string& path, const PlistValue& value,
                                                unsigned mode = 0644);
// The same for bytes already made.
[[nodiscard]] OSStatus writeFileAtomically(const std::string& path, const std::string& bytes,
                                           unsigned mode = 0644);

}  // namespace zor
