// The accounting windows through the dialog host: the settings windows'
// tables and checks, the keys and remembered values they write, the
// print-time input window and the case table.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

const std::string kPrefix = "com.zor.qet.printsettings.";
// Remembered values live under this longer prefix with names ending in "Reference", ticket keys
// under kPrefix with names ending in "Ticket". The tests compare the two, as a value can be
// written to the ticket without being remembered.
const std::string kStore = "Account_Printer" + kPrefix;
const std::vector<std::string> kFixedHost = {"--machine-name", "Mac", "--host-name", "host1", "--resolve",
                                             "10.0.0.1", "--login", "alice"};

// The same product name serves as product part and page part, so one name such as "Default03"
// selects both the panel's product data and its help page.
std::string Enabling(const std::string& product) {
  return "*ZRXAccountingSettings: \"" + product + "-" + product + "\"\n";
}
// The default is also listed as a choice of its own, so a value outside the four fixed ones would
// still name a choice that the PPD contains.
std::string SelectID(const std::string& def) {
  return "*OpenUI *ZRSelectID/Prompt: PickOne\n*DefaultZRSelectID: " + def +
         "\n*ZRSelectID UserID_AccountID: \"\"\n*ZRSelectID UserID: \"\"\n*ZRSelectID AccountID: \"\"\n"
         "*ZRSelectID None: \"\"\n*ZRSelectID " + def + ": \"\"\n*CloseUI: *ZRSelectID\n";
}
// The default need not be a plain number: "abc6def" is passed below to show that the minimum is
// taken from the digits in the text.
std::string MinDigits(const std::string& def) {
  return "*OpenUI *ZRMinDigitPasscode/Minimum: PickOne\n*DefaultZRMinDigitPasscode: " + def +
         "\n*ZRMinDigitPasscode " + def + ": \"\"\n*CloseUI: *ZRMinDigitPasscode\n";
}

// The tests fill this by position: product, extra PPD text, script, arguments, administrator. The
// first three are all strings, so changing their order here would still compile and would silently
// hand scripts to the PPD.
struct Options {
  std::string product = "Default00";
  std::string extraPPD;
  std::string script;
  std::vector<std::string> args;  // besides the fixed host answers
  bool admin = false;
};

// Takes pairs by their short names, such as JBAManageTypeListReference=1, and gives back host
// arguments that With can join to others.
std::vector<std::string> Seed(const std::vector<std::string>& pairs) { return accounttest::Seed(kPrefix, pairs); }

// The administrator flag is set again on each call, so several runs can share one sandbox without
// passing it on. The test's own arguments come last, after the fixed answers and the script, which
// lets a test replace a fixed answer: a second --login overrides "alice".
HostRun RunHost(Sandbox& box, const Options& o) {
  box.SetAdministrator(o.admin);
  std::vector<std::string> args = kFixedHost;
  if (!o.script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", o.script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  args.insert(args.end(), o.args.begin(), o.args.end());
  return box.Host(box.WritePPD(Enabling(o.product), o.extraPPD), args);
}

// The dump line of a view of a window, from its tag on.
std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  // The space after the number keeps a tag from matching a longer one that begins with the same
  // digits.
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  // Searching from the end takes the last dump of the view, which is its final state when the
  // output holds more than one.
  size_t at = run.out.rfind(head);
  // This text contains neither "enabled=1" nor "hidden=1", so Enabled and Hidden both answer false
  // for a view that was not dumped at all.
  if (at == std::string::npos) return "<none>";
  // When the line is the last one and has no newline, find returns npos. The length is then larger
  // than what is left, and substr stops at the end of the output.
  return run.out.substr(at, run.out.find('\n', at) - at);
}
bool Enabled(const HostRun& run, const std::string& kind, int tag) {
  return ViewLine(run, kind, tag).find("enabled=1") != std::string::npos;
}
bool Hidden(const HostRun& run, const std::string& kind, int tag) {
  return ViewLine(run, kind, tag).find("hidden=1") != std::string::npos;
}

// Opens the user settings window, runs the commands, ends with them.
std::string UserWindow(const std::string& commands) { return "modal \"User Settings\"\n" + commands + "end\nclick 1002\n"; }

