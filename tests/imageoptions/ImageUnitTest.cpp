// In process: the product-type checker, the PPD stepper's default and
// preset, the screen list's self-reset, and the display widths.
#include <gtest/gtest.h>

#include <set>

#include "../pdebase-ppd/PPDControlTestSupport.h"
#include "CommonSource/PDEBase/DisplayWidth.h"
#include "CommonSource/PDEBase/PPDLittleArrayControl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/GradsView.h"
#include "CommonSource/PDEImageOptions/ImageControls.h"
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "platform/views/Views.h"

using namespace imageoptions;

namespace {

// ---- Product-type checker ----

// Reports every tracked keyword present except those listed.
void ReportAllBut(CPPDChecker& checker, const std::set<std::string>& absent) {
  // The key array ends in a null pointer. Listed names are reported with false rather than left
  // out, and a name in the set that the array lacks has no effect.
  for (const char* const* k = arrayAllKeys; *k; ++k) checker.AddCheck(*k, absent.count(*k) == 0);
}

// Each row of the table reports the whole key list with some names marked absent, then checks both
// the return value and the type, so a keyword set matching no row has to give false together with
// -1.
TEST(ProductTypeChecker, FindsTheRowWhoseKeywordsArePresent) {
  struct Case {
    const char* name;
    std::set<std::string> absent;
    bool found;
    int type;
  };
  // The types fall as keywords go: the full set gives 5, without the target paper 4, without both
  // CMYK keys 2, and without the five listed keys 1. The last two rows show that a gap elsewhere,
  // or the target paper without its CMYK correction, is not rounded down to a smaller type.
  const Case cases[] = {
      {"all 24", {}, true, 5},
      {"no target paper", {"ZRCMYKCorrectionTarget"}, true, 4},
      {"no CMYK", {"ZRCMYKCorrectionTarget", "ZRCMYKCorrectionSTD"}, true, 2},
      {"basic set",
       {"ZRCMYKCorrectionTarget", "ZRCMYKCorrectionSTD", "ZRRGBCorrection", "ZRRGBInputProfile", "ZRColorTemperature"},
       true,
       1},
      {"one density missing", {"ZRColorDensityMagentaMid"}, false, -1},
      {"target paper without CMYK correction", {"ZRCMYKCorrectionSTD"}, false, -1},
  };
  // This is the shared instance, so its state carries over from one case to the next and each case
  // has to begin with Init.
  CPPDChecker& checker = CPPDChecker::Instance();
  for (const Case& c : cases) {
    checker.Init();
    ReportAllBut(checker, c.absent);
    EXPECT_EQ(checker.RunCheck(), c.found) << c.name;
    EXPECT_EQ(checker.GetProductType(), c.type) << c.name;
  }
}

TEST(ProductTypeChecker, LastReportWinsAndEachInitialisationStartsAfresh) {
  // A separate checker built on the same key list and row table, so nothing reported to the shared
  // instance can reach this test.
  CPPDChecker checker(arrayAllKeys, graphicsPTList);
  checker.Init();
  ReportAllBut(checker, {});
  // The RGB correction list of the panel and of the adjustment window both
  // report; the later one counts.
  checker.AddCheck("ZRRGBCorrection", false);
  // The helper has already reported this key as true, then came false and now true again. Had the
  // false stuck, the set would no longer be the full one that gives type 5.
  checker.AddCheck("ZRRGBCorrection", true);
  checker.AddCheck("ZRBlackOverprint", true);  // not tracked: ignored
  ASSERT_TRUE(checker.RunCheck());
  EXPECT_EQ(checker.GetProductType(), 5);

  // A second panel: nothing of the first report remains.
  checker.Init();
  EXPECT_EQ(checker.GetProductType(), -1);
  // With a single key reported since Init, the other keys count as absent and no row matches.
  checker.AddCheck("ZRColorMode", true);
  EXPECT_FALSE(checker.RunCheck());
  EXPECT_EQ(checker.GetProductType(), -1);
  // A failed RunCheck does not end the round: further reports may follow without another Init, and
  // the next RunCheck judges them all together.
  ReportAllBut(checker, {"ZRCMYKCorrectionTarget", "ZRCMYKCorrectionSTD"});
  ASSERT_TRUE(checker.RunCheck());
  EXPECT_EQ(checker.GetProductType(), 2);
}

TEST(ProductTypeChecker, HiddenListTakesOnlyARealType) {
  const char* const items[] = {"Type00-1", "Type00-2", "Type01", "Type02", "Type03", nullptr};
  // The record starts with a default of 1, the value that has to survive the call with -1 below.
  ListCtrlIniData ini = {0, 1, -1, items};
  PluginTypeListCtrl list;
  list.CreateControl(nullptr, &ini, nullptr, nullptr, nullptr);
  // -1 is what the checker returns when no row matches. It must not be stored, so the earlier
  // default stays.
  list.SetPluginType(-1);
  EXPECT_EQ(ini.defaultValue, 1u);
  // A real type is written into the caller's own record, which is why the test reads ini and not
  // the list.
  list.SetPluginType(4);
  EXPECT_EQ(ini.defaultValue, 4u);
}

// ---- PPD stepper and screen list on a bare panel ----

const char kLevelPPD[] =
    "*OpenUI *ZRTestLevel/Level: PickOne\n*OrderDependency: 20 AnySetup *ZRTestLevel\n"
    "*DefaultZRTestLevel: 3\n"
    "*ZRTestLevel 5/Five: \"\"\n*ZRTestLevel 4/Four: \"\"\n*ZRTestLevel 3/Three: \"\"\n"
    "*ZRTestLevel 2/Two: \"\"\n*ZRTestLevel 1/One: \"\"\n*CloseUI: *ZRTestLevel\n"
    "*OpenUI *ZREngineScreen/Screen: PickOne\n*OrderDependency: 21 AnySetup *ZREngineScreen\n"
    "*DefaultZREngineScreen: Auto\n"
    "*ZREngineScreen Auto/Auto: \"\"\n*ZREngineScreen Fine/Fine: \"\"\n*CloseUI: *ZREngineScreen\n";

// A panel that answers the image controls' questions; only the loading
// flag matters here.
class LoadingPanel : public BasePrintPanel, public ImagePanel {
 public:
  bool IsAdvancedSettingAvailable() override { return true; }
  bool IsColorModeAvailable() override { return true; }
  bool IsColorBalanceAdjustmentAvailable() override { return true; }
  bool getPrintTypeMailbox() override { return false; }
  // The screen list's reset depends on this answer: true makes its Update leave the user's choice
  // alone.
  bool GetPDEStatus() override { return loading; }
  bool IsPrintStarted() override { return false; }
  PPDSliderBarControl* getbrightnessSlider() override { return nullptr; }
  bool loading = false;
};

// SetUp opens the PPD, marks its defaults and makes an empty panel. A test then adds its controls,
// marks any other choice it wants and calls Build, in that order, because Build is what carries
// the PPD's state into the controls already added.
class BarePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ppdtest::WriteText(dir.file("level.ppd"), ppdtest::MiniPPD(kLevelPPD));
    ppd = ppdtest::OpenPPD(dir.file("level.ppd"));
    ASSERT_TRUE(ppd);
    // Without this no choice would be marked. It has to come before a test's own ppdMarkOption,
    // which it would otherwise overwrite.
    ppdMarkDefaults(ppd.get());
    host = std::make_unique<ppdtest::FakeHost>(ppd.get());
    panel = std::make_unique<LoadingPanel>();
    panel->initWithCallback(host.get());
    panel->CreatePanel(nullptr);
    panel->SetxppdPtr(&hash);
  }
  void Build() {
    panel->InitializeUserPane(nullptr, ppd.get());
    panel->SetCurrentPrintSettings(&host->settings, ppd.get(), host.get(), &host->session);
    panel->SetUIDataToIniData();
    panel->GetValueFromPreset();
    panel->SetCurrentValueToUI();
  }
  // The fixture keeps the shared pointer, so the raw pointer returned here stays valid until the
  // fixture is destroyed.
  template <class V>
  V* NewView(int tag) {
    auto v = std::make_shared<V>();
    v->setTag(tag);
    views.push_back(v);
    return v.get();
  }

  // Members are destroyed in reverse order, so the panel goes before the hash, the host and the
  // PPD that it was given.
  ppdtest::TempDir dir;
  ppdtest::PPDPtr ppd;
  std::unique_ptr<ppdtest::FakeHost> host;
  ConstraintMultimap hash;
  std::unique_ptr<LoadingPanel> panel;
  std::vector<std::shared_ptr<zor::ui::View>> views;
};

