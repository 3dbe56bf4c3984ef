#pragma once
// The principal object of the watermark plug-in, the same for every edition:
// an edition's plug-in (PluginSource/<edition>/Watermark/PlugIn.cpp) derives
// from it with its record, which this class hands to the control library and
// to the panel's code when the bundle is loaded.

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

  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override;

 private:
  const WatermarkEdition& edition_;
};

}  // namespace watermark
