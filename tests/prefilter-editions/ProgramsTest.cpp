// The five prefilter programs as cupsd runs them, on what CUPS's chain hands
// them: one table of cases, every edition. Nothing reaches the printer
// before the job's first byte; the copies CUPS's chain left to the printer
// ("%RBINumCopies:") are the copies of the page lines and of the job
// information; in CUPS's form a page is what "%%Page:" opens.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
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
           const std::vector<std::string>& file, const std::string& input = "", const std::string& ppd = "",
           const std::function<void()>& inChild = {}) {
  std::vector<std::string> args = {Program(edition), "7", "alice", "report", copies, options};
  args.insert(args.end(), file.begin(), file.end());
  return testsupport::Run(args,
                          {"PPD=" + (ppd.empty() ? SamplePPD(edition) : ppd),
                           "ZOR_JOBCOPY_SWITCH=/nonexistent/zor-jobcopy-switch", "ZOR_KERNEL_RELEASE=19.6.0",
                           "ZOR_QUILL_LOG=/nonexistent/QFLOG", "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"},
                          input, inChild);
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

// Messages to the printing system, the same way in every program: "ERROR: "
// only when the job fails (status 1), what the job goes on without as a
// "DEBUG: " line (a PPD that will not open, with the reason), and a write
// failure with its cause.
TEST(Programs, MessagesAndStatuses) {
  TempDir dir("zor-programs");
  const std::string job = dir / "job.ps";
  WriteFile(job, "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\nshowpage\n%%EOF\n");
  const std::string fifo = dir / "fifo.ppd";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string broken = Env("ZOR_FIXTURES", "tests/fixtures") + "/filterframe/broken.ppd";
  const std::function<void()> fullDisk = [] {
    int fd = open("/dev/full", O_WRONLY);
    dup2(fd, 1);
  };
  struct {
    const char* name;
    std::vector<std::string> file;  // the job argument; {"-"}: too few arguments
    std::string ppd;                // empty: the sample PPD; "-": none named
    const std::function<void()>* inChild;
    int status;
    std::string line;  // the message line, up to its reason
  } cases[] = {
      {"wrong argument count", {"-"}, "", nullptr, 1, "Usage: "},
      {"a PPD that is missing", {job}, dir / "absent.ppd", nullptr, 0,
       "DEBUG: PPD file \"" + (dir / "absent.ppd") + "\": Unable to open PPD file: No such file or directory\n"},
      {"a broken PPD", {job}, broken, nullptr, 0, "DEBUG: PPD file \"" + broken + "\": "},
      {"a FIFO as the PPD", {job}, fifo, nullptr, 0,
       "DEBUG: PPD file \"" + fifo + "\": Unable to open PPD file: not a regular file\n"},
      {"no PPD named", {job}, "-", nullptr, 0, "DEBUG: No PPD file: the variable PPD is not set\n"},
      {"a job that will not open", {dir / "missing.ps"}, "", nullptr, 1,
       "ERROR: Unable to open print file \"" + (dir / "missing.ps") + "\": No such file or directory\n"},
      {"a full disk", {job}, "", &fullDisk, 1, "ERROR: Unable to write print data: No space left on device\n"},
  };
  for (const char* edition : kEditions) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(edition) + ": " + c.name);
      Result r;
      if (c.file == std::vector<std::string>{"-"}) {
        r = testsupport::Run({Program(edition), "7", "alice", "report", "1"}, {});
      } else if (c.ppd == "-") {
        r = testsupport::Run({Program(edition), "7", "alice", "report", "1", "", job},
                             {"PPD=", "ZOR_JOBCOPY_SWITCH=/nonexistent/zor-jobcopy-switch",
                              "ZOR_QUILL_LOG=/nonexistent/QFLOG", "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"});
      } else {
        r = RunEdition(edition, "1", "", c.file, "", c.ppd, c.inChild ? *c.inChild : nullptr);
      }
      EXPECT_EQ(r.status, c.status);
      EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
      // An error line means a failed job, and a failed job says why.
      EXPECT_EQ(r.err.find("ERROR: ") != std::string::npos, c.status == 1 && c.line.rfind("ERROR: ", 0) == 0)
          << r.err;
      if (c.status == 0) {
        EXPECT_NE(r.out.find("showpage\n"), std::string::npos);
      }
    }
  }
}

