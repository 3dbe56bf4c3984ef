// The principal object of the print-features plug-in: decides whether the
// printer qualifies and makes the one panel.

#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

class PrintFeaturesZRPDEPlugin : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override {
    SetLibraryForm(library_edition::kLibraryForm);
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override {
    if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
    ppd_file_t* ppd = host->ppdFile();
    bool found = false;
    const std::string mode = EditionAttrValue(ppd, "ZRXFeaturesSettings", &found);
    if (!found || mode == "Disabled") return std::nullopt;
    std::shared_ptr<zor::Bundle> bundle =
        zor::bundleWithIdentifier(features_edition::kBundleIdentifier);
    if (!bundle) bundle = pluginBundle;
    if (!bundle) return std::nullopt;
    for (const char* page : {"SpecifyPosition", "TabMarginShift"})
      if (!bundle->hasResource(page, "htm", "Help")) return std::nullopt;
    if (features_edition::kForm.needsLayoutMarginsPage) {
      const std::string layout = EditionAttrValue(ppd, "ZRXLayoutSettings", &found);
      const size_t dash = layout.find('-');
      // A layout value without "-" names no margins page of its own.
      if (found && dash != std::string::npos &&
          !bundle->hasResource("Margins_" + layout.substr(dash + 1), "htm", "Help"))
        return std::nullopt;
    }
    zor::pde::PanelList panels;
    panels.push_back(std::make_unique<PrintFeaturesZRPDE>(host));
    return panels;
  }
};

}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PrintFeaturesZRPDEPlugin)
