// The principal object of the image-options plug-in: offers the panel when
// the PPD names a product whose nib and help page the bundle holds.

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/ImageOptionsPanel.h"
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"
#include "ImageOptionsEdition.h"
#include "platform/bundle/Bundle.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

// The standard form of the library, resources looked up in this edition's
// bundle first.
constexpr LibraryForm kImageOptionsLibraryForm = [] {
  LibraryForm f;
  f.bundleIdentifier = image_edition::kBundleIdentifier;
  return f;
}();

class ImageOptionsZRPDEPlugin : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override {
    // The form is set here because it concerns the library as a whole, not one panel; it names the
    // bundle in which this edition's resources are looked up first.
    SetLibraryForm(kImageOptionsLibraryForm);
    // The first bundle is kept if this runs again. PDEPanelsForType falls back on it when the
    // lookup by identifier finds nothing.
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override {
    // An empty optional means that this plug-in offers no panel; each failed check below answers
    // in the same way.
    if (type != zor::pde::kPrintDialogTypeID || !host) return std::nullopt;
    ppd_file_t *ppd = host->ppdFile();
    if (!ppd) return std::nullopt;
    char keyword[100] = {};
    FixPPDKeywordAccordingToType(ppd, "ZRXImageOptionsSettings", keyword);
    // Forces a terminator into the last byte, so the lookup below reads a proper string even if
    // all 100 bytes were filled.
    keyword[sizeof keyword - 1] = '\0';
    ppd_attr_t *attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
    if (!attr) return std::nullopt;
    const char *value = attr->value ? attr->value : "";
    // One attribute value gives two names: index 0 the product, used for the nib and the table
    // match, and index 1 the help page.
    const std::string product = GetAppResourceName(value, 0);
    const std::string nib = GetAppFullResourceName(product, 0, "ZRImageOptions_", "Graphics_");
    const std::string page = GetAppFullResourceName(GetAppResourceName(value, 1), 1, "ZRImageOptions_", "Graphics_");
    std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(image_edition::kBundleIdentifier);
    if (!bundle) bundle = pluginBundle;
    // Both the help page and the nib must be in the bundle before a panel is built, so a product
    // with only one of them gets no panel.
    if (!bundle || !bundle->hasResource(page, "htm", "Help") || !bundle->hasResource(nib + ".nib.json", ""))
      return std::nullopt;
    auto panel = std::make_unique<ImageOptionsZRPDE>(host);
    // The first row with the product's name sets the type. A product without a row is still
    // offered, with the type the panel was constructed with.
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
};

}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::ImageOptionsZRPDEPlugin)
