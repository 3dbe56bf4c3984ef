// The account plug-in through the dialog host: which panels it offers,
// the accounting keys and remembered manage type, the destination and
// print-command rules, a failed store, and the host keys.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

// Two families of keys are built on this prefix. A print ticket key is the prefix plus a name,
// while a remembered value puts "Account_Printer" in front of it and has a name ending in
// "Reference".
const std::string kPrefix = "com.zor.qet.printsettings.";
// Each value is a product part and a page part joined by a hyphen. The cases of the first test
// show that a panel is offered when both parts resolve, and that an unknown part, a missing hyphen
// or an empty value drops it without touching the other panel.
const std::string kBothPanels =
    "*ZRXAccountingSettings: \"Default03-Default03\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
// Fixed machine answers, so no test depends on the machine it runs on.
const std::vector<std::string> kFixedHost = {"--machine-name", "Office Mac", "--host-name", "host1",
                                             "--resolve", "10.0.0.1"};


// Each case writes its enabling lines into a fresh PPD, runs the host on it and reads the answer
// from the summary headings, which appear for the panels that were offered.
TEST(AccountOffering, PanelsByAttributeNibAndHelpPage) {
  struct Case {
    const char* name;
    std::string enabling;
    bool accounting, printType;
  } cases[] = {
      {"both, accounting first", kBothPanels, true, true},
      {"longer attribute name", "*ZRXAccountingSettingsLong: \"Default03-Default03\"\n", true, false},
      {"product in another letter case still offered", "*ZRXAccountingSettings: \"default03-Default03\"\n",
       false, false},
      {"no help page for the page part", "*ZRXAccountingSettings: \"Default03-NoSuchPage\"\n", false, false},
      {"no nib for the product part", "*ZRXAccountingSettings: \"NoSuchProduct-Default03\"\n", false, false},
      {"value without a hyphen", "*ZRXAccountingSettings: \"Default03\"\n", false, false},
      {"empty value", "*ZRXAccountingSettings: \"\"\n", false, false},
      {"print type only", "*ZRXPrintTypeSettings: \"Tessane00-Tessane00\"\n", false, true},
      {"neither", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    HostRun run = box.Host(box.WritePPD(c.enabling), kFixedHost);
    EXPECT_EQ(run.Has("[summary \"Job Authentication\"]"), c.accounting) << run.out << run.err;
    EXPECT_EQ(run.Has("[summary \"Print Type\"]"), c.printType);
    if (c.accounting && c.printType) {
      // Order is compared by position in the output, which has a meaning only when both headings
      // were found, hence the condition. In a case with one panel, npos would take part in the
      // comparison.
      EXPECT_LT(run.out.find("[summary \"Job Authentication\"]"), run.out.find("[summary \"Print Type\"]"));
    }
  }
}

TEST(AccountOffering, HelpPageMissingLeavesOnlyThePrintTypePanel) {
  Sandbox box;
  // A copy of the bundle without the accounting panel's help page.
  const std::string bundle = box.dir() + "/account-m15.plugin";
  // The copy goes into the sandbox because the next step deletes a file from it, and the built
  // plug-in is shared by the other tests. A plug-in bundle is a directory tree, so the copy has to
  // be recursive to take in the help pages.
  std::filesystem::copy(accounttest::BuildDir() + "/plugins/account-m15.plugin", bundle,
                        std::filesystem::copy_options::recursive);
  // remove returns false instead of throwing when the path does not exist. If the help page gets
  // another name, nothing is deleted here and the test fails below because the accounting panel is
  // still offered.
  std::filesystem::remove(bundle + "/Contents/Resources/Help/JBA_Default03.htm");
  HostRun run = box.Host(box.WritePPD(kBothPanels), kFixedHost, bundle);
  EXPECT_FALSE(run.Has("[summary \"Job Authentication\"]")) << run.out;
  EXPECT_TRUE(run.Has("[summary \"Print Type\"]"));
}

// The popup counts its items from 0 and the manage type key counts from 1. The default, User
// Settings, is therefore item 1 in the dump and "2" in the ticket. The two list keys are written
// as "0" here, not left out.
TEST(AccountKeys, WithoutPromptBothListsWriteZeroAndTheManageTypeItsNumber) {
  Sandbox box;
  HostRun run = box.Host(box.WritePPD(kBothPanels), With({"--print", "--dump"}, kFixedHost));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");
  EXPECT_EQ(run.Setting(kPrefix + "JBAInfoListTicketKey"), "0");
  EXPECT_EQ(run.Setting(kPrefix + "JBAInfoSetListTicketKey"), "0");
  // Without the prompt the account-info list and its title are hidden.
  EXPECT_TRUE(run.Has("popup tag=1007 items=[\"User ID\",\"Billing ID\",\"Switchable\"] value=\"0\" enabled=0 hidden=1"))
      << run.out;
  EXPECT_TRUE(run.Has("Management: User Settings"));
}

// These destinations must let the print succeed with status 0 and still leave no trace of
// accounting. Searching for the bare "JBA" covers ticket keys and remembered values in one go, as
// both carry it in their names.
TEST(AccountKeys, PreviewAndFileDestinationsWriteNothingAndOpenNoWindow) {
  for (const char* destination : {"file", "preview"}) {
    SCOPED_TRACE(destination);
    Sandbox box;
    box.SetAdministrator(true);
    HostRun run = box.Host(box.WritePPD(kBothPanels), With({"--print", "--destination", destination}, kFixedHost));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("JBA"), std::string::npos) << run.out;
    EXPECT_FALSE(run.Has("window="));
  }
}

