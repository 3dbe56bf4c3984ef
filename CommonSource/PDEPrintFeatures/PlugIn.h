#pragma once
// The principal object of the print-features plug-in, common to every
// edition: each edition's plug-in derives its own class from it
// (PluginSource/<edition>/Features/PlugIn.cpp) and hands over its record.

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/FamilyPlugIn.h"
#include "FeaturesEdition.h"

namespace features {

class PrintFeaturesPlugIn : public FamilyPlugIn<FeaturesEdition, SetEdition> {
 public:
  using FamilyPlugIn::FamilyPlugIn;
  // The one panel, when the printer's PPD qualifies.
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const FeaturesEdition& kEdition>
using EditionPlugIn = pdebase::EditionPlugIn<PrintFeaturesPlugIn, kEdition>;

}  // namespace features
