// The watermark edit window driven through the dialog host's modal blocks:
// what New and Edit store, the overwrite question, validation in table
// order, the linked number controls, fonts, positions and the picture
// chooser. What a window stores is read back from the store the dialog
// writes when it closes, and from the keys of the chosen watermark.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "WatermarkHost.h"

using namespace wmtest;

namespace {

// Drives the panel through one command line per scenario: scripted steps fill the edit window, the
// host runs them against an edition and a PPD, and the checks read its printed output or the
// stored lists afterwards. The store outlives a run, so a Host used for several cases needs an
// empty seed between those that store something; otherwise the one-element comparisons would meet
// earlier entries. Answers to a window, alert or file chooser are queued before the click that
// raises it. K is the key prefix of edition w15; the m15 checks spell out their own.
const std::string K = "com.zor.qoh.printsettings.";

// The modal block answering the edit window, then the click that opens it.
std::string EditWindow(const std::vector<std::string>& steps, const std::string& opener = "1006") {
  // The title is in double quotes inside the shell's single quotes, so both reach the right
  // reader. It has to match the window's title, which WindowView also searches for.
  std::string args = "-e 'modal \"Edit Watermark\"'";
  for (const auto& s : steps) args += " -e " + Quote(s);
  // The opening click comes last because the window runs inside that click: by then the block up
  // to "end" must already be queued. With the default opener, the step "click 1030" becomes modal,
  // click 1030, end, click 1006. Pass "1004" to edit the chosen watermark, which needs an earlier
  // select, since Edit is disabled while None is chosen.
  return args + " -e end -e 'click " + opener + "'";
}

// Sets the two values the tests tell entries apart by; the other fields keep the defaults of
// Stored, so a seeded entry still fills every list.
Stored Text(const std::string& name, const std::string& text = "SAMPLE") {
  Stored s;
  s.name = name;
  s.text = text;
  return s;
}

// Printer and prefix are joined without a separator, so the name list of "wm" is under
// wmcom.zor.qoh.printsettings.WMARKNAMEARRAYReference. This fits w15 keys alone, because K is
// fixed.
std::vector<std::string> List(Host& host, const std::string& suffix, const std::string& printer = "wm") {
  return host.storedList(printer + K + suffix);
}

// Moves on by one character after a hit, so overlapping matches count too. Callers looking for
// alerts search for "\nalert style=", with the line break, to count lines that begin that way and
// not the same words inside another line.
int Count(const std::string& out, const std::string& text) {
  int n = 0;
  for (size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
  return n;
}

// Two pixels take 6 bytes, padded to the multiple of 4 that BMP rows need: 8 bytes by 2 rows gives
// the 16 bytes after the 54 of headers.
void WriteBMP(const std::string& path) {
  // 2 x 2 pixels, 24-bit, 72 dpi.
  std::vector<uint8_t> d(54 + 16, 0);
  // Writes the value low byte first whatever the machine's own byte order, as BMP requires: the
  // file size 70 becomes 46 00 00 00 in hexadecimal.
  auto dw = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  dw(2, static_cast<uint32_t>(d.size()));
  // The pixels start after the 14-byte file header and the 40-byte info header, hence 54 here and
  // 40 in the next field.
  dw(10, 54);
  dw(14, 40);
  dw(18, 2);
  dw(22, 2);
  // Planes and bits per pixel are 16-bit fields; setting the low byte is enough because the buffer
  // starts as zeros. The compression field also stays 0, which means uncompressed.
  d[26] = 1;
  d[28] = 24;
  // Resolution is in pixels per metre: 72 / 0.0254 is 2834.6, rounded to 2835.
  dw(38, 2835);
  dw(42, 2835);
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the host opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), d.size());
}

}  // namespace

