// The test panel built on the b14 form of the control library, in the dialog
// host: PPD controls mark the PPD themselves, every control follows the
// PPD's strings table, U+FFE4 is stored as it is, and remembered values go
// to the preferences below minor version 7 and to the settings cache from 7
// on. The standard-form bundle of the same panel runs beside it where the
// two forms differ.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bundle/PlistValue.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/Subprocess.h"

namespace {

using testsupport::Env;
using testsupport::Has;
using testsupport::HasPrefix;
using testsupport::ReadFile;
using HostRun = testsupport::Result;

// Runs pdehost on the given bundle with private preference and cache roots.
HostRun Pdehost(const std::string& bundle, const std::vector<std::string>& extra, const std::string& dir) {
  std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--bundle", bundle, "--printer", "Office_Printer", "--dump"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testsupport::Run(args, {"ZOR_PREFS_ROOT=" + dir + "/prefs", "ZOR_PREFS_SYSTEM_ROOT=" + dir + "/prefs/system",
                                 "ZOR_CACHE_ROOT=" + dir + "/cache", "ZOR_CACHE_SYSTEM_ROOT=" + dir + "/cache-system"});
}

// Report sections by the start of their line.
std::vector<std::string> Section(const std::string& report, const std::string& stem) {
  return testsupport::SectionsStartingWith(report, stem);
}

// The dump line of the view with this tag.
std::string ViewLine(const std::string& report, int tag) {
  const std::string key = "tag=" + std::to_string(tag) + " ";
  for (const auto& l : Section(report, "[view"))
    if (l.find(key) != std::string::npos) return l;
  return "";
}

class TestPanelB14 : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zortestpanelb14.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    std::filesystem::create_directories(dir + "/prefs");
    base = ReadFile(Env("ZOR_FIXTURES") + "/ppd/testpanel.ppd");
    ASSERT_FALSE(base.empty());
    struct passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    user = pw->pw_name;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A variant of the fixture PPD with each (from, to) replacement made.
  std::string Variant(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = base;
    for (const auto& [from, to] : edits) {
      size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  HostRun B14(const std::vector<std::string>& args) { return Pdehost(Env("ZOR_PPD_TEST_BUNDLE"), args, dir); }
  HostRun M15(const std::vector<std::string>& args) { return Pdehost(Env("ZOR_PPD_TEST_BUNDLE_M15"), args, dir); }

  std::string dir, base, user;
};

const std::pair<std::string, std::string> kTrueFirst = {
    "*ZRBooklet False/Off: \"\"\n*ZRBooklet True/On: \"\"", "*ZRBooklet True/On: \"\"\n*ZRBooklet False/Off: \"\""};

TEST_F(TestPanelB14, CheckBoxMarksTrueAndFalseWithoutAskingTheHost) {
  const std::string ppd = Variant("truefirst.ppd", {kTrueFirst});
  struct Case {
    std::vector<std::string> script;
    const char* marked;
  } cases[] = {
      {{"-e", "check 104 on"}, "ZRBooklet=True"},
      {{"-e", "check 104 on", "-e", "check 104 off"}, "ZRBooklet=False"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--ppd", ppd, "-e", "select 101 2"};
    args.insert(args.end(), c.script.begin(), c.script.end());
    HostRun r = B14(args);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), c.marked)) << r.out;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRStaple=Right")) << r.out;
    EXPECT_TRUE(Section(r.out, "[requests]").empty()) << r.out;
  }
}

TEST_F(TestPanelB14, ConflictingMarkStaysAndSkipsTheRefresh) {
  const std::string ppd = Variant("truefirst.ppd", {kTrueFirst});
  // The left staple conflicts with the booklet: both stay marked, and the
  // staple list is not greyed by the booklet's event.
  HostRun r = B14({"--ppd", ppd, "-e", "select 101 1", "-e", "check 104 on"});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  auto marks = Section(r.out, "[ppd]");
  EXPECT_TRUE(Has(marks, "ZRStaple=Left")) << r.out;
  EXPECT_TRUE(Has(marks, "ZRBooklet=True")) << r.out;
  EXPECT_TRUE(Section(r.out, "[requests]").empty()) << r.out;
  const std::string staple = ViewLine(r.out, 101);
  EXPECT_NE(staple.find("\"Top Left\""), std::string::npos) << staple;
  EXPECT_EQ(staple.find("\"Top Left\"(disabled)"), std::string::npos) << staple;

  // A choice that leaves no conflict refreshes the panel: the booklet now
  // greys the left staple.
  HostRun ok = B14({"--ppd", ppd, "-e", "check 104 on"});
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ViewLine(ok.out, 101).find("\"Top Left\"(disabled)"), std::string::npos) << ok.out;
}

