/*
 * Turns the command line into an Args record and holds the help text. parseArgs first walks the
 * words with getopt_long, checking each value on its own, then tests the options against each
 * other once all of them are known, so their order on the command line does not matter there. It
 * stops at the first fault with a message in *why, and *a then keeps whatever was read up to that
 * point. writeHelp and usage print the same text, to a chosen stream and to standard error.
 */
#include "Args.h"

#include <getopt.h>

#include <cstdlib>
#include <iostream>

#include "TestFixes.h"

namespace pdehost {

namespace {

// Adjacent literals join into one string. The text is separate from the option table in parseArgs,
// so a new option needs an entry here, a row there and a case in the switch.
const char* kUsage =
    "usage: pdehost --ppd FILE|--queue NAME --bundle NAME|DIR [--bundle NAME|DIR ...] [options]\n"
    "       pdehost --describe --bundle NAME|DIR [--ppd FILE|--queue NAME]\n"
    "Options take their value as the next word or after \"=\" (--ppd=FILE).\n"
    "  --ppd FILE            printer description to open (this or --queue is required,\n"
    "                        but for --describe)\n"
    "  --queue NAME          open the CUPS queue as a print dialog does: its PPD from\n"
    "                        the server (CUPS_SERVER, client.conf), its and the user's\n"
    "                        lpoptions defaults as the starting settings, its name as\n"
    "                        the printer identifier\n"
    "  --bundle NAME|DIR     plug-in bundle to load: its folder (<name>.plugin), or the\n"
    "                        name of an installed bundle (e.g. features-k15); repeatable\n"
    "  --script FILE         script of user actions ('-' reads standard input); without\n"
    "                        --script and -e the script is read from standard input\n"
    "                        when that is not a terminal\n"
    "  -e LINE               one script line; repeatable, after --script\n"
    "  --settings OPTIONS    start from these print settings (a CUPS options string)\n"
    "  --printer ID          identifier of the current printer, part of every remembered\n"
    "                        key (default: the queue's name, or the PPD file name\n"
    "                        without its extension)\n"
    "  --os-release REL      kernel release the panels see (e.g. 11.4.0; default:\n"
    "                        $ZOR_KERNEL_RELEASE, else 19.6.0)\n"
    "  --destination KIND    printer (default), file or preview\n"
    "  --paper W H           paper size in points of the page format (default: the\n"
    "                        PPD's marked page size)\n"
    "  --orientation N       page orientation: 1 portrait (default), 2 landscape,\n"
    "                        3 reverse portrait, 4 reverse landscape\n"
    "  --refuse OPT=CHOICE   refuse marking this PPD choice; repeatable\n"
    "  --refuse-conflicts    refuse choices that conflict under UIConstraints\n"
    "  --print               ask every panel shouldPrint, then save (default: save)\n"
    "  --options             write only the CUPS options string of the settings\n"
    "  --with-marks          with --options: add the PPD's marked choices that are not\n"
    "                        its defaults, and those the starting settings (--settings,\n"
    "                        the queue's defaults) named\n"
    "  --dump                include each panel's view tree in the report\n"
    "  --describe            list the bundle's panels and windows: nib ids, titles,\n"
    "                        tags with their kinds, and with --ppd the windows each\n"
    "                        panel opens, with the button or choice that opens them\n"
    "  -h, --help            this text\n";

}  // namespace

// The options of kTestFix are described by kTestFixUsage, not by kUsage, so both texts are written
// here and in usage().
void writeHelp(std::ostream& out) { out << kUsage << kTestFixUsage; }

int usage(const std::string& why) {
  std::cerr << "pdehost: " << why << "\n" << kUsage << kTestFixUsage;
  return kExitUsage;
}

bool parseArgs(int argc, char** argv, Args* a, std::string* why) {
  // Values start at 256 to stay clear of the character codes that getopt_long returns for short
  // options and errors, such as 'e', 'h', ':' and '?'.
  enum Long {
    kPPD = 256, kQueue, kBundle, kScript, kSettings, kPrinter, kOSRelease, kDestination, kPaper, kOrientation,
    kRefuse, kRefuseConflicts, kPrint, kOptions, kWithMarks, kDump, kDescribe, kTestFix
  };
  // Five rows share kTestFix, and index tells them apart. The row of zeros ends the table, and
  // getopt_long would read past the array without it.
  const option longOptions[] = {
      {"ppd", required_argument, nullptr, kPPD},
      {"queue", required_argument, nullptr, kQueue},
      {"bundle", required_argument, nullptr, kBundle},
      {"script", required_argument, nullptr, kScript},
      {"settings", required_argument, nullptr, kSettings},
      {"printer", required_argument, nullptr, kPrinter},
      {"os-release", required_argument, nullptr, kOSRelease},
      {"destination", required_argument, nullptr, kDestination},
      {"paper", required_argument, nullptr, kPaper},
      {"orientation", required_argument, nullptr, kOrientation},
      {"refuse", required_argument, nullptr, kRefuse},
      {"refuse-conflicts", no_argument, nullptr, kRefuseConflicts},
      {"print", no_argument, nullptr, kPrint},
      {"options", no_argument, nullptr, kOptions},
      {"with-marks", no_argument, nullptr, kWithMarks},
      {"dump", no_argument, nullptr, kDump},
      {"describe", no_argument, nullptr, kDescribe},
      {"now", required_argument, nullptr, kTestFix},
      {"login", required_argument, nullptr, kTestFix},
      {"machine-name", required_argument, nullptr, kTestFix},
      {"host-name", required_argument, nullptr, kTestFix},
      {"resolve", required_argument, nullptr, kTestFix},
      {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0},
  };
  // "+": options end at the first word that is not one (no reordering), so
  // the second word of --paper stays where it is; ":": a missing value is
  // reported here, not by getopt.
  opterr = 0;
  optind = 1;
  int index = -1;
  int c;
  while ((c = getopt_long(argc, argv, "+:e:h", longOptions, &index)) != -1) {
    // The option as the user wrote it, for messages.
    const std::string s = argv[optind - 1] ? argv[optind - 1] : "";
    // optarg is null for an option that takes no value, and a std::string must not be built from a
    // null pointer.
    const std::string v = optarg ? optarg : "";
    switch (c) {
      case kPPD: a->ppd = v; break;
      case kQueue:
        a->queue = v;
        // An empty name is refused here because the checks after the loop read an empty queue as
        // "not given".
        if (a->queue.empty()) {
          *why = "--queue needs a queue name";
          return false;
        }
        break;
      case kBundle: a->bundles.push_back(v); break;
      case kScript: a->scriptFile = v; break;
      case 'e': a->lines.push_back(v); break;
      case kSettings:
        a->settings = v;
        // Kept apart from the text, so that "--settings=" with nothing after it still counts as
        // given.
        a->hasSettings = true;
        break;
      case kPrinter:
        a->printer = v;
        if (a->printer.empty()) {
          *why = "--printer needs a non-empty identifier";
          return false;
        }
        break;
      case kOSRelease: a->osRelease = v; break;
      case kDestination:
        a->destination = v;
        if (v != "printer" && v != "file" && v != "preview") {
          *why = "--destination must be printer, file or preview";
          return false;
        }
        break;
      case kPaper: {
        // Two words: the width in optarg, the height after it.
        if (optind >= argc) {
          *why = "--paper needs a width and a height in points";
          return false;
        }
        // Stepping optind past the height makes getopt go on with the next option. Otherwise the
        // height would end the scan as a stray word.
        const std::string h = argv[optind++];
        char* endW = nullptr;
        char* endH = nullptr;
        a->paperWidth = std::strtod(v.c_str(), &endW);
        a->paperHeight = std::strtod(h.c_str(), &endH);
        // Text left after the number, as in "612pt", leaves *endW non-zero and is refused. Writing
        // !(x > 0) instead of x <= 0 also refuses "nan", which strtod accepts, and the upper bound
        // catches "inf".
        if (v.empty() || h.empty() || *endW || *endH || !(a->paperWidth > 0) || !(a->paperHeight > 0) ||
            a->paperWidth > 1e6 || a->paperHeight > 1e6) {
          *why = "--paper needs a width and a height in points";
          return false;
        }
        break;
      }
      case kOrientation:
        // Exactly one digit is accepted, so "01" and "12" fail. "0" fails too: the field's 0 means
        // that no orientation was given.
        if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
          *why = "--orientation must be 1, 2, 3 or 4";
          return false;
        }
        a->orientation = v[0] - '0';
        break;
      case kRefuse: {
        // The split is at the first "=", so "A=B=C" refuses choice "B=C" of option "A". "A", "=B"
        // and "A=" are errors, as both sides must be non-empty.
        size_t eq = v.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) {
          *why = "--refuse needs OPTION=CHOICE";
          return false;
        }
        a->refused.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        break;
      }
      case kRefuseConflicts: a->refuseConflicts = true; break;
      case kPrint: a->print = true; break;
      case kOptions: a->options = true; break;
      case kWithMarks: a->withMarks = true; break;
      case kDump: a->dump = true; break;
      case kDescribe: a->describe = true; break;
      case kTestFix:
        // The name comes from the table and not from the typed word, because getopt_long accepts
        // unique abbreviations: "--log" arrives as "--login".
        if (!takeTestFixOption(std::string("--") + longOptions[index].name, v, why)) return false;
        break;
      case 'h':
        // Returning here skips the checks below, so "--help" works without a PPD or bundle. A bad
        // option ahead of it has already failed.
        a->help = true;
        return true;
      case ':':
        *why = s.substr(0, s.find('=')) + " needs a value";
        return false;
      // getopt answers '?' for an unknown option, and also for an ambiguous abbreviation or a
      // value given to an option that takes none, such as "--print=x".
      default:
        *why = "unknown argument \"" + s + "\"";
        return false;
    }
    // getopt_long leaves index alone for short options, so it is cleared to keep an earlier long
    // option's row from lingering.
    index = -1;
  }
  // The scan ended before the last word, so a plain word is left over: in "--ppd a.ppd b.ppd" it
  // is "b.ppd". Words after "--" end up here as well.
  if (optind < argc) {
    *why = "unknown argument \"" + std::string(argv[optind]) + "\"";
    return false;
  }
  if (!a->ppd.empty() && !a->queue.empty()) {
    *why = "--ppd and --queue cannot be combined";
    return false;
  }
  // Describing a bundle's nibs needs no printer, so only --describe may go without both.
  if (a->ppd.empty() && a->queue.empty() && !a->describe) {
    *why = "no PPD given (--ppd or --queue)";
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