TEST(AccountKeys, ManageTypePopupIsDisabledOnceShown) {
  struct Case {
    const char* release;
    bool admin;
    bool enabled;
  } cases[] = {
      {"19.6.0", true, false},  // from 10.7 on: for everybody
      {"19.6.0", false, false},
      {"10.6.0", true, true},  // up to 10.6: only for non-administrators
      {"10.6.0", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.release) + (c.admin ? " admin" : " user"));
    Sandbox box;
    box.SetAdministrator(c.admin);
    HostRun run = box.Host(box.WritePPD(kBothPanels), With({"--dump", "--os-release", c.release}, kFixedHost));
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected text ends right after the enabled digit, so the check fixes the items, the
    // selected item and the enabled state but leaves the rest of the line open. Value "1" is User
    // Settings, the default when nothing is remembered.
    const std::string popup = std::string("popup tag=1001 items=[\"Administrator Settings\",\"User Settings\"] value=\"1\" enabled=") +
                              (c.enabled ? "1" : "0");
    EXPECT_TRUE(run.Has(popup)) << run.out;
  }
}

// The remembered number counts from 1 like the ticket key, and the popup counts from 0. A stored
// "1" thus selects item 0, Administrator Settings, and comes out again as ticket "1". The default
// would have given "2", so the result can only come from the stored value.
TEST(AccountKeys, RememberedManageTypeFromThePrintSettingsIsShownAndWritten) {
  Sandbox box;
  const std::string remembered = "Account_Printer" + kPrefix + "JBAManageTypeListReference";
  HostRun run = box.Host(box.WritePPD(kBothPanels),
                     With({"--print", "--dump", "--settings", remembered + "=1"}, kFixedHost));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("popup tag=1001 items=[\"Administrator Settings\",\"User Settings\"] value=\"0\"")) << run.out;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "1");
  EXPECT_TRUE(run.Has("Management: Administrator Settings"));
  // A non-administrator does not rewrite an any-user value.
  EXPECT_EQ(run.Setting(remembered), "1");

  // Bad remembered values leave the default.
  for (const char* bad : {"abc", "1.5", "", "99999999999", "0", "3", "-1"}) {
    // The valid numbers are 1 and 2, so 0 and 3 test both edges of the range. 99999999999 does not
    // fit in 32 bits, and "1.5" starts with a valid digit but must not be read as 1.
    SCOPED_TRACE(bad);
    HostRun other = box.Host(box.WritePPD(kBothPanels),
                         With({"--print", "--settings", remembered + "=\"" + bad + "\""}, kFixedHost));
    EXPECT_EQ(other.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2") << other.out << other.err;
  }
}

TEST(AccountKeys, AdministratorRemembersTheManageTypeUpTo106InThePreferences) {
  Sandbox box;
  box.SetAdministrator(true);
  const std::string ppd = box.WritePPD(kBothPanels);
  // Administrator on 10.6 is the combination in which the popup is enabled, so the script can pick
  // item 0, which is written as "1". The PPD and the sandbox are kept for the second run, which
  // has to find the preferences that this one leaves behind.
  HostRun first = box.Host(ppd, With({"--print", "--os-release", "10.6.0", "-e", "select 1001 0"}, kFixedHost));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.Setting(kPrefix + "JBAManageTypeListTicketKey"), "1");
  // Finding the key shows that the choice went to the any-user preferences, but says nothing of
  // its value. The second run supplies that: it selects nothing and still writes "1", where the
  // default would be "2".
  const std::string prefs = accounttest::ReadFile(box.dir() + "/system-prefs/AnyApplication.CurrentHost.plist");
  EXPECT_NE(prefs.find("Account_Printer" + kPrefix + "JBAManageTypeListReference"), std::string::npos) << prefs;
  // The next dialog starts from it.
  HostRun second = box.Host(ppd, With({"--print", "--os-release", "10.6.0"}, kFixedHost));
  EXPECT_EQ(second.Setting(kPrefix + "JBAManageTypeListTicketKey"), "1");
}