TEST_F(TestPanelB14, ControlsFollowThePPDsStringsTable) {
  struct Case {
    const char* name;
    std::pair<std::string, std::string> edit;
    const char* upper;
    const char* sort;
  } cases[] = {
      {"index2.ppd", {"*ZRLocalizableFileIndex: \"01\"", "*ZRLocalizableFileIndex: \"2\""}, "Upper Tray 2", "Sort 2"},
      // Only a longer-named attribute: not the full name, so the default table.
      {"longer.ppd", {"*ZRLocalizableFileIndex: \"01\"", "*ZRLocalizableFileIndexEx: \"2\""}, "Upper Tray", "Sort"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRun r = B14({"--ppd", Variant(c.name, {c.edit})});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(ViewLine(r.out, 110).find(std::string("\"") + c.upper + "\""), std::string::npos) << r.out;
    EXPECT_NE(ViewLine(r.out, 111).find(std::string("\"") + c.sort + "\""), std::string::npos) << r.out;
  }
}

TEST_F(TestPanelB14, OptionWithoutChoicesLeavesAnEmptyMenu) {
  const std::string ppd = Variant(
      "nopunch.ppd", {{"*ZRPunch None/Off: \"\"\n*ZRPunch 2Hole/2 Holes: \"\"\n*ZRPunch 3Hole/3 Holes: \"\"\n", ""}});
  HostRun r = B14({"--ppd", ppd});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(ViewLine(r.out, 102).find("items=[]"), std::string::npos) << r.out;
  // The standard form leaves the nib's items of a list without rows.
  HostRun m15 = M15({"--ppd", ppd});
  ASSERT_EQ(m15.status, 0) << m15.err;
  EXPECT_NE(ViewLine(m15.out, 102).find("items=[\"-\"]"), std::string::npos) << m15.out;
}

TEST_F(TestPanelB14, FullWidthBrokenBarIsStoredAsItIs) {
  // The name comes back from the preferences (system 10.8) and is written
  // to the print settings.
  setenv("ZOR_PREFS_ROOT", (dir + "/prefs").c_str(), 1);
  ASSERT_EQ(zor::prefsSetString("Office_PrinterTestNameReference", "a\xEF\xBF\xA4" "b", zor::PrefsUser::Current),
            zor::noErr);
  ASSERT_EQ(zor::prefsSynchronize(zor::PrefsUser::Current), zor::noErr);
  unsetenv("ZOR_PREFS_ROOT");
  const std::string ppd = Env("ZOR_FIXTURES") + "/ppd/testpanel.ppd";
  HostRun b14 = B14({"--ppd", ppd, "--os-release", "10.8.0"});
  ASSERT_EQ(b14.status, 0) << b14.err << b14.out;
  EXPECT_TRUE(Has(Section(b14.out, "[settings]"), "com.zor.test.printsettings.TestNameTicket=a\xEF\xBF\xA4" "b"))
      << b14.out;
  HostRun m15 = M15({"--ppd", ppd, "--os-release", "10.8.0"});
  ASSERT_EQ(m15.status, 0) << m15.err;
  EXPECT_TRUE(Has(Section(m15.out, "[settings]"), "com.zor.test.printsettings.TestNameTicket=a|b")) << m15.out;
}

TEST_F(TestPanelB14, RememberedValuesFollowTheMinorVersion) {
  const std::string ppd = Env("ZOR_FIXTURES") + "/ppd/testpanel.ppd";
  const std::string prefsFile = dir + "/prefs/AnyApplication.CurrentHost.plist";
  const std::string cacheFile = dir + "/cache/Office_Printer-" + user;

  // 10.8 (minor 6): the preferences.
  HostRun old = B14({"--ppd", ppd, "--os-release", "10.8.0", "-e", "select 110 1"});
  ASSERT_EQ(old.status, 0) << old.err << old.out;
  zor::PlistValue prefs;
  ASSERT_EQ(zor::readPlistFile(prefsFile, &prefs), zor::noErr);
  ASSERT_NE(prefs.find("Office_PrinterTestTrayReference"), nullptr);
  EXPECT_EQ(prefs.find("Office_PrinterTestTrayReference")->asString(), "2");
  EXPECT_FALSE(std::filesystem::exists(cacheFile));

  // Default system (minor 15): the settings cache, never the print settings.
  std::filesystem::remove(prefsFile);
  HostRun now = B14({"--ppd", ppd, "-e", "select 110 1", "-e", "check 111 on"});
  ASSERT_EQ(now.status, 0) << now.err << now.out;
  EXPECT_FALSE(HasPrefix(Section(now.out, "[settings]"), "Office_Printer")) << now.out;
  EXPECT_FALSE(std::filesystem::exists(prefsFile));
  zor::PlistValue cache;
  ASSERT_EQ(zor::readPlistFile(cacheFile, &cache), zor::noErr);
  ASSERT_NE(cache.find("Office_PrinterTestTrayReference"), nullptr);
  EXPECT_EQ(cache.find("Office_PrinterTestTrayReference")->asString(), "2");
  EXPECT_EQ(cache.find("Office_PrinterTestSortReference")->asString(), "1");

  // The next dialog shows them again.
  HostRun again = B14({"--ppd", ppd});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(Has(Section(again.out, "[settings]"), "com.zor.test.printsettings.TestTrayTicket=2")) << again.out;
  EXPECT_TRUE(Has(Section(again.out, "[settings]"), "com.zor.test.printsettings.TestSortTicket=1")) << again.out;
}

}  // namespace
