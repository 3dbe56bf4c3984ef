// The QuillMark-line base layer: the escaping codec and its limits, the
// scrambling wrappers, the printer encoding, the text formatter and the
// localisation with its default-table fall-back.
#include <gtest/gtest.h>

#include <grp.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CommonSource/KBWLib/BasicPdeInterface.h"
#include "CommonSource/KBWLib/BasicPdeView.h"
#include "CommonSource/KBWLib/InputStringChecker.h"
#include "CommonSource/KBWLib/KbwUtilities.h"
#include "CommonSource/KBWLib/UtilityService.h"
#include "platform/help/Help.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/nib/Nib.h"
#include "platform/net/Net.h"

using namespace kbwlib;
using zor::text::Encoding;

namespace {

std::string Fixtures() { return std::string(std::getenv("ZOR_FIXTURES")) + "/quill"; }

bool StderrHas(const std::string& line) {
  for (const auto& l : zor::logging::CapturedStandardError())
    if (l == line) return true;
  return false;
}

class Codec : public ::testing::Test {
 protected:
  void SetUp() override {
    zor::logging::SetStandardErrorEnabled(false);
    zor::logging::ClearCapturedLogs();
  }
  void TearDown() override { zor::logging::SetStandardErrorEnabled(true); }
};

TEST_F(Codec, EscapesOnlyTextsWithSpecialBytesAndDecodesThemBack) {
  struct Case {
    const char* text;
    Encoding encoding;
    const char* stored;
  };
  const Case cases[] = {
      {"abc", Encoding::UTF8, "abc"},
      {"a b\xc3\xa9", Encoding::UTF8, "a b\xc3\xa9"},  // no special byte: as it stands
      {"a,b", Encoding::UTF8, "/97/44/98"},
      {"\xc3\xa9/", Encoding::UTF8, "/-61/-87/47"},
      {"\xc3\xa9,x", Encoding::WindowsLatin1, "/-23/44/120"},
      {"it's", Encoding::ISOLatin1, "/105/116/39/115"},
      {"a\\b", Encoding::ShiftJISX0213, "/97/92/98"},  // one byte for the backslash
      {"/x", Encoding::UTF8, "/47/120"},               // a leading "/" is always escaped
  };
  for (const Case& c : cases) {
    std::optional<std::string> stored = CopyEncodedString(std::string(c.text), c.encoding);
    ASSERT_TRUE(stored) << c.text;
    EXPECT_EQ(*stored, c.stored) << c.text;
    EXPECT_EQ(CopyDecodedString(*stored, c.encoding), std::optional<std::string>(c.text)) << c.text;
  }
}

TEST_F(Codec, DecodingReadsFieldsAsTheStoredFormSays) {
  struct Case {
    const char* stored;
    Encoding encoding;
    std::optional<std::string> plain;
  };
  const Case cases[] = {
      {"abc", Encoding::UTF8, "abc"},               // not escaped: unchanged
      {"", Encoding::UTF8, ""},
      {"/300", Encoding::ISOLatin1, "\xc3\xbf"},    // 256 and above count as 255
      {"/300", Encoding::UTF8, std::nullopt},       // a lone byte 255 is not UTF-8
      {"/-1", Encoding::ISOLatin1, "\xc3\xbf"},     // low 8 bits of a negative field
      {"/97x/98", Encoding::UTF8, "ab"},            // digits up to the first other character
      {"/97//98", Encoding::UTF8, "a"},             // an empty field is a 0 byte: the end
      {"/+98", Encoding::UTF8, "b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CopyDecodedString(std::string(c.stored), c.encoding), c.plain) << c.stored;
}

TEST_F(Codec, FailuresAnswerNilWithTheirStandardErrorLine) {
  EXPECT_FALSE(CopyEncodedString(std::string("\xf0\x9f\x98\x80"), Encoding::ShiftJISX0213));
  EXPECT_TRUE(StderrHas("CopyEncodedString : CFStringGetCString failed."));
  zor::logging::ClearCapturedLogs();
  EXPECT_FALSE(CopyEncodedString(std::string(256, 'a'), Encoding::UTF8));  // 255 bytes at most
  EXPECT_TRUE(StderrHas("CopyEncodedString : CFStringGetCString failed."));
  EXPECT_TRUE(CopyEncodedString(std::string(255, 'a'), Encoding::UTF8));
  EXPECT_FALSE(CopyEncodedString(std::nullopt, Encoding::UTF8));

  EXPECT_FALSE(CopyDecodedString(std::nullopt, Encoding::UTF8));
  EXPECT_TRUE(StderrHas("CopyDecodedString : an argument is NULL."));
  std::string tooLong = "/";
  while (tooLong.size() <= 1027) tooLong += "97/";
  EXPECT_FALSE(CopyDecodedString(tooLong, Encoding::UTF8));
  EXPECT_TRUE(StderrHas("CopyDecodedString : CFStringGetCString failed."));
}

TEST_F(Codec, LongEscapedTextsEndOnAWholeElementAndAreReadBack) {
  // 100 commas: 300 characters escaped, beyond the 255 an older reader took.
  const std::string commas(100, ',');
  std::optional<std::string> stored = CopyEncodedString(commas, Encoding::UTF8);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 300u);
  EXPECT_EQ(CopyDecodedString(*stored, Encoding::UTF8), commas);

  // 127 x é and a comma: 255 bytes, 1019 characters, all written.
  std::string accents;
  for (int i = 0; i < 127; ++i) accents += "\xc3\xa9";
  accents += ",";
  stored = CopyEncodedString(accents, Encoding::UTF8);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 1019u);
  EXPECT_EQ(CopyDecodedString(*stored, Encoding::UTF8), accents);

  // 84 x € and a comma (253 bytes) would take 1095 characters: the text
  // stops after the element that reaches 1023, at most 1027 characters.
  std::string euros;
  for (int i = 0; i < 84; ++i) euros += "\xe2\x82\xac";
  euros += ",";
  stored = CopyEncodedString(euros, Encoding::UTF8);
  ASSERT_TRUE(stored);
  EXPECT_GE(stored->size(), 1023u);
  EXPECT_LE(stored->size(), 1027u);
  std::string full;
  for (unsigned char b : euros) full += "/" + std::to_string(static_cast<int>(static_cast<signed char>(b)));
  EXPECT_EQ(full.compare(0, stored->size(), *stored), 0);
  EXPECT_EQ(full[stored->size()], '/');  // whole elements only
}

TEST_F(Codec, ScramblingRoundTripsAndRefusesWhatHasNoForm) {
  std::optional<std::string> s = CreateEncryptedString(std::string("1234"), Encoding::UTF8);
  ASSERT_TRUE(s);
  EXPECT_NE(*s, "1234");
  EXPECT_EQ(CreateDecryptedString(*s, Encoding::UTF8), std::optional<std::string>("1234"));
  std::optional<std::string> latin = CreateEncryptedString(std::string("p\xc3\xa9"), Encoding::ISOLatin1);
  ASSERT_TRUE(latin);
  EXPECT_EQ(CreateDecryptedString(*latin, Encoding::ISOLatin1), std::optional<std::string>("p\xc3\xa9"));
  EXPECT_FALSE(CreateDecryptedString(*latin, Encoding::UTF8));  // 0xE9 alone is not UTF-8

  EXPECT_FALSE(CreateEncryptedString(std::string(""), Encoding::UTF8));
  EXPECT_FALSE(CreateEncryptedString(std::nullopt, Encoding::UTF8));
  EXPECT_TRUE(CreateEncryptedString(std::string(189, '7'), Encoding::UTF8));
  EXPECT_FALSE(CreateEncryptedString(std::string(190, '7'), Encoding::UTF8));  // Base64 over 255
  EXPECT_FALSE(CreateDecryptedString(std::string("not base64!"), Encoding::UTF8));
  EXPECT_FALSE(CreateDecryptedString(std::string(""), Encoding::UTF8));
}

// A password that the printer's encoding cannot hold whole has no scrambled
// form: scrambling only the characters before the first that does not
// convert would send the printer another password than the one typed.
TEST_F(Codec, APasswordWithACharacterTheEncodingCannotHoldHasNoScrambledForm) {
  const struct {
    const char* text;
    Encoding encoding;
  } cases[] = {
      {"pass\xe2\x82\xac", Encoding::ISOLatin1},  // the euro sign is not Latin-1
      {"\xe2\x82\xac" "1234", Encoding::ISOLatin1},
      {"pa\xc5\x82ss", Encoding::WindowsLatin1},  // nor is l with stroke in code page 1252
      {"ab\xed\x95\x9c", Encoding::ShiftJISX0213},  // nor is a Hangul syllable in Shift-JIS
  };
  for (const auto& c : cases) EXPECT_FALSE(CreateEncryptedString(std::string(c.text), c.encoding)) << c.text;
  // The characters before it alone have a form, which the text is not given.
  EXPECT_TRUE(CreateEncryptedString(std::string("pass"), Encoding::ISOLatin1));
}

TEST(PlugInEntry, OffersItsPanelForThePrintDialogOnlyAndAnEmptyListOtherwise) {
  auto bundle = zor::Bundle::makeVirtual(
      zor::PlistValue::dict({{"CFBundleIdentifier", zor::PlistValue::string("com.zor.test.Quill")}}),
      Fixtures() + "/Resources");
  BasicPdePlugin<BasicPdeInterface> plugin;
  ASSERT_TRUE(plugin.initWithBundle(bundle));
  auto other = plugin.PDEPanelsForType("some-other-type", nullptr);
  ASSERT_TRUE(other.has_value());
  EXPECT_TRUE(other->empty());
  auto panels = plugin.PDEPanelsForType(zor::pde::kPrintDialogTypeID, nullptr);
  ASSERT_TRUE(panels.has_value());
  ASSERT_EQ(panels->size(), 1u);
  EXPECT_EQ((*panels)[0]->panelKind(), "com.zor.test.Quill");
  EXPECT_EQ((*panels)[0]->panelName(), "Custom PDE Title");  // not in the table: the key
}

TEST(AddressTicket, FourBytesInUpperCaseHexadecimal) {
  const unsigned char office[4] = {192, 168, 1, 10};
  const unsigned char low[4] = {1, 2, 3, 4};
  EXPECT_EQ(AddressTicketText(office), "IC0A8010A");
  EXPECT_EQ(AddressTicketText(low), "I01020304");
}

// Host addresses through the platform's resolver (replaced here, so no test
// needs the network): numeric texts as they stand, IPv4 before IPv6, the
// interface of a link-local address, and an empty answer on failure.
TEST_F(Codec, ResolvedAddressPrefersIPv4AndFailsEmpty) {
  auto v4 = [](std::string text) {
    zor::net::Address a;
    EXPECT_TRUE(zor::net::AddressFromText(text, &a)) << text;
    return a;
  };
  zor::net::Address linkLocal = v4("fe80::1");
  linkLocal.scopeId = if_nametoindex("lo");
  char loName[IF_NAMESIZE] = "";
  ASSERT_NE(if_indextoname(linkLocal.scopeId, loName), nullptr);
  int lookups = 0;
  std::vector<zor::net::Address> answer;
  int status = 0;
  zor::net::SetResolverForTesting([&](const std::string&, std::vector<zor::net::Address>* out) {
    ++lookups;
    *out = answer;
    return status;
  });
  struct Case {
    const char* name;
    const char* host;
    std::vector<zor::net::Address> resolved;
    int status;
    size_t size;
    int result;
    std::string text;
    bool looksUp;
  } const cases[] = {
      {"numeric IPv4", "10.0.0.5", {}, 0, 64, 0, "10.0.0.5", false},
      {"numeric IPv6 with its zone", "fe80::1%eth0", {}, 0, 64, 0, "fe80::1%eth0", false},
      {"IPv4 before IPv6", "printer", {v4("2001:db8::5"), v4("10.1.2.3")}, 0, 64, 0, "10.1.2.3", true},
      {"IPv6 only", "printer", {v4("2001:db8::5"), v4("2001:db8::6")}, 0, 64, 0, "2001:db8::5", true},
      {"link-local IPv6", "printer", {linkLocal}, 0, 64, 0, std::string("fe80::1%") + loName, true},
      {"resolver fails", "printer", {}, -2, 64, 1, "", true},
      {"nothing found", "printer", {}, 0, 64, 1, "", true},
      {"no name", "", {}, 0, 64, 1, "", false},
      {"text longer than the buffer", "printer", {v4("10.1.2.3")}, 0, 8, 1, "", true},
  };
  for (const Case& c : cases) {
    zor::logging::ClearCapturedLogs();
    lookups = 0;
    answer = c.resolved;
    status = c.status;
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CopyResolvedIPAddress(c.host, buffer, c.size), c.result) << c.name;
    EXPECT_EQ(std::string(buffer), c.text) << c.name;
    EXPECT_EQ(lookups > 0, c.looksUp) << c.name;
    const bool failedLookup = c.result == 1 && std::string(c.name) != "text longer than the buffer";
    EXPECT_EQ(StderrHas("CopyResolvedIPAddress - getaddrinfo failed."), failedLookup) << c.name;
  }
  // A lookup that outlasts the time limit gives the empty text, and the
  // caller goes on.
  zor::net::SetLookupLimitForTesting(std::chrono::milliseconds(50));
  zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    zor::net::Address a;
    EXPECT_TRUE(zor::net::AddressFromText("10.9.9.9", &a));
    out->push_back(a);
    return 0;
  });
  char buffer[64] = "x";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CopyResolvedIPAddress("slow-printer", buffer, sizeof buffer), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_STREQ(buffer, "");
  zor::net::ResetNetForTesting();
}

