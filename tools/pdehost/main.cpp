// pdehost: the dialog host. Opens a PPD, loads plug-in bundles, asks them for
// print-dialog panels, runs the panels' life in the print dialog's order
// (claimed keys, view, restore, show; the script; print, save; hide),
// applies a script of user actions and writes what the panels stored. See
// docs/pdehost.md.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Args.h"
#include "BundleSearch.h"
#include "Describe.h"
#include "Output.h"
#include "PrinterBundles.h"
#include "Quoting.h"
#include "Report.h"
#include "Runner.h"
#include "Script.h"
#include "TestFixes.h"
#include "platform/bundle/Bundle.h"
#include "platform/cups/Queue.h"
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

// --describe drives the panels' controls: whatever one of them would
// remember goes to a scratch folder (preferences, settings caches, the help
// list) or to memory (passwords), never to the user's own stores, and
// nothing is read from them. The folder goes when the object does.
class ScratchStores {
 public:
  ScratchStores() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pdehost-describe-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      error_ = std::strerror(errno);
      return;
    }
    dir_ = pattern;
    for (const char* name : {"ZOR_PREFS_ROOT", "ZOR_PREFS_SYSTEM_ROOT", "ZOR_CACHE_ROOT", "ZOR_CACHE_SYSTEM_ROOT"})
      setenv(name, (dir_ + "/" + name).c_str(), 1);
    setenv("ZOR_HELP_LIST", (dir_ + "/help-list.plist").c_str(), 1);
    setenv("ZOR_SECRETS_BACKEND", "memory", 1);
  }
  ~ScratchStores() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  ScratchStores(const ScratchStores&) = delete;
  ScratchStores& operator=(const ScratchStores&) = delete;

  // Why the folder could not be made; empty when it was.
  const std::string& error() const { return error_; }

 private:
  std::string dir_;
  std::string error_;
};

// What a run holds. Torn down in the order it must be: the panels first,
// then any recorded closures (modal scripts), then the code that made them;
// the host, and with it the PPD, last.
struct Dialog {
  pde::DialogHost host;
  // The PPD options whose choices the starting settings named (their
  // keywords as the PPD spells them).
  std::vector<std::string> startingChoices;
  std::vector<std::unique_ptr<pde::PlugInBundle>> bundles;
  std::vector<std::unique_ptr<pde::Panel>> owned;
  std::vector<PanelEntry> panels;

  Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  ~Dialog() {
    panels.clear();
    owned.clear();
    ui::resetModalState();
    bundles.clear();
    unregisterAllBundles();
  }
};

// The script, read and parsed whole: a bad line is reported before anything
// is loaded.
int readScript(const Args& args, std::vector<Command>* script) {
  std::string text;
  // Without --script and -e a script piped in is read, as from "-".
  const std::string file =
      args.scriptFile.empty() && args.lines.empty() && !args.describe && !isatty(STDIN_FILENO)
          ? "-"
          : args.scriptFile;
  if (!file.empty() && !readText(file, &text)) {
    std::cerr << "pdehost: cannot read script " << file << "\n";
    return kExitError;
  }
  // -e lines are numbered after the script file's lines.
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (const auto& l : args.lines) text += l + "\n";
  std::string why;
  if (!parseScript(text, script, &why)) {
    std::cerr << "pdehost: bad script: " << why << "\n";
    return kExitUsage;
  }
  return kExitOK;
}

// What the panels see of the system: its release, the fixed test answers
// and the host application's own bundle (for code that asks the main
// bundle).
void prepareSystem(const Args& args) {
  if (!args.osRelease.empty()) {
    setenv("ZOR_KERNEL_RELEASE", args.osRelease.c_str(), 1);
    osversion::ResetVersionCacheForTesting();
  }
  applyTestFixes();
  setMainBundle(Bundle::makeVirtual(PlistValue::dict({
      {"CFBundleIdentifier", PlistValue::string("com.zor.pdehost")},
      {"CFBundleName", PlistValue::string("pdehost")},
      {"CFBundleShortVersionString", PlistValue::string("1.0")},
  })));
}

