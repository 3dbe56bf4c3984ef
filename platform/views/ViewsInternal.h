#pragma once
// Helpers the view kinds share; not part of the views' interface.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zor {
namespace ui {
namespace detail {

// Length of the character starting at s[i], read leniently (a stray byte
// is a character of its own).
size_t utf8SequenceLength(const std::string& s, size_t i);
// A number as an int: NaN 0, beyond the range its nearest end.
int toIntSaturated(double v);

}  // namespace detail
}  // namespace ui
}  // namespace zor
