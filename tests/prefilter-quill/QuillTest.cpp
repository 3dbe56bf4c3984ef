// The QuillMark-line prefilter in process: header tables and their module
// switches, printer-language conversion and limits, the stream copy with its
// page reports and watermark, decomposition mode and the logs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"
#include "QuillTestUtil.h"

namespace {

using namespace qtest;

// Holds "%!PS" once, at its very start, and Header relies on that to find where the job begins. It
// ends in a line end, so an untouched copy is kJob, then 0x04, then kEOJ.
const std::string kJob = "%!PS\n%%BeginProlog\n%%EndProlog\n%%EndPageSetup\npage one\nep\n%%EOF\n";

// Builds the whole line with its closing quote and line end, so a search for it matches the exact
// value: Jobattr("JOAU=a") is not found in a line that holds "JOAU=ab".
std::string Jobattr(const std::string& a) { return "@PJL SET JOBATTR=\"@" + a + "\"\n"; }

// Repeats the whole string, so a character of several bytes stays intact: a three-byte character
// taken 40 times gives 120 bytes. A count of zero or less gives the empty string.
std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Each search resumes one byte after the start of the last match, so overlapping matches count
// too: "aa" is found twice in "aaa". The needles used in these tests cannot overlap themselves, so
// the result is the number of separate occurrences.
size_t Count(const std::string& hay, const std::string& needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

// Gives each test its own folder with a fresh job.ps. The environment is shared by the whole
// process because the prefilter runs in it, so SetUp sets the log paths and TMPDIR anew and a test
// that moved them does not affect the next.
class QuillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job_ = dir_ / "job.ps";
    WriteFile(job_, kJob);
    // Neither log file exists, and an absent log is not created, so logging stays off until a test
    // creates a file and points the variable at it.
    setenv("ZOR_QUILL_LOG", (dir_ / "no-QFLOG").c_str(), 1);
    setenv("ZOR_QUILL_ERRLOG", (dir_ / "no-QFERR").c_str(), 1);
    // Temporary files that follow TMPDIR land in the test's folder, where DecompositionMode looks
    // for leftovers.
    setenv("TMPDIR", (dir_.path()).c_str(), 1);
  }
  // The header: what comes between the start line and the job.
  std::string Header(const RunResult& r) {
    // An EXPECT, since gtest's ASSERT macros need a function that returns void. The cut below
    // counts from the end of the start line, so it is only meaningful when this check holds.
    EXPECT_EQ(r.out.compare(0, kStart.size(), kStart), 0) << r.out;
    // The result still ends with the ENTER LANGUAGE line, so comparisons of a whole header must
    // add kEnterPS. Output without "%!PS" gives an empty header.
    size_t end = r.out.find("%!PS");
    return end == std::string::npos ? "" : r.out.substr(kStart.size(), end - kStart.size());
  }
  TempDir dir_;
  std::string job_;
};

// ---- Header and module switches -------------------------------------------

// Without QuillMark keys and decomposition the job goes out bare, followed
// by the end of job alone; absent admin source switches accounting off.
TEST_F(QuillTest, WithoutModulesOnlyTheEndOfJobIsAdded) {
  std::string ppd = MakePPD(dir_, "*ZRJAUsePassword: \"True\"\n");
  // The second set has the user settings, the login name as source and a typed name, but not
  // JBAAdminUserIDListCtrlTicket, which the next test adds to get its lines. PrintType 2 stands
  // here without the name, password and document keys that SecurePrintLines gives along with it.
  for (const std::string& options :
       {std::string(), Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "1") +
                           Opt(kQ + "JBAUserIDTextEditTicket", "bob") + Opt(kQ + "PrintType", "2")}) {
    RunResult r = RunQuill(ppd, options, job_);
    EXPECT_EQ(r.status, 0);
    // Compares the whole output, so a start line or an ENTER LANGUAGE line without any module in
    // use would fail too.
    EXPECT_EQ(r.out, kJob + "\x04" + kEOJ) << options;
  }
}

// User settings with the login name and an empty password: the whole header.
TEST_F(QuillTest, AccountingWithLoginNameAndEmptyPassword) {
  // Source 1 takes the login name, which RunQuill passes as "alice" by default. The password key
  // is present with an empty value, which is how the bare @JOEP= line comes about.
  std::string base = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "1") +
                     Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1") +
                     Opt(kQ + "JBAUserPasswordTextEditTicket", "") + Opt(kQ + "JBADateStringTicket", "12/17/2026") +
                     Opt(kQ + "JBATimeStringTicket", "08:00:00");
  // The value is "False" and the @JOEP line is still expected: the presence of the keyword counts,
  // not its value.
  RunResult r = RunQuill(MakePPD(dir_, "*ZRJAUsePassword: \"False\"\n"), base, job_);
  // The order of the lines is part of the expectation: date, time and document name as comments,
  // then the job attributes, then ENTER LANGUAGE directly before the job. DNAME is the job title,
  // and NLPP=1 is written although no number-up option is given.
  EXPECT_EQ(r.out, kStart + "@PJL COMMENT DATE=12/17/2026\n@PJL COMMENT TIME=08:00:00\n"
                            "@PJL COMMENT DNAME=report\n" +
                       Jobattr("JOAU=alice") + Jobattr("JOEP=") + Jobattr("NLPP=1") + kEnterPS + kJob + "\x04" +
                       kEOJ);
  // Without the PPD's password attribute: no @JOEP line.
  RunResult plain = RunQuill(MakePPD(dir_, ""), base, job_);
  EXPECT_NE(plain.out.find(Jobattr("JOAU=alice")), std::string::npos);
  EXPECT_EQ(plain.out.find("@JOEP"), std::string::npos);
}

