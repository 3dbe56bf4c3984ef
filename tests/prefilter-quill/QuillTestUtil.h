#pragma once
// Helpers of the QuillMark-line prefilter tests: a temporary folder, PPDs
// made from our base fixture, and in-process runs with the printer stream
// and standard error captured.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "tests/filterframe/TestJob.h"
#include "tests/support/Subprocess.h"

namespace qtest {

const std::string kEOJ = "\x1b%-12345X@PJL EOJ\n";
// The start of a job in the dialog system's PostScript, whose prolog
// defines its page ends (a job without them is in CUPS's form).
const std::string kDialogJob = "%!PS\n/pgsave 0 def /ep{pgsave restore showpage}def\n";
const std::string kStart = "\x1b%-12345X@PJL COMMENT ===from OS X===\n";
const std::string kEnterPS = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";
const std::string kQ = "com.zor.m.quillmark.printsettings.";
const std::string kW = "com.zor.qet.printsettings.";

using testsupport::ReadFile;
using testsupport::WriteFile;

// A temporary folder for one test.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("zor-quill") {}
};

inline std::string Fixture(const std::string& name) {
  const char* f = getenv("ZOR_FIXTURES");
  return std::string(f ? f : "tests/fixtures") + "/prefilter-quill/" + name;
}

// Our base PPD followed by the given main-keyword lines, with its language
// keywords replaced when asked.
inline std::string MakePPD(const TempDir& dir, const std::string& extra, const std::string& version = "English",
                           const std::string& encoding = "ISOLatin1", const std::string& name = "q.ppd") {
  std::string text = ReadFile(Fixture("base.ppd"));
  auto replace = [&](const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("*LanguageVersion: English", "*LanguageVersion: " + version);
  replace("*LanguageEncoding: ISOLatin1", "*LanguageEncoding: " + encoding);
  std::string path = dir / name;
  WriteFile(path, text + extra);
  return path;
}

struct RunResult {
  std::string out, err;
  int status = -1;
};

// Runs the prefilter in this process: job from a file (argument 6).
inline RunResult RunQuill(const std::string& ppd, const std::string& options, const std::string& jobPath,
                    const std::string& user = "alice", const std::string& title = "report") {
  if (ppd.empty())
    unsetenv("PPD");
  else
    setenv("PPD", ppd.c_str(), 1);
  FILE* out = tmpfile();
  FILE* err = tmpfile();
  fflush(stderr);
  int savedErr = dup(2);
  dup2(fileno(err), 2);
  std::vector<std::string> args = {"prefilter-quill", "1", user, title, "1", options, jobPath};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  RunResult r;
  r.status = RunPrefilter(7, argv.data(), kEditionQuill, out);
  fflush(stderr);
  dup2(savedErr, 2);
  close(savedErr);
  for (auto [f, s] : {std::pair<FILE*, std::string*>{out, &r.out}, {err, &r.err}}) {
    fflush(f);
    long size = ftell(f);
    s->resize(static_cast<size_t>(size));
    rewind(f);
    if (size > 0 && fread(&(*s)[0], 1, s->size(), f) != s->size()) s->clear();
    fclose(f);
  }
  return r;
}

// A QuillMark job record (the frame's, with the line's own) on the PPD at
// `path` ("": none), for the line's conversions; the record closes the PPD.
class PPDJob : public fftest::TestJob {
 public:
  explicit PPDJob(const std::string& path) : TestJob(kEditionQuill) {
    if (!path.empty()) (**this).ppd = ppdOpenFile(path.c_str());
  }
};

// One option for the CUPS options text, its value quoted.
inline std::string Opt(const std::string& key, const std::string& value) {
  std::string v;
  for (char c : value) {
    if (c == '"' || c == '\\') v += '\\';
    v += c;
  }
  return key + "=\"" + v + "\" ";
}

}  // namespace qtest
