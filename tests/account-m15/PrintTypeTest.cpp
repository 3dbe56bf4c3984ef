// The print-type panel through the dialog host: the print-type menu and
// its availability, the setup windows and their fields, the keys written
// and remembered, the passcode check at print time, the clock, the print
// type seen by the features panel, and the m15 prefilter reading the keys.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

// Joined with a key's name, this gives the setting written for the job, such as
// com.zor.qet.printsettings.PrintTypeTicketKey.
const std::string kPrefix = "com.zor.qet.printsettings.";
// Head of the remembered values, kept per printer. The printer's name comes from the PPD that
// Sandbox::WritePPD writes, Account_Printer.ppd, so the two must change together. It is built from
// kPrefix and must stay below it, because constants in one source file are initialised in order.
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kDot = "\xEF\xBD\xA5";  // U+FF65, one per masked unit
// Without this attribute the menu has no fifth item, so tests that use the mailbox depend on it;
// it is also the default extra PPD text in Options.
const std::string kMailbox100 = "*ZRXMailBoxSettings: \"100\"\n";

// WritePPD puts this in place of both settings lines of the fixture, so the accounting line goes
// and only print type stays enabled. Default02 gives "Default02-Default02".
std::string Enabling(const std::string& product) {
  return "*ZRXPrintTypeSettings: \"" + product + "-" + product + "\"\n";
}
// The one choice offered is also the default, so the printer's minimum is `def` without any
// selection in the dialog.
std::string MinDigits(const std::string& def) {
  return "*OpenUI *ZRMinDigitPasscode/Minimum: PickOne\n*DefaultZRMinDigitPasscode: " + def + "\n*ZRMinDigitPasscode " +
         def + ": \"\"\n*CloseUI: *ZRMinDigitPasscode\n";
}
// Both choices are declared whichever is the default, so the result differs only in the selected
// value.
std::string BooleanOption(const std::string& name, const std::string& def) {
  return "*OpenUI *" + name + "/" + name + ": Boolean\n*Default" + name + ": " + def + "\n*" + name + " True: \"\"\n*" +
         name + " False: \"\"\n*CloseUI: *" + name + "\n";
}
// `def` is not checked here: pass None, HardDisk or RAMDisk, or the default names a choice the
// option does not declare.
std::string StorageOption(const std::string& def) {
  return "*OpenUI *ZRHardDisk/Storage: PickOne\n*DefaultZRHardDisk: " + def +
         "\n*ZRHardDisk None: \"\"\n*ZRHardDisk HardDisk: \"\"\n*ZRHardDisk RAMDisk: \"\"\n*CloseUI: *ZRHardDisk\n";
}

// Binds the print-type prefix, so PrintTypeReference=2 becomes an entry under kStore. The pairs
// are joined by single spaces with no quoting, so a value must not hold a space.
std::vector<std::string> Seed(const std::vector<std::string>& pairs) { return accounttest::Seed(kPrefix, pairs); }

// The tests fill this by position, so a new member belongs at the end; one put in between would
// shift the braces of the existing calls.
struct Options {
  std::string product = "Default00";
  std::string extraPPD = kMailbox100;
  std::string script;
  std::vector<std::string> args;
};

// Runs the dialog host once on a freshly written PPD. An empty script leaves out --script
// altogether. Script file and PPD are overwritten by the next call on the same sandbox, while its
// preferences folder stays, so tests that need a clean start make a new Sandbox.
HostRun RunHost(Sandbox& box, const Options& o) {
  std::vector<std::string> args;
  if (!o.script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", o.script);
    args = {"--script", box.dir() + "/script.txt"};
  }
  args.insert(args.end(), o.args.begin(), o.args.end());
  return box.Host(box.WritePPD(Enabling(o.product), o.extraPPD), args);
}

// Queues the commands for a setup window, then chooses its print type.
std::string Choose(const std::string& window, const std::string& item, const std::string& commands) {
  return "modal " + window + "\n" + commands + "end\nchoose 101 \"" + item + "\"\n";
}
std::string Secure(const std::string& commands) {
  return Choose("PrintTypeSecurePrintWindow", "Secure Print", commands);
}
std::string Sample(const std::string& commands) {
  return Choose("PrintTypeSamplePrintWindow", "Sample Print", commands);
}
std::string Delayed(const std::string& commands) {
  return Choose("PrintTypeDelayedPrintWindow", "Delayed Print", commands);
}
std::string Mailbox(const std::string& commands) {
  return Choose("PrintTypeMailBoxPrintWindow", "Save to Mailbox", commands);
}

