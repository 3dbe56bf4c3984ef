// The b14 print-type panel through the dialog host: where its values are
// remembered on each system version, the restore from a preset's print
// settings (bad values included), the hard-disk control, the four-item list
// and its setup windows, the field tables and the passcode minimum.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

const std::string kPrefix = "com.zor.qoh.printsettings.";
// Printer name and prefix joined without a separator, the form of the keys in the preferences up
// to 10.6.
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kDot = "\xEF\xBD\xA5";  // U+FF65, one per stored character
const std::string kMailbox100 = "*ZRXMailBoxSettings: \"100\"\n";
const std::vector<std::string> kFixedHost = {"--machine-name", "Mac", "--host-name", "host1", "--resolve",
                                             "10.0.0.1"};

// Just the product part varies. The second part stays "Default00", and the help test below shows
// that the help page follows that part.
std::string Enabling(const std::string& product) { return "*ZRXPrintTypeSettings: \"" + product + "-Default00\"\n"; }
// Builds a PPD option with a single choice that is also the default, so the minimum is simply the
// number passed in.
std::string MinDigits(const std::string& def) {
  return "*OpenUI *ZRMinDigitPasscode/Minimum: PickOne\n*DefaultZRMinDigitPasscode: " + def +
         "\n*ZRMinDigitPasscode " + def + ": \"\"\n*CloseUI: *ZRMinDigitPasscode\n";
}
// Both choices are listed and the default picks one, so the disk can be declared present or absent
// without other changes to the PPD.
std::string HardDisk(const std::string& def) {
  return "*OpenUI *ZRHardDisk/Hard Disk: Boolean\n*DefaultZRHardDisk: " + def +
         "\n*ZRHardDisk True: \"\"\n*ZRHardDisk False: \"\"\n*CloseUI: *ZRHardDisk\n";
}
// Print settings as one CUPS options string (full keys).
std::vector<std::string> Settings(const std::vector<std::string>& pairs) {
  // Pairs are joined by single spaces into one argument: two pairs give "a=1 b=2". A space also
  // separates options, so a value that might contain one needs quotes of its own.
  std::string text;
  for (const std::string& p : pairs) text += (text.empty() ? "" : " ") + p;
  return {"--settings", text};
}

// The tests fill this by position, as product, PPD text, script and arguments. Since three of the
// four are strings, reordering them would still compile and silently change the runs.
struct Options {
  std::string product = "Default00";
  std::string extraPPD;
  std::string script;
  std::vector<std::string> args;
};

HostRun RunHost(Sandbox& box, const Options& o) {
  std::vector<std::string> args = kFixedHost;
  // An empty script means no --script argument at all. A script.txt left by an earlier run in the
  // same sandbox is then ignored.
  if (!o.script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", o.script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  args.insert(args.end(), o.args.begin(), o.args.end());
  return box.Host(box.WritePPD(Enabling(o.product), o.extraPPD), args,
                  accounttest::BuildDir() + "/plugins/account-b14.plugin");
}

std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  // The trailing space makes the tag match in full, so 10 does not find 101. The last occurrence
  // is the latest state of the view.
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  return run.out.substr(at, run.out.find('\n', at) - at);
}

// Chooses a list item; its setup window runs the commands.
std::string Choose(const std::string& item, const std::string& window, const std::string& commands) {
  // The block must come before the choice: choosing the item opens the setup window, which then
  // takes the commands queued for it.
  return "modal " + window + "\n" + commands + "end\nchoose 101 \"" + item + "\"\n";
}
std::string Secure(const std::string& commands) {
  return Choose("Secure Print", "PrintTypeSecurePrintWindow", commands);
}

// ---- Remembered values ----------------------------------------------------

