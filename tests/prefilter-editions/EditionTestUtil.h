#pragma once
// Helpers of the edition tests: in-process runs (K15TestUtil.h's RunJob
// takes any edition), PPDs made for one test, golden folders, and lines of
// the stream.
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/prefilter-k15/K15TestUtil.h"

namespace edtest {

using k15test::Job;
using k15test::ReadFile;
using k15test::Visible;
using k15test::WriteFile;

inline std::string Fixtures(const std::string& edition) {
  const char* f = getenv("ZOR_FIXTURES");
  return std::string(f ? f : "tests/fixtures") + "/prefilter-" + edition;
}

// A PPD of this test: the edition's base fixture plus some lines; removed
// by the destructor.
class TempPPD {
 public:
  TempPPD(const std::string& edition, const std::string& extra) {
    char tmpl[] = "/tmp/zor-edition-ppd-XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    path_ = tmpl;
    WriteFile(path_, ReadFile(Fixtures(edition) + "/base.ppd") + extra);
  }
  ~TempPPD() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A one-page job (the k15 fixture's minimal job).
inline std::string OnePageJob() { return k15test::Fixtures() + "/minimal/job.ps"; }

inline std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The header: everything before "@PJL ENTER LANGUAGE".
inline std::string Header(const std::string& out) { return out.substr(0, out.find("@PJL ENTER LANGUAGE")); }

inline bool HasLine(const std::string& out, const std::string& line) {
  for (const std::string& l : Lines(out))
    if (l == line) return true;
  return false;
}

// The value of the first line that begins with `prefix` (the rest of the
// line without a closing quote and CR), or "<none>".
inline std::string ValueAfter(const std::string& out, const std::string& prefix) {
  for (std::string l : Lines(out)) {
    if (l.compare(0, prefix.size(), prefix) != 0) continue;
    l = l.substr(prefix.size());
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty() && l.back() == '"') l.pop_back();
    return l;
  }
  return "<none>";
}

// One golden folder: options.txt, printer.ppd (optional), job.ps, case.txt
// (user=, title=, host=, address= lines), expected.out. With
// ZOR_UPDATE_GOLDENS=1 the output replaces expected.out.
inline void CheckGolden(const FilterEdition& edition, const std::string& dir) {
  Job job;
  std::string options = ReadFile(dir + "/options.txt");
  while (!options.empty() && (options.back() == '\n' || options.back() == '\r')) options.pop_back();
  job.options = options;
  if (k15test::FileExists(dir + "/printer.ppd")) job.ppdPath = dir + "/printer.ppd";
  job.jobPath = dir + "/job.ps";
  std::istringstream lines(ReadFile(dir + "/case.txt"));
  std::string line;
  bool addressGiven = false;
  while (std::getline(lines, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "user") job.user = value;
    if (name == "title") job.title = value;
    if (name == "host") job.client.host = value;
    if (name == "address") {
      if (!addressGiven) job.client.addresses.clear();
      addressGiven = true;
      if (!value.empty()) job.client.addresses.push_back(value);
    }
  }
  int status = -1;
  const std::string out = k15test::RunJob(edition, job, &status);
  EXPECT_EQ(status, 0);
  const char* update = getenv("ZOR_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    WriteFile(dir + "/expected.out", out);
    return;
  }
  const std::string expected = ReadFile(dir + "/expected.out");
  ASSERT_FALSE(expected.empty()) << dir;
  EXPECT_EQ(Visible(out), Visible(expected)) << dir;
}

}  // namespace edtest