// Group membership from the group database: the primary group or the
// group's member list.
TEST(UserGroups, PrimaryGroupOrListedMember) {
  struct passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  const std::string user = pw->pw_name;
  struct group* primary = getgrgid(pw->pw_gid);
  ASSERT_NE(primary, nullptr);
  const std::string primaryName = primary->gr_name;
  EXPECT_TRUE(CheckUserGroups(user, primaryName));
  EXPECT_FALSE(CheckUserGroups(user, "zor-no-such-group-4711"));
  EXPECT_FALSE(CheckUserGroups("", primaryName));
  EXPECT_FALSE(CheckUserGroups("zor-no-such-user-4711", primaryName));
  // A listed member of a group that is not their primary one.
  std::string listedUser, listedGroup;
  setgrent();
  for (struct group* g = getgrent(); g && listedUser.empty(); g = getgrent())
    for (char** m = g->gr_mem; m && *m; ++m) {
      struct passwd* member = getpwnam(*m);
      if (member && member->pw_gid != g->gr_gid) {
        listedUser = *m;
        listedGroup = g->gr_name;
        break;
      }
    }
  endgrent();
  if (listedUser.empty()) GTEST_SKIP() << "no group lists a member outside its primary group";
  EXPECT_TRUE(CheckUserGroups(listedUser, listedGroup)) << listedUser << " in " << listedGroup;
}

