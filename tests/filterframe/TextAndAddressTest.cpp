// Text conversion and name validation, client address texts, PPD attribute
// lookup, the system version query and the output routines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "CommonSource/FilterFrame/ClientAddress.h"
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/SystemVersion.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "FilterTestUtil.h"
#include "TestJob.h"
#include "platform/net/Net.h"
#include "platform/osversion/OSVersion.h"

namespace {

using fftest::TempDir;
using fftest::TestJob;

// ---- Conversion and names ---------------------------------------------------

std::string Convert(const char* utf8, int limit) {
  TestJob k15(kEditionK15);
  std::vector<char> dest(static_cast<size_t>(limit) + 8, 'Z');
  int n = ConvertUTF8ToEncoding(*k15, utf8, dest.data(), limit);
  EXPECT_EQ(static_cast<size_t>(n), strlen(dest.data()));
  return std::string(dest.data());
}

TEST(TextConvert, ShiftJISPerCharacter) {
  EXPECT_EQ(Convert("Ab\\~c", 255), "Ab\\~c");
  EXPECT_EQ(Convert("\xe3\x81\x82", 255), "\x82\xa0");  // hiragana a
  // Six two-byte characters into 10 bytes (9 usable): four whole characters;
  // the fifth would leave its lead byte before the closing quote of a PJL
  // line, so it is left out whole.
  std::string six = "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b";
  EXPECT_EQ(Convert(six.c_str(), 10), "\x82\xa0\x82\xa2\x82\xa4\x82\xa6");
  // Invalid UTF-8 gives nothing; characters without a Shift-JIS form vanish.
  EXPECT_EQ(Convert("ab\xff", 255), "");
  EXPECT_EQ(Convert("a\xf0\x9f\x98\x80" "b\xe0\xb8\x81" "c", 255), "abc");
}

TEST(TextConvert, Validation) {
  EXPECT_EQ(ValidateDada("", &userNameValidateDataScale), 1);
  EXPECT_EQ(ValidateDada("abc \x82\xa0\xb1", &userNameValidateDataScale), 1);
  EXPECT_EQ(ValidateDada("a\tb", &userNameValidateDataScale), 0);
  EXPECT_EQ(ValidateDada("\x8a\xbf", &docuNameValidateDataScaleForProduct02), 0);  // kanji
  TestJob k15(kEditionK15);
  EXPECT_EQ(IsAllSpace(*k15, " \x81\x40 "), 1);
  EXPECT_EQ(IsAllSpace(*k15, " a"), 0);
}

std::string UserName(const char* utf8) {
  TestJob k15(kEditionK15);
  ConvertUTF8ToEncoding(*k15, utf8, k15->StdUserName, kStdNameSize);
  InvalidateStdUserName(*k15);
  return k15->StdUserName;
}

TEST(TextConvert, UserNameRule) {
  EXPECT_EQ(UserName("alice"), "alice");
  EXPECT_EQ(UserName("\xe3\x80\x80\xe3\x80\x80\xe3\x80\x80"), "UnknownUser");  // three full-width blanks
  EXPECT_EQ(UserName("a\tb"), "UnknownUser");
  EXPECT_EQ(UserName(""), "UnknownUser");
  EXPECT_EQ(UserName("\xe3\x81\x82"), "\x82\xa0");
}

struct DocName {
  std::string std, pt;
};

DocName DocumentName(const char* title, const char* options) {
  TestJob k15(kEditionK15, options, stdout, title);
  ConvertUTF8ToEncoding(*k15, title, k15->StdDocumentName, kStdNameSize);
  InvalidateStdDocumentNameForProductType(*k15);
  return {k15->StdDocumentName, k15->PTStdDocumentName};
}

TEST(TextConvert, DocumentNameByProductType) {
  const std::string type2 = "com.zor.qam.printsettings.PrintTypeProductTypeTicketKey=2";
  const std::string type3 = "com.zor.qam.printsettings.PrintTypeProductTypeTicketKey=3";
  const std::string other = "com.zor.qam.printsettings.PrintTypeProductTypeTicketKey=7";

  DocName d = DocumentName("abcdefghijklmnopqrst", type2.c_str());
  EXPECT_EQ(d.std, "abcdefghijkl");
  EXPECT_EQ(d.pt, "abcdefghijkl");

  // The 12th byte would start a two-byte kana: cut after 11 bytes.
  d = DocumentName("abcdefghijk\xe3\x81\x82\xe3\x81\x84", type2.c_str());
  EXPECT_EQ(d.std, "abcdefghijk");
  EXPECT_EQ(d.pt, "abcdefghijk");

  // The type-2 table allows no kanji.
  d = DocumentName("\xe6\xbc\xa2\xe5\xad\x97", type2.c_str());
  EXPECT_EQ(d.std, "\x8a\xbf\x8e\x9a");
  EXPECT_EQ(d.pt, "");

  d = DocumentName("\xe6\xbc\xa2\xe5\xad\x97", type3.c_str());
  EXPECT_EQ(d.pt, "\x8a\xbf\x8e\x9a");

  std::string thirty(30, 'x');
  d = DocumentName(thirty.c_str(), other.c_str());
  EXPECT_EQ(d.pt, std::string(24, 'x'));

  // No product type: no print-type document name, the title stays whole.
  d = DocumentName(thirty.c_str(), "copies=2");
  EXPECT_EQ(d.std, thirty);
  EXPECT_EQ(d.pt, "");
}

// ---- Client address -----------------------------------------------------------

TEST(ClientAddress, PrinterTexts) {
  struct {
    const char* numeric;
    const char* text;
  } cases[] = {
      {"192.168.1.10", "IC0A8010A"},
      {"10.0.0.5", "I0A000005"},
      {"1.2.3.4567", ""},
      {"256.1.1.1", ""},
      {"2001:db8::5", "620010db8000000000000000000000005"},
      {"2001:DB8::A", "620010DB800000000000000000000000A"},
      {"::1", "600000000000000000000000000000001"},
      {"fe80::1%lo0", "6fe800000000000000000000000000001"},
      {"1:2:3:4:5:6:7:8", "600010002000300040005000600070008"},
      {"1:2:3", ""},
      {"printhost", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressToPrinterText(c.numeric), c.text) << c.numeric;
}

TEST(ClientAddress, Choice) {
  EXPECT_EQ(ChooseAddressText({"127.0.0.1", "10.0.0.5"}), "10.0.0.5");
  EXPECT_EQ(ChooseAddressText({"fe80::1", "2001:db8::5"}), "2001:db8::5");
  EXPECT_EQ(ChooseAddressText({"2001:db8::5", "192.168.0.2", "10.0.0.1"}), "192.168.0.2");
  EXPECT_EQ(ChooseAddressText({"2001:db8::5", "2001:db8::6"}), "2001:db8::6");
  EXPECT_EQ(ChooseAddressText({"127.0.0.1", "fe80::1"}), "");
}

class LookupTest : public ::testing::Test {
 protected:
  void TearDown() override { zor::net::ResetNetForTesting(); }
  static zor::net::Address A(const char* t) {
    zor::net::Address a;
    EXPECT_TRUE(zor::net::AddressFromText(t, &a));
    return a;
  }
};

TEST_F(LookupTest, ResolvedAddress) {
  zor::net::SetHostNameForTesting("client1");
  zor::net::SetResolverForTesting([](const std::string& name, std::vector<zor::net::Address>* out) {
    if (name != "client1") return -2;
    *out = {A("127.0.0.1"), A("10.0.0.5")};
    return 0;
  });
  char host[kHostNameSize + 1], address[kIPAddressSize + 1];
  GetClientIPAddress(host, address);
  EXPECT_STREQ(host, "client1");
  EXPECT_STREQ(address, "I0A000005");

  zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
    *out = {A("fe80::1"), A("2001:db8::5")};
    return 0;
  });
  GetClientIPAddress(host, address);
  EXPECT_STREQ(address, "620010db8000000000000000000000005");
}

