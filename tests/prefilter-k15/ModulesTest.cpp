// Edge cases of the k15 feature modules: the option readers, the finishing
// rows the goldens do not show, perfect-binding arithmetic, watermark
// geometry, the job-information decision table, special-page records and
// the bounds that keep every line whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "K15TestUtil.h"
#include "tests/filterframe/TestJob.h"

namespace {

using namespace k15test;

const std::string P = "com.zor.qam.printsettings.";

// The job under test: a k15 job made from an options text, its PPD (named
// by $PPD, see UsePPD) opened and its tables set up as the program's are.
std::unique_ptr<fftest::TestJob> gJob;
FilterJob& J() { return **gJob; }

void NewJob(const std::string& options = "", const std::string& copies = "1") {
  gJob.reset(new fftest::TestJob(kEditionK15, options, stdout, "t", copies));
  OpenFilterPPD(J());
  InializeDescriptionTable(J());
}

// Reads every ticket table from an options text, as the program does.
void ReadTickets(const std::string& options, const std::string& copies = "1") {
  NewJob(options, copies);
  GetTicketFromPDE(J());
}

// Captures what a writer sends to the job's printer stream.
template <typename F>
std::string Capture(F write) {
  FILE* out = tmpfile();
  FILE* stream = J().out;
  J().out = out;
  write(out);
  J().out = stream;
  fflush(out);
  long size = ftell(out);
  std::string s(static_cast<size_t>(size > 0 ? size : 0), '\0');
  rewind(out);
  if (size > 0 && fread(&s[0], 1, s.size(), out) != s.size()) s.clear();
  fclose(out);
  return s;
}

// PPDs made for one test: the minimal fixture plus some lines, removed when
// the program ends.
std::vector<std::string>& TempPPDs() {
  static std::vector<std::string> paths;
  return paths;
}

class RemoveTempPPDs : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const std::string& p : TempPPDs()) unlink(p.c_str());
  }
};
const ::testing::Environment* const kRemoveTempPPDs =
    ::testing::AddGlobalTestEnvironment(new RemoveTempPPDs);

std::string TempPPD(const std::string& name, const std::string& extra) {
  std::string path = "/tmp/zor-k15-" + std::to_string(getpid()) + "-" + name + ".ppd";
  WriteFile(path, ReadFile(Fixtures() + "/minimal/printer.ppd") + extra);
  TempPPDs().push_back(path);
  return path;
}

// The PPD of the jobs made from here on.
void UsePPD(const std::string& path) {
  if (path.empty())
    unsetenv("PPD");
  else
    setenv("PPD", path.c_str(), 1);
}

// ---- Readers --------------------------------------------------------------------

TEST(Readers, AbsentKeysReadAsTheirDefaults) {
  ReadTickets("");
  EXPECT_EQ(J().vqjlOptionPrintType.PrintTypeTicketKey, -1);
  EXPECT_STREQ(J().vqjlOptionPrintType.PrintTypeUserNameTicketKey, "");
  EXPECT_EQ(J().vqjlOptionJBA.JBAManageTypeListTicketKey, -1);
  EXPECT_EQ(J().vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, 1);
  EXPECT_EQ(J().vqjlOptionFeatures.SeparatorPageListTicket, -1);
  EXPECT_FLOAT_EQ(J().psOptionWatermark.WMARKColorRTicket, -1.0f);
  EXPECT_FLOAT_EQ(J().psOptionWatermark.WMARKvOffsetTicket, -1.0f);
  EXPECT_EQ(J().psoptionpbind.noZRPBindImagePosition, -1);
  EXPECT_EQ(J().psOptionSpecialPage.VQIFExceptionCountTicket, -1);
  EXPECT_STREQ(J().StdNUpInfo, "1");
  EXPECT_STREQ(J().psoptioncomment.numberUp, "1");
  // The comment record is completed after reading.
  EXPECT_STREQ(J().psoptioncomment.sides, "one-sided");
  EXPECT_EQ(J().psoptioncomment.orientation, 1);
  EXPECT_EQ(J().psoptioncomment.layoutDirection, 1);
  EXPECT_EQ(J().psoptioncomment.copies, 1);  // CUPS's copies argument
}

TEST(Readers, PresentUserIDClearsTheAbsenceFlag) {
  ReadTickets(P + "JBAUserIDTextEditTicket=bob");
  EXPECT_EQ(J().vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, 0);
  EXPECT_STREQ(J().vqjlOptionJBA.JBAUserIDTextEditTicket, "bob");
}