TEST(EditWindow, NewTextWatermarkIsListedChosenAndStored) {
  Host host;
  const std::string out = host.run(
      "w15", "wm-default01.ppd",
      "--dump " + EditWindow({"clear 2000", "type 2000 Draft", "clear 1002", "type 1002 SECRET",
                              "color 1003 1 0 0", "click 1030"}));
  // Item 0 is "None", so the value 1 shows that the new watermark was chosen as well as listed.
  EXPECT_TRUE(Has(out, "items=[\"None\",\"Draft\"] value=\"1\"")) << out;
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "Draft");
  // The job key holds the text as a PostScript string in parentheses, while the stored list below
  // holds the bare text.
  EXPECT_EQ(Setting(out, K + "WMARKTextTicket"), "(SECRET)");
  // The record: red, the PPD's default font Courier, the defaults, millimetres.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"WMARKNAMEARRAYReference", "Draft"},    {"WMARKTEXTARRAYReference", "SECRET"},
      {"WMARKPATHARRAYReference", ""},         {"WMARKTYPEARRAYReference", "0"},
      {"WMARKREDARRAYReference", "1.000000"},  {"WMARKGREENARRAYReference", "0.000000"},
      {"WMARKBLUEARRAYReference", "0.000000"}, {"WMARKALPHAARRAYReference", "1.000000"},
      {"WMARKFONTNAMEARRAYReference", "Courier"}, {"WMARKSIZEARRAYReference", "72.000000"},
      {"WMARKANGELARRAYReference", "45"},      {"WMARKDENSITYARRAYReference", "25"},
      {"WMARKSCALEARRAYReference", "100"},     {"WMARKSIZERADIOARRAYReference", "1"},
      {"WMARKHOFFSETARRAYReference", "0"},     {"WMARKVOFFSETARRAYReference", "0"},
      {"WMARKHMMOFFSETARRAYReference", "0"},   {"WMARKVMMOFFSETARRAYReference", "0"},
  };
  // Comparing with a one-element vector checks the length too: a list left empty, or given a
  // second entry, fails as surely as a wrong value.
  for (const auto& [suffix, value] : expected)
    EXPECT_EQ(List(host, suffix), std::vector<std::string>{value}) << suffix;
  // A second dialog lists it.
  EXPECT_TRUE(Has(host.run("w15", "wm-default01.ppd", "--dump"), "items=[\"None\",\"Draft\"]"));
}

// Accepting the question puts the values in the entry that already has the name, at its old place.
// A new B among A, B, C leaves the order alone, whereas renaming A to C removes the A entry and
// leaves B, C. In the steps, "alert 0" accepts and "alert 1" refuses; each must come before the OK
// click that raises the question.
TEST(EditWindow, SameNameQuestionDecidesWhichEntryTakesTheValues) {
  struct Case {
    const char* what;
    std::string args;
    std::vector<std::string> names;
    std::vector<std::string> texts;
    // How often the overwrite question must appear: 0 when an entry keeps its own name, 2 when a
    // refused OK is pressed again.
    int questions;
  } cases[] = {
      {"new with an existing name, accepted",
       "-e 'select 1003 0' " + EditWindow({"clear 2000", "type 2000 B", "clear 1002", "type 1002 NEW", "alert 0",
                                           "click 1030"}),
       {"A", "B", "C"}, {"a", "NEW", "c"}, 1},
      {"edit renaming onto another, accepted",
       "-e 'select 1003 1' " + EditWindow({"clear 2000", "type 2000 C", "clear 1002", "type 1002 MOVED",
                                           "alert 0", "click 1030"}, "1004"),
       {"B", "C"}, {"b", "MOVED"}, 1},
      {"edit keeping its own name",
       "-e 'select 1003 2' " + EditWindow({"clear 1002", "type 1002 KEPT", "click 1030"}, "1004"),
       {"A", "B", "C"}, {"a", "KEPT", "c"}, 0},
      {"refused, then accepted at the next OK",
       EditWindow({"clear 2000", "type 2000 A", "clear 1002", "type 1002 TWICE", "alert 1", "click 1030",
                   "alert 0", "click 1030"}),
       {"A", "B", "C"}, {"TWICE", "b", "c"}, 2},
      {"refused, then cancelled",
       EditWindow({"clear 2000", "type 2000 A", "alert 1", "click 1030", "click 1031"}),
       {"A", "B", "C"}, {"a", "b", "c"}, 1},
  };
  for (const auto& c : cases) {
    // A fresh host per case, since most cases change the seeded entries and the next one expects
    // A, B and C untouched.
    Host host;
    host.seed("w15", {{"wm", {Text("A", "a"), Text("B", "b"), Text("C", "c")}}});
    const std::string out = host.run("w15", "wm-default01.ppd", c.args);
    EXPECT_EQ(List(host, "WMARKNAMEARRAYReference"), c.names) << c.what << "\n" << out;
    EXPECT_EQ(List(host, "WMARKTEXTARRAYReference"), c.texts) << c.what;
    EXPECT_EQ(Count(out, "informative=\"A watermark of this name exists. Replace it?\""), c.questions) << c.what;
    // One watermark is spread over parallel lists by index, so a replace or delete that misses one
    // list would shift values onto the wrong watermark. Comparing every length with the expected
    // names catches that.
    for (size_t list = 0; list < Suffixes().size(); ++list)
      EXPECT_EQ(List(host, Suffixes()[list]).size(), c.names.size()) << c.what << " " << Suffixes()[list];
  }
}

