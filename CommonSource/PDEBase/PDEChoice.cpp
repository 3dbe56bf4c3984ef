/*
 * Makes a choice's title once and remembers it, so even a rejected keyword is not scanned again.
 */
#include "CommonSource/PDEBase/PDEChoice.h"

namespace pdebase {

const std::string& PDEChoice::ppdTitle() {
  if (!titleMade_) {
    titleMade_ = true;
    title_.clear();
    if (choice_) {
      std::string kw(choice_->choice);
      bool ascii = true;
      for (unsigned char c : kw) ascii = ascii && c < 0x80;
      if (ascii) title_ = kw;
    }
  }
  return title_;
}

}  // namespace pdebase