// Each row finds its option by its scope's rule: CUPS's own options by
// their name in any letter case (as CUPS's filters read them), a PPD
// option as CUPS marks it for the job, the print-settings keys exactly.
TEST(Readers, EachKeyIsFoundByItsScopesRule) {
  const std::string finishing = TempPPD("finishing",
                                        "*OpenUI *ZRStaple/Staple: PickOne\n*DefaultZRStaple: None\n"
                                        "*ZRStaple None/None: \"\"\n*ZRStaple 1Staple/One: \"\"\n"
                                        "*CloseUI: *ZRStaple\n");
  struct {
    const char* name;
    std::string ppd, options;
    const char *nup, *commentNup, *sides, *staple;
    int printType;
    float hOffset;
  } cases[] = {
      {"CUPS's options in their own case", "", "number-up=4 sides=two-sided-long-edge", "N4", "4",
       "two-sided-long-edge", "", -1, -1.0f},
      {"CUPS's options in any case", "", "Number-Up=4 SIDES=two-sided-long-edge", "N4", "4",
       "two-sided-long-edge", "", -1, -1.0f},
      {"a PPD option the PPD lacks: as the job wrote it", "", "ZRStaple=1Staple", "1", "1", "one-sided",
       "1Staple", -1, -1.0f},
      {"a PPD option the PPD lacks, in another case: absent", "", "zrstaple=1Staple", "1", "1", "one-sided", "",
       -1, -1.0f},
      {"a PPD option left out: the PPD's default", finishing, "", "1", "1", "one-sided", "None", -1, -1.0f},
      {"a PPD option in any case, its choice as the PPD names it", finishing, "zrstaple=1staple", "1", "1",
       "one-sided", "1Staple", -1, -1.0f},
      {"a value that is no choice: the PPD's default", finishing, "ZRStaple=3Staples", "1", "1", "one-sided",
       "None", -1, -1.0f},
      {"print-settings keys only in their own case", "",
       P + "printTypeTicketKey=2 " + P + "WMARKHOffsetTicket=5", "1", "1", "one-sided", "", -1, -1.0f},
      {"print-settings keys", "", P + "PrintTypeTicketKey=2 " + P + "WMARKhOffsetTicket=5", "1", "1",
       "one-sided", "", 2, 5.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UsePPD(c.ppd);
    ReadTickets(c.options);
    EXPECT_STREQ(J().StdNUpInfo, c.nup);
    EXPECT_STREQ(J().psoptioncomment.numberUp, c.commentNup);
    EXPECT_STREQ(J().psoptioncomment.sides, c.sides);  // "one-sided": completed, the key was absent
    EXPECT_STREQ(J().psoptioncomment.ZRStaple, c.staple);
    EXPECT_EQ(J().vqjlOptionPrintType.PrintTypeTicketKey, c.printType);
    EXPECT_FLOAT_EQ(J().psOptionWatermark.WMARKhOffsetTicket, c.hOffset);
  }
  UsePPD("");
}

TEST(Readers, IntegersTakeTheLeadingNumberAndSaturate) {
  struct {
    const char* value;
    int expected;
  } cases[] = {{"42", 42},          {"  7x", 7},           {"abc", 0},
               {"-3", -3},          {"+5", 5},             {"99999999999999999999", INT_MAX},
               {"-99999999999999", INT_MIN}, {"", 0}};
  for (const auto& c : cases) {
    ReadTickets(P + "PrintTypeTicketKey='" + c.value + "'");
    EXPECT_EQ(J().vqjlOptionPrintType.PrintTypeTicketKey, c.expected) << c.value;
  }
}

TEST(Readers, FloatsAreBoundedAndNeverNaN) {
  struct {
    const char* value;
    float expected;
  } cases[] = {{"0.5", 0.5f}, {"200.25", 200.25f}, {"-12", -12.0f}, {"nan", 0.0f},
               {"inf", 0.0f}, {"1e300", 1.0f},      {"99999999999", kTicketFloatLimit},
               {"-99999999999", -kTicketFloatLimit}};
  for (const auto& c : cases) {
    ReadTickets(P + "WMARKWidthTicket=" + c.value);
    EXPECT_FLOAT_EQ(J().psOptionWatermark.WMARKWidthTicket, c.expected) << c.value;
  }
}

TEST(Readers, EscapedTextsAreDecoded) {
  struct {
    const char* value;
    const char* expected;
  } cases[] = {
      {"/97/44/98", "a,b"},  {"abc", "abc"}, {"/0", ""},
      {"/999", ""},          // 256 and above end the text
      {"/-3", ""},           // byte 253 alone is no UTF-8: the conversion fails
      {"/227/129/130", "\x82\xa0"},  // U+3042 in Shift-JIS
  };
  for (const auto& c : cases) {
    ReadTickets(P + "DocumentNameTicketKey=" + c.value);
    EXPECT_STREQ(J().vqjlOptionPrintType.DocumentNameTicketKey, c.expected) << c.value;
  }
}

TEST(Readers, LongTextsAreCutAtTheirField) {
  std::string name(300, 'x');
  ReadTickets(P + "PrintTypeUserNameTicketKey=" + name);
  EXPECT_EQ(std::strlen(J().vqjlOptionPrintType.PrintTypeUserNameTicketKey), 72u);
  // A two-byte character that does not fit whole may leave its first byte;
  // 36 kana take 72 bytes, the 37th is dropped whole.
  std::string kana;
  for (int i = 0; i < 40; ++i) kana += "\xe3\x81\x82";
  ReadTickets(P + "PrintTypeUserNameTicketKey=" + kana);
  EXPECT_EQ(std::strlen(J().vqjlOptionPrintType.PrintTypeUserNameTicketKey), 72u);
}

TEST(Readers, PJLTextsLoseControlBytesAndQuotes) {
  // "ab<CR><LF>@PJL x" as an escaped value, and a plain double quote.
  ReadTickets(P + "JBAUserIDTextEditTicket=/97/98/13/10/64/80/74/76/32/120 " + P +
              "JBADomainNameTextEditTicket=/99/34/100");
  EXPECT_STREQ(J().vqjlOptionJBA.JBAUserIDTextEditTicket, "ab@PJL x");
  EXPECT_STREQ(J().vqjlOptionJBA.JBADomainNameTextEditTicket, "cd");
}

TEST(Readers, NumberUpTexts) {
  struct {
    std::string options;
    const char* nup;
    const char* comment;
  } cases[] = {
      {"", "1", "1"},
      {"number-up=6", "N6", "6"},
      // CUPS's number-up is quoted as the job wrote it, the dialog's layout aside.
      {"number-up=04 com.apple.print.PrintSettings.PMLayoutRows..n.=3", "N04", "04"},
      {"number-up=1", "N1", "1"},
      {"com.apple.print.PrintSettings.PMLayoutRows..n.=2 "
       "com.apple.print.PrintSettings.PMLayoutColumns..n.=2",
       "N4", "4"},
      {"com.apple.print.PrintSettings.PMLayoutRows..n.=1 "
       "com.apple.print.PrintSettings.PMLayoutColumns..n.=1",
       "1", "1"},
      {"com.apple.print.PrintSettings.PMLayoutRows..n.=3", "N3", "3"},
      {"com.apple.print.PrintSettings.PMLayoutRows..n.=99999 "
       "com.apple.print.PrintSettings.PMLayoutColumns..n.=99999",
       "N21474836", "2147483647"},  // saturated; the 10-byte field keeps 9 bytes
  };
  for (const auto& c : cases) {
    ReadTickets(c.options);
    EXPECT_STREQ(J().StdNUpInfo, c.nup) << c.options;
    EXPECT_STREQ(J().psoptioncomment.numberUp, c.comment) << c.options;
  }
}

// ---- Finishing rows -------------------------------------------------------------

TEST(Finishing, EjectRows) {
  struct {
    std::string options;
    const char* line;  // null: no FACE line
  } cases[] = {
      {"EjectOptionsListTicket=3", "@PJL SET JOBATTR=\"@FACE=UP\"\n"},
      {"EjectOptionsListTicket=4", "@PJL SET JOBATTR=\"@FACE=DOWN_REVERSE\"\n"},
      {"EjectOptionsListTicket=5", "@PJL SET JOBATTR=\"@FACE=UP_REVERSE\"\n"},
      // Row 12: no coil punch, face switch on.
      {"EjectOptionsListTicket=1 CoilPunchFaceTicket=true", "@PJL SET JOBATTR=\"@FACE=OFF\"\n"},
      // Row 13: face switch off, whatever the punch.
      {"EjectOptionsListTicket=1 CoilPunchFaceTicket=false", "@PJL SET JOBATTR=\"@FACE=OFF\"\n"},
      // Rows 19 and 20: coil punch, special-page tab media.
      {"EjectOptionsListTicket=1 CoilPunchFaceTicket=true featuresMediaTypeTabTicket=false "
       "whetherMediaTypeTabTicket=1 ZRNumPunchHoles=Coil",
       "@PJL SET JOBATTR=\"@FACE=UP\"\n"},
      {"EjectOptionsListTicket=1 CoilPunchFaceTicket=true featuresMediaTypeTabTicket=true "
       "whetherMediaTypeTabTicket=1 ZRNumPunchHoles=Coil",
       "@PJL SET JOBATTR=\"@FACE=UP\"\n"},
      // Coil punch without any tab information: no row holds.
      {"EjectOptionsListTicket=1 CoilPunchFaceTicket=true ZRNumPunchHoles=Coil", nullptr},
      {"EjectOptionsListTicket=0", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // Panel keys get the prefix; ZRNumPunchHoles is a PPD option.
    std::string options, word;
    std::istringstream words(c.options);
    while (words >> word)
      options += (word.rfind("ZRNumPunchHoles", 0) == 0 ? "" : P) + word + " ";
    ReadTickets(options);
    std::string out = Capture([](FILE*) { FeaturesOutputVQJLCommandFromFilter(J()); });
    EXPECT_EQ(out, c.line ? c.line : "") << c.options;
  }
}

TEST(Finishing, EmptyShiftWithItsSwitchOnWritesNoBrokenLine) {
  ReadTickets(P + "TabMarginSwitchTicket=1");
  std::string out = Capture([](FILE*) { FeaturesOutputVQJLCommandFromFilter(J()); });
  EXPECT_EQ(out, "");
}

// ---- Feature PostScript -----------------------------------------------------------

TEST(FeaturePS, SeparatorSwitchValues) {
  // 1 (no separator pages) and absent write nothing; 0 and 2 write the block.
  for (const char* sw : {"1", "-1", "0", "2"}) {
    std::string options = P + "SeparatorPageTicket=7";
    if (std::string(sw) != "-1") options += " " + P + "SeparatorPageListTicket=" + sw;
    ReadTickets(options);
    std::string out = Capture([](FILE* f) { FeaturesOutputPSCommandFromFilter(J(), kEventEndProlog, 0, f); });
    bool written = out.find("SeparatorPages[7]") != std::string::npos;
    EXPECT_EQ(written, std::string(sw) == "0" || std::string(sw) == "2") << sw;
  }
}

TEST(FeaturePS, LongestSeparatorListStaysWhole) {
  // 20 pages of four digits: 99 bytes, the field's limit.
  std::string pages;
  for (int i = 0; i < 20; ++i) pages += (i ? " " : "") + std::to_string(9980 + i);
  pages.resize(99);
  ReadTickets(P + "SeparatorPageListTicket=2 " + P + "SeparatorPageTicket='" + pages + "'");
  std::string out = Capture([](FILE* f) { FeaturesOutputSeparatorPages(J(), f); });
  EXPECT_NE(out.find("1 dict dup/SeparatorPages[" + pages +
                     "]put/Custom/ProcSet findresource/setcoverseparator get exec\n"),
            std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 22), "} stopped cleartomark\n");
}

TEST(FeaturePS, EventsByLayout) {
  const std::string on = P + "SeparatorPageListTicket=2 " + P + "SeparatorPageTicket=3 " + P +
                         "BookletMarginSwitchTicket=1 " + P + "BookletMarginMMShiftTicket=4";
  const std::string rows = "com.apple.print.PrintSettings.PMLayoutRows..n.=";
  const std::string cols = " com.apple.print.PrintSettings.PMLayoutColumns..n.=";
  struct {
    std::string layout;
    int event;
    bool separator, autoFit;
  } cases[] = {
      {"", kEventEndProlog, true, false},
      {"", kEventEndSetup, false, true},
      {"", kEventSetPageDevice, false, false},
      {rows + "2" + cols + "1", kEventSetPageDevice, true, true},
      {rows + "2" + cols + "1", kEventEndProlog, false, false},
      {rows + "2" + cols + "1", kEventEndSetup, false, false},
      {rows + "-2" + cols + "1", kEventEndProlog, false, false},  // negative: nothing
  };
  for (const auto& c : cases) {
    ReadTickets(on + " " + c.layout);
    int event = c.event;
    std::string out = Capture([event](FILE* f) { FeaturesOutputPSCommandFromFilter(J(), event, 0, f); });
    EXPECT_EQ(out.find("SeparatorPages[3]") != std::string::npos, c.separator) << c.layout << event;
    EXPECT_EQ(out.find("4.000/Custom") != std::string::npos, c.autoFit) << c.layout << event;
  }
}

TEST(FeaturePS, AutoFitNeedsTheBookletMarginSwitch) {
  ReadTickets(P + "BookletMarginSwitchTicket=0 " + P + "AutoFitSwitchTicket=1");
  EXPECT_EQ(Capture([](FILE* f) { FeaturesOutputAutoFit(J(), f); }), "");
  ReadTickets(P + "BookletMarginSwitchTicket=1 " + P + "BookletMarginMMShiftTicket=2");
  std::string out = Capture([](FILE* f) { FeaturesOutputAutoFit(J(), f); });
  EXPECT_NE(out.find("2.000/Custom"), std::string::npos);
  EXPECT_EQ(out.find("setsignatureautoscale"), std::string::npos);  // auto-fit key absent
}

// ---- Perfect binding -----------------------------------------------------------

TEST(PerfectBinding, PointsBecomeTenthsOfAMillimetre) {
  EXPECT_EQ(PBindPointsToTenthMM(595.3f), 2100);
  EXPECT_EQ(PBindPointsToTenthMM(842.0f), 2970);
  EXPECT_EQ(PBindPointsToTenthMM(0.0f), 0);
  EXPECT_EQ(PBindPointsToTenthMM(-5.0f), 0);
}

TEST(PerfectBinding, ValueTable) {
  EXPECT_EQ(PerfectBindParamNum, 77);
  char out[32] = "unchanged";
  EXPECT_EQ(convertPBindPPDValue("B5", out, sizeof out), 1);
  EXPECT_STREQ(out, "JISB5");
  EXPECT_EQ(convertPBindPPDValue("PBindInserter", out, sizeof out), 1);
  EXPECT_STREQ(out, "INTRAY9");
  EXPECT_EQ(convertPBindPPDValue("b5", out, sizeof out), 0);  // exact match only
  EXPECT_STREQ(out, "INTRAY9");
  char small[4] = "";
  EXPECT_EQ(convertPBindPPDValue("PBindInserter", small, sizeof small), 1);
  EXPECT_STREQ(small, "INT");  // cut at the room given
}

std::string BindLines(const std::string& options) {
  ReadTickets(options);
  return Capture([](FILE*) { OutputVQJLCommandforPerfectBind(J()); });
}

TEST(PerfectBinding, SpecifiedCutSizeCentresTheImage) {
  UsePPD(TempPPD("b5", "*PaperDimension B5/B5: \"516 729\"\n"
                       "*PageSize B5/B5: \"<</PageSize[516 729]>>setpagedevice\"\n"));
  // A4 book, B5 cut: BW 2100, CW 1820, shift 140; no cut positions.
  std::string out = BindLines(
      "ZRPBindPosition=BindLeft ZRPBindTrimming=3EdgeSpecifySize ZRPBindPageSize=A4 "
      "ZRPBindCutPageSize=B5 ZRPBindCutPositionFore=7mm");
  EXPECT_EQ(out,
            "@PJL SET JOBATTR=\"@PBRE=LEFT\"\n"
            "@PJL SET JOBATTR=\"@MSDA=ROTSEFLAND\"\n"
            "@PJL SET JOBATTR=\"@PBTC=FULLBLEED\"\n"
            "@PJL SET JOBATTR=\"@PBBP=A4\"\n"
            "@PJL SET JOBATTR=\"@PBTP=JISB5\"\n"
            "@PJL SET JOBATTR=\"@PBTW=1820\"\n"
            "@PJL SET JOBATTR=\"@PBTH=2570\"\n"
            "@PJL SET JOBATTR=\"@ISXO=-140\"\n"
            "@PJL SET JOBATTR=\"@ISXT=140\"\n"
            "@PJL SET JOBATTR=\"@PBCI=OFF\"\n");
  // Bound on the right: the shift changes sides.
  out = BindLines("ZRPBindPosition=BindRight ZRPBindTrimming=1EdgeSpecifySize ZRPBindPageSize=A4 "
                  "ZRPBindCutPageSize=B5");
  EXPECT_NE(out.find("@PBTC=FACE\"\n"), std::string::npos);
  EXPECT_NE(out.find("@ISXO=140\"\n@PJL SET JOBATTR=\"@ISXT=-140\"\n"), std::string::npos);
  UsePPD("");
}

TEST(PerfectBinding, OneEdgeCutsAndUnknownPositions) {
  UsePPD(Fixtures() + "/minimal/printer.ppd");
  // 1EdgeCutMinimum: fore edge 7 mm, no top cut, no image shift lines.
  std::string out = BindLines("ZRPBindPosition=BindTop ZRPBindTrimming=1EdgeCutMinimum "
                              "ZRPBindPageSize=A4 ZRPBindCoverAdjustY=3 ZRPBindCoverAdjustX=2");
  EXPECT_NE(out.find("@PBTW=2030\"\n@PJL SET JOBATTR=\"@PBTH=2970\"\n"), std::string::npos);
  EXPECT_EQ(out.find("ISXO"), std::string::npos);
  EXPECT_NE(out.find("@PBAX=2\""), std::string::npos);   // rule 1: negated only for RIGHT
  EXPECT_NE(out.find("@PBAY=-3\""), std::string::npos);  // rule 2: negated for TOP
  // A position outside the four names passes through with an empty direction.
  out = BindLines("ZRPBindPosition=Saddle ZRPBindTrimming=None");
  EXPECT_EQ(out.find("@PJL SET JOBATTR=\"@PBRE=Saddle\"\n@PJL SET JOBATTR=\"@MSDA=\"\n"), 0u);
  // None and an empty position write nothing.
  EXPECT_EQ(BindLines("ZRPBindPosition=None ZRPBindTrimming=None"), "");
  EXPECT_EQ(BindLines(""), "");
  // A colour without a tray: no tray line, nothing cut.
  out = BindLines("ZRPBindPosition=BindLeft ZRPBindTrimming=None ZRPBindCoverMediaColor=Red");
  EXPECT_NE(out.find("@PBCC=RED\"\n@PJL SET JOBATTR=\"@PBCI=OFF\"\n"), std::string::npos);
  UsePPD("");
}

TEST(PerfectBinding, HugeAdjustmentsSaturate) {
  std::string out = BindLines("ZRPBindPosition=BindRight ZRPBindTrimming=None "
                              "ZRPBindRotationAdjustFore=-99999999999");
  // -INT_MIN does not fit an int: the negated value saturates.
  EXPECT_NE(out.find("@PBAF=2147483647\""), std::string::npos);
}

// ---- Watermark ------------------------------------------------------------------

// The job's form as the PostScript pass decides it from its prolog's names.
void SetForm(const JobPageEndNames& names) {
  J().pageEndNames = names;
  J().form = JobFormOfNames(names);
}

void SetWatermark(int angle, int orientation, const std::string& options = "") {
  NewJob(options);
  // The dialog system's PostScript: its prolog defines both page ends.
  SetForm({true, true, true, true});
  J().psOptionWatermark.WMARKAngleTicket = angle;
  J().psOptionWatermark.WMARKOrientationTicket = orientation;
  J().psOptionWatermark.WMARKPaperWidthTicket = 595;
  J().psOptionWatermark.WMARKPaperHeightTicket = 842;
}

// The start point is the lower-left corner of the text box centred on the
// page of the orientation it is drawn for and turned about its centre by
// the angle: from it, half the box turned by the angle leads to the page's
// centre, moved by the offsets, in every quadrant. An orientation the
// dialog never stores has the origin for its centre; an angle outside 0 to
// 360 puts the corner at the offsets.
TEST(Watermark, TextBoxCentredOnThePage) {
  struct {
    int orientation;
    double cx, cy;
  } pages[] = {{1, 297.5, 421}, {3, 297.5, 421}, {2, 421, 297.5}, {4, 421, 297.5}, {9, 0, 0}, {-1, 0, 0}};
  const double width = 200, height = 50;
  for (const auto& page : pages) {
    for (int angle : {0, 30, 90, 120, 180, 200, 270, 300, 360}) {
      for (double offset : {0.0, -7.5}) {
        SetWatermark(angle, 1);  // the stored orientation is not the one drawn for
        double x = 0, y = 0;
        GetWatermarkPostion(J(), page.orientation, &x, &y, width, height, offset, 2 * offset);
        const double a = angle * std::acos(-1.0) / 180;
        const double cx = x + width / 2 * std::cos(a) - height / 2 * std::sin(a);
        const double cy = y + width / 2 * std::sin(a) + height / 2 * std::cos(a);
        EXPECT_NEAR(cx, page.cx + offset, 0.01) << page.orientation << " at " << angle << " degrees";
        EXPECT_NEAR(cy, page.cy + 2 * offset, 0.01) << page.orientation << " at " << angle << " degrees";
      }
    }
    for (int angle : {-1, 361}) {
      SetWatermark(angle, 1);
      double x = 0, y = 0;
      GetWatermarkPostion(J(), page.orientation, &x, &y, width, height, 3, 4);
      EXPECT_EQ(x, 3.0) << angle;
      EXPECT_EQ(y, 4.0) << angle;
    }
  }
}

TEST(Watermark, OnlyTextWatermarksWithANameDraw) {
  SetWatermark(0, 1);
  J().psOptionWatermark.WMARKTypeTicket = 1;  // a picture
  std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "Logo");
  EXPECT_EQ(Capture([](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), kEventEp, 1, f); }), "");
  J().psOptionWatermark.WMARKTypeTicket = 0;
  J().psOptionWatermark.WMARKNameTicket[0] = '\0';
  EXPECT_EQ(Capture([](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), kEventEp, 1, f); }), "");
}