TEST(EditWindow, RestoreAndCenterGiveDefaults) {
  Host host;
  // The name is typed again after click 1301, so the check does not depend on what restoring
  // leaves in that field.
  host.run("w15", "wm-default01.ppd",
           EditWindow({"clear 2000", "type 2000 R", "clear 1010", "type 1010 90", "clear 1122", "type 1122 20",
                       "click 1301", "clear 2000", "type 2000 R", "click 1030"}));
  EXPECT_EQ(List(host, "WMARKANGELARRAYReference"), std::vector<std::string>{"45"});
  EXPECT_EQ(List(host, "WMARKHMMOFFSETARRAYReference"), std::vector<std::string>{"0"});
  // Empties the store so that the second window's watermark is the sole entry in each list.
  host.seed("w15", {});
  host.run("w15", "wm-default01.ppd",
           EditWindow({"clear 1010", "type 1010 90", "clear 1122", "type 1122 20", "click 1029", "click 1030"}));
  // Click 1029 centres the position and nothing more: the typed angle of 90 must survive, while
  // the offsets go back to 0 in both units.
  EXPECT_EQ(List(host, "WMARKANGELARRAYReference"), std::vector<std::string>{"90"});
  EXPECT_EQ(List(host, "WMARKHMMOFFSETARRAYReference"), std::vector<std::string>{"0"});
  EXPECT_EQ(List(host, "WMARKHOFFSETARRAYReference"), std::vector<std::string>{"0"});
}

TEST(EditWindow, ThirtyOneStoredThenNewMakesThirtyThreeItems) {
  Host host;
  std::vector<Stored> many;
  // 31 entries leave room for exactly one more under the limit of 32. With "None" in front the
  // list then has 33 items, so the new one sits at index 32.
  for (int i = 0; i < 31; ++i) many.push_back(Text("W" + std::to_string(i)));
  host.seed("w15", {{"wm", many}});
  const std::string out =
      host.run("w15", "wm-default01.ppd", "--dump " + EditWindow({"clear 2000", "type 2000 Last", "click 1030"}));
  EXPECT_TRUE(Has(out, "\"W30\",\"Last\"] value=\"32\"")) << out;
  EXPECT_EQ(List(host, "WMARKNAMEARRAYReference").size(), 32u);
}

// Several cases break two fields at once, to show that name and text are reported before the
// angle, and the angle before field 1014. The steps that leave the name alone rely on the window
// opening with values that pass. The sizes 6 and 601 lie just outside the limits.
TEST(EditWindow, OnlyTheFirstInvalidFieldInTableOrderIsReported) {
  Host host;
  struct Case {
    std::vector<std::string> steps;
    const char* message;
  } cases[] = {
      {{"clear 2000", "clear 1010", "type 1010 400", "click 1030"}, "Enter a name of 1 to 32 characters."},
      {{"clear 1002", "clear 1010", "type 1010 400", "click 1030"}, "Enter a text of 1 to 64 characters."},
      {{"clear 1010", "type 1010 400", "clear 1014", "type 1014 101", "click 1030"}, "Enter an angle from 0 to 360."},
      {{"clear 1204", "type 1204 6", "click 1030"}, "Enter a font size from 7 to 600."},
      {{"clear 1204", "type 1204 601", "click 1030"}, "Enter a font size from 7 to 600."},
      {{"check 1005 on", "click 1030"}, "Choose a picture file that can be read."},
  };
  for (const auto& c : cases) {
    std::vector<std::string> steps = c.steps;
    // A refused OK keeps the window open, so the script ends it with Cancel.
    steps.push_back("click 1031");
    const std::string out = host.run("w15", "wm-default01.ppd", EditWindow(steps));
    // Exactly one alert: a second would mean that validation went on after the first bad field.
    EXPECT_EQ(Count(out, "\nalert style="), 1) << c.message << "\n" << out;
    EXPECT_TRUE(Has(out, c.message)) << out;
    // Also what lets all the cases share one host without seeding it again.
    EXPECT_TRUE(List(host, "WMARKNAMEARRAYReference").empty()) << "nothing stored";
  }
}