TEST_F(QuillTest, AccountingLines) {
  // JBAManageTypeListTicketKey 2 takes the user's own entries and 1 the administrator's; a source
  // of 2 takes the typed ID instead of the login name. In admin2 the user's source stays 1, so a
  // mix-up of the two sides shows as "alice" instead of "root1".
  const std::string user2 = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "2") +
                            Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1");
  const std::string admin2 = Opt(kQ + "JBAManageTypeListTicketKey", "1") + Opt(kQ + "JBAUserIDListCtrlTicket", "1") +
                             Opt(kQ + "JBAAdminUserIDListCtrlTicket", "2");
  // The escaped IDs are decimal byte codes, each after a slash: 97, 44 and 98 give "a,b". In the
  // quote case both the quote and the line end are dropped from the value, so the rest of the text
  // stays inside one attribute instead of starting a PJL line of its own.
  struct Case {
    const char* name;
    std::string options;
    // Entries of present are mostly whole lines and so pin the exact value. Entries of absent are
    // shorter pieces, so they also reject a line that merely begins that way.
    std::vector<std::string> present, absent;
  } cases[] = {
      {"host name when the computer name is empty", user2 + Opt(kQ + "JBAHostNameStringTicket", "host1"),
       {Jobattr("CNAM=host1")}, {}},
      {"computer name before host name",
       user2 + Opt(kQ + "JBAMacHostNameStringTicket", "mac1") + Opt(kQ + "JBAHostNameStringTicket", "host1"),
       {Jobattr("CNAM=mac1")}, {"CNAM=host1"}},
      {"entered user with password", user2 + Opt(kQ + "JBAUserIDTextEditTicket", "carol") +
                                         Opt(kQ + "JBAUserPasswordTextEditTicket", "U2VjcmV0") +
                                         Opt(kQ + "JBAGroupIDTextEditTicket", "g7"),
       {Jobattr("JOAU=carol"), Jobattr("JOEP=U2VjcmV0"), Jobattr("DAID=g7")}, {"JOAU=alice"}},
      {"administrator entered user", admin2 + Opt(kQ + "JBAAdminUserIDTextEditTicket", "root1") +
                                          Opt(kQ + "JBAAdminGroupIDTextEditTicket", "ag") +
                                          Opt(kQ + "JBAGroupIDTextEditTicket", "g7"),
       {Jobattr("JOAU=root1"), Jobattr("DAID=ag"), Jobattr("JOEP=")}, {"DAID=g7"}},
      {"escaped user ID decoded from version 201 on",
       user2 + Opt(kQ + "JBAUserIDTextEditTicket", "/97/44/98") + Opt(kQ + "JBAVersion", "201"),
       {Jobattr("JOAU=a,b")}, {}},
      {"escaped user ID kept without a version", user2 + Opt(kQ + "JBAUserIDTextEditTicket", "/97/44/98"),
       {Jobattr("JOAU=/97/44/98")}, {}},
      {"address", user2 + Opt(kQ + "JBAIPAddressStringTicket", "IC0A80001"), {Jobattr("HOAD=IC0A80001")}, {}},
      {"n-up 2", user2 + Opt("number-up", "2"), {Jobattr("NLPP=N2")}, {}},
      {"n-up 1", user2 + Opt("number-up", "1"), {Jobattr("NLPP=1")}, {}},
      {"n-up text at most 22 characters", user2 + Opt("number-up", Repeat("9", 30)),
       {Jobattr("NLPP=N" + Repeat("9", 22))}, {}},
      {"no date line for an empty date", user2, {"@PJL COMMENT DNAME=report\n"}, {"DATE", "TIME"}},
      {"a quote in a job text cannot end the attribute",
       user2 + Opt(kQ + "JBAUserIDTextEditTicket", "x\"\n@PJL SET HOLD=STORE"),
       {Jobattr("JOAU=x@PJL SET HOLD=STORE")}, {"\n@PJL SET HOLD"}},
  };
  // One PPD with the password attribute serves all the cases, which is why the administrator case,
  // given no password, expects an empty @JOEP line.
  std::string ppd = MakePPD(dir_, "*ZRJAUsePassword: \"True\"\n");
  for (const Case& c : cases) {
    RunResult r = RunQuill(ppd, c.options, job_);
    std::string h = Header(r);
    for (const std::string& p : c.present) EXPECT_NE(h.find(p), std::string::npos) << c.name << "\n" << h;
    for (const std::string& a : c.absent) EXPECT_EQ(h.find(a), std::string::npos) << c.name << "\n" << h;
    // A computer name and a host name must not both write a line. Many cases give neither, so the
    // expected count, 0 or 1, is taken from the header itself.
    EXPECT_EQ(Count(h, "@CNAM="), h.find("CNAM") == std::string::npos ? 0u : 1u) << c.name;
  }
}

// PJL lines hold up to 1023 bytes: a value the PPD allows to be long is
// written whole.
TEST_F(QuillTest, LongValueKeepsItsLine) {
  // 600 bytes are given and the PPD allows 500. With 24 bytes before the value and the quote and
  // line end after it, the line is 526 bytes long, well within PJL's limit.
  std::string options = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "2") +
                        Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1") + Opt(kQ + "JBAUserIDTextEditTicket", Repeat("u", 600));
  RunResult r = RunQuill(MakePPD(dir_, "*ZRJAUserIDLimit: \"Char,1,500\"\n"), options, job_);
  EXPECT_NE(r.out.find(Jobattr("JOAU=" + Repeat("u", 500))), std::string::npos);
}

