// The test panel in the dialog host: it loads on a fixture PPD, greys the
// choices the PPD's constraints (or its cache file) forbid, marks the PPD
// through the host, and writes print settings and remembered values on both
// sides of the 0x106F version split.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"
#include "tests/support/Subprocess.h"

namespace {

using testsupport::Env;

std::string Fixture(const std::string& name) { return Env("ZOR_FIXTURES") + "/ppd/" + name; }

using testsupport::Has;
using testsupport::HasPrefix;
using testsupport::Section;
using HostRun = testsupport::Result;

// Runs pdehost with the test bundle and a private preferences root.
HostRun Pdehost(const std::vector<std::string>& extra, const std::string& prefsRoot) {
  std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--bundle", Env("ZOR_PPD_TEST_BUNDLE"),
                                   "--printer", "Office_Printer"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testsupport::Run(args, {"ZOR_PREFS_ROOT=" + prefsRoot, "ZOR_PREFS_SYSTEM_ROOT=" + prefsRoot + "/system"});
}

class TestPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zortestpanel.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    prefs = dir + "/prefs";
    std::filesystem::create_directories(prefs);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The remembered value under key in the preferences file, "" when absent.
  std::string Pref(const std::string& key) {
    setenv("ZOR_PREFS_ROOT", prefs.c_str(), 1);
    zor::prefsDiscardStagedChanges();
    std::string v;
    if (zor::prefsCopyString(key, zor::PrefsUser::Current, &v) != 0) return "";
    return v;
  }
  std::string dir, prefs;
};

const char* const kUserScript[] = {
    "-e", "check 104 on",     // booklet: marked through the host
    "-e", "select 101 1",     // staple Left: forbidden by the booklet now
    "-e", "select 101 2",     // staple Right: allowed
    "-e", "select 110 1",     // tray: Lower
    "-e", "check 111 on",     // sort: disables the tray list
    "-e", "select 110 0",     // refused: the list is disabled
    "-e", "type 112 \"a,b\"", // name, escaped when written
    "-e", "commit 112",
};

}  // namespace

TEST_F(TestPanel, LoadsGreysMarksAndWritesSettingsAndPreferencesUpTo106) {
  std::vector<std::string> args = {"--ppd", Fixture("testpanel.ppd"), "--os-release", "10.8.0"};
  args.insert(args.end(), std::begin(kUserScript), std::end(kUserScript));
  HostRun r = Pdehost(args, prefs);
  ASSERT_EQ(r.status, 0) << r.err << r.out;

  // The default Half fold forbids both punches from the start.
  auto events = Section(r.out, "[events]");
  EXPECT_TRUE(HasPrefix(events, "refused line 2: select 1 refused")) << r.out;
  EXPECT_TRUE(HasPrefix(events, "refused line 6: select 0 refused")) << r.out;

  auto ppd = Section(r.out, "[ppd]");
  EXPECT_TRUE(Has(ppd, "ZRBooklet=True")) << r.out;
  EXPECT_TRUE(Has(ppd, "ZRStaple=Right")) << r.out;
  EXPECT_TRUE(Has(ppd, "ZRFold=Half")) << r.out;
  auto requests = Section(r.out, "[requests]");
  EXPECT_TRUE(Has(requests, "ZRBooklet=True accepted")) << r.out;
  EXPECT_TRUE(Has(requests, "ZRStaple=Right accepted")) << r.out;
  EXPECT_FALSE(HasPrefix(requests, "ZRStaple=Left")) << r.out;

  auto settings = Section(r.out, "[settings]");
  EXPECT_TRUE(Has(settings, "com.zor.test.printsettings.TestTrayTicket=2")) << r.out;
  EXPECT_TRUE(Has(settings, "com.zor.test.printsettings.TestSortTicket=1")) << r.out;
  EXPECT_TRUE(Has(settings, "com.zor.test.printsettings.TestNameTicket=/97/44/98")) << r.out;
  // PPD-bound controls write no key; remembered values stay out of the
  // print settings up to 10.6.
  // The password, left empty, is written empty.
  EXPECT_TRUE(Has(settings, "com.zor.test.printsettings.TestPasswordTicket=")) << r.out;
  EXPECT_EQ(settings.size(), 4u) << r.out;

  EXPECT_EQ(Pref("Office_PrinterTestTrayReference"), "2");
  EXPECT_EQ(Pref("Office_PrinterTestSortReference"), "1");
  EXPECT_EQ(Pref("Office_PrinterTestNameReference"), "a,b");

  auto summary = Section(r.out, "[summary \"PPD Test\"]");
  EXPECT_TRUE(Has(summary, "Staple: Top Right")) << r.out;
  EXPECT_TRUE(Has(summary, "Booklet: On")) << r.out;

  // The next dialog shows the remembered values again.
  HostRun again = Pdehost({"--ppd", Fixture("testpanel.ppd"), "--os-release", "10.8.0"}, prefs);
  ASSERT_EQ(again.status, 0) << again.err;
  auto s2 = Section(again.out, "[settings]");
  EXPECT_TRUE(Has(s2, "com.zor.test.printsettings.TestTrayTicket=2")) << again.out;
  EXPECT_TRUE(Has(s2, "com.zor.test.printsettings.TestNameTicket=/97/44/98")) << again.out;
}

