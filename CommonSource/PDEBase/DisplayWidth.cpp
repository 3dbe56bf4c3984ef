/*
 * Converts UTF-8 text to UTF-16 and sums a width for each unit, so "Aé" gives 1 + 2 = 3.
 */
#include "CommonSource/PDEBase/DisplayWidth.h"

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/text/Text.h"

namespace pdebase {

int GetUnitStringLength(const std::string &text) {
  if (text.empty()) return 0;
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(text, &units)) return static_cast<int>(text.size() * 2);
  int width = 0;
  for (char16_t u : units) width += u < 0x80 ? 1 : 2;
  return width;
}

}  // namespace pdebase