TEST_F(QuillTest, SecurePrintLines) {
  // docType "2" uses the entered name "doc" and "1" the job title. The password is passed as
  // Base64 and is expected in the header unchanged.
  auto opts = [](const std::string& type, const std::string& password, const std::string& docType = "2") {
    return Opt(kQ + "PrintType", type) + Opt(kQ + "PrintTypeUserName", "bob") +
           Opt(kQ + "PrintTypePassword", password) + Opt(kQ + "DocumentNameType", docType) +
           Opt(kQ + "DocumentName", "doc");
  };
  const std::string user = "@PJL SET USERNAME=\"bob\"\n", key = "@PJL SET HOLDENCRYPTKEY=\"MTIzNA==\"\n",
                    name = "@PJL SET JOBNAME=\"doc\"\n", store = "@PJL SET HOLD=STORE\n";
  // Only types 2 and 5 write the password as a key; for 3 and 4 it is left out although it is
  // given. A private job without a password loses its HOLDTYPE line as well and is just stored.
  // Type 1 adds no line, yet the start line and ENTER LANGUAGE are still expected, unlike a job
  // without any module keys.
  struct Case {
    const char* name;
    std::string options, header;
  } cases[] = {
      {"private with password", opts("2", "MTIzNA=="), store + "@PJL SET HOLDTYPE=PRIVATE\n" + user + key + name},
      {"private without password", opts("2", ""), store + user + name},
      {"sample", opts("3", "MTIzNA=="), "@PJL SET HOLD=PROOF\n" + user + name},
      {"public mailbox", opts("4", "MTIzNA=="), store + "@PJL SET HOLDTYPE=PUBLIC\n" + user + name},
      {"secured", opts("5", "MTIzNA=="), store + "@PJL SET HOLDTYPE=SECURE\n" + user + key + name},
      {"none", opts("1", "MTIzNA=="), ""},
      // The title "thirteen-char" is over the limit 12 and is not cut.
      {"automatic name of 13 characters", opts("2", "", "1"), store + user + "@PJL SET JOBNAME=\"\"\n"},
  };
  for (const Case& c : cases) {
    RunResult r = RunQuill(MakePPD(dir_, ""), c.options, job_, "alice", "thirteen-char");
    EXPECT_EQ(Header(r), c.header + kEnterPS) << c.name;
  }
  // The other side of the limit: a title of exactly 12 characters goes through whole, while one of
  // 13 gave an empty name above.
  RunResult twelve = RunQuill(MakePPD(dir_, ""), opts("2", "", "1"), job_, "alice", "twelve-chars");
  EXPECT_NE(twelve.out.find("@PJL SET JOBNAME=\"twelve-chars\"\n"), std::string::npos);
}

// Decomposition with any value: the start and code-set lines, the feature
// lines as PJL before ENTER LANGUAGE, the job unchanged, no page lines and
// no temporary file left.
TEST_F(QuillTest, DecompositionMode) {
  std::string ppd =
      MakePPD(dir_, "*WQPSDecompMode: \"0\"\n*ZRPrinterLanguageEncoding: \"UTF-8\"\n");
  // Three feature lines: the toner one becomes ECONOMODE=ON, the density one turns +1 into AJMH=4,
  // and the one with nothing after its colon must yield no line. RESOLUTION=600 is expected
  // although no feature in the job names a resolution.
  std::string job = "%!PS\n%%BeginFeature: *WQTonerSaver True\n%%EndFeature\n"
                    "%%BeginFeature: *WQColorDensityMagentaHigh +1\n%%EndFeature\n%%BeginFeature:\n"
                    "page one\nep\npage two\nep\n%%EOF\n";
  WriteFile(job_, job);
  RunResult r = RunQuill(ppd, "", job_);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kStart + "@PJL SET STRINGCODESET=\"UTF8\"\n@PJL SET RESOLUTION=600\n@PJL SET ECONOMODE=ON\n" +
                       Jobattr("AJMH=4") + kEnterPS + job + "\x04" + kEOJ);
  EXPECT_EQ(r.err.find("PAGE:"), std::string::npos) << r.err;
  // The -A option lists hidden names too, and the grep leaves out the two files the test made
  // itself. When nothing remains grep ends with status 1, so only the text it prints is looked at,
  // not the status of the pipe.
  std::string cmd = "ls -A '" + dir_.path() + "' | grep -v -e '^job.ps$' -e '^q.ppd$'";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[256];
  std::string extra;
  while (p && fgets(buf, sizeof buf, p)) extra += buf;
  if (p) pclose(p);
  EXPECT_EQ(extra, "") << "temporary file left";
}

