// pdehost: the dialog host. Opens a PPD, loads plug-in bundles, asks them for
// print-dialog panels, runs the panels' life in the print dialog's order
// (claimed keys, view, restore, show; the script; print, save; hide),
// applies a script of user actions and writes what the panels stored. See
// README.md, section "Dialog host".

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BundleSearch.h"
#include "Script.h"
#include "TestFixes.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Companion.h"
#include "platform/graphics/Graphics.h"
#include "platform/help/Help.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/DialogHost.h"
#include "platform/pde/PlugInBundle.h"
#include "platform/printing/Printing.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

using namespace zor;

namespace {

constexpr int kExitOK = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCancelled = 3;

const char* kUsage =
    "usage: pdehost --ppd FILE --bundle NAME|DIR [--bundle NAME|DIR ...] [options]\n"
    "  --ppd FILE            printer description to open (required)\n"
    "  --bundle NAME|DIR     plug-in bundle to load: its folder (<name>.plugin), or the\n"
    "                        name of an installed bundle (e.g. features-k15); repeatable\n"
    "  --script FILE         script of user actions ('-' reads standard input)\n"
    "  -e LINE               one script line; repeatable, after --script\n"
    "  --settings OPTIONS    start from these print settings (a CUPS options string)\n"
    "  --printer ID          identifier of the current printer (default: PPD file name)\n"
    "  --os-release REL      kernel release the panels see (e.g. 11.4.0)\n"
    "  --destination KIND    printer (default), file or preview\n"
    "  --paper W H           paper size in points of the page format (default 612 792)\n"
    "  --orientation N       page orientation: 1 portrait (default), 2 landscape,\n"
    "                        3 reverse portrait, 4 reverse landscape\n"
    "  --refuse OPT=CHOICE   refuse marking this PPD choice; repeatable\n"
    "  --refuse-conflicts    refuse choices that conflict under UIConstraints\n"
    "  --print               ask every panel shouldPrint, then save (default: save)\n"
    "  --options             write only the CUPS options string of the settings\n"
    "  --with-marks          with --options: add the PPD's marked choices\n"
    "  --dump                include each panel's view tree in the report\n";

struct Args {
  std::string ppd;
  std::vector<std::string> bundles;
  std::string scriptFile;
  std::vector<std::string> lines;
  bool hasSettings = false;
  std::string settings;
  std::string printer;
  std::string osRelease;
  std::string destination = "printer";
  double paperWidth = 0;  // 0: the page format's default
  double paperHeight = 0;
  int orientation = 0;    // 0: the page format's default
  std::vector<std::pair<std::string, std::string>> refused;
  bool refuseConflicts = false;
  bool print = false;
  bool options = false;
  bool withMarks = false;
  bool dump = false;
};

int usage(const std::string& why) {
  std::cerr << "pdehost: " << why << "\n" << kUsage << pdehost::kTestFixUsage;
  return kExitUsage;
}

bool parseArgs(int argc, char** argv, Args* a, std::string* why) {
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *why = s + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (s == "--ppd") {
      if (!value(&a->ppd)) return false;
    } else if (s == "--bundle") {
      if (!value(&v)) return false;
      a->bundles.push_back(v);
    } else if (s == "--script") {
      if (!value(&a->scriptFile)) return false;
    } else if (s == "-e") {
      if (!value(&v)) return false;
      a->lines.push_back(v);
    } else if (s == "--settings") {
      if (!value(&a->settings)) return false;
      a->hasSettings = true;
    } else if (s == "--printer") {
      if (!value(&a->printer)) return false;
      if (a->printer.empty()) {
        *why = "--printer needs a non-empty identifier";
        return false;
      }
    } else if (s == "--os-release") {
      if (!value(&a->osRelease)) return false;
    } else if (s == "--destination") {
      if (!value(&a->destination)) return false;
      if (a->destination != "printer" && a->destination != "file" && a->destination != "preview") {
        *why = "--destination must be printer, file or preview";
        return false;
      }
    } else if (s == "--paper") {
      std::string w, h;
      if (!value(&w) || !value(&h)) return false;
      char* endW = nullptr;
      char* endH = nullptr;
      a->paperWidth = std::strtod(w.c_str(), &endW);
      a->paperHeight = std::strtod(h.c_str(), &endH);
      if (*endW || *endH || !(a->paperWidth > 0) || !(a->paperHeight > 0) || a->paperWidth > 1e6 ||
          a->paperHeight > 1e6) {
        *why = "--paper needs a width and a height in points";
        return false;
      }
    } else if (s == "--orientation") {
      if (!value(&v)) return false;
      if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
        *why = "--orientation must be 1, 2, 3 or 4";
        return false;
      }
      a->orientation = v[0] - '0';
    } else if (s == "--refuse") {
      if (!value(&v)) return false;
      size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) {
        *why = "--refuse needs OPTION=CHOICE";
        return false;
      }
      a->refused.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (s == "--refuse-conflicts") {
      a->refuseConflicts = true;
    } else if (s == "--print") {
      a->print = true;
    } else if (s == "--options") {
      a->options = true;
    } else if (s == "--with-marks") {
      a->withMarks = true;
    } else if (s == "--dump") {
      a->dump = true;
    } else if (pdehost::isTestFixOption(s)) {
      if (!value(&v) || !pdehost::takeTestFixOption(s, v, why)) return false;
    } else if (s == "-h" || s == "--help") {
      std::cout << kUsage << pdehost::kTestFixUsage;
      std::exit(kExitOK);
    } else {
      *why = "unknown argument \"" + s + "\"";
      return false;
    }
  }
  if (a->ppd.empty()) {
    *why = "no PPD given (--ppd)";
    return false;
  }
  if (a->bundles.empty()) {
    *why = "no plug-in bundle given (--bundle)";
    return false;
  }
  if (a->refuseConflicts && !a->refused.empty()) {
    *why = "--refuse and --refuse-conflicts cannot be combined";
    return false;
  }
  if (a->withMarks && !a->options) {
    *why = "--with-marks goes with --options";
    return false;
  }
  return true;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// A settings value on one line: newlines and backslashes escaped.
