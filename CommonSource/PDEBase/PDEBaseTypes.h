#pragma once
// Static records and value blocks of the dialog control library.
//
// Namespace pdebase (LibraryNamespace.h).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace zor {
namespace ui {
class View;
class Window;
class Object;
}  // namespace ui
class Bundle;
class PrintSettings;
class PrintSession;
}  // namespace zor

namespace pdebase {

// Four-character codes ('cfst' -> 0x63667374).
constexpr uint32_t PDEFourCC(const char (&s)[5]) {
  return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
         (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

// ---------------------------------------------------------------------------
// Binding record of a control.

constexpr uint32_t kAccessTypeText = PDEFourCC("cfst");      // a text value
constexpr uint32_t kAccessTypePassword = PDEFourCC("pwcf");  // a password text
constexpr uint32_t kAccessTypeDate = PDEFourCC("date");      // a clock value
constexpr uint32_t kAccessTypeNumber = 0;                    // item number or state

struct AccessInfo {
  uint32_t typeCode;       // kAccessType...
  uint32_t typeCode2;      // not read by the library
  const char *ticketKey;   // full print-settings key; null: nothing written
  const char *prefKey;     // remembered-value key; null: nothing remembered
};

// ---------------------------------------------------------------------------
// Constraint table of a control.
//
// A list of control IDs (view tags) is a null-terminated array of pointers
// to IDs. A table is indexed by a value number of the control (a popup's
// item index, a check box's or radio button's state); each slot is null or
// a list. The record holds four tables: disable, hide, update, self-update.

using ControlIDList = const int32_t *const *;

// A table knows how many rows it has: a control may show more values than
// its table has rows (a PPD pop-up gets its items from outside input), and
// a row beyond the table is no row (no step), never a read past the table.
// Made from a C array or std::array of rows (the size is taken from the
// type), from rows and a count, or from nullptr (no table).
class ConstraintTable {
 public:
  constexpr ConstraintTable() = default;
  constexpr ConstraintTable(std::nullptr_t) {}
  template <size_t N>
  constexpr ConstraintTable(const ControlIDList (&rows)[N]) : rows_(rows), count_(N) {}
  template <size_t N>
  constexpr ConstraintTable(const std::array<ControlIDList, N> &rows) : rows_(rows.data()), count_(N) {}
  constexpr ConstraintTable(const ControlIDList *rows, size_t count) : rows_(rows), count_(rows ? count : 0) {}

  explicit constexpr operator bool() const { return rows_ != nullptr; }
  constexpr const ControlIDList *rows() const { return rows_; }
  // The same rows (a control recognising its own table).
  friend constexpr bool operator==(const ConstraintTable &t, const ControlIDList *rows) { return t.rows_ == rows; }
  constexpr size_t size() const { return count_; }
  // Row i, or none beyond the table.
  constexpr ControlIDList operator[](size_t i) const { return i < count_ ? rows_[i] : nullptr; }

 private:
  const ControlIDList *rows_ = nullptr;
  size_t count_ = 0;
};

enum ConstrainIndex : int {
  kConstrainDisable = 0,
  kConstrainHide = 1,
  kConstrainUpdate = 2,
  kConstrainSelfUpdate = 3,
};

struct ConstrainArray {
  ConstraintTable tables[4];
};

// ---------------------------------------------------------------------------
// Initial-value records (static data of the panels; not owned by controls).

// Pop-up list. defaultValue is one-based; the PPD-bound popup overwrites it.
struct ListCtrlIniData {
  uint32_t reserved;
  uint32_t defaultValue;
  int32_t initialValue;          // -1: nothing shown yet
  const char *const *itemKeys;   // null-terminated title keys; null: no menu
};

struct CheckBoxCtrlIniData {
  uint32_t reserved;
  uint32_t defaultState;         // 0 or 1
  int32_t initialState;          // -1: nothing shown yet
  const char *titleKey;
};

struct RadioButtonIniData {
  uint32_t reserved;             // 1 for millimetre buttons, 0 for inch buttons
  uint32_t defaultState;
  int32_t initialState;
  const char *titleKey;
  const char *summaryTitleKey;   // read by subclasses only
};

// Stepper.
struct LittleArrayIniData {
  int32_t reserved;
  int32_t defaultValue;
  int32_t initialValue;
  int32_t minValue;
  int32_t maxValue;
  int32_t step;                  // not read
};

constexpr size_t kTextBlockSize = 256;  // text value blocks, NUL included
constexpr size_t kIntBlockSize = 4;     // item number / state / integer blocks

struct TextEditIniData {
  char initialText[kTextBlockSize];
  char defaultText[kTextBlockSize];
  uint32_t minWidth;             // display widths (Shift-JIS rule)
  uint32_t maxWidth;
};

constexpr int kInputFilterMaxRanges = 20;

struct InputFilterRange {
  int32_t minChar;
  int32_t maxChar;               // inclusive
};

struct InputFilterData {
  int32_t inputItemCount;        // ranges in use, 0..20
  InputFilterRange inputScale[kInputFilterMaxRanges];
};

struct TextEditFilterData {
  InputFilterData keyFilter;     // judged per byte/unit by the panels' fields
  InputFilterData validFilter;   // judged by validateInput
  const char *errorMessageKey;   // strings-table key of the alert; null: no alert
};

// ---------------------------------------------------------------------------
// Value blocks. A control owns two of equal size: 4 bytes (a signed 32-bit
// item number, state or integer) or 256 bytes (NUL-terminated UTF-8 text).
// Every access is bounded by the block's own size.

class DataBlk {
 public:
  explicit DataBlk(size_t size) : bytes_(size, 0) {}

  size_t size() const { return bytes_.size(); }
  unsigned char *bytes() { return bytes_.data(); }
  const unsigned char *bytes() const { return bytes_.data(); }
  char *text() { return reinterpret_cast<char *>(bytes_.data()); }
  const char *text() const { return reinterpret_cast<const char *>(bytes_.data()); }
  // The text up to its terminator (or the whole block when it has none).
  std::string textValue() const {
    return std::string(text(), strnlen(text(), bytes_.size()));
  }

  void clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }
  // Copies at most size() bytes of src; answers the number copied.
  size_t copyFrom(const void *src, size_t n) {
    if (!src) return 0;
    if (n > bytes_.size()) n = bytes_.size();
    std::memcpy(bytes_.data(), src, n);
    return n;
  }
  // Clears the block and stores text, cut to leave room for the terminator
  // (callers that must not split a character cut on a boundary first).
  void setText(const std::string &s) {
    clear();
    if (bytes_.empty()) return;
    size_t n = s.size() < bytes_.size() - 1 ? s.size() : bytes_.size() - 1;
    // A text cut to the block is cut before the character the limit falls
    // in, never inside it (a broken last character would make the whole
    // text unreadable).
    if (n < s.size())
      while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    std::memcpy(bytes_.data(), s.data(), n);
  }

  int32_t intValue() const {
    int32_t v = 0;
    if (bytes_.size() >= sizeof v) std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
  }
  void setIntValue(int32_t v) {
    if (bytes_.size() >= sizeof v) std::memcpy(bytes_.data(), &v, sizeof v);
  }

 private:
  std::vector<unsigned char> bytes_;
};

using UIDataBlk = DataBlk;

// ---------------------------------------------------------------------------
// Preferences users of a remembered value.
extern const char *const kPreferencesCurrentUser;  // "kCFPreferencesCurrentUser"
extern const char *const kPreferencesAnyUser;      // "kCFPreferencesAnyUser"

// Summary of a panel: title -> value text, and the titles in display order.
using SummaryDictionary = std::map<std::string, std::string>;
using SummaryOrder = std::vector<std::string>;
constexpr const char *kSummaryDisplayOrderKey = "Summary Display Order";

// Views whose values are written scrambled (compared by tag).
using EncryptArray = std::vector<zor::ui::View *>;

}  // namespace pdebase