TEST_F(TestPanel, From107RememberedValuesTravelInThePrintSettings) {
  std::vector<std::string> args = {"--ppd", Fixture("testpanel.ppd"), "--os-release", "11.4.2"};
  args.insert(args.end(), std::begin(kUserScript), std::end(kUserScript));
  HostRun r = Pdehost(args, prefs);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  auto settings = Section(r.out, "[settings]");
  EXPECT_TRUE(Has(settings, "Office_PrinterTestTrayReference=2")) << r.out;
  EXPECT_TRUE(Has(settings, "Office_PrinterTestSortReference=1")) << r.out;
  EXPECT_TRUE(Has(settings, "Office_PrinterTestNameReference=a,b")) << r.out;
  EXPECT_TRUE(Has(settings, "com.zor.test.printsettings.TestTrayTicket=2")) << r.out;
  EXPECT_EQ(Pref("Office_PrinterTestTrayReference"), "");
  EXPECT_FALSE(std::filesystem::exists(prefs + "/AnyApplication.CurrentHost.plist"));

  // Restored from the print settings they travel in.
  HostRun again = Pdehost({"--ppd", Fixture("testpanel.ppd"), "--os-release", "11.4.2", "--settings",
                       "Office_PrinterTestTrayReference=2"},
                      prefs);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(Has(Section(again.out, "[settings]"), "com.zor.test.printsettings.TestTrayTicket=2"))
      << again.out;
}

TEST_F(TestPanel, RefusedMarkKeepsThePreviousChoice) {
  HostRun r = Pdehost({"--ppd", Fixture("testpanel.ppd"), "--refuse", "ZRStaple=Dual", "-e", "select 101 3", "-e",
                   "check 132 off"},
                  prefs);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  auto requests = Section(r.out, "[requests]");
  // Dual is greyed by the fold: the user cannot even pick it.
  EXPECT_FALSE(HasPrefix(requests, "ZRStaple=Dual")) << r.out;
  auto ppd = Section(r.out, "[ppd]");
  EXPECT_TRUE(Has(ppd, "ZRStaple=None")) << r.out;
  // The laid-out cover box asks for False and gets it.
  EXPECT_TRUE(Has(requests, "ZRCover=False accepted")) << r.out;
  EXPECT_TRUE(Has(ppd, "ZRCover=False")) << r.out;

  HostRun refused = Pdehost({"--ppd", Fixture("testpanel.ppd"), "--refuse", "ZRStaple=Left", "-e", "select 101 1"},
                        prefs);
  ASSERT_EQ(refused.status, 0) << refused.err;
  EXPECT_TRUE(Has(Section(refused.out, "[requests]"), "ZRStaple=Left refused (listed)")) << refused.out;
  EXPECT_TRUE(Has(Section(refused.out, "[ppd]"), "ZRStaple=None")) << refused.out;
  EXPECT_TRUE(Has(Section(refused.out, "[summary \"PPD Test\"]"), "Staple: Off")) << refused.out;
}