std::string lineValue(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string baseName(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  size_t slash = p.rfind('/');
  std::string b = slash == std::string::npos ? p : p.substr(slash + 1);
  size_t dot = b.rfind('.');
  return dot == std::string::npos || dot == 0 ? b : b.substr(0, dot);
}

struct PanelEntry {
  std::string plugin;
  pde::Panel* panel = nullptr;
  std::string name;
  ui::View* view = nullptr;
  // The PPD keywords the panel shows itself (supportedPPDOptionKeys).
  std::vector<std::string> claims;
};

// The panel that claims a PPD keyword; nullptr when the dialog offers it.
const PanelEntry* claimant(const std::vector<PanelEntry>& panels, const std::string& keyword) {
  for (const auto& e : panels)
    for (const auto& k : e.claims)
      if (k == keyword) return &e;
  return nullptr;
}

// Runs the script's commands against the panels and modal windows.
class Runner {
 public:
  Runner(std::vector<PanelEntry>& panels, pde::DialogHost& host) : panels_(panels), host_(host) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& refusedEvents() const { return refused_; }
  const std::vector<std::string>& lifeEvents() const { return life_; }
  // Title and view tree of each answered modal window as it closed.
  const std::vector<std::pair<std::string, std::string>>& windowDumps() const { return windowDumps_; }

  // The panel's shouldHide, as when the user leaves it or the dialog closes.
  bool hide(PanelEntry& e) {
    host_.setRequestingPanel(e.panel);
    const bool yes = e.panel->shouldHide();
    host_.setRequestingPanel(nullptr);
    life_.push_back("hide " + quoted(e.name) + (yes ? " yes" : " no"));
    return yes;
  }

  void runTop(const std::vector<pdehost::Command>& commands) {
    for (const auto& c : commands) {
      if (failed()) return;
      run(c, nullptr);
    }
  }

 private:
  // The drawing library (cairo and its chain) is loaded at the first
  // snapshot only: most runs never draw, and loading it costs every run.
  graphics::WriteViewPNGFunction drawing() {
    if (!drawingLoaded_) {
      drawingLoaded_ = true;
      writeViewPNG_ = reinterpret_cast<graphics::WriteViewPNGFunction>(
          LoadCompanionSymbol(reinterpret_cast<const void*>(&lookup), graphics::kLibraryName,
                              graphics::kWriteViewPNGSymbol, &drawingError_));
    }
    return writeViewPNG_;
  }

  void fail(const pdehost::Command& c, const std::string& what) {
    if (error_.empty()) error_ = "script line " + std::to_string(c.line) + ": " + what;
  }
  void refused(const pdehost::Command& c, const std::string& what) {
    refused_.push_back("line " + std::to_string(c.line) + ": " + what);
  }

  // The view of a script name: a tag, or "@" and the identifier a control
  // carries (a PPD control's option keyword, a nib view's id).
  static ui::View* lookup(ui::View* root, const std::string& name) {
    if (!root) return nullptr;
    if (name.empty() || name[0] != '@') return root->viewWithTag(std::atoi(name.c_str()));
    if (root->identifier() == name.substr(1)) return root;
    for (const auto& child : root->subviews())
      if (ui::View* v = lookup(child.get(), name)) return v;
    return nullptr;
  }

  ui::View* find(const pdehost::Command& c, ui::Window* window) {
    const std::string& name = c.args[0];
    const std::string what = name[0] == '@' ? "no view " + name : "no view with tag " + name;
    ui::View* v = nullptr;
    if (window) {
      v = lookup(window->contentView(), name);
      if (!v) fail(c, what + " in window " + quoted(window->title()));
      return v;
    }
    for (size_t i = 0; i < panels_.size() && !v; ++i) {
      if (current_ >= 0 && static_cast<int>(i) != current_) continue;
      v = lookup(panels_[i].view, name);
      // PPD changes this event causes come from that panel.
      if (v) host_.setRequestingPanel(panels_[i].panel);
    }
    if (!v) fail(c, what);
    return v;
  }

  template <class T>
  T* findAs(const pdehost::Command& c, ui::Window* window, const char* what) {
    ui::View* v = find(c, window);
    if (!v) return nullptr;
    T* t = dynamic_cast<T*>(v);
    if (!t) fail(c, "tag " + c.args[0] + " is a " + v->kind() + ", not " + what);
    return t;
  }

  void run(const pdehost::Command& c, ui::Window* window) {
    const std::string& verb = c.verb;
    auto refuseIf = [&](bool ok, const std::string& what) {
      if (!ok) refused(c, what + " refused (tag " + c.args[0] + " disabled, hidden or not applicable)");
    };
    if (verb == "panel") {
      const std::string& which = c.args[0];
      current_ = -1;
      for (size_t i = 0; i < panels_.size(); ++i) {
        if (panels_[i].name == which || std::to_string(i + 1) == which) current_ = static_cast<int>(i);
      }
      if (current_ < 0) fail(c, "no panel " + quoted(which));
    } else if (verb == "select") {
      if (auto* p = findAs<ui::PopUpButton>(c, window, "a pop-up")) {
        int index = std::atoi(c.args[1].c_str());
        refuseIf(p->userSelectItem(index), "select " + c.args[1]);
      }
    } else if (verb == "choose") {
      if (auto* p = findAs<ui::PopUpButton>(c, window, "a pop-up")) {
        if (p->indexOfItemWithTitle(c.args[1]) < 0) {
          fail(c, "pop-up " + c.args[0] + " has no item " + quoted(c.args[1]));
          return;
        }
        refuseIf(p->userSelectItemWithTitle(c.args[1]), "choose " + quoted(c.args[1]));
      }
    } else if (verb == "check") {
      if (auto* b = findAs<ui::Button>(c, window, "a button")) {
        if (b->buttonType() == ui::ButtonType::Push) {
          fail(c, "tag " + c.args[0] + " is a push button; use click");
          return;
        }
        int state = (c.args[1] == "on" || c.args[1] == "1") ? 1 : 0;
        refuseIf(b->userSetState(state), "check " + c.args[1]);
      }
    } else if (verb == "click") {
      if (auto* b = findAs<ui::Button>(c, window, "a button")) refuseIf(b->userClick(), "click");
    } else if (verb == "type") {
      if (auto* f = findAs<ui::TextField>(c, window, "a text field")) {
        int n = f->userType(c.args[1]);
        if (n < 0) refuseIf(false, "type");
        else if (static_cast<size_t>(n) < countChars(c.args[1]))
          refused(c, "type: " + std::to_string(countChars(c.args[1]) - static_cast<size_t>(n)) +
                         " of " + std::to_string(countChars(c.args[1])) +
                         " characters refused by the field");
      }
    } else if (verb == "clear") {
      if (auto* f = findAs<ui::TextField>(c, window, "a text field")) refuseIf(f->userClear(), "clear");
    } else if (verb == "backspace") {
      if (auto* f = findAs<ui::TextField>(c, window, "a text field")) {
        int n = c.args.size() > 1 ? std::atoi(c.args[1].c_str()) : 1;
        for (int i = 0; i < n; ++i) f->userBackspace();
      }
    } else if (verb == "commit") {
      if (auto* f = findAs<ui::TextField>(c, window, "a text field"))
        refuseIf(f->userEndEditing(), "commit");
    } else if (verb == "step") {
      if (auto* s = findAs<ui::Stepper>(c, window, "a stepper")) {
        int n = c.args.size() > 2 ? std::atoi(c.args[2].c_str()) : 1;
        for (int i = 0; i < n; ++i)
          refuseIf(c.args[1] == "up" ? s->userIncrement() : s->userDecrement(), "step");
      }
    } else if (verb == "slide") {
      if (auto* s = findAs<ui::Slider>(c, window, "a slider"))
        refuseIf(s->userSetValue(std::strtod(c.args[1].c_str(), nullptr)), "slide");
    } else if (verb == "color") {
      if (auto* w = findAs<ui::ColorWell>(c, window, "a colour well")) {
        double a = c.args.size() > 4 ? std::strtod(c.args[4].c_str(), nullptr) : 1.0;
        refuseIf(w->userSetColor(ui::Color::calibratedRGB(std::strtod(c.args[1].c_str(), nullptr),
                                                          std::strtod(c.args[2].c_str(), nullptr),
                                                          std::strtod(c.args[3].c_str(), nullptr), a)),
                 "color");
      }
    } else if (verb == "time") {
      if (auto* t = findAs<ui::TimePicker>(c, window, "a time picker")) {
        ui::TimePicker probe;
        if (!probe.setTimeString(c.args[1])) {
          fail(c, "\"" + c.args[1] + "\" is not a time hh:mm");
          return;
        }
        refuseIf(t->userSetTime(probe.hour(), probe.minute()), "time");
      }
    } else if (verb == "alert") {
      ui::queueAlertAnswer(std::atoi(c.args[0].c_str()));
    } else if (verb == "alert-title") {
      ui::queueAlertAnswerTitle(c.args[0]);
    } else if (verb == "open") {
      ui::queueOpenPanelAnswer(c.args[0] == "ok", c.args.size() > 1 ? c.args[1] : std::string());
    } else if (verb == "modal") {
      ui::ModalScript script;
      script.window = c.args.empty() ? std::string() : c.args[0];
      // The window's view tree after each step: after the last one, the
      // window as it closed (for --dump).
      const size_t slot = windowDumps_.size();
      windowDumps_.emplace_back();
      for (const auto& step : c.block) {
        script.steps.push_back([this, step, slot](ui::Window& w) {
          if (!failed()) run(step, &w);
          windowDumps_[slot] = {w.title(), ui::dumpWindow(w)};
        });
      }
      ui::queueModalRun(std::move(script));
    } else if (verb == "close") {
      if (window) window->close();
    } else if (verb == "snapshot") {
      // The view as a picture, for people to look at (a preview) and for
      // tests to probe.
      if (ui::View* v = find(c, window)) {
        const double scale = c.args.size() > 2 ? std::strtod(c.args[2].c_str(), nullptr) : 1.0;
        const graphics::WriteViewPNGFunction write = drawing();
        if (!write) {
          fail(c, "cannot load the drawing library " + quoted(graphics::kLibraryName) + ": " + drawingError_);
        } else if (!write(v, scale, c.args[1].c_str())) {
          fail(c, "cannot write the snapshot " + quoted(c.args[1]));
        }
      }
    } else if (verb == "hide" || verb == "show") {
      for (size_t i = 0; i < panels_.size(); ++i) {
        if (current_ >= 0 && static_cast<int>(i) != current_) continue;
        if (verb == "hide") {
          hide(panels_[i]);
        } else {
          host_.setRequestingPanel(panels_[i].panel);
          const bool yes = panels_[i].panel->willShow();
          host_.setRequestingPanel(nullptr);
          life_.push_back("show " + quoted(panels_[i].name) + (yes ? " yes" : " no"));
        }
      }
    } else if (verb == "mark") {
      // The dialog's own control of a PPD option no panel claims.
      if (const PanelEntry* owner = claimant(panels_, c.args[0])) {
        fail(c, "PPD option " + c.args[0] + " is shown by panel " + quoted(owner->name) +
                    ", not by the dialog");
        return;
      }
      ppd_file_t* ppd = host_.ppdFile();
      ppd_option_t* o = ppd ? ppdFindOption(ppd, c.args[0].c_str()) : nullptr;
      if (!o) {
        fail(c, "the PPD has no option " + c.args[0]);
        return;
      }
      if (!ppdFindChoice(o, c.args[1].c_str())) {
        fail(c, "PPD option " + c.args[0] + " has no choice " + c.args[1]);
        return;
      }
      host_.setRequestingPanel(nullptr);
      host_.willChangePPDOptionKeyValue(c.args[0], c.args[1]);
    } else if (verb == "help") {
      for (size_t i = 0; i < panels_.size(); ++i) {
        if (current_ >= 0 && static_cast<int>(i) != current_) continue;
        panels_[i].panel->shouldShowHelp();
      }
    }
  }

  // Characters as a text field takes them one by one (a stray byte is one).
  static size_t countChars(const std::string& s) { return text::LenientUTF8Length(s); }

  std::vector<PanelEntry>& panels_;
  pde::DialogHost& host_;
  int current_ = -1;
  std::string error_;
  std::vector<std::string> refused_;
  std::vector<std::string> life_;
  std::vector<std::pair<std::string, std::string>> windowDumps_;
  bool drawingLoaded_ = false;
  graphics::WriteViewPNGFunction writeViewPNG_ = nullptr;
  std::string drawingError_;
};

const char* styleName(ui::AlertStyle s) {
  switch (s) {
    case ui::AlertStyle::Warning: return "warning";
    case ui::AlertStyle::Informational: return "informational";
    case ui::AlertStyle::Critical: return "critical";
  }
  return "warning";
}

std::string responseName(int r) {
  switch (r) {
    case ui::kModalResponseOK: return "OK";
    case ui::kModalResponseCancel: return "Cancel";
    case ui::kModalResponseStop: return "Stop";
    case ui::kModalResponseAbort: return "Abort";
    default: return std::to_string(r);
  }
}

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

int runHost(const Args& args) {
  // Script first: a bad line is reported before anything is loaded.
  std::string scriptText;
  if (!args.scriptFile.empty() && !readText(args.scriptFile, &scriptText)) {
    std::cerr << "pdehost: cannot read script " << args.scriptFile << "\n";
    return kExitError;
  }
  // -e lines are numbered after the script file's lines.
  if (!scriptText.empty() && scriptText.back() != '\n') scriptText += '\n';
  for (const auto& l : args.lines) scriptText += l + "\n";
  std::vector<pdehost::Command> script;
  std::string why;
  if (!pdehost::parseScript(scriptText, &script, &why)) {
    std::cerr << "pdehost: bad script: " << why << "\n";
    return kExitUsage;
  }

  if (!args.osRelease.empty()) {
    setenv("ZOR_KERNEL_RELEASE", args.osRelease.c_str(), 1);
    osversion::ResetVersionCacheForTesting();
  }

  pdehost::applyTestFixes();

  // The host application's own bundle, for code that asks the main bundle.
  setMainBundle(Bundle::makeVirtual(PlistValue::dict({
      {"CFBundleIdentifier", PlistValue::string("com.zor.pdehost")},
      {"CFBundleName", PlistValue::string("pdehost")},
      {"CFBundleShortVersionString", PlistValue::string("1.0")},
  })));

  pde::DialogHost host;
  if (host.openPPD(args.ppd, &why) != noErr) {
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
      host.printSettings()->remove(key);
    }
  }
  if (args.paperWidth > 0) {
    // The whole sheet, origin at its top left.
    host.pageFormat()->setUnadjustedPaperRect(PaperRect{0, 0, args.paperHeight, args.paperWidth});
  }
  if (args.orientation) host.pageFormat()->setOrientation(args.orientation);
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
  {
    for (const auto& arg : args.bundles) {
      std::string path;
      if (!pdehost::findBundle(arg, &path, &why)) {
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
    for (auto& b : bundles) {
      auto list = b->plugIn()->PDEPanelsForType(pde::kPrintDialogTypeID, &host);
      if (!list) continue;
      for (auto& p : *list) {
        if (!p) continue;
        PanelEntry e;
        e.plugin = b->bundle()->identifier().empty() ? baseName(b->bundle()->path())
                                                      : b->bundle()->identifier();
        e.panel = p.get();
        owned.push_back(std::move(p));
        host.addPanel(e.panel);
        panels.push_back(e);
      }
    }
    if (panels.empty()) std::cerr << "pdehost: no plug-in offered a panel for this PPD\n";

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

    Runner runner(panels, host);
    runner.runTop(script);
    if (runner.failed()) {
      std::cerr << "pdehost: " << runner.error() << "\n";
      status = kExitError;
    }

    bool printing = true;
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
        for (auto& e : panels) {
          host.setRequestingPanel(e.panel);
          pde::Error err;
          if (!e.panel->saveValuesAndReturnError(&err)) {
            std::cerr << "pdehost: panel " << quoted(e.name) << " could not save its values: "
                      << err.message << " (" << err.code << ")\n";
            status = kExitError;
          }
        }
      } else {
        status = kExitCancelled;
      }
      host.setRequestingPanel(nullptr);
      // A save refused after a validation alert: say which alert the user saw.
      if (status == kExitError) {
        for (const auto& a : ui::alerts())
          std::cerr << "pdehost: alert shown: " << quoted(a.messageText) << "\n";
      }
    }
    // The dialog closes: every panel is hidden.
    for (auto& e : panels) runner.hide(e);

    for (const auto& run : ui::modalRuns()) {
      if (!run.answered && !run.closed)
        std::cerr << "pdehost: modal window " << quoted(run.windowTitle)
                  << " had no answer; it ended as Cancel\n";
    }

    if (status == kExitOK || status == kExitCancelled) {
      std::ostringstream out;
      if (args.options) {
        PrintSettings flat = *host.printSettings();
        if (args.withMarks) {
          for (const auto& m : host.markedChoices()) flat.setValue(m.first, m.second);
        }
        std::string options;
        if (flat.toCupsOptions(&options) != noErr) {
          std::cerr << "pdehost: a print-settings key cannot be written as a CUPS option\n";
          status = kExitError;
        } else {
          out << options << "\n";
        }
      } else {
        out << (status == kExitCancelled ? "result: print cancelled\n"
                                         : args.print ? "result: printed\n" : "result: saved\n");
        out << "[settings]\n";
        for (const auto& key : host.printSettings()->keys()) {
          const PrintSettingValue* v = host.printSettings()->find(key);
          if (!v) continue;
          std::string text;
          if (v->kind == PrintSettingValue::Kind::Text) text = v->text;
          else if (v->kind == PrintSettingValue::Kind::TextArray) {
            for (size_t i = 0; i < v->array.size(); ++i) text += (i ? "," : "") + v->array[i];
          } else continue;
          out << key << "=" << lineValue(text) << "\n";
        }
        out << "[claims]\n";
        for (const auto& e : panels) {
          out << quoted(e.name) << ":";
          for (const auto& k : e.claims) out << " " << k;
          out << "\n";
        }
        out << "dialog:";
        std::set<std::string> offered;
        for (ppd_option_t* o : pde::DialogHost::ppdOptions(host.ppdFile()))
          if (!claimant(panels, o->keyword) && offered.insert(o->keyword).second) out << " " << o->keyword;
        out << "\n";
        out << "[ppd]\n";
        for (const auto& m : host.markedChoices()) out << m.first << "=" << m.second << "\n";
        out << "[requests]\n";
        for (const auto& r : host.markRequests()) {
          out << r.option << "=" << r.choice << " "
              << (r.accepted ? std::string("accepted") : "refused (" + r.reason + ")") << "\n";
        }
        for (auto& e : panels) {
          out << "[summary " << quoted(e.name) << "]\n";
          pde::SummaryInfo info = e.panel->summaryInfo();
          std::vector<std::string> order = info.displayOrder;
          for (const auto& kv : info.values) {
            bool listed = false;
            for (const auto& o : order) listed = listed || o == kv.first;
            if (!listed) order.push_back(kv.first);
          }
          for (const auto& title : order) {
            auto it = info.values.find(title);
            if (it != info.values.end()) out << title << ": " << lineValue(it->second) << "\n";
          }
        }
        out << "[alerts]\n";
        for (const auto& a : ui::alerts()) {
          out << "alert style=" << styleName(a.style) << " icon=" << quoted(a.iconPath)
              << " message=" << quoted(a.messageText) << " informative=" << quoted(a.informativeText)
              << " buttons=[";
          for (size_t i = 0; i < a.buttons.size(); ++i) out << (i ? "," : "") << quoted(a.buttons[i]);
          out << "] answer=" << a.answerIndex;
          if (!a.windowTitle.empty()) out << " window=" << quoted(a.windowTitle);
          if (!a.messageKey.empty()) out << " message-key=" << quoted(a.messageKey);
          if (!a.informativeKey.empty()) out << " key=" << quoted(a.informativeKey);
          out << "\n";
        }
        out << "[modal]\n";
        for (const auto& r : ui::modalRuns()) {
          out << "window=" << quoted(r.windowTitle) << " depth=" << r.depth
              << " response=" << responseName(r.response)
              << (r.answered ? "" : " unanswered") << (r.closed ? " closed" : "") << "\n";
        }
        for (const auto& p : ui::openPanels()) {
          out << "open-panel response=" << responseName(p.response) << " path=" << quoted(p.path) << "\n";
        }
        out << "[help]\n";
        for (const auto& h : help::PageRequests()) {
          out << "page book=" << quoted(h.book) << " page=" << quoted(h.page)
              << " anchor=" << quoted(h.anchor) << " answer=" << h.answer << "\n";
        }
        out << "[events]\n";
        out << "beeps=" << ui::beepCount() << "\n";
        for (const auto& r : runner.refusedEvents()) out << "refused " << r << "\n";
        for (const auto& l : runner.lifeEvents()) out << l << "\n";
        if (args.dump) {
          for (auto& e : panels) {
            out << "[view " << quoted(e.name) << "]\n";
            if (e.view) out << ui::dumpView(*e.view);
          }
          for (const auto& [title, tree] : runner.windowDumps()) {
            if (tree.empty()) continue;
            out << "[window " << quoted(title) << "]\n" << tree;
          }
        }
      }
      std::cout << out.str();
    }
  }
  // Panels first, then any recorded closures, then the code that made them.
  panels.clear();
  owned.clear();
  ui::resetModalState();
  bundles.clear();
  unregisterAllBundles();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string why;
  if (!parseArgs(argc, argv, &args, &why)) return usage(why);
  return runHost(args);
}
