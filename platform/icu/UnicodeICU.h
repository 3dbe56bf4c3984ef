#pragma once
// The ICU side of the Unicode module (Unicode.h), a library of its own
// (libzorunicodeicu.so): ICU's libraries and data are large, and most
// processes that link the module never ask it anything (a panel whose text
// fields nobody types into). The module loads it at its first question.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zor {
namespace text {

struct UnicodeICUCalls {
  // NFKC of a UTF-16 text; false when ICU refuses.
  bool (*normalizeNFKC)(std::u16string_view in, std::u16string* out);
  // Composed-character boundaries of a non-empty UTF-16 text as ICU's
  // character break rules give them (ascending unit offsets after 0); false
  // when ICU refuses.
  bool (*graphemeBoundaries)(std::u16string_view s, std::vector<size_t>* out);
};

constexpr const char* kUnicodeICULibraryName = "libzorunicodeicu.so";
constexpr const char* kUnicodeICUCallsSymbol = "zor_unicode_icu_calls";

}  // namespace text
}  // namespace zor

extern "C" const zor::text::UnicodeICUCalls* zor_unicode_icu_calls();
