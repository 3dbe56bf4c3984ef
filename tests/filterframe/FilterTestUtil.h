#pragma once
// Helpers of the prefilter frame tests: temporary folders, fixture PPDs,
// in-process runs with the output captured.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "tests/support/Subprocess.h"

namespace fftest {

inline std::string Fixtures() {
  const char* f = getenv("ZOR_FIXTURES");
  return std::string(f ? f : "tests/fixtures") + "/filterframe";
}

using testsupport::ReadFile;
using testsupport::WriteFile;

// A temporary folder for one test.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("zor-ff") {}
};

// The names in a folder, sorted.
inline std::vector<std::string> ListDir(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A PPD: our base fixture followed by the given main-keyword lines.
inline std::string MakePPD(const TempDir& dir, const std::string& extra, const std::string& name = "test.ppd") {
  std::string path = dir / name;
  WriteFile(path, ReadFile(Fixtures() + "/base.ppd") + extra);
  return path;
}

const std::string kUEL = "\x1b%-12345X";
const std::string kHead = kUEL + "@PJL JOB MODE=PRINTER\r\n";
const std::string kEnterPS = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";
const std::string kTrailer = kUEL + "@PJL EOJ\n";
// The definitions that make a job the dialog system's PostScript, whose
// pages end in "ep" (a job without them is in CUPS's form).
const std::string kDialogProlog = "/pgsave 0 def /ep{pgsave restore showpage}def\n";

struct RunResult {
  std::string out;
  int status = -1;
};

// Runs the job flow in this process with the given edition; the job comes
// from `jobPath` (argument 6), the stream is captured. `inspect`, when
// given, looks at the job's record after the run; `copies` is argument 4.
inline RunResult RunInProcess(const FilterEdition& edition, const std::string& jobPath,
                              const std::string& ppdPath, const std::string& options = "",
                              const std::string& user = "alice", const std::string& title = "job",
                              const std::function<void(const FilterJob&)>& inspect = nullptr,
                              const std::string& copies = "1") {
  if (ppdPath.empty())
    unsetenv("PPD");
  else
    setenv("PPD", ppdPath.c_str(), 1);
  FILE* out = tmpfile();
  std::vector<std::string> args = {"prefilter-k15", "1", user, title, copies, options, jobPath};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  RunResult r;
  {
    FilterJob job(edition, 7, argv.data(), out);
    r.status = RunJob(job);
    if (inspect) inspect(job);
  }
  fflush(out);
  long size = ftell(out);
  r.out.resize(static_cast<size_t>(size));
  rewind(out);
  if (size > 0 && fread(&r.out[0], 1, r.out.size(), out) != r.out.size()) r.out.clear();
  fclose(out);
  return r;
}

}  // namespace fftest