// A job file that cannot be opened: "ERROR: " line, status 1, nothing for
// the printer, also where a header would come first.
TEST_F(QuillTest, UnopenableJobIsAnError) {
  // The second round takes the path of decomposition mode, which writes its header from the job's
  // own feature lines. Either way the job has to be opened before the first byte goes to the
  // printer, or the output would not be empty.
  for (const std::string extra : {"", "*WQPSDecompMode: \"1\"\n"}) {
    RunResult r = RunQuill(MakePPD(dir_, extra), Opt(kQ + "SecureVersion", "201") + Opt(kQ + "PrintType", "3"),
                           dir_ / "missing.ps");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.compare(0, 7, "ERROR: "), 0) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// ---- Printer language and limits ---------------------------------------------

TEST_F(QuillTest, ConversionAndLimits) {
  // The text measures differently under each way of counting: 40 characters, 120 bytes of UTF-8,
  // 80 bytes of Shift-JIS. With a limit of 32 this leaves 32 characters on a UTF-8 printer but 16
  // on a Shift-JIS one, and a byte limit of 33 still leaves 16, the odd byte being unused.
  const std::string kanji40 = Repeat("\xE6\xBC\xA2", 40);  // U+6F22, two bytes in Shift-JIS
  // The key passed in decides which PPD limit applies: this one goes with *ZRJAUserIDLimit, the
  // password key below with *ZRJAPasswdLimit.
  const std::string user = kQ + "JBAUserIDTextEditTicket";
  const std::string pw = kQ + "JBAUserPasswordTextEditTicket";
  struct Case {
    const char* name;
    std::string ppdExtra, version, encoding;
    std::string key, text;
    // The limit is the fallback for a PPD that has no limit or an unusable one, such as a minimum
    // above the maximum. With force 1 a longer text is cut, with 0 the result is empty. With
    // password 1 a PPD limit counts the bytes before Base64: 8 bytes take 12 characters, so 12 of
    // the 20 remain. The fallback of 16 is applied to the Base64 text as it is.
    int limit, force, password;
    // A text that cannot be converted gives an empty result, not its usable part: the "a" before
    // the kanji or before the invalid byte is lost too. In the two-unit case, "Char,1,2" leaves
    // one unit after the "a", which is too little for a character outside the 16-bit range, so it
    // is dropped whole.
    std::string expected;
  } cases[] = {
      {"UTF-8 printer counts characters", "*ZRPrinterLanguageEncoding: \"UTF-8\"\n", "English", "ISOLatin1", user,
       kanji40, 32, 1, 0, Repeat("\xE6\xBC\xA2", 32)},
      {"Shift-JIS printer counts bytes", "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", "English", "ISOLatin1",
       user, kanji40, 32, 1, 0, Repeat("\x8A\xBF", 16)},
      {"a byte cut never splits a character", "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n*ZRJAUserIDLimit: \"Byte,1,33\"\n",
       "English", "ISOLatin1", user, kanji40, 32, 1, 0, Repeat("\x8A\xBF", 16)},
      {"ISO Latin 1 lacks the kanji", "", "English", "ISOLatin1", user, "a\xE6\xBC\xA2", 32, 1, 0, ""},
      {"language version Japanese", "", "Japanese", "Unlisted", user, "\xE6\xBC\xA2", 32, 1, 0, "\x8A\xBF"},
      {"Windows ANSI", "*ZRPrinterLanguageEncoding: \"WindowsANSI\"\n", "English", "ISOLatin1", user,
       "\xE2\x82\xAC", 32, 1, 0, "\x80"},
      {"full-width letter becomes ASCII", "*ZRPrinterLanguageEncoding: \"UTF-8\"\n", "English", "ISOLatin1", user,
       "\xEF\xBC\xA1", 32, 1, 0, "A"},
      {"Char,1,20", "*ZRJAUserIDLimit: \"Char,1,20\"\n", "English", "ISOLatin1", user, Repeat("x", 40), 32, 1, 0,
       Repeat("x", 20)},
      {"minimum above maximum", "*ZRJAUserIDLimit: \"Char,30,20\"\n", "English", "ISOLatin1", user,
       Repeat("x", 40), 32, 1, 0, Repeat("x", 32)},
      {"unknown kind", "*ZRJAUserIDLimit: \"Word,1,20\"\n", "English", "ISOLatin1", user, Repeat("x", 40), 32, 1,
       0, Repeat("x", 32)},
      {"no kind", "*ZRJAUserIDLimit: \"20\"\n", "English", "ISOLatin1", user, Repeat("x", 40), 32, 1, 0,
       Repeat("x", 32)},
      {"password limit is its Base64 length", "*ZRJAPasswdLimit: \"Byte,4,8\"\n", "English", "ISOLatin1", pw,
       Repeat("Q", 20), 16, 1, 1, Repeat("Q", 12)},
      {"password default limit", "", "English", "ISOLatin1", pw, Repeat("Q", 20), 16, 1, 1, Repeat("Q", 16)},
      {"over the limit without force", "", "English", "ISOLatin1", kQ + "DocumentName", "thirteen-char", 12, 0, 0,
       ""},
      {"a cut keeps a character of two units whole",
       "*ZRPrinterLanguageEncoding: \"UTF-8\"\n*ZRJAUserIDLimit: \"Char,1,2\"\n", "English", "ISOLatin1", user,
       "a\xF0\xA0\x80\x8B", 32, 1, 0, "a"},
      {"invalid UTF-8", "", "English", "ISOLatin1", user, "a\xFF", 32, 1, 0, ""},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so the record closes its PPD before the next case writes the same
    // q.ppd again.
    PPDJob job(MakePPD(dir_, c.ppdExtra, c.version, c.encoding));
    // Stops the test here, because without an open PPD the conversion would fall back to defaults
    // and the cases would not test their attributes.
    ASSERT_NE(job->ppd, nullptr) << c.name;
    char out[1024];
    int n = quill::ConvertToPrinterLanguageStr(c.key.c_str(), c.text.c_str(), out, sizeof out, c.limit, *job,
                                               c.force, c.password);
    // The string is built from the returned length, not up to a zero byte, so a wrong count fails
    // as well as wrong bytes.
    EXPECT_EQ(std::string(out, static_cast<size_t>(n)), c.expected) << c.name;
  }
}

TEST_F(QuillTest, CodeSetOnlyFromTheCustomAttribute) {
  // In the second case the unknown name comes first and is passed over for the next attribute of
  // the same keyword. In the third the language version alone selects Shift-JIS for conversion, as
  // the previous test shows, but it yields no code set.
  struct Case {
    std::string extra, version, encoding, codeSet;
  } cases[] = {
      {"*ZRPrinterLanguageEncoding: \"WindowsANSI\"\n", "English", "ISOLatin1", "HPROMAN8"},
      {"*ZRPrinterLanguageEncoding: \"Bogus\"\n*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", "English",
       "ISOLatin1", "JISX02011976"},
      {"", "Japanese", "Unlisted", ""},
  };
  for (const Case& c : cases) {
    PPDJob job(MakePPD(dir_, c.extra, c.version, c.encoding));
    char buf[64];
    quill::SetPrinterEncodingStr(*job, buf, sizeof buf);
    // Reads up to the zero byte, so the buffer must hold an empty string even when there is no
    // code set to report.
    EXPECT_EQ(std::string(buf), c.codeSet) << c.extra;
  }
  // No PPD at all: defaults (ISO Latin 1, no code set).
  PPDJob noPPD("");
  char out[64];
  // Five bytes of UTF-8 become four, since the two bytes of the accented letter are the single
  // byte 0xE9 in ISO Latin 1. The return value is the length after conversion.
  EXPECT_EQ(quill::ConvertToPrinterLanguageStr("x", "caf\xC3\xA9", out, sizeof out, 32, *noPPD, 1, 0), 4);
  EXPECT_EQ(std::string(out), "caf\xE9");
}

// An escaped value whose bytes are not UTF-8 was escaped from the printer's
// encoding and is read in it.
TEST_F(QuillTest, EscapedBytesAreReadInThePrinterEncoding) {
  // The codes are signed bytes: -126 is 0x82, -96 is 0xA0 and 44 is the comma. 0x82 cannot begin a
  // UTF-8 character, but 0x82 0xA0 is one character in Shift-JIS.
  std::string options = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "2") +
                        Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1") + Opt(kQ + "JBAVersion", "201") +
                        Opt(kQ + "JBAUserIDTextEditTicket", "/-126/-96/44");
  RunResult r = RunQuill(MakePPD(dir_, "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n"), options, job_);
  EXPECT_NE(r.out.find(Jobattr("JOAU=\x82\xA0,")), std::string::npos) << r.out;
  RunResult utf8 = RunQuill(MakePPD(dir_, "*ZRPrinterLanguageEncoding: \"UTF-8\"\n"), options, job_);
  // On a UTF-8 printer the bytes are invalid in the printer's encoding as well, so the whole line
  // is left out and no damaged ID is sent.
  EXPECT_EQ(utf8.out.find("JOAU="), std::string::npos);
}