// A lookup that outlasts its limit leaves the address empty and the job goes on.
TEST_F(LookupTest, TimeOutGivesEmptyAddress) {
  zor::net::SetHostNameForTesting("slowhost");
  zor::net::SetLookupLimitForTesting(std::chrono::milliseconds(50));
  zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    *out = {A("10.0.0.5")};
    return 0;
  });
  char host[kHostNameSize + 1], address[kIPAddressSize + 1];
  auto start = std::chrono::steady_clock::now();
  GetClientIPAddress(host, address);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
  EXPECT_STREQ(host, "slowhost");
  EXPECT_STREQ(address, "");
}

TEST_F(LookupTest, NoHostName) {
  zor::net::SetHostNameForTesting("");
  char host[kHostNameSize + 1] = "x", address[kIPAddressSize + 1] = "y";
  GetClientIPAddress(host, address);
  EXPECT_STREQ(host, "");
  EXPECT_STREQ(address, "");
}

// ---- PPD ---------------------------------------------------------------------

class PpdTest : public ::testing::Test {
 protected:
  // The job's PPD: our base fixture and the given lines.
  void Use(const std::string& extra) {
    setenv("PPD", fftest::MakePPD(dir_, extra).c_str(), 1);
    OpenFilterPPD(*job_);
  }
  void TearDown() override { unsetenv("PPD"); }
  TempDir dir_;
  TestJob job_{kEditionK15};
};

