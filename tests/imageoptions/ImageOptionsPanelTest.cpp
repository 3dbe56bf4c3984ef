// The image-options panel of editions w15, m15 and k15 in the dialog host:
// which bundle offers it, its windows (opened by script: each modal block
// answers one window, and a window that is not the one named ends as
// Cancel), the marks and keys it leaves, and the edition differences.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>

#include "ImageTestSupport.h"

namespace {

using namespace imagetest;

std::string BundlePath(const std::string& edition) {
  return Env("ZOR_BUILD_DIR") + "/plugins/imageoptions-" + edition + ".plugin";
}

HostRun RunPanel(const std::string& edition, const std::string& ppd, const std::vector<std::string>& lines,
            const std::vector<std::string>& extra = {}) {
  return PdehostWith(BundlePath(edition), ppd, lines, extra);
}

// The base description with more options in its image group.
std::string WithExtra(std::string text, const std::string& block) {
  const std::string close = "*CloseGroup: ImageOptions";
  return text.insert(text.find(close), block);
}

std::string Boolean(const std::string& key) {
  return OptionBlock(key, key.substr(2), "False", {{"False", "Off"}, {"True", "On"}});
}

bool Refused(const HostRun& r, int line) {
  const std::string prefix = "refused line " + std::to_string(line) + ":";
  return HasPrefix(Section(r.out, "[events]"), prefix);
}

// The mark requests from the first one of `from` on.
std::vector<std::string> RequestsFrom(const HostRun& r, const std::string& from) {
  std::vector<std::string> all = Section(r.out, "[requests]");
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == from) return std::vector<std::string>(all.begin() + static_cast<long>(i), all.end());
  return {};
}

class ImageOptionsPanel : public ::testing::Test {
 protected:
  void SetUp() override { base = ReadFile(BasePPD()); }
  std::string base;
  TempDir dir;
};

// ---- Offering ----

TEST_F(ImageOptionsPanel, OfferedOnlyWithTheProductsNibAndHelpPage) {
  // A private copy of the bundle whose nibs say which one was loaded.
  const std::string bundle = dir.path() + "/imageoptions-w15.plugin";
  std::filesystem::copy(BundlePath("w15"), bundle, std::filesystem::copy_options::recursive);
  const std::string res = bundle + "/Contents/Resources/";
  for (const char* product : {"Default00", "Default02"}) {
    const std::string nib = res + "ZRImageOptions_" + product + ".nib.json";
    std::string text = ReadFile(nib);
    const std::string label = "{\"kind\": \"statictext\", \"tag\": 113, \"frame\": [200, 10, 170, 17], \"title\": \"\"}";
    ASSERT_NE(text.find(label), std::string::npos);
    // A label of the test's own names the nib that was loaded.
    text.replace(text.find(label), label.size(),
                 label + ", {\"kind\": \"statictext\", \"tag\": 9113, \"frame\": [0, 0, 80, 17], \"title\": \"" +
                     std::string(product) + "\"}");
    std::ofstream(nib, std::ios::binary | std::ios::trunc) << text;
  }
  std::filesystem::copy_file(res + "ZRImageOptions_Default00.nib.json", res + "ZRImageOptions_Other.nib.json");

  auto ppdWith = [&](const std::string& value) {
    std::string text = base;
    const std::string line = "*ZRXImageOptionsSettings: \"Default02-Color\"";
    text.replace(text.find(line), line.size(), value.empty() ? "" : "*ZRXImageOptionsSettings: \"" + value + "\"");
    return dir.Write(text);
  };
  struct Case {
    const char* name;
    std::string value;
    const char* nib;  // "" when not offered
  };
  const Case cases[] = {
      {"known product", "Default02-Color", "Default02"},
      {"unknown product with a nib loads Default00's", "Other-Color", "Default00"},
      {"no help page for the product", "Default02-Mono", ""},
      {"no nib for the product", "Default01-Color", ""},
      {"no enabling attribute", "", ""},
  };
  std::filesystem::remove(res + "ZRImageOptions_Default01.nib.json");
  for (const Case& c : cases) {
    HostRun r = PdehostWith(bundle, ppdWith(c.value), {});
    if (*c.nib) {
      ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
      EXPECT_EQ(Value(r, 9113), c.nib) << c.name;
    } else {
      EXPECT_NE(r.err.find("no plug-in offered a panel"), std::string::npos) << c.name;
    }
  }
}