// ---- Stream -----------------------------------------------------------------

TEST_F(QuillTest, EndOfTransmissionByte) {
  // The 0x04 directly follows the last byte of the job, and no line end is put in before it. An
  // empty job gets neither the 0x04 nor the end of job.
  struct Case {
    const char* name;
    std::string job, out;
  } cases[] = {
      {"one 0x04 after the last line", "%!PS\nep\n%%EOF\n", "%!PS\nep\n%%EOF\n\x04" + kEOJ},
      {"none added after the job's own", "%!PS\nep\n\x04", "%!PS\nep\n\x04" + kEOJ},
      {"last line without line end", "%!PS\nep", "%!PS\nep\x04" + kEOJ},
      {"empty job: nothing at all", "", ""},
  };
  for (const Case& c : cases) {
    WriteFile(job_, c.job);
    EXPECT_EQ(RunQuill("", "", job_).out, c.out) << c.name;
  }
}

// The dialog system's PostScript: every page end is a page. CUPS's form: a
// page is what "%%Page:" opens (groff's prolog has a showpage of its own).
TEST_F(QuillTest, PageLinesForEveryPageEnd) {
  // The definition of ep in kDialogJob marks the job as the dialog system's, and then "ep", "endp"
  // and "showpage" on a line of their own each end a page, which makes three. The comparison
  // covers all of standard error, so any other message would fail it.
  WriteFile(job_, kDialogJob + "ep\nendp\nshowpage\n");
  RunResult r = RunQuill(MakePPD(dir_, ""), "", job_);
  EXPECT_EQ(r.err, "PAGE:1 1\nPAGE:2 1\nPAGE:3 1\n");
  WriteFile(job_, "%!PS\n%%BeginProlog\n/EP{level0 restore\nshowpage\n}def\n%%EndProlog\n%%Page: 1 1\nEP\n"
                  "%%Page: 2 2\nshowpage\n%%Trailer\n");
  EXPECT_EQ(RunQuill(MakePPD(dir_, ""), "", job_).err, "PAGE:1 1\nPAGE:2 1\n");
}

// Builds a complete set of text watermark options (type 0) in which only the text, the font type
// and the first-page switch vary. A caller may append a key again to replace its value, since the
// later of two equal options counts.
std::string WatermarkOptions(const std::string& text, int fontType, int onlyFirst) {
  return Opt(kW + "WMARKNameTicket", "574d") + Opt(kW + "WMARKTextTicket", text) + Opt(kW + "WMARKTypeTicket", "0") +
         Opt(kW + "WMARKFontTicket", "Helvetica") + Opt(kW + "WMARKFontSizeTicket", "48") +
         Opt(kW + "WMARKFontTypeTicket", std::to_string(fontType)) +
         Opt(kW + "WMARKOnlyFirstTicket", std::to_string(onlyFirst)) + Opt(kW + "WMARKColorRTicket", "0.5") +
         Opt(kW + "WMARKColorGTicket", "0") + Opt(kW + "WMARKColorBTicket", "1") +
         Opt(kW + "WMARKDensityTicket", "50") + Opt(kW + "WMARKAngleTicket", "0") +
         Opt(kW + "WMARKOrientationTicket", "1") + Opt(kW + "WMARKPaperWidthTicket", "600") +
         Opt(kW + "WMARKPaperHeightTicket", "800") + Opt(kW + "WMARKWidthTicket", "100") +
         Opt(kW + "WMARKHeightTicket", "40") + Opt(kW + "WMARKhOffsetTicket", "0") +
         Opt(kW + "WMARKvOffsetTicket", "0");
}

