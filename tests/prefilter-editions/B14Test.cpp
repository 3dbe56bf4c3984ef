// The b14 prefilter: whole-text conversion by the printer language, the
// short header (code set, print type, accounting) without job mode or end of
// job, the single-percent feature blocks, and the program's page lines,
// cancellation and errors.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CommonSource/FilterFrame/b14/EditionB14.h"
#include "EditionTestUtil.h"
#include "tests/support/Subprocess.h"

namespace {

using namespace edtest;

// Checks the b14 edition in two ways: RunB14 converts a job in-process and returns the stream,
// while Spawn and RunProgram start the built program and also expose its exit status and error
// output. A test writes its own PPD through TempPPD, runs one or more jobs against it, then cuts
// the stream at known PJL text and compares the pieces. The TempPPD object has to stay in scope
// until the run is over, because its destructor deletes the file. Table-driven tests share one PPD
// between their cases unless the PPD itself is what varies.
const std::string P = "com.zor.qoh.printsettings.";
// The hex escape ends at the percent sign, which is not a hex digit, so the string is the ESC byte
// followed by nine printable characters.
const std::string kUEL = "\x1b%-12345X";
const std::string kEncUTF8 = "*ZRPrinterLanguageEncoding: \"UTF-8\"\n";
const std::string kEncSJIS = "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n";

// An empty ppdPath stands for a job without a PPD. The defaults describe a plain one-page job by
// alice called report, so a test names just the arguments it is about; those two values then turn
// up in the expected DNAME and @LUNA lines.
std::string RunB14(const std::string& options, const std::string& ppdPath, const std::string& user = "alice",
                   const std::string& title = "report", const std::string& jobPath = OnePageJob()) {
  Job job;
  job.options = options;
  job.ppdPath = ppdPath;
  job.jobPath = jobPath;
  job.user = user;
  job.title = title;
  return k15test::RunJob(kEditionB14, job);
}

// The value after `prefix` wherever its line starts (the first header line
// follows the universal exit), or "<none>".
std::string FieldValue(const std::string& out, const std::string& prefix) {
  // The search accepts the prefix in the middle of a line, unlike ValueAfter, which wants it at
  // the start. The first match wins.
  size_t at = out.find(prefix);
  if (at == std::string::npos) return "<none>";
  at += prefix.size();
  // On a last line without a line feed, find gives npos and the huge count makes substr take the
  // rest of the text.
  std::string v = out.substr(at, out.find('\n', at) - at);
  // The CR has to go before the quote: a line ending in alice"\r first becomes alice" and then
  // alice. In the other order the quote would be hidden behind the CR and stay in the value.
  if (!v.empty() && v.back() == '\r') v.pop_back();
  if (!v.empty() && v.back() == '"') v.pop_back();
  return v;
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Each row pairs a printer language with the code-set line it should cause and with the bytes a
// UTF-8 title should turn into. The two-character title is six bytes in UTF-8 and four in
// Shift-JIS, so a wrong conversion shows up in DNAME even where the code-set line is right.
TEST(B14, CodeSetLineAndTextEncodingFollowThePrinterLanguage) {
  struct Case {
    const char* what;
    // An empty string is not the same as null: it still makes a PPD, the base fixture without
    // extra lines, and then the Shift-JIS code-set line is expected. Null runs without a PPD and
    // expects no such line.
    const char* ppdLines;  // null: no PPD
    const char* line;      // the line right after the universal exit; "" none
    const char* title;     // converted into DNAME
    const char* dname;     // "<none>": no DNAME line
  } cases[] = {
      {"UTF-8", "*ZRPrinterLanguageEncoding: \"UTF-8\"\n", "@PJL SET STRINGCODESET=\"UTF8\"\n",
       "\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
      {"absent: Shift-JIS", "", "@PJL SET STRINGCODESET=\"SJISX0208\"\n", "\xe6\x97\xa5\xe6\x9c\xac",
       "\x93\xfa\x96\x7b"},
      {"Shift-JIS", "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", "@PJL SET STRINGCODESET=\"SJISX0208\"\n",
       "\xe6\x97\xa5\xe6\x9c\xac", "\x93\xfa\x96\x7b"},
      {"Latin-1", "*ZRPrinterLanguageEncoding: \"ISOLatin1\"\n", "@PJL SET STRINGCODESET=\"HPROMAN8\"\n",
       "caf\xc3\xa9", "caf\xe9"},
      {"Latin-1 lacks the character: empty", "*ZRPrinterLanguageEncoding: \"ISOLatin1\"\n",
       "@PJL SET STRINGCODESET=\"HPROMAN8\"\n", "\xe6\x97\xa5", "<none>"},
      {"other value: no line, Shift-JIS", "*ZRPrinterLanguageEncoding: \"WindowsANSI\"\n", "",
       "\xe6\x97\xa5\xe6\x9c\xac", "\x93\xfa\x96\x7b"},
      // The name is exact: a longer attribute name is not the printer language.
      {"attribute found by exact name", "*ZRPrinterLanguageEncodingX: \"UTF-8\"\n",
       "@PJL SET STRINGCODESET=\"SJISX0208\"\n", "\xe6\x97\xa5\xe6\x9c\xac", "\x93\xfa\x96\x7b"},
      {"no PPD: no line, Shift-JIS", nullptr, "", "\xe6\x97\xa5\xe6\x9c\xac", "\x93\xfa\x96\x7b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out;
    if (c.ppdLines) {
      // The PPD lives until the end of this block, so the run has to finish here and leave its
      // result in the outer variable.
      TempPPD ppd("b14", c.ppdLines);
      out = RunB14("", ppd.path(), "alice", c.title);
    } else {
      out = RunB14("", "", "alice", c.title);
    }
    // No job-mode line: the common accounting table follows directly.
    const std::string next = std::string(c.dname) == "<none>" ? "@PJL SET JOBATTR=\"@CNAM" : "@PJL COMMENT DNAME=";
    // The slice is as long as the expected text, so an extra line between the universal exit and
    // the accounting lines makes the comparison fail. With an empty code-set line, the accounting
    // text must follow the exit sequence directly.
    EXPECT_EQ(Visible(out.substr(0, kUEL.size() + strlen(c.line) + next.size())), Visible(kUEL + c.line + next));
    // FieldValue is needed here: without a code-set line, DNAME sits on the same line as the
    // universal exit, where ValueAfter would not find it.
    EXPECT_EQ(Visible(FieldValue(out, "@PJL COMMENT DNAME=")), Visible(c.dname));
  }
}

TEST(B14, StreamEndsWithTheJobAndEndOfTransmission) {
  TempPPD ppd("b14", kEncUTF8);
  const std::string out = RunB14("", ppd.path());
  // Six bytes for the end comment with its line feed plus one for the end-of-transmission byte
  // make seven. Taking exactly the tail also proves that nothing follows that byte.
  EXPECT_EQ(Visible(out.substr(out.size() - 7)), Visible("%%EOF\n\x04"));
  EXPECT_EQ(out.find("@PJL EOJ"), std::string::npos);
  EXPECT_EQ(out.find("JOB MODE"), std::string::npos);
  EXPECT_EQ(out.find("YWJOBINFO"), std::string::npos);
}

// Three lines with different limits are read from one run. DNAME is cut to 32 bytes, JOBNAME is
// dropped when the product type allows fewer bytes than the name has, and @LUNA carries the job's
// user or UnknownUser. Several rows set the print-type user name to bob, which must not leak into
// @LUNA.
TEST(B14, DocumentAndUserNames) {
  const std::string a40 = Repeat("ABCDEFGHIJ", 4);
  // Byte limits count the converted text. Eleven letters and eleven of these characters make 11 +
  // 22 = 33 bytes; cutting at 32 would halve the last character, so ten remain and the result is
  // 31 bytes long. Likewise 128 of them are 256 bytes, over the 254 allowed for a user, while 127
  // are exactly 254.
  const std::string kana = "\xe3\x81\x82";  // two bytes in Shift-JIS
  struct Case {
    const char* what;
    std::string options;
    std::string user, title;
    std::string dname, jobname, luna;  // "<none>": no such line
  } cases[] = {
      {"40 letters: DNAME keeps 32; product type 2: too long for JOBNAME",
       P + "PrintTypeTicketKey=2 " + P + "PrintTypeUserNameTicketKey=bob " + P + "DocumentNameTypeTicketKey=1 " +
           P + "PrintTypeProductTypeTicketKey=2",
       "alice", a40, a40.substr(0, 32), "<none>", "alice"},
      {"no product type: JOBNAME carries the 32 letters",
       P + "PrintTypeTicketKey=2 " + P + "PrintTypeUserNameTicketKey=bob " + P + "DocumentNameTypeTicketKey=1",
       "alice", a40, a40.substr(0, 32), a40.substr(0, 32), "alice"},
      {"product type 3 takes a name of at most 12 bytes",
       P + "PrintTypeTicketKey=2 " + P + "PrintTypeUserNameTicketKey=bob " + P + "DocumentNameTypeTicketKey=1 " +
           P + "PrintTypeProductTypeTicketKey=3",
       "alice", "ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL", "alice"},
      {"33 bytes: a two-byte character is never split (31 bytes)", "", "alice",
       "ABCDEFGHIJK" + Repeat(kana, 11), "ABCDEFGHIJK" + Repeat("\x82\xa0", 10), "<none>", "alice"},
      {"a title with a line feed: no name",
       P + "PrintTypeTicketKey=2 " + P + "PrintTypeUserNameTicketKey=bob " + P + "DocumentNameTypeTicketKey=1",
       "alice", "two\nlines", "<none>", "<none>", "alice"},
      {"a user name of more than 254 bytes", "", Repeat(kana, 128), "report", "report", "<none>", "UnknownUser"},
      {"invalid UTF-8", "", "al\xffice", "report", "report", "<none>", "UnknownUser"},
      {"blanks only", "", "   ", "report", "report", "<none>", "UnknownUser"},
  };
  TempPPD ppd("b14", kEncSJIS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = RunB14(c.options, ppd.path(), c.user, c.title);
    // ValueAfter works in this test because the Shift-JIS printer gets a code-set line, which
    // leaves DNAME at the start of its own line.
    EXPECT_EQ(Visible(ValueAfter(out, "@PJL COMMENT DNAME=")), Visible(c.dname));
    EXPECT_EQ(Visible(ValueAfter(out, "@PJL SET JOBNAME=\"")), Visible(c.jobname));
    EXPECT_EQ(Visible(ValueAfter(out, "@PJL SET JOBATTR=\"@LUNA=")), Visible(c.luna));
  }
  // 254 bytes still fit the user name: the line carries it (shortened to the
  // PJL line limit on a character boundary, never replaced).
  const std::string luna = ValueAfter(RunB14("", ppd.path(), Repeat(kana, 127)), "@PJL SET JOBATTR=\"@LUNA=");
  // Without this check an empty value would pass the next comparison, since repeating the
  // character zero times also gives an empty string.
  EXPECT_FALSE(luna.empty());
  // Halving the size rounds down, so a value that ends in half a character is one byte longer than
  // the rebuilt text and fails.
  EXPECT_EQ(luna, Repeat("\x82\xa0", static_cast<int>(luna.size() / 2)));
}

TEST(B14, AccountingLines) {
  TempPPD ppd("b14", kEncUTF8);
  {
    SCOPED_TRACE("no date, time, computer name or address");
    const std::string out = RunB14("", ppd.path());
    const std::vector<std::string> lines = Lines(Header(out));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "@PJL COMMENT DNAME=report");
    EXPECT_EQ(lines[2], "@PJL SET JOBATTR=\"@CNAM=UnknownHost\"");
    EXPECT_EQ(lines[3], "@PJL SET JOBATTR=\"@LUNA=alice\"");
    EXPECT_EQ(lines.size(), 4u) << "no @HOAD without an address";
  }
  {
    SCOPED_TRACE("the account panel's values; administrator settings with the login name");
    const std::string out = RunB14(P + "JBATssnPrintDateTicketKey=12/17/2026 " + P +
                                       "JBATssnPrintTimeTicketKey=10:20:30 " + P + "JBAMacHostNameStringTicket=mac1 " +
                                       P + "JBAIPAddressStringTicket=192.0.2.7 " + P + "JBAManageTypeListTicketKey=1 " +
                                       P + "JBAAdminUserSettingRadioBtnTicket=1 " + P +
                                       "JBAAdminUserIDListCtrlTicket=1 " + P + "JBAAdminStorageIDTextEditTicket=st9",
                                   ppd.path());
    // The whole header is compared, which fixes the order of the lines as well as their endings:
    // the administrator lines come first and end in CR LF, the common accounting lines follow with
    // LF alone. The empty @JOEP and @ACEP lines are expected too, although no option supplies a
    // value for them.
    EXPECT_EQ(Visible(Header(out)),
              Visible(kUEL + "@PJL SET STRINGCODESET=\"UTF8\"\n"
                             "@PJL SET JOBATTR=\"@JOAU=alice\"\r\n"
                             "@PJL SET JOBATTR=\"@JOEP=\"\r\n"
                             "@PJL SET JOBATTR=\"@ACID=st9\"\r\n"
                             "@PJL SET JOBATTR=\"@ACEP=\"\r\n"
                             "@PJL COMMENT DATE=12/17/2026\n"
                             "@PJL COMMENT TIME=10:20:30\n"
                             "@PJL COMMENT DNAME=report\n"
                             "@PJL SET JOBATTR=\"@CNAM=mac1\"\n"
                             "@PJL SET JOBATTR=\"@LUNA=alice\"\n"
                             "@PJL SET JOBATTR=\"@HOAD=192.0.2.7\"\n"));
  }
  {
    SCOPED_TRACE("a user ID longer than its 32-byte field is left out whole");
    // One byte over the limit is enough to lose the line. A shortened ID could name a different
    // account, so the expectation is absence, not a cut to 32 bytes.
    const std::string out = RunB14(P + "JBAManageTypeListTicketKey=2 " + P + "JBAUserSettingRadioBtnTicket=1 " + P +
                                       "JBAUserIDListCtrlTicket=2 " + P + "JBAUserIDTextEditTicket=" + Repeat("u", 33),
                                   ppd.path());
    EXPECT_EQ(ValueAfter(out, "@PJL SET JOBATTR=\"@JOAU="), "<none>");
  }
}

// The same print type 4 leads to different lines depending on its companion options: a box number
// gives the BOXSTORE lines, with the PRIVATE and key lines added when there is a password, and a
// delay time gives the single @PRTM line.
TEST(B14, PrintTypeFourIsTheMailboxOrTheDelayedJob) {
  TempPPD ppd("b14", kEncUTF8);
  struct Case {
    const char* what;
    std::string options;
    std::string lines;  // the print-type lines of the header
  } cases[] = {
      {"mailbox with a password",
       P + "PrintTypeTicketKey=4 " + P + "PrintTypeMBNTicketKey=12 " + P + "PrintTypeMBNPasswordTicketKey=k3y",
       "@PJL SET HOLD=BOXSTORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET BOXNUMBER=12\r\n"
       "@PJL SET BOXENCRYPTKEY=\"k3y\"\r\n"},
      {"mailbox without a password", P + "PrintTypeTicketKey=4 " + P + "PrintTypeMBNTicketKey=12",
       "@PJL SET HOLD=BOXSTORE\n@PJL SET BOXNUMBER=12\r\n"},
      {"delayed job", P + "PrintTypeTicketKey=4 " + P + "DelayPrintTicketKey=22:30",
       "@PJL SET JOBATTR=\"@PRTM=22:30\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string head = Header(RunB14(c.options, ppd.path()));
    const std::string start = kUEL + "@PJL SET STRINGCODESET=\"UTF8\"\n";
    EXPECT_EQ(Visible(head.substr(start.size(), c.lines.size())), Visible(c.lines));
    // DNAME must begin exactly where the expected lines end. The comparison before it would miss
    // an additional print-type line after them; this position check does not.
    EXPECT_EQ(head.find("@PJL COMMENT DNAME"), start.size() + c.lines.size());
  }
}

// The job has two prologs and one setup section, which shows that the separator block is repeated
// while the other two blocks appear once. Everything after the language switch is compared, so the
// surrounding job text must come through unchanged.
TEST(B14, FeatureBlocksCarrySinglePercentComments) {
  TempPPD ppd("b14", kEncUTF8);
  // The process ID in the name keeps test processes running at the same time from overwriting each
  // other's job file.
  const std::string job = "/tmp/zor-b14-two-prologs-" + std::to_string(getpid()) + ".ps";
  WriteFile(job, "%!PS\n%%BeginProlog\n%%EndProlog\n%%BeginProlog\n%%EndProlog\n%%EndSetup\nshowpage\n");
  const std::string sep =
      "[{\n%BeginNonPPDFeatures\n1 dict dup/SeparatorPages[2 5 9]put/Custom/ProcSet findresource/setcoverseparator "
      "get exec\n%EndNonPPDFeatures\n} stopped cleartomark\n";
  // The option value 10 is expected as 10.000, so the number is written with three decimals.
  const std::string shift =
      "[{\n%BeginNonPPDFeatures\n10.000/Custom/ProcSet findresource/setsignatureimageshift get exec\n"
      "%EndNonPPDFeatures\n} stopped cleartomark\n";
  // This block belongs to auto-fit value 0. Value 1 in the second row expects no block at all.
  const std::string scale =
      "[{\n%BeginNonPPDFeatures\n/Custom/ProcSet findresource/setsignatureautoscale 2 copy known {get false exch "
      "exec} {pop pop} ifelse\n%EndNonPPDFeatures\n} stopped cleartomark\n";
  struct Case {
    const char* what;
    std::string options;
    std::string body;  // everything after "@PJL ENTER LANGUAGE=POSTSCRIPT\n"
  } cases[] = {
      {"separator pages before every %%EndProlog; booklet shift and auto-fit false at %%EndSetup",
       P + "SeparatorPageListTicket=2 " + P + "SeparatorPageTicket='2 5 9' " + P + "BookletMarginSwitchTicket=1 " +
           P + "BookletMarginMMShiftTicket=10 " + P + "AutoFitSwitchTicket=0",
       "%!PS\n%%BeginProlog\n" + sep + "%%EndProlog\n%%BeginProlog\n" + sep + "%%EndProlog\n" + shift + scale +
           "%%EndSetup\nshowpage\n\x04"},
      {"separator switch 1 and booklet switch 0: no block",
       P + "SeparatorPageListTicket=1 " + P + "SeparatorPageTicket='2 5 9' " + P + "BookletMarginSwitchTicket=0 " +
           P + "BookletMarginMMShiftTicket=10 " + P + "AutoFitSwitchTicket=1",
       "%!PS\n%%BeginProlog\n%%EndProlog\n%%BeginProlog\n%%EndProlog\n%%EndSetup\nshowpage\n\x04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = RunB14(c.options, ppd.path(), "alice", "report", job);
    const std::string enter = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";
    EXPECT_EQ(Visible(out.substr(out.find(enter) + enter.size())), Visible(c.body));
  }
  // The checks in the loop are of the EXPECT kind, which continue after a failure, so a failing
  // row does not skip this removal.
  unlink(job.c_str());
}

// ---- The program as the printing system runs it ----

#ifndef ZOR_PREFILTER_B14
#define ZOR_PREFILTER_B14 "prefilter-b14"
#endif

using testsupport::Child;
using testsupport::Drain;
using testsupport::Result;
using testsupport::Wait;

// Standard input stays open so that a test can feed the job in pieces and act between them.
Child Spawn(const std::vector<std::string>& args, const std::string& ppd) {
  return testsupport::Spawn(args, {"PPD=" + ppd}, "", /*keepStdinOpen=*/true);
}

// For runs that need no interaction: the complete input is handed over at once and the result is
// examined afterwards. The PPD reaches the program through its environment in both helpers.
Result RunProgram(const std::vector<std::string>& args, const std::string& ppd, const std::string& input = "") {
  return testsupport::Run(args, {"PPD=" + ppd}, input);
}

// The dialog system's PostScript (its prolog defines the page ends): every
// page end is a page.
const char kDialogProlog[] = "%!PS\n/pgsave 0 def /ep{pgsave restore showpage}def\n";

// Three showpage lines, one endp and one ep give five page lines, each ending in the copy count 3
// from the arguments. The ep and showpage inside the prolog's definition line must not be counted,
// or the numbers would run higher.
TEST(B14Program, EveryPageEndIsReportedWithTheCopies) {
  TempPPD ppd("b14", kEncUTF8);
  const Result r = RunProgram({ZOR_PREFILTER_B14, "7", "alice", "report", "3", ""}, ppd.path(),
                              std::string(kDialogProlog) + "(a) show\nshowpage\nshowpage\nshowpage\nendp\nep\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "PAGE:1 3\nPAGE:2 3\nPAGE:3 3\nPAGE:4 3\nPAGE:5 3\n");
  EXPECT_EQ(Visible(r.out.substr(r.out.size() - 4)), Visible("ep\n\x04"));
}

TEST(B14Program, SigtermStopsAfterThePageLine) {
  TempPPD ppd("b14", kEncUTF8);
  Child c = Spawn({ZOR_PREFILTER_B14, "7", "alice", "report", "1", ""}, ppd.path());
  // References, so the lambda below and the later checks see what Drain adds to the child's
  // buffers.
  const std::string& out = c.out;
  const std::string& err = c.err;
  // Ends in the middle of page 2: one page end has been sent, and the second page is open when the
  // signal arrives.
  const std::string page1 = std::string(kDialogProlog) + "bp\n(1) show\nep\nbp\n(2) show\n";
  ASSERT_EQ(write(c.in, page1.data(), page1.size()), static_cast<ssize_t>(page1.size()));
  // Waiting for the first page line proves that the program has read this far before it is
  // signalled. Signalling earlier would make the page at which it stops depend on timing.
  Drain(c, [&] { return err.find("PAGE:1 1\n") != std::string::npos; });
  ASSERT_EQ(err, "PAGE:1 1\n");
  kill(c.pid, SIGTERM);
  // Holds the end of page 2 and three whole pages. Only the first line of it should still be
  // passed on.
  const std::string rest = "ep\nbp\n(3) show\nep\nbp\n(4) show\nep\nbp\n(5) show\nep\n";
  ASSERT_EQ(write(c.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  Drain(c);
  EXPECT_EQ(Wait(c), 0);
  EXPECT_EQ(err, "PAGE:1 1\nPAGE:2 1\n");
  // The open page is finished and the end-of-transmission byte is still written, so the printer is
  // not left inside a page; pages 3 to 5 are dropped. Cancellation counts as success, with status
  // 0.
  EXPECT_EQ(Visible(out.substr(out.find("(2) show"))), Visible("(2) show\nep\n\x04"));
}

TEST(B14Program, ErrorsExitWithStatusOne) {
  TempPPD ppd("b14", kEncUTF8);
  {
    SCOPED_TRACE("a job file that cannot be opened");
    // The seventh argument names the job file; without it the other tests supply the job on
    // standard input.
    const Result r = RunProgram({ZOR_PREFILTER_B14, "7", "alice", "report", "1", "", "/nonexistent/job.ps"}, ppd.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.compare(0, 7, "ERROR: "), 0) << r.err;
    // Empty output means the failure comes before any header byte is written, so the printer
    // receives no half-started job.
    EXPECT_EQ(r.out, "");
  }
  {
    SCOPED_TRACE("a wrong argument count");
    const Result r = RunProgram({ZOR_PREFILTER_B14, "7", "alice", "report"}, ppd.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Usage: "), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
