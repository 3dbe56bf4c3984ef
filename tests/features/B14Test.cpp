// The b14 build of the print-features panel as a person sees it in the
// dialog host program, on our b14 fixture PPD (finishing-b14.ppd: mode
// Default00, layout Default00-XY, ZRTrimming and ZREjectOptions present).
// Preferences live in a folder of the test's own (ZOR_PREFS_ROOT).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Section;

const std::string kPrefix = "com.zor.qoh.printsettings.";

std::string BuildDir() { return testsupport::Env("ZOR_BUILD_DIR", "build"); }
std::string BasePPD() { return testsupport::Env("ZOR_FIXTURES", "tests/fixtures") + "/features/finishing-b14.ppd"; }

// Arguments of pdehost; each script line becomes "-e LINE".
struct Args {
  std::vector<std::string> list;
  Args& e(std::initializer_list<std::string> lines) {
    for (const auto& l : lines) list.insert(list.end(), {"-e", l});
    return *this;
  }
  Args& opt(std::initializer_list<std::string> words) {
    list.insert(list.end(), words);
    return *this;
  }
};

// Opens the tab-margin window from the Advanced Finishing page.
Args& OpenTabWindow(Args& a) {
  return a.e({"choose 100 \"Advanced Finishing\"", "check @ZRTabMarginShiftEx on", "click 101"});
}

// A scratch folder per test: preferences, PPD variants, bundle copies.
class B14 : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "prefs"); }

  // Runs pdehost with the b14 bundle (or another): its report and standard
  // error.
  std::string Run(const Args& args, const std::string& ppd = "", const std::string& bundle = "") {
    std::vector<std::string> argv = {BuildDir() + "/bin/pdehost", "--ppd",
                                     ppd.empty() ? BasePPD() : ppd, "--bundle",
                                     bundle.empty() ? BuildDir() + "/plugins/features-b14.plugin" : bundle};
    argv.insert(argv.end(), args.list.begin(), args.list.end());
    const testsupport::Result r = testsupport::Run(argv, {"ZOR_PREFS_ROOT=" + (dir_ / "prefs")});
    return r.out + r.err;
  }

  // The fixture with one line replaced (an empty replacement drops it).
  std::string Variant(const std::string& name, const std::string& line, const std::string& with) {
    std::string text = testsupport::ReadFile(BasePPD());
    const size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at, line.size() + 1, with.empty() ? "" : with + "\n");
    const std::string path = dir_ / (name + ".ppd");
    testsupport::WriteFile(path, text);
    return path;
  }

  // The printer's remembered print type, as the print-type panel stores it.
  void SeedPrintType(const std::string& value, const std::string& printer = "finishing-b14") {
    testsupport::WriteFile(
        dir_ / "prefs/AnyApplication.CurrentHost.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict><key>" +
            printer + kPrefix + "PrintTypeReference</key><string>" + value +
            "</string></dict></plist>\n");
  }
  void ForgetPrintType() { fs::remove(dir_ / "prefs/AnyApplication.CurrentHost.plist"); }

  testsupport::TempDir dir_{"features-b14"};
};

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// ---------------------------------------------------------------------------
// Factory

TEST_F(B14, PanelOnlyForPrintersThatQualify) {
  struct Case {
    const char* name;
    const char* line;
    const char* with;
    bool offered;
  } const cases[] = {
      {"no-attribute", "*ZRXFeaturesSettings: \"Default00\"", "", false},
      {"disabled", "*ZRXFeaturesSettings: \"Default00\"", "*ZRXFeaturesSettings: \"Disabled\"", false},
      {"longer-name", "*ZRXFeaturesSettings: \"Default00\"", "*ZRXFeaturesSettingsV2: \"Default00\"",
       false},
      // No help page Margins_XY: the panel is still offered.
      {"layout-without-page", "*ZRXLayoutSettings: \"Default00-XY\"",
       "*ZRXLayoutSettings: \"Default00-XY\"", true},
  };
  for (const Case& c : cases) {
    const std::string out = Run({}, Variant(c.name, c.line, c.with));
    EXPECT_EQ(Has(out, "no plug-in offered a panel"), !c.offered) << c.name << "\n" << out;
  }
  // A bundle without one of its two help pages offers none.
  const std::string copy = dir_ / "features-b14.plugin";
  fs::copy(BuildDir() + "/plugins/features-b14.plugin", copy, fs::copy_options::recursive);
  fs::remove(copy + "/Contents/Resources/Help/TabMarginShift.htm");
  EXPECT_TRUE(Has(Run({}, "", copy), "no plug-in offered a panel"));
}

