// The QuillMark line's text formatter: any partial text is accepted or
// refused by its length in UTF-16 units and its table of accepted units,
// whatever ranges the table was made from.
// Input: byte 0 picks the table (0-5: none or one of the lists; 6-7: ranges
// read from the input), byte 1 the maximum length (255: none); with ranges,
// the count comes next and four bytes per range (first, last; 16 bits each,
// little-endian); the rest is the text.
#include <cstring>
#include <vector>

#include "CommonSource/KBWLib/InputStringChecker.h"
#include "FuzzSupport.h"
#include "platform/text/Text.h"

using namespace kbwlib;

namespace {

// The two password lists (each panel keeps its own).
const CodeRange kDigits[] = {{48, 57}, {0, 0}};
const CodeRange kPrintable[] = {{32, 126}, {0, 0}};

const CodeRange* const kLists[] = {nullptr,
                                   kUserNameAcceptableRange,
                                   kGroupNameAcceptableRange,
                                   kDocNameAcceptableRange,
                                   kDigits,
                                   kPrintable};

bool Accepted(const CodeRange* ranges, char16_t u) {
  for (const CodeRange* r = ranges; r->first != 0; ++r)
    if (u >= r->first && u <= r->last) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 8192) return 0;
  const unsigned pick = data[0] % 8;
  const unsigned maxLength = data[1] == 255 ? ~0u : data[1];
  size_t at = 2;
  std::vector<CodeRange> read;
  const CodeRange* ranges = nullptr;
  if (pick < 6) {
    ranges = kLists[pick];
  } else {
    const size_t count = at < size ? data[at++] % 16 : 0;
    for (size_t i = 0; i < count && at + 4 <= size; ++i, at += 4) {
      CodeRange r;
      r.first = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
      r.last = static_cast<uint16_t>(data[at + 2] | data[at + 3] << 8);
      read.push_back(r);
    }
    read.push_back({0, 0});
    ranges = read.data();
  }
  const std::string text = fuzz::Bytes(data + at, size - at);

  InputStringChecker checker;
  checker.setMaxLength(maxLength);
  if (ranges) checker.setAcceptableCodeRange(ranges);
  const bool valid = checker.isPartialStringValid(text, nullptr, nullptr);

  std::u16string units;
  bool expected = zor::text::UTF8ToUTF16(text, &units) && units.size() <= maxLength;
  for (size_t i = 0; expected && ranges && i < units.size(); ++i) expected = Accepted(ranges, units[i]);
  FUZZ_CHECK(valid == expected, "a text judged against its length and table wrongly");

  // A table set again starts afresh: only the digits are left.
  checker.setAcceptableCodeRange(kDigits);
  if (checker.isPartialStringValid(text, nullptr, nullptr))
    for (char16_t u : units) FUZZ_CHECK(u >= '0' && u <= '9', "a unit of an earlier table stayed accepted");
  std::string object;
  FUZZ_CHECK(checker.getObjectValue(&object, text, nullptr) && object == text, "the text changed as a value");
  FUZZ_CHECK(checker.stringForObjectValue(text) == text, "the value changed as a text");
  return 0;
}