// The PPD marks an earlier run wrote with --with-marks (Option=Choice of the
// PPD) are marks again, not print settings. Answers the options marked.
std::vector<std::string> takeBackMarks(pde::DialogHost& host) {
  std::vector<std::string> marked;
  ppd_file_t* ppd = host.ppdFile();
  if (!ppd) return marked;
  for (const auto& key : host.printSettings()->keys()) {
    std::string choice;
    ppd_option_t* o = ppd::FindOption(ppd, key.c_str());
    if (!o || host.printSettings()->getValue(key, &choice) != noErr || !ppd::FindChoice(o, choice.c_str()))
      continue;
    ppd::MarkOption(ppd, key.c_str(), choice.c_str());
    (void)host.printSettings()->remove(key);  // the key was just read
    marked.push_back(o->keyword);
  }
  return marked;
}

// How long the CUPS server has to answer for a queue, all its requests
// together: a server that does not answer is an error, never a wait.
constexpr int kQueueTimeoutMs = 10000;

// Whether a destination option is CUPS's own: the printer's description
// (device-uri, printer-info) or a job default the server and lp apply
// themselves (copies, job-priority, number-up). Those are IPP names, of
// lower-case letters, digits and hyphens; no panel reads them, and written
// on the options line a default nobody chose would override an option
// given beside it (lp -n 3 -o "$opts").
bool isCupsAttribute(const std::string& name, ppd_file_t* ppd) {
  if (ppd::FindOption(ppd, name.c_str())) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; });
}

// --queue: the queue's PPD as the server holds it, and the queue's and the
// user's defaults for it, which the dialog starts from (its PPD options are
// taken back as marks with --settings'). The PPD's temporary copy goes
// once read. Answers the queue's name; empty after an error, told.
std::string openQueue(const Args& args, Dialog& dialog) {
  pde::DialogHost& host = dialog.host;
  cups::Queue queue;
  std::string why;
  if (!queue.open(args.queue, kQueueTimeoutMs, &why)) {
    std::cerr << "pdehost: " << why << "\n";
    return std::string();
  }
  if (host.openPPD(queue.ppdPath(), &why) != noErr) {
    std::cerr << "pdehost: the PPD of queue " << quoted(queue.name()) << ": " << why << "\n";
    return std::string();
  }
  queue.removePPD();
  for (const auto& [name, value] : queue.options()) {
    if (isCupsAttribute(name, host.ppdFile())) continue;
    if (host.printSettings()->setValue(name, value) != noErr) {
      std::cerr << "pdehost: queue " << quoted(queue.name()) << ": the default " << name
                << " is not valid UTF-8\n";
      return std::string();
    }
  }
  return queue.name();
}

// The print dialog before any plug-in loads: the PPD, the printer, the
// settings the run starts from, the page format and the refusal policy.
bool openDialog(const Args& args, Dialog& dialog) {
  pde::DialogHost& host = dialog.host;
  std::string why;
  // The printer's identifier: the queue's name, else the PPD file's.
  std::string printerId = baseName(args.ppd);
  if (!args.queue.empty()) {
    printerId = openQueue(args, dialog);
    if (printerId.empty()) return false;
  } else if (!args.ppd.empty() && host.openPPD(args.ppd, &why) != noErr) {
    // --describe without a PPD lists the nibs only.
    std::cerr << "pdehost: " << why << "\n";
    return false;
  }
  Printer printer;
  printer.id = args.printer.empty() ? printerId : args.printer;
  printer.name = printer.id;
  host.printSession()->setCurrentPrinter(printer);
  host.printSession()->setDestinationType(args.destination == "file"      ? DestinationType::File
                                          : args.destination == "preview" ? DestinationType::Preview
                                                                          : DestinationType::Printer);
  // --settings over the queue's defaults, as a preset chosen in the dialog.
  if (args.hasSettings && PrintSettings::fromCupsOptions(args.settings, host.printSettings()) != noErr) {
    std::cerr << "pdehost: --settings: the options are not valid UTF-8\n";
    return false;
  }
  dialog.startingChoices = takeBackMarks(host);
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
  return true;
}

bool loadBundles(const Args& args, Dialog& dialog) {
  for (const auto& arg : args.bundles) {
    std::string path, why;
    if (!findBundle(arg, &path, &why)) {
      std::cerr << "pdehost: " << why << "\n";
      return false;
    }
    std::unique_ptr<pde::PlugInBundle> b;
    if (pde::PlugInBundle::load(path, &b, &why) != noErr) {
      std::cerr << "pdehost: cannot load bundle " << path << ": " << why << "\n";
      return false;
    }
    dialog.bundles.push_back(std::move(b));
  }
  return true;
}