TEST(AccountKeys, AFailedStoreCancelsThePrintAndWritesNoKey) {
  Sandbox box;
  box.SetAdministrator(true);
  // The any-user preferences cannot be written: their folder is a file.
  accounttest::WriteFile(box.dir() + "/blocked", "x");
  // A folder cannot be created below a regular file, whatever rights the process has. Taking away
  // write permission would not do, because a test run as root could still write.
  box.SetEnv("ZOR_PREFS_SYSTEM_ROOT", box.dir() + "/blocked/prefs");
  HostRun run = box.Host(box.WritePPD(kBothPanels), With({"--print", "--os-release", "10.6.0"}, kFixedHost));
  // Status 3 is the host's answer for a cancelled print, the same one a cancelled input window
  // gives. Administrator and 10.6.0 are needed to get here, since that is where the manage type is
  // stored in these preferences.
  EXPECT_EQ(run.status, 3) << run.out << run.err;
  EXPECT_EQ(run.out.find("JBA"), std::string::npos) << run.out;
}

// ---- Host keys --------------------------------------------------------------

TEST(AccountHostKeys, AddressTexts) {
  struct Case {
    const char* resolve;
    const char* address;
  } cases[] = {
      {"10.0.0.1", "I0A000001"},
      {"192.168.1.10", "IC0A8010A"},
      {"::ffff:10.0.0.1", ""},  // read as dotted text: its first part is too long
      {"::1", "600000000000000000000000000000001"},
      {"2001:db8::1", "620010db8000000000000000000000001"},
      {"fe80::1%2", "6fe800000000000000000000000000001"},
      {"2001:db8::1,10.0.0.1", "620010db8000000000000000000000001"},  // the first of either family
      {"fail", ""},
      {"timeout", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolve);
    Sandbox box;
    HostRun run = box.Host(box.WritePPD(kBothPanels),
                       {"--print", "--machine-name", "Mac", "--host-name", "host1", "--resolve", c.resolve});
    // A failed or timed-out lookup must not stop the print. The address key is then written empty,
    // and the host name key keeps its value.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAIPAddressStringTicket"), c.address);
    EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), "host1");
  }
}

TEST(AccountHostKeys, MachineAndHostNames) {
  const std::string letters40(40, 'a');
  const std::string name70(70, 'h');
  // 31 ASCII bytes and a three-byte character across byte 32.
  const std::string across = std::string(31, 'm') + "\xE2\x82\xAC" + "tail";
  // The machine name is limited to 32 bytes and the host name to 64. A tab becomes one underscore,
  // and a three-byte apostrophe becomes three. The cut comes before that replacement and respects
  // whole characters: the name with a character across byte 32 ends after 31 letters, where the
  // opposite order would leave an underscore as byte 32.
  struct Case {
    std::string machine, host;
    std::string wantMachine, wantHost;
  } cases[] = {
      {"Office Mac", "host1", "Office Mac", "host1"},
      {letters40, "host1", std::string(32, 'a'), "host1"},
      {"Mac", name70, "Mac", std::string(64, 'h')},
      {"   ", "host1", "", "host1"},
      {"Mac\tBook", "host1", "Mac_Book", "host1"},
      {"Anna\xE2\x80\x99s Mac", "host1", "Anna___s Mac", "host1"},
      {across, "host1", std::string(31, 'm'), "host1"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    Sandbox box;
    HostRun run = box.Host(box.WritePPD(kBothPanels),
                       {"--print", "--machine-name", c.machine, "--host-name", c.host, "--resolve", "10.0.0.1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAMacHostNameStringTicket"), c.wantMachine);
    EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), c.wantHost);
    // The host keys are written whatever the names.
    EXPECT_EQ(run.Setting(kPrefix + "JBAIPAddressStringTicket"), c.host.empty() ? "" : "I0A000001");
  }
}

}  // namespace

