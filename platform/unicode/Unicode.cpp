#include "platform/unicode/Unicode.h"

#include <unicode/ubrk.h>
#include <unicode/unorm2.h>
#include <unicode/utypes.h>

#include "platform/text/Text.h"

namespace zor {
namespace text {

bool NormalizeNFKC(std::string_view utf8, std::string* out) {
  out->clear();
  std::u16string src;
  if (!UTF8ToUTF16(utf8, &src)) return false;
  if (src.empty()) return true;
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
  if (U_FAILURE(status)) return false;
  // NFKC can grow a text (a ligature or a squared word); ask for the size.
  std::u16string dst(src.size() * 2 + 8, u'\0');
  int32_t n = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(src.data()),
                               static_cast<int32_t>(src.size()),
                               reinterpret_cast<UChar*>(&dst[0]),
                               static_cast<int32_t>(dst.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    dst.assign(static_cast<size_t>(n), u'\0');
    n = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(src.data()),
                         static_cast<int32_t>(src.size()), reinterpret_cast<UChar*>(&dst[0]),
                         static_cast<int32_t>(dst.size()), &status);
  }
  if (U_FAILURE(status)) return false;
  dst.resize(static_cast<size_t>(n));
  return UTF16ToUTF8(dst, out);
}

std::vector<size_t> GraphemeBoundariesUTF16(std::u16string_view s) {
  std::vector<size_t> out{0};
  if (s.empty()) return out;
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* bi = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(s.data()),
                                 static_cast<int32_t>(s.size()), &status);
  if (U_FAILURE(status) || !bi) {
    // Without ICU's rules every unit stands alone; never a worse answer
    // than a crash.
    if (bi) ubrk_close(bi);
    for (size_t i = 1; i <= s.size(); ++i) out.push_back(i);
    return out;
  }
  for (int32_t p = ubrk_next(bi); p != UBRK_DONE; p = ubrk_next(bi)) out.push_back(static_cast<size_t>(p));
  ubrk_close(bi);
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
