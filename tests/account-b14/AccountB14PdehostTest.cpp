// The b14 account plug-in through the dialog host: which panels it offers,
// the accounting keys and where their values are remembered, the
// destination and store rules, the host keys, help and version label.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

const std::string kPrefix = "com.zor.qoh.printsettings.";
// The printer's name runs straight into the prefix with no separator, so remembered keys begin
// "Account_Printercom.zor.qoh.printsettings.". Ticket keys of the job itself start with kPrefix
// alone.
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kBothPanels =
    "*ZRXAccountingSettings: \"Tessane00-Tessane00\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
const std::vector<std::string> kFixedHost = {"--machine-name", "Office Mac", "--host-name", "host1",
                                             "--resolve", "10.0.0.1", "--login", "alice"};

std::string Bundle() { return accounttest::BuildDir() + "/plugins/account-b14.plugin"; }


// Writes a PPD into the sandbox and runs the dialog host once on it. What a run stores stays in
// the sandbox, so two calls with the same box act as two successive dialogs.
HostRun Host(Sandbox& box, const std::string& enabling, const std::vector<std::string>& args,
             const std::string& extraPPD = "") {
  return box.Host(box.WritePPD(enabling, extraPPD), args, Bundle());
}

// A panel is offered on an exact attribute name. One more letter, as in "ZRXAccountingSettingsB",
// hides the accounting panel but leaves the print-type panel alone; a missing nib or help page
// hides the panel as well.
TEST(AccountB14Offering, PanelsByExactAttributeName) {
  struct Case {
    const char* name;
    std::string enabling;
    bool accounting, printType;
  } cases[] = {
      {"both, accounting first", kBothPanels, true, true},
      {"accounting name with more letters",
       "*ZRXAccountingSettingsB: \"Tessane00-Tessane00\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n", false,
       true},
      {"print-type name with more letters", "*ZRXPrintTypeSettingsB: \"Default00-Default00\"\n", false, false},
      {"no nib for the product", "*ZRXAccountingSettings: \"Default04-Tessane00\"\n", false, false},
      {"no help page for the page", "*ZRXAccountingSettings: \"Tessane00-Other\"\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sandbox for each row, so no remembered value of one case reaches the next.
    Sandbox box;
    HostRun run = Host(box, c.enabling, kFixedHost);
    ASSERT_EQ(run.status, 0) << run.err;
    // Comparing with the expected flag checks absence as strictly as presence: an unwanted panel
    // fails the row too.
    EXPECT_EQ(run.Has("[summary \"Job Authentication\"]"), c.accounting) << run.out << run.err;
    EXPECT_EQ(run.Has("[summary \"Print Type\"]"), c.printType);
    if (c.accounting && c.printType) {
      // Positions can be compared only when both summaries exist, because a missing one would give
      // npos.
      EXPECT_LT(run.out.find("[summary \"Job Authentication\"]"), run.out.find("[summary \"Print Type\"]"));
    }
  }
}

TEST(AccountB14Keys, PrintWritesTheReducedKeySetAndRemembersInThePrintSettings) {
  Sandbox box;
  // The fixed clock makes the date and time keys predictable: 2011-03-05 09:07:04 is written month
  // first as 03/05/2011, and the time keeps its leading zeros.
  HostRun run = Host(box, kBothPanels, With({"--print", "--dump", "--now", "2011-03-05 09:07:04"}, kFixedHost));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");
  // The print information keys carry the date and time.
  EXPECT_EQ(run.Setting(kPrefix + "JBATssnPrintDateTicketKey"), "03/05/2011");
  EXPECT_EQ(run.Setting(kPrefix + "JBATssnPrintTimeTicketKey"), "09:07:04");
  EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDListCtrlTicket"), "1");
  EXPECT_EQ(run.Setting(kPrefix + "JBALoginTextEditTicket"), "alice");
  EXPECT_EQ(run.Setting(kPrefix + "JBAInputStoragePasswordTextEditTicket"), "");
  // None of the keys the earlier generation lacks.
  for (const char* m15Only : {"JBAInfoListTicketKey", "JBAInfoSetListTicketKey", "JBAUserStorageIDTextEditTicket",
                              "JBAUserDomainNameTextEditTicket", "JBAUserAccountIDTextEditTicket",
                              "JBAUserLastInfoCheckboxTicket", "JBAInputAuthRadioBtnTicketKey",
                              "JBAInputStorageIDTextEditTicket", "JBAInputAccountIDTextEditTicket"})
    EXPECT_EQ(run.Setting(kPrefix + m15Only), "<absent>") << m15Only;
  EXPECT_EQ(run.out.find("tag=1007"), std::string::npos);
  // From 10.7 on the values are remembered in the print settings, under
  // the printer's keys; nothing goes to the preferences.
  EXPECT_EQ(run.Setting(kStore + "JBAUserIDListCtrlReference"), "1");
  // The same folder does appear in the 10.6 test below, so its absence here shows that the values
  // took the other route.
  EXPECT_FALSE(std::filesystem::exists(box.dir() + "/user-prefs"));
}

TEST(AccountB14Keys, UpTo106TheValuesAreRememberedInThePreferences) {
  Sandbox box;
  const std::vector<std::string> os = {"--print", "--os-release", "10.6.0"};
  // The commands between "modal" and "end" are queued first and run once the named window opens,
  // which the final click on 1002 brings about. With the click ahead of the block, the window
  // would open with nothing queued for it.
  HostRun first = Host(box, kBothPanels,
                       With(With(os, {"-e", "modal \"User Settings\"", "-e", "choose 3006 \"Entered Name\"", "-e",
                                      "type 3007 u1", "-e", "type 3009 pass1", "-e", "click 3001", "-e", "end", "-e",
                                      "click 1002"}),
                            kFixedHost));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.Setting(kPrefix + "JBAUserIDTextEditTicket"), "u1");
  // The remembered key must be missing from the job's settings and present in the preferences
  // file, so the value is stored in one place and not in both.
  EXPECT_EQ(first.Setting(kStore + "JBAUserIDTextEditReference"), "<absent>");
  const std::string prefs = accounttest::ReadFile(box.dir() + "/user-prefs/AnyApplication.CurrentHost.plist");
  EXPECT_NE(prefs.find(kStore + "JBAUserIDTextEditReference"), std::string::npos) << prefs;
  // The password is remembered in the secret store, never in the preferences.
  EXPECT_EQ(prefs.find("pass1"), std::string::npos);
  // The next dialog starts from them.
  HostRun second = Host(box, kBothPanels, With(os, kFixedHost));
  // No script runs this time, so "u1" and list value "2" (Entered Name) can only come from what
  // the first run stored. A fresh dialog would give "1" and the login name.
  EXPECT_EQ(second.Setting(kPrefix + "JBAUserIDTextEditTicket"), "u1");
  EXPECT_EQ(second.Setting(kPrefix + "JBAUserIDListCtrlTicket"), "2");
}

