#pragma once
// The principal object of the watermark plug-in, common to every edition:
// each edition's plug-in derives its own class from it
// (PluginSource/<edition>/Watermark/PlugIn.cpp) and hands over its record,
// which this class passes to the control library and to the panel's code
// when the bundle is loaded.

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/FamilyPlugIn.h"
#include "WatermarkEdition.h"

namespace watermark {

class WaterMarkPlugIn : public FamilyPlugIn<WatermarkEdition, SetEdition> {
 public:
  using FamilyPlugIn::FamilyPlugIn;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const WatermarkEdition& kEdition>
using EditionPlugIn = pdebase::EditionPlugIn<WaterMarkPlugIn, kEdition>;

}  // namespace watermark
