// The image-options control family in the dialog host: the test panel on
// our fixture printer description and variants of it that drop or change
// options. Each run starts from the PPD's defaults; the report's view dump
// shows what the user sees, [ppd] and [requests] what reached the PPD.
#include <gtest/gtest.h>

#include "ImageTestSupport.h"

namespace {

using namespace imagetest;

const std::string kBasePPD = BasePPD();
// The key starts with kPrinter, and the tests append "=" and a value to make the argument of
// --settings. In the cases below 5 forces the output mode to the mailbox, while 4 leaves the list
// free.
const std::string kPrintTypeKey = std::string(kPrinter) + "com.zor.qoh.printsettings.PrintTypeReference";

HostRun Pdehost(const std::string& ppd, const std::vector<std::string>& lines,
                const std::vector<std::string>& extra = {}) {
  return PdehostWith(Env("ZOR_IMAGE_TEST_BUNDLE"), ppd, lines, extra);
}

// A test gets its own temporary directory and the fixture's text in base. Variants are made by
// editing that text and writing it to new files, so the fixture on disk stays as it is for the
// next test.
class ImageControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/zorimagecontrols.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    base = ReadFile(kBasePPD);
    // A fatal failure in SetUp skips the test body. Without it, the edits of an empty base would
    // give misleading failures later on.
    ASSERT_FALSE(base.empty());
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw, so a directory that cannot be removed does not fail
    // the test.
    std::filesystem::remove_all(dir, ec);
  }
  // The counter goes up before it is used, giving v1.ppd, v2.ppd and so on, so that a test can
  // hold several variants at once, as the tables of cases do. The temporary stream is closed at
  // the end of its statement, so the text is on disk before the path is returned.
  std::string Write(const std::string& text) {
    const std::string path = dir + "/v" + std::to_string(++count) + ".ppd";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Without(std::initializer_list<const char*> keys) {
    std::string text = base;
    // Each pass edits the result of the one before, so the removals add up. An empty block takes
    // the option out altogether, unlike a block with an empty list of choices, which leaves the
    // keyword in place.
    for (const char* k : keys) text = WithOption(text, k, "");
    return Write(text);
  }

  std::string dir;
  std::string base;
  int count = 0;
};

// ---- Product type ----

TEST_F(ImageControls, ProductTypeFollowsTheKeywordsThePPDOffers) {
  struct Case {
    const char* name;
    std::string ppd;
    const char* found;    // the checker's answer
    const char* shown;    // hidden list's selected item (value - 1)
  };
  const std::string noChoices = Write(WithOption(base, "ZRCMYKCorrectionTarget",
                                                 OptionBlock("ZRCMYKCorrectionTarget", "Target Paper", "Coated", {})));
  const Case cases[] = {
      {"all 24", kBasePPD, "5", "4"},
      {"no target paper", Without({"ZRCMYKCorrectionTarget"}), "4", "3"},
      {"no CMYK", Without({"ZRCMYKCorrectionTarget", "ZRCMYKCorrectionSTD"}), "2", "1"},
      {"basic set",
       Without({"ZRCMYKCorrectionTarget", "ZRCMYKCorrectionSTD", "ZRRGBCorrection", "ZRRGBInputProfile",
                "ZRColorTemperature"}),
       "1", "0"},
      // No row: the list keeps its record's default, type 1.
      {"one density missing", Without({"ZRColorDensityCyanMid"}), "-1", "0"},
      {"target paper without choices counts as absent", noChoices, "4", "3"},
  };
  for (const Case& c : cases) {
    HostRun r = Pdehost(c.ppd, {});
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    // Tag 151 shows the checker's number and tag 150 the list index, one less: 5 gives "4". The
    // row with a missing density breaks this relation, as -1 leaves index 0 from the default type
    // 1 and not -2.
    EXPECT_EQ(Attr(View(r, 151), "title"), c.found) << c.name;
    EXPECT_EQ(Value(r, 150), c.shown) << c.name;
  }
}