TEST_F(PpdTest, AttributeByPrefixInFileOrder) {
  Use("*ZRTestB: \"first\"\n*ZRTest: \"second\"\n*CommentOnX: \"True\"\n");
  ASSERT_NE(job_->ppd, nullptr);
  EXPECT_STREQ(FilterPPDAttrValue(*job_, "ZRTest"), "first");
  EXPECT_STREQ(FilterPPDAttrValue(*job_, "CommentOn"), "True");
  EXPECT_EQ(FilterPPDAttrValue(*job_, "ZRMissing"), nullptr);
  TestJob withoutPPD(kEditionK15);
  EXPECT_EQ(FindPPDAttrByEditionRule(*withoutPPD, "ZRTest"), nullptr);
}

// A PPD that will not open (broken, none named, missing, no regular file)
// is a PPD without attributes: a "DEBUG: " line says why and the job goes on.
TEST_F(PpdTest, MissingOrBrokenPPDHasNoAttributes) {
  const std::string fifo = dir_ / "fifo.ppd";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct {
    const char* name;
    std::string path;  // empty: PPD not set
    std::string message;
  } cases[] = {
      {"broken", fftest::Fixtures() + "/broken.ppd", "DEBUG: PPD file \"" + fftest::Fixtures() + "/broken.ppd\": "},
      {"none named", "", "DEBUG: No PPD file: the variable PPD is not set\n"},
      {"missing", dir_ / "absent.ppd",
       "DEBUG: PPD file \"" + (dir_ / "absent.ppd") + "\": Unable to open PPD file: No such file or directory\n"},
      {"a FIFO", fifo, "DEBUG: PPD file \"" + fifo + "\": Unable to open PPD file: not a regular file\n"},
  };
  for (const auto& c : cases) {
    if (c.path.empty())
      unsetenv("PPD");
    else
      setenv("PPD", c.path.c_str(), 1);
    testing::internal::CaptureStderr();
    OpenFilterPPD(*job_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(job_->ppd, nullptr) << c.name;
    EXPECT_EQ(FilterPPDAttrValue(*job_, "CommentOn"), nullptr) << c.name;
    EXPECT_EQ(err.compare(0, c.message.size(), c.message), 0) << c.name << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
  }
}

TEST_F(PpdTest, JobInformationBlockRule) {
  struct {
    const char* extra;
    bool wanted;
  } cases[] = {
      {"", false},
      {"*YWPrinterLanguageEncoding: \"JIS83-RKSJ\"\n", true},
      {"*YWPrinterLanguageEncoding: \"UTF-8\"\n", false},
      {"*YWPrinterLanguageEncoding: \"UTF-8\"\n*CommentOn: \"True\"\n", true},
      {"*PCFileName: \"ZK15C02.PPD\"\n", true},
      {"*PCFileName: \"OTHER.PPD\"\n", false},
      {"*PCFileName: \"OTHER.PPD\"\n*CommentOnX: \"True\"\n", true},
      {"*CommentOn: \"True\"\n", false},
  };
  for (const auto& c : cases) {
    Use(c.extra);
    EXPECT_EQ(JobInfoBlockWanted(*job_), c.wanted) << c.extra;
  }
}

// ---- System version -----------------------------------------------------------

TEST(Gestalt, SelectorsFromKernelRelease) {
  zor::osversion::SetKernelReleaseForTesting("10.8.0");
  zor::osversion::ResetVersionCacheForTesting();
  int v = 0;
  EXPECT_EQ(Gestalt_ALT(0x73797376u, &v), 0);  // 'sysv'
  EXPECT_EQ(v, 0x1068);
  EXPECT_EQ(Gestalt_ALT(0x73797331u, &v), 0);  // 'sys1'
  EXPECT_EQ(v, 10);
  EXPECT_EQ(Gestalt_ALT(0x73797332u, &v), 0);  // 'sys2'
  EXPECT_EQ(v, 6);
  EXPECT_EQ(Gestalt_ALT(0x73797333u, &v), 0);  // 'sys3'
  EXPECT_EQ(v, 8);
  v = 77;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Gestalt_ALT(0x61626364u, &v), -1);  // 'abcd'
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "DEBUG: Gestalt_ALT : selector '61626364' not supported.\n");
  EXPECT_EQ(v, 77);
  zor::osversion::SetKernelReleaseForTesting(nullptr);
  zor::osversion::ResetVersionCacheForTesting();
}