TEST(Watermark, FirstPageOnlyCountsEachEventKind) {
  SetWatermark(0, 1);
  std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "W");
  J().psOptionWatermark.WMARKTypeTicket = 0;
  J().psOptionWatermark.WMARKOnlyFirstTicket = -1;  // absent: first page only
  auto blocks = [](int event) {
    return Capture([event](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), event, 0, f); });
  };
  EXPECT_NE(blocks(kEventEp), "");
  EXPECT_EQ(blocks(kEventEp), "");
  EXPECT_NE(blocks(kEventEndp).find("pm restore /pm save store gsave\n"), std::string::npos);
  EXPECT_EQ(blocks(kEventEndp), "");
  EXPECT_EQ(blocks(kEventBp), "");  // no block for "bp"
}

// Which page ends get the block: only a page end the job defines together
// with its save variable; a job with neither pair (CUPS's PostScript) gets
// the drawing once, as its EndPage procedure, at the end of its setup.
TEST(Watermark, FormOfTheJobChoosesWhereTheDrawingGoes) {
  const std::string drawing = "1.00 1.00 1.00 setrgbcolor\n/Helvetica 40 selectfont\n";
  struct {
    const char* name;
    JobPageEndNames names;
    int onlyFirst;
    bool atEp, atEndp, atEndPageSetup;
    std::string atEndSetup;
  } cases[] = {
      {"dialog form, ep", {true, true, false, false}, 0, true, false, true, ""},
      {"dialog form, endp", {false, false, true, true}, 0, false, true, true, ""},
      {"ep without pgsave is CUPS's form", {true, false, false, true}, 0, false, false, false,
       "systemdict begin\nuserdict/ywxWMOld currentpagedevice/EndPage get put\n"
       "<</EndPage{dup 0 eq{gsave initgraphics\n"},
      {"CUPS's form, every page", {}, 0, false, false, false,
       "systemdict begin\nuserdict/ywxWMOld currentpagedevice/EndPage get put\n"
       "<</EndPage{dup 0 eq{gsave initgraphics\n" + drawing},
      {"CUPS's form, first page only", {}, 1, false, false, false,
       "systemdict begin\nuserdict/ywxWMOld currentpagedevice/EndPage get put\n"
       "userdict/ywxWMFirst currentglobal true setglobal[true]exch setglobal put\n"
       "<</EndPage{dup 0 eq{//ywxWMFirst 0 get{//ywxWMFirst 0 false put gsave initgraphics\n" + drawing},
  };
  for (const auto& c : cases) {
    SetWatermark(0, 1);
    SetForm(c.names);
    std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "W");
    std::snprintf(J().psOptionWatermark.WMARKFontTicket, 256, "Helvetica");
    std::snprintf(J().psOptionWatermark.WMARKTextTicket, 256, "(W)");
    J().psOptionWatermark.WMARKTypeTicket = 0;
    J().psOptionWatermark.WMARKFontSizeTicket = 40;
    J().psOptionWatermark.WMARKDensityTicket = 0;
    J().psOptionWatermark.WMARKOnlyFirstTicket = c.onlyFirst;
    auto at = [](int event) {
      return Capture([event](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), event, 1, f); });
    };
    const std::string setup = at(kEventEndSetup);
    EXPECT_EQ(at(kEventEndSetup), "") << c.name << ": installed once";
    EXPECT_EQ(at(kEventEndPageSetup) == "ywxbp\n", c.atEndPageSetup) << c.name;
    EXPECT_EQ(at(kEventEp).rfind("pgsave restore /pgsave save store gsave\n", 0) == 0, c.atEp) << c.name;
    EXPECT_EQ(at(kEventEndp).rfind("pm restore /pm save store gsave\n", 0) == 0, c.atEndp) << c.name;
    if (c.atEndSetup.empty()) {
      EXPECT_EQ(setup, "") << c.name;
      continue;
    }
    EXPECT_EQ(setup.rfind(c.atEndSetup, 0), 0u) << c.name << "\n" << setup;
    // Installed and bound with systemdict on top of the dictionary stack:
    // the interpreter's own setpagedevice, which number-up in pstops cannot
    // switch off; the first-page flag stays reachable for the lines before
    // the pages.
    const std::string end = c.onlyFirst ? "(W) show\ngrestore\n}if}if//ywxWMOld exec}bind>>setpagedevice\n"
                                          "userdict/ywxWMOld undef\nend\n"
                                        : "(W) show\ngrestore\n}if//ywxWMOld exec}bind>>setpagedevice\n"
                                          "userdict/ywxWMOld undef\nend\n";
    EXPECT_EQ(setup.substr(setup.size() - std::min(setup.size(), end.size())), end) << c.name;
  }
}

