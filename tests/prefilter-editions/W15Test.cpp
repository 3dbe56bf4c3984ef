// The w15 prefilter: golden streams and its differences from k15 (code-set
// line, document-name limits on UTF-8 text, ASCII-only user names, date and
// time comments).
#include <gtest/gtest.h>

#include <string>

#include "CommonSource/FilterFrame/w15/EditionW15.h"
#include "EditionTestUtil.h"

namespace {

using namespace edtest;

// Print-settings keys in these tests carry this prefix. The k15 module tests use "qam" where this
// has "qoh", so their option strings do not carry over unchanged.
const std::string P = "com.zor.qoh.printsettings.";
const std::string kUEL = "\x1b%-12345X";

// Goes through the k15 suite's RunJob, which injects a fixed client host and address and returns
// the captured stream. An empty ppdPath unsets PPD for the run. The exit status is not collected,
// so a failed run shows up only through the stream.
std::string RunW15(const std::string& options, const std::string& ppdPath, const std::string& user = "alice",
                const std::string& title = "report") {
  Job job;
  job.options = options;
  job.ppdPath = ppdPath;
  job.jobPath = OnePageJob();
  job.user = user;
  job.title = title;
  return k15test::RunJob(kEditionW15, job);
}

TEST(W15Golden, StreamsAreByteExact) {
  for (const char* name : {"utf8-user-settings", "no-encoding"}) {
    SCOPED_TRACE(name);
    CheckGolden(kEditionW15, Fixtures("w15") + "/" + name);
  }
}

TEST(W15, CodeSetLineFollowsTheUniversalExit) {
  struct Case {
    const char* what;
    const char* ppdLines;  // null: no PPD
    const char* line;      // the line between the universal exit and the job mode; "" none
  } cases[] = {
      {"UTF-8", "*ZRPrinterLanguageEncoding: \"UTF-8\"\n", "@PJL SET STRINGCODESET=\"UTF8\"\n"},
      {"absent", "", "@PJL SET STRINGCODESET=\"SJISX0208\"\n"},
      {"Shift-JIS", "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", "@PJL SET STRINGCODESET=\"SJISX0208\"\n"},
      {"Latin-1", "*ZRPrinterLanguageEncoding: \"ISOLatin1\"\n", "@PJL SET STRINGCODESET=\"HPROMAN8\"\n"},
      {"other value", "*ZRPrinterLanguageEncoding: \"WindowsANSI\"\n", ""},
      {"no PPD", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out;
    // An empty string and null are different cases: "" still builds a PPD, just without an
    // encoding line, and expects SJISX0208, while null runs with no PPD and expects no code-set
    // line.
    if (c.ppdLines) {
      TempPPD ppd("w15", c.ppdLines);
      out = RunW15("", ppd.path());
    } else {
      out = RunW15("", "");
    }
    // The code-set line ends in a bare LF, so the first CR LF closes the job-mode line and the
    // comparison covers everything from the first byte. Without any CR LF, npos + 2 wraps to 1 and
    // the one-byte prefix fails the match.
    EXPECT_EQ(Visible(out.substr(0, out.find("\r\n") + 2)),
              Visible(kUEL + c.line + "@PJL JOB MODE=PRINTER\r\n"));
  }
}

TEST(W15, DocumentNameLimitsAndWholeCharacters) {
  const std::string a20 = "ABCDEFGHIJKLMNOPQRST";
  const std::string a70 = a20 + a20 + a20 + "UVWXYZabcd";
  std::string accented = "a";  // "a" and 64 two-byte letters: the 64-column cut falls inside one
  // "a" is byte 0 and each letter starts at an odd offset, so the 32nd takes bytes 63 and 64. A
  // 64-byte cut would keep only its lead byte; the expected name is therefore 63 bytes, "a" and 31
  // letters.
  for (int i = 0; i < 64; ++i) accented += "\xc3\xa9";
  struct Case {
    const char* what;
    int type;
    std::string title;
    std::string name;  // in JOBNAME and DNAME
  } cases[] = {
      {"type 2 keeps 12", 2, a20, a20.substr(0, 12)},
      {"type 3 keeps 64", 3, a70, a70.substr(0, 64)},
      {"other types keep 12", 1, a20, a20.substr(0, 12)},
      {"a letter that straddles the cut is left out whole", 3, accented, accented.substr(0, 63)},
  };
  TempPPD ppd("w15", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out =
        RunW15(P + "PrintTypeProductTypeTicketKey=" + std::to_string(c.type) + " " + P + "PrintTypeTicketKey=3 " +
                P + "DocumentNameTypeTicketKey=1",
            ppd.path(), "alice", c.title);
    EXPECT_EQ(ValueAfter(out, "@PJL SET JOBNAME=\""), c.name);
    EXPECT_EQ(ValueAfter(out, "@PJL COMMENT DNAME="), c.name);
  }
}

TEST(W15, UserNamesArePrintableASCII) {
  TempPPD ppd("w15", "*ZRPrinterLanguageEncoding: \"UTF-8\"\n");
  EXPECT_EQ(ValueAfter(RunW15("", ppd.path(), "alice"), "@PJL SET JOBATTR=\"@LUNA="), "alice");
  // One non-ASCII letter replaces the whole name instead of being dropped from it, even though
  // this PPD declares UTF-8.
  EXPECT_EQ(ValueAfter(RunW15("", ppd.path(), "jos\xc3\xa9"), "@PJL SET JOBATTR=\"@LUNA="), "UnknownUser");
}

TEST(W15, DateAndTimeCommentsOpenTheUserSettings) {
  TempPPD ppd("w15", "");
  const std::string stamped =
      Header(RunW15(P + "JBATssnPrintDateTicketKey=05/01/2011 " + P + "JBATssnPrintTimeTicketKey=10:30:00", ppd.path()));
  const std::string plain = Header(RunW15("", ppd.path()));
  const size_t after = plain.find("\r\n") + 2;  // after the job-mode line
  // The offset measured in the plain stream also fits the stamped one, since both should be
  // identical through the job-mode line. Equality then shows the two comments come first and
  // change nothing after them.
  EXPECT_EQ(Visible(stamped.substr(after)),
            Visible("@PJL COMMENT DATE=05/01/2011\n@PJL COMMENT TIME=10:30:00\n" + plain.substr(after)));
  // The equality above would still hold if both runs wrote such lines, so their absence without
  // the keys is checked separately.
  EXPECT_EQ(plain.find("@PJL COMMENT DATE"), std::string::npos);
  EXPECT_EQ(plain.find("@PJL COMMENT TIME"), std::string::npos);
}

}  // namespace
