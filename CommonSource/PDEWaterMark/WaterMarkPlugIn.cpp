// The principal object of the watermark plug-in: offers the panel when the
// printer's PPD enables it and the bundle holds its nib and help page.

#include "WaterMarkPlugIn.h"

#include "CommonSource/PDEBase/Utility.h"
#include "WaterMarkPanel.h"

namespace watermark {

std::optional<zor::pde::PanelList> WaterMarkPlugIn::PDEPanelsForType(const std::string& type,
                                                                     zor::pde::HostCallback* host) {
  zor::pde::PanelList panels;
  if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
  ppd_file_t* ppd = host->ppdFile();
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXWatermarkSettings", keyword);
  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  // Without the attribute or its value there is no product to name the resources, so no panel is
  // offered.
  if (!attr || !attr->value) return std::nullopt;
  // Item 0 of the attribute's value picks the nib and, further down, the product type; item 1
  // picks only the help page.
  const std::string product = GetAppResourceName(attr->value, 0);
  const std::string help = "WatermarkMain_" + GetAppResourceName(attr->value, 1);
  const std::string nib = "ZRWaterMark_" + product;
  std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(edition_.bundleIdentifier);
  // The bundle found by the edition's identifier comes first; the plug-in's own bundle stands in
  // when that lookup finds none.
  if (!bundle) bundle = pluginBundle;
  if (!bundle || !bundle->hasResource(help, "htm", "Help") || !bundle->hasResource(nib, "nib.json", ""))
    return std::nullopt;
  // Mode and product type are set before the panel joins the list, so the caller receives it
  // already configured.
  auto panel = std::make_unique<WaterMarkPanel>(host);
  panel->SetFirstInitialize(true);
  panel->getPDEModeAndType(ppd);
  panel->SetProductsType(WaterMarkProductType(product));
  panels.push_back(std::move(panel));
  return panels;
}

}  // namespace watermark