TEST(EditWindow, LinkedFieldsSteppersAndSliders) {
  Host host;
  struct Case {
    std::vector<std::string> steps;
    const char* suffix;
    const char* stored;
  } cases[] = {
      {{"slide 1013 60"}, "WMARKDENSITYARRAYReference", "60"},
      {{"clear 1014", "type 1014 60"}, "WMARKDENSITYARRAYReference", "60"},
      {{"step 1011 up 3"}, "WMARKANGELARRAYReference", "48"},
      // An out-of-range size leaves the stepper; a valid one then counts.
      {{"clear 1204", "type 1204 601", "clear 1204", "type 1204 36"}, "WMARKSIZEARRAYReference", "36.000000"},
      {{"step 1205 down 65"}, "WMARKSIZEARRAYReference", "7.000000"},  // stops at 7, beeps
  };
  // Each case moves one control and reads the result from the store, which shows that the linked
  // control followed. The slider 1013 and the field 1014 must both end in the density list, and
  // three steps up from the default angle of 45 give 48.
  for (const auto& c : cases) {
    std::vector<std::string> steps = c.steps;
    steps.push_back("click 1030");
    host.seed("w15", {});
    const std::string out = host.run("w15", "wm-default01.ppd", EditWindow(steps));
    EXPECT_EQ(List(host, c.suffix), std::vector<std::string>{c.stored}) << c.steps[0] << "\n" << out;
  }
  // 400 typed into the angle field: the stepper keeps 45, a click on it
  // shows the field's alert, and OK refuses.
  host.seed("w15", {});
  const std::string out =
      host.run("w15", "wm-default01.ppd",
               EditWindow({"clear 1010", "type 1010 400", "step 1011 up", "click 1030", "clear 1010",
                           "type 1010 40", "click 1030"}));
  // One alert comes from the stepper click and one from the first OK. The second OK must add none,
  // as the field then holds 40.
  EXPECT_EQ(Count(out, "Enter an angle from 0 to 360."), 2) << out;
  EXPECT_EQ(List(host, "WMARKANGELARRAYReference"), std::vector<std::string>{"40"});
}

TEST(EditWindow, RadiosRefuseWhileAFieldTheyHideIsBad) {
  Host host;
  const std::string out = host.run(
      "w15", "wm-default01.ppd",
      EditWindow({"clear 1010", "type 1010 999", "check 1005 on", "clear 1010", "type 1010 30", "click 1030"}));
  // The alert belongs to the refused switch. OK raises no other because the angle has been mended
  // to 30 by then.
  EXPECT_EQ(Count(out, "Enter an angle from 0 to 360."), 1) << out;
  // The text radio stayed on: a text watermark was stored.
  EXPECT_EQ(List(host, "WMARKTYPEARRAYReference"), std::vector<std::string>{"0"});
  EXPECT_EQ(List(host, "WMARKANGELARRAYReference"), std::vector<std::string>{"30"});
}

// The view line of a tag in the edit window's dump (as the window closed).
std::string WindowView(const std::string& out, int tag) {
  // The search starts at the window's heading because the panel uses some of the same tags: 1003
  // is its pop-up, but a colour control in the window.
  const size_t window = out.find("[window \"Edit Watermark\"]");
  // The placeholder texts contain none of the states the callers look for, so a view that is not
  // found fails the check and shows why.
  if (window == std::string::npos) return "<no window dump>";
  // The spaces on both sides keep a tag from matching as part of a longer number.
  const size_t at = out.find(" tag=" + std::to_string(tag) + " ", window);
  if (at == std::string::npos) return "<no view>";
  const size_t start = out.rfind('\n', at) + 1;
  // If the line is the last one and has no line break, the length becomes huge and substr stops at
  // the end of the text.
  return out.substr(start, out.find('\n', at) - start);
}

