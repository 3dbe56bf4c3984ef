// The panel as a person sees it in the dialog host program.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string RunHost(const std::string& ppd, const std::string& extra) {
  const std::string build = getenv("ZOR_BUILD_DIR") ? getenv("ZOR_BUILD_DIR") : "build";
  const std::string fixtures = getenv("ZOR_FIXTURES") ? getenv("ZOR_FIXTURES") : "tests/fixtures";
  const std::string cmd = build + "/bin/pdehost --ppd " + fixtures + "/features/" + ppd +
                          " --bundle " + build + "/plugins/features-m15.plugin " + extra +
                          " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

bool Has(const std::string& out, const std::string& line) {
  return out.find(line) != std::string::npos;
}

TEST(FeaturesInPdehost, DumpShowsPagesAndFixedControls) {
  const std::string out = RunHost("finishing-m15.ppd", "--dump");
  EXPECT_TRUE(Has(out, "items=[\"General 1\",\"General 2\",\"Covers/Separators\",\"Booklet\","
                       "\"Finishing 1\",\"Finishing 2\",\"Quality\",\"Advanced\",\"Advanced Finishing\"]"))
      << out;
  EXPECT_TRUE(Has(out, "popup tag=105 items=[\"Off\",\"Tray 1\",\"Bypass Tray\"]"));
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.featuresMediaTypeTabTicket=false"));
  EXPECT_FALSE(Has(out, "TabMarginSwitchTicket"));
}

TEST(FeaturesInPdehost, NoPanelForDisabledPrinters) {
  EXPECT_TRUE(Has(RunHost("finishing-disabled.ppd", ""), "no plug-in offered a panel"));
  EXPECT_TRUE(Has(RunHost("finishing-noattr.ppd", ""), "no plug-in offered a panel"));
}

TEST(FeaturesInPdehost, SeparatorPagesThroughTheWindow) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'clear 402' -e 'type 402 \"2, 5 ,9\"' -e 'click 404' "
                              "-e 'end' -e 'select 100 2' -e 'select 105 1' --print");
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.SeparatorPageTicket=2 5 9")) << out;
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.SeparatorPageListTicket=2"));
  EXPECT_TRUE(Has(out, "Separator Pages: 2 5 9"));
}

TEST(FeaturesInPdehost, RefusedFieldShowsItsAlert) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'type 402 \"1,5\"' -e 'click 404' -e 'click 405' "
                              "-e 'end' -e 'select 100 2' -e 'select 105 1'");
  EXPECT_TRUE(Has(out, "informative=\"Enter page numbers from 2 to 9999, separated by commas.\""))
      << out;
  EXPECT_TRUE(Has(out, "ZRIntSheet=None"));
}

TEST(FeaturesInPdehost, TabMarginSwitchAndWindow) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'clear 213' -e 'type 213 15' -e 'click 221' -e 'end' "
                              "-e 'select 100 8' -e 'check 1035 on' -e 'click 101'");
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginSwitchTicket=1")) << out;
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginMMShiftTicket=150"));
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginInchesTextEditTicket=0.59"));
  EXPECT_TRUE(Has(out, "Tab Margin Shift Width: 15 mm"));
}

}  // namespace
