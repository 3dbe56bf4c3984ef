#pragma once
// The text formatter of the QuillMark-line fields: a maximum length in
// UTF-16 units and a table of accepted UTF-16 code units. It refuses an edit
// silently (no message, no beep).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/KBWLib/LibraryNamespace.h"
#include "platform/views/Views.h"

namespace kbwlib {

// Accepted-range lists: pairs (first, last), inclusive, ended by a pair
// whose first value is 0. The password list differs between the two
// plug-ins and is each panel's own (kPasswordAcceptableRange).
struct CodeRange {
  uint16_t first;
  uint16_t last;
};
extern const CodeRange kUserNameAcceptableRange[];  // 32-126, 160-255
extern const CodeRange kGroupNameAcceptableRange[];  // 32-126, 160-255
extern const CodeRange kDocNameAcceptableRange[];   // 32-126, 160-255

class InputStringChecker : public zor::ui::Formatter {
 public:
  InputStringChecker() = default;
  void setMaxLength(unsigned maxLength) { maxLength_ = maxLength; }
  unsigned maxLength() const { return maxLength_; }
  // Clears the table (made on first use) and marks every range of the list.
  void setAcceptableCodeRange(const CodeRange* ranges);

  bool getObjectValue(std::string* object, const std::string& string,
                      std::string* errorDescription) override;
  std::string stringForObjectValue(const std::string& object) override;
  // False when the text holds more UTF-16 units than maxLength, or (with a
  // table) any unit the table does not accept.
  bool isPartialStringValid(const std::string& partial, std::string* newEditingString,
                            std::string* errorDescription) override;

 private:
  unsigned maxLength_ = ~0u;  // no limit
  std::unique_ptr<std::vector<uint8_t>> accepted_;  // 65,536 flags; null accepts all
};

}  // namespace kbwlib