TEST_F(QuillTest, WatermarkOnPages) {
  // The dialog system's PostScript: its prolog defines ep and pgsave.
  WriteFile(job_, "%!PS\n%%BeginProlog\n/pgsave 0 def /ep{showpage}def\n%%EndProlog\n%%EndPageSetup\np1\nep\n"
                  "%%EndPageSetup\np2\nep\n");
  // Density 50 moves each color half way to white: 0.5 becomes 0.75, 0 becomes 0.50 and 1 stays
  // 1.00. The position centers the 100 by 40 drawing on the 600 by 800 page: (600 - 100) / 2 = 250
  // and (800 - 40) / 2 = 380. The percent sign in the text must come through as plain text.
  const std::string block = "pgsave restore /pgsave save store gsave\n0.75 0.50 1.00 setrgbcolor\n"
                            "/Helvetica 48 selectfont\n250.00 380.00 moveto\n0 rotate\n(50%) show\ngrestore\n";
  RunResult every = RunQuill(MakePPD(dir_, ""), WatermarkOptions("50%", 0, 0), job_);
  // Three insertions work together: the definitions directly after %%BeginProlog, a ywxbp call
  // after each %%EndPageSetup, and the drawing before each ep. The definitions must precede the
  // first call, and the drawing must come before ep shows the page.
  EXPECT_EQ(every.out, "%!PS\n%%BeginProlog\nuserdict/ywxInfo 2 dict dup begin\n/ywxpgsave 0 def\n"
                       "/ywxbp{/ywxpgsave save store} bind def\n/pgsave 0 def /ep{showpage}def\n%%EndProlog\n"
                       "%%EndPageSetup\nywxbp\np1\n" +
                           block + "ep\n%%EndPageSetup\nywxbp\np2\n" + block + "ep\n\x04" + kEOJ);
  RunResult first = RunQuill(MakePPD(dir_, ""), WatermarkOptions("50%", 0, 1), job_);
  // The job's own ep is defined with a plain showpage, so "pgsave restore" can only come from the
  // drawing. With kDialogJob the prolog would add a match of its own.
  EXPECT_EQ(Count(first.out, "pgsave restore"), 1u);
  EXPECT_LT(first.out.find("pgsave restore"), first.out.find("p2\n"));
  // The line end in the needle keeps the definition "/ywxbp{" out of the count, so only calls are
  // counted.
  EXPECT_EQ(Count(first.out, "ywxbp\n"), 1u);
}