// ---------------------------------------------------------------------------
// Building and writing

TEST_F(B14, ClaimListsPerProductMode) {
  struct Case {
    const char* mode;
    size_t count;
  } const cases[] = {{"Default00", 79}, {"Default01", 80}, {"Default02", 75}, {"Default03", 76}};
  for (const Case& c : cases) {
    const std::string ppd = Variant(c.mode, "*ZRXFeaturesSettings: \"Default00\"",
                                    std::string("*ZRXFeaturesSettings: \"") + c.mode + "\"");
    const std::vector<std::string> claims = Section(Run({}, ppd), "[claims]");
    ASSERT_FALSE(claims.empty()) << c.mode;  // the panel's line, then the dialog's
    std::vector<std::string> words;
    std::istringstream in(claims[0].substr(claims[0].find(':') + 1));
    for (std::string w; in >> w;) words.push_back(w);
    EXPECT_EQ(words.size(), c.count) << c.mode;
    // The tail repeats ZRStaple and ZRPunch; ZRJog ends every list.
    EXPECT_EQ(std::count(words.begin(), words.end(), "ZRStaple"), 2) << c.mode;
    EXPECT_EQ(std::count(words.begin(), words.end(), "ZRPunch"), 2) << c.mode;
    EXPECT_EQ(words.back(), "ZRJog") << c.mode;
  }
}

TEST_F(B14, NoTrimmerAndEjectOptionsIsAPlainList) {
  const std::string out = Run(Args().opt({"--print", "--dump"}));
  // ZRTrimming is left to the dialog, never claimed, built or written.
  const std::vector<std::string> claims = Section(out, "[claims]");
  ASSERT_FALSE(claims.empty()) << out;
  EXPECT_FALSE(Has(claims[0] + " ", " ZRTrimming ")) << claims[0];
  EXPECT_TRUE(Has(out, "dialog: PageRegion PageSize ZREjectOptions ZRTrimming\n")) << out;
  EXPECT_FALSE(Has(out, "Trimmer"));
  EXPECT_FALSE(Has(out, "tag=112"));
  // ZREjectOptions: a plain list, its choice to the host, no key.
  EXPECT_TRUE(Has(out, "items=[\"Face Down\",\"Face Up\"]"));
  EXPECT_TRUE(Has(out, "ZREjectOptions=FaceDown accepted"));
  EXPECT_FALSE(Has(out, "EjectOptionsListTicket"));
}