TEST(PrintTypeB14Remembered, From107OnTheSettingsCarryTheValuesAndNothingIsStored) {
  Sandbox box;
  HostRun first = RunHost(box, {"Default00", MinDigits("4"),
                                Secure("  type 1022 bob\n  select 1024 1\n  type 1025 \",report\"\n"
                                       "  type 1026 1234\n  click 5201\n"),
                                {"--print"}});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.Setting(kPrefix + "PrintTypeTicketKey"), "2");
  // Each byte is written as a slash and its decimal code, so ",report" becomes 44 for the comma,
  // then 114, 101, 112, 111, 114 and 116. The comma would otherwise clash with the options syntax.
  EXPECT_EQ(first.Setting(kPrefix + "DocumentNameTicketKey"), "/44/114/101/112/111/114/116");
  EXPECT_EQ(first.Setting(kPrefix + "PrintTypeProductTypeTicketKey"), "0");
  // "Reference" ends the names of the remembered keys, so one search over the output rules them
  // all out.
  EXPECT_EQ(first.out.find("Reference"), std::string::npos) << first.out;
  EXPECT_FALSE(std::filesystem::exists(box.dir() + "/user-prefs"));

  // The next dialog, given those settings (a preset), shows them; the
  // mailbox fields start from their initial data.
  const std::string passcode = first.Setting(kPrefix + "PrintTypePasswordTicketKey");
  // The settings stand in for a preset and the script is empty, so what the dialog shows has come
  // from them.
  HostRun next = RunHost(box, {"Default00", MinDigits("4") + kMailbox100, "",
                               With({"--print", "--dump"},
                                    Settings({kPrefix + "PrintTypeTicketKey=2", kPrefix + "PrintTypeUserNameTicketKey=bob",
                                              kPrefix + "DocumentNameTypeTicketKey=2",
                                              kPrefix + "DocumentNameTicketKey=/44/114/101/112/111/114/116",
                                              kPrefix + "PrintTypePasswordTicketKey=" + passcode,
                                              kPrefix + "PrintTypeMBNTicketKey=7"}))});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_TRUE(next.Has("Print Type: Secure Print\n")) << next.out;
  EXPECT_TRUE(next.Has("Document Name: ,report\n"));
  EXPECT_TRUE(next.Has("Passcode: " + kDot + kDot + kDot + kDot + "\n"));
  EXPECT_EQ(next.Setting(kPrefix + "PrintTypePasswordTicketKey"), passcode);
  EXPECT_EQ(next.Setting(kPrefix + "PrintTypeUserNameTicketKey"), "bob");
  // A mailbox number of 7 was supplied, but the job is a secure one: the field starts empty and
  // the 7 is not carried over.
  EXPECT_EQ(next.Setting(kPrefix + "PrintTypeMBNTicketKey"), "");
}

