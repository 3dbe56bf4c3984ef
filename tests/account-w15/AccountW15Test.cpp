// The w15 account plug-in through the dialog host: the enabling switches,
// the RUV PDF-driver mode, the accounting panel without account-information
// lists, its printable-ASCII fields and the print date and time.
#include <gtest/gtest.h>

#include <filesystem>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

// Ticket settings are read back under this prefix and remembered values under kStore, which is
// built from it. PrintTypeReference, for example, is stored under "Account_Printer", then this
// prefix, then the name. Keep the declaration order: within one source file such strings are
// initialised top to bottom, so kStore needs kPrefix to exist first.
const std::string kPrefix = "com.zor.qoh.printsettings.";
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kBundle = accounttest::BuildDir() + "/plugins/account-w15.plugin";
// Each line ends in a newline because the tests append further PPD lines straight to this text.
const std::string kBoth =
    "*ZRXAccountingSettings: \"Default00-Default00\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
// These values are passed on each run, so that results do not depend on the machine running the
// test. The host name comes back in the ticket, where "host1" is expected.
const std::vector<std::string> kFixedHost = {"--machine-name", "Mac", "--host-name", "host1",
                                             "--resolve",      "10.0.0.1", "--login", "alice"};

// Pairs have the form "name=value" without the prefix, which is handed to the shared helper here.
// The result is a list of host arguments, to be joined to the others with With.
std::vector<std::string> Seed(const std::vector<std::string>& pairs) { return accounttest::Seed(kPrefix, pairs); }
// Builds a host script. The modal block stands before the click because it has to be in place when
// the click brings up the window. Each command must end in its own newline, or the closing "end"
// would run into the last one.
std::string UserWindow(const std::string& commands) {
  return "modal \"User Settings\"\n" + commands + "end\nclick 1002\n";
}

// Runs the host once in the given sandbox. The arguments are taken by value because the script
// option may be added to them. The script always goes to the same path in the sandbox, so runs
// that share a box must follow one another.
HostRun RunW15(Sandbox& box, const std::string& enabling, std::vector<std::string> args, const std::string& script = "",
            const std::string& bundle = kBundle) {
  // An empty script adds no --script option at all, so the host then runs without one.
  if (!script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  return box.Host(box.WritePPD(enabling), With(kFixedHost, args), bundle);
}

std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  // Searching from the end picks the last report of the view, which is its latest state if it was
  // printed more than once.
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  // If the line has no newline after it, find gives npos and the length becomes huge; substr then
  // cuts it to the end of the text.
  return run.out.substr(at, run.out.find('\n', at) - at);
}

const char* kAccounting = "[summary \"Job Authentication\"]";
const char* kPrintType = "[summary \"Print Type\"]";

// A missing switch counts as on, and the comparison is case-sensitive: "false" still offers the
// panel. Each switch hides its own panel and leaves the other alone.
TEST(AccountW15Offering, OnlyTheExactTextFalseSuppressesAPanel) {
  struct Case {
    const char* name;
    std::string extra;
    bool accounting, printType;
  } cases[] = {
      {"no switches", "", true, true},
      {"accounting False", "*ZRXEnableAccounting: \"False\"\n", false, true},
      {"accounting false (lower case) offers both", "*ZRXEnableAccounting: \"false\"\n", true, true},
      {"accounting True", "*ZRXEnableAccounting: \"True\"\n", true, true},
      {"print type False", "*ZRXEnablePrintType: \"False\"\n", true, false},
      {"both False", "*ZRXEnableAccounting: \"False\"\n*ZRXEnablePrintType: \"False\"\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh sandbox per case keeps one case's stored settings from reaching the next.
    Sandbox box;
    HostRun run = RunW15(box, kBoth + c.extra, {});
    // A failed ASSERT leaves the whole test, so the remaining cases are not run; the EXPECT checks
    // below let them go on.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has(kAccounting), c.accounting) << run.out;
    EXPECT_EQ(run.Has(kPrintType), c.printType);
  }
}

// The near misses are a trailing space, lower case, a longer name and no model at all. Each must
// leave the mode off, so neither trimming nor prefix matching is allowed.
TEST(AccountW15Offering, DeviceModelTessaneExactlyTurnsTheRUVModeOn) {
  // In the mode the manage-type list is unbound: no key, no remembered value.
  struct Case {
    const char* model;
    bool ruv;
  } cases[] = {{"Tessane", true}, {"Tessane ", false}, {"tessane", false}, {"Tessane00", false}, {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model ? c.model : "(none)");
    Sandbox box;
    // A null model leaves the PPD line out altogether, which differs from a line with an empty
    // value.
    const std::string model = c.model ? std::string("*ZRDeviceModel: \"") + c.model + "\"\n" : "";
    HostRun run = RunW15(box, kBoth + model, {"--print"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), c.ruv ? "<absent>" : "2") << run.out;
    // The host keys and the print date are written in either mode.
    EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), "host1");
    EXPECT_NE(run.Setting(kPrefix + "JBATssnPrintDateTicketKey"), "<absent>");
  }
}