TEST(AccountB14Keys, FileDestinationWritesNoAccountingKeyAndOpensNoWindow) {
  Sandbox box;
  // The script still queues commands for the settings window and clicks 1002, so the test shows
  // that the click has no effect for a file destination, not merely that nobody clicked.
  HostRun run = Host(box, kBothPanels,
                     With({"--print", "--destination", "file", "-e", "modal \"User Settings\"", "-e",
                           "check 3017 on", "-e", "click 3001", "-e", "end", "-e", "click 1002"},
                          kFixedHost));
  ASSERT_EQ(run.status, 0) << run.err;
  // Searches the whole output for the common start of the accounting keys, so one that is not
  // listed here would be caught as well.
  EXPECT_EQ(run.out.find("JBA"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Job Authentication\" depth"), std::string::npos);
}

TEST(AccountB14Keys, AFailedStoreStillPrintsAndWritesTheKeys) {
  Sandbox box;
  // As administrator the values go to the any-user preferences, the location that is made
  // unwritable next.
  box.SetAdministrator(true);
  // The any-user preferences cannot be written: their folder is a file.
  accounttest::WriteFile(box.dir() + "/blocked", "x");
  // A directory cannot be created beneath a regular file, so the store fails whatever rights the
  // test process has. Removing permissions instead would not stop a run as root.
  box.SetEnv("ZOR_PREFS_SYSTEM_ROOT", box.dir() + "/blocked/prefs");
  HostRun run = Host(box, kBothPanels, With({"--print", "--os-release", "10.6.0"}, kFixedHost));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(run.Has("result: printed"));
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");
  EXPECT_EQ(run.Setting(kPrefix + "JBAIPAddressStringTicket"), "I0A000001");
}

