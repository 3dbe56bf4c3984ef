#pragma once
// The principal object of the watermark plug-in, common to every edition:
// each edition's plug-in derives its own class from it
// (PluginSource/<edition>/Watermark/PlugIn.cpp) and hands over its record,
// which this class passes to the control library and to the panel's code
// when the bundle is loaded.

#include <memory>
#include <optional>
#include <string>

#include "WatermarkEdition.h"
#include "platform/pde/PDEProtocol.h"

namespace watermark {

class WaterMarkPlugIn : public zor::pde::PlugIn {
 public:
  // The record must outlive the plug-in (the edition's static data).
  explicit WaterMarkPlugIn(const WatermarkEdition& edition) : edition_(edition) {}

  // Sets the edition (and its form of the control library) before anything
  // else: every panel the plug-in makes reads it.
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;

 private:
  const WatermarkEdition& edition_;
};

// An edition's principal object is this one with the edition's record fixed:
// its PlugIn.cpp declares `class <Name> : public EditionPlugIn<kEdition> {};`
// in the edition's namespace.
template <const WatermarkEdition& kEdition>
class EditionPlugIn : public WaterMarkPlugIn {
 public:
  EditionPlugIn() : WaterMarkPlugIn(kEdition) {}
};

}  // namespace watermark