// A refused switch sets back the clicked radio and leaves its partner on,
// in both pairs of the window and on every system release (the nib groups
// each pair, so the click had switched the partner off).
TEST(EditWindow, RefusedRadioSwitchKeepsOneOfThePairOn) {
  struct Case {
    std::vector<std::string> steps;
    // Tags of the radio whose switch is refused and of the one that must stay on.
    int clicked, partner;
  } cases[] = {
      {{"clear 1010", "type 1010 999", "check 1005 on"}, 1005, 1001},   // text stays on
      {{"check 1005 on", "clear 1018", "check 1001 on"}, 1001, 1005},   // picture stays on
      {{"clear 1122", "check 1027 on"}, 1027, 1028},                    // millimetres stay on
      {{"check 1027 on", "clear 1025", "check 1028 on"}, 1028, 1027},   // inches stay on
  };
  // The empty string stands for a run without --os-release, on the host's default.
  for (const char* release : {"", "11.0.0", "10.8.0"}) {
    for (const auto& c : cases) {
      Host host;
      std::vector<std::string> steps = c.steps;
      // Closes the window without OK, since the bad field would be refused there again and add an
      // alert to the count.
      steps.push_back("close");
      const std::string out =
          host.run("w15", "wm-default01.ppd",
                   std::string(*release ? "--os-release " : "") + release + " --dump " + EditWindow(steps));
      const std::string where = std::string(release) + " " + c.steps.back();
      // Where a case clicks two radios, the first switch must pass silently; the single alert
      // belongs to the last step.
      EXPECT_EQ(Count(out, "\nalert style="), 1) << where << "\n" << out;
      EXPECT_TRUE(Has(WindowView(out, c.clicked), "value=\"0\"")) << where << "\n" << WindowView(out, c.clicked);
      EXPECT_TRUE(Has(WindowView(out, c.partner), "value=\"1\"")) << where << "\n" << WindowView(out, c.partner);
    }
  }
  // The kind survives the refusal: the watermark stored after the field is
  // mended is a text one.
  Host host;
  host.run("w15", "wm-default01.ppd",
           EditWindow({"clear 1010", "type 1010 999", "check 1005 on", "clear 1010", "type 1010 30", "click 1030"}));
  EXPECT_EQ(List(host, "WMARKTYPEARRAYReference"), std::vector<std::string>{"0"});
}

// The text and picture radios enable and hide their controls at opening
// and at every switch, on every system release.
TEST(EditWindow, TextOrPictureEnablesAndHidesItsControls) {
  // Controls in these first two lists stay visible and are enabled or disabled; those in the angle
  // and scale lists take turns being hidden.
  const std::vector<int> textOnly = {1002, 1003, 1202, 1204, 1205, 1014, 1027, 1028, 1029, 1122};
  const std::vector<int> pictureOnly = {1006, 1007};
  const std::vector<int> angle = {1008, 1009, 1010, 1011, 1035, 1036, 1037, 1038, 1039};
  const std::vector<int> scale = {1016, 1017, 1018, 1019, 1040, 1041, 1042, 1043, 1044};
  struct Case {
    std::vector<std::string> steps;
    bool picture;
  } cases[] = {
      {{}, false},
      {{"check 1005 on"}, true},
      {{"check 1005 on", "check 1001 on"}, false},
  };
  for (const char* release : {"", "11.0.0", "10.8.0"}) {
    for (const auto& c : cases) {
      Host host;
      std::vector<std::string> steps = c.steps;
      // Queued even for the text cases, so that a chooser opened by mistake would still be
      // answered and the run could finish.
      steps.push_back("open cancel");
      steps.push_back("click 1007");  // the file chooser opens only for a picture
      steps.push_back("close");
      const std::string out =
          host.run("w15", "wm-default01.ppd",
                   std::string(*release ? "--os-release " : "") + release + " --dump " + EditWindow(steps));
      const std::string where = std::string(release) + " picture=" + (c.picture ? "1" : "0");
      auto expect = [&](const std::vector<int>& tags, const char* state) {
        for (int tag : tags) EXPECT_TRUE(Has(WindowView(out, tag), state)) << where << "\n" << WindowView(out, tag);
      };
      expect(textOnly, c.picture ? "enabled=0" : "enabled=1");
      expect(pictureOnly, c.picture ? "enabled=1" : "enabled=0");
      expect(angle, c.picture ? "hidden=1" : "hidden=0");
      expect(scale, c.picture ? "hidden=0" : "hidden=1");
      // The click must be refused exactly when the kind is text, which proves that the disabled
      // state holds against a real click and is not just printed.
      EXPECT_EQ(Has(out, "click refused (tag 1007"), !c.picture) << where << "\n" << out;
    }
  }
}

