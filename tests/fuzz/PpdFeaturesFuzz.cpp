// A PPD from bytes, opened by libcups, into the features panel's build and
// the print dialog's calls on it (claimed keys, view, restore, show, print,
// save, summary) and the host's list of marked choices: any PPD libcups
// opens builds a panel, in bounded time.
// Inputs above kMaxPPD bytes are skipped: libcups's own cost grows with the
// PPD, and a bigger file finds nothing a smaller one cannot.
#include <cstdlib>
#include <memory>

#include "FeaturesPanel.h"
#include "FuzzSupport.h"
#include "PanelSupport.h"
#include "PluginSource/m15/Features/Edition.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

namespace fp = features;

namespace {

constexpr size_t kMaxPPD = 64 * 1024;
std::string gDir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("ppd");
  fuzz::UsePrivateRoots(gDir);
  // The panel code runs as edition m15, as the m15 plug-in sets it.
  features::SetEdition(features_edition::kEdition);
  // The panel's bundle: the m15 data's Info.plist and resources, in memory.
  const std::string data = fuzz::SourceDir() + "/PluginSource/m15/Features";
  zor::PlistValue info;
  FUZZ_CHECK(zor::readPlistFile(data + "/Info.plist", &info) == zor::noErr, "Info.plist unreadable");
  FUZZ_CHECK(zor::registerBundle(zor::Bundle::makeVirtual(info, data + "/Resources")) == zor::noErr,
             "bundle not registered");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxPPD) return 0;
  const std::string path = gDir + "/fuzz.ppd";
  if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;

  zor::pde::DialogHost host;
  if (!fuzz::PrepareHost(&host, path)) return 0;
  auto panel = std::make_unique<fp::PrintFeaturesZRPDE>(&host);
  panel->supportedPPDOptionKeys();
  panel->panelView();
  zor::pde::Error error;
  panel->restoreValuesAndReturnError(&error);
  panel->willShow();
  panel->summaryInfo();
  panel->shouldPrint();
  panel->saveValuesAndReturnError(&error);
  panel.reset();
  // The host's report lists every marked choice (once per keyword).
  host.markedChoices();
  zor::ui::resetModalState();
  return 0;
}
