#pragma once
// The test panel's principal object, built once; a bundle's entry file
// picks the control library's form it runs on (none: the standard form).

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/LibraryForm.h"
#include "platform/pde/PDEProtocol.h"

namespace testpanel {

class PPDTestPlugIn : public zor::pde::PlugIn {
 public:
  explicit PPDTestPlugIn(const pdebase::LibraryForm* form = nullptr) : form_(form) {}
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;

 private:
  const pdebase::LibraryForm* form_;
};

}  // namespace testpanel