TEST(EditWindow, PicturesFromTheChooser) {
  Host host;
  // The colon is deliberate: macOS shows a colon in a file name as a slash, so the text list must
  // read logo/v2.bmp while the path list keeps the real name.
  const std::string picture = host.root() + "/logo:v2.bmp";
  WriteBMP(picture);
  std::string out = host.run(
      "w15", "wm-default01.ppd",
      EditWindow({"clear 2000", "type 2000 Logo", "check 1005 on", "open ok " + picture, "click 1007",
                  "clear 1018", "type 1018 250", "color 1003 1 0 0", "click 1030"}));
  // The red picked in the steps must not reach the store: a picture is stored as blue with an
  // empty font name, and of the typed values its scale of 250 is kept.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"WMARKTYPEARRAYReference", "1"},         {"WMARKTEXTARRAYReference", "logo/v2.bmp"},
      {"WMARKPATHARRAYReference", picture},     {"WMARKREDARRAYReference", "0.000000"},
      {"WMARKBLUEARRAYReference", "1.000000"},  {"WMARKFONTNAMEARRAYReference", ""},
      {"WMARKSIZEARRAYReference", "72.000000"}, {"WMARKANGELARRAYReference", "45"},
      {"WMARKDENSITYARRAYReference", "25"},     {"WMARKSCALEARRAYReference", "250"},
      {"WMARKSIZERADIOARRAYReference", "0"},    {"WMARKHMMOFFSETARRAYReference", "0"},
  };
  for (const auto& [suffix, value] : expected)
    EXPECT_EQ(List(host, suffix), std::vector<std::string>{value}) << suffix << "\n" << out;

  // Editing the picture watermark shows the default text in the text
  // field: switching to text and OK stores it.
  out = host.run("w15", "wm-default01.ppd",
                 "-e 'select 1003 1' " + EditWindow({"check 1001 on", "click 1030"}, "1004"));
  // For a picture the text list held the file name; the default text here shows that the name did
  // not leak into the text field. The path must go as well once the kind is text.
  EXPECT_EQ(List(host, "WMARKTEXTARRAYReference"), std::vector<std::string>{"CONFIDENTIAL"}) << out;
  EXPECT_EQ(List(host, "WMARKTYPEARRAYReference"), std::vector<std::string>{"0"});
  EXPECT_EQ(List(host, "WMARKPATHARRAYReference"), std::vector<std::string>{""});

  // A path that does not load: refused while the picture radio is on, and
  // a text watermark stores no path.
  host.seed("w15", {});
  out = host.run("w15", "wm-default01.ppd",
                 EditWindow({"clear 2000", "type 2000 T", "check 1005 on", "open ok /nonexistent/x.bmp",
                             "click 1007", "click 1030", "check 1001 on", "click 1030"}));
  // One alert from the OK pressed with the picture radio on. After the switch to text the
  // unreadable path no longer matters, and the second OK passes.
  EXPECT_EQ(Count(out, "Choose a picture file that can be read."), 1) << out;
  EXPECT_EQ(List(host, "WMARKPATHARRAYReference"), std::vector<std::string>{""});
  // A cancelled chooser changes nothing; a path of 255 bytes is refused.
  host.seed("w15", {});
  // Three chooser visits in one window: a good file, a cancel, then a slash with 254 letters, 255
  // bytes in all. The first choice must outlast the other two.
  out = host.run("w15", "wm-default01.ppd",
                 EditWindow({"check 1005 on", "open ok " + picture, "click 1007", "open cancel", "click 1007",
                             "open ok /" + std::string(254, 'a'), "click 1007", "click 1030"}));
  EXPECT_EQ(List(host, "WMARKPATHARRAYReference"), std::vector<std::string>{picture}) << out;
}