// The prolog block goes into the dialog form's prolog once (not into a
// second prolog, such as an embedded figure's) and never into CUPS's form;
// with first page only, CUPS's form takes a line before each page saying
// whether it is the document's first.
TEST(Watermark, PrologBlockAndPageLinesByForm) {
  const std::string block = "userdict/ywxInfo 2 dict dup begin\n/ywxpgsave 0 def\n/ywxbp{/ywxpgsave save store} bind def\n";
  struct {
    const char* name;
    JobPageEndNames names;
    int onlyFirst;
    std::string prolog, firstPage, otherPage;
  } cases[] = {
      {"dialog form", {true, true, false, false}, 1, block, "", ""},
      {"CUPS's form, first page only", {}, 1, "", "systemdict begin userdict/ywxWMFirst get 0 true put end\n",
       "systemdict begin userdict/ywxWMFirst get 0 false put end\n"},
      {"CUPS's form, every page", {}, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    SetWatermark(0, 1);
    SetForm(c.names);
    std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "W");
    J().psOptionWatermark.WMARKTypeTicket = 0;
    J().psOptionWatermark.WMARKOnlyFirstTicket = c.onlyFirst;
    auto at = [](int event) {
      return Capture([event](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), event, 0, f); });
    };
    EXPECT_EQ(at(kEventBeginProlog), c.prolog) << c.name;
    EXPECT_EQ(at(kEventBeginProlog), "") << c.name << ": once";
    at(kEventEndSetup);
    EXPECT_EQ(at(kEventFirstPageBegins), c.firstPage) << c.name;
    EXPECT_EQ(at(kEventPageBegins), c.otherPage) << c.name;
  }
}

// A text watermark of CUPS's form (Helvetica 40, box 200 by 50 on A4, angle
// 0) stored with the given orientation, first page only or not, its text,
// and whether the job keeps a matrix of its own from before its pages; its
// EndPage procedure as written at the end of the job's setup.
std::string CupsFormDrawing(int orientation, int onlyFirst = 0, const char* text = "", bool keepsMatrix = false) {
  PsOptionWatermark& W = J().psOptionWatermark;
  W.WMARKAngleTicket = 0;
  W.WMARKOrientationTicket = orientation;
  W.WMARKPaperWidthTicket = 595;
  W.WMARKPaperHeightTicket = 842;
  JobPageEndNames names;
  names.keepsMatrix = keepsMatrix;
  SetForm(names);
  std::snprintf(W.WMARKNameTicket, 256, "W");
  std::snprintf(W.WMARKFontTicket, 256, "Helvetica");
  W.WMARKTypeTicket = 0;
  W.WMARKOnlyFirstTicket = onlyFirst;
  std::snprintf(W.WMARKTextTicket, 256, "%s", text);
  W.WMARKFontSizeTicket = 40;
  W.WMARKWidthTicket = 200;
  W.WMARKHeightTicket = 50;
  W.WMARKhOffsetTicket = W.WMARKvOffsetTicket = 0;
  W.WMARKColorRTicket = W.WMARKColorGTicket = W.WMARKColorBTicket = 0;
  W.WMARKDensityTicket = 100;
  return Capture([](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), kEventEndSetup, 0, f); });
}

// The printers' ways of turning a landscape page (*LandscapeOrientation).
struct TurnPPDs {
  std::string plus90 = TempPPD("plus90", "*LandscapeOrientation: Plus90\n");
  std::string minus90 = TempPPD("minus90", "*LandscapeOrientation: Minus90\n");
  std::string any = TempPPD("any", "*LandscapeOrientation: Any\n");
  std::string none = Fixtures() + "/minimal/printer.ppd";
};

// The page's turn as pstops decodes it: "landscape" decides when present
// (the printer's way unless false, no or off), else orientation-requested
// 4, 5 or 6; libcups takes Minus90 for Any, none and no PPD.
TEST(PageOptions, TurnAsPstopsDecodesIt) {
  const TurnPPDs ppd;
  const int P = PageOptions::kPortrait, L = PageOptions::kLandscape, R = PageOptions::kReverseLandscape,
            H = PageOptions::kReversePortrait;
  struct {
    std::string ppd, options;
    int orientation, landscapeTurn;
  } cases[] = {
      {ppd.plus90, "", P, L},
      {ppd.plus90, "landscape", L, L},
      {ppd.minus90, "landscape", R, R},
      {ppd.any, "landscape", R, R},
      {ppd.none, "landscape", R, R},
      {"", "landscape", R, R},
      {ppd.plus90, "Landscape=yes orientation-requested=5", L, L},  // landscape wins, any letter case
      {ppd.plus90, "landscape=false orientation-requested=4", P, L},
      {ppd.plus90, "landscape=Off orientation-requested=6", P, L},
      {ppd.minus90, "orientation-requested=3", P, R},
      {ppd.minus90, "orientation-requested=4", L, R},  // IPP's 4 is anticlockwise whatever the printer
      {ppd.plus90, "orientation-requested=5", R, L},
      {ppd.minus90, "orientation-requested=6", H, R},
      {ppd.minus90, "orientation-requested=7", P, R},
      {ppd.minus90, "orientation-requested=landscape", P, R},
  };
  for (const auto& c : cases) {
    UsePPD(c.ppd);
    NewJob(c.options);
    EXPECT_EQ(J().pageOptions.orientation, c.orientation) << c.ppd << " " << c.options;
    EXPECT_EQ(J().pageOptions.landscapeTurn, c.landscapeTurn) << c.ppd << " " << c.options;
  }
  UsePPD("");
}

// CUPS's form: the drawing is turned as CUPS's chain turned the page, from
// the same options and PPD, and centred on the sheet as the start point is
// computed for that frame. Which filter laid the page out comes from the
// document's type: pstops (PostScript, and without a type) turns by the
// options, else the stored orientation says how the application turned it;
// pdftopdf (a PDF, a banner) turns by the options and then a page wider
// than tall (a landscape orientation stored by the dialog) the printer's
// way; a text is laid out by texttopdf as the options ask, and turned by
// them alone; nothing turns a job sent as CUPS's PostScript.
TEST(Watermark, CupsFormTurnsWithThePage) {
  const TurnPPDs ppd;
  const std::string plus = "595 0 translate 90 rotate\n", minus = "0 842 translate -90 rotate\n",
                    half = "595 842 translate 180 rotate\n";
  const std::string portraitStart = "197.50 396.00 moveto\n", landscapeStart = "321.00 272.50 moveto\n";
  struct {
    const char* name;
    const char* type;  // CONTENT_TYPE; null: none
    std::string ppd;
    int orientation;  // stored
    std::string options;
    std::string frame, start;
  } cases[] = {
      {"portrait", "application/postscript", ppd.plus90, 1, "", "", portraitStart},
      {"stored landscape", "application/postscript", ppd.plus90, 2, "", plus, landscapeStart},
      {"stored reverse landscape", "application/postscript", ppd.plus90, 4, "", minus, landscapeStart},
      {"-o landscape, Plus90", "application/postscript", ppd.plus90, 1, "landscape", plus, landscapeStart},
      {"-o landscape, Minus90", "application/postscript", ppd.minus90, 1, "landscape", minus, landscapeStart},
      {"-o landscape, Any", "application/postscript", ppd.any, 1, "landscape", minus, landscapeStart},
      {"-o landscape, no *LandscapeOrientation", nullptr, ppd.none, 1, "landscape", minus, landscapeStart},
      {"orientation-requested 4", "application/postscript", ppd.minus90, 1, "orientation-requested=4", plus,
       landscapeStart},
      {"orientation-requested 5", "application/postscript", ppd.plus90, 1, "orientation-requested=5", minus,
       landscapeStart},
      {"orientation-requested 6", "application/postscript", ppd.plus90, 1, "orientation-requested=6", half,
       portraitStart},
      {"options before the stored orientation", "application/postscript", ppd.plus90, 2,
       "orientation-requested=5", minus, landscapeStart},
      {"landscape=false keeps the page", "application/postscript", ppd.plus90, 1,
       "landscape=false orientation-requested=4", "", portraitStart},
      {"landscape=false, the stored orientation", "application/postscript", ppd.plus90, 4,
       "landscape=false orientation-requested=4", minus, landscapeStart},
      {"a text: as pstops", "text/plain", ppd.minus90, 1, "landscape", minus, landscapeStart},
      // texttopdf lays a text out as asked: a landscape orientation the
      // dialog stored for a document of its own says nothing of it.
      {"a text, stored landscape", "text/plain", ppd.plus90, 2, "", "", portraitStart},
      {"a text, stored landscape, half turn asked", "text/plain", ppd.plus90, 4, "orientation-requested=6", half,
       portraitStart},
      // pdftopdf: a portrait page turned a quarter lies wide and is turned
      // again the printer's way.
      {"PDF", "application/pdf", ppd.plus90, 1, "", "", portraitStart},
      {"PDF, -o landscape, Plus90", "application/pdf", ppd.plus90, 1, "landscape", half, portraitStart},
      {"PDF, -o landscape, Minus90", "application/pdf", ppd.minus90, 1, "landscape", half, portraitStart},
      {"PDF, orientation-requested 4, Plus90", "application/pdf", ppd.plus90, 1, "orientation-requested=4", half,
       portraitStart},
      {"PDF, orientation-requested 4, Minus90", "application/pdf", ppd.minus90, 1, "orientation-requested=4", "",
       portraitStart},
      {"PDF, orientation-requested 5, Plus90", "application/pdf", ppd.plus90, 1, "orientation-requested=5", "",
       portraitStart},
      {"PDF, orientation-requested 6", "application/pdf", ppd.minus90, 1, "orientation-requested=6", half,
       portraitStart},
      // A banner goes through pdftopdf as the PDF bannertopdf makes of it.
      {"banner, -o landscape, Minus90", "application/vnd.cups-pdf-banner", ppd.minus90, 1, "landscape", half,
       portraitStart},
      // ... and a page wider than tall (the dialog's landscape) is turned
      // the printer's way unless the options turn it upright.
      {"wide PDF, Plus90", "application/pdf", ppd.plus90, 2, "", plus, landscapeStart},
      {"wide PDF, Minus90", "application/pdf", ppd.minus90, 2, "", minus, landscapeStart},
      {"wide PDF, reverse landscape stored, Plus90", "application/pdf", ppd.plus90, 4, "", plus, landscapeStart},
      {"wide PDF, -o landscape, Minus90", "application/pdf", ppd.minus90, 2, "landscape", minus, landscapeStart},
      {"wide PDF, orientation-requested 4, Minus90", "application/pdf", ppd.minus90, 4, "orientation-requested=4",
       plus, landscapeStart},
      {"wide PDF, orientation-requested 6, Plus90", "application/pdf", ppd.plus90, 2, "orientation-requested=6",
       minus, landscapeStart},
      {"wide PDF, orientation-requested 6, Minus90", "application/pdf", ppd.minus90, 2, "orientation-requested=6",
       plus, landscapeStart},
      // CUPS's PostScript sent as it is: nothing turned the page.
      {"unfiltered, -o landscape", "application/vnd.cups-postscript", ppd.plus90, 1, "landscape", "",
       portraitStart},
      {"unfiltered, stored landscape", "application/vnd.cups-postscript", ppd.plus90, 2, "landscape", plus,
       landscapeStart},
      // Upright, the frame is the sheet's whatever the dialog stored.
      {"stored reverse portrait", "application/postscript", ppd.plus90, 3, "", "", portraitStart},
      {"no stored orientation", "application/postscript", ppd.plus90, -1, "", "", portraitStart},
      {"an orientation the dialog never stores", "application/postscript", ppd.plus90, 7, "", "", portraitStart},
  };
  for (const auto& c : cases) {
    UsePPD(c.ppd);
    if (c.type)
      setenv("CONTENT_TYPE", c.type, 1);
    else
      unsetenv("CONTENT_TYPE");
    NewJob(c.options);
    const std::string setup = CupsFormDrawing(c.orientation);
    EXPECT_NE(setup.find("gsave initgraphics\n" + c.frame + "0.00 0.00 0.00 setrgbcolor\n"), std::string::npos)
        << c.name << "\n" << setup;
    EXPECT_NE(setup.find("/Helvetica 40 selectfont\n" + c.start), std::string::npos) << c.name << "\n" << setup;
  }
  unsetenv("CONTENT_TYPE");
  UsePPD("");
}

