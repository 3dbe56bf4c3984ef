/*
 * Decides from the printer's PPD which of the accounting and print-type panels a print dialog
 * gets. For each panel the edition's load switch is tested first, then the settings attribute is
 * split into a product and a help page, and both must have their resource in the bundle. The
 * product that comes back is also the key into the edition's product table, which supplies the
 * panel's type. The edition record decides how attributes are looked up and which switches count.
 */
#include "Offering.h"

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "JBAPanel.h"
#include "PrintTypePanel.h"

namespace account {

namespace {

// The attribute's value, found by name prefix after the keyword fix-up (the
// earlier generation: by its exact name); false without one.
bool EnablingValue(ppd_file_t *ppd, const char *attribute, std::string *value) {
  ppd_attr_t *attr = nullptr;
  if (Edition().earlierGeneration) {
    attr = zor::ppd::FindAttribute(ppd, attribute);
  } else {
    char keyword[100] = {};
    FixPPDKeywordAccordingToType(ppd, attribute, keyword);
    attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  }
  // An attribute without a value counts as missing, and the caller's string is left untouched.
  if (!attr || !attr->value) return false;
  *value = attr->value;
  return true;
}

// The match is exact and case-sensitive, and the first matching row wins. The result points into
// the table itself.
const ProductInfo *FindRow(const ProductTable &table, const std::string &product) {
  for (int i = 0; i < table.count; ++i)
    if (product == table.rows[i].productName) return &table.rows[i];
  return nullptr;
}

}  // namespace

// A missing attribute or value allows loading. The comparison is exact, so "false" or "FALSE"
// still loads.
bool AccountPlugIn::CheckLoadCondition(ppd_file_t *ppd, const char *attribute) {
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, attribute, nullptr);
  return !attr || !attr->value || std::string(attr->value) != "False";
}

// Here a missing attribute means no, the reverse of CheckLoadCondition.
bool AccountPlugIn::CheckDeviceModelFromPPD(ppd_file_t *ppd, const char *attribute) {
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, attribute, nullptr);
  return attr && attr->value && std::string(attr->value) == "Tessane";
}

// Editions with enabling switches offer a panel unless its switch is
// exactly "False".
bool AccountPlugIn::Enabled(ppd_file_t *ppd, const char *switchName) {
  // In an edition without load switches the PPD is not consulted, so even "False" has no effect.
  return !Edition().checksLoadCondition || CheckLoadCondition(ppd, switchName);
}

// The mode is only ever on in the editions whose panels keep the flag.
bool AccountPlugIn::RUVPDFDriver(ppd_file_t *ppd) {
  return Edition().keepsRUVPDFDriverFlag && CheckDeviceModelFromPPD(ppd, "ZRDeviceModel");
}

std::optional<zor::pde::PanelList> AccountPlugIn::PDEPanelsForType(const std::string &type,
                                                                   zor::pde::HostCallback *host) {
  zor::pde::PanelList panels;
  if (type == zor::pde::kPrintDialogTypeID && host && host->ppdFile()) {
    ppd_file_t *ppd = host->ppdFile();
    // The accounting panel stands before the print-type panel.
    std::optional<std::string> product;
    // The switch is tested before Qualifies, so a disabled panel costs no bundle lookup. The
    // assignment inside the condition keeps the product for the table search below.
    if (Enabled(ppd, "ZRXEnableAccounting") &&
        (product = Qualifies(ppd, "ZRXAccountingSettings", "JBA_", "ZRPrintJBA_"))) {
      auto panel = std::make_unique<JBAZRPDE>(host);
      panel->setFirstInitialize(true);
      // A product missing from the table does not withdraw the panel; it is offered without these
      // two setters being called.
      if (const ProductInfo *row = FindRow(Edition().jbaProducts, *product)) {
        panel->setPDEType(row->productType);
        panel->setIsRUVPDFDriver(RUVPDFDriver(ppd));
      }
      panels.push_back(std::move(panel));
    }
    // A fresh product is assigned here, so the two panels can qualify with different products or
    // independently of each other.
    if (Enabled(ppd, "ZRXEnablePrintType") &&
        (product = Qualifies(ppd, "ZRXPrintTypeSettings", "SelectJobType_", "ZRPrintType_"))) {
      auto panel = std::make_unique<PrintTypeZRPDE>(host);
      panel->setFirstInitialize(true);
      if (const ProductInfo *row = FindRow(Edition().ptProducts, *product)) {
        panel->setPDEType(row->productType);
        panel->setIsRUVPDFDriver(RUVPDFDriver(ppd));
      }
      panels.push_back(std::move(panel));
    }
  }
  // No panels is reported as nullopt, not as an empty list.
  if (panels.empty()) return std::nullopt;
  return panels;
}

// A value without "-" names no help page: no panel is offered for it.
std::optional<std::string> AccountPlugIn::Qualifies(ppd_file_t *ppd, const char *attribute, const char *helpPrefix,
                                                    const char *nibPrefix) {
  std::string value;
  if (!EnablingValue(ppd, attribute, &value)) return std::nullopt;
  if (value.find('-') == std::string::npos) return std::nullopt;
  const std::string product = GetAppResourceName(value.c_str(), 0);
  const std::string page = GetAppResourceName(value.c_str(), 1);
  // The bundle registered under the edition's identifier is preferred; the plug-in's own bundle is
  // the fallback.
  std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(Edition().bundleIdentifier);
  if (!bundle) bundle = pluginBundle;
  if (!bundle) return std::nullopt;
  // The help page is looked up by the page part and the nib by the product part. If either
  // resource is absent, the panel is not offered.
  if (!bundle->hasResource(GetAppFullResourceName(page, 0, helpPrefix, nibPrefix), "htm", "Help"))
    return std::nullopt;
  if (!bundle->hasResource(GetAppFullResourceName(product, 1, helpPrefix, nibPrefix), "nib.json"))
    return std::nullopt;
  return product;
}

}  // namespace account