// ---- Adjustment windows ----

TEST_F(ImageOptionsPanel, ExtraOptionsChooseTheAdjustmentWindow) {
  struct Case {
    const char* name;
    const char* edition;
    std::string ppd;
    const char* window;
    const char* extraMark;  // what checking the extra box marks; "" without one
  };
  const Case cases[] = {
      {"neither: plain window", "w15", BasePPD(), "ImageAdjustmentWnd", ""},
      {"colour profile only (w15)", "w15", dir.Write(WithExtra(base, Boolean("ZRInvalidateColorProfile"))),
       "ImageAdjustmentBlackOverWnd", "ZRInvalidateColorProfile=True"},
      {"black overprint (m15)", "m15", dir.Write(WithExtra(base, Boolean("ZRBlackOverprint"))),
       "ImageAdjustmentBlackOverWnd", "ZRBlackOverprint=True"},
      {"colour profile only (k15): the window has no box for it", "k15",
       dir.Write(WithExtra(base, Boolean("ZRInvalidateColorProfile"))), "ImageAdjustmentBlackOverWnd", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {"check 1042 on", std::string("modal ") + c.window, "select 503 1"};
    if (*c.extraMark) script.push_back("check 540 on");
    script.insert(script.end(), {"click 550", "end", "click 105"});
    HostRun r = RunPanel(c.edition, c.ppd, script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(r.err.find("ended as Cancel"), std::string::npos) << c.name << "\n" << r.err;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRRGBGammaCorrection=G18")) << c.name;
    if (*c.extraMark) {
      EXPECT_TRUE(Has(Section(r.out, "[requests]"), std::string(c.extraMark) + " accepted")) << c.name;
    }
  }
}

TEST_F(ImageOptionsPanel, AdjustmentWindowRulesAndButtons) {
  const std::string noTarget = dir.Write(WithOption(base, "ZRCMYKCorrectionTarget", ""));
  struct Case {
    const char* name;
    std::string ppd;
    std::vector<std::string> window;  // inside the modal block (lines 3 on)
    std::vector<int> refusedLines;
    std::vector<int> acceptedLines;
  };
  const Case cases[] = {
      // Line 1 chooses the setting mode, line 2 opens the block.
      {"basic disables every list but gamma", BasePPD(),
       {"select 501 1", "select 502 1", "select 503 1", "select 504 0", "select 505 1", "select 506 1"},
       {3, 4, 6, 7, 8}, {5}},
      {"CMYK None disables the target paper", BasePPD(),
       {"select 506 1", "select 505 1", "select 506 1", "select 505 0", "select 506 0"}, {3, 7}, {4, 5, 6}},
      // The target paper list has no item to pick (picking one would be an
      // error of the script): its tree shows it empty, disabled and hidden.
      {"Type02 has no target paper", noTarget, {"dump 506", "select 505 1"}, {}, {4}},
  };
  for (const Case& c : cases) {
    const bool basic = std::string(c.name).rfind("basic", 0) == 0;
    std::vector<std::string> script = {basic ? "check 1041 on" : "check 1042 on", "modal ImageAdjustmentWnd"};
    script.insert(script.end(), c.window.begin(), c.window.end());
    script.insert(script.end(), {"click 550", "end", "click 105"});
    HostRun r = RunPanel("m15", c.ppd, script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    for (int line : c.refusedLines) EXPECT_TRUE(Refused(r, line)) << c.name << " line " << line;
    for (int line : c.acceptedLines) EXPECT_FALSE(Refused(r, line)) << c.name << " line " << line;
    if (c.window[0] == "dump 506") {
      EXPECT_TRUE(Has(Section(r.out, "[dump line 3 tag 506]"),
                      "popup tag=506 items=[] value=\"-1\" enabled=0 hidden=1"))
          << r.out;
    }
  }
}

TEST_F(ImageOptionsPanel, AdjustmentCancelReMarksAndOKCopiesToThePanel) {
  // Cancel: gamma and CMYK return to the choices the window opened with; the
  // panel's CMYK list stays. (The RGB list has no "None": it re-marks the
  // item it showed, the panel's.)
  HostRun r = RunPanel("m15", BasePPD(),
                  {"check 1042 on", "modal", "select 503 2", "select 505 1", "click 551", "end", "click 105"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRRGBGammaCorrection=Off"));
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRCMYKCorrectionSTD=None"));
  EXPECT_EQ(Value(r, 108), "0");
  const std::vector<std::string> cancel = RequestsFrom(r, "ZRCMYKCorrectionSTD=Euro accepted");
  ASSERT_GE(cancel.size(), 7u);
  const std::vector<std::string> remarks(cancel.begin() + 1, cancel.begin() + 7);
  const std::vector<std::string> expected = {
      "ZRRGBCorrection=Perceptual accepted", "ZRRGBInputProfile=sRGB accepted",    "ZRRGBGammaCorrection=Off accepted",
      "ZRColorTemperature=K6500 accepted", "ZRCMYKCorrectionSTD=None accepted", "ZRCMYKCorrectionTarget=Coated accepted"};
  EXPECT_EQ(remarks, expected);

  // OK: the RGB and CMYK corrections reach the panel's lists, and the
  // screen returns to its default.
  r = RunPanel("m15", BasePPD(),
          {"check 1042 on", "select 109 2", "modal", "select 501 1", "select 505 1", "click 550", "end", "click 105"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Value(r, 107), "1");
  EXPECT_EQ(Value(r, 108), "1");
  EXPECT_EQ(Value(r, 109), "0");
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRRGBCorrection=Saturation"));
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZREngineScreen=Auto"));
  // The panel's CMYK choice other than None lets the target paper speak.
  EXPECT_TRUE(Has(Section(r.out, "[summary"), "Target Paper: Coated"));
  r = RunPanel("m15", BasePPD(), {"check 1042 on"});
  EXPECT_FALSE(HasPrefix(Section(r.out, "[summary"), "Target Paper:"));
}

TEST_F(ImageOptionsPanel, BlackOverprintBoxStartsOffAndCancelDoesNotReMarkIt) {
  const std::string ppd = dir.Write(WithExtra(base, Boolean("ZRBlackOverprint")));
  HostRun r = RunPanel("k15", ppd, {"check 1042 on", "modal", "check 540 on", "click 551", "end", "click 105"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> after = RequestsFrom(r, "ZRBlackOverprint=True accepted");
  ASSERT_GE(after.size(), 7u);
  // The six lists are re-marked; the box is not.
  EXPECT_EQ(after[1], "ZRRGBCorrection=Perceptual accepted");
  EXPECT_EQ(after[6], "ZRCMYKCorrectionTarget=Coated accepted");
  for (size_t i = 1; i < 7; ++i) EXPECT_EQ(after[i].find("ZRBlackOverprint"), std::string::npos);
  // Unchecked by default: nothing asked for it before the click.
  r = RunPanel("k15", ppd, {});
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRBlackOverprint=False"));
}

// ---- Panel rules ----

TEST_F(ImageOptionsPanel, ColourModeAndSettingModeAcrossEditions) {
  struct Case {
    const char* name;
    const char* edition;
    std::vector<std::string> script;
    std::vector<int> hidden;
    std::vector<int> disabled;
    std::vector<int> enabled;
  };
  const Case cases[] = {
      {"w15 second colour mode", "w15", {"select 101 1"}, {}, {1041, 1042, 106, 206, 105}, {102, 103, 109, 110}},
      {"m15 second colour mode", "m15", {"check 1042 on", "select 101 1"}, {}, {1041, 1042, 107, 207, 108, 208, 105},
       {102, 103, 109}},
      {"m15 basic hides both corrections", "m15", {}, {107, 207, 108, 208}, {}, {106}},
      {"m15 advanced hides the image type", "m15", {"check 1042 on"}, {106, 206}, {}, {107, 108}},
  };
  for (const Case& c : cases) {
    HostRun r = RunPanel(c.edition, BasePPD(), c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    for (int t : c.hidden) EXPECT_TRUE(Hidden(r, t)) << c.name << " tag " << t;
    for (int t : c.disabled) EXPECT_FALSE(Enabled(r, t)) << c.name << " tag " << t;
    for (int t : c.enabled) EXPECT_TRUE(Enabled(r, t)) << c.name << " tag " << t;
  }
}

TEST_F(ImageOptionsPanel, MailboxPrintTypeUnderTheEditionsPrefix) {
  struct Case {
    const char* edition;
    const char* prefix;
    const char* value;
    bool forced;
  };
  const Case cases[] = {
      {"w15", "com.zor.qoh.printsettings.", "5", true},  {"w15", "com.zor.qoh.printsettings.", "4", false},
      {"k15", "com.zor.qam.printsettings.", "5", true},  {"k15", "com.zor.qoh.printsettings.", "5", false},
      {"m15", "com.zor.qet.printsettings.", "5", true},
  };
  for (const Case& c : cases) {
    const std::string setting = std::string(kPrinter) + c.prefix + "PrintTypeReference=" + c.value;
    // A change of another list makes the panel re-apply its PPD state, as
    // showing the panel does.
    HostRun r = RunPanel(c.edition, BasePPD(), {"select 109 1"}, {"--settings", setting});
    ASSERT_EQ(r.status, 0) << setting << "\n" << r.err;
    EXPECT_EQ(Value(r, 103), c.forced ? "1" : "0") << c.edition << " " << setting;
    EXPECT_EQ(Enabled(r, 103), !c.forced) << c.edition << " " << setting;
  }
}

TEST_F(ImageOptionsPanel, WritesItsThreeKeysUnderTheEditionsPrefix) {
  for (const char* edition : {"w15", "m15", "k15"}) {
    HostRun r = RunPanel(edition, BasePPD(), {"check 1042 on", "modal", "check 3101 on", "select 3102 3", "click 3703", "end", "click 110"});
    ASSERT_EQ(r.status, 0) << edition << "\n" << r.err;
    const std::string prefix = std::string(edition) == "w15"   ? "com.zor.qoh.printsettings."
                               : std::string(edition) == "m15" ? "com.zor.qet.printsettings."
                                                               : "com.zor.qam.printsettings.";
    const std::vector<std::string> expected = {prefix + "AdvancedSettingRadioBtnTicketKey=1",
                                               prefix + "BasicSettingRadioBtnTicketKey=0",
                                               prefix + "TargetColorLboxTicketKey=3"};
    EXPECT_EQ(Section(r.out, "[settings]"), expected) << edition;
  }
}

TEST_F(ImageOptionsPanel, StringsTableFollowsTheEditionsAttribute) {
  std::string text = base;
  text.insert(text.find("*ZRXImageOptionsSettings"), "*ZRLocalizableFileIndex: \"2\"\n");
  const std::string ppd = dir.Write(text);
  // The panel and its colour-balance window take their texts from that table.
  const std::vector<std::string> openColorBalance = {"modal", "close", "end", "click 110"};
  for (const char* edition : {"m15", "k15"}) {
    HostRun r = RunPanel(edition, ppd, openColorBalance);
    EXPECT_FALSE(Section(r.out, "[view \"Image Options (2)\"]").empty()) << edition;
    EXPECT_FALSE(Section(r.out, "[window \"Color Balance (2)\"]").empty()) << edition << "\n" << r.out;
  }
  // Edition w15 reads YWLocalizableFileIndex instead.
  HostRun r = RunPanel("w15", ppd, openColorBalance);
  EXPECT_FALSE(Section(r.out, "[view \"Image Options\"]").empty());
  EXPECT_FALSE(Section(r.out, "[window \"Color Balance\"]").empty());
}

TEST_F(ImageOptionsPanel, OddPPDs) {
  // No checker row (a density missing): type 1, and the panel still shows.
  HostRun r = RunPanel("w15", dir.Write(WithOption(base, "ZRColorDensityCyanMid", "")), {});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Value(r, 150), "0");
  // An unreadable constraint cache: the hash holds nothing, so Black no
  // longer greys Saturation.
  std::string text = base;
  text.insert(text.find("*ZRXImageOptionsSettings"), "*ZRXCDFSetting: \"/nonexistent/zor.cdf\"\n");
  r = RunPanel("w15", dir.Write(text), {"check 1042 on", "select 101 1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Attr(View(r, 107), "items"), "[\"Perceptual\",\"Saturation\"]");
  r = RunPanel("w15", BasePPD(), {"check 1042 on", "select 101 1"});
  EXPECT_EQ(Attr(View(r, 107), "items"), "[\"Perceptual\",\"Saturation\"(disabled)]");
}

// The version label (113) shows "Ver." and the bundle's version ("1.0 Build
// 1") with " Build " read as "."; one more "." when the constraint cache
// file the PPD names cannot be read.
TEST_F(ImageOptionsPanel, VersionLabelShowsTheBundleVersion) {
  std::string text = base;
  text.insert(text.find("*ZRXImageOptionsSettings"), "*ZRXCDFSetting: \"/nonexistent/zor.cdf\"\n");
  const std::string unreadableCache = dir.Write(text);
  for (const char* edition : {"w15", "m15", "k15"}) {
    HostRun r = RunPanel(edition, BasePPD(), {});
    ASSERT_EQ(r.status, 0) << edition << "\n" << r.err;
    EXPECT_EQ(Value(r, 113), "Ver.1.0.1") << edition << "\n" << View(r, 113);
    EXPECT_FALSE(Hidden(r, 113)) << edition;
    r = RunPanel(edition, unreadableCache, {});
    EXPECT_EQ(Value(r, 113), "Ver.1.0.1.") << edition;
  }
}

// ---- Colour-balance window ----

TEST_F(ImageOptionsPanel, ColourBalanceWindow) {
  struct Case {
    const char* name;
    std::vector<std::string> window;  // inside the modal block, lines 2 on
    const char* close;                // OK 3703 or Cancel 3702
    std::vector<int> refusedLines;
    std::vector<int> acceptedLines;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"first opening shows only black", {"step 3600 up", "step 3601 up", "step 3623 up"}, "3703", {4, 5}, {3},
       {"ZRColorDensityBlackLow=+1", "ZRColorDensityCyanLow=0"}},
      {"magenta shows only magenta", {"select 3102 2", "step 3600 up", "step 3612 up"}, "3703", {4}, {5},
       {"ZRColorDensityMagentaMid=+1", "ZRColorDensityBlackLow=0"}},
      {"adjustment off disables every control", {"check 3101 off", "select 3102 1", "step 3600 up", "type 3500 1"},
       "3703", {4, 5, 6}, {3}, {"ZRColorBalanceAdjustment=False"}},
      {"cyan -3, 0, +3", {"select 3102 1", "step 3601 down 3", "step 3621 up 3"}, "3703", {}, {3, 4, 5},
       {"ZRColorDensityCyanLow=-3", "ZRColorDensityCyanMid=0", "ZRColorDensityCyanHigh=+3"}},
      {"Cancel commits nothing", {"step 3600 up 2"}, "3702", {}, {3}, {"ZRColorDensityBlackLow=0"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {"modal ColorBalanceWnd", "check 3101 on"};
    script.insert(script.end(), c.window.begin(), c.window.end());
    script.insert(script.end(), {std::string("click ") + c.close, "end", "click 110"});
    HostRun r = RunPanel("w15", BasePPD(), script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    for (int line : c.refusedLines) EXPECT_TRUE(Refused(r, line)) << c.name << " line " << line;
    for (int line : c.acceptedLines) EXPECT_FALSE(Refused(r, line)) << c.name << " line " << line;
    for (const auto& mark : c.marks) EXPECT_TRUE(Has(Section(r.out, "[ppd]"), mark)) << c.name << " " << mark;
  }
  // Reopening after Cancel shows the committed values: a step up from there
  // gives +1, not +3.
  HostRun r = RunPanel("w15", BasePPD(),
                  {"modal", "check 3101 on", "step 3600 up 2", "click 3702", "end", "click 110", "modal",
                   "check 3101 on", "step 3600 up", "click 3703", "end", "click 110"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRColorDensityBlackLow=+1"));
}

// The gradation view (tag 3000, 275 x 160 points) as the host draws it at one
// pixel per point: black outline, white inside, 7 rows x 3 cells of 53 x 16
// at x 5/111/217, y 5 + 21 row, each in a 1-point black frame.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // x, y in points from the bottom left.
  std::array<int, 3> at(int x, int y) const {
    const uint8_t* c = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return {c[0], c[1], c[2]};
  }
};

bool ReadPNG(const std::string& path, Picture* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgba.assign(PNG_IMAGE_SIZE(image), 0);
  return png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
}

TEST_F(ImageOptionsPanel, GradationViewSnapshot) {
  using RGB = std::array<int, 3>;
  const RGB black = {0, 0, 0}, white = {255, 255, 255};
  struct Case {
    const char* name;
    std::vector<std::string> window;  // after the adjust box is turned on
    int filled[3];                    // coloured cells per column, from the bottom
    RGB colour[3];
  };
  const Case cases[] = {
      {"cyan -3, 0, +3", {"select 3102 1", "step 3601 down 3", "step 3621 up 3"}, {1, 4, 7},
       {{164, 249, 249}, {0, 255, 255}, {48, 205, 205}}},
      {"black at its defaults", {}, {4, 4, 4}, {{120, 120, 120}, {70, 70, 70}, {0, 0, 0}}},
      {"adjustment off draws white cells", {"select 3102 1", "step 3621 up 3", "check 3101 off"}, {0, 0, 0},
       {white, white, white}},
  };
  const int columnX[3] = {5, 111, 217};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = dir.path() + "/grads.png";
    std::remove(png.c_str());
    std::vector<std::string> script = {"modal ColorBalanceWnd", "check 3101 on"};
    script.insert(script.end(), c.window.begin(), c.window.end());
    script.insert(script.end(), {"snapshot 3000 " + png + " 1", "click 3702", "end", "click 110"});
    HostRun r = RunPanel("w15", BasePPD(), script);
    ASSERT_EQ(r.status, 0) << r.err;
    Picture p;
    ASSERT_TRUE(ReadPNG(png, &p)) << r.out << r.err;
    ASSERT_EQ(p.width, 275);
    ASSERT_EQ(p.height, 160);
    // Outline and the white around the cells.
    EXPECT_EQ(p.at(0, 0), black);
    EXPECT_EQ(p.at(274, 159), black);
    EXPECT_EQ(p.at(137, 159), black);
    EXPECT_EQ(p.at(1, 1), white);
    EXPECT_EQ(p.at(273, 158), white);
    EXPECT_EQ(p.at(4, 5), white);
    EXPECT_EQ(p.at(80, 10), white);
    EXPECT_EQ(p.at(10, 21 + 4), white);  // between rows 0 and 1
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 3; ++col) {
        const int x0 = columnX[col], y0 = 5 + 21 * row;
        const RGB want = row < c.filled[col] ? c.colour[col] : white;
        int wrongFrame = 0, wrongInside = 0;
        for (int y = y0; y < y0 + 16; ++y)
          for (int x = x0; x < x0 + 53; ++x) {
            const bool edge = x == x0 || x == x0 + 52 || y == y0 || y == y0 + 15;
            if (edge && p.at(x, y) != black) ++wrongFrame;
            if (!edge && p.at(x, y) != want) ++wrongInside;
          }
        EXPECT_EQ(wrongFrame, 0) << "row " << row << " column " << col;
        EXPECT_EQ(wrongInside, 0) << "row " << row << " column " << col;
      }
  }
}

TEST_F(ImageOptionsPanel, DensitySummariesUnderColourModeBlack) {
  HostRun r = RunPanel("w15", BasePPD(),
                  {"select 101 1", "modal", "check 3101 on", "click 3703", "end", "click 110"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto summary = Section(r.out, "[summary");
  EXPECT_TRUE(Has(summary, "Black Low Density: 0"));
  EXPECT_FALSE(HasPrefix(summary, "Cyan "));
  EXPECT_FALSE(HasPrefix(summary, "Magenta "));
  EXPECT_FALSE(HasPrefix(summary, "Yellow "));
}

}  // namespace
