#pragma once
// pdehost's command line: what a run opens, loads and writes.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pdehost {

constexpr int kExitOK = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCancelled = 3;

struct Args {
  std::string ppd;
  std::string queue;  // --queue: the PPD and the defaults from cupsd instead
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
  bool describe = false;
  bool help = false;  // --help: the rest of the command line is not read
};

// Reads the command line into *a; false with *why for a bad one.
bool parseArgs(int argc, char** argv, Args* a, std::string* why);

// The usage text, for --help.
void writeHelp(std::ostream& out);

// The usage text after "pdehost: why" on standard error; answers the exit
// status of a usage error.
int usage(const std::string& why);

}  // namespace pdehost
