#pragma once
// Helpers the view kinds share; not part of the views' interface.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zor {
namespace ui {
namespace detail {

// Length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t utf8SequenceLength(const std::string& s, size_t i);
// Code point of the sequence at s[i] of length n (the byte itself for n 1).
uint32_t codePoint(const std::string& s, size_t i, size_t n);
// A number as an int: NaN 0, beyond the range its nearest end.
int toIntSaturated(double v);

}  // namespace detail
}  // namespace ui
}  // namespace zor
