#pragma once
// The display width of the builds that measure text by its UTF-16 units
// (the w15 and b14 text controls): 1 for a unit whose UTF-8 form is one
// byte (U+0000..U+007F), 2 for any other unit, so a character outside the
// basic plane counts 4. The library's own rule (GetStringLength in
// Utility.h) counts by Shift-JIS bytes instead.

#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

// Width by UTF-16 units; 0 for the empty text. Text that is not valid UTF-8
// counts 2 per byte, so a width limit is never passed by it.
int GetUnitStringLength(const std::string &text);

}  // namespace pdebase