// ---- Output routines -------------------------------------------------------------

std::string Contents(FILE* f) {
  fflush(f);
  std::string s(static_cast<size_t>(ftell(f)), '\0');
  rewind(f);
  if (!s.empty() && fread(&s[0], 1, s.size(), f) != s.size()) s.clear();
  return s;
}

// The job copy holds what goes to the printer stream, and only that: bytes
// written to another stream (the decomposition mode's staging file) stay out.
TEST(Output, EveryRoutineFeedsTheJobCopy) {
  FILE* out = tmpfile();
  FILE* staging = tmpfile();
  {
    TestJob k15(kEditionK15, "", out);
    FilterJob& job = *k15;
    job.gJobFilefp = tmpfile();
    YWfwrite(job, "ab\0c", 1, 4, out);
    YWfputs(job, "staged\n", staging);
    YWfputs(job, "line\n", out);
    // One byte as an unsigned char: the end byte, and a byte a signed char holds as negative.
    EXPECT_EQ(YWfputc(job, 0x04, out), 0x04);
    EXPECT_EQ(YWfputc(job, '\xff', out), 0xff);
    YWfputc(job, 'x', staging);
    YWfwrite(job, "staged", 1, 6, staging);
    YWfprintf(job, out, "%%%%BeginNonPPDFeatures\nPAID 100%% %s %d %n\n");
    std::string expected = std::string("ab\0c", 4) + "line\n\x04\xff%%BeginNonPPDFeatures\nPAID 100% %s %d %n\n";
    EXPECT_EQ(Contents(out), expected);
    EXPECT_EQ(Contents(job.gJobFilefp), expected);
    fclose(job.gJobFilefp);
    job.gJobFilefp = nullptr;
  }
  fclose(staging);
  fclose(out);

  // An edition whose YWfprintf writes its text as it stands.
  FilterEdition literal = kEditionK15;
  literal.ywfprintfCollapsesPercent = false;
  out = tmpfile();
  {
    TestJob job(literal, "", out);
    YWfprintf(*job, out, "50%% %s");
  }
  EXPECT_EQ(Contents(out), "50%% %s");
  fclose(out);
}

