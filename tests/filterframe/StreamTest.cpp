// The stream: header order, the copy's line rules and hook events, page
// lines, and the decomposition mode. Runs the job flow in process with an
// edition whose hooks write "<E<event>:<page>>" into the stream, so the
// output shows exactly where feature code goes in.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/Decomposition.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/LineSource.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "FilterTestUtil.h"
#include "platform/osversion/OSVersion.h"

namespace {

using fftest::kEnterPS;
using fftest::kHead;
using fftest::kTrailer;
using fftest::TempDir;

void Mark(FilterJob& job, int event, int page, FILE* out) {
  std::string m = "<E" + std::to_string(event) + ":" + std::to_string(page) + ">";
  YWfputs(job, m.c_str(), out);
}

const FilterModules kNoModules = {};
FilterModules MarkingModules() {
  FilterModules m = {};
  m.WatermarkOutputPSCommandFromFilter = Mark;
  return m;
}
const FilterModules kMarking = MarkingModules();

FilterEdition Edition(const FilterModules* modules) {
  FilterEdition e = kEditionK15;
  e.modules = modules;
  e.clientHostLookup = false;
  return e;
}
const FilterEdition kPlain = Edition(&kNoModules);
const FilterEdition kMarked = Edition(&kMarking);

// The marking edition with a text watermark on the first page only: the
// copy then waits for later lines where the watermark needs them.
int DraftOnFirstPage(FilterJob& job) {
  PsOptionWatermark& w = job.psOptionWatermark;
  std::snprintf(w.WMARKNameTicket, sizeof w.WMARKNameTicket, "Draft");
  w.WMARKTypeTicket = 0;
  w.WMARKOnlyFirstTicket = 1;
  return 0;
}
FilterModules FirstPageMarkingModules() {
  FilterModules m = MarkingModules();
  m.InializeDescriptionTableFromFilter = DraftOnFirstPage;
  return m;
}
const FilterModules kFirstPageMarking = FirstPageMarkingModules();
const FilterEdition kMarkedFirstPage = Edition(&kFirstPageMarking);

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zor::osversion::SetKernelReleaseForTesting("10.6.8");  // no page lines unless a test wants them
    zor::osversion::ResetVersionCacheForTesting();
    ppd_ = fftest::MakePPD(dir_, "");
  }
  void TearDown() override {
    zor::osversion::SetKernelReleaseForTesting(nullptr);
    zor::osversion::ResetVersionCacheForTesting();
  }
  std::string Copy(const std::string& job, const FilterEdition& e = kMarked,
                   const std::function<void(const FilterJob&)>& inspect = nullptr) {
    std::string path = dir_ / "job.ps";
    fftest::WriteFile(path, job);
    fftest::RunResult r = fftest::RunInProcess(e, path, ppd_, "", "alice", "job", inspect);
    EXPECT_EQ(r.status, 0);
    const std::string head = kHead + kEnterPS;
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_GE(r.out.size(), head.size() + kTrailer.size());
    EXPECT_EQ(r.out.substr(r.out.size() - kTrailer.size()), kTrailer);
    return r.out.substr(head.size(), r.out.size() - head.size() - kTrailer.size());
  }
  TempDir dir_;
  std::string ppd_;
};

// The smallest stream: universal exit, job-mode line with CR LF, enter
// language, the job, 0x04, universal exit and end of job.
TEST_F(StreamTest, MinimalStreamByteExact) {
  std::string path = dir_ / "job.ps";
  fftest::WriteFile(path, "%!PS\nshowpage\n");
  fftest::RunResult r = fftest::RunInProcess(kPlain, path, ppd_);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("\x1b%-12345X@PJL JOB MODE=PRINTER\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\n") +
                       "%!PS\nshowpage\n\x04\x1b%-12345X@PJL EOJ\n");
  // A missing PPD counts as one without attributes.
  r = fftest::RunInProcess(kPlain, path, dir_ / "absent.ppd");
  EXPECT_EQ(r.out, kHead + kEnterPS + "%!PS\nshowpage\n\x04" + kTrailer);
}

// The job's user and title as the header's writers see them.
TEST_F(StreamTest, UserAndTitle) {
  std::string path = dir_ / "job.ps";
  fftest::WriteFile(path, "X\n");
  std::string forty(40, 'u');
  fftest::RunInProcess(kPlain, path, ppd_, "", forty, "first\nsecond", [&](const FilterJob& job) {
    EXPECT_EQ(std::string(job.StdUserName), forty);
    EXPECT_EQ(std::string(job.StdJBAUserName), forty.substr(0, 32));
    EXPECT_EQ(std::string(job.StdDocumentName), "");  // a title with a line end gives no name
  });
  fftest::RunInProcess(kPlain, path, ppd_, "", "a\tb", "report", [](const FilterJob& job) {
    EXPECT_EQ(std::string(job.StdUserName), "UnknownUser");
    EXPECT_EQ(std::string(job.StdJBAUserName), "a\tb");  // taken before the validation
    EXPECT_EQ(std::string(job.StdDocumentName), "report");
  });
}

TEST_F(StreamTest, HookEventsAtTheirLines) {
  std::string job =
      "%!PS\n%%BeginProlog\nA\n%%EndProlog\n%%EndProlog\n%%EndProlog\n%%EndSetup\n"
      "userdict/setpagedevice{pop}bind put\nbp\n%%EndPageSetup\nX\nep\nbp\nendp\nshowpage\n"
      " ep\nep \n%%EndProlog %comment\n%%EOF";
  std::string expected =
      "%!PS\n%%BeginProlog\n<E13:0>A\n<E14:0>%%EndProlog\n%%EndProlog\n%%EndProlog\n<E16:0>%%EndSetup\n"
      "<E21:0>userdict/setpagedevice{pop}bind put\nbp\n<E23:0>%%EndPageSetup\n<E24:0>X\n<E27:1>ep\nbp\n"
      "<E23:1><E28:2>endp\nshowpage\n ep\nep \n%%EndProlog %comment\n%%EOF\x04";
  EXPECT_EQ(Copy(job), expected);
}