// A value that cannot be decoded is dropped as a whole, not cut at the bad spot: "/44/300" loses
// its valid comma too, since 300 does not fit a byte. 195 opens a two-byte UTF-8 sequence that 40,
// an opening parenthesis, cannot continue. The document-name type has no empty state, so 0 becomes
// 1.
TEST(PrintTypeB14Remembered, BadValuesInThePrintSettingsRestoreEmpty) {
  struct Case {
    const char* name;
    std::string key, value;
    std::string written;  // what the print writes back under the key
  } cases[] = {
      {"passcode that is not Base64", "PrintTypePasswordTicketKey", "%%%%", ""},
      {"escaped number above 255", "DocumentNameTicketKey", "/44/300", ""},
      {"escaped garbage", "DocumentNameTicketKey", "/44/x1", ""},
      {"escaped invalid UTF-8", "PrintTypeUserNameTicketKey", "/195/40", ""},
      {"document-name type 0", "DocumentNameTypeTicketKey", "0", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    // Type 2 makes the job a secure print, whose user name, document name and passcode are the
    // fields under test. The value is quoted so that the options parser takes it as one piece.
    HostRun run = RunHost(box, {"Default00", "", "",
                                With({"--print"}, Settings({kPrefix + "PrintTypeTicketKey=2",
                                                            kPrefix + c.key + "=\"" + c.value + "\""}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + c.key), c.written) << run.out;
  }
}

TEST(PrintTypeB14Remembered, UpTo106TheMailboxTypeIsRememberedInThePreferences) {
  Sandbox box;
  const std::string extra = kMailbox100;
  HostRun first = RunHost(box, {"Default00", extra,
                                Choose("Save to Mailbox", "PrintTypeMailBoxPrintWindow",
                                       "  type 1041 12\n  type 1042 99\n  click 5401\n"),
                                {"--print", "--os-release", "10.6.0"}});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.Setting(kPrefix + "PrintTypeTicketKey"), "4");
  EXPECT_EQ(first.Setting(kPrefix + "PrintTypeMBNTicketKey"), "12");
  // Missing from the job's settings here, then looked up in the preferences file below: up to 10.6
  // that file is where the type is kept.
  EXPECT_EQ(first.Setting(kStore + "PrintTypeReference"), "<absent>");
  const std::string prefs = accounttest::ReadFile(box.dir() + "/user-prefs/AnyApplication.CurrentHost.plist");
  const size_t at = prefs.find("<key>" + kStore + "PrintTypeReference</key>");
  ASSERT_NE(at, std::string::npos) << prefs;
  // Starts from the key just found, so the value compared is the one that belongs to it. 18 is the
  // length of "<string>4</string>".
  EXPECT_EQ(prefs.compare(prefs.find("<string>", at), 18, "<string>4</string>"), 0) << prefs;
  // The angle brackets limit the match to a complete value; a 99 inside some longer text does not
  // count.
  EXPECT_EQ(prefs.find(">99<"), std::string::npos) << "a password in the clear";

  // The next dialog starts from them; a remembered document-name type 0
  // reads as 1.
  HostRun next = RunHost(box, {"Default00", extra, "", {"--print", "--os-release", "10.6.0"}});
  EXPECT_EQ(next.Setting(kPrefix + "PrintTypeTicketKey"), "4");
  EXPECT_EQ(next.Setting(kPrefix + "PrintTypeMBNTicketKey"), "12");
}

TEST(PrintTypeB14Remembered, RememberedDocumentNameTypeZeroReadsAsOne) {
  Sandbox box;
  HostRun run = RunHost(box, {"Tessane00", "", "",
                              {"--print", "--os-release", "10.6.0"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // This run fixes the default of this product at 2. That makes the 1 expected below meaningful:
  // it can come only from the stored 0, not from a fallback to the default.
  EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTypeTicketKey"), "2");  // product type 3 starts at 2
  // Replaces the whole preferences file, so nothing that the first run stored can influence the
  // second.
  accounttest::WriteFile(box.dir() + "/user-prefs/AnyApplication.CurrentHost.plist",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>" + kStore +
                             "DocumentNameTypeReference</key><string>0</string></dict></plist>\n");
  HostRun zero = RunHost(box, {"Tessane00", "", "", {"--print", "--os-release", "10.6.0"}});
  EXPECT_EQ(zero.Setting(kPrefix + "DocumentNameTypeTicketKey"), "1") << zero.out;
}

// Without print settings the document-name list starts at its default item
// on every system: 2 ("enter name") for product types 2 and 3, 1 otherwise.
TEST(PrintTypeB14Remembered, DocumentNameListDefaultsByProductTypeOnEverySystem) {
  struct Case {
    const char* product;
    const char* type;
  } const cases[] = {{"Default00", "1"}, {"Default02", "2"}, {"Tessane00", "2"}};
  for (const Case& c : cases)
    for (const char* release : {"10.6.0", "11.0.0", "19.6.0"}) {
      SCOPED_TRACE(std::string(c.product) + " on " + release);
      Sandbox box;
      // The window is opened only to get its list into the dump, and is closed without OK. The
      // type written must therefore be the default, not a confirmed choice.
      HostRun run = RunHost(box, {c.product, "", Secure("  close\n"), {"--print", "--dump", "--os-release", release}});
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.Setting(kPrefix + "DocumentNameTypeTicketKey"), c.type) << run.out;
      // The secure window's list shows that item.
      const std::string list = ViewLine(run, "popup", 1024);
      // List positions count from 0 and types from 1, so type 2 is shown as value 1 and type 1 as
      // value 0.
      EXPECT_NE(list.find(std::string("value=\"") + (c.type[0] == '2' ? "1" : "0") + "\""), std::string::npos)
          << list;
    }
}

// ---- Panel and list -----------------------------------------------------------

TEST(PrintTypeB14Panel, HardDiskFalseDisablesTheListAndWritesNormal) {
  for (const char* disk : {"False", "True"}) {
    SCOPED_TRACE(disk);
    Sandbox box;
    const bool off = std::string(disk) == "False";
    // The settings ask for type 2 in both rounds. With the disk off the job still goes out as type
    // 1, so a preset cannot bring back a kind of job that needs the disk.
    HostRun run = RunHost(box, {"Default00", kMailbox100 + HardDisk(disk), "",
                                With({"--print", "--dump"}, Settings({kPrefix + "PrintTypeTicketKey=2"}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), off ? "1" : "2");
    // The list, its label and the setup button must change together. The kind is given beside the
    // tag because ViewLine matches both.
    for (auto [kind, tag] : {std::pair<const char*, int>{"popup", 101}, {"statictext", 102}, {"button", 103}})
      EXPECT_NE(ViewLine(run, kind, tag).find(off ? "enabled=0" : "enabled=1"), std::string::npos) << tag;
  }
}

TEST(PrintTypeB14Panel, ListHasTheMailboxOnlyWithItsAttribute) {
  Sandbox box;
  // Type 4 is the mailbox, which this list lacks without its attribute. The restore falls back to
  // Normal, shown as position 0 and written as type 1.
  HostRun three = RunHost(box, {"Default00", "", "",
                                With({"--print", "--dump"}, Settings({kPrefix + "PrintTypeTicketKey=4"}))});
  ASSERT_EQ(three.status, 0) << three.err;
  EXPECT_NE(ViewLine(three, "popup", 101).find("items=[\"Normal\",\"Secure Print\",\"Sample Print\"] value=\"0\""),
            std::string::npos)
      << three.out;
  EXPECT_EQ(three.Setting(kPrefix + "PrintTypeTicketKey"), "1");

  // "Job Type MBN" opens the mailbox window; the setup button opens it again.
  HostRun four = RunHost(box, {"Default00", kMailbox100,
                               Choose("Save to Mailbox", "PrintTypeMailBoxPrintWindow",
                                      "  type 1041 5\n  click 5401\n") +
                                   "modal PrintTypeMailBoxPrintWindow\n  close\nend\nclick 103\n",
                               {"--print", "--dump"}});
  ASSERT_EQ(four.status, 0) << four.err;
  EXPECT_NE(ViewLine(four, "popup", 101).find("\"Save to Mailbox\"] value=\"3\""), std::string::npos) << four.out;
  size_t first = four.out.find("window=\"Print Type Setup\"");
  ASSERT_NE(first, std::string::npos) << four.out;
  // Searching again from just past the first hit shows that the window opened twice; a plain
  // search would be content with one opening.
  EXPECT_NE(four.out.find("window=\"Print Type Setup\"", first + 1), std::string::npos);
  for (int tag : {1041, 1042, 1045}) EXPECT_NE(ViewLine(four, "textfield", tag), "<none>") << tag;
  EXPECT_EQ(four.Setting(kPrefix + "PrintTypeTicketKey"), "4");
  EXPECT_EQ(four.Setting(kPrefix + "PrintTypeMBNTicketKey"), "5");
  EXPECT_EQ(four.Setting(kPrefix + "DelayPrintTicketKey"), "<absent>");
}

TEST(PrintTypeB14Panel, HelpPageAndVersionLabel) {
  Sandbox box;
  HostRun run = RunHost(box, {"Tessane00", "", "help\n", {"--dump"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // The product is Tessane00 but the page is that of Default00: its name comes from the second
  // part of the attribute value.
  EXPECT_TRUE(run.Has("page=\"SelectJobType_Default00.htm\"")) << run.out;
  EXPECT_EQ(ViewLine(run, "button", 109), "button tag=109 title=\"?\" enabled=1 hidden=0");
  EXPECT_EQ(ViewLine(run, "statictext", 110), "statictext tag=110 title=\"ver.1.4.0\" value=\"ver.1.4.0\" enabled=1 hidden=0");
}

// ---- Setup windows --------------------------------------------------------------

TEST(PrintTypeB14Windows, UserNameTableByProductType) {
  // The name comes from the print settings (the key filter would drop a
  // character typed into the field) and meets the window's OK.
  struct Case {
    const char* product;
    std::string name;
    bool refused;
  } cases[] = {
      {"Default00", "Ren\xC3\xA9", false},          // U+00E9 in the Latin-1 range
      {"Default02", "Ren\xC3\xA9", true},           // type 2: half-width katakana only
      {"Default02", "\xEF\xBD\xB1\xEF\xBD\xB2", false},  // half-width katakana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " " + c.name);
    Sandbox box;
    // The name is already in the field from the settings, so the script just presses OK. The close
    // serves the refused case, where the window stays open.
    HostRun run = RunHost(box, {c.product, "",
                                Choose("Sample Print", "PrintTypeSamplePrintWindow", "  click 5101\n  close\n"),
                                With({"--print"}, Settings({kPrefix + "PrintTypeUserNameTicketKey=" + c.name}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has("key=\"Message43b\""), c.refused) << run.out;
    // An accepted name has to leave one of these two traces and a refused one neither, so a run
    // without the warning does not pass as accepted on that alone.
    EXPECT_EQ(run.Has("modal PrintTypeSamplePrintWindow") || run.Has("response=Stop"), !c.refused) << run.out;
  }
}

// When both are given, the option overrides the attribute: 12345 would satisfy the attribute's 4
// but is refused for the option's 6. An attribute that holds no number sets no minimum, and an
// empty passcode is then accepted. With a minimum of 4, leaving the field empty is refused like
// any short entry.
TEST(PrintTypeB14Windows, PasscodeMinimumFromTheAttributeThenTheOption) {
  struct Case {
    const char* name;
    std::string extra, passcode;
    bool refused;
    std::string shown;  // the minimum in the message
  } cases[] = {
      {"attribute 4, option 6: 6", "*ZRPTPasswdLimit: \"4\"\n" + MinDigits("6"), "12345", true, "6"},
      {"attribute 4 alone", "*ZRPTPasswdLimit: \"4\"\n", "123", true, "4"},
      {"attribute 4: empty refused", "*ZRPTPasswdLimit: \"4\"\n", "", true, "4"},
      {"attribute 4: four digits", "*ZRPTPasswdLimit: \"4\"\n", "1234", false, ""},
      {"attribute without a number", "*ZRPTPasswdLimit: \"none\"\n", "", false, ""},
      {"no minimum: empty accepted", "", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    // An empty passcode types nothing into the field, which leaves it as the window presents it.
    HostRun run = RunHost(box, {"Default00", c.extra,
                                Secure("  type 1022 bob\n" + (c.passcode.empty() ? "" : "  type 1026 " + c.passcode + "\n") +
                                       "  click 5201\n  close\n"),
                                {}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has("key=\"Message60\""), c.refused) << run.out;
    if (c.refused) {
      // The message names the minimum that was applied, so this also tells which of the two
      // sources supplied it.
      EXPECT_TRUE(run.Has("passcode of " + c.shown + " to 12 digits")) << run.out;
    }
  }
}

// Both ends belong to the range: with a highest number of 100, 1 and 100 pass while 0 and 101 are
// refused. "box" gives no highest number, so even 1 is too large.
TEST(PrintTypeB14Windows, MailboxNumberWithinOneAndTheHighest) {
  struct Case {
    std::string attribute, number;
    bool refused;
  } cases[] = {
      {kMailbox100, "0", true},   {kMailbox100, "101", true}, {kMailbox100, "100", false},
      {kMailbox100, "1", false},
      {"*ZRXMailBoxSettings: \"box\"\n", "1", true},  // no highest number: every number refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute + c.number);
    Sandbox box;
    HostRun run = RunHost(box, {"Default00", c.attribute,
                                Choose("Save to Mailbox", "PrintTypeMailBoxPrintWindow",
                                       "  type 1041 " + c.number + "\n  click 5401\n  close\n"),
                                {"--print"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has("key=\"Warning22\""), c.refused) << run.out;
    if (!c.refused) {
      // Checked for accepted numbers alone, since a refused one never becomes the job's mailbox.
      EXPECT_EQ(run.Setting(kPrefix + "PrintTypeMBNTicketKey"), c.number);
    }
  }
}

TEST(PrintTypeB14Print, ARestoredShortPasscodeMeetsThePrintTimeCheck) {
  Sandbox box;
  // The settings give type 2 and a user but no passcode, which falls short of the minimum of 4. No
  // setup window is opened, so nothing checks this before printing; the queued block answers the
  // window that the print itself brings up.
  HostRun run = RunHost(box, {"Default00", MinDigits("4"), "modal PrintTypePopUpWindow\n  click 202\nend\n",
                              With({"--print"}, Settings({kPrefix + "PrintTypeTicketKey=2",
                                                          kPrefix + "PrintTypeUserNameTicketKey=bob"}))});
  // The click on 202 ends the run without a print, reported as status 3 where the completed runs
  // above give 0.
  EXPECT_EQ(run.status, 3) << run.out << run.err;
  EXPECT_TRUE(run.Has("window=\"Print Type\"")) << run.out;
}

}  // namespace
