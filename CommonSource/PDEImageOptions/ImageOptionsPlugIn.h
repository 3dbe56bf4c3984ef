#pragma once
// The image-options plug-in's principal object, common to every edition:
// offers the panel when the PPD names a product whose nib and help page the
// bundle holds. An edition's principal object (PluginSource/<edition>/
// ImageOptions/PlugIn.cpp, in the edition's namespace) derives from it and
// hands over its edition record.

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/FamilyPlugIn.h"
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"

namespace imageoptions {

class ImageOptionsZRPDEPluginBase : public FamilyPlugIn<ImageOptionsEdition, SetEdition> {
 public:
  using FamilyPlugIn::FamilyPlugIn;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const ImageOptionsEdition& kEdition>
using EditionPlugIn = pdebase::EditionPlugIn<ImageOptionsZRPDEPluginBase, kEdition>;

}  // namespace imageoptions