// The marking edition whose hook stops the job (as a SIGTERM would) at one
// event.
int gStopAt = 0;
void MarkAndStop(FilterJob& job, int event, int page, FILE* out) {
  Mark(job, event, page, out);
  if (event == gStopAt) CancelJob = 1;
}
FilterModules StoppingModules() {
  FilterModules m = {};
  m.WatermarkOutputPSCommandFromFilter = MarkAndStop;
  return m;
}
const FilterModules kStopping = StoppingModules();
const FilterEdition kStoppingEdition = Edition(&kStopping);

// In CUPS's form a stop takes effect at a page boundary, never inside the
// prolog or the setup, whose definitions go out whole: a showpage there
// (groff defines its page end over lines) is part of a definition. A stop
// there ends the job before its first page; one within a page, before the
// page's showpage; one after the last page's end, before the trailer.
TEST_F(StreamTest, StopsAtPageBoundaries) {
  const std::string job = "%!PS-Adobe-3.0\n%%BeginProlog\n/EP{\nlevel0 restore\nshowpage\n}def\n%%EndProlog\n"
                          "%%BeginSetup\n/S{\nshowpage\n}def\n%%EndSetup\n%%Page: 1 1\nBP\n%%EndPageSetup\nshowpage\n"
                          "%%Page: 2 2\nBP\nshowpage\nbp\n%%Trailer\nT\n";
  const std::string whole = "%!PS-Adobe-3.0\n%%BeginProlog\n<E13:0>/EP{\nlevel0 restore\nshowpage\n}def\n<E14:0>"
                            "%%EndProlog\n%%BeginSetup\n/S{\nshowpage\n}def\n<E16:0>%%EndSetup\n";
  struct {
    const char* name;
    int event;
    std::string out;
  } cases[] = {
      {"a stop in the prolog", kEventBeginProlog, whole},
      {"a stop in the setup", kEventEndSetup, whole},
      {"a stop in a page", kEventEndPageSetup, whole + "%%Page: 1 1\nBP\n%%EndPageSetup\n<E24:0>"},
      {"a stop after the last page", kEventBp,
       whole + "%%Page: 1 1\nBP\n%%EndPageSetup\n<E24:0>showpage\n%%Page: 2 2\nBP\nshowpage\nbp\n<E23:0>"},
  };
  for (const auto& c : cases) {
    gStopAt = c.event;
    EXPECT_EQ(Copy(job, kStoppingEdition), c.out) << c.name;
  }
  gStopAt = 0;
}

TEST_F(StreamTest, LineEndsAndOddBytesPassUnchanged) {
  std::string binary("A\0B\xff\x1b\x04\n\0\0ep\0\n", 14);
  struct {
    const char* name;
    std::string job, out;
  } cases[] = {
      {"CR LF", "bp\r\nep\r\n", "bp\r<E23:0>\n<E27:1>ep\r\n\x04"},
      {"CR alone", "bp\rep\r", "bp\r<E23:0><E27:1>ep\r\x04"},
      {"no final line end", "X\nep", "X\nep\x04"},
      {"binary and NUL", binary, binary + "\x04"},
      {"ends with 0x04", "X\n\x04", "X\n\x04\x04"},
      {"20000-byte line, marker in its last piece", std::string(16130, 'x') + "ep\n",
       std::string(16130, 'x') + "<E27:1>ep\n\x04"},
      {"line of exactly the limit", std::string(8065, 'x') + "\nep\n",
       std::string(8065, 'x') + "\n<E27:1>ep\n\x04"},
      {"marker text across a piece boundary", std::string(8064, 'x') + "ep\n",
       std::string(8064, 'x') + "ep\n\x04"},
      // pstops writes its own "%%EndPageSetup" before the job's: one event a page.
      {"page setup once per page",
       "%%Page: 1 1\n%%EndPageSetup\nbp\n%%EndPageSetup\nshowpage\n%%Page: 2 2\n%%EndPageSetup\nX\n%%EndPageSetup\n",
       "%%Page: 1 1\n%%EndPageSetup\n<E24:0>bp\n<E23:0>%%EndPageSetup\nshowpage\n%%Page: 2 2\n%%EndPageSetup\n<E24:0>X\n"
       "%%EndPageSetup\n\x04"},
      {"and again after a page end without page comments", "%%EndPageSetup\nep\n%%EndPageSetup\nep\n",
       "%%EndPageSetup\n<E24:0><E27:1>ep\n%%EndPageSetup\n<E24:1><E27:2>ep\n\x04"},
  };
  for (const auto& c : cases) EXPECT_EQ(Copy(c.job), c.out) << c.name;
}

// The page-end names the watermark writer asks about: literal names in the
// job's prolog only, whole names only.
TEST_F(StreamTest, PageEndNamesOfTheProlog) {
  struct {
    const char* name;
    std::string job;
    bool ep, pgsave, endp, pm;
  } cases[] = {
      {"dialog prolog", "%!PS\n%%BeginProlog\n/pgsave 0 def /ep{pgsave restore showpage}bind def\n%%EndProlog\n",
       true, true, false, false},
      {"the other pair", "%!PS\nuserdict/pm save put\n/endp{pm restore showpage}def\nendp\n", false, false, true, true},
      {"longer names are others", "%!PS\n/epx 1 def /pgsaved 2 def /endpage 3 def /pmx 4 def\n", false, false, false,
       false},
      {"after the prolog: too late", "%!PS\n%%EndProlog\n/pgsave 0 def /ep{}def\n", false, false, false, false},
      {"after the first page: too late", "%!PS\n%%Page: 1 1\n/pgsave 0 def /ep{}def\n", false, false, false, false},
      {"a long prolog line", "%!PS\n" + std::string(9000, ' ') + "/ep{}def /pgsave 0 def\n", true, true, false,
       false},
      // A name in a comment or a string defines nothing, strings running
      // over lines and escaped parentheses included.
      {"comments", "%!PS\n%%Title: notes on /ep and /pgsave\n%%BeginProlog\n/F 1 def % /endp /pm\n", false,
       false, false, false},
      {"strings", "%!PS\n%%BeginProlog\n/S (names /endp /pm) def /T (a \\) /ep (/pgsave\n) /pm) def\n",
       false, false, false, false},
      {"hexadecimal and ASCII85 strings", "%!PS\n/H <2f65 70> def /A <~/pm>/endp~> def\n", false, false, false,
       false},
      {"code after a string", "%!PS\n/S (x) def /ep{}def (%) /pgsave 0 def\n", true, true, false, false},
      {"immediately evaluated names", "%!PS\n//ep //pgsave\n", false, false, false, false},
  };
  for (const auto& c : cases) {
    Copy(c.job, kMarked, [&](const FilterJob& job) {
      const JobPageEndNames& n = job.pageEndNames;
      EXPECT_EQ(n.ep, c.ep) << c.name;
      EXPECT_EQ(n.pgsave, c.pgsave) << c.name;
      EXPECT_EQ(n.endp, c.endp) << c.name;
      EXPECT_EQ(n.pm, c.pm) << c.name;
    });
  }
}

