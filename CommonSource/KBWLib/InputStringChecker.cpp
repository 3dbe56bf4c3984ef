/*
 * Checks each edit of a text field against a length limit and an optional table of accepted UTF-16
 * units, while the value conversions pass the text through unchanged.
 */
#include "CommonSource/KBWLib/InputStringChecker.h"

#include "platform/text/Text.h"

namespace kbwlib {

const CodeRange kUserNameAcceptableRange[] = {{32, 126}, {160, 255}, {0, 0}};
const CodeRange kGroupNameAcceptableRange[] = {{32, 126}, {160, 255}, {0, 0}};
const CodeRange kDocNameAcceptableRange[] = {{32, 126}, {160, 255}, {0, 0}};

void InputStringChecker::setAcceptableCodeRange(const CodeRange* ranges) {
  if (!accepted_) accepted_ = std::make_unique<std::vector<uint8_t>>(65536, 0);
  std::fill(accepted_->begin(), accepted_->end(), 0);
  // A null list leaves the table all zero, which refuses everything but empty text; the 32-bit
  // counter lets a range end at 65535 without wrapping.
  for (const CodeRange* r = ranges; r && r->first != 0; ++r)
    for (uint32_t u = r->first; u <= r->last; ++u) (*accepted_)[u] = 1;
}

bool InputStringChecker::getObjectValue(std::string* object, const std::string& string,
                                        std::string*) {
  if (object) *object = string;
  return true;
}

std::string InputStringChecker::stringForObjectValue(const std::string& object) { return object; }

bool InputStringChecker::isPartialStringValid(const std::string& partial, std::string*,
                                              std::string*) {
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(partial, &units)) return false;
  // A character outside the basic plane counts as two units here.
  if (units.size() > maxLength_) return false;
  if (!accepted_) return true;
  for (char16_t u : units)
    if (!(*accepted_)[u]) return false;
  return true;
}

}  // namespace kbwlib
