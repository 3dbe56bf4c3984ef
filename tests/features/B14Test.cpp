// The b14 build of the print-features panel as a person sees it in the
// dialog host program, on our b14 fixture PPD (finishing-b14.ppd: mode
// Default00, layout Default00-XY, ZRTrimming and ZREjectOptions present).
// Preferences live in a folder of the test's own (ZOR_PREFS_ROOT).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kPrefix = "com.zor.qoh.printsettings.";

std::string BuildDir() { return getenv("ZOR_BUILD_DIR") ? getenv("ZOR_BUILD_DIR") : "build"; }
std::string Fixtures() { return getenv("ZOR_FIXTURES") ? getenv("ZOR_FIXTURES") : "tests/fixtures"; }
std::string BasePPD() { return Fixtures() + "/features/finishing-b14.ppd"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch folder per test: preferences, PPD variants, bundle copies.
class B14 : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/features-b14-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ + "/prefs");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs pdehost with the b14 bundle (or another) and answers its report and
  // standard error.
  std::string Run(const std::string& args, const std::string& ppd = "",
                  const std::string& bundle = "") {
    const std::string cmd = "ZOR_PREFS_ROOT=" + dir_ + "/prefs " + BuildDir() +
                            "/bin/pdehost --ppd " + (ppd.empty() ? BasePPD() : ppd) +
                            " --bundle " +
                            (bundle.empty() ? BuildDir() + "/plugins/features-b14.plugin" : bundle) +
                            " " + args + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
  }

  // The fixture with one line replaced (an empty replacement drops it).
  std::string Variant(const std::string& name, const std::string& line, const std::string& with) {
    std::string text = ReadFile(BasePPD());
    const size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at, line.size() + 1, with.empty() ? "" : with + "\n");
    const std::string path = dir_ + "/" + name + ".ppd";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The printer's remembered print type, as the print-type panel stores it.
  void SeedPrintType(const std::string& value, const std::string& printer = "finishing-b14") {
    std::ofstream(dir_ + "/prefs/AnyApplication.CurrentHost.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>"
        << printer << kPrefix << "PrintTypeReference</key><string>" << value
        << "</string></dict></plist>\n";
  }

  std::string dir_;
};

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// The lines of one report section ("[requests]").
std::vector<std::string> Section(const std::string& out, const std::string& name) {
  std::vector<std::string> lines;
  size_t at = out.find(name + "\n");
  if (at == std::string::npos) return lines;
  std::istringstream in(out.substr(at + name.size() + 1));
  std::string line;
  while (std::getline(in, line) && (line.empty() || line[0] != '[')) lines.push_back(line);
  return lines;
}

// Opens the tab-margin window from the Advanced Finishing page.
const char* const kOpenTabWindow =
    "-e 'choose 100 \"Advanced Finishing\"' -e 'check @ZRTabMarginShiftEx on' -e 'click 101'";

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
    const std::string out = Run("", Variant(c.name, c.line, c.with));
    EXPECT_EQ(Has(out, "no plug-in offered a panel"), !c.offered) << c.name << "\n" << out;
  }
  // A bundle without one of its two help pages offers none.
  const std::string copy = dir_ + "/features-b14.plugin";
  fs::copy(BuildDir() + "/plugins/features-b14.plugin", copy, fs::copy_options::recursive);
  fs::remove(copy + "/Contents/Resources/Help/TabMarginShift.htm");
  EXPECT_TRUE(Has(Run("", "", copy), "no plug-in offered a panel"));
}

// ---------------------------------------------------------------------------
// Building and writing

