/*
 * Offers the image-options panel to the print dialog when the PPD and the bundle both support it.
 * The value of one PPD attribute yields the nib and help page names, and the panel is built only
 * after both resources are found; a failed check answers nullopt, so the dialog gets no panel.
 */
#include "CommonSource/PDEImageOptions/ImageOptionsPlugIn.h"

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/ImageOptionsPanel.h"
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"
#include "platform/bundle/Bundle.h"

namespace imageoptions {

std::optional<zor::pde::PanelList> ImageOptionsZRPDEPluginBase::PDEPanelsForType(const std::string &type,
                                                                                 zor::pde::HostCallback *host) {
  if (type != zor::pde::kPrintDialogTypeID || !host) return std::nullopt;
  ppd_file_t *ppd = host->ppdFile();
  if (!ppd) return std::nullopt;
  // The buffer holds the keyword as adjusted for this PPD; its last byte is forced to zero so that
  // the lookup always reads a terminated string.
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXImageOptionsSettings", keyword);
  keyword[sizeof keyword - 1] = '\0';
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  if (!attr) return std::nullopt;
  const char *value = attr->value ? attr->value : "";
  const std::string product = GetAppResourceName(value, 0);
  const std::string nib = GetAppFullResourceName(product, 0, "ZRImageOptions_", "Graphics_");
  const std::string page = GetAppFullResourceName(GetAppResourceName(value, 1), 1, "ZRImageOptions_", "Graphics_");
  // The edition's own bundle comes first; pluginBundle stands in when the identifier finds none.
  std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(edition_.bundleIdentifier);
  if (!bundle) bundle = pluginBundle;
  if (!bundle || !bundle->hasResource(page, "htm", "Help") || !bundle->hasResource(nib + ".nib.json", ""))
    return std::nullopt;
  auto panel = std::make_unique<ImageOptionsZRPDE>(host);
  // A product missing from the table still gets its panel, with the type left at its initial 0.
  for (const ProductInfo &row : kProductInfo) {
    if (product == row.name) {
      panel->setPDEType(row.type);
      break;
    }
  }
  zor::pde::PanelList panels;
  panels.push_back(std::move(panel));
  return panels;
}

}  // namespace imageoptions