TEST_F(BarePanel, StepperTakesDefaultTitleAndMarkedChoiceFromThePPD) {
  // The record's default of 0, the PPD's default of 3 and the marked choice 4 all differ, so each
  // check below shows which source a value came from.
  LittleArrayIniData ini = {0, 0, 0, 1, 5, 1};
  auto* stepper = new PPDLittleArrayControl();
  stepper->CreateControl(NewView<zor::ui::Stepper>(1), &ini, "ZRTestLevel", nullptr, nullptr, nullptr);
  panel->RunTimeAddNewControl(stepper);
  ppdMarkOption(ppd.get(), "ZRTestLevel", "4");
  Build();
  EXPECT_EQ(ini.defaultValue, 3);  // the record itself takes the PPD default
  EXPECT_EQ(stepper->GetTitleText(), "Level");
  EXPECT_EQ(stepper->GetValueFromControl()->intValue(), 4);
  EXPECT_EQ(stepper->GetLastValue(), 4);
  // The control puts the marked choice to the host as a pair of option and choice. The last
  // question asked must be the one for this option.
  ASSERT_FALSE(host->asked.empty());
  EXPECT_EQ(host->asked.back(), std::make_pair(std::string("ZRTestLevel"), std::string("4")));

  // A host that refuses the marked choice leaves the value at 0.
  host->refuse = true;
  // 0 lies outside the PPD's choices 1 to 5, so it cannot be mistaken for the 4 shown before.
  EXPECT_FALSE(stepper->GetValueToPreset());
  EXPECT_EQ(stepper->GetValueFromControl()->intValue(), 0);
}

