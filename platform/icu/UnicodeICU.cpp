/*
 * Wraps two ICU services, NFKC normalization and character breaking, in plain functions on UTF-16
 * text, and hands them out as a table of function pointers through one exported C function.
 * Neither function keeps state between calls.
 */
#include "platform/icu/UnicodeICU.h"

#include <unicode/ubrk.h>
#include <unicode/unorm2.h>
#include <unicode/utypes.h>

namespace zor {
namespace text {
namespace {

bool NormalizeNFKC16(std::u16string_view src, std::u16string* out) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
  if (U_FAILURE(status)) return false;
  // NFKC can grow a text (a ligature or a squared word); ask for the size.
  std::u16string dst(src.size() * 2 + 8, u'\0');
  int32_t n = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(src.data()),
                               static_cast<int32_t>(src.size()),
                               reinterpret_cast<UChar*>(&dst[0]),
                               static_cast<int32_t>(dst.size()), &status);
  // On overflow ICU returns the full length needed, so one retry is enough. U+FDFA is one unit
  // that becomes 18: the first buffer holds 1 * 2 + 8 = 10, the second exactly 18. The status must
  // be cleared first, since ICU calls do nothing when handed a failure.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    dst.assign(static_cast<size_t>(n), u'\0');
    n = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(src.data()),
                         static_cast<int32_t>(src.size()), reinterpret_cast<UChar*>(&dst[0]),
                         static_cast<int32_t>(dst.size()), &status);
  }
  if (U_FAILURE(status)) return false;
  dst.resize(static_cast<size_t>(n));
  *out = std::move(dst);
  return true;
}

bool GraphemeBoundaries16(std::u16string_view s, std::vector<size_t>* out) {
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* bi = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(s.data()),
                                 static_cast<int32_t>(s.size()), &status);
  if (U_FAILURE(status) || !bi) {
    if (bi) ubrk_close(bi);
    return false;
  }
  // Iteration starts at 0, so the first offset is the end of the first character and the last is
  // the text's length. Offsets are appended; out is not cleared.
  for (int32_t p = ubrk_next(bi); p != UBRK_DONE; p = ubrk_next(bi)) out->push_back(static_cast<size_t>(p));
  ubrk_close(bi);
  return true;
}

// The order must match the fields of UnicodeICUCalls.
const UnicodeICUCalls kCalls = {NormalizeNFKC16, GraphemeBoundaries16};

}  // namespace
}  // namespace text
}  // namespace zor

// C linkage keeps the symbol name unmangled, so it can be looked up as kUnicodeICUCallsSymbol.
extern "C" const zor::text::UnicodeICUCalls* zor_unicode_icu_calls() { return &zor::text::kCalls; }
