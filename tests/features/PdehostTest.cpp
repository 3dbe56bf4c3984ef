// The panel as a person sees it in the dialog host program.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace {

// vars: "NAME=value " words the host runs with.
std::string RunHost(const std::string& ppd, const std::string& extra, const std::string& vars = "") {
  // Without the two variables the paths are relative, so the test must then start in the directory
  // that holds build and tests/fixtures.
  const std::string build = getenv("ZOR_BUILD_DIR") ? getenv("ZOR_BUILD_DIR") : "build";
  const std::string fixtures = getenv("ZOR_FIXTURES") ? getenv("ZOR_FIXTURES") : "tests/fixtures";
  // The shell reads this line: vars must stand before the program so that they are set for the
  // host alone, and extra goes in as it is, so callers put their own quotes around each script
  // line. Error output joins the report, which lets the same search find loader traces too.
  const std::string cmd = vars + build + "/bin/pdehost --ppd " + fixtures + "/features/" + ppd +
                          " --bundle " + build + "/plugins/features-m15.plugin " + extra +
                          " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  // If the shell cannot be started the report is empty, and an EXPECT_TRUE on some text of it
  // fails.
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  // The exit status is not kept; the tests judge a run by its text.
  pclose(p);
  return out;
}

// A plain substring search: the text may begin or end in the middle of a line. A test that needs
// the whole line writes the line breaks into it, as in "\nMediaType=Plain\n", so that a longer key
// ending in MediaType does not match.
bool Has(const std::string& out, const std::string& line) {
  return out.find(line) != std::string::npos;
}

TEST(FeaturesInPdehost, DumpShowsPagesAndFixedControls) {
  const std::string out = RunHost("finishing-m15.ppd", "--dump");
  // This order fixes the page numbers in the scripts: "select 100 n" counts from 0, so 2 is
  // Covers/Separators, 3 is Booklet and 8 is Advanced Finishing. A page added in the middle would
  // shift the later ones.
  EXPECT_TRUE(Has(out, "items=[\"General 1\",\"General 2\",\"Covers/Separators\",\"Booklet\","
                       "\"Finishing 1\",\"Finishing 2\",\"Quality\",\"Advanced\",\"Advanced Finishing\"]"))
      << out;
  EXPECT_TRUE(Has(out, "popup tag=105 items=[\"Off\",\"Tray 1\",\"Bypass Tray\"]"));
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.featuresMediaTypeTabTicket=false"));
  EXPECT_FALSE(Has(out, "TabMarginSwitchTicket"));
}

TEST(FeaturesInPdehost, MailboxFromTheSettingsGreysItsOptionsBeforeTheUserActs) {
  // The print-type panel left a mailbox job in the settings: the first
  // restore builds the panel, the show then applies the mailbox rules.
  const std::string out = RunHost(
      "finishing-m15.ppd",
      "--settings finishing-m15com.zor.qet.printsettings.PrintTypeReference=5 -e 'select 1002 3' "
      "--dump");
  EXPECT_TRUE(Has(out, "refused line 1: select 3 refused (tag 1002 disabled")) << out;
  EXPECT_TRUE(Has(out, "popup tag=1002 items=[\"Plain\",\"Tabbed Paper\",\"Coated 1\",\"Thick\"] "
                       "value=\"0\" enabled=0"))
      << out;
  // The refused select left the mark alone: still "Plain", the popup's item 0.
  EXPECT_TRUE(Has(out, "\nMediaType=Plain\n"));
  // Written from the claimed-keys call, with no cache file named.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.CoilPunchFaceTicket=true"));
  EXPECT_TRUE(Has(out, "\"Finishing Features\": ZRSignature "));
  EXPECT_TRUE(Has(out, "dialog: PageRegion PageSize ZRRegionalPaperSetting\n"));
}

