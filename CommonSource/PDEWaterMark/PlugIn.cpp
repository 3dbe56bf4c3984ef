// The principal object of the watermark plug-in: offers the panel when the
// printer's PPD enables it and the bundle holds its nib and help page.

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "WaterMarkPanel.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

// The standard form of the library, resources looked up in this edition's
// bundle first.
constexpr LibraryForm kWaterMarkLibraryForm = [] {
  LibraryForm f;
  f.bundleIdentifier = watermark_edition::kBundleIdentifier;
  return f;
}();

class WaterMarkPlugIn : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override {
    SetLibraryForm(kWaterMarkLibraryForm);
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override {
    zor::pde::PanelList panels;
    if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
    ppd_file_t* ppd = host->ppdFile();
    char keyword[100] = {};
    FixPPDKeywordAccordingToType(ppd, "ZRXWatermarkSettings", keyword);
    ppd_attr_t* attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
    if (!attr || !attr->value) return std::nullopt;
    const std::string product = GetAppResourceName(attr->value, 0);
    const std::string help = "WatermarkMain_" + GetAppResourceName(attr->value, 1);
    const std::string nib = "ZRWaterMark_" + product;
    std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(watermark_edition::kBundleIdentifier);
    if (!bundle) bundle = pluginBundle;
    if (!bundle || !bundle->hasResource(help, "htm", "Help") || !bundle->hasResource(nib, "nib.json", ""))
      return std::nullopt;
    auto panel = std::make_unique<WaterMarkPanel>(host);
    panel->SetFirstInitialize(true);
    panel->getPDEModeAndType(ppd);
    panel->SetProductsType(WaterMarkProductType(product));
    panels.push_back(std::move(panel));
    return panels;
  }
};

}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::WaterMarkPlugIn)