TEST(EditWindow, TextOnlyProductHidesTheRadiosAndPictureControls) {
  Host host;
  const std::string out = host.run(
      "w15", "wm-default00.ppd", EditWindow({"check 1005 on", "click 1007", "clear 2000", "type 2000 T", "click 1030"}));
  // The script goes on after a refused click, so the same run can still store a text watermark.
  EXPECT_EQ(Count(out, "refused (tag 1005"), 1) << out;
  EXPECT_EQ(Count(out, "refused (tag 1007"), 1);
  EXPECT_EQ(List(host, "WMARKTYPEARRAYReference"), std::vector<std::string>{"0"});
}

TEST(EditWindow, FontListFromThePPD) {
  Host host;
  struct Case {
    const char* step;
    const char* stored;
  } cases[] = {
      {"choose 1202 Times-Roman", "Times-Roman"},  // Times-Roman cut to Times: the table's name
      {"choose 1202 Helvetica", "Helvetica"},      // Helvetica and Helvetica-Bold: one item
      {"choose 1202 StoneSans", "StoneSans"},      // outside the table: its own cut name
      {"select 1202 4", "HeiseiMin-W3-78-RKSJ-H"},
  };
  for (const auto& c : cases) {
    // Without this the list would collect one font per case and the one-element comparison would
    // fail.
    host.seed("w15", {});
    const std::string out = host.run("w15", "wm-default01.ppd", EditWindow({c.step, "click 1030"}));
    EXPECT_EQ(List(host, "WMARKFONTNAMEARRAYReference"), std::vector<std::string>{c.stored}) << c.step << out;
  }
  // Six PPD fonts, two of them Helvetica: five items, no sixth (picking it
  // is an error of the script, which names the items there are).
  const std::string out = host.run("w15", "wm-default01.ppd", EditWindow({"select 1202 5", "click 1031"}));
  EXPECT_TRUE(Has(out, "pop-up 1202 has no item 5 (its items are 0 to 4)"))
      << "index 5 is past the list\n" << out;
}

