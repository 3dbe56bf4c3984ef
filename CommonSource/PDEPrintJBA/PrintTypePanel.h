#pragma once
// The print-type panel (normal, secure, sample, delayed and mailbox print).
// Offered by the account plug-in beside the accounting panel; so far it
// shows its view and name and writes no key.

#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "ProductInfo.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

class PrintTypeZRPDE : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit PrintTypeZRPDE(zor::pde::HostCallback *host);
  std::string className() const override { return "PrintTypeZRPDE"; }

  zor::ui::View *panelView() override;
  std::string panelName() override;
  std::string panelKind() override;
  bool saveValuesAndReturnError(zor::pde::Error *error) override;
  bool restoreValuesAndReturnError(zor::pde::Error *error) override;

  void setFirstInitialize(bool flag) { bFirstInitialzePDE = flag; }
  void setPDEType(int type);
  int getPDEType() const { return pdeType; }
  void setIsRUVPDFDriver(bool flag) { ruvPDFDriver = flag; }
  const ProductInfo *getPTProductInfoPtr() const;
  int getPTProductInfoCont() const;

 private:
  zor::pde::HostCallback *host_;
  bool bFirstInitialzePDE = true;
  int pdeType = 0;
  bool ruvPDFDriver = false;
  bool hasName_ = false;
  std::string name_;
  zor::ui::View *PrintTypeView = nullptr;
};

}  // namespace ZOR_PLUGIN_NS
