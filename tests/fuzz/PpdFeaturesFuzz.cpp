// A PPD from bytes, opened by libcups, into the features panel's build and
// the print dialog's calls on it (claimed keys, view, restore, show, print,
// save, summary) and the host's list of marked choices: any PPD libcups
// opens builds a panel, in bounded time.
// Inputs above kMaxPPD bytes are skipped: libcups's own cost grows with the
// PPD, and a bigger file finds nothing a smaller one cannot.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "FeaturesPanel.h"
#include "FuzzSupport.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

namespace fp = ZORFeatures;

namespace {

constexpr size_t kMaxPPD = 64 * 1024;
std::string gDir;

void RemoveDir() {
  std::string cmd = "rm -rf '" + gDir + "'";
  if (system(cmd.c_str()) != 0) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char tmpl[] = "/tmp/zor-fuzz-ppd-XXXXXX";
  gDir = mkdtemp(tmpl);
  atexit(RemoveDir);
  // Remembered values and secrets stay inside the run's folder.
  setenv("ZOR_PREFS_ROOT", (gDir + "/prefs").c_str(), 1);
  setenv("ZOR_PREFS_SYSTEM_ROOT", (gDir + "/prefs-any").c_str(), 1);
  setenv("ZOR_CACHE_ROOT", (gDir + "/cache").c_str(), 1);
  setenv("ZOR_CACHE_SYSTEM_ROOT", (gDir + "/cache-any").c_str(), 1);
  setenv("ZOR_SECRETS_BACKEND", "memory", 1);
  // The panel's bundle: the m15 data's Info.plist and resources, in memory.
  const std::string data = fuzz::SourceDir() + "/PluginSource/m15/Features";
  zor::PlistValue info;
  FUZZ_CHECK(zor::readPlistFile(data + "/Info.plist", &info) == zor::noErr, "Info.plist unreadable");
  zor::registerBundle(zor::Bundle::makeVirtual(info, data + "/Resources"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxPPD) return 0;
  const std::string path = gDir + "/fuzz.ppd";
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 0;
  bool written = write(fd, data, size) == static_cast<ssize_t>(size);
  close(fd);
  if (!written) return 0;

  zor::ui::resetModalState();
  zor::ui::resetBeeps();
  zor::pde::DialogHost host;
  if (host.openPPD(path) != zor::noErr) return 0;
  zor::Printer printer;
  printer.id = "Office";
  host.printSession()->setCurrentPrinter(printer);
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
