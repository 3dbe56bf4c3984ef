#include "platform/unicode/Unicode.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Companion.h"
#include "platform/text/Text.h"
#include "platform/icu/UnicodeICU.h"

namespace zor {
namespace text {
namespace {

// ICU, loaded at the first question. Without it (a broken installation) no
// text normalises and every unit stands alone, said once on standard error
// (this module sits below the log, in programs that have none).
const UnicodeICUCalls* ICU() {
  static std::once_flag once;
  static const UnicodeICUCalls* calls = nullptr;
  std::call_once(once, [] {
    std::string error;
    using Entry = const UnicodeICUCalls* (*)();
    auto entry = reinterpret_cast<Entry>(LoadCompanionSymbol(reinterpret_cast<const void*>(&NormalizeNFKC),
                                                             kUnicodeICULibraryName, kUnicodeICUCallsSymbol, &error));
    if (entry) calls = entry();
    if (!calls) std::fprintf(stderr, "unicode: ICU not available (%s)\n", error.c_str());
  });
  return calls;
}

}  // namespace

bool NormalizeNFKC(std::string_view utf8, std::string* out) {
  out->clear();
  std::u16string src;
  if (!UTF8ToUTF16(utf8, &src)) return false;
  if (src.empty()) return true;
  const UnicodeICUCalls* icu = ICU();
  std::u16string dst;
  if (!icu || !icu->normalizeNFKC(src, &dst)) return false;
  return UTF16ToUTF8(dst, out);
}

std::vector<size_t> GraphemeBoundariesUTF16(std::u16string_view s) {
  std::vector<size_t> out{0};
  if (s.empty()) return out;
  const UnicodeICUCalls* icu = ICU();
  if (!icu || !icu->graphemeBoundaries(s, &out)) {
    // Without ICU's rules every unit stands alone; never a worse answer
    // than a crash.
    out.assign(1, 0);
    for (size_t i = 1; i <= s.size(); ++i) out.push_back(i);
    return out;
  }
  if (out.back() != s.size()) out.push_back(s.size());
  return out;
}

bool GraphemeBoundariesUTF8(std::string_view utf8, std::vector<size_t>* out) {
  out->clear();
  std::u16string u16;
  if (!UTF8ToUTF16(utf8, &u16)) return false;
  std::vector<size_t> units = GraphemeBoundariesUTF16(u16);
  // Map unit offsets to byte offsets by walking both forms together.
  size_t unit = 0, byte = 0, k = 0;
  while (k < units.size()) {
    if (units[k] <= unit) {
      if (units[k] == unit) out->push_back(byte);
      ++k;
      continue;
    }
    if (byte >= utf8.size()) break;
    // The text is valid UTF-8 (it converted to UTF-16 above): the lead byte
    // gives the sequence's length, four bytes a character beyond the BMP.
    const auto lead = static_cast<unsigned char>(utf8[byte]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    byte += n;
    unit += n == 4 ? 2 : 1;
  }
  return true;
}

size_t ComposedSequenceLengthAt(std::u16string_view s, size_t i) {
  if (i >= s.size()) return 0;
  std::vector<size_t> b = GraphemeBoundariesUTF16(s);
  for (size_t k = 0; k + 1 < b.size(); ++k)
    if (b[k] <= i && i < b[k + 1]) return b[k + 1] - i;
  return 1;
}

}  // namespace text
}  // namespace zor
