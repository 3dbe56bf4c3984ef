#pragma once
// The host side of the plug-in protocol as the dialog host (and any test of
// a panel) uses it: owns the PPD (opened with libcups), the print settings,
// the print session and the page format, and answers panels' requests to
// mark PPD choices under a settable refusal policy, recording every request.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Status.h"
#include "platform/pde/PDEProtocol.h"

namespace zor {
namespace pde {

enum class RefusalPolicy {
  None,         // every valid choice is marked
  Listed,       // the choices on the refusal list are refused
  Conflicting,  // a choice that would conflict under the PPD's UIConstraints
};

struct MarkRequest {
  std::string option;
  std::string choice;
  bool accepted = false;
  std::string reason;  // why refused: "unknown option", "unknown choice",
                       // "listed", "conflict", "no PPD"
};

class DialogHost : public HostCallback {
 public:
  DialogHost();
  ~DialogHost() override;  // closes the PPD

  // Opens the PPD (ppdOpenFile), marks its defaults and hands it to the
  // session. kFileNotFound when the file does not exist, kBadFormatErr when
  // libcups cannot read it (*error says why, with the line).
  [[nodiscard]] OSStatus openPPD(const std::string& path, std::string* error = nullptr);
  // Takes a PPD the caller opened (the host closes it) — for tests.
  void adoptPPD(ppd_file_t* ppd, const std::string& path = std::string());

  // HostCallback
  ppd_file_t* ppdFile() override { return ppd_; }
  PrintSession* printSession() override { return &session_; }
  PrintSettings* printSettings() override { return &settings_; }
  PageFormat* pageFormat() override { return &pageFormat_; }
  bool willChangePPDOptionKeyValue(const std::string& option, const std::string& choice) override;

  void setRefusalPolicy(RefusalPolicy policy) { policy_ = policy; }
  RefusalPolicy refusalPolicy() const { return policy_; }
  // Choices refused under RefusalPolicy::Listed.
  void refuseChoice(const std::string& option, const std::string& choice);
  void clearRefusals() { refused_.clear(); }

  // Every request in order.
  const std::vector<MarkRequest>& markRequests() const { return requests_; }
  void clearMarkRequests() { requests_.clear(); }

  // The marked choice of option ("" when none / no PPD).
  std::string markedChoice(const std::string& option) const;
  // Every UI option with a marked choice, sorted by option keyword.
  std::vector<std::pair<std::string, std::string>> markedChoices() const;
  // Every option of the PPD in keyword order (as libcups's iterator gives
  // them), collected from the groups by index: libcups's iterator is shared with
  // ppdFindMarkedChoice and ppdFindOption, which move it, so a loop over it
  // that looks anything up never ends on a PPD listing a keyword twice.
  static std::vector<ppd_option_t*> ppdOptions(ppd_file_t* ppd);

  // Panels to tell when a mark changed (PPDOptionKeyValueDidChange is sent to
  // every registered panel but the one that asked, when known; only when the
  // marked choice actually changed).
  void addPanel(Panel* panel) { panels_.push_back(panel); }
  void setRequestingPanel(Panel* panel) { requesting_ = panel; }

 private:
  ppd_file_t* ppd_ = nullptr;
  PrintSession session_;
  PrintSettings settings_;
  PageFormat pageFormat_;
  RefusalPolicy policy_ = RefusalPolicy::None;
  std::set<std::pair<std::string, std::string>> refused_;
  std::vector<MarkRequest> requests_;
  std::vector<Panel*> panels_;
  Panel* requesting_ = nullptr;
};

}  // namespace pde
}  // namespace zor