// The bundle's own name ("watermark-m15"): its information's, else its
// folder's.
std::string ownName(const pde::PlugInBundle& b) {
  std::string name;
  if (b.bundle()->infoString("CFBundleName", &name) == noErr && !name.empty()) return name;
  return baseName(b.bundle()->path());
}

// A bundle whose settings the printer's prefilter does not read is told,
// with the bundle to use, before anything is written: the job would print
// without the panel's choices. A warning only: the run, its options line
// and its status stay as they are (a test may mean to do it).
void tellWrongBundles(Dialog& dialog) {
  const std::string edition = printerEdition(dialog.host.ppdFile());
  for (const auto& b : dialog.bundles) {
    const std::string why = wrongBundle(edition, ownName(*b));
    if (!why.empty()) std::cerr << "pdehost: warning: " << why << "\n";
  }
}

// --describe: each bundle's nibs, each window by the title it has when it
// opens: as it opened while the panels were driven (a panel may give it a
// title of its own), else the nib's title through the bundle's strings.
bool describeBundles(const Dialog& dialog, const std::map<std::string, std::string>& opened) {
  for (const auto& b : dialog.bundles) {
    std::cout << "[bundle " << quoted(bundleName(*b)) << "]\n" << b->bundle()->path() << "\n";
    const Bundle& bundle = *b->bundle();
    const auto titleOf = [&](const std::string& id, const std::string& nibTitle) {
      const auto it = opened.find(id);
      if (it != opened.end()) return it->second;
      return nibTitle.empty() ? nibTitle : bundle.localizedString(nibTitle, nibTitle);
    };
    std::string why;
    if (!describeNibs(std::cout, b->bundle()->resourcesPath(), titleOf, &why)) {
      std::cerr << "pdehost: " << why << "\n";
      return false;
    }
  }
  return true;
}