// The model line alone is not enough. "Tessane" turns the mode on for Default00 in the test above,
// but here the product is Default03 and the manage-type key is still written.
TEST(AccountW15Offering, AProductWithoutARowHasTypeZeroAndTheModeOff) {
  Sandbox box;
  // A bundle copy with a nib and help page for "Default03", which the w15
  // table does not list.
  const std::string bundle = box.dir() + "/account-w15.plugin";
  // The recursive option is needed because the nib and help files lie in subfolders of the bundle.
  std::filesystem::copy(kBundle, bundle, std::filesystem::copy_options::recursive);
  const std::string res = bundle + "/Contents/Resources/";
  // Without an overwrite option, copy throws if the target exists, so this test fails as soon as
  // the bundle ships a Default03 nib of its own.
  std::filesystem::copy(res + "ZRPrintJBA_Default00.nib.json", res + "ZRPrintJBA_Default03.nib.json");
  std::filesystem::copy(res + "Help/JBA_Default00.htm", res + "Help/JBA_Default03.htm");
  HostRun run = RunW15(box, "*ZRXAccountingSettings: \"Default03-Default03\"\n*ZRDeviceModel: \"Tessane\"\n", {"--print"},
                    "", bundle);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has(kAccounting)) << run.out;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");  // bound: the mode is off
}

// The date is written month first: 03/05/2011 is 5 March. The second case is 55.4 seconds after
// the first; its 59.6 seconds must give 59, where rounding would move on to the next minute.
TEST(AccountW15Keys, NoAccountInformationKeysAndThePrintDateAndTime) {
  struct Case {
    const char* now;
    const char* date;
    const char* time;
  } cases[] = {
      {"@1299316024.2", "03/05/2011", "09:07:04"},
      {"@1299316079.6", "03/05/2011", "09:07:59"},  // truncated, never 09:07:60
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Sandbox box;
    // Must be set before the run. With UTC the expected hour is fixed: 1299316024 is 32824 seconds
    // into its day, which is 09:07:04.
    box.SetEnv("TZ", "UTC0");
    HostRun run = RunW15(box, kBoth + "*OpenUI *ZRSelectID/Prompt: PickOne\n*DefaultZRSelectID: None\n"
                                   "*ZRSelectID None: \"\"\n*CloseUI: *ZRSelectID\n",
                      {"--print", "--dump", "--now", c.now});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBATssnPrintDateTicketKey"), c.date);
    EXPECT_EQ(run.Setting(kPrefix + "JBATssnPrintTimeTicketKey"), c.time);
    // Even with a ZRSelectID prompt: no account-information or case list.
    EXPECT_EQ(run.Setting(kPrefix + "JBAInfoListTicketKey"), "<absent>");
    EXPECT_EQ(run.Setting(kPrefix + "JBAInfoSetListTicketKey"), "<absent>");
    // The two tag checks rest on the view report that --dump asks for; keep that argument, or they
    // would pass without proving anything.
    EXPECT_FALSE(run.Has("tag=1007"));
    EXPECT_FALSE(run.Has("tag=1008"));
    // Nor any billing, domain, account or check-box key.
    for (const char* absent : {"JBAStorageIDTextEditTicket", "JBADomainNameTextEditTicket",
                               "JBAAccountIDTextEditTicket", "JBALastInfoCheckboxTicket"})
      EXPECT_EQ(run.Setting(kPrefix + absent), "<absent>") << absent;
    // A key that must be there shows that the panel did write its settings, so the absences above
    // are not the result of an empty ticket.
    EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDListCtrlTicket"), "1");
  }
}