TEST_F(BarePanel, StepperWithoutItsOptionHasNoPreset) {
  // The option name is not in the PPD, and 7 is none of the choices there, so finding 7 afterwards
  // proves that the record was left untouched.
  LittleArrayIniData ini = {0, 7, 0, 1, 5, 1};
  auto* stepper = new PPDLittleArrayControl();
  stepper->CreateControl(NewView<zor::ui::Stepper>(1), &ini, "ZRAbsentLevel", nullptr, nullptr, nullptr);
  panel->RunTimeAddNewControl(stepper);
  Build();
  EXPECT_FALSE(stepper->GetValueToPreset());
  EXPECT_EQ(ini.defaultValue, 7);
}

TEST_F(BarePanel, ScreenListResetsItselfOnlyOutsideLoading) {
  // The record brings no item list, so the entries come from the PPD in its order: index 0 is Auto
  // and index 1 is Fine.
  ListCtrlIniData ini = {1, 1, 0, nullptr};
  auto* screen = new ScreenListCtrl();
  auto* popup = NewView<zor::ui::PopUpButton>(109);
  popup->setMenu("");
  screen->CreateControl(popup, "ZREngineScreen", &ini, nullptr, nullptr, nullptr, nullptr);
  panel->RunTimeAddNewControl(screen);
  Build();
  // Selecting as a user would also marks the choice in the PPD. Starting from Fine, not the
  // default, is what makes a reset visible.
  ASSERT_TRUE(popup->userSelectItem(1));
  ASSERT_EQ(ppdtest::Marked(ppd.get(), "ZREngineScreen"), "Fine");

  panel->loading = true;
  screen->Update();
  EXPECT_EQ(popup->indexOfSelectedItem(), 1);
  EXPECT_EQ(ppdtest::Marked(ppd.get(), "ZREngineScreen"), "Fine");

  // The same Update call with only the flag changed now returns both the popup and the PPD mark to
  // the default, Auto.
  panel->loading = false;
  screen->Update();
  EXPECT_EQ(popup->indexOfSelectedItem(), 0);
  EXPECT_EQ(ppdtest::Marked(ppd.get(), "ZREngineScreen"), "Auto");
}