// Asks each bundle for its panels of the print dialog. When none offers
// one, says what each bundle looked for in the PPD.
void offerPanels(Dialog& dialog) {
  std::vector<std::pair<std::string, std::vector<ppd::AttributeLookup>>> lookedFor;
  for (auto& b : dialog.bundles) {
    ppd::AttributeLookupRecorder recorder;
    auto list = b->plugIn()->PDEPanelsForType(pde::kPrintDialogTypeID, &dialog.host);
    lookedFor.emplace_back(bundleName(*b), recorder.lookups());
    if (!list) continue;
    for (auto& p : *list) {
      if (!p) continue;
      PanelEntry e;
      e.plugin = bundleName(*b);
      e.panel = p.get();
      dialog.owned.push_back(std::move(p));
      dialog.host.addPanel(e.panel);
      dialog.panels.push_back(e);
    }
  }
  if (!dialog.panels.empty()) return;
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
// offers its own controls only for the rest), then per panel its view, the
// restore (the first one builds the panel) and only then the show, which
// applies what the restored settings imply.
int presentPanels(Dialog& dialog) {
  int status = kExitOK;
  pde::DialogHost& host = dialog.host;
  for (auto& e : dialog.panels) {
    host.setRequestingPanel(e.panel);
    e.claims = e.panel->supportedPPDOptionKeys();
  }
  for (auto& e : dialog.panels) {
    host.setRequestingPanel(e.panel);
    e.view = e.panel->panelView();
    e.name = e.panel->panelName();
    // A panel the user cannot see cannot be chosen in: the run fails rather
    // than print or save what nobody chose.
    if (!e.view) {
      const std::string why = e.panel->panelViewError();
      std::cerr << "pdehost: panel " << quoted(e.name) << " has no view: "
                << (why.empty() ? "the panel gave no reason" : why) << "\n";
      status = kExitError;
    }
    pde::Error err;
    if (!e.panel->restoreValuesAndReturnError(&err)) {
      std::cerr << "pdehost: panel " << quoted(e.name) << " could not restore its values: " << err.message
                << " (" << err.code << ")\n";
      status = kExitError;
    }
    e.panel->willShow();
  }
  host.setRequestingPanel(nullptr);
  return status;
}

// Why a panel refused to save, after "refused to save its values": the
// message of its error, else the alerts it showed while saving (from
// firstAlert on), else its bare status.
std::string refusalReason(const pde::Error& err, size_t firstAlert) {
  const std::string status = " (" + std::to_string(err.code) + ")";
  if (!err.message.empty()) return ": " + err.message + status;
  const auto& alerts = ui::alerts();
  if (firstAlert < alerts.size()) {
    std::string text = ": alert " + alertText(alerts[firstAlert]);
    for (size_t i = firstAlert + 1; i < alerts.size(); ++i) text += "; alert " + alertText(alerts[i]);
    return err.code ? text + status : text;
  }
  if (err.code) return ": status " + std::to_string(err.code);
  return " and gave no reason (no message, no alert, status 0)";
}

// With --print every panel is asked shouldPrint first; a no cancels. Then
// every panel saves. kExitOK, kExitCancelled, or kExitError with
// *saveRefused when a panel refused to save.
int printAndSave(const Args& args, Dialog& dialog, bool* saveRefused) {
  pde::DialogHost& host = dialog.host;
  if (args.print) {
    for (auto& e : dialog.panels) {
      host.setRequestingPanel(e.panel);
      if (!e.panel->shouldPrint()) {
        host.setRequestingPanel(nullptr);
        return kExitCancelled;
      }
    }
  }
  int status = kExitOK;
  const size_t alertsBefore = ui::alerts().size();
  for (auto& e : dialog.panels) {
    host.setRequestingPanel(e.panel);
    pde::Error err;
    const size_t firstAlert = ui::alerts().size();
    if (!e.panel->saveValuesAndReturnError(&err)) {
      std::cerr << "pdehost: panel " << quoted(e.name) << " refused to save its values"
                << refusalReason(err, firstAlert) << "\n";
      *saveRefused = true;
      status = kExitError;
    }
  }
  // Every alert the user saw while the panels saved, when one refused.
  if (*saveRefused) {
    for (size_t i = alertsBefore; i < ui::alerts().size(); ++i)
      std::cerr << "pdehost: alert shown: " << alertText(ui::alerts()[i]) << "\n";
  }
  host.setRequestingPanel(nullptr);
  return status;
}

// The dialog closes: every panel is hidden, the script's leftovers and the
// windows nobody answered are told (those with a Cancel button ended by it).
void closeDialog(Dialog& dialog, Runner& runner) {
  for (auto& e : dialog.panels) runner.hide(e);
  runner.finish();
  for (const auto& run : ui::modalRuns()) {
    if (!run.answered)
      std::cerr << "pdehost: modal window " << quoted(run.windowTitle) << " had no answer; it ended as Cancel"
                << (run.handled ? " (its Cancel button pressed)" : "") << "\n";
  }
}

// The marked choices the options line carries: those that are not the
// PPD's defaults, and every one the starting settings named, whatever it is
// now. A default is what CUPS takes for an option the job does not name, so
// leaving it out changes nothing, except that an option the user gives
// beside the line (lp -o collate=true -o "$opts") is no longer overridden by
// a default nobody chose. Where the dialog started from a choice, though,
// that choice was somebody's (an earlier line, a queue's defaults): a panel
// that sets it back to the default must say so, or the starting choice
// prints (MediaType=Thick from lpoptions on a mailbox job whose panel forces
// Plain paper).
std::vector<std::pair<std::string, std::string>> marksToWrite(Dialog& dialog) {
  pde::DialogHost& host = dialog.host;
  std::vector<std::pair<std::string, std::string>> written;
  for (const auto& m : host.markedChoices()) {
    ppd_option_t* o = ppd::FindOption(host.ppdFile(), m.first.c_str());
    const ppd_choice_t* byDefault = o ? ppd::FindChoice(o, o->defchoice) : nullptr;
    const bool named = o && std::find(dialog.startingChoices.begin(), dialog.startingChoices.end(),
                                      std::string(o->keyword)) != dialog.startingChoices.end();
    if (named || !byDefault || m.second != byDefault->choice) written.push_back(m);
  }
  return written;
}

// Standard output: the options line with --options, else the result line
// and the report. Answers the run's status (an options line that cannot
// be written is an error).
int writeOutput(const Args& args, Dialog& dialog, const Runner& runner, int status, bool saveRefused) {
  std::ostringstream out;
  if (args.options) {
    PrintSettings flat = *dialog.host.printSettings();
    bool marked = true;  // a mark that is no UTF-8 text cannot be an option either
    if (args.withMarks) {
      for (const auto& m : marksToWrite(dialog)) marked = flat.setValue(m.first, m.second) == noErr && marked;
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
    out << (saveRefused                ? "result: save refused\n"
            : status == kExitCancelled ? "result: print cancelled\n"
            : args.print               ? "result: printed\n"
                                       : "result: saved\n");
    writeReport(out, args, dialog.host, dialog.panels, runner);
  }
  std::cout << out.str();
  return status;
}

// --describe: the nibs, and with a PPD the windows each panel opens. The
// panels are driven first, so that the nibs' windows are listed by the
// titles they opened with.
int describe(Dialog& dialog) {
  std::map<std::string, std::string> opened;
  std::ostringstream openings;
  int status = kExitOK;
  if (dialog.host.ppdFile()) {
    offerPanels(dialog);
    status = presentPanels(dialog);
    describeOpenings(openings, dialog.panels, dialog.host, &opened);
  }
  if (!describeBundles(dialog, opened)) return kExitError;
  std::cout << openings.str();
  return status;
}

int runHost(const Args& args) {
  // Created before anything loads: the panels read their stores from the start.
  std::unique_ptr<ScratchStores> scratch;
  if (args.describe) {
    scratch = std::make_unique<ScratchStores>();
    if (!scratch->error().empty()) {
      std::cerr << "pdehost: --describe: cannot make a scratch folder for the panels' stores: " << scratch->error()
                << "\n";
      return kExitError;
    }
  }
  std::vector<Command> script;
  if (const int status = readScript(args, &script); status != kExitOK) return status;

  prepareSystem(args);
  // A window the script leaves unanswered ends by its own Cancel button, as
  // a person would end it. --describe opens every window and ends each as
  // Cancel, running none of its rules.
  if (!args.describe) ui::setUnansweredRunHandler(pressCancelButton);
  Dialog dialog;
  if (!openDialog(args, dialog) || !loadBundles(args, dialog)) return kExitError;
  tellWrongBundles(dialog);
  if (args.describe) return describe(dialog);
  offerPanels(dialog);
  int status = presentPanels(dialog);

  Runner runner(dialog.panels, dialog.host);
  // The user's actions need every panel shown as it should be.
  if (status == kExitOK) runner.runTop(script);
  const bool scriptFailed = runner.failed();
  if (scriptFailed) {
    std::cerr << "pdehost: " << runner.error() << "\n";
    status = kExitError;
  }
  bool saveRefused = false;
  if (status == kExitOK) status = printAndSave(args, dialog, &saveRefused);
  closeDialog(dialog, runner);
  // A modal block no window took: the script did not run whole, and what
  // the panels saved is not what it describes.
  if (!scriptFailed && runner.failed()) {
    std::cerr << "pdehost: " << runner.error() << "\n";
    return kExitError;
  }
  // A refused save still writes the report (not the options line, which
  // would pass for settings to print with).
  if (status == kExitOK || status == kExitCancelled || (saveRefused && !args.options))
    status = writeOutput(args, dialog, runner, status, saveRefused);
  return status;
}

// Everything a run writes on standard output must reach it: a report or an
// options line lost (a full disk, a closed or failing device) is an error,
// never a run that seems to have printed. Flushed and closed here, so the
// write's own failure is seen, with its cause wherever in the run it came;
// answers the status to exit with.
int closeStandardOutput(StandardOutput& output, int status) {
  int error = output.finish();
  // Nothing of ours writes through stdio's stdout; closing it still tells
  // whether anything did and failed.
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  const bool failed = error != 0 || std::ferror(stdout) || !std::cout.good();
  if (std::fclose(stdout) != 0 && error == 0) error = errno;
  if (!failed && error == 0) return status;
  std::cerr << "pdehost: cannot write standard output: " << (error ? std::strerror(error) : "write error") << "\n";
  return status == kExitOK ? kExitError : status;
}

}  // namespace

int main(int argc, char** argv) {
  StandardOutput output;
  Args args;
  std::string why;
  int status;
  if (!parseArgs(argc, argv, &args, &why)) {
    status = usage(why);
  } else if (args.help) {
    writeHelp(std::cout);
    status = kExitOK;
  } else {
    status = runHost(args);
  }
  return closeStandardOutput(output, status);
}