// A job copy whose writes fail (a full disk) is said once, with its path and
// the cause, and closed: the copy stops there, the printer stream goes on.
// A copy whose last bytes cannot be written at its close is said too.
TEST(Output, JobCopyThatFailsIsSaid) {
  struct Case {
    const char* what;
    bool buffered;  // the failure shows at the close, not at the write
  } cases[] = {{"a write fails", false}, {"the close fails", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* out = tmpfile();
    TestJob k15(kEditionK15, "", out);
    FilterJob& job = *k15;
    job.gJobFilefp = fopen("/dev/full", "wb");
    ASSERT_NE(job.gJobFilefp, nullptr);
    if (!c.buffered) setvbuf(job.gJobFilefp, nullptr, _IONBF, 0);
    job.jobCopyPath = "/copies/zr1.job";
    testing::internal::CaptureStderr();
    YWfputs(job, "one\n", out);
    YWfputc(job, 0x04, out);
    CloseJobCopy(job);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "WARNING: The job copy \"/copies/zr1.job\" is incomplete: No space left on device\n");
    EXPECT_EQ(job.gJobFilefp, nullptr);
    EXPECT_EQ(Contents(out), "one\n\x04");
    fclose(out);
  }
}

TEST(Output, PJLSafeText) {
  char out[16];
  PJLSafeText("a\"b\r\nc\x7f\x82\xa0", out, sizeof out);
  EXPECT_STREQ(out, "abc\x82\xa0");
  PJLSafeText("abcdef", out, 4);
  EXPECT_STREQ(out, "abc");
}

// Job copy: exclusive, mode 0600, never through a planted link.
TEST(Output, JobCopyFile) {
  TempDir dir;
  std::string flag = dir / "zrjobcopy";
  fftest::WriteFile(flag, "");
  std::string target = dir / "victim";
  fftest::WriteFile(target, "keep");
  setenv("ZOR_JOBCOPY_SWITCH", flag.c_str(), 1);
  setenv("ZOR_JOBCOPY_DIR", dir.path().c_str(), 1);
  // Plant links at the names of the next few seconds.
  time_t now = time(nullptr);
  for (int s = 0; s < 3; ++s) {
    time_t t = now + s;
    struct tm tmv;
    localtime_r(&t, &tmv);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &tmv);
    ASSERT_EQ(symlink(target.c_str(), (dir / (std::string("zr") + stamp + ".job")).c_str()), 0);
  }
  char path[256];
  FILE* sink = tmpfile();
  TestJob job(kEditionK15, "", sink);
  ASSERT_TRUE(OpenJobCopy(*job, path, sizeof path));
  EXPECT_NE(std::string(path).find("-1.job"), std::string::npos) << path;
  YWfputs(*job, "copy", sink);
  fclose(sink);
  CloseJobCopy(*job);
  struct stat st;
  ASSERT_EQ(lstat(path, &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(fftest::ReadFile(path), "copy");
  EXPECT_EQ(fftest::ReadFile(target), "keep");

  // No switch file: no copy.
  setenv("ZOR_JOBCOPY_SWITCH", (dir / "absent").c_str(), 1);
  EXPECT_FALSE(OpenJobCopy(*job, path, sizeof path));
  setenv("ZOR_JOBCOPY_SWITCH", "/nonexistent/zor-jobcopy-switch", 1);
  unsetenv("ZOR_JOBCOPY_DIR");
}

}  // namespace
