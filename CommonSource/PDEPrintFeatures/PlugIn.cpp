// The principal object of the print-features plug-in: decides whether the
// printer qualifies and makes the one panel.

#include "PlugIn.h"

#include "FeaturesPanel.h"
#include "PPDSupport.h"

namespace features {

std::optional<zor::pde::PanelList> PrintFeaturesPlugIn::PDEPanelsForType(const std::string& type,
                                                                         zor::pde::HostCallback* host) {
  if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
  ppd_file_t* ppd = host->ppdFile();
  bool found = false;
  const std::string mode = EditionAttrValue(ppd, "ZRXFeaturesSettings", &found);
  if (!found || mode == "Disabled") return std::nullopt;
  std::shared_ptr<zor::Bundle> bundle = zor::bundleWithIdentifier(edition_.bundleIdentifier);
  if (!bundle) bundle = pluginBundle;
  if (!bundle) return std::nullopt;
  for (const char* page : {"SpecifyPosition", "TabMarginShift"})
    if (!bundle->hasResource(page, "htm", "Help")) return std::nullopt;
  if (edition_.form.needsLayoutMarginsPage) {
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

}  // namespace features
