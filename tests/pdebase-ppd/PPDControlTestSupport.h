#pragma once
// A host that marks the PPD as the print dialog does (or refuses), and a
// bare panel holding PPD-bound controls over the test printer description.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "PPDTestSupport.h"

namespace ppdtest {

class FakeHost : public zor::pde::HostCallback {
 public:
  explicit FakeHost(ppd_file_t* ppd) : ppd_(ppd) {}
  ppd_file_t* ppdFile() override { return ppd_; }
  zor::PrintSession* printSession() override { return &session; }
  zor::PrintSettings* printSettings() override { return &settings; }
  zor::PageFormat* pageFormat() override { return &format; }
  bool willChangePPDOptionKeyValue(const std::string& option, const std::string& choice) override {
    asked.emplace_back(option, choice);
    if (refuse) return false;
    ppdMarkOption(ppd_, option.c_str(), choice.c_str());
    return true;
  }

  bool refuse = false;
  std::vector<std::pair<std::string, std::string>> asked;
  zor::PrintSession session;
  zor::PrintSettings settings;
  zor::PageFormat format;

 private:
  ppd_file_t* ppd_;
};

// The marked choice keyword of an option ("" when none).
inline std::string Marked(ppd_file_t* ppd, const char* option) {
  ppd_choice_t* c = ppdFindMarkedChoice(ppd, option);
  return c ? c->choice : "";
}

}  // namespace ppdtest
