// The w15 account plug-in through the dialog host: the enabling switches,
// the RUV PDF-driver mode, the accounting panel without account-information
// lists, its printable-ASCII fields and the print date and time.
#include <gtest/gtest.h>

#include <filesystem>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;

namespace {

const std::string kPrefix = "com.zor.qoh.printsettings.";
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kBundle = accounttest::BuildDir() + "/plugins/account-w15.plugin";
const std::string kBoth =
    "*ZRXAccountingSettings: \"Default00-Default00\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
const std::vector<std::string> kFixedHost = {"--machine-name", "Mac", "--host-name", "host1",
                                             "--resolve",      "10.0.0.1", "--login", "alice"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Remembered values as print settings: one CUPS options string.
std::vector<std::string> Seed(const std::vector<std::string>& pairs) {
  std::string text;
  for (const std::string& p : pairs) text += (text.empty() ? "" : " ") + kStore + p;
  return {"--settings", text};
}
std::string UserWindow(const std::string& commands) {
  return "modal \"User Settings\"\n" + commands + "end\nclick 1002\n";
}

HostRun RunW15(Sandbox& box, const std::string& enabling, std::vector<std::string> args, const std::string& script = "",
            const std::string& bundle = kBundle) {
  if (!script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  return box.Host(box.WritePPD(enabling), With(kFixedHost, args), bundle);
}

std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  return run.out.substr(at, run.out.find('\n', at) - at);
}

const char* kAccounting = "[summary \"Job Authentication\"]";
const char* kPrintType = "[summary \"Print Type\"]";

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
    Sandbox box;
    HostRun run = RunW15(box, kBoth + c.extra, {});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Has(kAccounting), c.accounting) << run.out;
    EXPECT_EQ(run.Has(kPrintType), c.printType);
  }
}

TEST(AccountW15Offering, DeviceModelTessaneExactlyTurnsTheRUVModeOn) {
  // In the mode the manage-type list is unbound: no key, no remembered value.
  struct Case {
    const char* model;
    bool ruv;
  } cases[] = {{"Tessane", true}, {"Tessane ", false}, {"tessane", false}, {"Tessane00", false}, {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model ? c.model : "(none)");
    Sandbox box;
    const std::string model = c.model ? std::string("*ZRDeviceModel: \"") + c.model + "\"\n" : "";
    HostRun run = RunW15(box, kBoth + model, {"--print"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), c.ruv ? "<absent>" : "2") << run.out;
    // The host keys and the print date are written in either mode.
    EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), "host1");
    EXPECT_NE(run.Setting(kPrefix + "JBATssnPrintDateTicketKey"), "<absent>");
  }
}

TEST(AccountW15Offering, AProductWithoutARowHasTypeZeroAndTheModeOff) {
  Sandbox box;
  // A bundle copy with a nib and help page for "Default03", which the w15
  // table does not list.
  const std::string bundle = box.dir() + "/account-w15.plugin";
  std::filesystem::copy(kBundle, bundle, std::filesystem::copy_options::recursive);
  const std::string res = bundle + "/Contents/Resources/";
  std::filesystem::copy(res + "ZRPrintJBA_Default00.nib.json", res + "ZRPrintJBA_Default03.nib.json");
  std::filesystem::copy(res + "Help/JBA_Default00.htm", res + "Help/JBA_Default03.htm");
  HostRun run = RunW15(box, "*ZRXAccountingSettings: \"Default03-Default03\"\n*ZRDeviceModel: \"Tessane\"\n", {"--print"},
                    "", bundle);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has(kAccounting)) << run.out;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");  // bound: the mode is off
}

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
    EXPECT_FALSE(run.Has("tag=1007"));
    EXPECT_FALSE(run.Has("tag=1008"));
    // Nor any billing, domain, account or check-box key.
    for (const char* absent : {"JBAStorageIDTextEditTicket", "JBADomainNameTextEditTicket",
                               "JBAAccountIDTextEditTicket", "JBALastInfoCheckboxTicket"})
      EXPECT_EQ(run.Setting(kPrefix + absent), "<absent>") << absent;
    EXPECT_EQ(run.Setting(kPrefix + "JBAUserIDListCtrlTicket"), "1");
  }
}

TEST(AccountW15Windows, UserIDAndPasswordTakePrintableASCIIOnly) {
  Sandbox box;
  // Typed: the accented letter and the yen sign are refused on entry.
  HostRun typed = RunW15(box, kBoth, {"--print"},
                      UserWindow("  choose 3006 \"Entered Name\"\n  type 3007 \"b\xC3\xA9r\"\n"
                                 "  type 3009 \"pa\xC2\xA5ss1\"\n  click 3001\n"));
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.Setting(kStore + "JBAUserIDTextEditReference"), "br") << typed.out;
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
  HostRun run = RunW15(box, kBoth, {"--print", "--dump"},
                    UserWindow("  close\n") + "modal \"Job Authentication\"\n  close\nend\n");
  ASSERT_EQ(run.status, 0) << run.err;
  for (int tag : {3007, 3008, 3009}) EXPECT_NE(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3013, 3014, 3018, 3024, 4011, 4015, 4017, 4021}) EXPECT_EQ(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3020, 3021, 3022, 4004, 4009}) EXPECT_EQ(ViewLine(run, "button", tag), "<none>") << tag;
}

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
  EXPECT_EQ(ok.out.find("pw12"), std::string::npos);
  EXPECT_EQ(ok.Setting(kPrefix + "JBAInputStorageIDTextEditTicket"), "<absent>");

  HostRun cancel = RunW15(box, kBoth, seeded, "modal \"Job Authentication\"\n  click 4002\nend\n");
  EXPECT_EQ(cancel.status, 3) << cancel.out;
}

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
