// The image-options panel (w15 data) on a PPD from bytes: the product-type
// checker and every PPD-bound image control are built from any PPD libcups
// opens, through the print dialog's calls (claimed keys, view, restore,
// show, summary, print, save) and the host's list of marked choices, in
// bounded time; the product type found is one the table holds, or none.
// Input: a whole PPD when it begins with "*PPD-Adobe", else lines added to a
// small base PPD (the panel's product among them: ZRXImageOptionsSettings). Inputs above kMaxPPD bytes
// are skipped, as for the features target.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "FuzzSupport.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

// The plug-in's entry point (its class is the plug-in source's own).
extern "C" zor::pde::PlugIn* ZorPDECreatePlugIn(int hostProtocolVersion);

namespace {

constexpr size_t kMaxPPD = 64 * 1024;
std::string gDir;
std::string gBasePPD;
std::shared_ptr<zor::Bundle> gBundle;

void RemoveDir() {
  std::string cmd = "rm -rf '" + gDir + "'";
  if (system(cmd.c_str()) != 0) {
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char tmpl[] = "/tmp/zor-fuzz-image-XXXXXX";
  gDir = mkdtemp(tmpl);
  atexit(RemoveDir);
  setenv("ZOR_PREFS_ROOT", (gDir + "/prefs").c_str(), 1);
  setenv("ZOR_PREFS_SYSTEM_ROOT", (gDir + "/prefs-any").c_str(), 1);
  setenv("ZOR_CACHE_ROOT", (gDir + "/cache").c_str(), 1);
  setenv("ZOR_CACHE_SYSTEM_ROOT", (gDir + "/cache-any").c_str(), 1);
  setenv("ZOR_HELP_LIST", (gDir + "/help.plist").c_str(), 1);
  setenv("ZOR_SECRETS_BACKEND", "memory", 1);
  // The bundle as the build makes it: the edition's resources, and its one
  // nib under the name of every product.
  const std::string data = fuzz::SourceDir() + "/PluginSource/w15/ImageOptions";
  const std::string res = gDir + "/Resources";
  FUZZ_CHECK(system(("cp -R '" + data + "/Resources' '" + res + "'").c_str()) == 0, "resources not copied");
  const std::string nib = ReadFile(data + "/ZRImageOptions.nib.json");
  for (const char* product : {"Default00", "Default01", "Default02", "Default03", "Tessane00"})
    FUZZ_CHECK(WriteFile(res + "/ZRImageOptions_" + product + ".nib.json", nib), "nib not copied");
  zor::PlistValue info;
  FUZZ_CHECK(zor::readPlistFile(data + "/Info.plist", &info) == zor::noErr, "Info.plist unreadable");
  gBundle = zor::Bundle::makeVirtual(info, res);
  zor::registerBundle(gBundle);
  gBasePPD = ReadFile(fuzz::SourceDir() + "/tests/fixtures/filterframe/base.ppd");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxPPD) return 0;
  std::string ppdText = fuzz::Bytes(data, size);
  if (ppdText.compare(0, 10, "*PPD-Adobe") != 0) ppdText = gBasePPD + ppdText;
  const std::string path = gDir + "/fuzz.ppd";
  if (!WriteFile(path, ppdText)) return 0;

  zor::ui::resetModalState();
  zor::ui::resetBeeps();
  zor::pde::DialogHost host;
  if (host.openPPD(path) != zor::noErr) return 0;
  zor::Printer printer;
  printer.id = "Office";
  host.printSession()->setCurrentPrinter(printer);
  std::unique_ptr<zor::pde::PlugIn> plugIn(ZorPDECreatePlugIn(zor::pde::kProtocolVersion));
  plugIn->initWithBundle(gBundle);
  auto panels = plugIn->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
  if (!panels || panels->empty()) return 0;
  zor::pde::Panel* panel = panels->front().get();
  panel->supportedPPDOptionKeys();
  panel->panelView();
  zor::pde::Error error;
  panel->restoreValuesAndReturnError(&error);
  const int type = ZOR_PLUGIN_NS::CPPDChecker::Instance().GetProductType();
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