TEST_F(ImageControls, ListWithoutItsOptionStaysHiddenWithItsTitle) {
  // The basic setting would show the image type.
  HostRun r = Pdehost(Without({"ZRRGBImageType"}), {"check 1042 on", "check 1041 on"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Hidden(r, 106));
  EXPECT_TRUE(Hidden(r, 206));
  EXPECT_FALSE(HasPrefix(Section(r.out, "[ppd]"), "ZRRGBImageType="));
}

// ---- Brightness slider ----

TEST_F(ImageControls, BrightnessSliderSpansTheChoicesAroundZero) {
  using Choices = std::vector<std::pair<std::string, std::string>>;
  const Choices five = {{"+2", "+2"}, {"+1", "+1"}, {"0", "0"}, {"-1", "-1"}, {"-2", "-2"}};
  const Choices four = {{"+2", "+2"}, {"+1", "+1"}, {"-1", "-1"}, {"-2", "-2"}};
  struct Case {
    const char* name;
    Choices choices;
    const char* def;
    const char* range;
    const char* ticks;
    const char* start;
    const char* low;
    const char* high;
    // An empty string means that the script leaves the slider alone. The start value is compared
    // in those rows only, since a slide has replaced it by the time the report is written.
    const char* slide;
    const char* marked;
  };
  // The expected numbers follow position = count / 2 - index, with whole-number division and the
  // first choice at the top. Of four choices, "+1" has index 1 and starts at 4 / 2 - 1 = 1;
  // position -2 would be index 4, past the last index 3, and marks that last choice. A single
  // choice gives 0..0 and one tick.
  const Case cases[] = {
      {"five, top", five, "0", "-2..2", "5", "0", "-2", "+2", "2", "+2"},
      {"five, bottom", five, "0", "-2..2", "5", "0", "-2", "+2", "-2", "-2"},
      {"five, default kept", five, "-1", "-2..2", "5", "-1", "-2", "+2", "", "-1"},
      // Four choices give five positions; the lowest has no choice of its
      // own and stands for the last.
      {"four, lowest position", four, "+1", "-2..2", "5", "1", "-2", "+2", "-2", "-2"},
      {"one choice", {{"0", "Normal"}}, "0", "0..0", "1", "0", "-0", "+0", "", "0"},
  };
  for (const Case& c : cases) {
    const std::string ppd =
        Write(WithOption(base, "ZRBrightness", OptionBlock("ZRBrightness", "Brightness", c.def, c.choices)));
    std::vector<std::string> script;
    if (*c.slide) script.push_back(std::string("slide 102 ") + c.slide);
    HostRun r = Pdehost(ppd, script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    const std::string slider = View(r, 102);
    EXPECT_EQ(Attr(slider, "range"), c.range) << c.name;
    EXPECT_EQ(Attr(slider, "ticks"), c.ticks) << c.name;
    EXPECT_NE(slider.find(" ticksonly"), std::string::npos) << c.name;
    EXPECT_EQ(Value(r, 121), c.low) << c.name;
    EXPECT_EQ(Value(r, 122), c.high) << c.name;
    EXPECT_EQ(Attr(View(r, 202), "title"), "Brightness:") << c.name;
    if (!*c.slide) {
      EXPECT_EQ(Value(r, 102), c.start) << c.name;
    }
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), std::string("ZRBrightness=") + c.marked)) << c.name;
  }
}