namespace {

// Builds the PPD option whose default choice decides which accounting prompt applies. The five
// choices are fixed, so defaultChoice should be one of them.
std::string SelectID(const std::string& defaultChoice) {
  return "*OpenUI *ZRSelectID/Customised Prompt: PickOne\n*OrderDependency: 20 AnySetup *ZRSelectID\n"
         "*DefaultZRSelectID: " + defaultChoice + "\n"
         "*ZRSelectID UserID_AccountID/User ID and Account ID: \"\"\n*ZRSelectID UserID/User ID: \"\"\n"
         "*ZRSelectID AccountID/Account ID: \"\"\n*ZRSelectID None/None: \"\"\n*ZRSelectID Other/Other: \"\"\n"
         "*CloseUI: *ZRSelectID\n";
}

// The remembered item counts from 1: User ID, Billing ID, Switchable. The case number depends on
// both inputs, as "None" shows: it gives 8 with item 1 and 4 with item 3. Without the prompt
// option the same key holds "0".
TEST(AccountPrompt, CaseFollowsThePromptDefaultAndTheAccountInfoItem) {
  struct Case {
    const char* selectDefault;
    const char* infoItem;  // remembered account-info item
    const char* wantCase;
  } cases[] = {
      {"UserID_AccountID", "1", "5"}, {"UserID", "3", "2"}, {"AccountID", "2", "9"},
      {"None", "1", "8"},             {"None", "3", "4"},   {"Other", "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selectDefault) + " item " + c.infoItem);
    Sandbox box;
    const std::string remembered = "Account_Printer" + kPrefix + "JBAInfoListReference=" + c.infoItem;
    HostRun run = box.Host(box.WritePPD(kBothPanels, SelectID(c.selectDefault)),
                           With({"--print", "--dump", "--settings", remembered}, kFixedHost));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAInfoListTicketKey"), c.infoItem);
    EXPECT_EQ(run.Setting(kPrefix + "JBAInfoSetListTicketKey"), c.wantCase);
    // With the prompt the account-info list is shown, and summarised.
    EXPECT_TRUE(run.Has("popup tag=1007 items=[\"User ID\",\"Billing ID\",\"Switchable\"]"));
    EXPECT_FALSE(run.Has("\"Switchable\"] value=\"0\" enabled=0 hidden=1"));
    EXPECT_TRUE(run.Has("Account Information: ")) << run.out;
    // Case_8 fills the input window without showing it: nothing to set, so
    // the manage type and the settings button are disabled.
    const bool case8 = std::string(c.wantCase) == "8";
    // Comparing with case8 checks both directions: the settings button must be disabled in that
    // case and must not be disabled in the others.
    EXPECT_EQ(run.Has("button tag=1002 title=\"Settings...\" enabled=0"), case8) << run.out;
    // The print-time window opens for a job-input choice, and nothing here seeds
    // JBAUserInputRadioBtnReference=1, so no modal window may appear.
    EXPECT_FALSE(run.Has("[modal]\nwindow="));
  }
}

}  // namespace

namespace {

// Without a secret service (no session bus) a password an older release
// left in the clear in the print settings is not remembered, and it leaves
// the print settings all the same: it must not ride along with every job.
TEST(AccountKeys, WithoutASecretServiceAClearPasswordLeavesThePrintSettings) {
  Sandbox box;
  box.UnsetEnv("ZOR_SECRETS_BACKEND");
  // The address names a socket that does not exist, so the test finds no secret service even when
  // the machine running it has a live session bus.
  box.SetEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zor-no-bus");
  const std::string store = "Account_Printer" + kPrefix;
  // All three remembered passwords travel in one --settings argument, separated by spaces, so
  // store has to be repeated in front of each name.
  const std::vector<std::string> seeded = {
      "--settings", store + "JBAUserPasswordTextEditReference=Hunter2clear " + store +
                        "JBAAdminUserPasswordTextEditReference=Admin9clear " + store +
                        "PrintTypePasswordReference=4321"};
  // The settings are checked in both forms of output, the plain one and the one made with
  // --options, since a password could leave through either.
  for (const std::vector<std::string>& shown : {std::vector<std::string>{"--print"},
                                                std::vector<std::string>{"--print", "--options"}}) {
    HostRun run = box.Host(box.WritePPD(kBothPanels), With(With(shown, seeded), kFixedHost));
    ASSERT_EQ(run.status, 0) << run.err;
    // The first two entries are password values, the third is part of a key name. It matches
    // PrintTypePasswordReference, so the print type password is caught by its key and not by its
    // four digits, which might turn up elsewhere.
    for (const char* secret : {"Hunter2clear", "Admin9clear", "PasswordReference"})
      EXPECT_EQ(run.out.find(secret), std::string::npos) << secret << "\n" << run.out;
    EXPECT_EQ(run.err.find("Hunter2clear"), std::string::npos) << run.err;
  }
}

}  // namespace
