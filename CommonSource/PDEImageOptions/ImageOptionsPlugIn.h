#pragma once
// The image-options plug-in's principal object, common to every edition:
// offers the panel when the PPD names a product whose nib and help page the
// bundle holds. An edition's principal object (PluginSource/<edition>/
// ImageOptions/PlugIn.cpp, in the edition's namespace) derives from it and
// hands over its edition record.

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"
#include "platform/pde/PDEProtocol.h"

namespace imageoptions {

class ImageOptionsZRPDEPluginBase : public zor::pde::PlugIn {
 public:
  // The record must outlive the plug-in (an edition's constant).
  explicit ImageOptionsZRPDEPluginBase(const ImageOptionsEdition &edition) : edition_(edition) {}

  // Sets the library form and the edition first: nothing of the family may
  // run before the plug-in's edition is known.
  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override;

 private:
  const ImageOptionsEdition &edition_;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const ImageOptionsEdition& kEdition>
class EditionPlugIn : public ImageOptionsZRPDEPluginBase {
 public:
  EditionPlugIn() : ImageOptionsZRPDEPluginBase(kEdition) {}
};

}  // namespace imageoptions