// The two radios exclude each other: 3005 is job-info and 3017 job-input. In the scripts from
// UserWindow the modal block gives the commands for the window, and the click on 1002 after it
// opens that window. The runs end with "close" and not OK, so they commit nothing for the next
// one.
TEST(AccountSettingsWindow, RadiosDisableTheirFieldsAndTheInputRadioNeedsAValidUserID) {
  Sandbox box;
  // Job-info radio on: the three boxes are disabled, the fields are not.
  HostRun info = RunHost(box, {"Default00", "", UserWindow("  close\n"), {"--dump"}});
  ASSERT_EQ(info.status, 0) << info.err;
  for (int tag : {3020, 3021, 3022}) EXPECT_FALSE(Enabled(info, "button", tag)) << tag;
  EXPECT_TRUE(Enabled(info, "textfield", 3009));

  // Job-input radio on (user ID filled in): every identity field disabled.
  HostRun input = RunHost(box, {"Default00", "",
                                UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 u1\n  type 3009 pass1\n"
                                           "  check 3017 on\n  close\n"),
                                {"--dump"}});
  ASSERT_EQ(input.status, 0) << input.err;
  for (int tag : {3007, 3009, 3013, 3014, 3024, 3018}) EXPECT_FALSE(Enabled(input, "textfield", tag)) << tag;
  for (int tag : {3020, 3021, 3022}) EXPECT_TRUE(Enabled(input, "button", tag)) << tag;

  // An empty user ID refuses the job-input radio: its message, job-info stays.
  HostRun refused = RunHost(box, {"Default00", "",
                                  UserWindow("  choose 3006 \"Entered Name\"\n  check 3017 on\n  close\n"),
                                  {"--dump"}});
  EXPECT_TRUE(refused.Has("Warning32")) << refused.out;
  // The refusal has to leave the radios as a consistent pair. It is not enough that 3017 goes off
  // again, 3005 must be on as well.
  EXPECT_NE(ViewLine(refused, "button", 3005).find("value=\"1\""), std::string::npos);
  EXPECT_NE(ViewLine(refused, "button", 3017).find("value=\"0\""), std::string::npos);
}

TEST(AccountSettingsWindow, SourceListShowsTheLoginNameOrTheEnteredName) {
  Sandbox box;
  HostRun login = RunHost(box, {"Default00", "", UserWindow("  close\n"), {"--dump"}});
  EXPECT_TRUE(Hidden(login, "textfield", 3007));
  // The whole line is compared, so the login name must be visible and at the same time not
  // editable.
  EXPECT_EQ(ViewLine(login, "textfield", 3008), "textfield tag=3008 value=\"alice\" enabled=0 hidden=0");

  // Switching to the entered name hides the login name and empties the
  // password typed before.
  HostRun entered = RunHost(
      box, {"Default00", "", UserWindow("  type 3009 secret1\n  choose 3006 \"Entered Name\"\n  close\n"), {"--dump"}});
  EXPECT_TRUE(Hidden(entered, "textfield", 3008));
  EXPECT_FALSE(Hidden(entered, "textfield", 3007));
  // The value has to begin right after "textfield tag=3009 ", which is 19 characters long, so find
  // must return 19. The password was typed before the list was changed, and this shows that the
  // change cleared it.
  EXPECT_EQ(ViewLine(entered, "textfield", 3009).find("value=\"\""), std::string("textfield tag=3009 ").size())
      << ViewLine(entered, "textfield", 3009);
}

