// The image-options panel (w15 data) on a PPD from bytes: the product-type
// checker and every PPD-bound image control are built from any PPD libcups
// opens, through the print dialog's calls (claimed keys, view, restore,
// show, summary, print, save) and the host's list of marked choices, in
// bounded time; the product type found is one the table holds, or none.
// Input: a whole PPD when it begins with "*PPD-Adobe", else lines added to a
// small base PPD (the panel's product among them: ZRXImageOptionsSettings). Inputs above kMaxPPD bytes
// are skipped, as for the features target.
#include <cstdlib>
#include <memory>

#include "CommonSource/PDEImageOptions/ImageOptionsPlugIn.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "FuzzSupport.h"
#include "PanelSupport.h"
#include "PluginSource/w15/ImageOptions/ImageOptionsEdition.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

namespace {

constexpr size_t kMaxPPD = 64 * 1024;
std::string gDir;
std::string gBasePPD;
std::shared_ptr<zor::Bundle> gBundle;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("image");
  fuzz::UsePrivateRoots(gDir);
  // The bundle as the build makes it: the edition's resources, and its one
  // nib under the name of every product.
  const std::string data = fuzz::SourceDir() + "/PluginSource/w15/ImageOptions";
  const std::string res = gDir + "/Resources";
  FUZZ_CHECK(system(("cp -R '" + data + "/Resources' '" + res + "'").c_str()) == 0, "resources not copied");
  const std::string nib = fuzz::ReadFile(data + "/ZRImageOptions.nib.json");
  for (const char* product : {"Default00", "Default01", "Default02", "Default03", "Tessane00"})
    FUZZ_CHECK(fuzz::WriteFile(res + "/ZRImageOptions_" + product + ".nib.json", nib), "nib not copied");
  zor::PlistValue info;
  FUZZ_CHECK(zor::readPlistFile(data + "/Info.plist", &info) == zor::noErr, "Info.plist unreadable");
  gBundle = zor::Bundle::makeVirtual(info, res);
  FUZZ_CHECK(zor::registerBundle(gBundle) == zor::noErr, "bundle not registered");
  gBasePPD = fuzz::FilterBasePPD();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxPPD) return 0;
  std::string ppdText = fuzz::Bytes(data, size);
  if (ppdText.compare(0, 10, "*PPD-Adobe") != 0) ppdText = gBasePPD + ppdText;
  const std::string path = gDir + "/fuzz.ppd";
  if (!fuzz::WriteFile(path, ppdText)) return 0;

  zor::pde::DialogHost host;
  if (!fuzz::PrepareHost(&host, path)) return 0;
  // The common principal object with w15's record, as the w15 bundle makes
  // it; it sets the edition when given the bundle.
  auto plugIn = std::make_unique<imageoptions::ImageOptionsZRPDEPluginBase>(image_edition::kEdition);
  plugIn->initWithBundle(gBundle);
  auto panels = plugIn->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
  if (!panels || panels->empty()) return 0;
  zor::pde::Panel* panel = panels->front().get();
  panel->supportedPPDOptionKeys();
  panel->panelView();
  zor::pde::Error error;
  panel->restoreValuesAndReturnError(&error);
  const int type = imageoptions::CPPDChecker::Instance().GetProductType();
  FUZZ_CHECK(type == -1 || type == 1 || type == 2 || type == 4 || type == 5, "a product type the table lacks");
  panel->willShow();
  panel->summaryInfo();
  panel->shouldPrint();
  panel->saveValuesAndReturnError(&error);
  panel->restoreValuesAndReturnError(&error);
  panel->shouldHide();
  panels.reset();
  host.markedChoices();
  zor::ui::resetModalState();
  return 0;
}