// ---- The panel's constraint hash ----

const char kTwoOptions[] =
    "*OpenUI *ZRColorMode/Color Mode: PickOne\n*OrderDependency: 20 AnySetup *ZRColorMode\n"
    "*DefaultZRColorMode: Color\n*ZRColorMode Color/Color: \"\"\n*ZRColorMode Black/Black: \"\"\n"
    "*CloseUI: *ZRColorMode\n"
    "*OpenUI *ZRRGBCorrection/RGB Correction: PickOne\n*OrderDependency: 21 AnySetup *ZRRGBCorrection\n"
    "*DefaultZRRGBCorrection: None\n*ZRRGBCorrection None/None: \"\"\n"
    "*ZRRGBCorrection Perceptual/Perceptual: \"\"\n*ZRRGBCorrection Saturation/Saturation: \"\"\n"
    "*CloseUI: *ZRRGBCorrection\n"
    "*OpenUI *ZRStaple/Staple: PickOne\n*OrderDependency: 22 AnySetup *ZRStaple\n"
    "*DefaultZRStaple: None\n*ZRStaple None/None: \"\"\n*ZRStaple Left/Left: \"\"\n*CloseUI: *ZRStaple\n";

// A multiset keeps repeated keys, so comparing two results also compares how many entries each key
// has. The mapped values are not compared.
std::multiset<std::string> Keys(const ConstraintMultimap& hash) {
  std::multiset<std::string> keys;
  for (const auto& entry : hash) keys.insert(entry.first);
  return keys;
}

TEST(ImageConstraintHash, TakesOnlyLinesNamingAnImageKeywordByTheirNamedChoices) {
  ppdtest::TempDir dir;
  ppdtest::WriteText(dir.file("c.ppd"),
                     ppdtest::MiniPPD(std::string(kTwoOptions) +
                                      "*UIConstraints: *ZRStaple Left *PageSize A4\n"
                                      "*UIConstraints: *ZRColorMode Black *ZRRGBCorrection\n"));
  ppdtest::PPDPtr ppd = ppdtest::OpenPPD(dir.file("c.ppd"));
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  EXPECT_EQ(xSetxppd(ppd.get(), &hash), 0);
  // The second line names a colour-mode choice and no correction choice:
  // the builder of that form, and nothing of the first line.
  ConstraintMultimap expected;
  // The index counts from zero, so 1 is the colour-mode line.
  xConst2Hash_O1C1O2(ppd.get(), &expected, 1);
  // Without this, two empty hashes would compare equal and the test would prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Keys(hash), Keys(expected));
  // Keys have the form option:choice. The constraint names the correction option without a choice,
  // yet its Saturation choice gets an entry.
  EXPECT_EQ(hash.count("ZRRGBCorrection:Saturation"), 1u);
  // A null PPD or a null hash also returns 0, so the return value does not tell these calls from a
  // successful one.
  EXPECT_EQ(xSetxppd(nullptr, &hash), 0);
  EXPECT_EQ(xSetxppd(ppd.get(), nullptr), 0);
}