// A last line without CR or LF is a line like the others, in the plain copy
// and in decomposition mode: a final "ep" is counted, gets its watermark
// and its page line. The output is the one of the same job with a line end,
// less that line end.
TEST_F(QuillTest, LastLineWithoutLineEnd) {
  const std::string watermark = WatermarkOptions("50%", 0, 0);
  struct Case {
    const char* name;
    std::string ppdExtra, options, job;
  } cases[] = {
      {"plain copy", "", "", kDialogJob + "(x) show\nep"},
      {"plain copy, two pages", "", "", kDialogJob + "(x) show\nep\n(y) show\nendp"},
      {"watermark", "", watermark, "%!PS\n%%BeginProlog\n/pgsave 0 def /ep{}def\n%%EndProlog\n%%EndPageSetup\np1\nep"},
      {"decomposition with watermark", "*WQPSDecompMode: \"0\"\n", watermark,
       "%!PS\n%%BeginProlog\n/pgsave 0 def /ep{}def\n%%EndProlog\n%%EndPageSetup\np1\nep"},
      {"decomposition, a feature on the last line", "*WQPSDecompMode: \"0\"\n", "",
       "%!PS\np1\nep\n%%BeginFeature: *WQTonerSaver True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ppd = MakePPD(dir_, c.ppdExtra);
    // The job runs first with a line end and then without, under the same PPD and options, so the
    // first run supplies the expected output of the second.
    WriteFile(job_, c.job + "\n");
    RunResult ended = RunQuill(ppd, c.options, job_);
    WriteFile(job_, c.job);
    RunResult open = RunQuill(ppd, c.options, job_);
    EXPECT_EQ(open.status, 0);
    std::string want = ended.out;
    // Searches from the end, because the line end to remove is the one before the closing 0x04.
    // Erasing one byte turns "ep", line end, 0x04 into "ep", 0x04.
    size_t at = want.rfind("\n\x04");
    ASSERT_NE(at, std::string::npos) << want;
    want.erase(at, 1);
    EXPECT_EQ(open.out, want);
    EXPECT_EQ(open.err, ended.err);
  }
  WriteFile(job_, kDialogJob + "(x) show\nep");
  // The comparison above would also hold if both runs missed the last page, so the page line is
  // checked here against a fixed text.
  EXPECT_EQ(RunQuill(MakePPD(dir_, ""), "", job_).err, "PAGE:1 1\n");
}

TEST_F(QuillTest, WatermarkShowString) {
  // CUPS's PostScript: the drawing goes in at the end of the setup.
  WriteFile(job_, "%!PS\n%%EndSetup\np1\nshowpage\n");
  // Font type 0 writes a literal string, 1 a hex string of the converted bytes, and any other here
  // an empty one. Control bytes become three octal digits: 0x1B is \033. A text counts as stored
  // PostScript only if it is one complete string; "(a) (b)" begins and ends with parentheses but
  // is two, so it is escaped and wrapped. 255 bytes give 510 hex digits, while at 256 the text is
  // dropped, not cut.
  struct Case {
    const char* name;
    std::string ppdExtra, text;
    int fontType;
    std::string shown;
  } cases[] = {
      {"literal escapes backslash", "", "a\\b", 0, "(a\\\\b)"},
      {"literal escapes parentheses", "", "a(b", 0, "(a\\(b)"},
      {"a control byte cannot leave the string", "", "a\x1b%-12345X", 0, "(a\\033%-12345X)"},
      {"hex string of the printer's bytes", "*ZRPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", "\xE3\x81\x82", 1,
       "<82a0>"},
      {"hex digits for a small byte", "", "\t", 1, "<09>"},
      {"other font type", "", "abc", 7, "()"},
      {"a stored literal stands", "", "(a\\(b)", 0, "(a\\(b)"},
      {"a stored hex string stands", "", "<82a0>", 0, "<82a0>"},
      {"not one literal: wrapped", "", "(a) (b)", 0, "(\\(a\\) \\(b\\))"},
      {"the longest text as hex is whole", "", Repeat("x", 255), 1, "<" + Repeat("78", 255) + ">"},
      {"a text longer than its field is dropped", "", Repeat("x", 256), 0, "()"},
  };
  for (const Case& c : cases) {
    RunResult r = RunQuill(MakePPD(dir_, c.ppdExtra), WatermarkOptions(c.text, c.fontType, 0), job_);
    // The line end before and " show" after enclose the whole operand, so a longer string that
    // merely ends in the expected one does not match.
    EXPECT_NE(r.out.find("\n" + c.shown + " show\n"), std::string::npos) << c.name << "\n" << r.out;
  }
  // A picture watermark draws nothing.
  RunResult picture = RunQuill(MakePPD(dir_, ""), WatermarkOptions("x", 0, 0) + Opt(kW + "WMARKTypeTicket", "1"), job_);
  // The appended type 1 replaces the 0 from WatermarkOptions. Comparing the whole output shows
  // that no definitions are left behind either.
  EXPECT_EQ(picture.out, "%!PS\n%%EndSetup\np1\nshowpage\n\x04" + kEOJ);
}

// From version 200 on the stored text is escaped: it is decoded first, and a
// decoded PostScript string stands as it is.
TEST_F(QuillTest, EscapedWatermarkTextIsTestedDecoded) {
  WriteFile(job_, "%!PS\n%%EndSetup\np1\nshowpage\n");
  // The codes 40, 97, 44, 98, 41 spell "(a,b)", and 60, 56, 50, 97, 48, 62 spell "<82a0>". Tested
  // before decoding, both would begin with a slash and be wrapped a second time. At version 199
  // the slashes and digits are themselves the text to show.
  struct Case {
    const char* name;
    std::string version, text, shown;
  } cases[] = {
      {"a decoded literal stands", "200", "/40/97/44/98/41", "(a,b)"},
      {"a decoded hex string stands", "201", "/60/56/50/97/48/62", "<82a0>"},
      {"other decoded text is wrapped", "200", "/97/40/98", "(a\\(b)"},
      {"before version 200 nothing is decoded", "199", "/40/97/41", "(/40/97/41)"},
  };
  for (const Case& c : cases) {
    RunResult r = RunQuill(MakePPD(dir_, ""), WatermarkOptions(c.text, 0, 0) + Opt(kW + "WaterMarkVersion", c.version),
                           job_);
    EXPECT_NE(r.out.find("\n" + c.shown + " show\n"), std::string::npos) << c.name << "\n" << r.out;
  }
}

// ---- Logs -------------------------------------------------------------------

// An escaped password (version 200 on) is decoded without a trace of its
// bytes in the debug log: the log names the key only. Other escaped texts
// are still logged.
TEST_F(QuillTest, EscapedPasswordsAreNotLogged) {
  const std::string log = dir_ / "QFLOG";
  // The log file must exist before the run, because logging only happens into a file that is
  // already there.
  WriteFile(log, "");
  setenv("ZOR_QUILL_LOG", log.c_str(), 1);
  // The ID decodes to "carol", the accounting password to "Pw7xQ" and the print password to
  // "9876". JBAVersion and SecureVersion are both set, one for each group of keys.
  std::string options = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "2") +
                        Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1") + Opt(kQ + "JBAVersion", "201") +
                        Opt(kQ + "JBAUserIDTextEditTicket", "/99/97/114/111/108") +
                        Opt(kQ + "JBAUserPasswordTextEditTicket", "/80/119/55/120/81") + Opt(kQ + "PrintType", "2") +
                        Opt(kQ + "DocumentNameType", "2") + Opt(kQ + "SecureVersion", "201") +
                        Opt(kQ + "PrintTypeUserName", "bob") + Opt(kQ + "PrintTypePassword", "/57/56/55/54");
  RunQuill(MakePPD(dir_, "*ZRJAUsePassword: \"True\"\n"), options, job_);
  const std::string text = ReadFile(log);
  // Shows that the log is being written and that decoding is traced in it, without which the
  // searches below would pass on an empty file.
  EXPECT_NE(text.find("numstrtochar dest char = carol"), std::string::npos) << text;
  // Looks for each password in three forms: escaped, decoded, and as single codes traced one per
  // line. The codes 80, 119 and 57 do not occur in "carol", so the permitted trace of the user ID
  // cannot set off a false match.
  for (const char* secret : {"/80/119", "Pw7xQ", "= 80\n", "= 119\n", "/57/56", "9876", "= 57\n"})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << "\n" << text;
  EXPECT_NE(text.find("numstrtochar " + kQ + "JBAUserPasswordTextEditTicket decoded"), std::string::npos);
  EXPECT_NE(text.find("numstrtochar " + kQ + "PrintTypePassword decoded"), std::string::npos);
}


