// The principal object of the account plug-in: offers the accounting panel
// and the print-type panel for the printers whose PPD names a product for
// them, when the bundle holds the panel's nib and help page for it.

#include <optional>
#include <string>

#include "AccountEdition.h"
#include "CommonSource/PDEBase/Utility.h"
#include "JBAPanel.h"
#include "PrintTypePanel.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

// The attribute's value, found by name prefix after the keyword fix-up;
// false without one.
static bool EnablingValue(ppd_file_t *ppd, const char *attribute, std::string *value) {
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, attribute, keyword);
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  if (!attr || !attr->value) return false;
  *value = attr->value;
  return true;
}

class PrintAccountZRPDEPlugIn : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override {
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

  // YES unless the attribute exists with the value "False".
  static bool CheckLoadCondition(ppd_file_t *ppd, const char *attribute) {
    ppd_attr_t *attr = ppdFindAttr_ALT(ppd, attribute, nullptr);
    return !attr || !attr->value || std::string(attr->value) != "False";
  }

  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override {
    zor::pde::PanelList panels;
    if (type == zor::pde::kPrintDialogTypeID && host && host->ppdFile()) {
      ppd_file_t *ppd = host->ppdFile();
      if (auto product = Qualifies(ppd, "ZRXAccountingSettings", "JBA_", "ZRPrintJBA_")) {
        auto panel = std::make_unique<JBAZRPDE>(host);
        panel->setFirstInitialize(true);
        if (const ProductInfo *row = FindRow(account_edition::JBAProductInfo, *product)) {
          panel->setPDEType(row->productType);
          panel->setIsRUVPDFDriver(false);
        }
        panels.push_back(std::move(panel));
      }
      if (auto product = Qualifies(ppd, "ZRXPrintTypeSettings", "SelectJobType_", "ZRPrintType_")) {
        auto panel = std::make_unique<PrintTypeZRPDE>(host);
        panel->setFirstInitialize(true);
        if (const ProductInfo *row = FindRow(account_edition::PTProductInfo, *product)) {
          panel->setPDEType(row->productType);
          panel->setIsRUVPDFDriver(false);
        }
        panels.push_back(std::move(panel));
      }
    }
    if (panels.empty()) return std::nullopt;
    return panels;
  }

 private:
  // The product part of the enabling value when the panel qualifies: the
  // attribute exists, its value has a "-" (a value without one names no
  // help page, so no panel is offered), and the bundle holds the help page
  // and the nib it names.
  std::optional<std::string> Qualifies(ppd_file_t *ppd, const char *attribute, const char *helpPrefix,
                                       const char *nibPrefix) {
    std::string value;
    if (!EnablingValue(ppd, attribute, &value)) return std::nullopt;
    if (account_edition::kChecksLoadCondition && !CheckLoadCondition(ppd, attribute)) return std::nullopt;
    if (value.find('-') == std::string::npos) return std::nullopt;
    const std::string product = GetAppResourceName(value.c_str(), 0);
    const std::string page = GetAppResourceName(value.c_str(), 1);
    std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(account_edition::kBundleIdentifier);
    if (!bundle) bundle = pluginBundle;
    if (!bundle) return std::nullopt;
    if (!bundle->hasResource(GetAppFullResourceName(page, 0, helpPrefix, nibPrefix), "htm", "Help"))
      return std::nullopt;
    if (!bundle->hasResource(GetAppFullResourceName(product, 1, helpPrefix, nibPrefix), "nib.json"))
      return std::nullopt;
    return product;
  }

  template <size_t N>
  static const ProductInfo *FindRow(const ProductInfo (&table)[N], const std::string &product) {
    for (const ProductInfo &row : table)
      if (product == row.productName) return &row;
    return nullptr;
  }
};

}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PrintAccountZRPDEPlugIn)