TEST(ImageConstraintHash, ReadsPastSixtyFiveThousandLines) {
#if defined(__SANITIZE_ADDRESS__)
  // libcups grows its constraint array one entry per line, and the
  // sanitizer's realloc always copies: opening this PPD would take minutes.
  GTEST_SKIP() << "quadratic PPD open under AddressSanitizer";
#endif
  ppdtest::TempDir dir;
  std::string body = kTwoOptions;
  // A filler line takes 44 bytes, so 48 for each line leaves room for the longer last one and
  // avoids regrowing the string.
  body.reserve(body.size() + 65600 * 48);
  // The fillers name no image keyword. They push the one line that counts to index 65599, which a
  // 16-bit counter would wrap to 63.
  for (int i = 0; i < 65599; ++i) body += "*UIConstraints: *ZRStaple Left *PageSize A4\n";
  body += "*UIConstraints: *ZRColorMode Black *ZRRGBCorrection Saturation\n";
  ppdtest::WriteText(dir.file("many.ppd"), ppdtest::MiniPPD(body));
  ppdtest::PPDPtr ppd = ppdtest::OpenPPD(dir.file("many.ppd"));
  ASSERT_TRUE(ppd);
  // Confirms that libcups kept every line, so a missing entry below could only come from the hash
  // builder.
  ASSERT_EQ(ppd->num_consts, 65600);
  ConstraintMultimap hash;
  xSetxppd(ppd.get(), &hash);
  // This constraint names a choice on both sides, so it yields a single entry and the fillers
  // yield none.
  EXPECT_EQ(hash.size(), 1u);
  EXPECT_EQ(hash.count("ZRRGBCorrection:Saturation"), 1u);
}

// ---- Gradation view ----

TEST(GradationView, CellsFollowTheDensitiesOfTheChosenColour) {
  YWGradsView view;
  view.drawPanel(1, -3, 0, 3);  // cyan
  const GradsRGB low = {164, 249, 249}, mid = {0, 255, 255}, high = {48, 205, 205};
  const GradsRGB white = COLOR_BACKGROUND;
  auto same = [](const GradsRGB& a, const GradsRGB& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  };
  // The filled count is the density plus 4: -3 fills one row, 0 fills four and 3 fills seven. Rows
  // from that count on show the background.
  const int filled[3] = {1, 4, 7};
  const GradsRGB colours[3] = {low, mid, high};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < kGradsRows; ++row)
      EXPECT_TRUE(same(view.CellColor(row, column), row < filled[column] ? colours[column] : white))
          << "row " << row << " column " << column;
  EXPECT_EQ(view.valueDescription(), "color=1 levels=1,4,7");
  // Disabling the view turns every cell to the background colour, whatever the densities.
  view.setEnabled(false);
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < kGradsRows; ++row) EXPECT_TRUE(same(view.CellColor(row, column), white));
  EXPECT_EQ(GradsRowY(6), 131);
}

// ---- Display widths ----

TEST(DisplayWidth, UnitRuleAgainstTheLibraryRule) {
  struct Case {
    const char* text;
    int units;     // GetUnitStringLength
    int shiftJIS;  // the library's GetStringLength
  };
  // In these cases the unit rule counts 1 for an ASCII character and 2 for any other UTF-16 unit,
  // so the surrogate pair gives 4. The library rule differs in two rows: half-width katakana
  // counts 1, and the character outside the basic plane counts 2 in all.
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 6, 6},  // three hiragana
      {"\xEF\xBD\xB1", 2, 1},                          // half-width katakana
      {"\xC3\xA9", 2, 2},                              // é
      {"\xF0\x9F\x98\x80", 4, 2},                      // outside the basic plane: two units
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetUnitStringLength(c.text), c.units) << c.text;
    EXPECT_EQ(GetStringLength(c.text), c.shiftJIS) << c.text;
  }
}

// ---- Edition record ----

// No edition to fall back on: the family asked before a plug-in set its
// record stops the program and says which family it was.
TEST(ImageOptionsEditionDeathTest, AskedBeforeAnyIsSetAborts) {
  // The statement runs in a child process and the text is matched against its error output. It
  // needs a process in which no edition has been set yet; googletest runs suites whose names end
  // in DeathTest ahead of the others.
  EXPECT_DEATH(Edition(), "imageoptions: the edition was read before the plug-in set it");
}

}  // namespace