// The same line rules, byte at a time, as a plain model: lines end at a CR
// or an LF; a line longer than 8065 bytes passes in pieces of 8065; a
// comment line (its first byte "%") is one marker or none, told by its
// first piece, while each piece of another line counts as a line.
std::string Reference(const std::string& job) {
  std::string out, buf;
  int page = 0;
  bool prolog = false;
  bool pageSetup = false;  // the page's "%%EndPageSetup" raised its event
  bool firstPiece = true, comment = false;
  auto ev = [&](int e) { out += "<E" + std::to_string(e) + ":" + std::to_string(page) + ">"; };
  auto line = [&](const std::string& end) {
    std::string whole = buf + end;
    if (buf == "ep" || buf == "endp" || buf == "showpage" || buf.rfind("%%Page:", 0) == 0) pageSetup = false;
    if (buf == "ep" || buf == "endp") {
      ++page;
      ev(buf == "ep" ? 27 : 28);
      out += whole;
    } else if (buf == "bp") {
      out += whole;
      ev(23);
    } else if (buf == "%%EndSetup") {
      ev(16);
      out += whole;
    } else if (buf == "userdict/setpagedevice{pop}bind put") {
      ev(21);
      out += whole;
    } else if (buf == "%%EndPageSetup") {
      out += whole;
      if (!pageSetup) ev(24);
      pageSetup = true;
    } else if (buf == "%%BeginProlog") {
      out += whole;
      ev(13);
    } else if (buf == "%%EndProlog") {
      if (!prolog) ev(14);
      prolog = true;
      out += whole;
    } else {
      out += whole;
    }
  };
  for (char c : job) {
    if (c == '\r' || c == '\n') {
      if (firstPiece || !comment) line(std::string(1, c));
      else out += buf + c;
      buf.clear();
      firstPiece = true;
    } else {
      buf += c;
      if (buf.size() == 8065) {
        if (firstPiece) comment = buf[0] == '%';
        if (firstPiece && comment) line("");
        else out += buf;
        buf.clear();
        firstPiece = false;
      }
    }
  }
  return out + buf + "\x04";
}

// Megabytes of mixed lines, markers (page lines with labels of any length
// among them), long lines and binary runs: the copy,
// which works on large reads, must agree with the line-at-a-time model,
// also where lines and pieces cross read boundaries.
TEST_F(StreamTest, LargeMixedJobMatchesLineModel) {
  std::mt19937 rng(12345);
  const char* markers[] = {"ep", "endp", "bp", "showpage", "%%EndSetup", "%%EndPageSetup", "%%BeginProlog",
                           "%%EndProlog", "userdict/setpagedevice{pop}bind put", "%%Page: 3 3"};
  const char* ends[] = {"\n", "\r", "\r\n"};
  std::string job;
  while (job.size() < 3u * 1024 * 1024) {
    int kind = static_cast<int>(rng() % 11);
    if (kind < 4) {
      job += markers[rng() % 10];
    } else if (kind == 10) {
      // A page line with a long label (a marker at any length), or a
      // comment line longer than a piece that ends in a marker's text.
      if (rng() % 4) {
        job += "%%Page: (";
        for (size_t i = 0, n = 20 + rng() % (rng() % 8 ? 400 : 12000); i < n; ++i)
          job += static_cast<char>(' ' + rng() % 90);
        job += ") 7";
      } else {
        job += "% ";
        for (size_t i = 0, n = 7000 + rng() % 13000; i < n; ++i) job += static_cast<char>(' ' + rng() % 90);
        job += markers[rng() % 9];
      }
    } else if (kind < 8) {
      size_t n = rng() % 80;
      for (size_t i = 0; i < n; ++i) job += static_cast<char>(' ' + rng() % 90);
    } else {
      size_t n = 7000 + rng() % 13000;
      for (size_t i = 0; i < n; ++i) {
        char c = static_cast<char>(rng() % 256);
        job += (c == '\r' || c == '\n') ? 'z' : c;
      }
      if (rng() % 2) job += markers[rng() % 9];  // a marker in a long line's last piece
    }
    job += ends[rng() % 3];
  }
  std::string expected = Reference(job);
  for (int width : {0, 256, 128, 1}) {
    SetLineScanWidthForTesting(width);
    EXPECT_EQ(Copy(job), expected) << "scan width " << width;
  }
  SetLineScanWidthForTesting(0);
}