TEST_F(B14, NoTrimmerAndEjectOptionsIsAPlainList) {
  const std::string out = Run("--print --dump");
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
      Run("-e 'modal' -e 'clear 402' -e 'type 402 \"2, 5 ,9\"' -e 'click 404' -e 'end' "
          "-e 'choose 100 Covers/Separators' -e 'select 105 1' --print");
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

TEST_F(B14, RefusedChoiceSkipsItsSwitchKeyAndTheSaveStillSucceeds) {
  const std::string out = Run("--refuse ZRTabMarginShiftEx=False --refuse MediaType=Plain");
  EXPECT_TRUE(Has(out, "result: saved\n")) << out;
  EXPECT_TRUE(Has(out, "ZRTabMarginShiftEx=False refused (listed)"));
  EXPECT_TRUE(Has(out, "MediaType=Plain refused (listed)"));
  // The switch key follows an accepted choice only; the others are written.
  EXPECT_FALSE(Has(out, "TabMarginSwitchTicket"));
  EXPECT_TRUE(Has(out, kPrefix + "NumInSequenceSwitchTicket=0\n"));
}

TEST_F(B14, SetupButtonsWithoutTheirOptionAreHidden) {
  std::string text = ReadFile(BasePPD());
  for (const char* kw : {"ZRTabMarginShiftEx", "ZRIntSheet", "ZRJog"}) {
    const size_t from = text.find(std::string("*OpenUI *") + kw + "/");
    const std::string close = std::string("*CloseUI: *") + kw + "\n";
    const size_t to = text.find(close);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << kw;
    text.erase(from, to + close.size() - from);
  }
  const std::string ppd = dir_ + "/no-buttons.ppd";
  std::ofstream(ppd, std::ios::binary) << text;
  const std::string out = Run("-e 'choose 100 \"Advanced Finishing\"' --dump", ppd);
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
    else fs::remove(dir_ + "/prefs/AnyApplication.CurrentHost.plist");
    const std::string out =
        Run(std::string("--settings '") + c.settings + "MediaType=Thick' --dump");
    // ZRMediaColor is disabled, MediaType shows, marks and tells its default.
    EXPECT_EQ(Has(out, "popup tag=1007 items=[\"White\",\"Yellow crème\"] value=\"0\" enabled=0"),
              c.mailbox)
        << c.name << "\n" << out;
    EXPECT_EQ(Has(out, "\n[ppd]\nMediaType=Plain\n"), c.mailbox) << c.name;
    EXPECT_EQ(Has(out, "\n[ppd]\nMediaType=Thick\n"), !c.mailbox) << c.name;
    EXPECT_EQ(Has(out, "\nPaper Type: Plain\n"), c.mailbox) << c.name;
    fs::remove(dir_ + "/prefs/AnyApplication.CurrentHost.plist");
  }
}

// ---------------------------------------------------------------------------
// Tab-margin window: number checks, stepper and unit radios.

TEST_F(B14, TabInchEntryNeedsExactlyTwoDecimals) {
  // Typing key by key: "0.31" moves the stepper to 31; taking back the "1"
  // leaves "0.3", which does not move it; "0.5" does not either, and OK then
  // refuses it with the window still open; "0.50" moves it to 50.
  std::string out = Run(std::string("-e 'modal' -e 'check 216 on' -e 'clear 211' -e 'type 211 0.31' "
                                    "-e 'backspace 211' -e 'backspace 211' -e 'type 211 5' "
                                    "-e 'click 221' -e 'click 222' -e 'end' ") +
                        kOpenTabWindow + " --dump");
  EXPECT_TRUE(Has(out, "stepper tag=212 value=\"31\"")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=211 value=\"0.5\""));
  EXPECT_TRUE(Has(out, "key=\"Message22b2\"")) << out;
  EXPECT_FALSE(Has(out, "refused line 8")) << out;  // Cancel still had its window
  EXPECT_TRUE(Has(out, kPrefix + "TabMarginInchesTextEditTicket=0.50\n"));

  out = Run(std::string("-e 'modal' -e 'check 216 on' -e 'clear 211' -e 'type 211 0.31' "
                        "-e 'backspace 211' -e 'backspace 211' -e 'type 211 50' -e 'click 222' "
                        "-e 'end' ") +
            kOpenTabWindow + " --dump");
  EXPECT_TRUE(Has(out, "stepper tag=212 value=\"50\"")) << out;

  struct Case {
    const char* text;
    bool accepted;
  } const cases[] = {{"0.59", true}, {"0.60", false}, {"0.5", false}, {".59", false}};
  for (const Case& c : cases) {
    out = Run(std::string("-e 'modal' -e 'check 216 on' -e 'clear 211' -e 'type 211 ") + c.text +
              "' -e 'click 221' -e 'close' -e 'end' " + kOpenTabWindow);
    EXPECT_EQ(Has(out, kPrefix + "TabMarginInchesShiftTicket=59\n"), c.accepted) << c.text << out;
    EXPECT_EQ(Has(out, "key=\"Message22b2\""), !c.accepted) << c.text;
  }
}