TEST(AccountB14HostKeys, AddressChoice) {
  struct Case {
    const char* resolve;
    const char* address;
  } cases[] = {
      {"127.0.0.1,fe80::1%lo0,192.168.0.7", "IC0A80007"},
      {"192.168.0.7", "IC0A80007"},
      {"192.168.0.7,10.0.0.1", "IC0A80007"},  // the first IPv4 address wins
      {"::1,2001:db8::5", "620010db8000000000000000000000005"},
      {"2001:db8::5,10.0.0.1", "I0A000001"},  // an IPv4 address after IPv6 ones
      {"2001:db8::5,fe80::1", "620010db8000000000000000000000005"},
      {"127.0.0.1", ""},
      {"fail", ""},
      {"timeout", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolve);
    Sandbox box;
    // The arguments are spelled out instead of taken from kFixedHost, which already carries a
    // --resolve of its own.
    HostRun run = Host(box, kBothPanels,
                       {"--print", "--machine-name", "Mac", "--host-name", "host1", "--resolve", c.resolve});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAIPAddressStringTicket"), c.address);
    // Both names are expected in each row, also where the address is empty: a failed or timed-out
    // lookup costs the job its address and nothing else.
    EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), "host1");
    EXPECT_EQ(run.Setting(kPrefix + "JBAMacHostNameStringTicket"), "Mac");
  }
}

TEST(AccountB14Panel, HelpAndVersionLabel) {
  Sandbox box;
  HostRun run = Host(box, kBothPanels, With({"--dump", "-e", "panel 1", "-e", "help"}, kFixedHost));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("page book=\"Job Authentication Help\" page=\"JBA_Tessane00.htm\"")) << run.out;
  EXPECT_TRUE(run.Has("statictext tag=0 title=\"ver.1.4.0\" value=\"ver.1.4.0\" enabled=1 hidden=0")) << run.out;

  // A constraint-cache file that cannot be read adds a full stop.
  HostRun noCache = Host(box, kBothPanels, With({"--dump"}, kFixedHost),
                         "*ZRXCDFSetting: \"" + box.dir() + "/no-such-cache\"\n");
  EXPECT_TRUE(noCache.Has("title=\"ver.1.4.0.\"")) << noCache.out;
}

}  // namespace

// ---- Accounting windows -----------------------------------------------------

namespace {

std::vector<std::string> Seed(const std::vector<std::string>& pairs) { return accounttest::Seed(kPrefix, pairs); }

// The script file is overwritten on each call, so a test may run several scripts in one sandbox,
// one after the other.
HostRun Script(Sandbox& box, const std::string& script, std::vector<std::string> args) {
  accounttest::WriteFile(box.dir() + "/script.txt", script);
  args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  return Host(box, kBothPanels, With(args, kFixedHost));
}

// Queues the commands for the settings window, then clicks 1002 to open it. Commands must end with
// a newline, or "end" would run into the last of them.
std::string UserWindow(const std::string& commands) {
  return "modal \"User Settings\"\n" + commands + "end\nclick 1002\n";
}

// The last dump line of a view, from its tag on.
std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  // The space after the number keeps tag 300 from matching 3007. The search runs backwards because
  // a view may be dumped more than once and the latest state is wanted.
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  return run.out.substr(at, run.out.find('\n', at) - at);
}

// A password field as the dump shows it.
std::string Dots(size_t n) {
  // The bullet takes three bytes in UTF-8, so it is appended as a string; the fill constructor of
  // std::string repeats a single char only.
  std::string out;
  for (size_t i = 0; i < n; ++i) out += "\u2022";
  return out;
}

}  // namespace

