#pragma once
// The principal object of the print-features plug-in, common to every
// edition: each edition's plug-in derives its own class from it
// (PluginSource/<edition>/Features/PlugIn.cpp) and hands over its record.

#include <memory>
#include <optional>
#include <string>

#include "FeaturesEdition.h"
#include "platform/pde/PDEProtocol.h"

namespace features {

class PrintFeaturesPlugIn : public zor::pde::PlugIn {
 public:
  explicit PrintFeaturesPlugIn(const FeaturesEdition& edition) : edition_(edition) {}

  // Sets the edition (and its form of the control library) before anything
  // else: every panel the plug-in makes reads it.
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override;
  // The one panel, when the printer's PPD qualifies.
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;

 private:
  const FeaturesEdition& edition_;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const FeaturesEdition& kEdition>
class EditionPlugIn : public PrintFeaturesPlugIn {
 public:
  EditionPlugIn() : PrintFeaturesPlugIn(kEdition) {}
};

}  // namespace features