// The administrator test: a lookup of the group or the user database that
// fails answers no with its line in the system log; a group that does not
// exist, or a user outside it, answers no without one.
TEST(UtilityServiceTest, AFailedAdministratorLookupIsLoggedAndAnswersNo) {
  struct passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  const std::string user = pw->pw_name;
  struct group* primary = getgrgid(pw->pw_gid);
  ASSERT_NE(primary, nullptr);
  setenv("ZOR_ADMIN_GROUP", primary->gr_name, 1);  // the user is a member: only a failure says no
  zor::logging::SetSyslogEnabled(false);
  struct Case {
    zor::AdminLookupFailure step;
    const char* line;
  } const cases[] = {
      {zor::AdminLookupFailure::GroupQuery, "UtilityService - CSIdentityQueryExecute failed."},
      {zor::AdminLookupFailure::UserQuery, "UtilityService - CSIdentityCreateGroupMembershipQuery failed."},
  };
  for (const Case& c : cases) {
    zor::overrideAdminLookupFailure(c.step);
    zor::logging::ClearCapturedLogs();
    EXPECT_FALSE(UtilityService::checkIfAdminUser(user)) << c.line;
    EXPECT_EQ(zor::logging::CapturedSystemLog(), std::vector<std::string>{c.line});
  }
  zor::overrideAdminLookupFailure(zor::AdminLookupFailure::None);
  zor::logging::ClearCapturedLogs();
  EXPECT_TRUE(UtilityService::checkIfAdminUser(user));
  EXPECT_FALSE(UtilityService::checkIfAdminUser("zor-no-such-user-4711"));
  EXPECT_FALSE(UtilityService::checkIfAdminUser(""));
  setenv("ZOR_ADMIN_GROUP", "zor-no-such-group-4711", 1);
  EXPECT_FALSE(UtilityService::checkIfAdminUser(user));
  EXPECT_TRUE(zor::logging::CapturedSystemLog().empty());
  // Even with the lookups failing, no name is no question, and no line.
  zor::overrideAdminLookupFailure(zor::AdminLookupFailure::GroupQuery);
  EXPECT_FALSE(UtilityService::checkIfAdminUser(""));
  EXPECT_TRUE(zor::logging::CapturedSystemLog().empty());
  zor::resetIdentityOverrides();
  unsetenv("ZOR_ADMIN_GROUP");
  zor::logging::SetSyslogEnabled(true);
}