TEST_F(B14, PrintWritesTwiceOnlyTheEditionKeys) {
  const std::string out =
      Run(Args()
              .e({"modal", "clear 402", "type 402 \"2, 5 ,9\"", "click 404", "end",
                  "choose 100 Covers/Separators", "select 105 1"})
              .opt({"--print"}));
  EXPECT_TRUE(Has(out, "result: printed\n")) << out;
  EXPECT_TRUE(Has(out, kPrefix + "SeparatorPageTicket=2 5 9\n"));
  EXPECT_TRUE(Has(out, kPrefix + "SeparatorPageListTicket=2\n"));

  // shouldPrint and the save that follows each tell the host every choice
  // (the user's choices marked the PPD without asking the host).
  const std::vector<std::string> requests = Section(out, "[requests]");
  ASSERT_GE(requests.size(), 38u) << out;  // every list and check box, twice
  ASSERT_EQ(requests.size() % 2, 0u) << out;
  const size_t half = requests.size() / 2;
  EXPECT_TRUE(std::equal(requests.begin(), requests.begin() + half, requests.begin() + half)) << out;
  for (const char* choice : {"ZRIntSheet=Tray1 accepted", "ZRTabMarginShiftEx=False accepted",
                             "ZRPunch=False accepted", "ZRJog=None accepted"}) {
    size_t count = 0;
    for (const auto& r : requests) count += r == choice;
    EXPECT_EQ(count, 2u) << choice << "\n" << out;
  }

  // Exactly the 25 keys of the edition.
  const std::set<std::string> allowed = {
      "SeparatorPageListTicket", "SeparatorPageTicket", "BookletMarginSwitchTicket",
      "AutoFitSwitchTicket", "BookletMarginMMRadioTicket", "BookletMarginInchesRadioTicket",
      "BookletMarginMMShiftTicket", "BookletMarginInchesShiftTicket",
      "BookletMarginMMTextEditTicket", "BookletMarginInchesTextEditTicket",
      "TabMarginSwitchTicket", "TabMarginMMRadioTicket", "TabMarginInchesRadioTicket",
      "TabMarginMMShiftTicket", "TabMarginInchesShiftTicket", "TabMarginMMTextEditTicket",
      "TabMarginInchesTextEditTicket", "NumInSequenceSwitchTicket", "NumInSequenceLArrowTicket",
      "NumInSequenceTextEditTicket", "OffsetStackingListTicket", "OffsetStackingPagesLArrowTicket",
      "OffsetStackingPagesTextEditTicket", "OffsetStackingUnitsLArrowTicket",
      "OffsetStackingUnitsTextEditTicket"};
  ASSERT_EQ(allowed.size(), 25u);
  std::set<std::string> written;
  for (const auto& line : Section(out, "[settings]")) {
    ASSERT_EQ(line.rfind(kPrefix, 0), 0u) << line;
    const std::string name = line.substr(kPrefix.size(), line.find('=') - kPrefix.size());
    EXPECT_TRUE(allowed.count(name)) << line;
    written.insert(name);
  }
  EXPECT_EQ(written, allowed);
}

// A PPD check box marks the option's off choice when it is off, whatever the
// PPD calls that choice and wherever it stands: the sample printer's
// False/True, an Off/On option and one listing On before Off. The mark, the
// choice told to the host and the summary agree.
TEST_F(B14, CheckBoxMarksTheOffChoiceWhateverThePPDCallsIt) {
  const std::string sample = testsupport::Env("ZOR_SOURCE_DIR", ".") + "/samples/sample-b14.ppd";
  const std::string falseTrue = "*DefaultZRTonerSaver: False\n*ZRTonerSaver False/Off: \"\"\n"
                                "*ZRTonerSaver True/On: \"<</TonerSaver true>>setpagedevice\"";
  auto variant = [&](const std::string& name, const std::string& with) {
    std::string text = testsupport::ReadFile(sample);
    const size_t at = text.find(falseTrue);
    EXPECT_NE(at, std::string::npos) << "the sample's Toner Saver option";
    if (at != std::string::npos) text.replace(at, falseTrue.size(), with);
    const std::string path = dir_ / (name + ".ppd");
    testsupport::WriteFile(path, text);
    return path;
  };
  struct Printer {
    std::string ppd, off, on;
  } const printers[] = {
      {sample, "False", "True"},
      {variant("offon", "*DefaultZRTonerSaver: Off\n*ZRTonerSaver Off/Off: \"\"\n*ZRTonerSaver On/On: \"\""), "Off",
       "On"},
      {variant("onfirst", "*DefaultZRTonerSaver: off\n*ZRTonerSaver On/On: \"\"\n*ZRTonerSaver off/Off: \"\""),
       "off", "On"},
  };
  struct Case {
    std::initializer_list<std::string> script;  // after choosing the page
    bool on;
  } const cases[] = {{{}, false}, {{"check 1009 on"}, true}, {{"check 1009 on", "check 1009 off"}, false}};
  for (const Printer& p : printers) {
    for (const Case& c : cases) {
      Args args;
      args.e({"choose 100 \"General 2\""}).e(c.script);
      const std::string out = Run(args, p.ppd);
      const std::string choice = c.on ? p.on : p.off;
      const std::string where = p.ppd + " on=" + std::to_string(c.on) + "\n" + out;
      EXPECT_TRUE(testsupport::Has(Section(out, "[ppd]"), "ZRTonerSaver=" + choice)) << where;
      EXPECT_TRUE(testsupport::Has(Section(out, "[requests]"), "ZRTonerSaver=" + choice + " accepted")) << where;
      EXPECT_FALSE(testsupport::Has(Section(out, "[requests]"),
                                    "ZRTonerSaver=" + (c.on ? p.off : p.on) + " accepted"))
          << where;
      EXPECT_TRUE(Has(out, std::string("Toner Saver: ") + (c.on ? "On" : "Off") + "\n")) << where;
    }
  }
}

