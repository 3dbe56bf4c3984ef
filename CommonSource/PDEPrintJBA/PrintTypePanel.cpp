#include "PrintTypePanel.h"

#include <iterator>

#include "AccountEdition.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/log/Log.h"

namespace ZOR_PLUGIN_NS {

PrintTypeZRPDE::PrintTypeZRPDE(zor::pde::HostCallback *host) : host_(host) {
  initWithCallback(host);
  declareOutlet<zor::ui::View>("PrintTypeView", &PrintTypeView);
}

void PrintTypeZRPDE::setPDEType(int type) { pdeType = (type < 0 || type >= getPTProductInfoCont()) ? 0 : type; }

const ProductInfo *PrintTypeZRPDE::getPTProductInfoPtr() const { return account_edition::PTProductInfo; }
int PrintTypeZRPDE::getPTProductInfoCont() const {
  return static_cast<int>(std::size(account_edition::PTProductInfo));
}

zor::ui::View *PrintTypeZRPDE::panelView() {
  if (!PrintTypeView) {
    loadNibNamed(getPTProductInfoPtr()[pdeType].nibName, this);
    const size_t count = topLevelObjs ? topLevelObjs->count() : 0;
    zor::logging::SystemLog("PrintTypePDE : panelView - %d", static_cast<int>(count));
  }
  return PrintTypeView;
}

std::string PrintTypeZRPDE::panelName() {
  ppd_file_t *ppd = host_ ? host_->ppdFile() : nullptr;
  if (ppd && ppdFindAttr_ALT(ppd, "ZRLocalizableFileIndex", nullptr))
    LocalizeTableName = LocalizeTableNameFromPPD(ppd);
  if (!hasName_) {
    name_ = LocalizedStringOrNoTranslation(pluginBundle.get(), "PDE Title", LocalizeTableName);
    hasName_ = true;
  }
  return name_;
}

std::string PrintTypeZRPDE::panelKind() { return account_edition::kPrintTypeKind; }

bool PrintTypeZRPDE::saveValuesAndReturnError(zor::pde::Error *error) {
  (void)error;
  return true;
}

bool PrintTypeZRPDE::restoreValuesAndReturnError(zor::pde::Error *error) {
  (void)error;
  panelView();
  bFirstInitialzePDE = false;
  return true;
}

}  // namespace ZOR_PLUGIN_NS
