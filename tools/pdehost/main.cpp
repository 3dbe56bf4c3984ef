// pdehost: the dialog host. Opens a PPD, loads plug-in bundles, asks them for
// print-dialog panels, runs the panels' life in the print dialog's order
// (claimed keys, view, restore, show; the script; print, save; hide),
// applies a script of user actions and writes what the panels stored. See
// README.md, section "Dialog host".

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Args.h"
#include "BundleSearch.h"
#include "Describe.h"
#include "Quoting.h"
#include "Report.h"
#include "Runner.h"
#include "Script.h"
#include "TestFixes.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/DialogHost.h"
#include "platform/pde/PlugInBundle.h"
#include "platform/ppd/PPDModel.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

using namespace zor;
using namespace pdehost;

namespace {

bool readText(const std::string& path, std::string* out) {
  if (path == "-") {
    std::ostringstream ss;
    ss << std::cin.rdbuf();
    *out = ss.str();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

std::string bundleName(const pde::PlugInBundle& b) {
  return b.bundle()->identifier().empty() ? baseName(b.bundle()->path()) : b.bundle()->identifier();
}

// An alert's text with its strings-table key: the message, or the
// informative text when the message is empty, and then the informative text
// too when both are given.
std::string alertText(const ui::AlertRecord& a) {
  auto part = [](const std::string& text, const std::string& key) {
    return quoted(text) + (key.empty() ? std::string() : " (key " + quoted(key) + ")");
  };
  if (a.messageText.empty()) return part(a.informativeText, a.informativeKey);
  std::string text = part(a.messageText, a.messageKey);
  if (!a.informativeText.empty()) text += " / " + part(a.informativeText, a.informativeKey);
  return text;
}

// --describe sends the panels' button actions: whatever one of them would
// remember goes to a scratch folder, never to the user's preferences or
// settings cache. The folder goes when the object does.
class ScratchStores {
 public:
  ScratchStores() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pdehost-describe-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    for (const char* name : {"ZOR_PREFS_ROOT", "ZOR_PREFS_SYSTEM_ROOT", "ZOR_CACHE_ROOT", "ZOR_CACHE_SYSTEM_ROOT"})
      setenv(name, (dir_ + "/" + name).c_str(), 1);
  }
  ~ScratchStores() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  ScratchStores(const ScratchStores&) = delete;
  ScratchStores& operator=(const ScratchStores&) = delete;

 private:
  std::string dir_;
};

int runHost(const Args& args) {
  std::unique_ptr<ScratchStores> scratch;
  if (args.describe) scratch = std::make_unique<ScratchStores>();
  // Script first: a bad line is reported before anything is loaded.
  std::string scriptText;
  // Without --script and -e a script piped in is read, as from "-".
  const std::string scriptFile =
      args.scriptFile.empty() && args.lines.empty() && !args.describe && !isatty(STDIN_FILENO)
          ? "-"
          : args.scriptFile;
  if (!scriptFile.empty() && !readText(scriptFile, &scriptText)) {
    std::cerr << "pdehost: cannot read script " << scriptFile << "\n";
    return kExitError;
  }
  // -e lines are numbered after the script file's lines.
  if (!scriptText.empty() && scriptText.back() != '\n') scriptText += '\n';
  for (const auto& l : args.lines) scriptText += l + "\n";
  std::vector<Command> script;
  std::string why;
  if (!parseScript(scriptText, &script, &why)) {
    std::cerr << "pdehost: bad script: " << why << "\n";
    return kExitUsage;
  }

  if (!args.osRelease.empty()) {
    setenv("ZOR_KERNEL_RELEASE", args.osRelease.c_str(), 1);
    osversion::ResetVersionCacheForTesting();
  }

  applyTestFixes();

  // The host application's own bundle, for code that asks the main bundle.
  setMainBundle(Bundle::makeVirtual(PlistValue::dict({
      {"CFBundleIdentifier", PlistValue::string("com.zor.pdehost")},
      {"CFBundleName", PlistValue::string("pdehost")},
      {"CFBundleShortVersionString", PlistValue::string("1.0")},
  })));

  pde::DialogHost host;
  // --describe without a PPD lists the nibs only.
  if (!args.ppd.empty() && host.openPPD(args.ppd, &why) != noErr) {
    std::cerr << "pdehost: " << why << "\n";
    return kExitError;
  }
  Printer printer;
  printer.id = args.printer.empty() ? baseName(args.ppd) : args.printer;
  printer.name = printer.id;
  host.printSession()->setCurrentPrinter(printer);
  host.printSession()->setDestinationType(args.destination == "file"      ? DestinationType::File
                                          : args.destination == "preview" ? DestinationType::Preview
                                                                          : DestinationType::Printer);
  if (args.hasSettings && PrintSettings::fromCupsOptions(args.settings, host.printSettings()) != noErr) {
    std::cerr << "pdehost: --settings: the options are not valid UTF-8\n";
    return kExitError;
  }
  // The PPD marks an earlier run wrote with --with-marks (Option=Choice of
  // the PPD) are marks again, not print settings.
  if (ppd_file_t* ppd = host.ppdFile()) {
    for (const auto& key : host.printSettings()->keys()) {
      std::string choice;
      ppd_option_t* o = ppdFindOption(ppd, key.c_str());
      if (!o || host.printSettings()->getValue(key, &choice) != noErr || !ppdFindChoice(o, choice.c_str()))
        continue;
      ppdMarkOption(ppd, key.c_str(), choice.c_str());
      (void)host.printSettings()->remove(key);  // the key was just read
    }
  }
  if (args.paperWidth > 0) {
    // The whole sheet, origin at its top left.
    host.pageFormat()->setUnadjustedPaperRect(PaperRect{0, 0, args.paperHeight, args.paperWidth});
  }
  if (args.orientation) (void)host.pageFormat()->setOrientation(args.orientation);  // 1 to 4, as read
  if (args.refuseConflicts) host.setRefusalPolicy(pde::RefusalPolicy::Conflicting);
  if (!args.refused.empty()) {
    host.setRefusalPolicy(pde::RefusalPolicy::Listed);
    for (const auto& r : args.refused) host.refuseChoice(r.first, r.second);
  }

  // Bundles, then panels. Panels die before the bundles that made them.
  std::vector<std::unique_ptr<pde::PlugInBundle>> bundles;
  std::vector<std::unique_ptr<pde::Panel>> owned;
  std::vector<PanelEntry> panels;
  int status = kExitOK;
  // Panels first, then any recorded closures, then the code that made them.
  auto unload = [&] {
    panels.clear();
    owned.clear();
    ui::resetModalState();
    bundles.clear();
    unregisterAllBundles();
  };
  {
    for (const auto& arg : args.bundles) {
      std::string path;
      if (!findBundle(arg, &path, &why)) {
        std::cerr << "pdehost: " << why << "\n";
        return kExitError;
      }
      std::unique_ptr<pde::PlugInBundle> b;
      if (pde::PlugInBundle::load(path, &b, &why) != noErr) {
        std::cerr << "pdehost: cannot load bundle " << path << ": " << why << "\n";
        return kExitError;
      }
      bundles.push_back(std::move(b));
    }
    if (args.describe) {
      for (auto& b : bundles) {
        std::cout << "[bundle " << quoted(bundleName(*b)) << "]\n" << b->bundle()->path() << "\n";
        if (!describeNibs(std::cout, b->bundle()->resourcesPath(), &why)) {
          std::cerr << "pdehost: " << why << "\n";
          unload();
          return kExitError;
        }
      }
      if (args.ppd.empty()) {
        unload();
        return kExitOK;
      }
    }
    // What each bundle looked for in the PPD, told when none offers a panel.
    std::vector<std::pair<std::string, std::vector<ppd::AttributeLookup>>> lookedFor;
    for (auto& b : bundles) {
      ppd::AttributeLookupRecorder recorder;
      auto list = b->plugIn()->PDEPanelsForType(pde::kPrintDialogTypeID, &host);
      lookedFor.emplace_back(bundleName(*b), recorder.lookups());
      if (!list) continue;
      for (auto& p : *list) {
        if (!p) continue;
        PanelEntry e;
        e.plugin = bundleName(*b);
        e.panel = p.get();
        owned.push_back(std::move(p));
        host.addPanel(e.panel);
        panels.push_back(e);
      }
    }
    if (panels.empty()) {
      std::cerr << "pdehost: no plug-in offered a panel for this PPD\n";
      for (const auto& [name, lookups] : lookedFor) {
        std::cerr << "pdehost: " << name << " looked for";
        if (lookups.empty()) std::cerr << " no PPD attribute";
        for (size_t i = 0; i < lookups.size(); ++i) {
          const ppd::AttributeLookup& l = lookups[i];
          std::cerr << (i ? ", *" : " *") << l.name
                    << (l.found ? " (found: " + quoted(l.value) + ")" : std::string(" (absent)"));
        }
        std::cerr << "\n";
      }
    }

    // The print dialog's order: every panel's claimed keys first (the dialog
    // offers its own controls only for the rest), then per panel its view,
    // the restore (the first one builds the panel) and only then the show,
    // which applies what the restored settings imply.
    for (auto& e : panels) {
      host.setRequestingPanel(e.panel);
      e.claims = e.panel->supportedPPDOptionKeys();
    }
    for (auto& e : panels) {
      host.setRequestingPanel(e.panel);
      e.view = e.panel->panelView();
      e.name = e.panel->panelName();
      if (!e.view) std::cerr << "pdehost: panel " << quoted(e.name) << " has no view\n";
      pde::Error err;
      if (!e.panel->restoreValuesAndReturnError(&err)) {
        std::cerr << "pdehost: panel " << quoted(e.name) << " could not restore its values: "
                  << err.message << " (" << err.code << ")\n";
        status = kExitError;
      }
      e.panel->willShow();
    }
    host.setRequestingPanel(nullptr);

    if (args.describe) {
      describeOpenings(std::cout, panels, host);
      unload();
      return status;
    }

    Runner runner(panels, host);
    runner.runTop(script);
    if (runner.failed()) {
      std::cerr << "pdehost: " << runner.error() << "\n";
      status = kExitError;
    }

    bool printing = true;
    bool saveRefused = false;
    if (status == kExitOK) {
      if (args.print) {
        for (auto& e : panels) {
          host.setRequestingPanel(e.panel);
          if (!e.panel->shouldPrint()) {
            printing = false;
            break;
          }
        }
      }
      if (printing) {
        const size_t alertsBefore = ui::alerts().size();
        for (auto& e : panels) {
          host.setRequestingPanel(e.panel);
          pde::Error err;
          if (!e.panel->saveValuesAndReturnError(&err)) {
            std::cerr << "pdehost: panel " << quoted(e.name) << " refused to save its values: "
                      << err.message << " (" << err.code << ")\n";
            saveRefused = true;
            status = kExitError;
          }
        }
        // Say which alert the user saw when the save was refused.
        if (saveRefused) {
          for (size_t i = alertsBefore; i < ui::alerts().size(); ++i)
            std::cerr << "pdehost: alert shown: " << alertText(ui::alerts()[i]) << "\n";
        }
      } else {
        status = kExitCancelled;
      }
      host.setRequestingPanel(nullptr);
    }
    // The dialog closes: every panel is hidden.
    for (auto& e : panels) runner.hide(e);

    runner.finish();

    for (const auto& run : ui::modalRuns()) {
      if (!run.answered && !run.closed)
        std::cerr << "pdehost: modal window " << quoted(run.windowTitle)
                  << " had no answer; it ended as Cancel\n";
    }

    // A refused save still writes the report (not the options line, which
    // would pass for settings to print with).
    if (status == kExitOK || status == kExitCancelled || (saveRefused && !args.options)) {
      std::ostringstream out;
      if (args.options) {
        PrintSettings flat = *host.printSettings();
        bool marked = true;  // a mark that is no UTF-8 text cannot be an option either
        if (args.withMarks) {
          for (const auto& m : host.markedChoices()) marked = flat.setValue(m.first, m.second) == noErr && marked;
        }
        std::string options;
        if (!marked || flat.toCupsOptions(&options) != noErr) {
          std::cerr << "pdehost: a print-settings key cannot be written as a CUPS option\n";
          status = kExitError;
        } else {
          out << options << "\n";
        }
        // The options line stays alone on standard output.
        for (const auto& d : runner.scriptDumps()) std::cerr << d;
      } else {
        out << (saveRefused               ? "result: save refused\n"
                : status == kExitCancelled ? "result: print cancelled\n"
                : args.print               ? "result: printed\n"
                                           : "result: saved\n");
        writeReport(out, args, host, panels, runner);
      }
      std::cout << out.str();
    }
  }
  unload();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string why;
  if (!parseArgs(argc, argv, &args, &why)) return usage(why);
  return runHost(args);
}