TEST_F(TestPanel, ConstraintsComeFromTheCacheFileTheFixtureNames) {
  std::ifstream in(Fixture("testpanel-cdf.ppd"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string ppdText = text.str();
  const std::string mark = "@CDF_PATH@";
  ppdText.replace(ppdText.find(mark), mark.size(), std::filesystem::absolute(Fixture("testpanel.cdf")).string());
  const std::string ppdPath = dir + "/cdf.ppd";
  std::ofstream(ppdPath, std::ios::binary) << ppdText;

  // The cache says the booklet also forbids the right staple, which the
  // PPD's own lines do not; and the fold's greying of the punches is not in
  // it.
  HostRun r = Pdehost({"--ppd", ppdPath, "-e", "select 102 1", "-e", "check 104 on", "-e", "select 101 2"}, prefs);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  auto events = Section(r.out, "[events]");
  EXPECT_FALSE(HasPrefix(events, "refused line 1")) << r.out;
  EXPECT_FALSE(HasPrefix(events, "refused line 2")) << r.out;
  EXPECT_TRUE(HasPrefix(events, "refused line 3: select 2 refused")) << r.out;
  auto ppd = Section(r.out, "[ppd]");
  EXPECT_TRUE(Has(ppd, "ZRPunch=2Hole")) << r.out;
  EXPECT_TRUE(Has(ppd, "ZRBooklet=True")) << r.out;
  EXPECT_TRUE(Has(ppd, "ZRStaple=None")) << r.out;
}

// ---- Passwords in the real Secret Service (scripts/with-secret-service.sh) --

namespace {

std::string SettingValue(const HostRun& r, const std::string& key) {
  for (const auto& l : Section(r.out, "[settings]"))
    if (l.compare(0, key.size() + 1, key + "=") == 0) return l.substr(key.size() + 1);
  return "<absent>";
}

// Every file below dir, read whole.
std::string AllFiles(const std::string& dir) {
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    all += s.str();
  }
  return all;
}

}  // namespace

TEST_F(TestPanel, PasswordIsKeptInTheSecretServiceAcrossDialogs) {
  const char* v = std::getenv("ZOR_SECRET_SERVICE_TEST");
  if (!v || std::string(v) != "1") GTEST_SKIP() << "needs scripts/with-secret-service.sh";
  const std::string ticket = "com.zor.test.printsettings.TestPasswordTicket";
  const std::string remembered = "Office_PrinterTestPasswordReference";
  std::vector<HostRun> runs;
  auto dialog = [&](const char* release, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--ppd", Fixture("testpanel.ppd"), "--os-release", release, "--print"};
    args.insert(args.end(), extra.begin(), extra.end());
    runs.push_back(Pdehost(args, prefs));
    EXPECT_EQ(runs.back().status, 0) << runs.back().err;
    return runs.back();
  };

  for (const char* release : {"10.6.0", "19.6.0"}) {
    SCOPED_TRACE(release);
    // Store, then a new dialog shows it again.
    HostRun first = dialog(release, {"-e", "type 114 Pw-one-XyZ", "-e", "commit 114"});
    const std::string one = SettingValue(first, ticket);
    EXPECT_NE(one, "<absent>");
    EXPECT_NE(one, "");
    EXPECT_EQ(SettingValue(first, remembered), "<absent>");
    EXPECT_EQ(SettingValue(dialog(release, {}), ticket), one);
    // Overwrite.
    HostRun second = dialog(release, {"-e", "clear 114", "-e", "type 114 Pw-two-XyZ", "-e", "commit 114"});
    const std::string two = SettingValue(second, ticket);
    EXPECT_NE(two, one);
    EXPECT_EQ(SettingValue(dialog(release, {}), ticket), two);
    // Clear.
    EXPECT_EQ(SettingValue(dialog(release, {"-e", "clear 114", "-e", "commit 114"}), ticket), "");
    EXPECT_EQ(SettingValue(dialog(release, {}), ticket), "");
  }

  // A value an older release left in the clear in the print settings is read
  // while no item exists, and moved into the store.
  HostRun legacy = dialog("19.6.0", {"--settings", remembered + "=Pw-old-XyZ"});
  const std::string old = SettingValue(legacy, ticket);
  EXPECT_NE(old, "");
  EXPECT_EQ(SettingValue(legacy, remembered), "<absent>");
  EXPECT_EQ(SettingValue(dialog("19.6.0", {}), ticket), old);

  // The texts never reach a report, standard error or a file of ours; the
  // password field's dump is masked.
  HostRun dump = dialog("19.6.0", {"--dump", "-e", "type 114 Pw-three-XyZ"});
  const std::string files = AllFiles(dir);
  for (const HostRun& r : runs) {
    for (const char* secret : {"Pw-one", "Pw-two", "Pw-old", "Pw-three"}) {
      EXPECT_EQ(r.out.find(secret), std::string::npos) << secret << "\n" << r.out;
      EXPECT_EQ(r.err.find(secret), std::string::npos) << secret << "\n" << r.err;
      EXPECT_EQ(files.find(secret), std::string::npos) << secret;
    }
  }
}
