#pragma once
// Unicode normalisation and composed-character boundaries, on ICU: a base
// module (the panels' text fields and the prefilters that normalise texts for
// the printer use it), whose ICU is a library of its own (platform/icu),
// loaded at the first question, so a process that never asks never maps it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zor {
namespace text {

// Unicode NFKC of a UTF-8 text. false (out cleared) on invalid UTF-8.
[[nodiscard]] bool NormalizeNFKC(std::string_view utf8, std::string* out);

// Composed-character (extended grapheme cluster) boundaries of a UTF-16 text:
// ascending unit offsets, starting with 0 and ending with s.size(); for the
// empty text just {0}.
std::vector<size_t> GraphemeBoundariesUTF16(std::u16string_view s);
// The same as byte offsets in a UTF-8 text; false (out cleared) when invalid.
bool GraphemeBoundariesUTF8(std::string_view utf8, std::vector<size_t>* out);
// Length in units of the composed character sequence that starts at unit
// index i (0 when i is at or past the end).
size_t ComposedSequenceLengthAt(std::u16string_view s, size_t i);

}  // namespace text
}  // namespace zor
