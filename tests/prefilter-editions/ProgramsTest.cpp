// The five prefilter programs as cupsd runs them, on what CUPS's chain hands
// them: one table of cases, every edition. Nothing reaches the printer
// before the job's first byte; the copies CUPS's chain left to the printer
// ("%RBINumCopies:") are the copies of the page lines and of the job
// information; in CUPS's form a page is what "%%Page:" opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace {

using testsupport::Env;
using testsupport::Result;
using testsupport::TempDir;
using testsupport::WriteFile;

const char* const kEditions[] = {"k15", "m15", "w15", "b14", "quill"};

std::string Program(const std::string& edition) { return Env("ZOR_BUILD_DIR", ".") + "/bin/prefilter-" + edition; }
std::string SamplePPD(const std::string& edition) {
  return Env("ZOR_SOURCE_DIR", ".") + "/samples/sample-" + edition + ".ppd";
}

Result RunEdition(const std::string& edition, const std::string& copies, const std::string& options,
           const std::vector<std::string>& file, const std::string& input = "") {
  std::vector<std::string> args = {Program(edition), "7", "alice", "report", copies, options};
  args.insert(args.end(), file.begin(), file.end());
  return testsupport::Run(args,
                          {"PPD=" + SamplePPD(edition), "ZOR_JOBCOPY_SWITCH=/nonexistent/zor-jobcopy-switch",
                           "ZOR_KERNEL_RELEASE=19.6.0", "ZOR_QUILL_LOG=/nonexistent/QFLOG",
                           "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"},
                          input);
}

// A job that cannot be opened is refused and an empty one ends as pstops
// ends on an empty file: status 1 and not a byte for the printer (no header
// with hold or secure-print credentials, no end of job).
TEST(Programs, NothingBeforeTheJob) {
  TempDir dir("zor-programs");
  WriteFile(dir / "empty.ps", "");
  // A sample print with credentials: what the header would carry.
  const std::string options = "com.zor.qam.printsettings.PrintTypeTicketKey=3 "
                              "com.zor.qet.printsettings.PrintTypeTicketKey=3 "
                              "com.zor.qoh.printsettings.PrintTypeTicketKey=3 "
                              "com.zor.m.quillmark.printsettings.SecureVersion=201 "
                              "com.zor.m.quillmark.printsettings.PrintType=5";
  struct {
    const char* name;
    std::vector<std::string> file;
    const char* err;
  } cases[] = {
      {"a job file that cannot be opened", {dir / "missing.ps"}, "ERROR: "},
      {"a folder as the job", {dir.path()}, "ERROR: "},
      {"an empty job file", {dir / "empty.ps"}, "DEBUG: The print file is empty.\n"},
      {"nothing on standard input", {}, "DEBUG: The print file is empty.\n"},
  };
  for (const char* edition : kEditions) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(edition) + ": " + c.name);
      const Result r = RunEdition(edition, "1", options, c.file);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
  }
}

// CUPS's form (pstops output of a groff document, whose prolog holds a
// showpage of its own): a page line per "%%Page:" section, with the copies
// the job says the printer must still make. pstops repeated the pages
// itself here (collated copies on a printer without *Collate) and wrote 1:
// the editions with job information announce one copy, not the three asked.
TEST(Programs, CopiesAndPagesOfCupsForm) {
  TempDir dir("zor-programs");
  const std::string job = dir / "job.ps";
  const std::string pages = "%%Page: 1 1\nEP\n%%Page: 2 2\nEP\n";
  WriteFile(job, "%!PS-Adobe-3.0\n%%Title: man page\n%RBINumCopies: 1\n%%Pages: (atend)\n%%EndComments\n"
                 "%%BeginProlog\n/EP{\nlevel0 restore\nshowpage\n}def\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n" +
                     pages + pages + pages + "%%Trailer\n%%Pages: 6\n%%EOF\n");
  std::string expected;
  for (int p = 1; p <= 6; ++p) expected += "PAGE:" + std::to_string(p) + " 1\n";
  for (const char* edition : kEditions) {
    SCOPED_TRACE(edition);
    const Result r = RunEdition(edition, "3", "collate", {job});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, expected);
    if (std::string(edition) == "k15" || std::string(edition) == "m15" || std::string(edition) == "w15") {
      EXPECT_NE(r.out.find("@PJL COMMENT YWJOBINFO JOBCOPIES=1\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"),
                std::string::npos);
    }
    EXPECT_EQ(r.out.find("COPIES=3"), std::string::npos);
  }
}

}  // namespace