// While a rule holds (mailbox job, special pages, watermark) every check box
// of its lists is disabled from the first show, and a click on it is
// refused: the box's own open step must not lift the rule's disable.
TEST(FeaturesInPdehost, RulesDisableTheirCheckBoxesFromTheFirstShow) {
  const std::string build = testsupport::Env("ZOR_BUILD_DIR", "build");
  const std::string fixtures = testsupport::Env("ZOR_FIXTURES", "tests/fixtures") + "/features/";
  // The fixture with a Boolean line-weight option (the watermark list's only
  // keyword), kept under the same printer name.
  testsupport::TempDir dir("features-rules");
  std::string ppd = testsupport::ReadFile(fixtures + "finishing-m15.ppd");
  // The cut runs from the option's opening line to the end of its closing keyword. The new text
  // ends with that keyword again, and the line break after it stays from the fixture, so the PPD
  // lines that follow are untouched.
  const size_t from = ppd.find("*OpenUI *ZRLineWeightAdjustment");
  const std::string close = "*CloseUI: *ZRLineWeightAdjustment";
  const size_t to = ppd.find(close);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  ppd.replace(from, to + close.size() - from,
              "*OpenUI *ZRLineWeightAdjustment/Line Weight: Boolean\n"
              "*DefaultZRLineWeightAdjustment: False\n"
              "*ZRLineWeightAdjustment False/Off: \"\"\n"
              "*ZRLineWeightAdjustment True/On: \"<</LineWeight 1>>setpagedevice\"\n" + close);
  const std::string boolPPD = dir.path() + "/finishing-m15.ppd";
  testsupport::WriteFile(boolPPD, ppd);

  // Each row sets one rule's trigger through the settings and names a box that the rule must
  // disable. The mailbox keys begin with the printer name, the other two with the edition prefix.
  // The print type is "5" in one row and "05" in the other, and both must count as a mailbox job.
  struct Case {
    const char* name;
    const char* bundle;
    std::string ppd;
    const char* settings;
    const char* page;
    const char* keyword;
    const char* button;  // the dump's line for the box, up to "enabled="
    const char* mark;    // the PPD's default, which stays marked
  } const cases[] = {
      {"m15 mailbox", "features-m15", fixtures + "finishing-m15.ppd",
       "finishing-m15com.zor.qet.printsettings.PrintTypeReference=5", "0", "Smoothing",
       "button tag=1007 title=\"Smoothing\" value=\"1\"", "Smoothing=True"},
      {"k15 mailbox", "features-k15", fixtures + "finishing-m15.ppd",
       "finishing-m15com.zor.qam.printsettings.PrintTypeReference=05", "0", "Smoothing",
       "button tag=1007 title=\"Smoothing\" value=\"1\"", "Smoothing=True"},
      {"m15 special pages", "features-m15", fixtures + "finishing-m15.ppd",
       "com.zor.qet.printsettings.SpecialPageRecordCountTicket=2", "3", "ZRSigDrawOutline",
       "button tag=1018 title=\"Draw Outline\" value=\"0\"", "ZRSigDrawOutline=False"},
      {"m15 watermark", "features-m15", boolPPD, "com.zor.qet.printsettings.WMARKNameTicket=Draft", "5",
       "ZRLineWeightAdjustment", "button tag=1027 title=\"Line Weight\" value=\"0\"",
       "ZRLineWeightAdjustment=False"},
  };
  for (const Case& c : cases) {
    // Asks for the opposite of the marked default, so a click that got through would change the
    // mark: "Smoothing=True" is clicked off, "ZRSigDrawOutline=False" is clicked on.
    const std::string toggle = std::string(c.mark).find("True") != std::string::npos ? "off" : "on";
    const testsupport::Result r = testsupport::Run(
        {build + "/bin/pdehost", "--ppd", c.ppd, "--bundle", build + "/plugins/" + c.bundle + ".plugin",
         "--settings", c.settings, "-e", std::string("select 100 ") + c.page, "-e",
         std::string("check @") + c.keyword + " " + toggle, "--dump"});
    const std::string out = r.out + r.err;
    // Disabled but not hidden: the box stays in view in grey.
    EXPECT_TRUE(Has(out, std::string(c.button) + " enabled=0 hidden=0")) << c.name << "\n" << out;
    EXPECT_TRUE(Has(out, std::string("refused line 2: check ") + toggle + " refused (tag @" + c.keyword +
                             " disabled"))
        << c.name;
    EXPECT_TRUE(testsupport::Has(testsupport::Section(out, "[ppd]"), c.mark)) << c.name;
  }
}