TEST(AccountB14Windows, SettingsWindowHoldsTheIdentityControlsOnly) {
  Sandbox box;
  HostRun run = Script(box, UserWindow("  close\n"), {"--dump"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (int tag : {3001, 3002, 3003, 3004, 3005, 3017}) EXPECT_NE(ViewLine(run, "button", tag), "<none>") << tag;
  for (int tag : {3007, 3008, 3009}) EXPECT_NE(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3013, 3014, 3018, 3024}) EXPECT_EQ(ViewLine(run, "textfield", tag), "<none>") << tag;
  // The login name is chosen: the user ID is hidden, the login name shown
  // disabled.
  EXPECT_NE(ViewLine(run, "textfield", 3007).find("hidden=1"), std::string::npos);
  // The whole line is compared, so the value, the disabled state and the visibility are checked
  // together.
  EXPECT_EQ(ViewLine(run, "textfield", 3008), "textfield tag=3008 value=\"alice\" enabled=0 hidden=0");

  // Choosing "Entered Name" swaps the two fields: 3008 is hidden and 3007 shown, the reverse of
  // the run above.
  HostRun entered = Script(box, UserWindow("  choose 3006 \"Entered Name\"\n  close\n"), {"--dump"});
  EXPECT_NE(ViewLine(entered, "textfield", 3008).find("hidden=1"), std::string::npos);
  EXPECT_NE(ViewLine(entered, "textfield", 3007).find("hidden=0"), std::string::npos);
}

// Two different limits apply. Length is checked on OK, where "abc" is refused with Warning33,
// while the upper limit of 12 acts during typing: the 13th character is dropped, so OK sees a
// valid password and raises no warning.
TEST(AccountB14Windows, PasswordLengthOnOk) {
  const std::string twelve = "abcdefghij!~";
  struct Case {
    const char* name;
    std::string typed;
    bool refused;
    std::string written;  // the field's value after typing
  } cases[] = {
      {"three characters", "abc", true, "abc"},
      {"twelve printable characters", twelve, false, twelve},
      {"a thirteenth cannot be typed", twelve + "z", false, twelve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    // The close after OK ends a window that a refusal has kept open.
    HostRun run = Script(box, UserWindow("  type 3009 \"" + c.typed + "\"\n  click 3001\n  close\n"), {"--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has("Warning33"), c.refused) << run.out;
    // The dump masks the password, so the number of bullets is what can be compared: 12 of them
    // after 13 typed characters.
    EXPECT_NE(run.out.find("textfield tag=3009 value=\"" + Dots(c.written.size()) + "\""), std::string::npos)
        << run.out;
  }
}

TEST(AccountB14Windows, InputWindowBillingPasswordHelpAndKeys) {
  Sandbox box;
  // These two remembered values turn the input window on and the user settings off, so printing
  // asks for the identity. That is why the script needs no click to open the window.
  const std::vector<std::string> seeded =
      With({"--print", "--dump"}, Seed({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0"}));
  HostRun run = Script(box,
                       "modal \"Job Authentication\"\n  click 4003\n  type 4006 bob\n  type 4008 pass1\n"
                       "  type 4013 12a34567890123\n  click 4001\nend\n",
                       seeded);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(run.Has("result: printed"));
  // Digits only, at most 12.
  EXPECT_NE(run.out.find("textfield tag=4013 value=\"" + Dots(12) + "\""), std::string::npos) << run.out;
  EXPECT_TRUE(run.Has("page=\"EnterUD_Tessane00.htm\"")) << run.out;
  EXPECT_EQ(run.Setting(kPrefix + "JBAInputUserIDTextEditTicket"), "bob");
  EXPECT_EQ(run.Setting(kStore + "JBAInputUserIDTextEditReference"), "bob");
  const std::string billing = run.Setting(kPrefix + "JBAInputStoragePasswordTextEditTicket");
  EXPECT_FALSE(billing.empty());
  // The billing field got 12a34567890123. Without the letter that is 13 digits, cut to
  // 123456789012, so this searches for the text the field really held.
  EXPECT_EQ(run.out.find("123456789012"), std::string::npos) << "a password in the clear";
  // No last-input box: the input fields are remembered every time.
  EXPECT_EQ(run.Setting(kStore + "JBAInputUserPasswordTextEditReference"), "<absent>");  // secret store only
}
