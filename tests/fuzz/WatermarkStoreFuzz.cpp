// The watermark panel's store (m15): any 18 preference lists of a printer
// are loaded into records of one length (at most 255, the lists cut to the
// length they share, each at its first element that is not a text); every
// record reads back; choosing a stored watermark writes print settings the
// m15 prefilter reads into PostScript whose show line holds one
// well-formed string; hiding the panel stores the lists as they were
// loaded.
// Input: records separated by line feeds, fields by tabs, in store order
// (name, text, picture path, type, red, green, blue, alpha, font name,
// size, angle, density, scale, unit, offsets); a record with fewer fields
// leaves the lists uneven, a field "\x01" is a number element. A first
// line "*none" alone: no store at all.
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "FuzzSupport.h"
#include "PluginSource/m15/Watermark/Edition.h"
#include "WatermarkBlocks.h"
#include "WaterMarkPanel.h"
#include "WaterMarkPlugIn.h"
#include "WMControls.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/views/Views.h"

using namespace watermark;

namespace {

constexpr const char* kPrinter = "wm";
std::string gDir;
std::string gPPD;
std::shared_ptr<zor::Bundle> gBundle;

std::string Key(int list) { return std::string(kPrinter) + WMArraySuffix(list); }

// The store file of the input; false when nothing is to be run.
bool WriteStore(std::string rest) {
  unlink(zor::prefsDomainPath(zor::PrefsUser::Current).c_str());
  if (rest == fuzz::kNoFile || rest == std::string(fuzz::kNoFile) + "\n") return true;
  zor::PlistValue::Array lists[kWMArrayCount];
  while (!rest.empty()) {
    std::string record = fuzz::TakeLine(&rest);
    for (int list = 0; list < kWMArrayCount && !record.empty(); ++list) {
      const size_t tab = record.find('\t');
      const std::string field = record.substr(0, tab);
      record.erase(0, tab == std::string::npos ? record.size() : tab + 1);
      lists[list].push_back(field == "\x01" ? zor::PlistValue::integer(1) : zor::PlistValue::string(field));
    }
  }
  zor::PlistValue::Dict store;
  for (int list = 0; list < kWMArrayCount; ++list) store[Key(list)] = zor::PlistValue::array(lists[list]);
  return zor::writePlistFileAtomically(zor::prefsDomainPath(zor::PrefsUser::Current),
                                       zor::PlistValue::dict(std::move(store)), 0600) == zor::noErr;
}

// The m15 prefilter's watermark read and drawn from the print settings.
void CheckPrefilter(const zor::PrintSettings& settings) {
  std::string options;
  if (settings.toCupsOptions(&options) != zor::noErr) return;
  fuzz::PrefilterArgs args(options);
  FilterJob job(kEditionM15, args.argc(), args.argv());
  InializeDescriptionTable(job);
  kEditionM15.modules->GetTicketFromPDE(job);
  fuzz::CheckWatermarkBlocks(fuzz::WatermarkBlocks(job, kEditionM15.modules->WatermarkOutputPSCommandFromFilter));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("wmstore");
  mkdir((gDir + "/prefs").c_str(), 0700);
  mkdir((gDir + "/tmp").c_str(), 0700);
  fuzz::UsePrivateRoots(gDir);
  setenv("TMPDIR", (gDir + "/tmp").c_str(), 1);
  setenv("FONTCONFIG_FILE", (fuzz::SourceDir() + "/tests/fixtures/fonts/fonts.conf").c_str(), 1);
  setenv("ZOR_JOBCOPY_SWITCH", "/nonexistent/zor-jobcopy-switch", 1);
  unsetenv("PPD");
  gPPD = fuzz::SourceDir() + "/tests/fixtures/watermark/wm-default01.ppd";
  const std::string data = fuzz::SourceDir() + "/PluginSource/m15/Watermark";
  zor::PlistValue info;
  FUZZ_CHECK(zor::readPlistFile(data + "/Info.plist", &info) == zor::noErr, "Info.plist unreadable");
  gBundle = zor::Bundle::makeVirtual(info, data + "/Resources");
  FUZZ_CHECK(zor::registerBundle(gBundle) == zor::noErr, "bundle not registered");
  // The store's keys are named before the first plug-in is made.
  SetEdition(watermark_edition::kEdition);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  zor::prefsDiscardStagedChanges();
  if (!WriteStore(fuzz::Bytes(data, size))) return 0;

  zor::ui::resetModalState();
  zor::pde::DialogHost host;
  FUZZ_CHECK(host.openPPD(gPPD) == zor::noErr, "the fixture PPD did not open");
  zor::Printer printer;
  printer.id = kPrinter;
  host.printSession()->setCurrentPrinter(printer);
  auto plugIn = std::make_unique<WaterMarkPlugIn>(watermark_edition::kEdition);
  plugIn->initWithBundle(gBundle);
  auto panels = plugIn->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
  FUZZ_CHECK(panels && panels->size() == 1, "the panel was not offered");
  auto* panel = static_cast<WaterMarkPanel*>(panels->front().get());
  panel->panelView();
  zor::pde::Error error;
  panel->restoreValuesAndReturnError(&error);
  panel->willShow();

  const size_t count = panel->WMCount();
  FUZZ_CHECK(count <= 255, "more than 255 watermarks loaded");
  for (int list = 0; list < kWMArrayCount; ++list)
    FUZZ_CHECK(panel->WMList(list).size() == count, "lists of unequal length loaded");
  for (size_t i = 0; i < count; ++i) {
    WMRecord record;
    FUZZ_CHECK(panel->WMRecordAtIndex(i, &record), "a loaded record does not read");
  }

  // The menu holds "None" and each watermark; a few are chosen and printed.
  WMOptionListCtrl* list = panel->getOptionListCtrlPtr();
  auto* menu = list ? dynamic_cast<zor::ui::PopUpButton*>(list->GetControlPtr()) : nullptr;
  if (menu) {
    for (int item = 1; item < menu->numberOfItems() && item <= 3; ++item) {
      menu->userSelectItem(item);
      host.printSettings()->clear();
      panel->shouldPrint();
      CheckPrefilter(*host.printSettings());
    }
  }

  // Hidden, the panel stores the lists as loaded.
  std::vector<WMArray> loaded;
  for (int l = 0; l < kWMArrayCount; ++l) loaded.push_back(panel->WMList(l));
  panel->shouldHide();
  zor::PlistValue file;
  if (zor::readPlistFile(zor::prefsDomainPath(zor::PrefsUser::Current), &file) == zor::noErr) {
    for (int l = 0; l < kWMArrayCount; ++l) {
      std::vector<std::string> stored;
      const zor::PlistValue* value = file.find(Key(l));
      if (!value || !value->toStringArray(&stored)) break;
      FUZZ_CHECK(stored == loaded[static_cast<size_t>(l)], "the stored lists differ from the loaded ones");
    }
  }
  panels.reset();
  zor::ui::resetModalState();
  return 0;
}