TEST_F(B14, RefusedChoiceSkipsItsSwitchKeyAndTheSaveStillSucceeds) {
  const std::string out = Run(Args().opt({"--refuse", "ZRTabMarginShiftEx=False", "--refuse", "MediaType=Plain"}));
  EXPECT_TRUE(Has(out, "result: saved\n")) << out;
  EXPECT_TRUE(Has(out, "ZRTabMarginShiftEx=False refused (listed)"));
  EXPECT_TRUE(Has(out, "MediaType=Plain refused (listed)"));
  // The switch key follows an accepted choice only; the others are written.
  EXPECT_FALSE(Has(out, "TabMarginSwitchTicket"));
  EXPECT_TRUE(Has(out, kPrefix + "NumInSequenceSwitchTicket=0\n"));
}

TEST_F(B14, SetupButtonsWithoutTheirOptionAreHidden) {
  std::string text = testsupport::ReadFile(BasePPD());
  for (const char* kw : {"ZRTabMarginShiftEx", "ZRIntSheet", "ZRJog"}) {
    const size_t from = text.find(std::string("*OpenUI *") + kw + "/");
    const std::string close = std::string("*CloseUI: *") + kw + "\n";
    const size_t to = text.find(close);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << kw;
    text.erase(from, to + close.size() - from);
  }
  const std::string ppd = dir_ / "no-buttons.ppd";
  testsupport::WriteFile(ppd, text);
  const std::string out = Run(Args().e({"choose 100 \"Advanced Finishing\""}).opt({"--dump"}), ppd);
  EXPECT_TRUE(Has(out, "button tag=101 title=\"Shift...\" enabled=1 hidden=1")) << out;
  EXPECT_TRUE(Has(out, "button tag=102 title=\"Setup...\" enabled=1 hidden=1")) << out;
  // The offset-stacking button keeps the nib's tag without its list.
  EXPECT_TRUE(Has(out, "button tag=0 title=\"Setup...\" enabled=1 hidden=1")) << out;
  // The number-in-sequence button stays with its option.
  EXPECT_TRUE(Has(out, "button tag=111 title=\"Setup...\" enabled=0 hidden=0")) << out;
}

// ---------------------------------------------------------------------------
// Mailbox flag: the remembered print type of the printer, from the
// preferences only; 4 is the mailbox.

TEST_F(B14, MailboxRuleFromThePreferences) {
  struct Case {
    const char* name;
    const char* prefs;     // nullptr: no preferences value
    const char* settings;  // extra print settings
    bool mailbox;
  } const cases[] = {
      {"mailbox", "4", "", true},
      {"leading number", "4 (MBN)", "", true},
      {"mailbox of other editions", "5", "", false},
      {"not a number", "MBN", "", false},
      // 2^32 + 4 saturates instead of wrapping to 4.
      {"beyond 32 bits", "4294967300", "", false},
      {"settings only", nullptr,
       "finishing-b14com.zor.qoh.printsettings.PrintTypeReference=4 ", false},
      {"another printer's value", nullptr, "", false},
  };
  for (const Case& c : cases) {
    if (c.prefs) SeedPrintType(c.prefs);
    else if (std::string(c.name) == "another printer's value") SeedPrintType("4", "Office");
    else ForgetPrintType();
    const std::string out =
        Run(Args().opt({"--settings", std::string(c.settings) + "MediaType=Thick", "--dump"}));
    // ZRMediaColor is disabled, MediaType shows, marks and tells its default.
    EXPECT_EQ(Has(out, "popup tag=1007 items=[\"White\",\"Yellow crème\"] value=\"0\" enabled=0"),
              c.mailbox)
        << c.name << "\n" << out;
    EXPECT_EQ(Has(out, "\n[ppd]\nMediaType=Plain\n"), c.mailbox) << c.name;
    EXPECT_EQ(Has(out, "\n[ppd]\nMediaType=Thick\n"), !c.mailbox) << c.name;
    EXPECT_EQ(Has(out, "\nPaper Type: Plain\n"), c.mailbox) << c.name;
    // ZRJog is in neither b14 mailbox list.
    EXPECT_TRUE(Has(out, "popup tag=1025 items=[\"Off\",\"Per Job\",\"Per Set\",\"Per Pages\","
                         "\"Per Copies\"] value=\"0\" enabled=1"))
        << c.name;
    ForgetPrintType();
  }
}