// What the job's form says, as read from its prolog: which page ends of
// the dialog system's it defines (each with its save variable), and whether
// it keeps the matrix it had before its pages ("currentmatrix" run outside
// a procedure, as psutils' prolog does; not inside a procedure, a string or
// a comment, nor an immediately evaluated name).
TEST(Watermark, FormReadFromTheProlog) {
  struct {
    const char* name;
    std::string prolog;
    JobForm::Kind kind;
    bool ep, endp, keepsMatrix;
  } cases[] = {
      {"ep with pgsave", "/pgsave 0 def /ep{pgsave restore}def\n", JobForm::Dialog, true, false, false},
      {"endp with pm", "/pm 0 def\n/endp{pm restore}def\n", JobForm::Dialog, false, true, false},
      {"both", "/ep{}def /pgsave 0 def /endp{}def /pm 0 def\n", JobForm::Dialog, true, true, false},
      {"ep without pgsave", "/ep{}def /pm 0 def\n", JobForm::Cups, false, false, false},
      {"endp without pm", "/endp{}def /pgsave 0 def\n", JobForm::Cups, false, false, false},
      {"ep with pgsave, endp without pm", "/ep{}def /pgsave 0 def /endp{}def\n", JobForm::Dialog, true, false,
       false},
      {"psutils' prolog", "userdict begin\n/PStoPSmatrix matrix currentmatrix def\nend\n", JobForm::Cups, false,
       false, true},
      {"kept in a line's last piece", std::string(8064, ' ') + "/M matrix currentmatrix def\n", JobForm::Cups, false,
       false, true},
      {"inside a procedure", "/BP{/M matrix currentmatrix def}def\n/P{{currentmatrix}if}def\n", JobForm::Cups,
       false, false, false},
      {"a longer name, a string, a comment", "/currentmatrixes 1 def (currentmatrix) pop % currentmatrix\n",
       JobForm::Cups, false, false, false},
      {"immediately evaluated", "//currentmatrix pop\n", JobForm::Cups, false, false, false},
      {"after a procedure closed", "/P{matrix}def matrix currentmatrix pop\n", JobForm::Cups, false, false, true},
  };
  for (const auto& c : cases) {
    JobPageEndNames names;
    DefinitionReader reader(&names);
    size_t at = 0;
    while (at < c.prolog.size()) {
      size_t end = c.prolog.find('\n', at);
      // A long line comes in pieces, as the copy hands it over.
      for (size_t p = at; p < end; p += 8065) reader.Feed(c.prolog.data() + p, std::min<size_t>(8065, end - p));
      reader.EndLine();
      at = end + 1;
    }
    const JobForm form = JobFormOfNames(names);
    EXPECT_EQ(form.kind(), c.kind) << c.name;
    EXPECT_EQ(form.definesEp(), c.ep) << c.name;
    EXPECT_EQ(form.definesEndp(), c.endp) << c.name;
    EXPECT_EQ(form.keepsMatrix(), c.keepsMatrix) << c.name;
  }
}

// A job that keeps its own matrix (psnup's) and is turned by pstops gets a
// watch on its setmatrix and two drawings: the one for a page that set a
// matrix with the sheet's own axes (turned as the stored orientation says),
// the other turned as pstops turned the page; the EndPage procedure clears
// the page's note. Any other job gets the one drawing, as without the kept
// matrix.
TEST(Watermark, KeptMatrixWatchedOnlyWherePstopsTurns) {
  const TurnPPDs ppd;
  const std::string plus = "595 0 translate 90 rotate\n", minus = "0 842 translate -90 rotate\n",
                    half = "595 842 translate 180 rotate\n";
  const std::string portraitStart = "197.50 396.00 moveto\n", landscapeStart = "321.00 272.50 moveto\n";
  const std::string drawing = "0.00 0.00 0.00 setrgbcolor\n/Helvetica 40 selectfont\n";
  const std::string watch = "userdict/ywxWMOwn currentglobal true setglobal[false]exch setglobal put\n";
  struct {
    const char* name;
    const char* type;
    std::string ppd;
    int orientation, onlyFirst;
    std::string options;
    bool watched;
    std::string own, turned;  // frame and start of each drawing
  } cases[] = {
      {"-o landscape", "application/postscript", ppd.plus90, 1, 0, "landscape", true, drawing + portraitStart,
       plus + drawing + landscapeStart},
      {"orientation-requested 5, first page only", "application/postscript", ppd.plus90, 1, 1,
       "orientation-requested=5", true, drawing + portraitStart, minus + drawing + landscapeStart},
      {"orientation-requested 6", nullptr, ppd.minus90, 1, 0, "orientation-requested=6", true,
       drawing + portraitStart, half + drawing + portraitStart},
      {"stored landscape, upside down", "application/postscript", ppd.plus90, 2, 0, "orientation-requested=6",
       true, plus + drawing + landscapeStart, half + drawing + portraitStart},
      {"no turn asked", "application/postscript", ppd.plus90, 1, 0, "", false, "", drawing + portraitStart},
      {"the turn the dialog stored", "application/postscript", ppd.plus90, 2, 0, "landscape", false, "",
       plus + drawing + landscapeStart},
      {"a PDF: pdftopdf turned it", "application/pdf", ppd.plus90, 1, 0, "landscape", false, "",
       half + drawing + portraitStart},
  };
  for (const auto& c : cases) {
    UsePPD(c.ppd);
    if (c.type)
      setenv("CONTENT_TYPE", c.type, 1);
    else
      unsetenv("CONTENT_TYPE");
    NewJob(c.options);
    const std::string setup = CupsFormDrawing(c.orientation, c.onlyFirst, "(W)", true);
    ResetWatermarkState(J());
    const std::string plain = CupsFormDrawing(c.orientation, c.onlyFirst, "(W)", false);
    EXPECT_EQ(setup.find(watch) != std::string::npos, c.watched) << c.name << "\n" << setup;
    if (!c.watched) {
      EXPECT_EQ(setup, plain) << c.name;
      EXPECT_NE(setup.find("initgraphics\n" + c.turned), std::string::npos) << c.name << "\n" << setup;
      continue;
    }
    const std::string open = c.onlyFirst ? "{//ywxWMFirst 0 false put gsave initgraphics\n" : "{gsave initgraphics\n";
    EXPECT_NE(setup.find(open + "//ywxWMOwn 0 get{\n" + c.own), std::string::npos) << c.name << "\n" << setup;
    EXPECT_NE(setup.find("grestore\n}{\n" + c.turned), std::string::npos) << c.name << "\n" << setup;
    EXPECT_NE(setup.find(c.onlyFirst ? "grestore\n}ifelse\n}if//ywxWMOwn 0 false put}if//ywxWMOld exec}bind"
                                     : "grestore\n}ifelse\n//ywxWMOwn 0 false put}if//ywxWMOld exec}bind"),
              std::string::npos)
        << c.name << "\n" << setup;
    EXPECT_NE(setup.find("\nuserdict/ywxWMOld undef userdict/ywxWMOwn undef\nend\n"), std::string::npos) << c.name;
  }
  unsetenv("CONTENT_TYPE");
  UsePPD("");
}

// The PostScript tokens of a text: strings, hex strings and comments as
// one token each, names, numbers and the delimiters.
std::vector<std::string> PostScriptTokens(const std::string& ps) {
  std::vector<std::string> tokens;
  size_t i = 0;
  const auto delimiter = [](char c) { return std::strchr("()<>[]{}/% \t\r\n", c) != nullptr; };
  while (i < ps.size()) {
    const char c = ps[i];
    size_t j = i + 1;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '(') {
      for (int depth = 1; j < ps.size() && depth > 0; ++j) {
        if (ps[j] == '\\') ++j;
        else if (ps[j] == '(') ++depth;
        else if (ps[j] == ')') --depth;
      }
    } else if (c == '%') {
      j = ps.find('\n', i);
      if (j == std::string::npos) j = ps.size();
    } else if ((c == '<' || c == '>') && i + 1 < ps.size() && ps[i + 1] == c) {
      j = i + 2;
    } else if (c == '<') {
      j = ps.find('>', i) + 1;
    } else if (!std::strchr("[]{}", c)) {
      while (j < ps.size() && !delimiter(ps[j])) ++j;
      if (c == '/' && j < ps.size() && ps[j] == '/' && j == i + 1)
        for (++j; j < ps.size() && !delimiter(ps[j]);) ++j;
    }
    tokens.push_back(ps.substr(i, j - i));
    i = j;
  }
  return tokens;
}

// CUPS's form names no operator the job could have redefined in userdict
// (psnup redefines initgraphics, initmatrix and defaultmatrix, pstops
// setpagedevice): every line it writes, at the end of the setup and before
// a page, is one bracket "systemdict begin" ... "end", with no other
// "begin" or "end" inside, so every name in it finds the interpreter's own
// operator first, and the EndPage procedure is bound there. The job's
// names it reaches are its own, taken immediately (//ywx...). A text with
// brackets and those words is a string, not a name.
TEST(Watermark, CupsFormNamesOnlyTheSystemsOperators) {
  const TurnPPDs ppd;
  const char* requests[] = {"", "landscape", "orientation-requested=6", "orientation-requested=4"};
  for (int onlyFirst = 0; onlyFirst <= 1; ++onlyFirst) {
    for (const char* request : requests) {
      UsePPD(ppd.plus90);
      NewJob(request);
      auto at = [](int event) {
        return Capture([event](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), event, 0, f); });
      };
      const std::string blocks[] = {CupsFormDrawing(2, onlyFirst, "(\\(end\\) begin initgraphics)"),
                                    at(kEventFirstPageBegins), at(kEventPageBegins)};
      ASSERT_NE(blocks[0], "") << request;
      for (const std::string& block : blocks) {
        if (block.empty()) continue;
        const std::vector<std::string> t = PostScriptTokens(block);
        const std::string where = std::string(request) + (onlyFirst ? ", first page only" : "") + "\n" + block;
        ASSERT_GE(t.size(), 3u) << where;
        EXPECT_EQ(t[0], "systemdict") << where;
        EXPECT_EQ(t[1], "begin") << where;
        EXPECT_EQ(t.back(), "end") << where;
        for (size_t k = 2; k + 1 < t.size(); ++k) {
          EXPECT_TRUE(t[k] != "begin" && t[k] != "end" && t[k] != "def") << t[k] << " inside: " << where;
          if (t[k].rfind("//", 0) == 0) {
            EXPECT_EQ(t[k].rfind("//ywx", 0), 0u) << t[k] << ": " << where;
          }
        }
        if (&block == &blocks[0]) {
          const std::string bound = "}bind>>setpagedevice\n";
          EXPECT_NE(block.find("<</EndPage{"), std::string::npos) << where;
          EXPECT_NE(block.find(bound), std::string::npos) << where;
        }
      }
      EXPECT_EQ(blocks[1].empty(), !onlyFirst) << request;
    }
  }
  UsePPD("");
}

