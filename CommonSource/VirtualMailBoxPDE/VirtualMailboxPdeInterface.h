#pragma once
// The job-type panel: how the printer holds the job (normal, private
// mailbox, sample, public mailbox, secured), with user name, job password
// and document name. It reads and writes the print settings only; nothing
// is remembered elsewhere.

#include <memory>
#include <string>

#include "CommonSource/KBWLib/BasicPdeInterface.h"
#include "VmbController.h"

namespace ZOR_PLUGIN_NS {

class VirtualMailboxPdeInterface : public BasicPdeInterface {
 public:
  VirtualMailboxPdeInterface(zor::pde::HostCallback* callback, std::shared_ptr<zor::Bundle> bundle);
  ~VirtualMailboxPdeInterface() override;

  zor::ui::View* panelView() override;
  bool willShow() override;
  bool shouldShowHelp() override;
  bool restoreValuesAndReturnError(zor::pde::Error* error) override;
  bool saveValuesAndReturnError(zor::pde::Error* error) override;
  zor::pde::SummaryInfo summaryInfo() override;

  void updateView();
  // True when the values may be written; otherwise the reason was shown.
  bool validateInputValues();
  void setPrintType(int type) { printType_ = type; }

  // The class names the nib may use.
  static const zor::nib::ClassRegistry& classRegistry();

 private:
  VmbController* vmbController_ = nullptr;
  // The settings (password in its scrambled form).
  int printType_ = 0;
  std::string userName_;
  std::string password_;
  int documentNameType_ = 1;
  std::string documentName_;
  unsigned minPasswordLength_ = 0;
  std::string nibFileName_;
};

}  // namespace ZOR_PLUGIN_NS