// The page is chosen by its title because its number depends on the layout: without the booklet
// page, "Advanced Finishing" is no longer number 8.
TEST(FeaturesInPdehost, SetupButtonsWithoutTheirFeatureAreHidden) {
  // No ZRTabNumberInSequence and a Default01 layout (no booklet page): the
  // number-in-sequence (111) and booklet (no tag) buttons would do nothing.
  const std::string out =
      RunHost("finishing-nonum.ppd", "-e 'choose 100 \"Advanced Finishing\"' --dump");
  EXPECT_TRUE(Has(out, "button tag=111 title=\"Setup...\" enabled=1 hidden=1")) << out;
  EXPECT_TRUE(Has(out, "button tag=0 title=\"Setup...\" enabled=1 hidden=1"));
  // Rules out a third "Setup..." button that is enabled and in view, besides the two just found
  // hidden.
  EXPECT_FALSE(Has(out, "title=\"Setup...\" enabled=1 hidden=0"));
  // The advanced page's own buttons are shown.
  EXPECT_TRUE(Has(out, "button tag=101 title=\"Shift...\" enabled=0 hidden=0"));
}

TEST(FeaturesInPdehost, OnlyFixedPagesLeavesTheWindowsUninitialised) {
  const std::string out = RunHost("finishing-fixedonly.ppd", "--print --dump");
  EXPECT_TRUE(Has(out, "result: printed\n")) << out;
  // No window restored, wrote its keys or summed up.
  for (const char* key : {"TrimmerMMShiftTicket", "SeparatorPageTicket", "TabMarginMMShiftTicket",
                          "OffsetStackingPagesTextEditTicket", "NumInSequenceTextEditTicket"})
    EXPECT_FALSE(Has(out, key)) << key;
  // The alerts heading follows the summary heading at once, so the summary has no lines.
  EXPECT_TRUE(Has(out, "[summary \"Finishing Features\"]\n[alerts]\n")) << out;
  // This key does not come from a window, and it is still written when there are only fixed pages.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.featuresMediaTypeTabTicket=false"));
}

TEST(FeaturesInPdehost, ReportForScriptWriters) {
  // A PPD control by its keyword; the window's tree as it closed; the
  // alert's strings-table key; the window's help request.
  const std::string out = RunHost(
      "finishing-m15.ppd",
      "-e 'select @MediaType 3' -e 'modal' -e 'click 407' -e 'type 402 \"1,5\"' -e 'click 404' "
      "-e 'click 405' -e 'end' -e 'select 100 2' -e 'select @ZRIntSheet 1' --dump");
  // The popup's items count from 0, so 3 is "Thick".
  EXPECT_TRUE(Has(out, "\nMediaType=Thick\n")) << out;
  EXPECT_TRUE(Has(out, "[window \"")) << out;
  EXPECT_TRUE(Has(out, "textfield tag=402"));
  // The lines from 'modal' to 'end' are kept for the next window, so they stand before the select
  // that opens it. Entry "1,5" is refused when 404 confirms it, which raises this alert; 405 then
  // closes the window that the refusal left open.
  EXPECT_TRUE(Has(out, "window=\"Separator Pages\" key=\"")) << out;
  EXPECT_TRUE(Has(out, "[help]\npage book=\"Printer Features Help\" page=\"Help/SpecifyPosition.htm\""))
      << out;

  // The marks an --options --with-marks run writes come back as marks.
  std::string line = RunHost("finishing-m15.ppd", "-e 'select @MediaType 3' --options --with-marks");
  // The second run is fed from this line, so nothing after it means anything unless the mark is
  // there.
  ASSERT_TRUE(Has(line, "MediaType=\"Thick\"")) << line;
  // Drops the line breaks at the end; otherwise they would go inside the quotes and become part of
  // the settings argument.
  line.erase(line.find_last_not_of("\n") + 1);
  // Inside single quotes the shell has no escape, so each quote closes the string, adds an escaped
  // quote and opens it again: it's becomes it'\''s. The double quotes around "Thick" need nothing.
  std::string quotedLine;
  for (char c : line) quotedLine += c == '\'' ? std::string("'\\''") : std::string(1, c);
  const std::string again = RunHost("finishing-m15.ppd", "--settings '" + quotedLine + "'");
  // The mark must come back as a mark of the PPD and, by the next check, must not end up as a
  // plain setting of the same name.
  EXPECT_TRUE(Has(again, "[ppd]\nMediaType=Thick\n")) << again;
  EXPECT_FALSE(Has(again, "[settings]\nMediaType=")) << again;
}