// The mailbox rule holds the b14 check boxes of its lists disabled from the
// first show (Smoothing on the first page, Draw Outline on the booklet page);
// a click on them is refused and the PPD keeps its mark.
TEST_F(B14, MailboxRuleDisablesItsCheckBoxesFromTheFirstShow) {
  SeedPrintType("4");
  struct Case {
    const char* page;
    const char* keyword;
    const char* toggle;
    const char* button;
    const char* mark;
  } const cases[] = {
      {"0", "Smoothing", "off", "button tag=1006 title=\"Smoothing\" value=\"1\" enabled=0 hidden=0",
       "Smoothing=True"},
      {"2", "ZRSigDrawOutline", "on",
       "button tag=1015 title=\"Draw Outline\" value=\"0\" enabled=0 hidden=0", "ZRSigDrawOutline=False"},
  };
  for (const Case& c : cases) {
    const std::string out = Run(Args()
                                    .e({std::string("select 100 ") + c.page,
                                        std::string("check @") + c.keyword + " " + c.toggle})
                                    .opt({"--dump"}));
    EXPECT_TRUE(Has(out, c.button)) << c.keyword << "\n" << out;
    EXPECT_TRUE(Has(out, std::string("refused line 2: check ") + c.toggle + " refused (tag @" + c.keyword))
        << c.keyword;
    EXPECT_TRUE(testsupport::Has(Section(out, "[ppd]"), c.mark)) << c.keyword;
  }
}

// ---------------------------------------------------------------------------
// Tab-margin window: number checks, stepper and unit radios.

TEST_F(B14, TabInchEntryNeedsExactlyTwoDecimals) {
  // Typing key by key: "0.31" moves the stepper to 31; taking back the "1"
  // leaves "0.3", which does not move it; "0.5" does not either, and OK then
  // refuses it with the window still open; "0.50" moves it to 50.
  Args a;
  a.e({"modal", "check 216 on", "clear 211", "type 211 0.31", "backspace 211", "backspace 211",
       "type 211 5", "click 221", "click 222", "end"});
  std::string out = Run(OpenTabWindow(a).opt({"--dump"}));
  EXPECT_TRUE(Has(out, "stepper tag=212 value=\"31\"")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=211 value=\"0.5\""));
  EXPECT_TRUE(Has(out, "key=\"Message22b2\"")) << out;
  EXPECT_FALSE(Has(out, "refused line 9")) << out;  // Cancel still had its window
  EXPECT_TRUE(Has(out, kPrefix + "TabMarginInchesTextEditTicket=0.50\n"));

  Args b;
  b.e({"modal", "check 216 on", "clear 211", "type 211 0.31", "backspace 211", "backspace 211",
       "type 211 50", "click 222", "end"});
  out = Run(OpenTabWindow(b).opt({"--dump"}));
  EXPECT_TRUE(Has(out, "stepper tag=212 value=\"50\"")) << out;

  struct Case {
    const char* text;
    bool accepted;
  } const cases[] = {{"0.59", true}, {"0.60", false}, {"0.5", false}, {".59", false}};
  for (const Case& c : cases) {
    Args x;
    x.e({"modal", "check 216 on", "clear 211", std::string("type 211 ") + c.text, "click 221",
         "close", "end"});
    out = Run(OpenTabWindow(x));
    EXPECT_EQ(Has(out, kPrefix + "TabMarginInchesShiftTicket=59\n"), c.accepted) << c.text << out;
    EXPECT_EQ(Has(out, "key=\"Message22b2\""), !c.accepted) << c.text;
  }
}

