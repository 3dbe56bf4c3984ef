// The five prefilter programs as cupsd runs them, on what CUPS's chain hands
// them: one table of cases, every edition. Nothing reaches the printer
// before the job's first byte; the copies CUPS's chain left to the printer
// ("%RBINumCopies:") are the copies of the page lines and of the job
// information; in CUPS's form a page is what "%%Page:" opens.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace {

using testsupport::Child;
using testsupport::Env;
using testsupport::Result;
using testsupport::TempDir;
using testsupport::WriteFile;

const char* const kEditions[] = {"k15", "m15", "w15", "b14", "quill"};

std::string Program(const std::string& edition) { return Env("ZOR_BUILD_DIR", ".") + "/bin/prefilter-" + edition; }
std::string SamplePPD(const std::string& edition) {
  return Env("ZOR_SOURCE_DIR", ".") + "/samples/sample-" + edition + ".ppd";
}
// The edition's sample PPD with `extra` lines added (decomposition mode), as
// a file in `dir`; the sample itself where there are none.
std::string SamplePPDWith(const TempDir& dir, const std::string& edition, const std::string& extra) {
  if (extra.empty()) return SamplePPD(edition);
  const std::string ppd = dir / (edition + "-decomposition.ppd");
  WriteFile(ppd, testsupport::ReadFile(SamplePPD(edition)) + extra);
  return ppd;
}