TEST_F(ImageControls, OnlyTheThreeSettingKeysAreWritten) {
  // Four controls are changed, but just the target colour has a settings key. The slider's new
  // value has to show up among the PPD marks instead.
  HostRun r = Pdehost(kBasePPD, {"slide 102 1", "check 3101 on", "step 3600 up", "select 3102 2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> expected = {"com.zor.qoh.printsettings.AdvancedSettingRadioBtnTicketKey=0",
                                             "com.zor.qoh.printsettings.BasicSettingRadioBtnTicketKey=1",
                                             "com.zor.qoh.printsettings.TargetColorLboxTicketKey=2"};
  // The whole section is compared, so a key written for the slider, the adjustment box or the
  // stepper would fail the test.
  EXPECT_EQ(Section(r.out, "[settings]"), expected);
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRBrightness=+1"));
}

// ---- RGB correction ----

TEST_F(ImageControls, RGBCorrectionListLeavesNoneOutAndSendsItUnderTheBasicSetting) {
  using Choices = std::vector<std::pair<std::string, std::string>>;
  const Choices withNone = {{"None", "None"}, {"Perceptual", "Perceptual"}, {"Saturation", "Saturation"}};
  const Choices withoutNone = {{"Perceptual", "Perceptual"}, {"Saturation", "Saturation"}};
  struct Case {
    const char* name;
    Choices choices;
    const char* def;
    std::vector<std::string> script;
    // The index counts the items shown, without "None": Saturation is the third choice of withNone
    // but item 1 here.
    const char* selected;
    const char* marked;
    const char* items;
  };
  const char* const both = "[\"Perceptual\",\"Saturation\"]";
  // The shown item and the marked choice can differ. With "None" as default the list shows
  // Perceptual at index 0 in both settings, yet basic marks "None" and advanced marks Perceptual.
  // If the PPD has no "None", basic marks the item that is shown.
  const Case cases[] = {
      {"default None, basic", withNone, "None", {}, "0", "None", both},
      {"default None, advanced", withNone, "None", {"check 1042 on"}, "0", "Perceptual", both},
      {"default is its own item", withNone, "Saturation", {"check 1042 on"}, "1", "Saturation", both},
      {"chosen by the user", withNone, "None", {"check 1042 on", "select 107 1"}, "1", "Saturation", both},
      // Black forbids Saturation (the PPD's constraints) and sends None.
      {"colour mode Black", withNone, "Perceptual", {"check 1042 on", "select 101 1"}, "0", "None",
       "[\"Perceptual\",\"Saturation\"(disabled)]"},
      {"no None to send", withoutNone, "Saturation", {}, "1", "Saturation", both},
  };
  for (const Case& c : cases) {
    const std::string ppd = Write(
        WithOption(base, "ZRRGBCorrection", OptionBlock("ZRRGBCorrection", "RGB Correction", c.def, c.choices)));
    HostRun r = Pdehost(ppd, c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(Attr(View(r, 107), "items"), c.items) << c.name;
    EXPECT_EQ(Value(r, 107), c.selected) << c.name;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), std::string("ZRRGBCorrection=") + c.marked)) << c.name;
  }
}

// ---- Output mode and mailbox jobs ----

TEST_F(ImageControls, MailboxPrintTypeForcesAndDisablesTheOutputMode) {
  struct Case {
    const char* name;
    std::string settings;
    const char* shown;
    bool enabled;
    const char* marked;
  };
  const Case cases[] = {
      {"mailbox", kPrintTypeKey + "=5", "1", false, "Box"},
      {"delayed", kPrintTypeKey + "=4", "0", true, "Print"},
      {"no print type", "", "0", true, "Print"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> extra;
    // Without a print type the option is left out altogether, which tests an absent setting and
    // not an empty one.
    if (!c.settings.empty()) extra = {"--settings", c.settings};
    HostRun r = Pdehost(kBasePPD, {}, extra);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(Value(r, 103), c.shown) << c.name;
    EXPECT_EQ(Enabled(r, 103), c.enabled) << c.name;
    // Tag 203 is the list's title, which has to be greyed and freed together with the list.
    EXPECT_EQ(Enabled(r, 203), c.enabled) << c.name;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), std::string("ZROutputMode=") + c.marked)) << c.name;
  }
  // The summary names the forced choice.
  HostRun r = Pdehost(kBasePPD, {}, {"--settings", kPrintTypeKey + "=5"});
  EXPECT_TRUE(Has(Section(r.out, "[summary"), "Output Mode: Save to Box"));
}