// Two ways in are covered: typing, where the field drops single characters and keeps the rest, and
// remembered values, which do not pass that filter and are judged only on OK.
TEST(AccountW15Windows, UserIDAndPasswordTakePrintableASCIIOnly) {
  Sandbox box;
  // Typed: the accented letter and the yen sign are refused on entry.
  HostRun typed = RunW15(box, kBoth, {"--print"},
                      UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 \"b\xC3\xA9r\"\n"
                                 "  type 3009 \"pa\xC2\xA5ss1\"\n  click 3001\n"));
  ASSERT_EQ(typed.status, 0) << typed.err;
  // Reading the remembered value rather than the ticket shows that OK accepted and stored the
  // filtered name.
  EXPECT_EQ(typed.Setting(kStore + "JBAUserIDTextEditReference"), "br") << typed.out;
  // "Warning3" is a prefix on purpose: it matches Warning32 and its neighbours, so none of them
  // may appear.
  EXPECT_FALSE(typed.Has("Warning3")) << typed.out;

  // Remembered values holding them fail on OK with the field's message.
  struct Case {
    const char* remembered;
    const char* message;
  } cases[] = {
      {"JBAUserIDTextEditReference=b\xC3\xA9r", "Warning32"},
      {"JBAUserIDTextEditReference=~ok!", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remembered);
    Sandbox b;
    // The password is typed in both cases so that only the user ID can fail. When OK is refused
    // the window stays open, and the close command then ends it. The "~" in the good value is the
    // last printable ASCII character.
    HostRun run = RunW15(b, kBoth, With({"--print"}, Seed({"JBAUserIDListCtrlReference=2", c.remembered})),
                      UserWindow("  type 3009 pass1\n  click 3001\n  close\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    if (c.message)
      EXPECT_TRUE(run.Has(c.message)) << run.out;
    else
      EXPECT_FALSE(run.Has("Warning3")) << run.out;
  }
}

TEST(AccountW15Windows, OnlyTheIdentityControlsExist) {
  Sandbox box;
  HostRun run = RunW15(box, kBoth, {"--print", "--dump"}, UserWindow("  close\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  for (int tag : {3007, 3008, 3009}) EXPECT_NE(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3013, 3014, 3018, 3024, 4011, 4015, 4017, 4021}) EXPECT_EQ(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3020, 3021, 3022, 4004, 4009}) EXPECT_EQ(ViewLine(run, "button", tag), "<none>") << tag;
}

// The two seeded radio values make the host ask at print time. The script therefore holds only the
// modal block, with no click to open the window.
TEST(AccountW15Windows, InputWindowAsksForUserIDAndPassword) {
  Sandbox box;
  const std::vector<std::string> seeded =
      With({"--print"}, Seed({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0"}));
  HostRun ok = RunW15(box, kBoth, seeded,
                   "modal \"Job Authentication\"\n  type 4006 bob\n  type 4008 pw12\n  click 4001\nend\n");
  ASSERT_EQ(ok.status, 0) << ok.err << ok.out;
  EXPECT_EQ(ok.Setting(kPrefix + "JBAInputUserIDTextEditTicket"), "bob");
  const std::string scrambled = ok.Setting(kPrefix + "JBAInputUserPasswordTextEditTicket");
  EXPECT_FALSE(scrambled.empty());
  // The typed password must not appear in clear anywhere in the output, not only in its ticket
  // setting.
  EXPECT_EQ(ok.out.find("pw12"), std::string::npos);
  EXPECT_EQ(ok.Setting(kPrefix + "JBAInputStorageIDTextEditTicket"), "<absent>");

  // Cancelling the window stops the print, which the host reports as exit status 3.
  HostRun cancel = RunW15(box, kBoth, seeded, "modal \"Job Authentication\"\n  click 4002\nend\n");
  EXPECT_EQ(cancel.status, 3) << cancel.out;
}

// The same remembered name gives Warning32 in the normal mode, so its absence here comes from the
// mode alone.
TEST(AccountW15Windows, RUVModeLeavesTheIdentityUnboundAndUnchecked) {
  Sandbox box;
  // A remembered user ID that would fail the check is neither loaded nor
  // judged: OK closes the window and nothing of the identity is written.
  HostRun run = RunW15(box, kBoth + "*ZRDeviceModel: \"Tessane\"\n",
                    With({"--print"}, Seed({"JBAUserIDListCtrlReference=2", "JBAUserIDTextEditReference=b\xC3\xA9r"})),
                    UserWindow("  click 3001\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.Has("Warning32")) << run.out;
  for (const char* absent : {"JBAUserIDTextEditTicket", "JBAUserPasswordTextEditTicket", "JBAUserIDListCtrlTicket",
                             "JBAUserSettingRadioBtnTicket", "JBAInputUserIDTextEditTicket"})
    EXPECT_EQ(run.Setting(kPrefix + absent), "<absent>") << absent;
}

}  // namespace

// ---------------------------------------------------------------------------
// Print-type panel

namespace {

// Leaves out the accounting line, so the tests below exercise the print-type panel by itself.
const std::string kPrintTypeOnly = "*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
// The product name is written twice around a dash: "Tessane00" gives "Tessane00-Tessane00".
std::string PrintTypeFor(const std::string& product) {
  return "*ZRXPrintTypeSettings: \"" + product + "-" + product + "\"\n";
}
// Here the window is opened by choosing the type in popup 101, so the modal block again comes
// before that choice.
std::string Secure(const std::string& commands) {
  return "modal PrintTypeSecurePrintWindow\n" + commands + "end\nchoose 101 \"Secure Print\"\n";
}
std::string Sample(const std::string& commands) {
  return "modal PrintTypeSamplePrintWindow\n" + commands + "end\nchoose 101 \"Sample Print\"\n";
}

TEST(PrintTypeW15, ThreePrintTypesOnly) {
  Sandbox box;
  HostRun run = RunW15(box, kPrintTypeOnly, {"--dump", "--print"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("popup tag=101 items=[\"Normal\",\"Secure Print\",\"Sample Print\"]")) << run.out;
  // A remembered delayed or mailbox type is not written.
  for (const char* remembered : {"4", "5"}) {
    SCOPED_TRACE(remembered);
    // The popup has three items, so 4 and 5 name nothing in it; the ticket must fall back to 1
    // instead of passing the number on.
    HostRun other = RunW15(box, kPrintTypeOnly, With({"--print"}, Seed({std::string("PrintTypeReference=") + remembered})));
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.Setting(kPrefix + "PrintTypeTicketKey"), "1") << other.out;
  }
}

// Type 3 with a user name is remembered, yet only the product type reaches the ticket. The second
// run, without the model line, proves that the same seeds are otherwise written.
TEST(PrintTypeW15, RUVModeWritesTheProductTypeAndNoneOfTheBoundKeys) {
  Sandbox box;
  HostRun run = RunW15(box, kPrintTypeOnly + "*ZRDeviceModel: \"Tessane\"\n",
                       With({"--print"}, Seed({"PrintTypeReference=3", "PrintTypeUserNameReference=abc",
                                               "DocumentNameTypeReference=2", "DocumentNameReference=doc"})));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Setting(kPrefix + "PrintTypeProductTypeTicketKey"), "0") << run.out;
  for (const char* absent : {"PrintTypeTicketKey", "DocumentNameTypeTicketKey", "DocumentNameTicketKey",
                             "PrintTypeUserNameTicketKey", "PrintTypePasswordTicketKey"})
    EXPECT_EQ(run.Setting(kPrefix + absent), "<absent>") << absent;
  EXPECT_EQ(run.Setting(kStore + "PrintTypeReference"), "3");  // not rewritten

  // The same printer without the mode writes them.
  HostRun normal = RunW15(box, kPrintTypeOnly,
                          With({"--print"}, Seed({"PrintTypeReference=3", "PrintTypeUserNameReference=abc"})));
  EXPECT_EQ(normal.Setting(kPrefix + "PrintTypeTicketKey"), "3") << normal.out;
  EXPECT_EQ(normal.Setting(kPrefix + "PrintTypeUserNameTicketKey"), "abc");
}

// The minimum can come from an attribute or from the default of a PPD option of the same name.
// With neither, or with a value such as "none" or "-3", it is 1, so an empty passcode is refused
// in those cases too.
TEST(PrintTypeW15, PasscodeMinimumFromZRPTPasswdLimit) {
  const std::string option = "*OpenUI *ZRPTPasswdLimit/Minimum: PickOne\n*DefaultZRPTPasswdLimit: 4\n"
                             "*ZRPTPasswdLimit 4: \"\"\n*CloseUI: *ZRPTPasswdLimit\n";
  struct Case {
    const char* name;
    std::string extra;
    const char* passcode;
    bool accepted;
  } cases[] = {
      {"none: empty refused", "", "", false},
      {"none: one digit", "", "1", true},
      {"none: twelve digits", "", "123456789012", true},
      {"attribute 6: five digits refused", "*ZRPTPasswdLimit: \"6\"\n", "12345", false},
      {"attribute 6: six digits", "*ZRPTPasswdLimit: \"6\"\n", "123456", true},
      {"attribute without a number: minimum 1", "*ZRPTPasswdLimit: \"none\"\n", "1", true},
      {"negative attribute: minimum 1", "*ZRPTPasswdLimit: \"-3\"\n", "", false},
      {"option 4: three digits refused", option, "123", false},
      {"option 4: four digits", option, "1234", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    // The quotes around the passcode let the empty case be typed as an argument. Only refused
    // cases add a close command, since an accepted passcode has already closed the window.
    HostRun run = RunW15(box, kPrintTypeOnly + c.extra, {"--print"},
                         Secure(std::string("  type 1022 abc\n  type 1026 \"") + c.passcode + "\"\n  click 5201\n" +
                                (c.accepted ? "" : "  close\n")));
    // A refused passcode keeps the setup window open with the message.
    EXPECT_EQ(run.Has("window=\"Print Type Setup\" key=\"Message60\""), !c.accepted) << run.out;
    // The bracketed marker must not show up in the output, whether or not a message was raised.
    EXPECT_FALSE(run.Has("[n]")) << run.out;
    if (c.accepted) {
      // An alert line directly below the section heading means that at least one alert was raised;
      // the heading alone is fine.
      EXPECT_FALSE(run.Has("[alerts]\nalert")) << run.out;
      EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), "2");
      EXPECT_NE(run.Setting(kPrefix + "PrintTypePasswordTicketKey"), "");
    }
  }
}

// Nine characters with one refused leaves eight in field 1012; thirteen with one refused leaves
// twelve in field 1015.
TEST(PrintTypeW15, ProductTessane00TakesEightASCIICharactersForTheUserName) {
  Sandbox box;
  // Typed: the ninth character and an accented letter are refused on entry.
  HostRun typed = RunW15(box, PrintTypeFor("Tessane00"), {"--dump"},
                         Sample("  type 1012 \"abcdefghi\"\n  type 1015 \"abcdefghijklm\"\n  close\n"));
  EXPECT_TRUE(typed.Has("type: 1 of 9 characters refused by the field")) << typed.out;
  EXPECT_TRUE(typed.Has("type: 1 of 13 characters refused by the field"));

  struct Case {
    const char* name;
    std::vector<std::string> remembered;
    const char* message;
  } cases[] = {
      {"accented user name", {"PrintTypeUserNameReference=b\xC3\xA9", "DocumentNameTypeReference=1"}, "Message43c"},
      {"empty user name", {"PrintTypeUserNameReference=", "DocumentNameTypeReference=1"}, "Message43c"},
      {"accented document name",
       {"PrintTypeUserNameReference=abc", "DocumentNameTypeReference=2", "DocumentNameReference=r\xC3\xA9sum\xC3\xA9"},
       "Message41b_o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox b;
    // Remembered values get past the typing filter, so it is OK that must catch them. The
    // document-name case seeds a valid user name, so that the user name check cannot be the one
    // that fails.
    HostRun run = RunW15(b, PrintTypeFor("Tessane00"), With({"--print"}, Seed(c.remembered)),
                         Sample("  click 5101\n  close\n"));
    EXPECT_TRUE(run.Has(std::string("key=\"") + c.message + "\"")) << run.out;
  }
}

TEST(PrintTypeW15, ProductTypeZeroCountsLatin1Widths) {
  Sandbox box;
  // Eight letters fit; seven and a half-width katakana (width 2) do not; the
  // copyright sign counts one; an accented letter is refused.
  auto again = [](const std::string& commands) {
    // Sample Print is already chosen after the first window, so later windows are opened with
    // button 103.
    return "modal PrintTypeSamplePrintWindow\n" + commands + "end\nclick 103\n";
  };
  HostRun run = RunW15(box, kPrintTypeOnly, {"--dump"},
                       Sample("  type 1012 abcdefgh\n  close\n") +
                           again("  clear 1012\n  type 1012 \"abcdefg\xEF\xBD\xB1\"\n  close\n") +
                           again("  clear 1012\n  type 1012 \"abcdef\xC2\xA9\"\n  close\n") +
                           again("  clear 1012\n  type 1012 \"\xC3\xA9\"\n  close\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.Has("line 2: type")) << run.out;
  EXPECT_TRUE(run.Has("1 of 8 characters refused by the field")) << run.out;
  // Leaves out the leading count so that it matches any number of refusals among the seven
  // characters.
  EXPECT_FALSE(run.Has("of 7 characters refused")) << run.out;
  EXPECT_TRUE(run.Has("1 of 1 characters refused by the field")) << run.out;
}

}  // namespace
