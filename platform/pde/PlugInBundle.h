#pragma once
// Loading a plug-in bundle: <name>.plugin/Contents/{Info.plist, Resources/,
// Linux/<name>.so}. The shared object is opened with dlopen (RTLD_LOCAL, so
// the plug-ins' own symbols never meet), its entry point ZorPDECreatePlugIn
// makes the principal object, and initWithBundle hands it its bundle (which
// is also registered under its identifier, see platform/bundle/Bundle.h).

#include <memory>
#include <string>

#include "platform/bundle/Bundle.h"
#include "platform/core/Status.h"
#include "platform/pde/PDEProtocol.h"

namespace zor {
namespace pde {

class PlugInBundle {
 public:
  // Opens the bundle, loads its code and makes and initialises the plug-in.
  // Status: kFileNotFound (no bundle directory or no shared object),
  // kBadFormatErr (Info.plist malformed, dlopen failed, no entry point, the
  // entry point answered nullptr), kParamErr (null out), or -1 when
  // initWithBundle refused. *error (when given) says what went wrong,
  // including dlerror's text.
  [[nodiscard]] static OSStatus load(const std::string& bundlePath, std::unique_ptr<PlugInBundle>* out,
                                     std::string* error = nullptr);

  // Deletes the plug-in object, then closes the shared object. Panels made by
  // the plug-in must be destroyed before.
  ~PlugInBundle();
  PlugInBundle(const PlugInBundle&) = delete;
  PlugInBundle& operator=(const PlugInBundle&) = delete;

  PlugIn* plugIn() const { return plugIn_; }
  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  const std::string& executablePath() const { return executable_; }

 private:
  PlugInBundle() = default;
  void* handle_ = nullptr;
  PlugIn* plugIn_ = nullptr;
  std::shared_ptr<Bundle> bundle_;
  std::string executable_;
};

}  // namespace pde
}  // namespace zor
