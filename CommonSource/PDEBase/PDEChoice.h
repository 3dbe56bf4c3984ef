#pragma once
// PDEChoice: the object standing for one PPD choice in the list a PPD-bound
// control keeps (one per choice of its option, in PPD order). It does not
// own the libcups choice record.

#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/ppd/PPDModel.h"

namespace pdebase {

class PDEChoice {
 public:
  explicit PDEChoice(ppd_choice_t* choice) : choice_(choice) {}

  static std::shared_ptr<PDEChoice> choiceWithChoice(ppd_choice_t* choice) {
    return std::make_shared<PDEChoice>(choice);
  }

  // The choice keyword, made on first use (ASCII; empty when the keyword
  // holds any byte outside ASCII or there is no record).
  const std::string& ppdTitle();
  ppd_choice_t* choice() const { return choice_; }
  // Answers nothing, as a debugging description would.
  std::string description() const { return std::string(); }

 private:
  ppd_choice_t* choice_;
  std::string title_;
  bool titleMade_ = false;
};

using PDEChoiceList = std::vector<std::shared_ptr<PDEChoice>>;

}  // namespace pdebase