TEST_F(ImageControls, OutputModeOddInputs) {
  // A mailbox setting far longer than a choice keyword names no choice: the
  // list stays free.
  std::string text = base;
  const std::string line = "*ZRXMailBoxSettings: \"MBX:Box\"";
  // (A quoted value may run over several lines; a PPD line holds 255.)
  const std::string part(200, 'B');
  // The value is split so that both lines stay below the limit: 226 characters on the first and
  // 201 on the second, while the keyword still comes to 400 letters and a line break.
  text.replace(text.find(line), line.size(), "*ZRXMailBoxSettings: \"MBX:" + part + "\n" + part + "\"");
  HostRun r = Pdehost(Write(text), {}, {"--settings", kPrintTypeKey + "=5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Value(r, 103), "0");
  EXPECT_TRUE(Enabled(r, 103));

  // The summary's choice text is cut to 23 bytes on a character boundary:
  // "Ausgabe über den Druck" is 22 characters, 23 bytes of UTF-8, then "é"
  // would need two more. (The PPD's texts are ISO Latin 1.)
  const std::string longText = "Ausgabe \xFC" "ber den Druck\xE9xyz";
  r = Pdehost(Write(WithOption(base, "ZROutputMode",
                               OptionBlock("ZROutputMode", "Output Mode", "Print",
                                           {{"Print", longText}, {"Box", "Save to Box"}}))),
              {});
  ASSERT_EQ(r.status, 0) << r.err;
  // The literal is split after \xBC because a hex escape takes in all hex digits that follow, and
  // the "be" of "ber" would become part of it.
  EXPECT_TRUE(Has(Section(r.out, "[summary"), "Output Mode: Ausgabe \xC3\xBC" "ber den Druck"));
}

// ---- Setting-mode radios, colour mode, screen ----

TEST_F(ImageControls, SettingModeAndColourModeShowHideAndDisable) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    std::vector<int> hidden;
    std::vector<int> shown;
    std::vector<int> disabled;
    std::vector<int> enabled;
  };
  // An empty vector checks nothing for that row. Tags 1xx are the lists and the matching 2xx their
  // titles, so both are named wherever a list has to disappear or go grey with its title.
  const Case cases[] = {
      {"basic by default", {}, {106 + 1, 207}, {106, 206}, {502, 504, 505, 506}, {503, 1041, 1042, 105}},
      {"advanced", {"check 1042 on"}, {106, 206}, {107, 207}, {}, {502, 503, 504, 505, 506}},
      {"basic again", {"check 1042 on", "check 1041 on"}, {107, 207}, {106, 206}, {502, 504, 505, 506}, {503}},
      {"click on the radio already on", {"check 1041 on"}, {107, 207}, {106, 206}, {502}, {503, 1041}},
      {"colour mode Black", {"select 101 1"}, {}, {}, {1041, 1042, 106, 206, 105}, {102, 103, 109}},
      {"colour mode back", {"select 101 1", "select 101 0"}, {}, {}, {}, {1041, 1042, 106, 206, 105}},
  };
  for (const Case& c : cases) {
    HostRun r = Pdehost(kBasePPD, c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    // A refused click leaves the panel as it was, and "basic again" expects the same state as the
    // default. Without this check that row would pass even if both of its clicks had been refused.
    EXPECT_FALSE(HasPrefix(Section(r.out, "[events]"), "refused")) << c.name << ": a user action was refused";
    for (int t : c.hidden) EXPECT_TRUE(Hidden(r, t)) << c.name << " tag " << t;
    for (int t : c.shown) EXPECT_FALSE(Hidden(r, t)) << c.name << " tag " << t;
    for (int t : c.disabled) EXPECT_FALSE(Enabled(r, t)) << c.name << " tag " << t;
    for (int t : c.enabled) EXPECT_TRUE(Enabled(r, t)) << c.name << " tag " << t;
  }
}

TEST_F(ImageControls, ScreenReturnsToItsDefaultWhenAnImageSettingChanges) {
  // This run shows that the choice really reaches the PPD as Smooth; otherwise the Auto expected
  // below could be a default that was never left.
  HostRun r = Pdehost(kBasePPD, {"select 109 2"});
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZREngineScreen=Smooth"));
  for (const char* change : {"select 101 1", "select 103 2", "select 106 1"}) {
    r = Pdehost(kBasePPD, {"select 109 2", change});
    ASSERT_EQ(r.status, 0) << change << "\n" << r.err;
    EXPECT_EQ(Value(r, 109), "0") << change;
    EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZREngineScreen=Auto")) << change;
  }
}

// ---- Colour balance: steppers, fields, target colour ----

TEST_F(ImageControls, DensityFieldAndStepperFollowEachOther) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    // The field's text and the stepper's number are compared apart, since they may differ while
    // typing: a lone "-" stays in the field as typed while the stepper reads 0.
    const char* field;
    const char* stepper;
    const char* beeps;
  };
  const Case cases[] = {
      {"a lone minus is 0", {"clear 3500", "type 3500 -"}, "-", "0", "0"},
      {"and 0 on leaving", {"clear 3500", "type 3500 -", "commit 3500"}, "0", "0", "0"},
      {"empty is 0 on leaving", {"clear 3500", "commit 3500"}, "0", "0", "0"},
      {"typed value moves the stepper", {"clear 3500", "type 3500 -2"}, "-2", "-2", "0"},
      {"stepper writes the field", {"step 3600 up 2"}, "2", "2", "0"},
      {"end of range beeps", {"clear 3500", "type 3500 3", "step 3600 up"}, "3", "3", "1"},
      {"bottom end too", {"step 3600 down 3", "step 3600 down"}, "-3", "-3", "1"},
      {"other text snaps back", {"clear 3500", "type 3500 2", "type 3500 1"}, "2", "2", "0"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {"check 3101 on"};
    script.insert(script.end(), c.script.begin(), c.script.end());
    HostRun r = Pdehost(kBasePPD, script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(Value(r, 3500), c.field) << c.name;
    EXPECT_EQ(Value(r, 3600), c.stepper) << c.name;
    EXPECT_TRUE(Has(Section(r.out, "[events]"), std::string("beeps=") + c.beeps)) << c.name;
    // The gradation view's value is the target colour's index followed by its low, mid and high
    // density. Black is index 0 and tag 3600 is its low stepper, so a step up of 2 reads "0 2 0
    // 0".
    EXPECT_EQ(Value(r, 3000), std::string("0 ") + c.stepper + " 0 0") << c.name;
  }
  // A digit outside the range is refused while typing.
  HostRun r = Pdehost(kBasePPD, {"check 3101 on", "clear 3500", "type 3500 9"});
  EXPECT_TRUE(HasPrefix(Section(r.out, "[events]"), "refused line 3: type: 1 of 1 characters refused"));
  // The stepper's value reaches the PPD at save: +3 is the first choice.
  r = Pdehost(kBasePPD, {"check 3101 on", "step 3600 up 3"});
  EXPECT_TRUE(Has(Section(r.out, "[ppd]"), "ZRColorDensityBlackLow=+3"));
}

TEST_F(ImageControls, TargetColourShowsOneColourAndOnlyBlackInTheSecondColourMode) {
  HostRun r = Pdehost(kBasePPD, {"check 3101 on"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The last digit of a density tag is the colour and the tens digit the level, with 35xx for
  // fields and 36xx for steppers. Black's controls are thus 3500, 3510 and 3520 with their
  // steppers, and 3612 is magenta's mid stepper.
  for (int t : {3500, 3600, 3510, 3610, 3520, 3620}) EXPECT_FALSE(Hidden(r, t)) << t;
  for (int t : {3501, 3602, 3613, 3623}) EXPECT_TRUE(Hidden(r, t)) << t;

  r = Pdehost(kBasePPD, {"check 3101 on", "select 3102 2", "step 3612 up"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (int t : {3502, 3602, 3512, 3612, 3522, 3622}) EXPECT_FALSE(Hidden(r, t)) << t;
  for (int t : {3500, 3600, 3501, 3623}) EXPECT_TRUE(Hidden(r, t)) << t;
  EXPECT_EQ(Value(r, 3000), "2 0 1 0");
  EXPECT_TRUE(Has(Section(r.out, "[settings]"), "com.zor.qoh.printsettings.TargetColorLboxTicketKey=2"));

  // Adjustment off disables every colour-balance control.
  r = Pdehost(kBasePPD, {});
  for (int t : {3102, 3000, 3500, 3600, 3623}) EXPECT_FALSE(Enabled(r, t)) << t;

  // The colour mode's second choice leaves only black to choose.
  r = Pdehost(kBasePPD, {"check 3101 on", "select 101 1", "select 3102 1"});
  // Cyan, Magenta and Yellow stay in the list but are disabled, so the attempt to select item 1
  // has to leave the value at 0.
  EXPECT_EQ(Attr(View(r, 3102), "items"),
            "[\"Black\",\"Cyan\"(disabled),\"Magenta\"(disabled),\"Yellow\"(disabled)]");
  EXPECT_EQ(Value(r, 3102), "0");
}

TEST_F(ImageControls, DensitySummariesFollowColourBalanceAndColourMode) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    bool black;
    bool cyan;
  };
  const Case cases[] = {
      {"colour balance off", {}, false, false},
      {"colour balance on", {"check 3101 on"}, true, true},
      {"colour mode Black", {"check 3101 on", "select 101 1"}, true, false},
  };
  for (const Case& c : cases) {
    HostRun r = Pdehost(kBasePPD, c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    const auto summary = Section(r.out, "[summary");
    // Comparing the result of Has with the expected flag tests both directions: a line that should
    // be absent fails the case just as a missing one does.
    EXPECT_EQ(Has(summary, "Black Low Density: 0"), c.black) << c.name;
    EXPECT_EQ(Has(summary, "Cyan High Density: 0"), c.cyan) << c.name;
  }
}

}  // namespace