TEST(AccountSettingsWindow, LoginNameIsCheckedAndCutOnACharacterBoundary) {
  // An empty login name or one with a character that is not allowed becomes "UnknownUser" as a
  // whole. The last case replaces 33 letters by eleven three-byte characters, also 33 bytes, and
  // expects ten of them back: 30 bytes, without a piece of the eleventh.
  struct Case {
    std::string login, want;
  } cases[] = {
      {"", "UnknownUser"},
      {"b\xC3\xA9r", "UnknownUser"},  // é is not allowed
      {std::string(11 * 3, 'x').replace(0, 33, [] { std::string s; for (int i = 0; i < 11; ++i) s += "\xE3\x81\x82"; return s; }()),
       [] { std::string s; for (int i = 0; i < 10; ++i) s += "\xE3\x81\x82"; return s; }()},
  };
  for (const Case& c : cases) {
    Sandbox box;
    // This --login comes after the one in kFixedHost and takes its place. No window is opened, so
    // the check is made for a plain print too.
    HostRun run = RunHost(box, {"Default00", "", "", {"--print", "--login", c.login}});
    ASSERT_EQ(run.status, 0) << run.err;
    // The user and the administrator settings each have a login key, and both receive the same
    // checked name.
    EXPECT_EQ(run.Setting(kPrefix + "JBALoginTextEditTicket"), c.want);
    EXPECT_EQ(run.Setting(kPrefix + "JBAAdminLoginTextEditTicket"), c.want);
  }
}