// Positions are stored in tenths of an inch and in whole millimetres, and entering one recomputes
// the other with rounding: 1.5 inches is 15 tenths and 38.1, so 38 mm; -2 mm is -0.79 tenths, so
// -1; -.5 inch is -12.7, so -13 mm. Cutting the fraction off would give 0 and -12 in the last two.
TEST(EditWindow, PositionsInBothUnitsMoveTogether) {
  Host host;
  struct Case {
    std::vector<std::string> steps;
    const char* h;
    const char* hmm;
  } cases[] = {
      {{"check 1027 on", "clear 1022", "type 1022 1.5"}, "15", "38"},
      {{"clear 1122", "type 1122 38"}, "15", "38"},
      {{"clear 1122", "type 1122 -2"}, "-1", "-2"},
      {{"check 1027 on", "clear 1022", "type 1022 -.5"}, "-5", "-13"},
      {{"check 1027 on", "clear 1022", "type 1022 4.1"}, "41", "104"},
      {{"check 1027 on", "step 1023 up 2"}, "2", "5"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> steps = c.steps;
    steps.push_back("click 1030");
    host.seed("w15", {});
    const std::string out = host.run("w15", "wm-default01.ppd", "--paper 595 842 " + EditWindow(steps));
    EXPECT_EQ(List(host, "WMARKHOFFSETARRAYReference"), std::vector<std::string>{c.h}) << c.steps.back() << out;
    EXPECT_EQ(List(host, "WMARKHMMOFFSETARRAYReference"), std::vector<std::string>{c.hmm}) << c.steps.back();
  }
}

TEST(EditWindow, PositionRangesFromPaperAndOrientation) {
  Host host;
  struct Case {
    // Goes straight after --paper on the command line, so a case can add further options such as
    // the orientation.
    std::string paper;
    std::vector<std::string> steps;
    const char* message;  // empty: accepted
  } cases[] = {
      {"595 842", {"check 1027 on", "clear 1022", "type 1022 4.2"}, "from -4.1 to 4.1."},
      {"595 842", {"check 1027 on", "clear 1025", "type 1025 -5.8"}, ""},
      {"595 842", {"check 1027 on", "clear 1025", "type 1025 5.9"}, "from -5.8 to 5.8."},
      {"595 842", {"clear 1122", "type 1122 106"}, "from -105 to 105."},
      {"595 842 --orientation 2", {"clear 1122", "type 1122 148"}, ""},
      {"612 792", {"clear 1125", "type 1125 -140"}, "from -139 to 139."},
      {"612 792", {"check 1027 on", "clear 1022", "type 1022 4.3"}, ""},
      {"612 792", {"clear 1122", "type 1122 107"}, ""},
      {"612 792", {"clear 1122", "type 1122 108"}, "from -107 to 107."},  // half of 215.9 mm
      {"612 792", {"clear 1122", "type 1122 -108"}, "from -107 to 107."},
  };
  // The limits are half the sheet, but no single rounding of the points yields them all: 595
  // points halve to 4.13 inches and 104.95 mm, with limits 4.1 and 105, while 612 points halve to
  // 4.25 inches and 107.95 mm, where 4.3 inches is accepted but 108 mm is refused. Keep both
  // papers covered when touching this arithmetic. Orientation 2 swaps the sides, which lets 148 mm
  // through horizontally.
  for (const auto& c : cases) {
    std::vector<std::string> steps = c.steps;
    steps.push_back("click 1030");
    steps.push_back("click 1031");
    host.seed("w15", {});
    const std::string out = host.run("w15", "wm-default01.ppd", "--paper " + c.paper + " " + EditWindow(steps));
    // An accepted case must show no alert of any kind, not merely lack the range message.
    if (*c.message)
      EXPECT_TRUE(Has(out, c.message)) << c.paper << " " << c.steps.back() << "\n" << out;
    else
      EXPECT_EQ(Count(out, "\nalert style="), 0) << c.paper << " " << c.steps.back() << "\n" << out;
  }
}

TEST(EditWindow, MalformedInchesAreRefused) {
  Host host;
  // ".5" is refused although "-.5" is accepted in the test of both units, and a negative zero is
  // refused in either form.
  for (const char* text : {"1.", ".5", "1.25", "--1", "1-", "-0", "-0.0"}) {
    const std::string out = host.run("w15", "wm-default01.ppd",
                                     EditWindow({"check 1027 on", "clear 1022", std::string("type 1022 ") + text,
                                                 "click 1030", "click 1031"}));
    // Matches the start of the message, since the range that follows depends on the paper.
    EXPECT_TRUE(Has(out, "Enter a horizontal position")) << text << "\n" << out;
  }
}

TEST(EditWindow, NameAndTextLimitsAndFilters) {
  Host host;
  std::string out = host.run("w15", "wm-default01.ppd",
                             EditWindow({"clear 2000", "type 2000 " + std::string(33, 'n'), "click 1030"}));
  // The 33rd character is turned away while typing, so OK finds a valid name of 32 and stores it
  // without an alert.
  EXPECT_TRUE(Has(out, "1 of 33 characters refused")) << out;
  EXPECT_EQ(List(host, "WMARKNAMEARRAYReference"), std::vector<std::string>{std::string(32, 'n')});
  // w15 takes printable ASCII only; m15 takes Japanese too.
  out = host.run("w15", "wm-default01.ppd",
                 EditWindow({"clear 2000", "type 2000 \xE3\x81\x82", "click 1030", "click 1031"}));
  // Characters are counted, not bytes: this one takes three bytes in UTF-8. The name then stays
  // empty, so the script leaves through Cancel.
  EXPECT_TRUE(Has(out, "1 of 1 characters refused")) << out;
  const std::string jname = "\xE3\x81\x82\xE3\x81\x84";
  out = host.run("m15", "wm-default01.ppd",
                 EditWindow({"clear 2000", "type 2000 " + jname, "clear 1002", "type 1002 " + jname, "click 1030"}));
  // The full key is written out because List would put the w15 prefix in front.
  EXPECT_EQ(host.storedList("wmcom.zor.qet.printsettings.WMARKNAMEARRAYReference"), std::vector<std::string>{jname})
      << out;
  EXPECT_EQ(host.storedList("wmcom.zor.qet.printsettings.WMARKTEXTARRAYReference"),
            std::vector<std::string>{jname});
}
