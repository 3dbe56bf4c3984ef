// The m15 prefilter: golden streams and its differences from k15 (the UTF-8
// branch of a UTF-8 printer, the code-set line, colour defaults from the
// PPD, the larger accounting tables, YWfprintf writing literally).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "EditionTestUtil.h"

namespace {

using namespace edtest;

// Runs the m15 edition in-process and checks its streams, first whole against golden folders and
// then line by line for single rules. M15Run holds the settings of one job; a test changes its
// fields and calls it, and each call builds a new job and, unless noPPD is set, a new temporary
// PPD. Results are read back with ValueAfter for one value, HasLine for a whole line and LinesWith
// where repeats, order or line endings matter.
const std::string P = "com.zor.qet.printsettings.";
const std::string kUEL = "\x1b%-12345X";
const char kUTF8Printer[] = "*YWPrinterLanguageEncoding: \"UTF-8\"\n";
const char kSJISPrinter[] = "*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n";

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The defaults describe a job on a UTF-8 printer, so a test that wants the other branch has to set
// ppdLines. Fields keep their values between calls, which lets a test alter one setting and run
// again.
struct M15Run {
  std::string options;
  std::string ppdLines = kUTF8Printer;
  bool noPPD = false;
  std::string user = "alice";
  std::string title = "report";
  std::string host = "maclab";

  std::string operator()() const {
    Job job;
    job.options = options;
    job.jobPath = OnePageJob();
    job.user = user;
    job.title = title;
    job.client.host = host;
    // Returns before a PPD is made, leaving the job's ppdPath at its default; ppdLines is ignored
    // in that case.
    if (noPPD) return k15test::RunJob(kEditionM15, job);
    // Deleted when this function returns, which is after RunJob has produced its result.
    TempPPD ppd("m15", ppdLines);
    job.ppdPath = ppd.path();
    return k15test::RunJob(kEditionM15, job);
  }
};

// Every header line that begins with the prefix, in order.
std::vector<std::string> LinesWith(const std::string& out, const std::string& prefix) {
  // Lines are split at LF alone, so a CR stays at the end of each result and callers can tell CR
  // LF lines from LF lines. Text after the language switch is not searched.
  std::vector<std::string> found;
  for (const std::string& l : Lines(Header(out)))
    if (l.compare(0, prefix.size(), prefix) == 0) found.push_back(l);
  return found;
}

TEST(M15Golden, StreamsAreByteExact) {
  for (const char* name : {"utf8-printer", "sjis-printer"}) {
    SCOPED_TRACE(name);
    // A failed assertion inside CheckGolden leaves that helper only, so the second folder is still
    // checked. With ZOR_UPDATE_GOLDENS=1 the expected file is rewritten and the streams are not
    // compared.
    CheckGolden(kEditionM15, Fixtures("m15") + "/" + name);
  }
}

// 40 Japanese characters: a UTF-8 printer keeps them all in @LUNA and the
// first 32 for the login @JOAU; any other printer converts to Shift-JIS and
// keeps the first 32 bytes (16 characters) for the login.
TEST(M15, UserNamesOnUTF8AndOtherPrinters) {
  const std::string hiragana = "\xe3\x81\x82";  // one character, 3 bytes in UTF-8, 2 in Shift-JIS
  const std::string forty = Repeat(hiragana, 40);
  // Four bytes in UTF-8 but two UTF-16 units. After 31 letters it would occupy units 32 and 33, so
  // a limit of 32 units leaves it out and @JOAU ends after the letters, while @LUNA keeps the
  // entire name.
  const std::string pair = "\xf0\x9f\x98\x80";  // outside the BMP: two UTF-16 units
  struct Case {
    const char* what;
    std::string ppdLines, user, luna, joau;
  } cases[] = {
      {"UTF-8 printer", kUTF8Printer, forty, forty, Repeat(hiragana, 32)},
      {"Shift-JIS printer", kSJISPrinter, forty, Repeat("\x82\xa0", 40), Repeat("\x82\xa0", 16)},
      {"a pair straddling unit 32 is left out whole", kUTF8Printer, Repeat("a", 31) + pair + "bc",
       Repeat("a", 31) + pair + "bc", Repeat("a", 31)},
      {"invalid UTF-8", kUTF8Printer, "ab\xff", "UnknownUser", "UnknownUser"},
      {"blanks only", kUTF8Printer, "  \xe3\x80\x80 ", "UnknownUser", "UnknownUser"},
  };
  // Selects the login name as the source of @JOAU. The typed user ID x is present as well and must
  // not appear, which shows that the source setting decides.
  const std::string loginOptions = P + "JBAManageTypeListTicketKey=2 " + P + "JBAUserSettingRadioBtnTicket=1 " + P +
                                   "JBAUserIDListCtrlTicket=1 " + P + "JBAInfoListTicketKey=0 " + P +
                                   "JBAInfoSetListTicketKey=0 " + P + "JBAUserIDTextEditTicket=x";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    M15Run run;
    run.options = loginOptions;
    run.ppdLines = c.ppdLines;
    run.user = c.user;
    const std::string out = run();
    // Names that are unusable, being invalid UTF-8 or blanks alone, give UnknownUser in both
    // lines. The blanks row includes the three-byte ideographic space, so testing for ASCII blanks
    // would not be enough.
    EXPECT_EQ(ValueAfter(out, "@PJL SET JOBATTR=\"@LUNA="), c.luna);
    EXPECT_EQ(ValueAfter(out, "@PJL SET JOBATTR=\"@JOAU="), c.joau);
  }
}

