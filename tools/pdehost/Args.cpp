#include "Args.h"

#include <cstdlib>
#include <iostream>

#include "TestFixes.h"

namespace pdehost {

namespace {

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

}  // namespace

int usage(const std::string& why) {
  std::cerr << "pdehost: " << why << "\n" << kUsage << kTestFixUsage;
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
    } else if (isTestFixOption(s)) {
      if (!value(&v) || !takeTestFixOption(s, v, why)) return false;
    } else if (s == "-h" || s == "--help") {
      std::cout << kUsage << kTestFixUsage;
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

}  // namespace pdehost