// The dialog system's form: a page line at every "ep".
TEST_F(StreamTest, PageLinesOnModernSystems) {
  const std::string prolog = "/pgsave 0 def /ep{}def\n";
  std::string job = prolog + "bp\nep\nbp\nendp\nbp\nep\nbp\nep\n";
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  testing::internal::CaptureStderr();
  Copy(job);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "PAGE:1 1\nPAGE:3 1\nPAGE:4 1\n");

  zor::osversion::SetKernelReleaseForTesting("11.4.2");  // 10.7
  zor::osversion::ResetVersionCacheForTesting();
  testing::internal::CaptureStderr();
  Copy(prolog + "ep\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "PAGE:1 1\n");
  // A last line without line end is written as it stands: no page.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Copy(prolog + "ep\nep"), prolog + "<E27:1>ep\nep\x04");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "PAGE:1 1\n");

  zor::osversion::SetKernelReleaseForTesting("10.8.0");  // 10.6: none
  zor::osversion::ResetVersionCacheForTesting();
  testing::internal::CaptureStderr();
  Copy(job);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// `text`, a comment line that pads it, then `line`, placed so that the
// copy's scan finds `line` whole within one of its 64-byte blocks, after
// the padding's line end (the job's bytes from the job's start, as a read
// holds them). The job so far is `text`.
std::string InBlock(const std::string& text, const std::string& line) {
  std::string padded = text + "%";
  while ((padded.size() + 1) % 64 != 8) padded += 'p';
  return padded + "\n" + line;
}

// CUPS's form: a page is what a "%%Page:" comment opens, and its line comes
// once the next one (or "%%Trailer", or the job's end) shows it complete,
// with the copies CUPS's chain left to the printer. A showpage in the
// prolog and the pages of an embedded document are no pages; "ep" lines
// count only where the job defines them.
TEST_F(StreamTest, PageLinesOfCupsForm) {
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  const std::string pages = "%%Page: 1 1\nshowpage\n%%Page: 2 2\nshowpage\n";
  std::string inBlocks = InBlock("%%Page: 1 1\nx\n", "%ADO_BeginApplication: (Illustrator 10.0.3)\n");
  inBlocks = InBlock(inBlocks + "%%Page: 1 1\nshowpage\n", "%ADO_EndApplication: (Illustrator 10.0.3)\n");
  inBlocks += "showpage\n%%Page: 2 2\nshowpage\n";
  struct {
    const char* name;
    std::string job, err;
  } cases[] = {
      {"pages and trailer", "%!PS\n%%BeginProlog\n/EP{\nshowpage\n}def\n%%EndProlog\n" + pages + "%%Trailer\n",
       "PAGE:1 1\nPAGE:2 1\n"},
      {"the last page at the job's end", pages + "%%Page: 3 3\nshowpage", "PAGE:1 1\nPAGE:2 1\nPAGE:3 1\n"},
      {"copies left to the printer", "%!PS-Adobe-3.0\n%RBINumCopies: 2\n%RBINumCopies: 3\n%%EndComments\n" + pages,
       "PAGE:1 3\nPAGE:2 3\n"},
      {"a later comment counts no more", "%!PS\n%%EndComments\n%RBINumCopies: 3\n" + pages, "PAGE:1 1\nPAGE:2 1\n"},
      {"an embedded document", "%%Page: 1 1\n%%BeginDocument: fig.eps\n%%Page: 1 1\nshowpage\n%%Trailer\n"
       "%%EndDocument\nshowpage\n%%Page: 2 2\nshowpage\n", "PAGE:1 1\nPAGE:2 1\n"},
      // pstops nests an application's block as it nests a document; its
      // comment counts at any length.
      {"an application's block", "%%Page: 1 1\n%ADO_BeginApplication\n%%Page: 1 1\nshowpage\n"
       "%ADO_EndApplication\nshowpage\n%%Page: 2 2\nshowpage\n", "PAGE:1 1\nPAGE:2 1\n"},
      {"nested blocks with long comments", "%%Page: 1 1\nx\n%ADO_BeginApplication: (" + std::string(80, 'a') +
       ")\n%%BeginDocument: f.eps\n%%Page: 1 1\n%%EndDocument\n%%Page: 2 2\n%ADO_EndApplication: (" +
       std::string(80, 'a') + ")\nshowpage\n%%Page: 2 2\nshowpage\n", "PAGE:1 1\nPAGE:2 1\n"},
      {"an application's block by comments that end in the block they begin in", inBlocks, "PAGE:1 1\nPAGE:2 1\n"},
      {"ep lines of a job that does not define ep", "bp\nep\n%%Page: 1 1\nep\n", "PAGE:1 1\n"},
      {"none without page comments", "showpage\nshowpage\n", ""},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    Copy(c.job);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.name;
  }
}

// A document the job embeds keeps its structure to itself: its prolog,
// setup and page comments raise no event.
TEST_F(StreamTest, EmbeddedDocumentsRaiseNoEvents) {
  std::string job =
      "%%BeginProlog\n%%EndProlog\n%%Page: 1 1\n%%BeginDocument: (a figure.eps)\n%%BeginProlog\n%%EndProlog\n"
      "%%EndSetup\n%%EndPageSetup\n%%BeginDocument: inner\n%%EndDocument\n%%BeginProlog\n%%EndDocument\n"
      "%%EndPageSetup\n";
  EXPECT_EQ(Copy(job),
            "%%BeginProlog\n<E13:0><E14:0>%%EndProlog\n%%Page: 1 1\n%%BeginDocument: (a figure.eps)\n%%BeginProlog\n"
            "%%EndProlog\n%%EndSetup\n%%EndPageSetup\n%%BeginDocument: inner\n%%EndDocument\n%%BeginProlog\n"
            "%%EndDocument\n%%EndPageSetup\n<E24:0>\x04");
}

// With an active text watermark the prolog is held back from
// "%%BeginProlog" until the job's form is known, so its event comes with
// the whole prolog read; with first page only, an event before each page of
// CUPS's form tells the document's first page (E25) from the others (E26)
// by its place, never by its label: the first page of each copy CUPS's
// chain made itself (the copies asked for over those "%RBINumCopies:" left
// to the printer), the last of each where it reversed the order.
TEST_F(StreamTest, FirstPageByItsPlace) {
  const std::string setup = "%!PS-Adobe-3.0\n%%EndComments\n%%EndSetup\n";
  const std::string inSetup = "%!PS-Adobe-3.0\n%%EndComments\n<E16:0>%%EndSetup\n";
  const std::string chain = "%!PS-Adobe-3.0\n%RBINumCopies: 1\n%%EndComments\n%%EndSetup\n";
  const std::string chainOut = "%!PS-Adobe-3.0\n%RBINumCopies: 1\n%%EndComments\n<E16:0>%%EndSetup\n";
  // Four pages whose labels repeat, as in a manual of two parts.
  const std::string pages = "%%Page: 1 1\nA\n%%Page: 2 2\nB\n%%Page: 1 3\nC\n%%Page: 2 4\nD\n";
  auto marked = [](const char* m1, const char* m2, const char* m3, const char* m4) {
    return std::string(m1) + "%%Page: 1 1\nA\n" + m2 + "%%Page: 2 2\nB\n" + m3 + "%%Page: 1 3\nC\n" + m4 +
           "%%Page: 2 4\nD\n";
  };
  const char *first = "<E25:0>", *other = "<E26:0>";
  const std::string reversing = "*DefaultOutputOrder: Reverse\n";
  struct {
    const char* name;
    std::string ppdExtra, options, copies, job, out;
  } cases[] = {
      {"prolog of the dialog form", "", "", "1", "%%BeginProlog\n/pgsave 0 def\n/ep{}def\n%%EndProlog\nep\n",
       "%%BeginProlog\n<E13:0>/pgsave 0 def\n/ep{}def\n<E14:0>%%EndProlog\n<E27:1>ep\n\x04"},
      {"prolog of a job that ends inside it", "", "", "1", "%%BeginProlog\nX\n", "%%BeginProlog\n<E13:0>X\n\x04"},
      {"labels that repeat", "", "", "1", setup + pages + "%%Trailer\n",
       inSetup + marked(first, other, other, other) + "%%Trailer\n\x04"},
      {"copies the printer makes", "", "", "2", "%!PS-Adobe-3.0\n%RBINumCopies: 2\n%%EndComments\n%%EndSetup\n" + pages,
       "%!PS-Adobe-3.0\n%RBINumCopies: 2\n%%EndComments\n<E16:0>%%EndSetup\n" + marked(first, other, other, other) +
           "\x04"},
      {"copies the chain made", "", "", "2", chain + pages + "%%Trailer\n",
       chainOut + marked(first, other, first, other) + "%%Trailer\n\x04"},
      {"reversed order", "", "outputorder=reverse", "1", setup + pages,
       inSetup + marked(other, other, other, first) + "\x04"},
      {"reversed order, copies the chain made", "", "outputorder=reverse", "2", chain + pages,
       chainOut + marked(other, first, other, first) + "\x04"},
      {"pages that do not divide into the copies", "", "", "3", chain + pages,
       chainOut + marked(first, other, other, other) + "\x04"},
      {"reversed by the printer's default", reversing, "", "1", setup + pages,
       inSetup + marked(other, other, other, first) + "\x04"},
      {"the job's order before the printer's", reversing, "OutputOrder=Normal", "1", setup + pages,
       inSetup + marked(first, other, other, other) + "\x04"},
      // The drawing goes in before the first page when the job has no
      // setup end of its own, and at the start of a job without DSC
      // comments.
      {"no setup end", "", "", "1", "%!PS-Adobe-3.0\n%%EndComments\n" + pages,
       "%!PS-Adobe-3.0\n%%EndComments\n<E29:0>" + marked(first, other, other, other) + "\x04"},
      {"a setup end only in an embedded document", "", "", "1",
       "%!PS-Adobe-3.0\n%%BeginDocument: f.eps\n%%EndSetup\n%%EndDocument\n" + pages,
       "%!PS-Adobe-3.0\n%%BeginDocument: f.eps\n%%EndSetup\n%%EndDocument\n<E29:0>" +
           marked(first, other, other, other) + "\x04"},
      {"code after the header comments, no page comments", "", "", "1",
       "%!PS-Adobe-3.0\n%%Title: t\n%%EndComments\n\n/F 1 def\nshowpage\nshowpage\n",
       "%!PS-Adobe-3.0\n%%Title: t\n%%EndComments\n\n<E29:0>/F 1 def\nshowpage\nshowpage\n\x04"},
      {"code after the prolog, no setup and no page comments", "", "", "1",
       "%!PS-Adobe-3.0\n%%EndComments\n%%BeginProlog\n/F 1 def\n%%EndProlog\n/G 2 def\nshowpage\nshowpage\n",
       "%!PS-Adobe-3.0\n%%EndComments\n%%BeginProlog\n<E13:0>/F 1 def\n<E14:0>%%EndProlog\n<E29:0>/G 2 def\n"
       "showpage\nshowpage\n\x04"},
      {"code after the prolog before its setup block", "", "", "1",
       "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n/G 2 def\n%%BeginSetup\n/S 1 def\n%%EndSetup\n" + pages,
       "%!PS-Adobe-3.0\n%%BeginProlog\n<E13:0><E14:0>%%EndProlog\n<E29:0>/G 2 def\n%%BeginSetup\n/S 1 def\n"
       "<E16:0>%%EndSetup\n" + marked(first, other, other, other) + "\x04"},
      {"code after the header in a setup block", "", "", "1",
       "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n/F 1 def\n%%EndSetup\n" + pages,
       "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n/F 1 def\n<E16:0>%%EndSetup\n" +
           marked(first, other, other, other) + "\x04"},
      {"no DSC comments", "", "", "1", "%!PS\n/F 1 def\nshowpage\nshowpage\n",
       "%!PS\n<E29:0>/F 1 def\nshowpage\nshowpage\n\x04"},
      {"no DSC comments, not even the first line", "", "", "1", "/F 1 def\nshowpage\n",
       "<E29:0>/F 1 def\nshowpage\n\x04"},
  };
  for (const auto& c : cases) {
    std::string path = dir_ / "job.ps";
    fftest::WriteFile(path, c.job);
    const std::string ppd = c.ppdExtra.empty() ? ppd_ : fftest::MakePPD(dir_, c.ppdExtra, "order.ppd");
    fftest::RunResult r = fftest::RunInProcess(kMarkedFirstPage, path, ppd, c.options, "alice", "job", nullptr, c.copies);
    const std::string head = kHead + kEnterPS;
    ASSERT_GE(r.out.size(), head.size() + kTrailer.size()) << c.name;
    EXPECT_EQ(r.out.substr(head.size(), r.out.size() - head.size() - kTrailer.size()), c.out) << c.name;
  }
}

// Where the pages cannot be held back (no temporary file), the copy says
// so and marks the first page it sends rather than none.
TEST_F(StreamTest, FirstPageWithoutATemporaryFile) {
  std::string path = dir_ / "job.ps";
  fftest::WriteFile(path, "%!PS-Adobe-3.0\n%%EndSetup\n%%Page: 2 1\nB\n%%Page: 1 2\nA\n%%Trailer\n");
  setenv("TMPDIR", (dir_ / "absent").c_str(), 1);
  testing::internal::CaptureStderr();
  fftest::RunResult r = fftest::RunInProcess(kMarkedFirstPage, path, ppd_, "outputorder=reverse");
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("TMPDIR");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("<E16:0>%%EndSetup\n<E25:0>%%Page: 2 1\nB\n<E26:0>%%Page: 1 2\nA\n%%Trailer\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(err.find("WARNING: "), std::string::npos) << err;
  EXPECT_NE(err.find("first page"), std::string::npos) << err;
}

// Where a copy first differs from what it should be ("" where it does
// not), for copies too long to print whole.
std::string FirstDifference(const std::string& got, const std::string& want) {
  if (got == want) return "";
  size_t k = 0;
  while (k < got.size() && k < want.size() && got[k] == want[k]) ++k;
  auto around = [k](const std::string& s) { return s.substr(k < 40 ? 0 : k - 40, 80); };
  return "at byte " + std::to_string(k) + ": got \"" + around(got) + "\", want \"" + around(want) + "\"";
}

// A job built line by line beside the copy it must give: `mark` is the
// event that goes in before the line.
struct BuiltJob {
  std::string job, out;
  void Add(const std::string& line, const std::string& mark = "") {
    job += line;
    out += mark + line;
  }
  // Lines of filler up to byte `at` of the job.
  void FillTo(size_t at) {
    while (job.size() < at) Add(std::string(std::min<size_t>(at - job.size(), 80) - 1, 'x') + "\n");
  }
};

// DSC comments are markers at any length, however long their label or a
// path makes them (pstops writes "%%Page: label ordinal"; dvips and groff
// name an embedded figure by its path), past a piece of 8065 bytes too: no
// page loses its page line or its first-page event, no embedded document
// lends its prolog or pages to the job. A comment line stays a comment: a
// marker's text in its last piece is none. CUPS's form with first page
// only, so an event marks each page.
TEST_F(StreamTest, LongCommentLines) {
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  const std::string first = "<E25:0>", other = "<E26:0>";
  const std::string setup = "%%EndSetup\n", setupOut = "<E16:0>%%EndSetup\n";
  // A "%%Page:" line of `length` bytes without its line end.
  auto page = [](size_t length, int ordinal) {
    const std::string tail = ") " + std::to_string(ordinal);
    return "%%Page: (" + std::string(length - 9 - tail.size(), 'L') + tail + "\n";
  };
  auto pageLines = [](int pages) {
    std::string err;
    for (int n = 1; n <= pages; ++n) err += "PAGE:" + std::to_string(n) + " 1\n";
    return err;
  };

  BuiltJob lengths;
  lengths.Add(setup, "");
  lengths.out = setupOut;
  int count = 0;
  for (size_t length : {254, 255, 256, 300, 1024, 4096, 8064, 8065, 8066, 20000}) {
    ++count;
    lengths.Add(page(length, count), count == 1 ? first : other);
    lengths.Add("A\n");
  }

  // An EPS figure named by a path of 306 bytes, with a page of its own.
  const std::string eps = "%%BeginDocument: /" + std::string(306 - 18, 'p') + "\n";
  ASSERT_EQ(eps.size(), 307u);
  const std::string figure = eps + "%!PS-Adobe-3.0 EPSF-3.0\n%%BeginProlog\n/b 2 def\n%%EndProlog\n%%EndSetup\n" +
                             page(12, 1) + "showpage\n%%Trailer\n%%EndDocument\n";

  // A comment longer than a piece whose last piece reads as a marker.
  const std::string longComment = "%" + std::string(8064, 'c') + "%%Page: 9 9\n";
  const std::string longCommentEp = "%" + std::string(8064, 'c') + "ep\n";

  // Long page lines and comments at the copy's read boundaries (the
  // look-ahead, then reads of 256 KiB): across one, beginning one, its "%%"
  // split by one, its line end beginning the next read; and, once the
  // prolog is over and the copy looks only at lines that can be markers, at
  // every place in its 64-byte blocks after short lines.
  const size_t b0 = kLookAheadLimit, b1 = b0 + (1 << 18), b2 = b1 + (1 << 18), b3 = b2 + (1 << 18);
  const size_t b4 = b3 + (1 << 18), b5 = b4 + (1 << 18);
  BuiltJob edges;
  int edgeCount = 0;
  auto edgePage = [&](size_t length) {
    ++edgeCount;
    edges.Add(page(length, edgeCount), edgeCount == 1 ? first : other);
  };
  edges.Add(setup);
  edges.out = setupOut;
  edges.FillTo(b0 - 100);
  edgePage(300);
  edges.FillTo(b1);
  edgePage(300);
  for (int n = 0; n < 64; ++n) {
    edges.Add(std::string(static_cast<size_t>(n % 7), 'y') + "\n");
    edgePage(13 + static_cast<size_t>(n % 48));
  }
  edges.FillTo(b2 - 1);
  edgePage(300);
  edges.FillTo(b3 - 4096);
  edgePage(9000);  // a page line past a piece, across a read
  edges.FillTo(b4 - 5000);
  edges.Add(longComment);  // its marker text in the next read
  edges.Add(longCommentEp);
  edges.FillTo(b5 - 8065);
  edgePage(8065);  // its line end begins the next read
  edges.Add("x\n");

  struct {
    const char* name;
    std::string job, out, err;
  } cases[] = {
      {"page lines of 254 to 20000 bytes", lengths.job, lengths.out, pageLines(count)},
      {"an embedded EPS named by a long path",
       "%%BeginProlog\n/a 1 def\n%%EndProlog\n" + setup + page(12, 1) + figure + page(12, 2) + "showpage\n",
       "%%BeginProlog\n<E13:0>/a 1 def\n<E14:0>%%EndProlog\n" + setupOut + first + page(12, 1) + figure + other +
           page(12, 2) + "showpage\n",
       pageLines(2)},
      {"a comment past a piece is no marker", setup + page(12, 1) + longComment + longCommentEp + "A\n",
       setupOut + first + page(12, 1) + longComment + longCommentEp + "A\n", pageLines(1)},
      {"at read boundaries and all through the blocks", edges.job, edges.out, pageLines(edgeCount)},
  };
  for (const auto& c : cases) {
    for (int width : {0, 1}) {
      SetLineScanWidthForTesting(width);
      testing::internal::CaptureStderr();
      std::string out = Copy(c.job, kMarkedFirstPage);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.name << ", scan width " << width;
      EXPECT_EQ(FirstDifference(out, c.out + "\x04"), "") << c.name << ", scan width " << width;
    }
  }
  SetLineScanWidthForTesting(0);
}

// The job's form is read from its definitions, whole lines of any length:
// a prolog comment longer than a piece names the dialog system's page end
// in its last piece ("man -t" writes such comments) and defines nothing;
// code longer than a piece defines a name even where a piece boundary cuts it.
TEST_F(StreamTest, FormFromDefinitionsOfAnyLength) {
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  struct {
    const char* name;
    std::string prolog;
    bool ep, pgsave;
  } cases[] = {
      {"a comment of 8127 bytes", "%" + std::string(8126 - 18, 'c') + "/ep and /pgsave\n", false, false},
      {"a name cut by a piece boundary", std::string(8065 - 3, ' ') + "/pgsave 0 def /ep{}def\n", true, true},
      {"code after a string of 9000 bytes", "/S (" + std::string(9000, 's') + ") def /ep{}def /pgsave 0 def\n", true,
       true},
  };
  for (const auto& c : cases) {
    const std::string job = "%!PS-Adobe-3.0\n%%BeginProlog\n" + c.prolog + "%%EndProlog\n%%EndSetup\n" +
                            "%%Page: 1 1\nshowpage\n%%Page: 2 2\nshowpage\n%%Trailer\n";
    testing::internal::CaptureStderr();
    Copy(job, kMarked, [&](const FilterJob& j) {
      EXPECT_EQ(j.pageEndNames.ep, c.ep) << c.name;
      EXPECT_EQ(j.pageEndNames.pgsave, c.pgsave) << c.name;
    });
    // The form decides how pages are logged: "%%Page:" sections in CUPS's.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.ep ? "" : "PAGE:1 1\nPAGE:2 1\n") << c.name;
  }
}

TEST_F(StreamTest, DecompositionMode) {
  TempDir tmp;
  setenv("TMPDIR", tmp.path().c_str(), 1);
  std::string ppd = fftest::MakePPD(dir_, "*ZRPSDecompMode: \"1\"\n*ColorDevice: False\n", "decomp.ppd");
  std::string job =
      "%!PS\n"
      "%%BeginFeature: *ZRBrightness Dark2\n"
      "%%EndFeature\n"
      "%%BeginFeature: *ZROutputMode 1200x1200\n"
      "%%BeginFeature: *ZROutputMode 600x600\n"
      "%%BeginFeature: *ZRHalftone Gradation\n"
      "%%BeginFeature: *ZRTonerSaver\n"
      "x TSCR 12 GSCR 34 ISCR 5 TTRC 78 GTRC 90 ITRC 11\r\n"
      "%%BeginProlog\nbp\nep\n";
  std::string path = dir_ / "job.ps";
  fftest::WriteFile(path, job);
  fftest::RunResult r = fftest::RunInProcess(kMarked, path, ppd);
  unsetenv("TMPDIR");
  EXPECT_EQ(r.status, 0);
  std::string pjl =
      "@PJL SET JOBATTR=\"@PSBR=-2\"\n"
      "@PJL SET RESOLUTION=1200\n@PJL SET BITSPERPIXEL=1\n@PJL SET JOBATTR=\"@DRDM=RASTER\"\n"
      "@PJL SET JOBATTR=\"@TTRC=66\"\n@PJL SET JOBATTR=\"@GTRC=66\"\n@PJL SET JOBATTR=\"@ITRC=66\"\n"
      "@PJL SET JOBATTR=\"@TSCR=66\"\n@PJL SET JOBATTR=\"@GSCR=66\"\n@PJL SET JOBATTR=\"@ISCR=66\"\n"
      "@PJL SET JOBATTR=\"@TSCR=12\"\n@PJL SET JOBATTR=\"@GSCR=34\"\n@PJL SET JOBATTR=\"@ISCR=5\"\n"
      "@PJL SET JOBATTR=\"@TTRC=78\"\n@PJL SET JOBATTR=\"@GTRC=90\"\n@PJL SET JOBATTR=\"@ITRC=11\"\n";
  std::string body =
      "%!PS\n%%BeginFeature: *ZRBrightness Dark2\n%%EndFeature\n%%BeginFeature: *ZROutputMode 1200x1200\n"
      "%%BeginFeature: *ZROutputMode 600x600\n%%BeginFeature: *ZRHalftone Gradation\n"
      "%%BeginFeature: *ZRTonerSaver\nx TSCR 12 GSCR 34 ISCR 5 TTRC 78 GTRC 90 ITRC 11\r\n"
      "%%BeginProlog\n<E13:0>bp\n<E23:0><E27:1>ep\n\x04";
  EXPECT_EQ(r.out, kHead + pjl + kEnterPS + body + kTrailer);
  // The staging file is gone.
  EXPECT_TRUE(fftest::ListDir(tmp.path()).empty());

  // A job that already ends in 0x04 gets no second one in this mode.
  fftest::WriteFile(path, "X\n\x04");
  r = fftest::RunInProcess(kPlain, path, ppd);
  EXPECT_EQ(r.out, kHead + kEnterPS + "X\n\x04" + kTrailer);
}

// The bytes a binary-data section declares pass unread, as pstops passes
// them: a "%%Page:" or a page end among them is data, no page and no place
// for a line of ours; a count past the job's end takes the rest of it.
// CUPS's form with first page only, so an event marks each page.
TEST_F(StreamTest, BinaryDataPassesUnread) {
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  const std::string head = "%!PS-Adobe-3.0\n%%EndComments\n%%EndSetup\n";
  const std::string headOut = "%!PS-Adobe-3.0\n%%EndComments\n<E16:0>%%EndSetup\n";
  const std::string data = "\n%%Page: 9 9\nshowpage\n\r%%Trailer\n";  // 35 bytes
  // Binary data of more than one read, with line ends and markers all through it.
  std::string big;
  while (big.size() < 600000) big += "%%Page: 7 7\nep\r\n\x04\0%%BeginBinary: 5\n";
  struct {
    const char* name;
    std::string job, out, err;
  } cases[] = {
      {"a binary section", head + "%%Page: 1 1\n%%BeginBinary: 35\n" + data + "showpage\n%%Page: 2 2\nshowpage\n",
       headOut + "<E25:0>%%Page: 1 1\n%%BeginBinary: 35\n" + data + "showpage\n<E26:0>%%Page: 2 2\nshowpage\n\x04",
       "PAGE:1 1\nPAGE:2 1\n"},
      {"binary data by its other comment", head + "%%Page: 1 1\n%%BeginData: 35 Binary Bytes\n" + data,
       headOut + "<E25:0>%%Page: 1 1\n%%BeginData: 35 Binary Bytes\n" + data + "\x04", "PAGE:1 1\n"},
      {"a CR LF line end before the data", head + "%%Page: 1 1\n%%BeginBinary: 35\r\n" + data,
       headOut + "<E25:0>%%Page: 1 1\n%%BeginBinary: 35\r\n" + data + "\x04", "PAGE:1 1\n"},
      // The LF of the CR LF is the line's, not the data's: the page after
      // data that ends without a line end begins right after its last byte.
      {"a CR LF line end before data without one", head + "%%Page: 1 1\n%%BeginBinary: 5\r\nab\ncd%%Page: 2 2\n",
       headOut + "<E25:0>%%Page: 1 1\n%%BeginBinary: 5\r\nab\ncd<E26:0>%%Page: 2 2\n\x04", "PAGE:1 1\nPAGE:2 1\n"},
      {"hexadecimal data is read as lines", head + "%%BeginData: 35 Hex Bytes\n" + data,
       headOut + "%%BeginData: 35 Hex Bytes\n\n<E25:0>%%Page: 9 9\nshowpage\n\r%%Trailer\n\x04", "PAGE:1 1\n"},
      {"data of more than one read", head + "%%Page: 1 1\n%%BeginBinary: " + std::to_string(big.size()) + "\n" + big +
       "\n%%Page: 2 2\n", headOut + "<E25:0>%%Page: 1 1\n%%BeginBinary: " + std::to_string(big.size()) + "\n" + big +
       "\n<E26:0>%%Page: 2 2\n\x04", "PAGE:1 1\nPAGE:2 1\n"},
      {"a count past the job's end", head + "%%Page: 1 1\n%%BeginBinary: 999999\n" + data,
       headOut + "<E25:0>%%Page: 1 1\n%%BeginBinary: 999999\n" + data + "\x04", "PAGE:1 1\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const std::string out = Copy(c.job, kMarkedFirstPage);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.name;
    EXPECT_TRUE(out == c.out) << c.name << ": " << FirstDifference(out, c.out);
  }
}

// Decomposition looks at each line once, as the job's line buffer held it:
// a full piece of a long code line goes out unexamined (the rest of the
// line is a line of its own), a comment line is one unit examined by its
// start, whatever its text further on.
TEST_F(StreamTest, DecompositionExaminesWholeLines) {
  TempDir tmp;
  setenv("TMPDIR", tmp.path().c_str(), 1);
  const std::string ppd = fftest::MakePPD(dir_, "*ZRPSDecompMode: \"1\"\n", "decomp.ppd");
  const std::string numbers = "TSCR 12 GSCR 34 ISCR 5 TTRC 78 GTRC 90 ITRC 11";
  const std::string attributes =
      "@PJL SET JOBATTR=\"@TSCR=12\"\n@PJL SET JOBATTR=\"@GSCR=34\"\n@PJL SET JOBATTR=\"@ISCR=5\"\n"
      "@PJL SET JOBATTR=\"@TTRC=78\"\n@PJL SET JOBATTR=\"@GTRC=90\"\n@PJL SET JOBATTR=\"@ITRC=11\"\n";
  struct {
    const char* name;
    std::string job, pjl;
  } cases[] = {
      {"in a full piece of a code line", numbers + std::string(8065 - numbers.size(), ' ') + "x\n", ""},
      {"in the piece that ends a long code line", std::string(8065, ' ') + numbers + "\n", attributes},
      {"a feature comment at byte 8065 of a comment",
       "%" + std::string(8064, 'c') + "%%BeginFeature: *ZRTonerSaver Mode1\n", ""},
      {"a long feature comment by its start",
       "%%BeginFeature: *ZRTonerSaver Mode1 " + std::string(9000, 'c') + "\n", "@PJL SET ECONOMODE=MODE1\n"},
  };
  for (const auto& c : cases) {
    const std::string path = dir_ / "job.ps";
    fftest::WriteFile(path, c.job);
    const fftest::RunResult r = fftest::RunInProcess(kPlain, path, ppd);
    EXPECT_EQ(r.out.substr(0, kHead.size() + c.pjl.size() + kEnterPS.size()), kHead + c.pjl + kEnterPS) << c.name;
  }
  unsetenv("TMPDIR");
}

// Where the prolog cannot be held back (no temporary file), the job's form
// is decided at "%%BeginProlog" from what the job defined before it, and
// the copy says so; every hook and the page log read that one decision.
TEST_F(StreamTest, FormDecidedEarlyIsSaid) {
  zor::osversion::SetKernelReleaseForTesting("19.6.0");
  zor::osversion::ResetVersionCacheForTesting();
  std::string path = dir_ / "job.ps";
  fftest::WriteFile(path, "%!PS-Adobe-3.0\n%%BeginProlog\n" + fftest::kDialogProlog +
                              "%%EndProlog\n%%Page: 1 1\nbp\nep\n%%Page: 2 2\nbp\nep\n");
  setenv("TMPDIR", (dir_ / "absent").c_str(), 1);
  testing::internal::CaptureStderr();
  JobForm form = JobForm::Undecided;
  const fftest::RunResult r = fftest::RunInProcess(kMarkedFirstPage, path, ppd_, "", "alice", "job",
                                                   [&](const FilterJob& job) { form = job.form; });
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("TMPDIR");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(form, JobForm::Cups);
  EXPECT_NE(err.find("WARNING: Unable to hold the job's prolog back"), std::string::npos) << err;
  EXPECT_NE(err.find("CUPS's PostScript"), std::string::npos) << err;
  // Its pages are then CUPS's: one line each, at "%%Page:", not at "ep".
  EXPECT_NE(err.find("PAGE:1 1\nPAGE:2 1\n"), std::string::npos) << err;
  EXPECT_NE(r.out.find("<E25:0>%%Page: 1 1\n"), std::string::npos) << r.out;
}

}  // namespace