const std::vector<std::string> kVars = {"ZOR_JOBCOPY_SWITCH=/nonexistent/zor-jobcopy-switch",
                                        "ZOR_KERNEL_RELEASE=19.6.0", "ZOR_QUILL_LOG=/nonexistent/QFLOG",
                                        "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The watermark keys of an edition that draws one (text, on the first page
// only or on every page).
std::string Watermark(const std::string& edition, bool firstOnly) {
  const std::string w = edition == "w15"   ? "com.zor.qoh.printsettings."
                        : edition == "k15" ? "com.zor.qam.printsettings."
                                           : "com.zor.qet.printsettings.";
  return w + "WMARKNameTicket=4452414654 " + w + "WMARKTextTicket=DRAFT " + w + "WMARKTypeTicket=0 " + w +
         "WMARKFontTicket=Helvetica " + w + "WMARKFontSizeTicket=48 " + w + "WMARKOnlyFirstTicket=" +
         (firstOnly ? "1 " : "0 ") + w + "WMARKPaperWidthTicket=595 " + w + "WMARKPaperHeightTicket=842";
}
std::string FirstPageWatermark(const std::string& edition) { return Watermark(edition, true); }

// A job of `count` pages of about `size` bytes each, "(page n)" on each, in
// the dialog system's form (its prolog defines "ep" with "pgsave"; pages
// end in "ep") or in CUPS's (pages end in "showpage").
std::string PagesJob(bool dialog, int count, size_t size) {
  std::string job = "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(count) + "\n%%EndComments\n%%BeginProlog\n";
  if (dialog) job += "/pgsave 0 def /ep{pgsave restore showpage}def\n";
  job += "%%EndProlog\n%%BeginSetup\n%%EndSetup\n";
  const std::string line = std::string(99, 'x') + "\n";
  for (int p = 1; p <= count; ++p) {
    job += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\n(page " + std::to_string(p) + ")\n";
    for (size_t n = 0; n < size; n += line.size()) job += line;
    job += dialog ? "ep\n" : "showpage\n";
  }
  return job + "%%Trailer\n%%EOF\n";
}
const char* PageEnd(bool dialog) { return dialog ? "\nep\n" : "\nshowpage\n"; }

// The page lines of pages 1 to n.
std::string PageLines(size_t n) {
  std::string lines;
  for (size_t p = 1; p <= n; ++p) lines += "PAGE:" + std::to_string(p) + " 1\n";
  return lines;
}

// What Ghostscript says of a printer stream's PostScript (the PJL taken
// off); `device` "bbox" tells each page's bounding box. Empty when it runs
// without a word; "failed: ..." when it reports an error.
std::string Interpret(const TempDir& dir, const std::string& stream, const std::string& device = "") {
  const std::string path = dir / "stream.prn";
  WriteFile(path, stream);
  std::vector<std::string> args = {"/bin/sh", Env("ZOR_SOURCE_DIR", ".") + "/scripts/gs-print.sh", path};
  if (!device.empty()) args.insert(args.end(), {device, "/dev/null"});
  const Result r = testsupport::Run(args);
  return r.status == 0 ? r.out : "failed: " + r.out;
}

Result RunEdition(const std::string& edition, const std::string& copies, const std::string& options,
           const std::vector<std::string>& file, const std::string& input = "", const std::string& ppd = "",
           const std::function<void()>& inChild = {}) {
  std::vector<std::string> args = {Program(edition), "7", "alice", "report", copies, options};
  args.insert(args.end(), file.begin(), file.end());
  std::vector<std::string> vars = kVars;
  vars.push_back("PPD=" + (ppd.empty() ? SamplePPD(edition) : ppd));
  return testsupport::Run(args, vars, input, inChild);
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
  const std::function<void()> folderInput = [] {
    int fd = open("/", O_RDONLY | O_DIRECTORY);
    dup2(fd, 0);
  };
  const std::function<void()> closedInput = [] { close(0); };
  struct {
    const char* name;
    std::vector<std::string> file;  // the job argument (none: standard input); {"-"}: too few arguments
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
      {"standard input that is a folder", {}, "", &folderInput, 1,
       "ERROR: Unable to read print data: standard input is a folder\n"},
      {"standard input that is closed", {}, "", &closedInput, 1,
       "ERROR: Unable to read print data: Bad file descriptor\n"},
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

// The page log tells the pages the printer got, at every stop: a SIGTERM
// that comes while the printer's pipe is full lands in the middle of the
// job, and every page whose showpage went out has its line, no other page
// has one. Each edition stops where it stops (before or after the page
// end), in direct mode and in decomposition mode's second pass.
TEST(Programs, PageLogAtAStopMidJob) {
  TempDir dir("zor-programs");
  const std::string job = dir / "job.ps";
  std::string text = "%!PS-Adobe-3.0\n%%Pages: (atend)\n%%EndComments\n%%BeginSetup\n%%EndSetup\n";
  const int pages = 400;
  for (int p = 1; p <= pages; ++p)
    text += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\n" + std::string(1000, 'x') +
            "\nshowpage\n";
  WriteFile(job, text + "%%Trailer\n%%EOF\n");
  struct {
    const char* edition;
    std::string ppdExtra;  // added to the sample PPD: decomposition mode
    bool logs;             // the QuillMark line logs no page in decomposition mode
  } cases[] = {
      {"k15", "", true}, {"m15", "", true}, {"w15", "", true}, {"b14", "", true}, {"quill", "", true},
      {"k15", "*ZRPSDecompMode: \"1\"\n", true}, {"m15", "*ZRPSDecompMode: \"1\"\n", true},
      {"quill", "*WQPSDecompMode: \"1\"\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + (c.ppdExtra.empty() ? "" : ", decomposition mode"));
    const std::string ppd = SamplePPDWith(dir, c.edition, c.ppdExtra);
    std::vector<std::string> vars = kVars;
    vars.push_back("PPD=" + ppd);
    Child child = testsupport::Spawn({Program(c.edition), "7", "alice", "report", "1", "", job}, vars);
    // The printer takes nothing until its pipe is full: the program waits
    // in a write (the pipe holds no more, however the writes filled it).
    int waiting = -1, before = -2, still = 0;
    for (int tries = 0; tries < 4000 && still < 20; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      before = waiting;
      if (ioctl(child.outFd, FIONREAD, &waiting) != 0) break;
      still = waiting == before && waiting > 32768 ? still + 1 : 0;
    }
    ASSERT_EQ(still, 20) << waiting;
    kill(child.pid, SIGTERM);
    ASSERT_TRUE(testsupport::Drain(child));
    const int status = testsupport::Wait(child);
    EXPECT_EQ(status, 0) << child.err;
    const size_t sent = Count(child.out, "\nshowpage\n");
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, static_cast<size_t>(pages)) << "the stop came after the job's end";
    EXPECT_EQ(Count(child.err, "PAGE:"), c.logs ? sent : 0) << child.err;
    if (c.logs) {
      EXPECT_NE(child.err.find("PAGE:" + std::to_string(sent) + " 1\n"), std::string::npos) << child.err;
    }
  }
}

// A temporary file that cannot grow (a full folder, here a file-size
// limit) while the watermark holds output back: what the hold took goes
// out in order, the job goes on without it and says so, naming the file;
// the printer gets every page, each page has its line, and nothing claims
// the printer could not be written.
TEST(Programs, HoldsThatFailSendEverything) {
  TempDir dir("zor-programs");
  const std::string reversed = dir / "reversed.ps";
  std::string pages;
  const int count = 300;  // more than one read of the job
  for (int p = 1; p <= count; ++p)
    pages += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\n(page " + std::to_string(p) + ")" +
             std::string(2000, 'x') + "\nshowpage\n";
  WriteFile(reversed, "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n%%EndSetup\n" + pages + "%%Trailer\n");
  // The dialog system's prolog, its names first, then 150 KB more.
  const std::string prolog = dir / "prolog.ps";
  std::string filler;
  for (int k = 0; k < 2000; ++k) filler += "/F" + std::to_string(k) + " " + std::string(70, '1') + " def\n";
  WriteFile(prolog, "%!PS-Adobe-3.0\n%%EndComments\n%%BeginProlog\n/pgsave 0 def /ep{pgsave restore showpage}def\n" +
                        filler + "%%EndProlog\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\nbp\n%%EndPageSetup\n(one)\nep\n"
                        "%%Page: 2 2\nbp\n%%EndPageSetup\n(two)\nep\n%%Trailer\n");
  const std::function<void()> limit = [] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit r = {16384, 16384};
    setrlimit(RLIMIT_FSIZE, &r);
  };
  for (const char* edition : {"m15", "w15", "quill"}) {
    SCOPED_TRACE(edition);
    const std::string options = FirstPageWatermark(edition);
    Result r = RunEdition(edition, "1", options + " outputorder=reverse", {reversed}, "", "", limit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ERROR: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("WARNING: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"/"), std::string::npos) << "names the temporary file: " << r.err;
    size_t at = 0;
    for (int p = 1; p <= count; ++p) {
      const size_t next = r.out.find("(page " + std::to_string(p) + ")", at);
      ASSERT_NE(next, std::string::npos) << "page " << p << " missing or out of order";
      at = next;
    }
    EXPECT_EQ(Count(r.out, "\nshowpage\n"), static_cast<size_t>(count));
    EXPECT_EQ(Count(r.err, "PAGE:"), static_cast<size_t>(count)) << r.err;
    EXPECT_EQ(Count(r.out, "ywxWMFirst get 0 true put"), 1u) << "the first page sent is marked";
    EXPECT_NE(r.out.find("ywxWMFirst get 0 true put end\n%%Page: 1 1\n"), std::string::npos)
        << "the mark is the first page's";

    // The prolog held to learn the form: the form is decided early, from the
    // names read by then, and said; the whole job prints in that form.
    r = RunEdition(edition, "1", options, {prolog}, "", "", limit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ERROR: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("WARNING: "), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(filler), std::string::npos);
    EXPECT_NE(r.out.find("(two)\n"), std::string::npos);
    EXPECT_NE(r.out.find("pgsave restore /pgsave save store"), std::string::npos) << "the dialog form's lines";
    EXPECT_EQ(r.out.find("/EndPage"), std::string::npos) << "no drawing for CUPS's form";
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
    if (name == "b14") {
      // No line of edition b14 reads these options: its stream is the one
      // without them.
      EXPECT_EQ(mixed.out, RunEdition(edition, "1", user, {job}).out);
      continue;
    }
    const std::string line = name == "quill" ? "@PJL SET JOBATTR=\"@NLPP=N4\"\n" : "@PJL COMMENT YWJOBINFO NUP=4\n";
    EXPECT_NE(mixed.out.find(line), std::string::npos) << mixed.out;
  }
}

// A write that fails part-way through a read of the job (a full disk under
// a file: device, here a file-size limit of page 1's end and 1,000 bytes)
// loses no page the printer took: page 1 is whole in the file and has its
// line, no other page has one. Every edition, both forms.
TEST(Programs, PageLogAtAFailedWrite) {
  TempDir dir("zor-programs");
  for (const bool dialog : {true, false}) {
    const std::string job = dir / (dialog ? "dialog.ps" : "cups.ps");
    WriteFile(job, PagesJob(dialog, 3, 120000));
    for (const char* edition : kEditions) {
      SCOPED_TRACE(std::string(edition) + (dialog ? ", the dialog system's form" : ", CUPS's form"));
      const std::string file = dir / "out.prn";
      auto toFile = [&file](rlim_t limit) {
        return [file, limit] {
          const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
          dup2(fd, 1);
          if (limit == 0) return;
          signal(SIGXFSZ, SIG_IGN);
          struct rlimit r = {limit, limit};
          setrlimit(RLIMIT_FSIZE, &r);
        };
      };
      const Result whole = RunEdition(edition, "1", "", {job}, "", "", toFile(0));
      ASSERT_EQ(whole.status, 0) << whole.err;
      const std::string all = testsupport::ReadFile(file);
      const size_t end = all.find(PageEnd(dialog));
      ASSERT_NE(end, std::string::npos);
      const size_t limit = end + strlen(PageEnd(dialog)) + 1000;
      const Result cut = RunEdition(edition, "1", "", {job}, "", "", toFile(limit));
      EXPECT_EQ(cut.status, 1);
      EXPECT_NE(cut.err.find("ERROR: Unable to write print data: "), std::string::npos) << cut.err;
      EXPECT_TRUE(testsupport::ReadFile(file) == all.substr(0, limit)) << "page 1 whole in the file";
      EXPECT_EQ(Count(cut.err, "PAGE:"), 1u) << cut.err;
      EXPECT_NE(cut.err.find("PAGE:1 1\n"), std::string::npos) << cut.err;
    }
  }
}

// A printer pipe of 4 KB that closes after the printer read three page
// ends: those pages have their lines, and no page the printer never took.
// Every edition, both forms, direct and decomposition mode (the QuillMark
// line logs no page there); the editions that leave SIGPIPE alone end by
// it, after their lines.
TEST(Programs, PageLogWhenThePrinterClosesItsPipe) {
  TempDir dir("zor-programs");
  struct {
    const char* edition;
    std::string ppdExtra;  // added to the sample PPD: decomposition mode
    bool logs;
  } cases[] = {
      {"k15", "", true}, {"m15", "", true}, {"w15", "", true}, {"b14", "", true}, {"quill", "", true},
      {"k15", "*ZRPSDecompMode: \"1\"\n", true}, {"m15", "*ZRPSDecompMode: \"1\"\n", true},
      {"w15", "*ZRPSDecompMode: \"1\"\n", true}, {"quill", "*WQPSDecompMode: \"1\"\n", false},
  };
  for (const bool dialog : {true, false}) {
    const std::string job = dir / (dialog ? "dialog.ps" : "cups.ps");
    WriteFile(job, PagesJob(dialog, 40, 12000));  // a page is more than the pipe and a read of it
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.edition) + (c.ppdExtra.empty() ? "" : ", decomposition mode") +
                   (dialog ? ", the dialog system's form" : ", CUPS's form"));
      const std::string ppd = SamplePPDWith(dir, c.edition, c.ppdExtra);
      std::vector<std::string> vars = kVars;
      vars.push_back("PPD=" + ppd);
      Child child = testsupport::Spawn({Program(c.edition), "7", "alice", "report", "1", "", job}, vars, "", false,
                                       [] { fcntl(1, F_SETPIPE_SZ, 4096); });
      std::string read;
      char buf[4096];
      while (Count(read, PageEnd(dialog)) < 3) {
        const ssize_t n = ::read(child.outFd, buf, sizeof buf);
        ASSERT_GT(n, 0) << "the stream ended before three pages";
        read.append(buf, static_cast<size_t>(n));
      }
      close(child.outFd);
      child.outFd = -1;
      ASSERT_TRUE(testsupport::Drain(child));
      const int status = testsupport::Wait(child);
      EXPECT_TRUE(status == 1 || status == 128 + SIGPIPE) << status;
      EXPECT_EQ(child.err.find("ERROR: "), std::string::npos) << child.err;
      EXPECT_EQ(Count(child.err, "PAGE:"), Count(child.err, "\n")) << child.err;
      EXPECT_EQ(child.err, c.logs ? PageLines(3) : "");
    }
  }
}

// A stop after page 2's end (CUPS's form, the job written up to page 2's
// showpage, then a SIGTERM): both pages reach the printer with their lines,
// whether the job's input then stays silent or brings the trailer, where
// the stop takes effect (a page boundary: the trailer is left out). Every
// edition.
TEST(Programs, StopAfterAPagesEnd) {
  const std::string job = "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n%%BeginSetup\n%%EndSetup\n"
                          "%%Page: 1 1\n(page 1)\nshowpage\n%%Page: 2 2\n(page 2)\nshowpage\n";
  const struct {
    const char* name;
    std::string after;  // what the input brings after the signal; empty: it stays open and silent
  } cases[] = {
      {"the input silent", ""},
      {"the trailer next", "%%Trailer\n(the trailer) pop\n%%EOF\n"},
  };
  for (const auto& c : cases) {
    for (const char* edition : kEditions) {
      SCOPED_TRACE(std::string(edition) + ", " + c.name);
      std::vector<std::string> vars = kVars;
      vars.push_back("PPD=" + SamplePPD(edition));
      Child child = testsupport::Spawn({Program(edition), "7", "alice", "report", "1", ""}, vars, "", true);
      ASSERT_EQ(write(child.in, job.data(), job.size()), static_cast<ssize_t>(job.size()));
      // Paused input: the job's pipe stays open, the stream shows page 2's end.
      ASSERT_TRUE(testsupport::Drain(child, [&] {
        const size_t page2 = child.out.find("(page 2)\n");
        return page2 != std::string::npos && child.out.find("showpage\n", page2) != std::string::npos;
      }));
      kill(child.pid, SIGTERM);
      if (!c.after.empty()) {
        ASSERT_EQ(write(child.in, c.after.data(), c.after.size()), static_cast<ssize_t>(c.after.size()));
        close(child.in);
        child.in = -1;
      }
      ASSERT_TRUE(testsupport::Drain(child));  // ends although a silent input stays open
      EXPECT_EQ(testsupport::Wait(child), 0) << child.err;
      EXPECT_EQ(child.err, PageLines(2));
      EXPECT_EQ(Count(child.out, "\nshowpage\n"), 2u);
      EXPECT_EQ(child.out.find("%%Trailer"), std::string::npos);
      EXPECT_EQ(child.out.find("(the trailer)"), std::string::npos);
    }
  }
}

// A stop inside the prolog of CUPS's form, whose page end is defined over
// lines as groff writes it ("/EP{", "level0 restore", "showpage", "}def"),
// SIGTERM while the prolog is read: its showpage is no page end; the stop
// takes effect at the next page boundary, the prolog and setup whole, and
// the printer's interpreter finds no broken procedure. Every edition.
TEST(Programs, StopInsideTheProlog) {
  TempDir dir("zor-programs");
  const std::string head = "%!PS-Adobe-3.0\n%%Creator: groff\n%%Pages: 1\n%%EndComments\n%%BeginProlog\n"
                           "/BP{/level0 save def}bind def\n/EP{\nlevel0 restore\n";
  const std::string rest = "showpage\n}def\n%%EndProlog\n%%BeginSetup\n"
                           "/F{/Helvetica findfont 12 scalefont setfont}bind def\n%%EndSetup\n"
                           "%%Page: 1 1\nBP\nF 72 720 moveto (page one) show\nEP\n%%Trailer\n%%EOF\n";
  for (const char* edition : kEditions) {
    SCOPED_TRACE(edition);
    std::vector<std::string> vars = kVars;
    vars.push_back("PPD=" + SamplePPD(edition));
    Child child = testsupport::Spawn({Program(edition), "7", "alice", "report", "1", ""}, vars, "", true);
    ASSERT_EQ(write(child.in, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    ASSERT_TRUE(testsupport::Drain(child, [&] { return child.out.find("level0 restore\n") != std::string::npos; }));
    kill(child.pid, SIGTERM);
    ASSERT_EQ(write(child.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    close(child.in);
    child.in = -1;
    ASSERT_TRUE(testsupport::Drain(child));
    EXPECT_EQ(testsupport::Wait(child), 0) << child.err;
    EXPECT_NE(child.out.find("level0 restore\nshowpage\n}def\n%%EndProlog\n"), std::string::npos) << child.out;
    EXPECT_NE(child.out.find("%%EndSetup\n"), std::string::npos) << child.out;
    EXPECT_EQ(child.out.find("(page one)"), std::string::npos);
    EXPECT_EQ(child.err.find("PAGE:"), std::string::npos) << child.err;
    EXPECT_EQ(Interpret(dir, child.out), "");
  }
}

// CUPS's form with no pages marked: two pages of code ending in showpage,
// no setup block, no "%%Page:", right after the header comments or after a
// prolog. The drawing goes in before the first code outside the prolog,
// before the job's first page, and is drawn on both pages. Every edition
// that draws a watermark.
TEST(Programs, WatermarkWithoutPageComments) {
  TempDir dir("zor-programs");
  const std::string header = "%!PS-Adobe-3.0\n%%Title: two pages\n%%EndComments\n";
  struct {
    const char* name;
    std::string job;
    std::string before;  // the line the drawing goes in before
  } cases[] = {
      {"after the header comments", header + "/F{/Helvetica findfont 12 scalefont setfont}def\nshowpage\nshowpage\n",
       "/F{"},
      {"after a prolog",
       header + "%%BeginProlog\n/F{/Helvetica findfont 12 scalefont setfont}def\n%%EndProlog\n/G 1 def\n"
                "showpage\nshowpage\n",
       "/G 1 def"},
  };
  for (const auto& c : cases) {
    const std::string job = dir / "job.ps";
    WriteFile(job, c.job);
    for (const char* edition : {"k15", "m15", "w15", "quill"}) {
      SCOPED_TRACE(std::string(edition) + ", " + c.name);
      const Result r = RunEdition(edition, "1", Watermark(edition, false), {job});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      const size_t drawing = r.out.find("<</EndPage{");
      EXPECT_LT(r.out.find("%%EndComments\n"), drawing);
      EXPECT_LT(drawing, r.out.find(c.before));
      // Both pages carry ink, and only the watermark draws any.
      const std::string boxes = Interpret(dir, r.out, "bbox");
      EXPECT_EQ(Count(boxes, "%%BoundingBox: "), 2u) << boxes;
      EXPECT_EQ(Count(boxes, "%%BoundingBox: 0 0 0 0"), 0u) << boxes;
    }
  }
}

}  // namespace