// A font size the drawing cannot take (0 or below, absent, a text that is
// no number) becomes the panel's smallest in either form of the job, read
// from the options as the program reads them; every size the panel writes
// stands as it was stored.
TEST(Watermark, FontSizesTheDrawingCannotTake) {
  struct {
    const char* stored;  // null: no size among the options
    const char* drawn;
  } sizes[] = {
      {"0", "7"},  {"-12", "7"}, {"abc", "7"},   {nullptr, "7"},
      {"7", "7"},  {"48", "48"}, {"600", "600"}, {"72.000000", "72"},  // the panel's own form
  };
  struct {
    const char* name;
    JobPageEndNames names;
    int event;
  } forms[] = {
      {"dialog form, ep", {true, true, false, false}, kEventEp},
      {"dialog form, endp", {false, false, true, true}, kEventEndp},
      {"CUPS's form", {}, kEventEndSetup},
  };
  for (const auto& size : sizes) {
    for (const auto& form : forms) {
      ReadTickets(P + "WMARKNameTicket=W " + P + "WMARKTypeTicket=0 " + P + "WMARKFontTicket=Helvetica " +
                  (size.stored ? P + "WMARKFontSizeTicket=" + size.stored : std::string()));
      SetForm(form.names);
      const int event = form.event;
      const std::string out = Capture([event](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), event, 1, f); });
      EXPECT_NE(out.find("\n/Helvetica " + std::string(size.drawn) + " selectfont\n"), std::string::npos)
          << form.name << ", stored " << (size.stored ? size.stored : "nothing") << "\n" << out;
    }
  }
}

TEST(Watermark, ColourDensityAndLongTexts) {
  SetWatermark(0, 1);
  std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "W");
  J().psOptionWatermark.WMARKTypeTicket = 0;
  J().psOptionWatermark.WMARKColorRTicket = 0.2f;
  J().psOptionWatermark.WMARKColorGTicket = 0.4f;
  J().psOptionWatermark.WMARKColorBTicket = 1.0f;
  J().psOptionWatermark.WMARKDensityTicket = 0;  // density 0: white
  // The longest text the field holds, and a long font name: the lines stay whole.
  std::string text = "(" + std::string(253, 'W') + ")";
  std::snprintf(J().psOptionWatermark.WMARKTextTicket, 256, "%s", text.c_str());
  std::string font(255, 'F');
  std::snprintf(J().psOptionWatermark.WMARKFontTicket, 256, "%s", font.c_str());
  J().psOptionWatermark.WMARKFontSizeTicket = 60;
  std::string out = Capture([](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), kEventEp, 1, f); });
  EXPECT_NE(out.find("1.00 1.00 1.00 setrgbcolor\n"), std::string::npos);
  EXPECT_NE(out.find("/" + font + " 60 selectfont\n"), std::string::npos);
  EXPECT_NE(out.find(text + " show\ngrestore\n"), std::string::npos);
}

// ---- Job information --------------------------------------------------------------

TEST(JobInfo, WrittenOrNotByThePPD) {
  // A 64-code model list, as the setting allows; the last code matches.
  std::vector<std::string> codes;
  for (int i = 0; i < 64; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "ZT%05d", i);
    codes.push_back(code);
  }
  std::vector<const char*> models;
  for (const std::string& c : codes) models.push_back(c.c_str());
  models.push_back(nullptr);
  FilterEdition edition = kEditionK15;
  edition.modelsWithComment = models.data();

  struct {
    const char* name;
    std::string ppd;  // extra PPD lines; "-" for no PPD at all
    bool written;
  } cases[] = {
      {"no-ppd", "-", false},
      {"neither", "", false},
      {"sjis", "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", true},
      {"utf8", "*YWPrinterLanguageEncoding: \"UTF-8\"\n", false},
      {"utf8-comment", "*YWPrinterLanguageEncoding: \"UTF-8\"\n*CommentOn: \"True\"\n", true},
      {"utf8-comment-false", "*YWPrinterLanguageEncoding: \"UTF-8\"\n*CommentOn: \"False\"\n", false},
      {"model-listed", "*PCFileName: \"ZT00063.PPD\"\n", true},
      {"model-unlisted", "*PCFileName: \"ZX99999.PPD\"\n", false},
      {"model-unlisted-comment", "*PCFileName: \"ZX99999.PPD\"\n*CommentOn: \"True\"\n", true},
      {"comment-without-model", "*CommentOn: \"True\"\n", false},
  };
  for (const auto& c : cases) {
    Job job;
    job.jobPath = Fixtures() + "/minimal/job.ps";
    job.ppdPath = c.ppd == "-" ? "" : TempPPD(c.name, c.ppd);
    std::string out = RunJob(edition, job);
    EXPECT_EQ(out.find("@PJL COMMENT YWJOBINFO VERSION=1.3.0\n") != std::string::npos, c.written)
        << c.name;
    EXPECT_EQ(out.find("@PJL COMMENT YWJOBINFO END\n") != std::string::npos, c.written) << c.name;
  }
}

std::string CommentLines(const std::string& options) {
  UsePPD("");
  ReadTickets(options);
  return Capture([](FILE*) {
    OutputVQJLCommandforCommentBasic(J());
    OutputVQJLCommandOthers(J());
  });
}

TEST(JobInfo, CopiesDuplexAndLineWeight) {
  struct {
    std::string options;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"collate com.apple.print.PrintSettings.PMCopies..n.=3",
       {"JOBCOPIES=3\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"}, {}},
      {"nocollate com.apple.print.PrintSettings.PMCopies..n.=3",
       {"PAGECOPIES=3\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"}, {}},
      {"com.apple.print.PrintSettings.PMCopies..n.=3", {}, {"COPIES"}},
      {"collate", {"JOBCOPIES=1\n"}, {}},  // CUPS's copies argument
      {"", {"DUPLEXTYPE=SIMPLEX", "COLORMODE=GRAYSCALE", "RENDERMODE=GRAYSCALE"}, {"LWAD"}},
      {"sides=two-sided-short-edge", {"DUPLEXTYPE=TUMBLE"}, {}},
      {"sides=two-sided-long-edge DuplexBindingEdge..n.=0", {"DUPLEXTYPE=SIMPLEX"}, {}},
      {"sides=one-sided ZRSignature=LeftSig", {"DUPLEXTYPE=TUMBLE", "TYPE[NOBOOKLET]"}, {}},
      {"ZRSignature=None ZRSigVol=None", {"TYPE[NOBOOKLET]"}, {}},
      {"ZRSignature=RightSig ZRSigVol=None", {"TYPE[NONEDIVIDE]"}, {}},
      {"ZRSignature=RightSig ZRSigVol=12", {"TYPE[MANUALDIVIDE]:THRESHOLD[12]"}, {}},
      {"ZRStaple=SaddleStaple ZRPunch=2Holes", {"STAPLE=OFF", "PUNCH=ON"}, {}},
      {"ZRLineWeightAdjustment=Normal", {"@LWAD=0\""}, {}},
      {"ZRLineWeightAdjustment=Weakly3", {"@LWAD=3\""}, {}},
      {"ZRLineWeightAdjustment=Strongly", {}, {"LWAD"}},   // no digit
      {"ZRLineWeightAdjustment=Medium2", {}, {"LWAD"}},    // neither word
      {"ZRColorMode=Sepia", {"COLORMODE=GRAYSCALE", "RENDERMODE=GRAYSCALE"}, {}},  // no PPD option
  };
  for (const auto& c : cases) {
    std::string out = CommentLines(c.options);
    for (const std::string& p : c.present) EXPECT_NE(out.find(p), std::string::npos) << c.options << " / " << p;
    for (const std::string& a : c.absent) EXPECT_EQ(out.find(a), std::string::npos) << c.options << " / " << a;
  }
}