TEST(FeaturesInPdehost, NoPanelForDisabledPrinters) {
  // Two PPDs for which the bundle loads but offers nothing: the host says so instead of showing an
  // empty dialog.
  EXPECT_TRUE(Has(RunHost("finishing-disabled.ppd", ""), "no plug-in offered a panel"));
  EXPECT_TRUE(Has(RunHost("finishing-noattr.ppd", ""), "no plug-in offered a panel"));
}

// A panel that remembers no password, converts no picture and checks no
// composed characters maps none of the libraries behind those: they are
// loaded at their first use (the dynamic loader's own trace says what it
// maps).
TEST(FeaturesInPdehost, HeavyLibrariesStayUnloadedUntilUsed) {
  const std::string out = RunHost("finishing-m15.ppd",
                                  "--options -e 'modal' -e 'clear 402' -e 'type 402 \"2, 5 ,9\"' "
                                  "-e 'click 404' -e 'end'",
                                  "LD_DEBUG=files ");
  // Proves that the trace is on and reaches the report. Without this the loop below would pass on
  // a report that holds no trace at all.
  ASSERT_TRUE(Has(out, "file=libcups.so.2")) << out;
  for (const char* heavy : {"libglib-2.0", "libsecret-1", "libicuuc", "libpng16", "libjpeg", "libtiff",
                            "libcairo", "libzorsecretservice", "libzorunicodeicu", "libzorgraphics"})
    EXPECT_FALSE(Has(out, std::string("file=") + heavy)) << heavy;
}

TEST(FeaturesInPdehost, SeparatorPagesThroughTheWindow) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'clear 402' -e 'type 402 \"2, 5 ,9\"' -e 'click 404' "
                              "-e 'end' -e 'select 100 2' -e 'select 105 1' --print");
  // The blanks and commas of "2, 5 ,9" are gone: the pages are stored with one blank between them,
  // and the summary shows the same text.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.SeparatorPageTicket=2 5 9")) << out;
  // The popup counts from 0 and the stored list from 1, so item 1 is saved as 2.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.SeparatorPageListTicket=2"));
  EXPECT_TRUE(Has(out, "Separator Pages: 2 5 9"));
}

TEST(FeaturesInPdehost, RefusedFieldShowsItsAlert) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'type 402 \"1,5\"' -e 'click 404' -e 'click 405' "
                              "-e 'end' -e 'select 100 2' -e 'select 105 1'");
  // Page 1 of "1,5" lies below the lowest number allowed, 2, and the whole entry is refused.
  EXPECT_TRUE(Has(out, "informative=\"Enter page numbers from 2 to 9999, separated by commas.\""))
      << out;
  // Leaving the window without an accepted entry also undoes the choice that opened it: the option
  // is back at None.
  EXPECT_TRUE(Has(out, "ZRIntSheet=None"));
}