TEST(M15, DocumentAndHostNamesAreCutInCharacters) {
  // Twenty characters of three bytes each. The first 36 bytes expected below are therefore 12
  // whole characters.
  const std::string twenty =
      "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f\xe3\x81\x91"
      "\xe3\x81\x93\xe3\x81\x95\xe3\x81\x97\xe3\x81\x99\xe3\x81\x9b\xe3\x81\x9d\xe3\x81\x9f\xe3\x81\xa1\xe3\x81\xa4"
      "\xe3\x81\xa6\xe3\x81\xa8";
  M15Run run;
  run.options = P + "PrintTypeProductTypeTicketKey=2 " + P + "PrintTypeTicketKey=3 " + P +
                "PrintTypeUserNameTicketKey=alice " + P + "DocumentNameTypeTicketKey=1 " + P +
                "JBAManageTypeListTicketKey=2 " + P + "JBAUserSettingRadioBtnTicket=1";
  run.title = twenty;
  run.host = Repeat("h", 31) + "\xc3\xa9" + Repeat("h", 8);  // 40 characters, the 32nd two bytes
  std::string out = run();
  EXPECT_EQ(ValueAfter(out, "@PJL SET JOBATTR=\"@ACNA="), twenty.substr(0, 36));
  EXPECT_EQ(ValueAfter(out, "@PJL SET JOBNAME=\""), twenty.substr(0, 36));
  // The limit is 32 characters, not bytes: 31 letters plus the two-byte character make 33 bytes
  // and are all kept, and the eight letters after them are cut.
  EXPECT_EQ(ValueAfter(out, "@PJL SET JOBATTR=\"@CNAM="), Repeat("h", 31) + "\xc3\xa9");

  // The pair needs units 32 and 33, one more than fit, so it is dropped whole and 31 letters
  // remain.
  run.host = Repeat("h", 31) + "\xf0\x9f\x98\x80" + "hh";  // a pair on units 32 and 33
  EXPECT_EQ(ValueAfter(run(), "@PJL SET JOBATTR=\"@CNAM="), Repeat("h", 31));

  run.ppdLines = kSJISPrinter;  // other printers keep the host name whole
  run.host = Repeat("h", 40);
  EXPECT_EQ(ValueAfter(run(), "@PJL SET JOBATTR=\"@CNAM="), Repeat("h", 40));
}