// The sandbox test: a home directory inside an application container,
// asked once for the process (the b14 library asks the same answer).
TEST(UtilityServiceTest, SandboxedWhenTheHomeIsInAContainerAskedOnce) {
  const char* home = std::getenv("HOME");
  const std::string saved = home ? home : "";
  setenv("HOME", "/Users/ann/Library/Containers/com.zor.app/Data", 1);
  zor::resetSandboxedForTesting();
  EXPECT_TRUE(UtilityService::isSandboxed());
  setenv("HOME", "/home/ann", 1);
  EXPECT_TRUE(UtilityService::isSandboxed()) << "kept for the process";
  zor::resetSandboxedForTesting();
  EXPECT_FALSE(UtilityService::isSandboxed());
  if (home) setenv("HOME", saved.c_str(), 1);
  else unsetenv("HOME");
  zor::resetSandboxedForTesting();
}

// UTF-16 buffers: the units before the first zero unit, looked for in the
// first half of the byte length.
TEST(UnicodeBuffer, TextUpToTheFirstZeroUnit) {
  const char16_t abc[] = u"abc";               // 8 bytes with its zero unit
  const char16_t noEnd[] = {u'a', u'b', u'c', u'd'};
  const char16_t late[] = {u'a', u'b', 0};      // the zero unit is the third
  const char16_t smile[] = {0xD83D, 0xDE00, 0};  // one character, two units
  const char16_t lone[] = {0xD83D, u'a', 0};     // an unpaired surrogate
  const char16_t empty[] = {0};
  struct Case {
    const char* name;
    const char16_t* buffer;
    size_t length;
    long units;
    std::optional<std::string> text;
  } const cases[] = {
      {"text and its zero unit", abc, sizeof abc, 3, std::string("abc")},
      {"zero unit first", empty, sizeof empty, 0, std::string()},
      {"no zero unit", noEnd, sizeof noEnd, -1, std::nullopt},
      {"zero unit beyond half the length", late, 4, -1, std::nullopt},
      {"odd byte length", late, 5, -1, std::nullopt},
      {"surrogate pair", smile, sizeof smile, 2, std::string("\xF0\x9F\x98\x80")},
      {"unpaired surrogate", lone, sizeof lone, 2, std::nullopt},
      {"no length", abc, 0, -1, std::nullopt},
      {"no buffer", nullptr, 8, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unicharLength(c.buffer, c.length), c.units) << c.name;
    EXPECT_EQ(UtilityService::stringFromUnicodeBuf(c.buffer, c.length), c.text) << c.name;
  }
}

