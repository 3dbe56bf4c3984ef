// Two editions of the panel in one dialog host: features-m15 and
// features-b14 link the same control library, each its own hidden copy, so
// each keeps its own bundle, nib, library form and remembered state. Each
// panel must write, show and summarise in the shared dialog exactly what it
// does alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace {

using testsupport::Section;
using testsupport::SectionsStartingWith;

std::string Build() { return testsupport::Env("ZOR_BUILD_DIR", "build"); }

// One run of pdehost on the m15 fixture with these bundles and script
// lines, printing, with the view trees; its report.
std::string RunHost(const std::vector<std::string>& bundles, const std::vector<std::string>& lines) {
  testsupport::TempDir prefs("zor-two-editions");
  std::vector<std::string> argv = {Build() + "/bin/pdehost", "--ppd",
                                   testsupport::Env("ZOR_FIXTURES", "tests/fixtures") +
                                       "/features/finishing-m15.ppd",
                                   "--print", "--dump"};
  for (const auto& b : bundles) argv.insert(argv.end(), {"--bundle", Build() + "/plugins/" + b + ".plugin"});
  for (const auto& l : lines) argv.insert(argv.end(), {"-e", l});
  const testsupport::Result r = testsupport::Run(argv, {"ZOR_PREFS_ROOT=" + prefs.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// The settings whose key starts with prefix.
std::vector<std::string> SettingsOf(const std::string& report, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : Section(report, "[settings]"))
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TwoEditionsInOneHost, EachPanelKeepsItsOwnBehaviour) {
  const std::string m15 = RunHost({"features-m15"}, {"select @MediaType 2", "check @ZRTabMarginShiftEx on"});
  const std::string b14 = RunHost({"features-b14"}, {"select @MediaType 2"});
  const std::string both = RunHost({"features-m15", "features-b14"},
                               {"panel 1", "select @MediaType 2", "check @ZRTabMarginShiftEx on", "panel 2",
                                "select @MediaType 2"});

  // The editions write under their own prefixes, and differ in what they write.
  const std::vector<std::string> m15Settings = SettingsOf(m15, "com.zor.qet.");
  const std::vector<std::string> b14Settings = SettingsOf(b14, "com.zor.qoh.");
  ASSERT_FALSE(m15Settings.empty()) << m15;
  ASSERT_FALSE(b14Settings.empty()) << b14;
  EXPECT_TRUE(testsupport::Has(m15Settings, "com.zor.qet.printsettings.CoilPunchFaceTicket=true"));
  EXPECT_TRUE(testsupport::Has(b14Settings, "com.zor.qoh.printsettings.SeparatorPageListTicket=1"));

  EXPECT_EQ(SettingsOf(both, "com.zor.qet."), m15Settings);
  EXPECT_EQ(SettingsOf(both, "com.zor.qoh."), b14Settings);
  // Summaries and view trees, in the order the bundles were loaded.
  ASSERT_FALSE(SectionsStartingWith(b14, "[summary").empty()) << b14;
  ASSERT_FALSE(SectionsStartingWith(b14, "[view").empty()) << b14;
  EXPECT_EQ(SectionsStartingWith(both, "[summary"),
            Joined(SectionsStartingWith(m15, "[summary"), SectionsStartingWith(b14, "[summary")));
  EXPECT_EQ(SectionsStartingWith(both, "[view"),
            Joined(SectionsStartingWith(m15, "[view"), SectionsStartingWith(b14, "[view")));
}

}  // namespace