// A UTF-8 printer reads its print-type and accounting texts with the UTF-8
// twins of those tables: the print-type user name stays in UTF-8 there, and
// goes to Shift-JIS on other printers.
TEST(M15, PrintTypeTextsKeptInUTF8OnUTF8Printers) {
  // Six bytes in UTF-8 and four in Shift-JIS. The same options are run against both printers, so
  // the PPD alone accounts for the difference.
  const std::string yamada = "\xe5\xb1\xb1\xe7\x94\xb0";  // two characters
  M15Run run;
  run.options = P + "PrintTypeTicketKey=2 " + P + "PrintTypeUserNameTicketKey=" + yamada + " " + P +
                "PrintTypePasswordTicketKey=MTIz";
  EXPECT_EQ(ValueAfter(run(), "@PJL SET USERNAME=\""), yamada);
  run.ppdLines = kSJISPrinter;
  EXPECT_EQ(ValueAfter(run(), "@PJL SET USERNAME=\""), "\x8e\x52\x93\x63");
}

TEST(M15, CodeSetLineOnlyForUTF8Printers) {
  struct Case {
    const char* what;
    const char* ppdLines;  // null: no PPD
    const char* line;
  } cases[] = {
      {"UTF-8", kUTF8Printer, "@PJL SET STRINGCODESET=UTF8\n"},
      {"Shift-JIS", kSJISPrinter, ""},
      {"absent", "", ""},
      {"no PPD", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    M15Run run;
    // A null entry means no PPD at all, whereas an empty one is a PPD without the language line.
    // Null must also be replaced before the assignment, because a std::string cannot be built from
    // a null pointer.
    run.noPPD = !c.ppdLines;
    run.ppdLines = c.ppdLines ? c.ppdLines : "";
    const std::string out = run();
    // The code-set line ends in LF alone, so the first CR LF is the end of the job-mode line. The
    // slice thus covers everything up to there and shows that nothing else comes between.
    EXPECT_EQ(Visible(out.substr(0, out.find("\r\n") + 2)), Visible(kUEL + c.line + "@PJL JOB MODE=PRINTER\r\n"));
  }
}

TEST(M15, ColourDefaultsFromThePPD) {
  // The %s is a marker that the lambda below replaces by text; no printf call is involved. The
  // default has to name one of the two listed choices.
  const std::string colorMode = std::string(kSJISPrinter) +
                                "*OpenUI *ZRColorMode/Color Mode: PickOne\n*DefaultZRColorMode: %s\n"
                                "*ZRColorMode Color/Color: \"\"\n*ZRColorMode Black/Black: \"\"\n"
                                "*CloseUI: *ZRColorMode\n";
  // Works on a copy of the template, so each row of the table starts with the marker still in
  // place.
  auto ppd = [&](const char* device, const char* def) {
    std::string s = colorMode;
    s.replace(s.find("%s"), 2, def);
    return s + "*ColorDevice: " + device + "\n";
  };
  struct Case {
    const char* what;
    std::string ppdLines;
    bool noPPD;
    std::string options;
    // COLOR needs both a colour device and the default Color. A monochrome device, a Black
    // default, a Black choice in the job or a missing PPD each lead to GRAYSCALE.
    const char* mode;  // RENDERMODE and COLORMODE
  } cases[] = {
      {"colour device, default Color", ppd("True", "Color"), false, "", "COLOR"},
      {"monochrome device", ppd("False", "Color"), false, "", "GRAYSCALE"},
      {"colour device, default Black", ppd("True", "Black"), false, "", "GRAYSCALE"},
      {"the job's own choice wins", ppd("True", "Color"), false, "ZRColorMode=Black", "GRAYSCALE"},
      {"no PPD", "", true, "", "GRAYSCALE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    M15Run run;
    run.ppdLines = c.ppdLines;
    run.noPPD = c.noPPD;
    run.options = c.options;
    const std::string out = run();
    EXPECT_TRUE(HasLine(out, std::string("@PJL SET RENDERMODE=") + c.mode));
    // Without a PPD just RENDERMODE is checked.
    if (!c.noPPD) {
      EXPECT_TRUE(HasLine(out, std::string("@PJL COMMENT YWJOBINFO COLORMODE=") + c.mode));
    }
  }
}

TEST(M15, AccountingRows) {
  // The trailing blank lets further options be appended directly. The ID x is set here, yet no row
  // expects it, because none selects it as the source.
  const std::string user = P + "JBAManageTypeListTicketKey=2 " + P + "JBAUserIDTextEditTicket=x ";
  const std::string login = user + P + "JBAUserSettingRadioBtnTicket=1 " + P + "JBAUserIDListCtrlTicket=1 ";
  const std::string input = user + P + "JBAUserInputRadioBtnTicket=1 " + P + "JBAInputAuthRadioBtnTicketKey=1 " +
                            P + "JBAInputUserIDTextEditTicket=bob " + P + "JBAInputUserPasswordTextEditTicket=VVZZ ";
  struct Case {
    const char* what;
    std::string options;
    // Values keep the closing quote and any CR, so the rows also fix the line endings: the
    // UnknownUser line of the InfoList 2 row ends in LF, the one of the InfoSet 8 row in CR LF. An
    // empty list means that the line must be absent.
    std::vector<std::string> joau, joep, daid, nlpp;  // the lines' values, in order
  } cases[] = {
      {"no user-ID key: the login (user-settings row 13)", "", {"alice\"\r"}, {}, {}, {}},
      {"number-up 2", "number-up=2", {"alice\"\r"}, {}, {}, {"N2\""}},
      {"InfoList 0: the login", login + P + "JBAInfoListTicketKey=0 " + P + "JBAInfoSetListTicketKey=0",
       {"alice\"\r"}, {"\"\r"}, {"\"\r"}, {}},
      {"InfoList 2 with the login source", login + P + "JBAInfoListTicketKey=2 " + P + "JBAInfoSetListTicketKey=1",
       {"UnknownUser\""}, {"\"\r"}, {"\"\r"}, {}},
      {"print-time input", input + P + "JBAInfoSetListTicketKey=1 " + P + "JBAInputAccountIDTextEditTicket=acc",
       {"bob\"\r"}, {"VVZZ\"\r"}, {"acc\"\r"}, {}},
      {"InfoSet 8 with print-time input",
       input + P + "JBAInfoSetListTicketKey=8 " + P + "JBAInputAccountIDTextEditTicket=acc",
       {"UnknownUser\"\r"}, {"\"\r"}, {"\"\r"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    M15Run run;
    run.options = c.options;
    const std::string out = run();
    // Returns all matches, so comparing the lists also catches a line written twice, which
    // ValueAfter would not show.
    auto values = [&](const std::string& prefix) {
      std::vector<std::string> v;
      for (const std::string& l : LinesWith(out, prefix)) v.push_back(l.substr(prefix.size()));
      return v;
    };
    EXPECT_EQ(values("@PJL SET JOBATTR=\"@JOAU="), c.joau);
    EXPECT_EQ(values("@PJL SET JOBATTR=\"@JOEP="), c.joep);
    EXPECT_EQ(values("@PJL SET JOBATTR=\"@DAID="), c.daid);
    EXPECT_EQ(values("@PJL SET JOBATTR=\"@NLPP="), c.nlpp);
  }
}

TEST(M15, WatermarkTextIsWrittenLiterally) {
  M15Run run;
  run.options = P + "WMARKNameTicket=41 " + P + "WMARKTypeTicket=0 " + P + "WMARKFontTicket=Helvetica " + P +
                "WMARKFontSizeTicket=48 " + P + "WMARKTextTicket='(50%)' " + P + "WMARKDensityTicket=100 " + P +
                "WMARKOnlyFirstTicket=0";
  const std::string out = run();
  // Text used as a printf format would have its percent sign taken as the start of a conversion.
  // The line feeds on both sides make sure that the text fills its line exactly, with nothing
  // added or lost.
  EXPECT_NE(out.find("\n(50%) show\n"), std::string::npos) << Visible(out);
}

}  // namespace