// Copies and collation under CUPS: the dialog's copies key first, else
// CUPS's copies argument; collation only from whole option names.
TEST(JobInfo, CopiesAndCollationFromCUPS) {
  struct {
    std::string options, copies;
    std::string lines;  // the copies lines, or "" for none
  } cases[] = {
      {"collate=true", "3", "JOBCOPIES=3\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      {"collate", "3", "JOBCOPIES=3\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      // As cupsd names them after a PPD that declares *Collate.
      {"Collate", "3", "JOBCOPIES=3\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      {"noCollate", "3", "PAGECOPIES=3\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"collate=false", "3", "PAGECOPIES=3\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"collate=Off", "2", "PAGECOPIES=2\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"collate=no", "2", "PAGECOPIES=2\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"nocollate", "2", "PAGECOPIES=2\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"nocollate=true collate=true", "2", "PAGECOPIES=2\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"multiple-document-handling=separate-documents-collated-copies", "4",
       "JOBCOPIES=4\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      {"multiple-document-handling=separate-documents-uncollated-copies", "4",
       "PAGECOPIES=4\n@PJL COMMENT YWJOBINFO JOBCOPIES=1\n"},
      {"collate=true multiple-document-handling=separate-documents-uncollated-copies", "4",
       "JOBCOPIES=4\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      {"multiple-document-handling=single-document", "4", ""},
      // Other options that only hold the word say nothing about collation.
      {"noZRUncollateSeparator", "3", ""},
      {"ZRUncollateSeparator=True", "3", ""},
      {"job-name=collate title=nocollate", "3", ""},
      // The dialog's copies key comes first.
      {"collate com.apple.print.PrintSettings.PMCopies..n.=5", "3",
       "JOBCOPIES=5\n@PJL COMMENT YWJOBINFO PAGECOPIES=1\n"},
      // The copies argument: a whole number of at least 1, else 1.
      {"collate", "0", "JOBCOPIES=1\n"},
      {"collate", "-2", "JOBCOPIES=1\n"},
      {"collate", "2x", "JOBCOPIES=1\n"},
      {"collate", "", "JOBCOPIES=1\n"},
      {"collate", "99999999999", "JOBCOPIES=2147483647\n"},
  };
  for (const auto& c : cases) {
    UsePPD("");
    ReadTickets(c.options, c.copies);
    std::string out = Capture([](FILE*) { OutputVQJLCommandforCommentBasic(J()); });
    if (c.lines.empty()) {
      EXPECT_EQ(out.find("COPIES"), std::string::npos) << c.options << " / " << c.copies;
    } else {
      EXPECT_NE(out.find("@PJL COMMENT YWJOBINFO " + c.lines), std::string::npos)
          << c.options << " / " << c.copies << "\n" << out;
    }
  }
}

TEST(JobInfo, BookletDirection) {
  UsePPD(TempPPD("booklet", "*YWPrinterLanguageEncoding: \"UTF-8\"\n"));
  struct {
    std::string options;
    const char* direction;
  } cases[] = {
      {"number-up=2", "LANDSCAPE"},                           // orientation absent reads 1
      {"number-up=6 orientation-requested=3", "PORTRAIT"},
      {"number-up=4 orientation-requested=4", "LANDSCAPE"},
      {"number-up=4 orientation-requested=3", "PORTRAIT"},
      {"number-up=16 orientation-requested=5", "LANDSCAPE"},
      {"orientation-requested=4", "LANDSCAPE"},              // n-up text "1"
  };
  for (const auto& c : cases) {
    ReadTickets(c.options);
    std::string out = Capture([](FILE*) { OutputVQJLCommandforBooklet(J()); });
    EXPECT_EQ(out, std::string("@PJL SET JOBATTR=\"@DIND=") + c.direction + "\"\n") << c.options;
  }
  // A Shift-JIS printer gets no booklet lines.
  UsePPD(TempPPD("booklet-sjis", "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n"));
  ReadTickets("number-up=2 ZRSignature=LeftSig");
  EXPECT_EQ(Capture([](FILE*) { OutputVQJLCommandforBooklet(J()); }), "");
  UsePPD("");
}

// ---- Special pages ------------------------------------------------------------------

TEST(SpecialPages, FieldsRunToTheNextCommaAndRepeatTheRest) {
  char field[kSpecialPageFieldMax + 1];
  const char* value = "a,,bc";
  EXPECT_EQ(getOneValue(value, field, sizeof field), 2);
  EXPECT_STREQ(field, "a");
  EXPECT_EQ(getOneValue(value + 2, field, sizeof field), 1);
  EXPECT_STREQ(field, "");
  EXPECT_EQ(getOneValue(value + 3, field, sizeof field), 0);
  EXPECT_STREQ(field, "bc");
  EXPECT_EQ(getOneValue(nullptr, field, sizeof field), -1);
  std::string longField(80, 'z');
  EXPECT_EQ(getOneValue((longField + ",x").c_str(), field, sizeof field), 81);
  EXPECT_EQ(std::string(field), std::string(49, 'z'));
}

std::string Ticket(const std::string& options) {
  ReadTickets(options);
  return Capture([](FILE*) { InjectVQIFCommandSP(J()); });
}

TEST(SpecialPages, CountsDecideTheDocument) {
  EXPECT_EQ(Ticket(""), "");
  EXPECT_EQ(Ticket(P + "VQIFCoverCountTicket=0 " + P + "VQIFInsertionCountTicket=-4"), "");
  // A short record: the last field is read again for the fields after it.
  std::string out = Ticket(P + "VQIFCoverCountTicket=1 " + P + "VQIFCoverValueTicket_0=1,1,Back");
  EXPECT_NE(out.find("<cover-type syntax=\"keyword\">Back</cover-type>"), std::string::npos);
  EXPECT_NE(out.find("<media-type syntax=\"keyword\">Back</media-type>"), std::string::npos);
  EXPECT_NE(out.find("<y-dimension syntax=\"integer\">Back</y-dimension>"), std::string::npos);
  // Unknown side: no element; unknown kind: an empty cover element.
  out = Ticket(P + "VQIFCoverCountTicket=2 " + P + "VQIFCoverValueTicket_0=2,0,X,Y " + P +
               "VQIFCoverValueTicket_1=0,7,X,Y");
  EXPECT_NE(out.find("  <job-template-attributes>\n    <cover-front syntax=\"collection\">\n"
                     "    </cover-front>\n  </job-template-attributes>\n"),
            std::string::npos);
}

TEST(SpecialPages, HugeCountsAreBounded) {
  // Only the records that exist are written; the loop stops at the bound.
  std::string out = Ticket(P + "VQIFExceptionCountTicket=2147483647 " + P +
                           "VQIFExceptionValueTicket_998=0,1,1,1,1,one-sided,Plain " + P +
                           "VQIFExceptionValueTicket_999=0,2,2,2,2,one-sided,Plain");
  EXPECT_NE(out.find("<sides syntax=\"keyword\">one-sided</sides>"), std::string::npos);
  EXPECT_EQ(out.find("<lower-bound syntax=\"integer\">2</lower-bound>"), std::string::npos);
}

TEST(SpecialPages, TextsStayUTF8AndAreCutOnACharacterBoundary) {
  std::string e30;
  for (int i = 0; i < 30; ++i) e30 += "\xc3\xa9";  // 60 bytes of e-acute
  std::string out = Ticket(P + "VQIFInsertionCountTicket=1 " + P +
                           "VQIFInsertionValueTicket_0=0,1,1,Papier\xc3\xa9" + e30);
  // "Papier" + 21 characters of two bytes: 48 bytes, the 49th would split one.
  std::string kept = "Papier\xc3\xa9";
  for (int i = 0; i < 20; ++i) kept += "\xc3\xa9";
  EXPECT_NE(out.find("<media-type syntax=\"name\">" + kept + "</media-type>"), std::string::npos);
}

TEST(SpecialPages, XMLEscaping) {
  char out[64] = "";
  AppendXMLEscaped("a<b>&\"c'\x01", out, sizeof out);
  EXPECT_STREQ(out, "a&lt;b&gt;&amp;&quot;c&apos;");
}

}  // namespace

namespace {

TEST(Readers, UTF8TwinsKeepTheIDsInUTF8) {
  // U+00E9 has other bytes in Shift-JIS X0213 than in UTF-8: the twin keeps
  // the UTF-8 bytes of the user ID, the domain name is still converted.
  const std::string id = "/195/169/97";  // "\xc3\xa9" "a", escaped
  NewJob(P + "JBAUserIDTextEditTicket=" + id + " " + P + "JBADomainNameTextEditTicket=" + id);
  J().tickets = &kTicketsK15ForUTF8;
  ResetOptionRecords(J());
  JBAGetTicketFromPDE(J());
  EXPECT_STREQ(J().vqjlOptionJBA.JBAUserIDTextEditTicket, "\xc3\xa9" "a");
  EXPECT_STRNE(J().vqjlOptionJBA.JBADomainNameTextEditTicket, "\xc3\xa9" "a");  // converted
  EXPECT_EQ(kTicketsK15ForUTF8.jbaCommon.count, 34);
  EXPECT_EQ(kTicketsK15ForUTF8.printType.count, 8);
}

}  // namespace

namespace {

TEST(PrintType, RowsWithoutTheirOptionalValues) {
  struct {
    std::string options;
    std::string lines;
  } cases[] = {
      // Mailbox without password or document-name type.
      {"PrintTypeTicketKey=5 PrintTypeMBNTicketKey=12",
       "@PJL SET HOLD=BOXSTORE\n@PJL SET BOXNUMBER=12\r\n"},
      // Mailbox without a number: the number is the template's first value.
      {"PrintTypeTicketKey=5", "@PJL SET HOLD=BOXSTORE\n"},
      // No print type at all: the rows for "not normal" still apply.
      {"PrintTypeUserNameTicketKey=abc DocumentNameTypeTicketKey=2 DocumentNameTicketKey=Doc",
       "@PJL SET USERNAME=\"abc\"\r\n@PJL SET JOBNAME=\"Doc\"\r\n"},
      // Secure without user name: nothing is held.
      {"PrintTypeTicketKey=2 PrintTypePasswordTicketKey=xyz", ""},
      // Unknown print type: only the rows that exclude the known ones.
      {"PrintTypeTicketKey=9 PrintTypeUserNameTicketKey=abc", "@PJL SET USERNAME=\"abc\"\r\n"},
  };
  for (const auto& c : cases) {
    std::string options, word;
    std::istringstream words(c.options);
    while (words >> word) options += P + word + " ";
    ReadTickets(options);
    std::string out = Capture([](FILE*) { PrintTypeOutputVQJLCommandFromFilter(J()); });
    EXPECT_EQ(Visible(out), Visible(c.lines)) << c.options;
  }
}

}  // namespace

namespace {

TEST(Accounting, LongValuesKeepTheirClosingQuoteAndLineEnd) {
  // A 254-byte password would push the line past 229 characters: the value
  // is shortened, the line keeps its quote and CR LF.
  ReadTickets(P + "JBAManageTypeListTicketKey=2 " + P + "JBAUserSettingRadioBtnTicket=1 " + P +
              "JBAUserIDListCtrlTicket=2 " + P + "JBAUserIDTextEditTicket=bob " + P +
              "JBAUserPasswordTextEditTicket=" + std::string(254, 'p'));
  std::string out = Capture([](FILE*) { JBAOutputVQJLCommandFromFilter(J()); });
  const std::string head = "@PJL SET JOBATTR=\"@JOEP=";
  size_t at = out.find(head);
  ASSERT_NE(at, std::string::npos);
  size_t end = out.find("\r\n", at);
  ASSERT_NE(end, std::string::npos);
  std::string line = out.substr(at, end + 2 - at);
  EXPECT_LE(line.size(), 229u);
  EXPECT_EQ(line.substr(line.size() - 3), "\"\r\n");
  EXPECT_EQ(line.find_first_not_of('p', head.size()), line.size() - 3);
}

// ---- Faults found by an outside campaign -------------------------------------------

// A watermark text or font that carries a universal exit and PJL commands
// stays inside the PostScript: the text becomes a well-formed string, the
// font a name, so no byte of it can end the printer language.
TEST(Watermark, JobTextsStayInsideThePostScript) {
  struct Case {
    const char* what;
    std::string text, font;
    std::string show, select;  // the show and selectfont lines
  } cases[] = {
      {"finished string", "(PAID 100%%)", "Helvetica", "(PAID 100%) show", "/Helvetica 48 selectfont"},
      {"string closed early, commands after it",
       "(a)\n\x1b%-12345X@PJL SET COPIES=99\n(", "Helvetica", "(a) show", "/Helvetica 48 selectfont"},
      {"control bytes inside", "(a\x1b%-12345X\r\n@PJL)", "Helvetica", "(a\\033%-12345X\\015\\012@PJL) show",
       "/Helvetica 48 selectfont"},
      {"bare text with parentheses", "x) show (y", "Helvetica", "(x\\) show \\(y) show", "/Helvetica 48 selectfont"},
      {"hexadecimal string", "<41 42\n\x1bZ>junk", "Helvetica", "<4142> show", "/Helvetica 48 selectfont"},
      {"font with a command", "(a)", "Helvetica\n\x1b%-12345X@PJL ECHO", "(a) show",
       "/Helvetica-12345X@PJLECHO 48 selectfont"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWatermark(0, 1);
    std::snprintf(J().psOptionWatermark.WMARKNameTicket, 256, "W");
    J().psOptionWatermark.WMARKTypeTicket = 0;
    J().psOptionWatermark.WMARKDensityTicket = 100;
    J().psOptionWatermark.WMARKFontSizeTicket = 48;
    std::snprintf(J().psOptionWatermark.WMARKTextTicket, 256, "%s", c.text.c_str());
    std::snprintf(J().psOptionWatermark.WMARKFontTicket, 256, "%s", c.font.c_str());
    std::string out = Capture([](FILE* f) { WatermarkOutputPSCommandFromFilter(J(), kEventEp, 1, f); });
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << Visible(out);
    EXPECT_EQ(out.find("\n@PJL"), std::string::npos) << Visible(out);
    EXPECT_NE(out.find("\n" + c.show + "\n"), std::string::npos) << Visible(out);
    EXPECT_NE(out.find("\n" + c.select + "\n"), std::string::npos) << Visible(out);
  }
}

// Separator pages and the booklet shift go into PostScript as numbers only.
TEST(FeaturePS, NumbersOnlyInTheBlocks) {
  ReadTickets(P + "SeparatorPageListTicket=2 " + P + "SeparatorPageTicket='2 5]put (x) show [9' " + P +
              "BookletMarginSwitchTicket=1 " + P + "BookletMarginMMShiftTicket='5)x'");
  std::string out = Capture([](FILE* f) {
    FeaturesOutputSeparatorPages(J(), f);
    FeaturesOutputAutoFit(J(), f);
  });
  EXPECT_NE(out.find("/SeparatorPages[2 5   9]put"), std::string::npos) << out;
  EXPECT_NE(out.find("\n5.000/Custom/ProcSet"), std::string::npos) << out;
  EXPECT_EQ(out.find("show"), std::string::npos) << out;
}

// A cut at a field's byte limit never keeps the lead byte of a split
// Shift-JIS character, which would swallow the closing quote of its line.
TEST(Accounting, ShiftJISCutsKeepWholeCharacters) {
  const std::string a = "\xe3\x81\x82";  // one character, two bytes in Shift-JIS
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const std::string user = P + "JBAManageTypeListTicketKey=2 " + P + "JBAUserSettingRadioBtnTicket=1 ";
  struct Case {
    const char* what;
    std::string options, login;
    const char* prefix;
    std::string value;  // the line's value in Shift-JIS
  } cases[] = {
      {"login name, 32 bytes", user + P + "JBAUserIDListCtrlTicket=1", "a" + repeat(a, 16),
       "@PJL SET JOBATTR=\"@JOAU=", "a" + repeat("\x82\xa0", 15)},
      {"storage password, 16 bytes",
       user + P + "JBAStorageIDTextEditTicket=s1 " + P + "JBAStoragePasswordTextEditTicket=a" + repeat(a, 8),
       "alice", "@PJL SET JOBATTR=\"@ACEP=", "a" + repeat("\x82\xa0", 7)},
      {"offset-stacking pages, 5 bytes",
       P + "OffsetStackingListTicket=4 " + P + "OffsetStackingPagesLArrowTicket=aa" + repeat(a, 3), "alice",
       "@PJL SET JOBATTR=\"@OCSN=", "aa\x82\xa0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job job;
    job.options = c.options;
    job.jobPath = Fixtures() + "/minimal/job.ps";
    job.user = c.login;
    std::string out = RunJob(kEditionK15, job);
    size_t at = out.find(c.prefix);
    ASSERT_NE(at, std::string::npos) << Visible(out);
    std::string value = out.substr(at + strlen(c.prefix));
    value = value.substr(0, value.find('"'));
    EXPECT_EQ(Visible(value), Visible(c.value));
  }
}

// Perfect-binding lines and the n-up and booklet comments keep the PJL line
// limit: a long option value is shortened, the line keeps its end.
TEST(PerfectBinding, LongValuesKeepTheLineLimit) {
  const std::string v(255, 'V');
  Job job;
  job.options = "ZRPBindPosition=BindLeft ZRPBindTrimming=None ZRPBindPageSize=" + v +
                " ZRPBindCoverMediaType=" + v + " number-up=" + v + " ZRSignature=LeftSig ZRSigVol=" + v;
  job.jobPath = Fixtures() + "/minimal/job.ps";
  job.ppdPath = TempPPD("long-values", "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n");
  std::string out = RunJob(kEditionK15, job);
  std::string header = out.substr(0, out.find("@PJL ENTER LANGUAGE"));
  int checked = 0;
  size_t start = 0;
  for (size_t end; (end = header.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = header.substr(start, end + 1 - start);
    EXPECT_LE(line.size(), 229u) << line;
    if (line.find("VVVV") != std::string::npos) ++checked;
  }
  EXPECT_GE(checked, 4) << header;  // PBBP, PBCQ, NUP, THRESHOLD
  EXPECT_NE(header.find("@PJL SET JOBATTR=\"@PBBP=VVVV"), std::string::npos);
  EXPECT_NE(header.find("VVV]\n"), std::string::npos);
}

// The finishing the job leaves out is the queue's: each PPD option's
// default stands where the job chose none of its choices.
TEST(JobInfo, PPDDefaultsStandForChoicesLeftOut) {
  const std::string path = TempPPD(
      "finishing-defaults",
      "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n"
      "*OpenUI *ZRStaple/Staple: PickOne\n*DefaultZRStaple: 1Staple\n*ZRStaple None/None: \"\"\n"
      "*ZRStaple 1Staple/One: \"\"\n*CloseUI: *ZRStaple\n"
      "*OpenUI *ZRPunch/Punch: Boolean\n*DefaultZRPunch: True\n*ZRPunch True/On: \"\"\n"
      "*ZRPunch False/Off: \"\"\n*CloseUI: *ZRPunch\n"
      "*OpenUI *ZRLineWeightAdjustment/Line Weight: PickOne\n*DefaultZRLineWeightAdjustment: Weakly2\n"
      "*ZRLineWeightAdjustment Normal/Normal: \"\"\n*ZRLineWeightAdjustment Weakly2/Weakly 2: \"\"\n"
      "*CloseUI: *ZRLineWeightAdjustment\n"
      "*OpenUI *ZRSignature/Booklet: PickOne\n*DefaultZRSignature: LeftSig\n*ZRSignature None/None: \"\"\n"
      "*ZRSignature LeftSig/Left: \"\"\n*CloseUI: *ZRSignature\n"
      "*OpenUI *ZRSigVol/Sheets: PickOne\n*DefaultZRSigVol: 5Sheets\n*ZRSigVol None/None: \"\"\n"
      "*ZRSigVol 5Sheets/5: \"\"\n*CloseUI: *ZRSigVol\n");
  struct {
    const char* name;
    std::string options;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing chosen: the PPD's defaults", "",
       {"YWJOBINFO STAPLE=ON\n", "YWJOBINFO PUNCH=ON\n", "@LWAD=2\"\n", "TYPE[MANUALDIVIDE]:THRESHOLD[5]\n",
        "DUPLEXTYPE=TUMBLE\n"}},
      {"the job's choices", "ZRStaple=None ZRPunch=False ZRLineWeightAdjustment=Normal ZRSignature=None",
       {"YWJOBINFO STAPLE=OFF\n", "YWJOBINFO PUNCH=OFF\n", "@LWAD=0\"\n", "TYPE[NOBOOKLET]\n",
        "DUPLEXTYPE=SIMPLEX\n"}},
      {"values that are no choices", "ZRStaple=2Staples ZRPunch=Maybe ZRLineWeightAdjustment=Strongly9",
       {"YWJOBINFO STAPLE=ON\n", "YWJOBINFO PUNCH=ON\n", "@LWAD=2\"\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Job job;
    job.options = c.options;
    job.jobPath = Fixtures() + "/minimal/job.ps";
    job.ppdPath = path;
    const std::string out = RunJob(kEditionK15, job);
    for (const std::string& line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
}

// A Boolean punch or staple option left off is reported as off.
TEST(JobInfo, BooleanFinishingLeftOffIsOff) {
  const std::string ppd =
      "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n"
      "*OpenUI *ZRPunch/Punch: Boolean\n*DefaultZRPunch: False\n*ZRPunch True/On: \"\"\n"
      "*ZRPunch False/Off: \"\"\n*CloseUI: *ZRPunch\n"
      "*OpenUI *ZRStaple/Staple: Boolean\n*DefaultZRStaple: False\n*ZRStaple True/On: \"\"\n"
      "*ZRStaple False/Off: \"\"\n*CloseUI: *ZRStaple\n";
  struct Case {
    std::string options;
    const char* punch;
    const char* staple;
  } cases[] = {
      {"ZRPunch=False ZRStaple=False", "PUNCH=OFF", "STAPLE=OFF"},
      {"ZRPunch=off ZRStaple=OFF", "PUNCH=OFF", "STAPLE=OFF"},
      {"ZRPunch=True ZRStaple=True", "PUNCH=ON", "STAPLE=ON"},
      {"ZRPunch=None ZRStaple=None", "PUNCH=OFF", "STAPLE=OFF"},
  };
  const std::string path = TempPPD("boolean-finishing", ppd);
  for (const Case& c : cases) {
    Job job;
    job.options = c.options;
    job.jobPath = Fixtures() + "/minimal/job.ps";
    job.ppdPath = path;
    std::string out = RunJob(kEditionK15, job);
    EXPECT_NE(out.find(std::string("YWJOBINFO ") + c.punch + "\n"), std::string::npos) << c.options;
    EXPECT_NE(out.find(std::string("YWJOBINFO ") + c.staple + "\n"), std::string::npos) << c.options;
  }
  // A choice named False of an option that is not Boolean means what it says.
  Job job;
  job.options = "ZRPunch=False";
  job.jobPath = Fixtures() + "/minimal/job.ps";
  job.ppdPath = TempPPD("pickone-punch", "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n"
                                         "*OpenUI *ZRPunch/Punch: PickOne\n*DefaultZRPunch: None\n"
                                         "*ZRPunch None/None: \"\"\n*ZRPunch False/Odd: \"\"\n*CloseUI: *ZRPunch\n");
  EXPECT_NE(RunJob(kEditionK15, job).find("YWJOBINFO PUNCH=ON\n"), std::string::npos);
}

}  // namespace