TEST(AccountSettingsWindow, OkWritesEscapedTextScrambledPasswordsAndSummaries) {
  Sandbox box;
  HostRun run = RunHost(box, {"Default00", "",
                              UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 a,b\n  type 3009 pass1\n"
                                         "  type 3024 corp\n  click 3001\n"),
                              {"--print"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // The ticket holds the decimal code of each byte after a slash: a is 97, the comma 44, b 98. The
  // letters are coded along with the comma, while a user ID without special characters, such as
  // "u1" further down, is written as it is. The remembered value keeps the plain text.
  EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDTextEditTicket"), "/97/44/98");
  EXPECT_EQ(run.Setting(kStore + "JBAUserIDTextEditReference"), "a,b");
  const std::string scrambled = run.Setting(kPrefix + "JBAUserPasswordTextEditTicket");
  // The scrambled form itself is not fixed here. The test asks that something is written, that it
  // does not contain the password, and that the password is nowhere else in the output, remembered
  // values included.
  EXPECT_FALSE(scrambled.empty());
  EXPECT_EQ(scrambled.find("pass1"), std::string::npos);
  EXPECT_EQ(run.out.find("pass1"), std::string::npos) << "a password in the clear";
  EXPECT_EQ(run.Setting(kPrefix + "JBAAdminUserPasswordTextEditTicket"), "");  // empty stays empty
  // A non-administrator: the domain name is written, not remembered.
  EXPECT_EQ(run.Setting(kPrefix + "JBADomainNameTextEditTicket"), "corp");
  // Setting returns "<absent>" for a key that was not written and "" for one written empty, so
  // this check and the one for the administrator password above state different things.
  EXPECT_EQ(run.Setting(kStore + "JBADomainNameTextEditReference"), "<absent>");
  // Summary: the entered user ID, the password as dots; no boxes.
  EXPECT_TRUE(run.Has("User ID: a,b\n"));
  // The five characters of "pass1" appear as five dots, each the three-byte character U+FF65. The
  // line break at the end makes the number of dots exact.
  EXPECT_TRUE(run.Has("Password: \xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5\n")) << run.out;
  EXPECT_FALSE(run.Has("Mask account ID:"));
}

TEST(AccountSettingsWindow, CancelKeepsTheCommittedValues) {
  Sandbox box;
  HostRun run = RunHost(box, {"Default00", "",
                              UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 changed\n  click 3002\n"),
                              {"--print"}});
  ASSERT_EQ(run.status, 0) << run.err;
  // The key is still written after a cancel, with the committed value, which is empty here. The
  // list key "1" on the next line is the login name, the first item; Entered Name would be "2".
  EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDTextEditTicket"), "");
  EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDListCtrlTicket"), "1");
}

TEST(AccountSettingsWindow, FieldChecksOnOk) {
  struct Case {
    const char* name;
    std::string product, extraPPD, commands, message;
  } cases[] = {
      {"domain of spaces", "Default00", "", "  type 3024 \"   \"\n", "Warning35"},
      {"password of spaces is too short", "Default00", "", "  type 3009 \"   \"\n", "Warning33"},
      {"types 5 and 6: long password rule", "Default03", "", "  type 3009 \"\"\n  type 3024 \" \"\n", "Warning35"},
      {"billing password below the minimum", "Default00", MinDigits("4"), "  type 3014 123\n",
       "Enter a billing password of 4 to 12 digits."},
      {"minimum from the digits of the default", "Default00", MinDigits("abc6def"), "  type 3014 12345\n",
       "Enter a billing password of 6 to 12 digits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    // A refused OK leaves the window open, so the script needs "close" after it. Where the values
    // pass, as in the run called ok below, the click on 3001 ends the window and no "close"
    // follows.
    HostRun run = RunHost(box, {c.product, c.extraPPD, UserWindow(c.commands + "  click 3001\n  close\n"), {}});
    EXPECT_TRUE(run.Has(c.message)) << run.out;
  }
  // Passing values: no alert (an empty account ID passes; no minimum
  // without the PPD option; a huge minimum saturates and refuses).
  Sandbox box;
  HostRun ok = RunHost(box, {"Default00", "", UserWindow("  type 3009 pass1\n  type 3014 1\n  click 3001\n"), {}});
  EXPECT_FALSE(ok.Has("Warning")) << ok.out;
  EXPECT_FALSE(ok.Has("Enter a billing"));
  // Twenty nines fit neither 32 nor 64 bits. The password has the full 12 digits, so it can only
  // fail on the minimum. A number that wrapped around to something small or negative would have
  // let it pass.
  HostRun huge = RunHost(box, {"Default00", MinDigits("99999999999999999999"),
                               UserWindow("  type 3014 123456789012\n  click 3001\n  close\n"), {}});
  EXPECT_TRUE(huge.Has("Enter a billing password of 2147483647 to 12 digits.")) << huge.out;
}

TEST(AccountSettingsWindow, ProductDataForBillingIDPasswordAndBoxTitle) {
  Sandbox box;
  HostRun type1 = RunHost(box, {"Default01", "", UserWindow("  type 3013 123456789\n  close\n"), {"--dump"}});
  // For this product the billing ID holds eight characters: the ninth digit typed, the 9, is cut
  // off as it is entered.
  EXPECT_NE(ViewLine(type1, "textfield", 3013).find("value=\"12345678\""), std::string::npos);
  EXPECT_NE(ViewLine(type1, "button", 3021).find("\"Mask user ID\""), std::string::npos);
  HostRun type5 = RunHost(box, {"Default03", "", UserWindow("  type 3009 x\n  click 3001\n"), {"--dump"}});
  // "Warning3" is the common start of Warning32, Warning33 and Warning35, so one search rules out
  // all three. The same run shows that a password of one character passes for this product.
  EXPECT_FALSE(type5.Has("Warning3")) << type5.out;
  EXPECT_NE(ViewLine(type5, "button", 3021).find("\"Mask user ID and domain name\""), std::string::npos);
}

TEST(AccountSettingsWindow, NonAdministratorSeesTheAdministratorWindowDisabled) {
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin ? "admin" : "user");
    Sandbox box;
    // The remembered manage type 1 is what makes button 1002 open the administrator window. With
    // the default, 2, the click would open the user settings and the modal block would not match.
    HostRun run = RunHost(box, {"Default00", "", "modal \"Administrator Settings\"\n  close\nend\nclick 1002\n",
                                With({"--dump"}, Seed({"JBAManageTypeListReference=1"})), admin});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Enabled(run, "textfield", 2009), admin);
    EXPECT_EQ(Enabled(run, "button", 2005), admin);
    EXPECT_TRUE(Enabled(run, "button", 2001));
    EXPECT_TRUE(Enabled(run, "button", 2002));
  }
}

// ---------------------------------------------------------------------------
// Print-time input window