TEST_F(B14, RefusedStepperClickKeepsTheClickedValueAndTheLastValue) {
  // Typing "1.23" key by key moves the stepper to 12 at "1.2"; "1.23" is no
  // millimetre text: the click up shows the field's alert, the stepper keeps
  // the clicked 13 and the field its text. The last value stays 127: after
  // "12.8" (stepper 128) a click down to 127 beeps.
  const std::string out =
      Run(std::string("-e 'modal' -e 'clear 213' -e 'type 213 1.23' -e 'step 214 up' "
                      "-e 'clear 213' -e 'type 213 12.8' -e 'step 214 down' -e 'click 222' -e 'end' ") +
          kOpenTabWindow + " --dump");
  EXPECT_TRUE(Has(out, "key=\"Message22b\"")) << out;
  EXPECT_TRUE(Has(out, "beeps=1\n")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=213 value=\"12.8\""));
  EXPECT_TRUE(Has(out, "stepper tag=214 value=\"127\"")) << out;

  const std::string first =
      Run(std::string("-e 'modal' -e 'clear 213' -e 'type 213 1.23' -e 'step 214 up' "
                      "-e 'click 222' -e 'end' ") +
          kOpenTabWindow + " --dump");
  EXPECT_TRUE(Has(first, "stepper tag=214 value=\"13\"")) << first;
  EXPECT_TRUE(Has(first, "textfield tag=213 value=\"1.23\""));
}

TEST_F(B14, TypedValueMovesTheStepperButNotItsLastValue) {
  // A click leaves the stepper at 30 ("2.9", then up); typing 3.1 moves it
  // to 31; a click down to 30 equals the last value: a beep, the field keeps
  // 3.1.
  const std::string out =
      Run(std::string("-e 'modal' -e 'clear 213' -e 'type 213 2.9' -e 'step 214 up' "
                      "-e 'clear 213' -e 'type 213 3.1' -e 'step 214 down' -e 'click 222' -e 'end' ") +
          kOpenTabWindow + " --dump");
  EXPECT_TRUE(Has(out, "beeps=1\n")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=213 value=\"3.1\"")) << out;
  EXPECT_TRUE(Has(out, "[alerts]\n[modal]")) << out;
}

TEST_F(B14, RefusedUnitSwitchSetsBackOnlyTheClickedRadio) {
  for (const char* release : {"", "--os-release 10.8.0 "}) {
    const std::string out =
        Run(std::string(release) +
            "-e 'modal' -e 'clear 213' -e 'check 216 on' -e 'click 222' -e 'end' " +
            kOpenTabWindow + " --dump");
    EXPECT_TRUE(Has(out, "key=\"Message22b\"")) << release << out;
    EXPECT_TRUE(Has(out, "button tag=216 title=\"Inches\" value=\"0\"")) << release << out;
    // The millimetre radio is left as the click left it.
    EXPECT_TRUE(Has(out, "button tag=215 title=\"Millimetres\" value=\"0\"")) << release << out;
  }
}

TEST_F(B14, HelpOpensThePageItWasGiven) {
  const std::string out =
      Run(std::string("-e 'modal' -e 'click 224' -e 'click 222' -e 'end' ") + kOpenTabWindow);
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
    const std::string out = Run("--settings '" + kPrefix + "SeparatorPageTicket=\"" + c.stored + "\"'");
    EXPECT_TRUE(Has(out, kPrefix + "SeparatorPageTicket=" + c.kept + "\n")) << out;
  }
}

}  // namespace