TEST(PrinterEncoding, TakesTheAttributeCaseSensitivelyWithShiftJISAsDefault) {
  struct Case {
    const char* attribute;  // nullptr: no attribute
    Encoding encoding;
  };
  const Case cases[] = {
      {"UTF-8", Encoding::UTF8},
      {"JIS83-RKSJ", Encoding::ShiftJISX0213},
      {"ISOLatin1", Encoding::ISOLatin1},
      {"WindowsANSI", Encoding::WindowsLatin1},
      {"utf-8", Encoding::ShiftJISX0213},
      {"MacStandard", Encoding::ShiftJISX0213},
      {nullptr, Encoding::ShiftJISX0213},
  };
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quill-encoding-test";
  std::filesystem::create_directories(dir);
  std::ifstream in(Fixtures() + "/quill.ppd");
  std::string base((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string line = "*ZRPrinterLanguageEncoding: \"UTF-8\"\n";
  ASSERT_NE(base.find(line), std::string::npos);
  for (const Case& c : cases) {
    std::string text = base;
    text.replace(text.find(line), line.size(),
                 c.attribute ? "*ZRPrinterLanguageEncoding: \"" + std::string(c.attribute) + "\"\n" : "");
    const std::string path = (dir / "p.ppd").string();
    std::ofstream(path) << text;
    ppd_file_t* ppd = ppdOpenFile(path.c_str());
    ASSERT_TRUE(ppd);
    EXPECT_EQ(GetEncodingInfoFromPPD(ppd), c.encoding) << (c.attribute ? c.attribute : "(none)");
    ppdClose(ppd);
  }
  EXPECT_EQ(GetEncodingInfoFromPPD(nullptr), Encoding::ShiftJISX0213);
  std::filesystem::remove_all(dir);
}

TEST(InputStringChecker, LimitsLengthAndCharacters) {
  const CodeRange kDigitList[] = {{48, 57}, {0, 0}};
  const CodeRange kPrintableList[] = {{32, 126}, {0, 0}};
  InputStringChecker digits;
  digits.setAcceptableCodeRange(kDigitList);
  InputStringChecker eight;
  eight.setMaxLength(8);
  InputStringChecker names;
  names.setAcceptableCodeRange(kUserNameAcceptableRange);
  struct Case {
    InputStringChecker* checker;
    const char* partial;
    bool valid;
  };
  const Case cases[] = {
      {&digits, "0123", true},   {&digits, "12a", false},       {&digits, "", true},
      {&eight, "12345678", true}, {&eight, "123456789", false},
      {&eight, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", true},  // 8 units
      {&names, "Ann \xc3\xa9", true}, {&names, "tab\t", false}, {&names, "\xe2\x82\xac", false},
  };
  for (const Case& c : cases) {
    std::string replacement, error;
    EXPECT_EQ(c.checker->isPartialStringValid(c.partial, &replacement, &error), c.valid) << c.partial;
    EXPECT_TRUE(error.empty());
  }
  // A new table replaces the old one.
  digits.setAcceptableCodeRange(kPrintableList);
  std::string r, e;
  EXPECT_TRUE(digits.isPartialStringValid("12a", &r, &e));
}

TEST(Help, PagePathsAndBookNamesFollowThePrinterAndTheBundle) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quill-help-test";
  std::filesystem::create_directories(dir);
  std::ifstream in(Fixtures() + "/quill.ppd");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  text += "*ZRPTHelpFolderName: \"PrinterHelp\"\n*ZRPTHelpBookName: \"OldBookKey\"\n";
  const std::string path = (dir / "help.ppd").string();
  std::ofstream(path) << text;
  ppd_file_t* ppd = ppdOpenFile(path.c_str());
  ASSERT_TRUE(ppd);
  zor::PlistValue info = zor::PlistValue::dict({{"CFBundleHelpBookName", zor::PlistValue::string("Book")},
                                                {"OldBookKey", zor::PlistValue::string("Old Book")},
                                                {"Book", zor::PlistValue::string("Named Book")}});
  auto bundle = zor::Bundle::makeVirtual(info);
  zor::help::ResetHelpForTesting();
  GotoHelpPage2_106(ppd, "ZRPTHelpFolderName", bundle.get(), "DefaultHelp", "Page.html", "");
  GotoHelpPage2_106(nullptr, "ZRPTHelpFolderName", bundle.get(), "DefaultHelp", "Page.html", "");
  GotoHelpPage2_106(ppd, "ZRPTHelpFolderName", bundle.get(), "DefaultHelp", "", "");  // no page: nothing
  GotoHelpPage2_105(ppd, "ZRPTHelpBookName", bundle.get(), "Page.html", "");
  GotoHelpPage2_105(nullptr, "ZRPTHelpBookName", bundle.get(), "Page.html", "");
  std::vector<std::string> seen;
  for (const auto& r : zor::help::PageRequests()) seen.push_back(r.book + ":" + r.page);
  EXPECT_EQ(seen, (std::vector<std::string>{"Book:PrinterHelp/Page.html", "Book:DefaultHelp/Page.html",
                                            "Old Book:Page.html", "Named Book:Page.html"}));
  ppdClose(ppd);
  zor::help::ResetHelpForTesting();
  std::filesystem::remove_all(dir);
}

// A view class of its own: not localised as a text field.
class ComboField : public zor::ui::TextField {
 public:
  std::string className() const override { return "ComboField"; }
};

TEST(Localization, FallsBackToTheDefaultTableAndLocalisesByExactClass) {
  auto bundle = zor::Bundle::makeVirtual(zor::PlistValue::dict(), Fixtures() + "/Resources");
  EXPECT_EQ(ywtssnLocalizedStringForKey(bundle.get(), "In Both", "", "Localizable3"), "table three text");
  EXPECT_EQ(ywtssnLocalizedStringForKey(bundle.get(), "Only Default", "", "Localizable3"),
            "from the default table");
  EXPECT_EQ(ywtssnLocalizedStringForKey(bundle.get(), "Nowhere", "", "Localizable3"), "Nowhere");
  EXPECT_EQ(ywtssnLocalizedStringForKey(bundle.get(), "Only Default", "", ""), "from the default table");

  auto view = std::make_shared<BasicPdeView>();
  view->setBundle(bundle);
  auto label = std::make_shared<zor::ui::StaticText>();
  label->setTitle("Label Key");
  auto editable = std::make_shared<zor::ui::TextField>();
  editable->setStringValue("Field Key");
  auto fixed = std::make_shared<zor::ui::TextField>();
  fixed->setEditable(false);
  fixed->setStringValue("Field Key");
  auto combo = std::make_shared<ComboField>();
  combo->setEditable(false);
  combo->setStringValue("Field Key");
  auto popup = std::make_shared<zor::ui::PopUpButton>();
  popup->addItemsWithTitles({"Item Key", "Unknown Item"});
  auto box = std::make_shared<zor::ui::Box>();
  box->setTitle("Box Key");
  auto button = std::make_shared<zor::ui::Button>();
  button->setTitle("Button Key");
  box->addSubview(button);
  for (auto v : std::vector<std::shared_ptr<zor::ui::View>>{label, editable, fixed, combo, popup, box})
    view->addSubview(v);
  view->localizeAllControls();
  EXPECT_EQ(label->currentText(), "Label");
  EXPECT_EQ(editable->currentText(), "Field Key");  // editable fields keep their contents
  EXPECT_EQ(fixed->currentText(), "Localised field");
  EXPECT_EQ(combo->currentText(), "Field Key");      // another class: only its title
  EXPECT_EQ(popup->itemTitles(), (std::vector<std::string>{"Item", "Unknown Item"}));
  EXPECT_EQ(box->title(), "Box");
  EXPECT_EQ(button->title(), "Button");              // subviews of other views too
}

// A small nib: a table's column headers, and a tab view's item labels with
// the views of every item, the one not shown too.
TEST(Localization, TableHeadersAndEveryTabWithItsView) {
  auto bundle = zor::Bundle::makeVirtual(zor::PlistValue::dict(), Fixtures() + "/Resources");
  zor::nib::ClassRegistry registry;
  registry.registerClass<BasicPdeView>("BasicPdeView");
  zor::nib::TopLevelObjects nib;
  std::string error;
  ASSERT_EQ(zor::nib::loadNibNamed(*bundle, "Tables", nullptr, &nib, &registry, &error), zor::noErr) << error;
  auto* view = nib.first<BasicPdeView>();
  ASSERT_NE(view, nullptr);
  view->setBundle(bundle);
  view->localizeAllControls();
  auto* table = dynamic_cast<zor::ui::TableView*>(view->viewWithTag(10));
  auto* tabs = dynamic_cast<zor::ui::TabView*>(view->viewWithTag(20));
  ASSERT_TRUE(table && tabs);
  ASSERT_EQ(table->tableColumns().size(), 2u);
  EXPECT_EQ(table->tableColumns()[0].headerTitle, "Name");
  EXPECT_EQ(table->tableColumns()[1].headerTitle, "Size");
  EXPECT_EQ(table->cellText(0, 0), "Report");  // cells are data, not keys
  EXPECT_EQ(tabs->itemLabels(), (std::vector<std::string>{"General", "Advanced"}));
  EXPECT_EQ(static_cast<zor::ui::StaticText*>(view->viewWithTag(21))->currentText(), "Label");
  EXPECT_EQ(view->viewWithTag(22), nullptr);  // the other tab's view is not in the tree
  auto* hidden = dynamic_cast<zor::ui::StaticText*>(tabs->tabViewItemAtIndex(1)->view->viewWithTag(22));
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->currentText(), "On the other tab");
}

}  // namespace