TEST(AccountInputWindow, OkPrintsWithTheMaskedValueCancelStopsThePrint) {
  Sandbox box;
  // Both radios are seeded as a pair, job-input on and job-info off. This is the state in which
  // printing opens the Job Authentication window, so the scripts need no click to open it.
  const std::vector<std::string> seeded =
      With({"--print"}, Seed({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0"}));
  HostRun ok = RunHost(box, {"Default00", "",
                             "modal \"Job Authentication\"\n  type 4015 bob\n  type 4008 pw12\n  type 4014 b1\n"
                             "  click 4001\nend\n",
                             seeded});
  ASSERT_EQ(ok.status, 0) << ok.err << ok.out;
  EXPECT_TRUE(ok.Has("result: printed"));
  EXPECT_EQ(ok.Setting(kPrefix + "JBAInputUserIDTextEditTicket"), "bob");
  EXPECT_EQ(ok.Setting(kStore + "JBAInputUserIDTextEditReference"), "bob");
  EXPECT_EQ(ok.Setting(kPrefix + "JBAInputStorageIDTextEditTicket"), "b1");
  EXPECT_FALSE(ok.Setting(kPrefix + "JBAInputUserPasswordTextEditTicket").empty());

  HostRun empty = RunHost(box, {"Default00", "", "modal \"Job Authentication\"\n  click 4001\n  close\nend\n", seeded});
  // OK without a user ID is refused with the same message as the job-input radio of the settings
  // window, and the window stays open until the script closes it.
  EXPECT_TRUE(empty.Has("Warning32")) << empty.out;

  HostRun cancel = RunHost(box, {"Default00", "", "modal \"Job Authentication\"\n  click 4002\nend\n", seeded});
  EXPECT_EQ(cancel.status, 3) << cancel.out;
  // Ticket key names end in "Ticket" and the seeded ones in "Reference", so this search finds
  // anything the cancelled print wrote without tripping over the seeds.
  EXPECT_EQ(cancel.out.find("Ticket"), std::string::npos) << cancel.out;  // only the seeded values
}

TEST(AccountInputWindow, LastInputBoxDecidesWhetherTheWindowStartsFromTheRememberedValues) {
  for (const char* last : {"1", "0"}) {
    SCOPED_TRACE(std::string("last input ") + last);
    Sandbox box;
    // "old" is seeded in both runs, so the difference between them comes from
    // JBALastInfoCheckboxReference alone: with 1 the user ID starts as "old", with 0 it starts
    // empty.
    HostRun run = RunHost(box, {"Default00", "", "modal \"Job Authentication\"\n  close\nend\n",
                                With({"--print", "--dump"},
                                     Seed({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0",
                                           std::string("JBALastInfoCheckboxReference=") + last,
                                           "JBAInputUserIDTextEditReference=old"}))});
    const bool on = std::string(last) == "1";
    // The masked field shows dots; its plain twin holds the same value.
    EXPECT_NE(ViewLine(run, "textfield", 4006).find(on ? "value=\"old\"" : "value=\"\""), std::string::npos)
        << run.out;
  }
}

TEST(AccountInputWindow, CasesHideInTheInputWindowAndDisableInTheSettingsWindow) {
  // UserID + Switch Enabled Text: Case_2, account ID hidden in the input
  // window and disabled in the settings window.
  Sandbox box;
  // The script serves two windows in turn: the click inside UserWindow opens the settings, then
  // printing opens the input window. User ID list item 2 with "u1" gives the settings an entered
  // user ID to work with.
  HostRun case2 = RunHost(box, {"Default00", SelectID("UserID"),
                                UserWindow("  close\n") + "modal \"Job Authentication\"\n  close\nend\n",
                                With({"--print", "--dump"},
                                     Seed({"JBAInfoListReference=3", "JBAUserInputRadioBtnReference=1",
                                           "JBAUserSettingRadioBtnReference=0", "JBAUserIDListCtrlReference=2",
                                           "JBAUserIDTextEditReference=u1"})),
                                true});
  EXPECT_FALSE(Enabled(case2, "textfield", 3018)) << case2.out;
  EXPECT_TRUE(Hidden(case2, "textfield", 4017));
  EXPECT_TRUE(Hidden(case2, "textfield", 4018));
  EXPECT_FALSE(Hidden(case2, "button", 4004));

  // None + User ID Fixed Text: Case_8, no window, remembered values written.
  HostRun case8 = RunHost(box, {"Default00", SelectID("None"), "",
                                With({"--print"}, Seed({"JBAInfoListReference=1", "JBAUserInputRadioBtnReference=1",
                                                        "JBAUserSettingRadioBtnReference=0",
                                                        "JBAInputStorageIDTextEditReference=77"}))});
  ASSERT_EQ(case8.status, 0) << case8.err;
  // The job-input radio is seeded, which would normally open the window. Case 8 suppresses it and
  // still writes the input keys from the remembered values, here the billing ID 77.
  EXPECT_FALSE(case8.Has("window=\"Job Authentication\""));
  EXPECT_EQ(case8.Setting(kPrefix + "JBAInputStorageIDTextEditTicket"), "77");
  EXPECT_EQ(case8.Setting(kPrefix + "JBAInfoSetListTicketKey"), "8");
  // Case_8: user ID "UnknownUser", user password and account ID empty.
  EXPECT_EQ(case8.Setting(kPrefix + "JBAUserIDTextEditTicket"), "UnknownUser");
}

TEST(AccountInputWindow, AccountInfoItemEmptiesOrReplacesTheSettingsKeys) {
  struct Case {
    const char* item;
    const char* userID;
    const char* billingID;
  } cases[] = {{"1", "u1", ""}, {"2", "UnknownUser", "b1"}};
  // Item 1 keeps the user ID and account ID and empties the billing ID. Item 2 does the reverse:
  // the billing ID stays, the account ID is emptied, and the user ID and login name become
  // "UnknownUser" instead of empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Sandbox box;
    HostRun run = RunHost(box, {"Default00", SelectID("UserID_AccountID"), "",
                                With({"--print"}, Seed({std::string("JBAInfoListReference=") + c.item,
                                                        "JBAUserIDTextEditReference=u1", "JBAStorageIDTextEditReference=b1",
                                                        "JBAAccountIDTextEditReference=a1",
                                                        "JBAUserIDListCtrlReference=2"}))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDTextEditTicket"), c.userID);
    EXPECT_EQ(run.Setting(kPrefix + "JBAStorageIDTextEditTicket"), c.billingID);
    // Expected empty for both items: the seeds fill the user settings' billing ID, and its value
    // must not show up under the administrator key.
    EXPECT_EQ(run.Setting(kPrefix + "JBAAdminStorageIDTextEditTicket"), "");
    EXPECT_EQ(run.Setting(kPrefix + "JBAAccountIDTextEditTicket"), std::string(c.item) == "2" ? "" : "a1");
    if (std::string(c.item) == "2") {
      EXPECT_EQ(run.Setting(kPrefix + "JBALoginTextEditTicket"), "UnknownUser");
    }
  }
}

// ---------------------------------------------------------------------------
// End to end: the options the dialog writes, read by the m15 prefilter.

TEST(AccountEndToEnd, PrefilterReadsTheSettingsAndInputWindowValues) {
  Sandbox box;
  // --options makes the host print the job options in the form that Prefilter hands to the filter,
  // so the dialog's keys and the filter's reading of them are tested against each other.
  HostRun settings = RunHost(box, {"Default03", "",
                                   UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 a,b\n  type 3009 secret1\n"
                                              "  click 3001\n"),
                                   {"--print", "--options"}});
  ASSERT_EQ(settings.status, 0) << settings.err;
  std::string printed = box.Prefilter("prefilter-m15", settings);
  // The comma is back in clear text. The dialog wrote this user ID as /97/44/98, so this also
  // shows that the filter undoes the coding.
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAU=a,b\""), std::string::npos) << printed;
  // For the password just the attribute name is checked, because its value is scrambled. The next
  // check makes sure that the clear text does not reach the printer data.
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOEP="), std::string::npos);
  EXPECT_EQ(printed.find("secret1"), std::string::npos);

  // The same attributes must come out when the values are typed at print time and not taken from
  // the settings. Field 4022 is the domain name, which arrives as @JOAD.
  HostRun input = RunHost(box, {"Default03", "",
                                "modal \"Job Authentication\"\n  type 4015 bob\n  type 4008 pw12\n  type 4022 corp\n"
                                "  type 4014 b1\n  click 4001\nend\n",
                                With({"--print", "--options"},
                                     Seed({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0"}))});
  ASSERT_EQ(input.status, 0) << input.err;
  printed = box.Prefilter("prefilter-m15", input);
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAU=bob\""), std::string::npos) << printed;
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOEP="), std::string::npos);
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAD=corp\""), std::string::npos);
  EXPECT_EQ(printed.find("pw12"), std::string::npos);
}

}  // namespace