TEST_F(B14, RefusedStepperClickKeepsTheClickedValueAndTheLastValue) {
  // Typing "1.23" key by key moves the stepper to 12 at "1.2"; "1.23" is no
  // millimetre text: the click up shows the field's alert, the stepper keeps
  // the clicked 13 and the field its text. The last value stays 127: after
  // "12.8" (stepper 128) a click down to 127 beeps.
  Args a;
  a.e({"modal", "clear 213", "type 213 1.23", "step 214 up", "clear 213", "type 213 12.8",
       "step 214 down", "click 222", "end"});
  const std::string out = Run(OpenTabWindow(a).opt({"--dump"}));
  EXPECT_TRUE(Has(out, "key=\"Message22b\"")) << out;
  EXPECT_TRUE(Has(out, "beeps=1\n")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=213 value=\"12.8\""));
  EXPECT_TRUE(Has(out, "stepper tag=214 value=\"127\"")) << out;

  Args b;
  b.e({"modal", "clear 213", "type 213 1.23", "step 214 up", "click 222", "end"});
  const std::string first = Run(OpenTabWindow(b).opt({"--dump"}));
  EXPECT_TRUE(Has(first, "stepper tag=214 value=\"13\"")) << first;
  EXPECT_TRUE(Has(first, "textfield tag=213 value=\"1.23\""));
}

TEST_F(B14, TypedValueMovesTheStepperButNotItsLastValue) {
  // A click leaves the stepper at 30 ("2.9", then up); typing 3.1 moves it
  // to 31; a click down to 30 equals the last value: a beep, the field keeps
  // 3.1.
  Args a;
  a.e({"modal", "clear 213", "type 213 2.9", "step 214 up", "clear 213", "type 213 3.1",
       "step 214 down", "click 222", "end"});
  const std::string out = Run(OpenTabWindow(a).opt({"--dump"}));
  EXPECT_TRUE(Has(out, "beeps=1\n")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=213 value=\"3.1\"")) << out;
  EXPECT_TRUE(Has(out, "[alerts]\n[modal]")) << out;
}

// A refused unit switch sets back the clicked radio; the millimetre radio,
// which the click had switched off (the nib groups the pair), is on again,
// so the window keeps its unit and the summary names it.
TEST_F(B14, RefusedUnitSwitchKeepsTheUnit) {
  for (const char* release : {"", "10.8.0"}) {
    Args a;
    if (*release) a.opt({"--os-release", release});
    a.e({"modal", "clear 213", "check 216 on", "type 213 5", "click 222", "end"});
    const std::string out = Run(OpenTabWindow(a).opt({"--dump"}));
    EXPECT_TRUE(Has(out, "key=\"Message22b\"")) << release << out;
    EXPECT_TRUE(Has(out, "button tag=216 title=\"Inches\" value=\"0\"")) << release << out;
    EXPECT_TRUE(Has(out, "button tag=215 title=\"Millimetres\" value=\"1\"")) << release << out;
    EXPECT_TRUE(Has(out, "TabMarginMMRadioTicket=1\n")) << release << out;
    EXPECT_TRUE(Has(out, "TabMarginInchesRadioTicket=0\n")) << release << out;
    EXPECT_TRUE(Has(out, "Tab Margin Shift Width: 5 mm\n")) << release << out;
  }
}

TEST_F(B14, HelpOpensThePageItWasGiven) {
  Args a;
  a.e({"modal", "click 224", "click 222", "end"});
  const std::string out = Run(OpenTabWindow(a));
  EXPECT_TRUE(Has(out, "page book=\"Printer Features Help\" page=\"Help/TabMarginShift.htm\""))
      << out;
}

// ---------------------------------------------------------------------------
// Separator pages

TEST_F(B14, StoredSeparatorListLongerThan255BytesIsCutOnACharacterBoundary) {
  std::string ascii;
  while (ascii.size() < 300) ascii += "2 ";
  ascii.resize(300);
  // 254 bytes, then a two-byte character across the limit.
  const std::string wide = ascii.substr(0, 254) + "\xC3\xA9" + ascii.substr(0, 44);
  struct Case {
    std::string stored;
    std::string kept;
  } const cases[] = {{ascii, ascii.substr(0, 255)}, {wide, ascii.substr(0, 254)}};
  for (const Case& c : cases) {
    const std::string out =
        Run(Args().opt({"--settings", kPrefix + "SeparatorPageTicket=\"" + c.stored + "\""}));
    EXPECT_TRUE(Has(out, kPrefix + "SeparatorPageTicket=" + c.kept + "\n")) << out;
  }
}

}  // namespace
