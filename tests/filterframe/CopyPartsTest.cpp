// The parts of the PostScript copy, each on its own: what a line is, the
// header comments read ahead, where the job stands, the copies, the
// hold-back, the page log's writes and the decomposer's PJL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/Decomposition.h"
#include "CommonSource/FilterFrame/DscReader.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/HoldBack.h"
#include "CommonSource/FilterFrame/CopyCounts.h"
#include "CommonSource/FilterFrame/LineSource.h"
#include "CommonSource/FilterFrame/PageLog.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "FilterTestUtil.h"
#include "TestJob.h"

namespace {

using fftest::TestJob;

TEST(LineClassifier, WholeUnitsAndCommentsByTheirStart) {
  struct {
    std::string unit;
    Marker marker;
  } cases[] = {
      {"ep", Marker::Ep},
      {"endp", Marker::Endp},
      {"showpage", Marker::Showpage},
      {"bp", Marker::Bp},
      {"userdict/setpagedevice{pop}bind put", Marker::SetPageDevice},
      {"%%BeginProlog", Marker::BeginProlog},
      {"%%EndProlog", Marker::EndProlog},
      {"%%EndSetup", Marker::EndSetup},
      {"%%EndPageSetup", Marker::EndPageSetup},
      {"%%Trailer", Marker::Trailer},
      {"%%Page: 1 1", Marker::Page},
      {"%%Page: (" + std::string(20000, 'L') + ") 2", Marker::Page},
      {"%%BeginDocument: (" + std::string(300, 'p') + ".eps)", Marker::BeginDocument},
      {"%%EndDocument", Marker::EndDocument},
      {"%ADO_BeginApplication", Marker::BeginDocument},
      {"%ADO_BeginApplication: (" + std::string(300, 'a') + ")", Marker::BeginDocument},
      {"%ADO_EndApplication", Marker::EndDocument},
      {"%%BeginSetup", Marker::BeginSetup},
      {"%%BeginBinary: 120", Marker::BinaryData},
      {"%%BeginData: 120 Binary Bytes", Marker::BinaryData},
      {"%%BeginData: 120", Marker::BinaryData},
      // pstops reads data that says it is ASCII or hexadecimal as lines.
      {"%%BeginData: 120 Hex Bytes", Marker::None},
      {"%%BeginData: 4 ASCII Lines", Marker::None},
      // Whole lines only, case and blanks included.
      {" ep", Marker::None},
      {"ep ", Marker::None},
      {"EP", Marker::None},
      {"showpage %", Marker::None},
      {"%%EndProlog %x", Marker::None},
      {"%%Pages: 3", Marker::None},
      {"%Page: 1 1", Marker::None},
      {"%ADO_ContainsXMP: MainFirst", Marker::None},
      {"e", Marker::None},
      {"", Marker::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyUnit(c.unit.data(), c.unit.size()), c.marker) << c.unit.substr(0, 40);
}

TEST(LineClassifier, BinaryDataBytes) {
  struct {
    std::string line;
    uint64_t bytes;
  } cases[] = {
      {"%%BeginBinary: 120", 120},
      {"%%BeginBinary:7", 7},
      {"%%BeginData: 4096 Binary Bytes", 4096},
      {"%%BeginBinary: none", 0},
      {"%%BeginBinary:", 0},
      {"%%BeginBinary: 99999999999999999999999999", UINT64_MAX / 16},  // saturates
  };
  for (const auto& c : cases) EXPECT_EQ(BinaryDataBytes(c.line.data(), c.line.size()), c.bytes) << c.line;
}

// The header comments read ahead: the copies CUPS's chain left to the
// printer (the last such comment of the header), and whether the job
// carries DSC comments at all.
TEST(HeaderComments, CopiesLeftToThePrinterAndDsc) {
  struct {
    const char* name;
    std::string head;
    bool ended;  // the header ended within these bytes
    int copies;
    bool dsc;
  } cases[] = {
      {"pstops's header", "%!PS-Adobe-3.0\n%RBINumCopies: 3\n%%EndComments\n%%BeginProlog\n", true, 3, true},
      {"the last comment counts", "%!PS-Adobe-3.0\n%RBINumCopies: 3\n%RBINumCopies: 2\n%%EndComments\n", true, 2,
       true},
      {"after the header it counts no more", "%!PS-Adobe-3.0\n%%EndComments\n%RBINumCopies: 3\n", true, 0, true},
      {"the header ends at code", "%!PS-Adobe-3.0\n/x 1 def\n%RBINumCopies: 3\n", true, 0, false},
      {"CR LF line ends", "%!PS-Adobe-3.0\r\n%RBINumCopies: 4\r\n%%EndComments\r\n", true, 4, true},
      {"an unfinished header", "%!PS-Adobe-3.0\n%RBINumCopies: 5\n%%Tit", false, 5, true},
      {"not a whole number", "%!PS\n%RBINumCopies: 2x\n%RBINumCopies: 0\n%RBINumCopies:\n%%EndComments\n", true, 0,
       true},
      {"blanks around it", "%!PS\n%RBINumCopies:\t 6 \n%%EndComments\n", true, 6, true},
      {"a job of code", "/x 1 def\n", true, 0, false},
      {"a DSC job from its first line", "%%BoundingBox: 0 0 1 1\n", false, 0, true},
  };
  for (const auto& c : cases) {
    size_t scanned = 0;
    int copies = 0;
    EXPECT_EQ(ReadHeaderComments(c.head.data(), c.head.size(), &scanned, &copies), c.ended) << c.name;
    EXPECT_EQ(copies, c.copies) << c.name;
    EXPECT_EQ(CarriesDsc(c.head.data(), c.head.size()), c.dsc) << c.name;
  }
}

// The markers as the job's own structure answers them: an embedded
// document keeps its markers to itself but for its page ends and binary
// data, a page's setup ends once. (Where the job stands is shown by what the
// pass does there: StreamTest.)
TEST(DscReader, MarkersOfTheJobItself) {
  DscReader dsc;
  struct {
    Marker in, out;
  } steps[] = {
      {Marker::BeginProlog, Marker::BeginProlog},
      {Marker::EndProlog, Marker::EndProlog},
      {Marker::EndSetup, Marker::EndSetup},
      {Marker::Page, Marker::Page},
      {Marker::EndPageSetup, Marker::EndPageSetup},
      {Marker::EndPageSetup, Marker::None},  // once a page
      {Marker::BeginDocument, Marker::None},
      {Marker::Page, Marker::None},          // the embedded document's own
      {Marker::Showpage, Marker::Showpage},  // a page end all the same
      {Marker::BinaryData, Marker::BinaryData},
      {Marker::Trailer, Marker::None},
      {Marker::EndDocument, Marker::None},
      {Marker::EndPageSetup, Marker::EndPageSetup},  // again after a page end
      {Marker::Page, Marker::Page},
      {Marker::Trailer, Marker::Trailer},
  };
  int step = 0;
  for (const auto& s : steps) EXPECT_EQ(dsc.Take(s.in), s.out) << "step " << step++;
  EXPECT_EQ(dsc.endPrologs(), 1);
  EXPECT_FALSE(dsc.embedded());
  dsc.OpenPage();
  dsc.ClosePage();
  dsc.OpenPage();
  EXPECT_EQ(dsc.pages(), 2);
  EXPECT_TRUE(dsc.pageOpen());
}

// What stands in the prolog and in a setup block defines: a showpage there
// is part of a definition, no page end.
TEST(DscReader, DefinitionsInThePrologAndTheSetup) {
  DscReader dsc;
  struct {
    Marker in;
    bool defining;
  } steps[] = {
      {Marker::None, false},        {Marker::BeginProlog, true},  {Marker::BeginDocument, true},
      {Marker::EndDocument, true},  {Marker::EndProlog, false},   {Marker::BeginSetup, true},
      {Marker::EndSetup, false},    {Marker::BeginSetup, true},   {Marker::Page, false},
      {Marker::Showpage, false},    {Marker::Trailer, false},
  };
  int step = 0;
  for (const auto& s : steps) {
    dsc.Take(s.in);
    EXPECT_EQ(dsc.inDefinitions(), s.defining) << "step " << step++;
  }
}

// Copies are one value: asked for, left to the printer, made by the chain.
TEST(CopyCounts, AskedLeftAndMadeByTheChain) {
  struct {
    const char* name;
    const char* argument;
    int left;  // "%RBINumCopies:", 0 when the job does not say
    int asked, printer, chain;
    bool said;
  } cases[] = {
      {"one copy", "1", 0, 1, 1, 1, false},
      {"the printer makes them", "3", 0, 3, 3, 1, false},
      {"the printer still makes them all", "3", 3, 3, 3, 1, true},
      {"the chain made them", "3", 1, 3, 1, 3, true},
      {"both made some", "6", 2, 6, 2, 3, true},
      {"copies that do not divide", "5", 2, 5, 2, 1, true},
      {"no number", "2x", 0, 1, 1, 1, false},
      {"nothing", "", 0, 1, 1, 1, false},
      {"no argument", nullptr, 0, 1, 1, 1, false},
      {"saturates", "99999999999", 0, 2147483647, 2147483647, 1, false},
  };
  for (const auto& c : cases) {
    CopyCounts copies = CopyCounts::Asked(c.argument);
    copies.TakeHeader(c.left);
    EXPECT_EQ(copies.asked, c.asked) << c.name;
    EXPECT_EQ(copies.printer, c.printer) << c.name;
    EXPECT_EQ(copies.chain, c.chain) << c.name;
    EXPECT_EQ(copies.saidByJob, c.said) << c.name;
  }
}

// The hold-back writes, at each place in turn, the answer and then the
// held bytes up to the next place; nothing is lost when its file cannot
// grow: the rest waits in memory and the hold says it failed, with the
// file and the cause.
class HoldBackTest : public ::testing::Test {
 protected:
  std::string Hold(const std::vector<std::string>& pieces, HoldBack* hold = nullptr) {
    char* text = nullptr;
    size_t size = 0;
    FILE* sink = open_memstream(&text, &size);
    TestJob job(kEditionK15, "", sink);
    CopyOutput out(*job, sink, true);
    HoldBack own;
    HoldBack& h = hold ? *hold : own;
    out.Write("head|", 5);
    EXPECT_TRUE(h.Begin(out, HoldBack::Purpose::Pages));
    for (const std::string& p : pieces) {
      if (p == "^") {
        h.Mark();
      } else {
        fputs(p.c_str(), out.stream());  // as a hook writes
      }
    }
    h.Release(out, [&](size_t i) { fprintf(out.stream(), "<%zu>", i); });
    out.Write("|tail", 5);
    EXPECT_FALSE(out.failed());
    fclose(sink);
    std::string s(text, size);
    free(text);
    return s;
  }
};

TEST_F(HoldBackTest, AnswersAtTheirPlacesInOrder) {
  EXPECT_EQ(Hold({"^", "A", "^", "B", "C", "^", "D"}), "head|<0>A<1>BC<2>D|tail");
  EXPECT_EQ(Hold({"A", "B"}), "head|AB|tail");
  EXPECT_EQ(Hold({"^", "^"}), "head|<0><1>|tail");
}

TEST_F(HoldBackTest, AFileThatCannotGrowLosesNothing) {
  std::string big;
  for (int k = 0; big.size() < 100000; ++k) big += std::to_string(k) + ",";
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = {8192, old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  HoldBack hold;
  const std::string out = Hold({"^", big.substr(0, 5000), "^", big.substr(5000), "^", "end"}, &hold);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(out, "head|<0>" + big.substr(0, 5000) + "<1>" + big.substr(5000) + "<2>end|tail");
  EXPECT_TRUE(hold.failed());
  EXPECT_EQ(hold.error(), EFBIG);
  EXPECT_EQ(hold.path().rfind('/', 0), 0u) << hold.path();
  // Once failed, the hold is not begun again.
  char* text = nullptr;
  size_t size = 0;
  FILE* sink = open_memstream(&text, &size);
  TestJob job(kEditionK15, "", sink);
  CopyOutput copy(*job, sink, true);
  EXPECT_FALSE(hold.Begin(copy, HoldBack::Purpose::Prolog));
  fclose(sink);
  free(text);
}

// The page log: a page's line goes out once the stream has taken the byte
// that ends the page, never before (a page whose end stayed in a buffer or
// was refused is not the printer's); a held page's line waits for the
// hold's release, place by place; the lines go out in writes of whole lines
// of at most PIPE_BUF bytes, so a reader sees no line cut in two. Each step
// reads what reached the log before the next.
TEST(PageLog, LinesOnceThePrinterTookTheirPagesEnds) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
  const int saved = dup(STDERR_FILENO);
  ASSERT_EQ(dup2(pair[0], STDERR_FILENO), STDERR_FILENO);
  auto received = [&] {
    std::string all;
    std::vector<char> packet(65536);
    for (;;) {
      const ssize_t n = recv(pair[1], packet.data(), packet.size(), MSG_DONTWAIT);
      if (n <= 0) break;
      EXPECT_LE(n, 4096);
      EXPECT_EQ(packet[static_cast<size_t>(n) - 1], '\n');
      all.append(packet.data(), static_cast<size_t>(n));
    }
    return all;
  };
  auto lines = [](int from, int to) {
    std::string want;
    for (int p = from; p <= to; ++p) want += "PAGE:" + std::to_string(p) + " 12\n";
    return want;
  };
  PageLog log(true, 12);
  for (int p = 1; p <= 1000; ++p) log.Page(p, 100u * static_cast<unsigned>(p));
  struct {
    const char* what;
    std::function<void()> step;
    std::string lines;
  } steps[] = {
      {"up to a byte before page 500's end", [&] { log.Flush(49999); }, lines(1, 499)},
      {"nothing new taken", [&] { log.Flush(49999); }, ""},
      {"a page held back", [&] { log.Held(1001); log.Flush(100000); }, lines(500, 1000)},
      {"held, however much was taken", [&] { log.Flush(1u << 30); }, ""},
      {"released, its end not yet taken", [&] { log.Released(PageLog::kAllHeld, 200000); log.Flush(199999); }, ""},
      {"released and taken", [&] { log.Flush(200000); }, lines(1001, 1001)},
      {"a page never taken", [&] { log.Page(1002, 300000); log.Flush(299999); }, ""},
      {"released place by place",
       [&] {
         log.Held(1003);
         log.Held(1004);
         log.Released(1, 400000);
         log.Released(PageLog::kAllHeld, 500000);
         log.Flush(400000);
       },
       lines(1002, 1003)},
      {"the last released", [&] { log.Flush(500000); }, lines(1004, 1004)},
      {"a log that is off",
       [&] {
         PageLog off(false, 1);
         off.Page(1, 1);
         off.Flush(10);
       },
       ""},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(received(), s.lines) << s.what;
  }
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(pair[0]);
  close(pair[1]);
}

// The decomposer's PJL for the lines it is handed: a feature line gives its
// table row (and the resolution and halftone lines of its printer line),
// a line naming the screen and curve attributes one line per number.
TEST(Decomposer, FeatureAndAttributeLines) {
  fftest::TempDir dir;
  const std::string mono = fftest::MakePPD(dir, "*ColorDevice: False\n", "mono.ppd");
  struct {
    const char* name;
    std::vector<std::string> lines;
    std::string pjl;
  } cases[] = {
      {"a table row", {"%%BeginFeature: *ZRBrightness Dark2"}, "@PJL SET JOBATTR=\"@PSBR=-2\"\n"},
      {"too few tokens", {"%%BeginFeature: *ZRBrightness"}, ""},
      {"a choice the table lacks", {"%%BeginFeature: *ZRBrightness Dark9"}, ""},
      {"the resolution lines once",
       {"%%BeginFeature: *ZROutputMode 600x600", "%%BeginFeature: *ZROutputMode 1200x1200"},
       "@PJL SET RESOLUTION=600\n@PJL SET BITSPERPIXEL=1\n@PJL SET JOBATTR=\"@DRDM=RASTER\"\n"},
      {"halftone of a monochrome printer", {"%%BeginFeature: *ZRHalftone Fineness"},
       "@PJL SET JOBATTR=\"@TTRC=64\"\n@PJL SET JOBATTR=\"@GTRC=64\"\n@PJL SET JOBATTR=\"@ITRC=64\"\n"
       "@PJL SET JOBATTR=\"@TSCR=64\"\n@PJL SET JOBATTR=\"@GSCR=64\"\n@PJL SET JOBATTR=\"@ISCR=64\"\n"},
      {"screen and curve numbers", {"x TSCR 12 GSCR 34 ISCR 5 TTRC 78 GTRC 90 ITRC 11"},
       "@PJL SET JOBATTR=\"@TSCR=12\"\n@PJL SET JOBATTR=\"@GSCR=34\"\n@PJL SET JOBATTR=\"@ISCR=5\"\n"
       "@PJL SET JOBATTR=\"@TTRC=78\"\n@PJL SET JOBATTR=\"@GTRC=90\"\n@PJL SET JOBATTR=\"@ITRC=11\"\n"},
      {"colour profile numbers", {"TCPR 1 GCPR 2 ICPR 3"},
       "@PJL SET JOBATTR=\"@TCPR=1\"\n@PJL SET JOBATTR=\"@GCPR=2\"\n@PJL SET JOBATTR=\"@ICPR=3\"\n"},
      {"not all the names", {"TSCR 12 GSCR 34"}, ""},
  };
  setenv("PPD", mono.c_str(), 1);
  for (const auto& c : cases) {
    char* text = nullptr;
    size_t size = 0;
    FILE* sink = open_memstream(&text, &size);
    {
      TestJob job(kEditionK15, "", sink);
      OpenFilterPPD(*job);
      Decomposer d(*job);
      for (const std::string& l : c.lines) d.Line(l.data(), l.size());
    }
    fclose(sink);
    EXPECT_EQ(std::string(text, size), c.pjl) << c.name;
    free(text);
  }
  unsetenv("PPD");
}

// One feature table for every printer line: a printer keyword is found
// under the edition's own prefix, a keyword of the PPD standard as it is,
// and the toner saver's modes only where the line's printers have them.
TEST(Decomposer, FeatureTableLookup) {
  struct {
    const FilterEdition& edition;
    const char* keyword;
    const char* choice;
    const char* pjl;  // null: none
  } cases[] = {
      {kEditionK15, "*ZRBrightness", "Dark2", "@PJL SET JOBATTR=\"@PSBR=-2\"\n"},
      {kEditionK15, "*ZRColorDensityBlackHigh", "+3", "@PJL SET JOBATTR=\"@AJKH=6\"\n"},
      {kEditionK15, "ZRBrightness", "Dark2", nullptr},
      {kEditionK15, "*ZROutputMode", "1200x1200", nullptr},
      {kEditionK15, "*ZRTonerSaver", "Mode2", "@PJL SET ECONOMODE=MODE2\n"},
      {kEditionK15, "*Smoothing", "True", "@PJL SET RET=ON\n"},
      {kEditionK15, "*WQBrightness", "Dark2", nullptr},
      {kEditionK15, "*Brightness", "Dark2", nullptr},
      {kEditionQuill, "*WQBrightness", "Dark2", "@PJL SET JOBATTR=\"@PSBR=-2\"\n"},
      {kEditionQuill, "*WQTonerSaver", "True", "@PJL SET ECONOMODE=ON\n"},
      {kEditionQuill, "*WQTonerSaver", "Mode2", nullptr},
      {kEditionQuill, "*Smoothing", "False", "@PJL SET RET=OFF\n"},
      {kEditionQuill, "*ZRBrightness", "Dark2", nullptr},
      {kEditionQuill, "*WQSmoothing", "True", nullptr},
  };
  for (const auto& c : cases) {
    const char* pjl = GetThePJLCommandfromKeywordsandMarkedValue(c.edition, c.keyword, c.choice);
    EXPECT_STREQ(pjl, c.pjl) << c.edition.name << " " << c.keyword << " " << c.choice;
  }
}

}  // namespace