TEST(FeaturesInPdehost, TabMarginSwitchAndWindow) {
  const std::string out = RunHost("finishing-m15.ppd",
                              "-e 'modal' -e 'clear 213' -e 'type 213 15' -e 'click 221' -e 'end' "
                              "-e 'select 100 8' -e 'check 1035 on' -e 'click 101'");
  // Box 1035 has to be on before button 101 is clicked, since that button opens the window which
  // takes the lines kept by 'modal'.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginSwitchTicket=1")) << out;
  // Millimetres are stored in tenths, so 15 becomes 150. The inch text follows from the same
  // entry: 15 / 25.4 = 0.59.
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginMMShiftTicket=150"));
  EXPECT_TRUE(Has(out, "com.zor.qet.printsettings.TabMarginInchesTextEditTicket=0.59"));
  EXPECT_TRUE(Has(out, "Tab Margin Shift Width: 15 mm"));
}

}  // namespace

namespace {

// One window's run: the script that fills it and opens it, and the texts that must stand somewhere
// in the report, in no set order.
struct WindowCase {
  const char* name;
  const char* script;
  std::vector<const char*> expected;
};
class WindowsInPdehost : public ::testing::TestWithParam<WindowCase> {};
// Each script keeps its window lines first and then works the panel until the window opens, so one
// body serves all the windows.
TEST_P(WindowsInPdehost, OpenTypeConfirmAndSave) {
  const std::string out = RunHost("finishing-m15.ppd", GetParam().script);
  for (const char* line : GetParam().expected) EXPECT_TRUE(Has(out, line)) << line << "\n" << out;
}
// Stored units differ by window. Booklet: 13 mm is kept as 26, twice the entry. Trimmer: 200 mm is
// kept as 2000 tenths, and the shift is what was taken off half the long side, 2159 - 2000 = 159.
// Number in sequence: 255 is refused with the alert, then 254 is accepted. Offset: popup item 3 is
// saved as 4, counting from 1.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsInPdehost,
    ::testing::Values(
        WindowCase{"booklet",
                   "-e 'modal' -e 'clear 313' -e 'type 313 13' -e 'click 321' -e 'end' "
                   "-e 'select 100 3' -e 'select 1015 1' -e 'check 106 on' -e 'click 107'",
                   {"BookletMarginMMShiftTicket=26", "BookletMarginInchesShiftTicket=5",
                    "BookletMarginSwitchTicket=1", "Booklet Margin Width: 13 mm",
                    "Auto Fit: On"}},
        WindowCase{"number in sequence",
                   "-e 'modal' -e 'clear 612' -e 'type 612 255' -e 'click 617' -e 'clear 612' "
                   "-e 'type 612 254' -e 'click 617' -e 'end' "
                   "-e 'select 100 8' -e 'check 1037 on' -e 'click 111'",
                   {"NumInSequenceLArrowTicket=254", "NumInSequenceSwitchTicket=1",
                    "informative=\"Enter a number from 1 to 254.\"", "Number in Sequence: 254"}},
        WindowCase{"offset per pages",
                   "-e 'modal' -e 'clear 602' -e 'type 602 10' -e 'click 604' -e 'end' "
                   "-e 'select 100 8' -e 'select 1039 3'",
                   {"OffsetStackingListTicket=4", "OffsetStackingPagesLArrowTicket=10",
                    "ZRJog=Pages", "Offset per Pages: 10"}},
        WindowCase{"trimmer",
                   "-e 'modal' -e 'clear 8008' -e 'type 8008 200' -e 'click 8011' -e 'end' "
                   "-e 'select 100 3' -e 'select 1015 1' -e 'select 1016 4' "
                   "-e 'select 100 8' -e 'check 1041 on' -e 'click 112'",
                   {"TrimmerMMShiftTicket=159", "TrimmerMMCuttingSizeTicket=2000",
                    "TrimmerSwitchTicket=1", "Trimmer Cutting Size: 200.0 mm"}}));

}  // namespace