// Takes the last match, so a view reported several times is read in its latest state. The space
// after the tag keeps 101 from matching 1012. If the last line has no newline, the length is
// larger than the text and substr stops at the end.
std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  return run.out.substr(at, run.out.find('\n', at) - at);
}
// The search moves on by one character, so overlapping matches would count too; the texts counted
// here cannot overlap themselves.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// The print-type list

TEST(PrintTypeList, MenuItemsAndTheValueShownAndWritten) {
  // Matched as one text, so the order of the items and the lack of "(disabled)" are checked along
  // with the titles.
  const std::string all = "items=[\"Normal\",\"Secure Print\",\"Sample Print\",\"Delayed Print\",\"Save to Mailbox\"]";
  // Without storage the held types stay in the menu but are disabled; only a missing mailbox
  // attribute removes an item.
  const std::string onlyNone =
      "items=[\"Normal\",\"Secure Print\"(disabled),\"Sample Print\"(disabled),\"Delayed Print\"(disabled),"
      "\"Save to Mailbox\"(disabled)]";
  // `remembered` is the type seeded before the dialog opens, and `written` the type expected after
  // printing. Types count from 1 in menu order, so 5 is the mailbox. A remembered type that is
  // missing, disabled or outside the menu falls back to 1. A hard disk set to False disables the
  // held types unless the RAM disk is True.
  struct Case {
    const char* name;
    std::string extraPPD, remembered, items, written;
  } cases[] = {
      {"no mailbox attribute: four items, 5 becomes 1", "", "5",
       "items=[\"Normal\",\"Secure Print\",\"Sample Print\",\"Delayed Print\"]", "1"},
      {"mailbox attribute: 5 kept", kMailbox100, "5", all, "5"},
      {"value outside the menu", kMailbox100, "9", all, "1"},
      {"hard disk False, RAM disk False",
       kMailbox100 + BooleanOption("ZRHardDisk", "False") + BooleanOption("ZRRAMDisk", "False"), "2", onlyNone, "1"},
      {"hard disk False, no RAM disk", kMailbox100 + BooleanOption("ZRHardDisk", "False"), "3", onlyNone, "1"},
      {"hard disk False, RAM disk True",
       kMailbox100 + BooleanOption("ZRHardDisk", "False") + BooleanOption("ZRRAMDisk", "True"), "3", all, "3"},
      {"storage None", kMailbox100 + StorageOption("None"), "4", onlyNone, "1"},
      {"storage None, secure default", kMailbox100 + StorageOption("None") + "*ZRPTSecurePrintDefault: \"True\"\n", "4",
       all, "4"},
      {"storage HardDisk", kMailbox100 + StorageOption("HardDisk"), "2", all, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sandbox per case keeps the value remembered by one print out of the next.
    Sandbox box;
    HostRun run = RunHost(
        box, {"Default00", c.extraPPD, "", With({"--print", "--dump"}, Seed({"PrintTypeReference=" + c.remembered}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ViewLine(run, "popup", 101).find(c.items), std::string::npos) << ViewLine(run, "popup", 101);
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), c.written);
    // The corrected type is remembered as well: a seeded 9 is replaced by 1 in the store, not only
    // in the job.
    EXPECT_EQ(run.Setting(kStore + "PrintTypeReference"), c.written);
  }
}

TEST(PrintTypeList, ChoosingOpensTheWindowOnceAndTheSetupButtonFollowsTheType) {
  Sandbox box;
  // Choosing secure opens its window; choosing it again opens nothing; the
  // setup button opens the shown type's window.
  HostRun run = RunHost(box, {"Default00",
                              kMailbox100,
                              Secure("  type 1022 abc\n  click 5201\n") + "choose 101 \"Secure Print\"\n" +
                                  "modal PrintTypeSecurePrintWindow\n  click 5202\nend\nclick 103\n",
                              {"--dump"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // One window from the first choice and one from the setup button. Had the repeated choice opened
  // a window too, the count would be 3.
  EXPECT_EQ(Count(run.out, "window=\"Print Type Setup\" depth=1 response=Stop"), 2u) << run.out;
  // The wider search rules out windows with another title, such as an alert.
  EXPECT_EQ(Count(run.out, "window="), 2u);
  EXPECT_NE(ViewLine(run, "button", 103).find("enabled=1"), std::string::npos);

  // With "none" shown the setup button is disabled.
  HostRun none = RunHost(box, {"Default00", kMailbox100, "click 103\n", {"--dump"}});
  EXPECT_NE(ViewLine(none, "button", 103).find("enabled=0"), std::string::npos);
  EXPECT_TRUE(none.Has("refused line 1: click")) << none.out;
}

TEST(PrintTypeList, RestoreSetsNoneAndKeepsTheWindowValues) {
  Sandbox box;
  HostRun run =
      RunHost(box, {"Default00", kMailbox100, Sample("  type 1012 abc\n  click 5101\n") + "click 104\n", {"--dump"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // Button 104 is the panel's Restore. It puts the type back from 3 to 1 but leaves the confirmed
  // user name in its key, so a user who picks the type again need not retype it.
  EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "1");
  EXPECT_EQ(run.Setting(kPrefix + "PrintTypeUserNameTicketKey"), "abc");
  EXPECT_NE(ViewLine(run, "button", 103).find("enabled=0"), std::string::npos);

  // The window's own Restore empties the fields on screen; Cancel keeps
  // the committed values and the type.
  HostRun window = RunHost(box, {"Default00",
                                 kMailbox100,
                                 Sample("  type 1012 abc\n  click 5101\n") +
                                     "modal PrintTypeSamplePrintWindow\n  click 5103\n  click 5102\nend\nclick 103\n",
                                 {"--print", "--dump"}});
  ASSERT_EQ(window.status, 0) << window.err;
  // Screen and committed values differ on purpose here: Restore emptied the field, and since
  // Cancel followed, the key checked below still holds abc and the type is still 3.
  EXPECT_NE(ViewLine(window, "textfield", 1012).find("value=\"\""), std::string::npos) << window.out;
  EXPECT_EQ(window.Setting(kPrefix + "PrintTypeTicketKey"), "3");
  EXPECT_EQ(window.Setting(kPrefix + "PrintTypeUserNameTicketKey"), "abc");
}

TEST(PrintTypeList, ATypeWhoseWindowTheNibLacksIsRefused) {
  Sandbox box;
  // A copy of the bundle whose nib does not connect the mailbox window.
  const std::string bundle = box.dir() + "/account-m15.plugin";
  // A bundle is a folder, so the copy has to be recursive. Working on a copy in the sandbox leaves
  // the built plug-in intact for the other tests.
  std::filesystem::copy(accounttest::BuildDir() + "/plugins/account-m15.plugin", bundle,
                        std::filesystem::copy_options::recursive);
  const std::string nib = bundle + "/Contents/Resources/ZRPrintType_Default00.nib.json";
  std::string text = accounttest::ReadFile(nib);
  // The comma belongs to the removed text, so that the JSON stays valid when the entry is cut out.
  const std::string outlet = "\"PrintTypeMailBoxPrintWindow\": \"PrintTypeMailBoxPrintWindow\",";
  // This must stop the test when the text is missing: erase at npos would throw, and an unchanged
  // nib would test nothing.
  ASSERT_NE(text.find(outlet), std::string::npos);
  accounttest::WriteFile(nib, text.erase(text.find(outlet), outlet.size()));
  // Box.Host is called directly because RunHost has no way to name another bundle. No modal block
  // is queued, since no window is expected.
  HostRun run = box.Host(box.WritePPD(Enabling("Default00"), kMailbox100),
                         {"--print", "-e", "choose 101 \"Save to Mailbox\""}, bundle);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "1");
  EXPECT_FALSE(run.Has("window="));
}

// ---------------------------------------------------------------------------
// Setup windows and fields

TEST(PrintTypeWindows, UserNameIsSharedAndDocumentNamesAreEscaped) {
  // The comma and the slash cause the whole name to be written as decimal character codes, each
  // after a slash: "a,b" is 97, 44, 98 and gives /97/44/98. "/x" becomes /47/120, while plain abc
  // is written as typed.
  struct Case {
    std::string name, written;
  } cases[] = {{"a,b", "/97/44/98"}, {"abc", "abc"}, {"/x", "/47/120"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    HostRun run = RunHost(
        box, {"Default00",
              kMailbox100,
              Sample("  type 1012 abc\n  choose 1014 \"Enter Name\"\n  type 1015 \"" + c.name + "\"\n  click 5101\n") +
                  Secure("  click 5201\n"),
              {"--print", "--dump"}});
    ASSERT_EQ(run.status, 0) << run.err;
    // The secure window shows the sample window's user name and document name.
    EXPECT_NE(ViewLine(run, "textfield", 1022).find("value=\"abc\""), std::string::npos) << run.out;
    // Both windows were confirmed, sample first and then secure, and the later choice decides the
    // type.
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "2");
    EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTypeTicketKey"), "2");
    EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTicketKey"), c.written);
    // The remembered name is the text as typed. Only the job's key is escaped, so the field can
    // show the name again without decoding it.
    EXPECT_EQ(run.Setting(kStore + "DocumentNameReference"), c.name);
    EXPECT_EQ(run.Setting(kStore + "PrintTypeUserNameReference"), "abc");
  }
}

TEST(PrintTypeWindows, DocumentNameTypeChangeNeedsAValidName) {
  // A remembered entered name the field refuses (é is outside its
  // characters): leaving "Enter Name" is refused with the field's message.
  Sandbox box;
  HostRun run =
      RunHost(box, {"Default00", kMailbox100, Sample("  choose 1014 Automatic\n  close\n"),
                    With({"--dump"}, Seed({"DocumentNameTypeReference=2", "DocumentNameReference=caf\xC3\xA9"}))});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("key=\"Message41\"")) << run.out;
  // The popup counts from 0 and the stored type from 1: the seeded 2 is shown as "1", Enter Name.
  // After the refusal it is still there, and the name field stays enabled for a correction.
  EXPECT_NE(ViewLine(run, "popup", 1014).find("value=\"1\""), std::string::npos);
  EXPECT_NE(ViewLine(run, "textfield", 1015).find("enabled=1"), std::string::npos);
}

TEST(PrintTypeWindows, FullWidthBrokenBarIsWrittenAsBar) {
  Sandbox box;
  // The seeded character is U+FFE4. The literal is split before b because b is also a hex digit:
  // unsplit, the compiler would read it as part of the escape \xA4.
  HostRun run = RunHost(box, {"Default00", kMailbox100, "",
                              With({"--print"}, Seed({"PrintTypeUserNameReference=a\xEF\xBF\xA4"
                                                      "b"}))});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Setting(kPrefix + "PrintTypeUserNameTicketKey"), "a|b");
}

TEST(PrintTypeWindows, PasscodeMinimumScramblingAndSummary) {
  Sandbox box;
  HostRun shortCode = RunHost(box, {"Default00",
                                    kMailbox100 + MinDigits("4"),
                                    Secure("  type 1022 abc\n  type 1026 123\n  click 5201\n  close\n"),
                                    {"--dump"}});
  // The 4 comes from the PPD's minimum option. Three digits are one too few, so OK is answered
  // with this message and the script has to close the window itself.
  EXPECT_TRUE(shortCode.Has("informative=\"Enter a billing password of 4 to 12 digits.\"")) << shortCode.out;
  EXPECT_TRUE(shortCode.Has("key=\"Message60\""));
  EXPECT_NE(ViewLine(shortCode, "statictext", 2026).find("Passcode (4 to 12 digits):"), std::string::npos);

  HostRun ok = RunHost(box, {"Default00",
                             kMailbox100 + MinDigits("4"),
                             Secure("  type 1022 abc\n  type 1026 1234\n  click 5201\n"),
                             {"--print"}});
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.Setting(kPrefix + "PrintTypePasswordTicketKey"), "VV9ZRg==");
  // The newline after the fourth dot matters: without it, a summary with more dots than digits
  // would pass too.
  EXPECT_TRUE(ok.Has("Passcode: " + kDot + kDot + kDot + kDot + "\n")) << ok.out;
  // The search covers the whole report, settings and summary alike, so the digits must not turn up
  // there by any other route.
  EXPECT_EQ(ok.out.find("1234"), std::string::npos) << "a passcode in the clear";
  // Unlike the user name, the passcode gets no remembered value in the settings.
  EXPECT_EQ(ok.Setting(kStore + "PrintTypePasswordReference"), "<absent>");
}

TEST(PrintTypeWindows, ShortPasscodeAtPrintTimeAsksWhetherToPrintNormally) {
  // A remembered user name and no passcode: the window cannot be confirmed,
  // so the print command meets the short passcode.
  const std::vector<std::string> seeded =
      With({"--print"}, Seed({"PrintTypeReference=2", "PrintTypeUserNameReference=abc"}));
  Sandbox box;
  HostRun ok = RunHost(
      box, {"Default00", kMailbox100 + MinDigits("4"), "modal PrintTypePopUpWindow\n  click 201\nend\n", seeded});
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(ok.Has("result: printed"));
  // Button 201 prints the job anyway, but as type 1, so the seeded secure type is dropped for this
  // job.
  EXPECT_EQ(ok.Setting(kPrefix + "PrintTypeTicketKey"), "1");

  HostRun cancel = RunHost(
      box, {"Default00", kMailbox100 + MinDigits("4"), "modal PrintTypePopUpWindow\n  click 202\nend\n", seeded});
  // Button 202 gives up the print: the host ends with status 3 and the type key is not written at
  // all.
  EXPECT_EQ(cancel.status, 3) << cancel.out;
  EXPECT_EQ(cancel.Setting(kPrefix + "PrintTypeTicketKey"), "<absent>");

  // Without the minimum option no window opens and the job prints secure.
  HostRun none = RunHost(box, {"Default00", kMailbox100, "", seeded});
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.Setting(kPrefix + "PrintTypeTicketKey"), "2");
  EXPECT_FALSE(none.Has("window="));
}

TEST(PrintTypeWindows, NameFieldsFollowTheProductType) {
  Sandbox box;
  // Product type 2: eight half-width characters at most, kana but no hiragana.
  HostRun type2 = RunHost(box, {"Default02",
                                kMailbox100,
                                Sample("  type 1012 abcdefghi\n  close\n") +
                                    "modal PrintTypeSamplePrintWindow\n  type 1012 \xEF\xBD\xB1\xE3\x81\x82\n  close\n"
                                    "end\nclick 103\n",
                                {"--dump"}});
  EXPECT_TRUE(type2.Has("refused line 2: type: 1 of 9 characters refused by the field")) << type2.out;
  EXPECT_TRUE(type2.Has("refused line 7: type: 1 of 2 characters refused by the field"));
  // One beep for each of the two type commands that had a character refused.
  EXPECT_TRUE(type2.Has("beeps=2"));
  EXPECT_NE(ViewLine(type2, "textfield", 1012).find("value=\"\xEF\xBD\xB1\""), std::string::npos);
  // Product type 2 and 4 start at the entered name.
  EXPECT_NE(ViewLine(type2, "popup", 1014).find("value=\"1\""), std::string::npos);
  HostRun type4 = RunHost(box, {"Tessane00", kMailbox100, Sample("  close\n"), {"--dump", "--print"}});
  EXPECT_EQ(type4.Setting(kPrefix + "DocumentNameTypeTicketKey"), "2");
  EXPECT_EQ(type4.Setting(kPrefix + "PrintTypeProductTypeTicketKey"), "4");

  // Product type 3: a document name 64 wide (32 hiragana) fits, one more does not.
  std::string wide;
  // A hiragana is two wide, so 33 of them make 66 and pass the limit of 64 by one character.
  for (int i = 0; i < 33; ++i) wide += "\xE3\x81\x82";
  HostRun type3 =
      RunHost(box, {"Default03",
                    kMailbox100,
                    Sample("  type 1012 abc\n  choose 1014 \"Enter Name\"\n  type 1015 " + wide + "\n  click 5101\n"),
                    {"--print"}});
  ASSERT_EQ(type3.status, 0) << type3.err;
  // Each hiragana takes three bytes in UTF-8, so the 32 that fit are the first 96 bytes.
  EXPECT_EQ(type3.Setting(kPrefix + "DocumentNameTicketKey"), wide.substr(0, 32 * 3));
  // Product type 0: hiragana accepted, spaces refused as a user name.
  HostRun spaces = RunHost(box, {"Default00", kMailbox100, Sample("  type 1012 \"   \"\n  click 5101\n  close\n"), {}});
  EXPECT_TRUE(spaces.Has("key=\"Message43\"")) << spaces.out;
}

TEST(PrintTypeWindows, CancelKeepsTheTypeOnlyWithValidCommittedValues) {
  Sandbox box;
  // Cancel goes by what OK has committed, not by what is on screen. In the first case abc was
  // typed but never confirmed, so the committed user name is empty and the type falls back to 1;
  // in the second it was confirmed earlier and type 2 stays. The delayed window has no required
  // text, yet still needs one OK before Cancel keeps type 4.
  struct Case {
    const char* name;
    std::string script;
    std::string written;
  } cases[] = {
      {"secure, empty user name", Secure("  type 1022 abc\n  click 5202\n"), "1"},
      {"secure, committed user name",
       Secure("  type 1022 abc\n  click 5201\n") + "modal PrintTypeSecurePrintWindow\n  click 5202\nend\nclick 103\n",
       "2"},
      {"delayed, first Cancel", Delayed("  click 5302\n"), "1"},
      {"delayed, Cancel after OK",
       Delayed("  click 5301\n") + "modal PrintTypeDelayedPrintWindow\n  click 5302\nend\nclick 103\n", "4"},
      {"mailbox, first Cancel", Mailbox("  click 5402\n"), "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRun run = RunHost(box, {"Default00", kMailbox100, c.script, {"--print"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), c.written) << run.out;
  }
}

TEST(PrintTypeWindows, MailboxNumberAndPasscode) {
  Sandbox box;
  // The upper limit is the PPD's number but at most 100, so a setting of 1000 still refuses 101. A
  // setting that is no number counts as 0, leaving no valid mailbox. Leading zeros are dropped, so
  // 042 is written as 42, and 000 is refused like 0.
  struct Case {
    std::string settings, typed, written;  // written "": refused, and Cancel then gives "none"
  } cases[] = {
      {"100", "1", "1"},  {"100", "100", "100"}, {"100", "042", "42"},   {"100", "0", ""},    {"100", "000", ""},
      {"100", "101", ""}, {"100", "", ""},       {"1000", "100", "100"}, {"1000", "101", ""}, {"abc", "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings + " " + c.typed);
    // Cancel is scripted after OK because a refused OK leaves the window open; with nothing
    // committed, it then sets the type to 1.
    HostRun run = RunHost(box, {"Default00",
                                "*ZRXMailBoxSettings: \"" + c.settings + "\"\n",
                                Mailbox("  type 1041 \"" + c.typed + "\"\n  click 5401\n  click 5402\n"),
                                {"--print"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeMBNTicketKey"), c.written);
    if (c.written.empty()) {
      // Mirrors the limit in the message: 100 for both 100 and 1000, and 0 for the setting that is
      // not a number.
      const std::string highest = c.settings == "abc" ? "0" : "100";
      EXPECT_TRUE(run.Has("Enter a mailbox number from 1 to " + highest + ".")) << run.out;
      EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "1");
    } else {
      EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "5");
      EXPECT_EQ(run.Setting(kStore + "PrintTypeMBNReference"), c.written);
    }
  }
  // The passcode takes 20 digits at most; empty is written empty.
  HostRun pass = RunHost(box, {"Default00",
                               kMailbox100,
                               Mailbox("  type 1041 7\n  type 1042 123456789012345678901\n  click 5401\n"),
                               {"--print"}});
  EXPECT_TRUE(pass.Has("type: 1 of 21 characters refused by the field")) << pass.out;
  EXPECT_EQ(pass.Setting(kPrefix + "PrintTypeMBNPasswordTicketKey"), "VV4CEsRwFOhrTLbLV1jgRRXDP5X=");
  HostRun empty = RunHost(box, {"Default00", kMailbox100, Mailbox("  type 1041 7\n  click 5401\n"), {"--print"}});
  EXPECT_EQ(empty.Setting(kPrefix + "PrintTypeMBNPasswordTicketKey"), "");
}

// ---------------------------------------------------------------------------
// Keys, remembered values and the clock

TEST(PrintTypeKeys, NoneStillWritesEveryKey) {
  Sandbox box;
  HostRun run = RunHost(box, {"Default01", kMailbox100, "", {"--print", "--now", "2012-03-07 10:00"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // The start time is written even though the job is not delayed. With nothing remembered it is
  // midnight, and at 10:00 on 7 March the next midnight is 2012:03:08:00:00.
  const std::pair<const char*, const char*> keys[] = {{"PrintTypeProductTypeTicketKey", "1"},
                                                      {"DocumentNameTypeTicketKey", "1"},
                                                      {"DocumentNameTicketKey", ""},
                                                      {"PrintTypeUserNameTicketKey", ""},
                                                      {"PrintTypeTicketKey", "1"},
                                                      {"PrintTypePasswordTicketKey", ""},
                                                      {"DelayPrintTicketKey", "2012:03:08:00:00"},
                                                      {"PrintTypeMBNTicketKey", ""},
                                                      {"PrintTypeMBNPasswordTicketKey", ""}};
  // Setting answers "<absent>" for a missing key, so an expected empty text proves that the key
  // was written with no value.
  for (const auto& k : keys) EXPECT_EQ(run.Setting(kPrefix + k.first), k.second) << k.first;
}

TEST(PrintTypeKeys, RememberedDocumentNameTypeAndLongTexts) {
  // Only a usable remembered type is kept; 0, text and a number too large for an integer become 1.
  // Tessane00 starts at 2 when nothing is remembered, but a remembered 0 still gives 1, so the
  // product's default does not replace a bad value.
  struct Case {
    std::string product, remembered, written;
  } cases[] = {{"Default00", "0", "1"},
               {"Default00", "abc", "1"},
               {"Default00", "2", "2"},
               {"Tessane00", "0", "1"},
               {"Default00", "99999999999999999999", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product + " " + c.remembered);
    Sandbox box;
    HostRun run = RunHost(
        box, {c.product, kMailbox100, "", With({"--print"}, Seed({"DocumentNameTypeReference=" + c.remembered}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTypeTicketKey"), c.written);
  }
  // A remembered name of 255 bytes is kept whole; a longer one is not taken.
  for (size_t length : {255u, 256u}) {
    Sandbox box;
    const std::string name(length, 'n');
    HostRun run =
        RunHost(box, {"Default00", kMailbox100, "", With({"--print"}, Seed({"DocumentNameReference=" + name}))});
    ASSERT_EQ(run.status, 0) << run.err;
    // The longer name is dropped whole rather than cut to 255 bytes, so the key is empty.
    EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTicketKey"), length == 255 ? name : "");
  }
}

TEST(PrintTypeKeys, StartTimeIsTheNextOccurrence) {
  // A time equal to now still counts as today, while one already past moves to tomorrow, across
  // the year's end if need be. In the Berlin case the clocks go forward during the night to 25
  // March, so adding 9 h 5 min of elapsed time to midnight would give 10:05; the expected 09:05
  // needs calendar arithmetic.
  struct Case {
    const char* tz;
    const char* now;
    const char* time;
    const char* written;
  } cases[] = {
      {"UTC", "2012-03-07 10:00", "09:05", "2012:03:08:09:05"},
      {"UTC", "2012-03-07 09:05", "09:05", "2012:03:07:09:05"},
      {"UTC", "2012-03-07 09:00", "09:05", "2012:03:07:09:05"},
      {"UTC", "2012-12-31 23:59", "00:10", "2013:01:01:00:10"},
      {"Europe/Berlin", "2012-03-24 23:30", "09:05", "2012:03:25:09:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tz) + " " + c.now);
    Sandbox box;
    // The zone goes into the host's environment only; the test process keeps its own.
    box.SetEnv("TZ", c.tz);
    HostRun run = RunHost(box, {"Default00",
                                kMailbox100,
                                Delayed(std::string("  time 1031 ") + c.time + "\n  click 5301\n"),
                                {"--print", "--now", c.now}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "DelayPrintTicketKey"), c.written);
    // Only the time of day is remembered, without the date, so a later job can work out its own
    // next occurrence.
    EXPECT_EQ(run.Setting(kStore + "DelayPrintReference"), c.time);
  }
  // A remembered 07:30 shows as 07:30.
  Sandbox box;
  HostRun remembered = RunHost(
      box, {"Default00", kMailbox100, Delayed("  close\n"), With({"--dump"}, Seed({"DelayPrintReference=07:30"}))});
  EXPECT_NE(ViewLine(remembered, "timepicker", 1031).find("value=\"07:30\""), std::string::npos) << remembered.out;
}

TEST(PrintTypeKeys, PrintTypeReferenceInTheSettingsOrThePreferences) {
  Sandbox box;
  HostRun modern = RunHost(box, {"Default00", kMailbox100, Mailbox("  type 1041 42\n  click 5401\n"), {"--print"}});
  ASSERT_EQ(modern.status, 0) << modern.err;
  EXPECT_EQ(modern.Setting(kStore + "PrintTypeReference"), "5");
  // Up to 10.6 the remembered values live in the preferences, not the settings.
  Sandbox old;
  // The second sandbox keeps the preferences file free of anything the first run may have left
  // there.
  HostRun legacy = RunHost(
      old,
      {"Default00", kMailbox100, Mailbox("  type 1041 42\n  click 5401\n"), {"--print", "--os-release", "10.6.0"}});
  ASSERT_EQ(legacy.status, 0) << legacy.err;
  EXPECT_EQ(legacy.Setting(kStore + "PrintTypeReference"), "<absent>");
  // ReadFile gives an empty text for a missing file, so the check fails plainly if no preferences
  // were written.
  EXPECT_NE(accounttest::ReadFile(old.dir() + "/user-prefs/AnyApplication.CurrentHost.plist")
                .find(kStore + "PrintTypeReference"),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// Across dialogs and into the printer

TEST(PrintTypeAcrossDialogs, FeaturesPanelAppliesItsMailboxRule) {
  Sandbox box;
  const std::string ppd = box.dir() + "/Office.ppd";
  // The PPD joins the features fixture with the print-type lines, so that both plug-ins can run on
  // the same printer. RunHost cannot be used, as it would write the account PPD instead.
  accounttest::WriteFile(
      ppd, accounttest::ReadFile(accounttest::Env("ZOR_FIXTURES", "tests/fixtures") + "/features/finishing-m15.ppd") +
               Enabling("Default00") + kMailbox100);
  accounttest::WriteFile(box.dir() + "/script.txt", Mailbox("  type 1041 42\n  click 5401\n"));
  HostRun first = box.Host(ppd, {"--print", "--options", "--script", box.dir() + "/script.txt"});
  ASSERT_EQ(first.status, 0) << first.err;
  // With --options the first line of the report is the job's options string. Handing it to a
  // second host process as --settings carries the mailbox choice from one panel to the other.
  const std::string options = first.out.substr(0, first.out.find('\n'));
  HostRun second =
      box.Host(ppd, {"--settings", options, "--dump"}, accounttest::BuildDir() + "/plugins/features-m15.plugin");
  ASSERT_EQ(second.status, 0) << second.err;
  // The mailbox type set by the account panel leaves this popup disabled at its first item, Plain.
  EXPECT_TRUE(
      second.Has("popup tag=1002 items=[\"Plain\",\"Tabbed Paper\",\"Coated 1\",\"Thick\"] value=\"0\" enabled=0"))
      << second.out;
}

// Follows the chosen values through to the printer stream. The minimum of 4 lets passcode 1234
// pass, mailbox 042 arrives as 42, and 09:05 chosen at 10:00 on 7 March becomes 2012:03:08:09:05.
TEST(PrintTypeEndToEnd, PrefilterHoldsTheJobAsChosen) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;
  } cases[] = {
      {"secure",
       Secure("  type 1022 abc\n  type 1026 1234\n  click 5201\n"),
       {"@PJL SET HOLD=STORE", "@PJL SET HOLDTYPE=PRIVATE", "@PJL SET USERNAME=\"abc\"",
        "@PJL SET HOLDENCRYPTKEY=\"VV9ZRg==\""}},
      {"mailbox", Mailbox("  type 1041 042\n  click 5401\n"), {"@PJL SET HOLD=BOXSTORE", "@PJL SET BOXNUMBER=42"}},
      {"delayed", Delayed("  time 1031 09:05\n  click 5301\n"), {"@PRTM=2012:03:08:09:05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    box.SetEnv("TZ", "UTC");
    HostRun options = RunHost(
        box,
        {"Default00", kMailbox100 + MinDigits("4"), c.script, {"--print", "--options", "--now", "2012-03-07 10:00"}});
    ASSERT_EQ(options.status, 0) << options.err;
    // Needs the same sandbox, after RunHost: Prefilter reads the PPD written there and takes the
    // first line of this run's output as the job options. If the filter fails, it returns a marker
    // text, and the checks below then miss their lines and print it.
    const std::string printed = box.Prefilter("prefilter-m15", options);
    for (const std::string& line : c.lines) EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    // The quotes match the way the stream writes its text values, so this looks for the passcode
    // as a value in the clear.
    EXPECT_EQ(printed.find("\"1234\""), std::string::npos);
  }
}

}  // namespace
