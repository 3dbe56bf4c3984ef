#pragma once
// The principal object of the account plug-in: offers the accounting panel
// and the print-type panel for the printers whose PPD names a product for
// them, when the bundle holds the panel's nib and help page for it.

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "ProductInfo.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

class PrintAccountZRPDEPlugIn : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override;
  // YES unless the attribute exists with the value "False".
  static bool CheckLoadCondition(ppd_file_t *ppd, const char *attribute);
  // YES when the first attribute named so has exactly the value "Tessane".
  static bool CheckDeviceModelFromPPD(ppd_file_t *ppd, const char *attribute);

 private:
  static bool Enabled(ppd_file_t *ppd, const char *switchName);
  static bool RUVPDFDriver(ppd_file_t *ppd);
  // The product part of the enabling value when the panel qualifies.
  std::optional<std::string> Qualifies(ppd_file_t *ppd, const char *attribute, const char *helpPrefix,
                                       const char *nibPrefix);
};

}  // namespace ZOR_PLUGIN_NS