// The debug log takes the copied job as the printer gets it, in both
// copies (decomposition mode's feature lines and ENTER LANGUAGE included),
// and the header and end of job only as the log lines that describe them.
TEST_F(QuillTest, DebugLogTakesTheCopiedStream) {
  const std::string log = dir_ / "QFLOG";
  const std::string accounting = Opt(kQ + "JBAManageTypeListTicketKey", "2") +
                                 Opt(kQ + "JBAUserIDListCtrlTicket", "1") + Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1");
  struct Case {
    const char* name;
    std::string ppdExtra, options;
    std::string copyStartsWith;  // the first bytes the copy writes
  } cases[] = {
      {"plain copy after a header", "", accounting, "%!PS"},
      {"decomposition mode", "*WQPSDecompMode: \"1\"\n", "", "@PJL SET RESOLUTION=600\n"},
  };
  // substr(5) drops the "%!PS" line of kDialogJob, so the feature lines can stand right after the
  // only such line in the job.
  WriteFile(job_, "%!PS\n%%BeginFeature: *WQTonerSaver True\n%%EndFeature\n" + kDialogJob.substr(5) +
                      "%%EndPageSetup\npage one\nep\n%%EOF\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(log, "");
    setenv("ZOR_QUILL_LOG", log.c_str(), 1);
    RunResult r = RunQuill(MakePPD(dir_, c.ppdExtra), c.options, job_);
    const std::string text = ReadFile(log);
    const size_t from = r.out.find(c.copyStartsWith);
    ASSERT_NE(from, std::string::npos) << r.out;
    // Without this the subtraction below could wrap around to a huge length when the output is
    // shorter than expected.
    ASSERT_GE(r.out.size(), from + kEOJ.size());
    // Everything from the first copied byte up to the end of job, so the closing 0x04 is part of
    // what the log must hold in one piece.
    const std::string copied = r.out.substr(from, r.out.size() - kEOJ.size() - from);
    EXPECT_NE(text.find(copied), std::string::npos) << text;
    for (const std::string& line : {kStart, kEOJ}) {
      // One occurrence in all, together with one occurrence behind the "outPrintCommand = "
      // prefix, means the described line is the only one. A raw copy in addition would make this
      // count 2.
      EXPECT_EQ(Count(text, line), 1u) << "written raw too: " << line;
      EXPECT_EQ(Count(text, "outPrintCommand = " + line), 1u) << line;
    }
  }
}

TEST_F(QuillTest, LogsAreSwitchFilesWithoutSecrets) {
  const std::string log = dir_ / "QFLOG", err = dir_ / "QFERR";
  // The old content shows whether a run starts the logs afresh: it must be gone from both files
  // afterwards.
  WriteFile(log, "old\n");
  WriteFile(err, "old\n");
  setenv("ZOR_QUILL_LOG", log.c_str(), 1);
  setenv("ZOR_QUILL_ERRLOG", err.c_str(), 1);
  std::string options = Opt(kQ + "JBAManageTypeListTicketKey", "2") + Opt(kQ + "JBAUserIDListCtrlTicket", "2") +
                        Opt(kQ + "JBAAdminUserIDListCtrlTicket", "1") + Opt(kQ + "JBAUserIDTextEditTicket", "carol") +
                        Opt(kQ + "JBAUserPasswordTextEditTicket", "U2VjcmV0") + Opt(kQ + "PrintType", "2") +
                        Opt(kQ + "DocumentNameType", "2") + Opt(kQ + "PrintTypeUserName", "bob") +
                        Opt(kQ + "PrintTypePassword", "MTIzNA==");
  RunResult r = RunQuill(MakePPD(dir_, "*ZRJAUsePassword: \"True\"\n"), options, job_);
  // The password does reach the printer, so its absence from the log below comes from the logging
  // and not from a lost option.
  EXPECT_NE(r.out.find("U2VjcmV0"), std::string::npos);
  std::string text = ReadFile(log);
  // The first log line is 18 bytes long with its line end, and the two bytes after it begin the
  // next "LOG: " line. Comparing from position 0 also proves that "old" is gone.
  EXPECT_EQ(text.compare(0, 20, "LOG: user = alice\nLO"), 0) << text.substr(0, 80);
  EXPECT_NE(text.find("LOG: *** Get tichet from JobAccount plugin. ***\n"), std::string::npos);
  EXPECT_NE(text.find("page one\nep\n"), std::string::npos) << "the copied job is logged";
  EXPECT_EQ(text.find("U2VjcmV0"), std::string::npos);
  EXPECT_EQ(text.find("MTIzNA"), std::string::npos);
  EXPECT_EQ(ReadFile(err).find("old"), std::string::npos);
  EXPECT_NE(ReadFile(err).find("ERR: "), std::string::npos);

  // A link at the log path, or no file at all: nothing written anywhere.
  const std::string victim = dir_ / "victim";
  WriteFile(victim, "keep\n");
  // The name has to be free before symlink can use it. The ASSERT that follows stops the test if
  // the link was not made, since the run would then prove nothing.
  unlink(log.c_str());
  ASSERT_EQ(symlink(victim.c_str(), log.c_str()), 0);
  unlink(err.c_str());
  RunQuill(MakePPD(dir_, ""), options, job_);
  EXPECT_EQ(ReadFile(victim), "keep\n");
  struct stat st;
  EXPECT_NE(stat(err.c_str(), &st), 0) << "an absent log is not created";
  // A second name (hard link) for a file is refused too.
  unlink(log.c_str());
  // A hard link looks like a regular file, so refusing symbolic links does not cover it; what
  // tells it apart is a link count of 2. The victim's unchanged text shows that the log was
  // neither emptied nor appended to.
  ASSERT_EQ(link(victim.c_str(), log.c_str()), 0);
  RunQuill(MakePPD(dir_, ""), options, job_);
  EXPECT_EQ(ReadFile(victim), "keep\n");
}

}  // namespace