// Every PPD option's choice as CUPS marks it: the queue's copy of the PPD
// (whose defaults `lpadmin -o` edits), then the job's options. A colour
// printer printed with no colour option prints in colour. Edition m15 keeps
// its own rule where the job chose no colour mode: colour only on a colour
// device whose default is Color.
TEST(Programs, PPDChoicesAsCUPSMarksThem) {
  TempDir dir("zor-programs");
  const std::string job = dir / "job.ps";
  WriteFile(job, "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\nshowpage\n%%EOF\n");
  // The sample printer with its colour device and colour-mode default set.
  auto printer = [&](const std::string& edition, const std::string& device, const std::string& mode) {
    std::string ppd = testsupport::ReadFile(SamplePPD(edition));
    auto set = [&ppd](const std::string& keyword, const std::string& value) {
      const size_t at = ppd.find("*" + keyword + ": ");
      if (at == std::string::npos) return;
      ppd.replace(at, ppd.find('\n', at) - at, "*" + keyword + ": " + value);
    };
    set("ColorDevice", device);
    set("DefaultZRColorMode", mode);
    const std::string path = dir / (edition + "-" + device + "-" + mode + ".ppd");
    WriteFile(path, ppd);
    return path;
  };
  struct {
    const char* name;
    const char *device, *mode;
    std::string options;
    const char *mode15, *modeM15;  // k15 and w15; m15
  } cases[] = {
      {"a colour printer, no colour option", "True", "Color", "", "COLOR", "COLOR"},
      {"the queue's default edited", "True", "Black", "", "GRAYSCALE", "GRAYSCALE"},
      {"the job's choice over the queue's default", "True", "Black", "ZRColorMode=Color", "COLOR", "COLOR"},
      {"the job's choice in any case", "True", "Color", "zrcolormode=black", "GRAYSCALE", "GRAYSCALE"},
      {"a value that is no choice reads as the default", "True", "Color", "ZRColorMode=Sepia", "COLOR", "COLOR"},
      {"a monochrome device whose default is Color", "False", "Color", "", "COLOR", "GRAYSCALE"},
  };
  for (const char* edition : {"k15", "w15", "m15"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(edition) + ": " + c.name);
      const std::string mode = std::string(edition) == "m15" ? c.modeM15 : c.mode15;
      const Result r = RunEdition(edition, "1", c.options, {job}, "", printer(edition, c.device, c.mode));
      EXPECT_EQ(r.status, 0);
      EXPECT_NE(r.out.find("@PJL SET RENDERMODE=" + mode + "\n"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("@PJL COMMENT YWJOBINFO COLORMODE=" + mode + "\n"), std::string::npos) << r.out;
    }
  }
}

// CUPS reads option names in any letter case: "Number-Up=4" is the job
// "number-up=4" is, in the job information and the accounting n-up.
TEST(Programs, CupsOptionsInAnyCase) {
  TempDir dir("zor-programs");
  const std::string job = dir / "job.ps";
  WriteFile(job, "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\nshowpage\n%%EOF\n");
  const std::string quillUser = "com.zor.m.quillmark.printsettings.JBAManageTypeListTicketKey=2 "
                                "com.zor.m.quillmark.printsettings.JBAUserIDListCtrlTicket=2 "
                                "com.zor.m.quillmark.printsettings.JBAAdminUserIDListCtrlTicket=1 ";
  for (const char* edition : kEditions) {
    SCOPED_TRACE(edition);
    const std::string user = std::string(edition) == "quill" ? quillUser : "";
    const Result lower = RunEdition(edition, "1", user + "number-up=4 orientation-requested=4", {job});
    const Result mixed = RunEdition(edition, "1", user + "Number-Up=4 Orientation-Requested=4", {job});
    EXPECT_EQ(mixed.status, 0);
    EXPECT_EQ(mixed.out, lower.out);
    const std::string name = edition;
    const std::string line = name == "quill" ? "@PJL SET JOBATTR=\"@NLPP=N4\"\n"
                             : name == "b14" ? "" : "@PJL COMMENT YWJOBINFO NUP=4\n";
    EXPECT_NE(mixed.out.find(line), std::string::npos) << mixed.out;
  }
}

}  // namespace
