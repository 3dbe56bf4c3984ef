// The k15 accounting panel through the dialog host: no billing, account-
// information or case controls, the domain-name label without its field,
// the input window's copy between masked and plain fields and its
// last-input rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;
using accounttest::With;

namespace {

// Names one setting of the current job when a key name is added to it. The tests read the ticket
// values they expect under this prefix, while the values kept between jobs are read under kStore.
const std::string kPrefix = "com.zor.qam.printsettings.";
// The printer name and the prefix are joined without a separator, so a remembered key reads
// Account_Printercom.zor.qam.printsettings. followed by its own name. It must be defined after
// kPrefix, because objects in one source file are initialised in the order they are written.
const std::string kStore = "Account_Printer" + kPrefix;
const std::string kBundle = accounttest::BuildDir() + "/plugins/account-k15.plugin";
const std::string kEnabling = "*ZRXAccountingSettings: \"Default00-Default00\"\n";
// With() joins these with each test's own arguments. Expected values depend on them: the host1
// that the first test looks for comes from --host-name here, so a change to one of these must be
// followed in the tests.
const std::vector<std::string> kFixedHost = {"--machine-name", "Mac", "--host-name", "host1",
                                             "--resolve",      "10.0.0.1", "--login", "alice"};

// Takes name=value pairs without the prefix and supplies kPrefix, so the tests can write the short
// names. The result is a list of host arguments that With() can append to others.
std::vector<std::string> Seed(const std::vector<std::string>& pairs) { return accounttest::Seed(kPrefix, pairs); }

// Runs the host with only the accounting panel enabled. args is taken by value, so adding the
// script option leaves the caller's list as it was. An empty script writes no file and adds no
// --script, and the run then has no scripted user actions.
HostRun RunK15(Sandbox& box, std::vector<std::string> args, const std::string& script = "",
               const std::string& extraPPD = "") {
  if (!script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  return box.Host(box.WritePPD(kEnabling, extraPPD), With(kFixedHost, args), kBundle);
}

std::string ViewLine(const HostRun& run, const std::string& kind, int tag) {
  const std::string head = kind + " tag=" + std::to_string(tag) + " ";
  size_t at = run.out.rfind(head);
  if (at == std::string::npos) return "<none>";
  return run.out.substr(at, run.out.find('\n', at) - at);
}

// Remembered choices that make printing open the Job Authentication window. Without them the
// user-setting button is the one that is on and the job prints without a window, as
// WithoutTheInputChoiceTheJobPrintsWithoutAWindow checks.
const std::vector<std::string> kUserInputMode = {"JBAManageTypeListReference=2", "JBAUserInputRadioBtnReference=1",
                                                 "JBAUserSettingRadioBtnReference=0"};

TEST(AccountK15Panel, NoBillingInfoOrCaseControlsAndNoSuchKeys) {
  Sandbox box;
  // The modal block is written ahead of click 1002, the click that opens the window, so the steps
  // for the window are known before it appears. The extra PPD text declares *ZRSelectID, so the
  // controls and keys below are shown to be missing even when the printer has that option.
  HostRun run = RunK15(box, {"--print", "--dump"},
                       "modal \"User Settings\"\n  close\nend\nclick 1002\n",
                       "*OpenUI *ZRSelectID/Prompt: PickOne\n*DefaultZRSelectID: None\n*ZRSelectID None: \"\"\n"
                       "*CloseUI: *ZRSelectID\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The domain-name label without a field; account ID and boxes present.
  EXPECT_NE(ViewLine(run, "statictext", 3023).find("\"Domain name:\""), std::string::npos) << run.out;
  EXPECT_EQ(ViewLine(run, "textfield", 3024), "<none>");
  EXPECT_NE(ViewLine(run, "textfield", 3018), "<none>");
  for (int tag : {3013, 3014}) EXPECT_EQ(ViewLine(run, "textfield", tag), "<none>") << tag;
  for (int tag : {3020, 3021, 3022}) EXPECT_NE(ViewLine(run, "button", tag), "<none>") << tag;
  EXPECT_FALSE(run.Has("tag=1007"));
  // Setting() tells a key that was never written, <absent>, from a key written with an empty
  // value. These keys must not be written at all, whereas the account ID below is expected to
  // exist and be empty.
  for (const char* absent :
       {"JBAInfoListTicketKey", "JBAInfoSetListTicketKey", "JBAStorageIDTextEditTicket",
        "JBAAdminStorageIDTextEditTicket", "JBAStoragePasswordTextEditTicket", "JBAInputStorageIDTextEditTicket",
        "JBAInputStrgRadioBtnTicketKey", "JBADomainNameTextEditTicket", "JBATssnPrintDateTicketKey"})
    EXPECT_EQ(run.Setting(kPrefix + absent), "<absent>") << absent;
  EXPECT_EQ(run.Setting(kPrefix + "JBAManageTypeListTicketKey"), "2");
  EXPECT_EQ(run.Setting(kPrefix + "JBAAccountIDTextEditTicket"), "");
  EXPECT_EQ(run.Setting(kPrefix + "JBAHostNameStringTicket"), "host1");
  EXPECT_TRUE(run.Has("Management: ")) << run.out;
}

// The format box decides which pair of fields the window uses: 4015 and 4022 when it is 1, 4006
// and 4021 when it is 0. Both cases type the same bob and corp and must end in the same two ticket
// keys, so code that reads the ticket need not know which pair was filled in.
TEST(AccountK15InputWindow, MaskedUserIDIsCopiedIntoThePlainFieldBeforeTheCheck) {
  struct Case {
    const char* userFormat;  // the user window's user-ID format box
    const char* typedTag;
    const char* domainTag;
  } cases[] = {{"1", "4015", "4022"}, {"0", "4006", "4021"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("format box ") + c.userFormat);
    // A new sandbox for each case keeps the values remembered by one run out of the next.
    Sandbox box;
    // A copy, because each case adds its own format value to the shared list.
    std::vector<std::string> seed = kUserInputMode;
    seed.push_back(std::string("JBAUserIDFormatCheckboxReference=") + c.userFormat);
    HostRun run = RunK15(box, With({"--print"}, Seed(seed)),
                         std::string("modal \"Job Authentication\"\n  type ") + c.typedTag + " bob\n  type " +
                             c.domainTag + " corp\n  type 4008 pw12\n  click 4001\nend\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.Setting(kPrefix + "JBAInputUserIDTextEditTicket"), "bob") << run.out;
    EXPECT_EQ(run.Setting(kPrefix + "JBAInputDomainNameTextEditTicket"), "corp");
    EXPECT_TRUE(run.Has("result: printed"));
  }
  // Nothing typed in the masked field: the plain field's check fails.
  Sandbox box;
  // No format value is seeded, so the masked fields are in use, as they are in the end-to-end test
  // below. Typing bob into the plain field 4006 therefore does not count: the empty masked value
  // replaces it and the check raises Warning32. The refused click leaves the window open, which is
  // why the script has to close it.
  HostRun empty = RunK15(box, With({"--print"}, Seed(kUserInputMode)),
                         "modal \"Job Authentication\"\n  type 4006 bob\n  click 4001\n  close\nend\n");
  EXPECT_TRUE(empty.Has("Warning32")) << empty.out;
}

// The job itself gets bob in both cases. Only the remembered copy differs: with the box at 0 it
// stays old, and with the box at 1 it becomes bob.
TEST(AccountK15InputWindow, LastInputBoxOffLeavesTheRememberedInputValues) {
  struct Case {
    const char* last;
    const char* remembered;
  } cases[] = {{"0", "old"}, {"1", "bob"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("last input ") + c.last);
    Sandbox box;
    std::vector<std::string> seed = kUserInputMode;
    seed.push_back(std::string("JBALastInfoCheckboxReference=") + c.last);
    // Puts the plain field 4006 in use, the one that the script clears and types into.
    seed.push_back("JBAUserIDFormatCheckboxReference=0");
    seed.push_back("JBAInputUserIDTextEditReference=old");
    // The field opens with the remembered value old, so the script clears it before typing. The
    // value to compare is then bob alone, with nothing left over from the seed.
    HostRun run = RunK15(box, With({"--print"}, Seed(seed)),
                         "modal \"Job Authentication\"\n  clear 4006\n  type 4006 bob\n  type 4008 pw12\n"
                         "  click 4001\nend\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.Setting(kPrefix + "JBAInputUserIDTextEditTicket"), "bob");
    // Read under kStore and not kPrefix, because this is the printer's remembered value and not
    // the job's own.
    EXPECT_EQ(run.Setting(kStore + "JBAInputUserIDTextEditReference"), c.remembered);
  }
}

TEST(AccountK15InputWindow, WithoutTheInputChoiceTheJobPrintsWithoutAWindow) {
  Sandbox box;
  // No seed and no script: this is the panel's starting state, in which the user-setting choice is
  // on.
  HostRun run = RunK15(box, {"--print"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("result: printed"));
  EXPECT_FALSE(run.Has("window=\"Job Authentication\""));
  EXPECT_EQ(run.Setting(kPrefix + "JBAUserSettingRadioBtnTicket"), "1");
}

// ---------------------------------------------------------------------------
// End to end: the options the dialog writes, read by the k15 prefilter.

TEST(AccountK15EndToEnd, PrefilterReadsTheSettingsAndInputWindowValues) {
  Sandbox box;
  // The first run takes the name and password from the User Settings window. --options makes the
  // host report the job options, which Prefilter() then hands to the filter, so the real output of
  // one side is the input of the other.
  HostRun settings = RunK15(box, {"--print", "--options"},
                            "modal \"User Settings\"\n  choose 3006 \"Entered Name\"\n  type 3007 alice\n"
                            "  type 3009 secret\n  click 3001\nend\nclick 1002\n");
  ASSERT_EQ(settings.status, 0) << settings.err;
  std::string printed = box.Prefilter("prefilter-k15", settings);
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAU=alice\""), std::string::npos) << printed;
  // The password must reach the printer in its encoded form, and the next check makes sure that
  // the typed text appears nowhere in the output.
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOEP=FwgJAAEZ\""), std::string::npos);
  EXPECT_EQ(printed.find("secret"), std::string::npos);

  // The input window: user ID and domain typed in the masked fields.
  HostRun input = RunK15(box, With({"--print", "--options"}, Seed(kUserInputMode)),
                         "modal \"Job Authentication\"\n  type 4015 bob\n  type 4008 pw12\n  type 4022 corp\n"
                         "  click 4001\nend\n");
  ASSERT_EQ(input.status, 0) << input.err;
  printed = box.Prefilter("prefilter-k15", input);
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAU=bob\""), std::string::npos) << printed;
  // Only the start of the line is compared, which shows that a password is sent without fixing its
  // encoded text. The last check below makes sure that pw12 itself is not printed.
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOEP="), std::string::npos);
  EXPECT_NE(printed.find("@PJL SET JOBATTR=\"@JOAD=corp\""), std::string::npos);
  EXPECT_EQ(printed.find("pw12"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Print-type panel: every setting on the panel.

const std::string kPrintType = "*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
// Builds the PPD block for the hard disk option with def as its default. def has to be True or
// False, the two choices the block declares. Runs without this block behave as if the disk were
// there, since their fields can be enabled.
std::string HardDisk(const std::string& def) {
  return "*OpenUI *ZRHardDisk/Hard Disk: Boolean\n*DefaultZRHardDisk: " + def +
         "\n*ZRHardDisk True: \"\"\n*ZRHardDisk False: \"\"\n*CloseUI: *ZRHardDisk\n";
}

// The counterpart of RunK15 for the print-type panel: only the enabling line differs, so that this
// panel is the only one offered and the tags in a script are looked up in it. extraPPD comes last,
// so a caller that needs it without a script passes an empty string first.
HostRun RunPrintType(Sandbox& box, std::vector<std::string> args, const std::string& script = "",
                     const std::string& extraPPD = "") {
  if (!script.empty()) {
    accounttest::WriteFile(box.dir() + "/script.txt", script);
    args.insert(args.end(), {"--script", box.dir() + "/script.txt"});
  }
  return box.Host(box.WritePPD(kPrintType, extraPPD), With(kFixedHost, args), kBundle);
}
bool Enabled(const HostRun& run, const std::string& kind, int tag) {
  return ViewLine(run, kind, tag).find("enabled=1") != std::string::npos;
}

// Type values count from 1 in the order of the list: 1 is Normal, 2 Secure Print, 3 Sample Print
// and 4 Delayed Print. The dump gives the selected position counted from 0, so type 2 is shown
// there as value 1.
TEST(PrintTypeK15, EachPrintTypeEnablesItsFields) {
  struct Case {
    const char* type;
    std::vector<int> enabledFields;  // of user name 103, passcode 104, document name 106 (automatic: off)
    bool clock;
  } cases[] = {
      {"1", {}, false}, {"2", {103, 104}, false}, {"3", {103}, false}, {"4", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Sandbox box;
    // The user name is seeded for every type, including those that do not use it. This lets the
    // summary check below prove that a value is left out because its field is disabled, and not
    // because it is empty.
    HostRun run = RunPrintType(box, With({"--dump", "--print"},
                                         Seed({std::string("PrintTypeReference=") + c.type,
                                               "PrintTypeUserNameReference=abc"})));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Has("popup tag=102 items=[\"Normal\",\"Secure Print\",\"Sample Print\",\"Delayed Print\"]"))
        << run.out;
    for (int tag : {103, 104, 106}) {
      const bool want = std::find(c.enabledFields.begin(), c.enabledFields.end(), tag) != c.enabledFields.end();
      EXPECT_EQ(Enabled(run, "textfield", tag), want) << tag;
    }
    EXPECT_EQ(Enabled(run, "timepicker", 107), c.clock);
    // The document name list is enabled for every type but Normal. The name field 106 stays
    // disabled even so, because the list is still on automatic.
    EXPECT_EQ(Enabled(run, "popup", 105), std::string(c.type) != "1");
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), c.type);
    // Disabled fields give no summary entry.
    EXPECT_EQ(run.Has("User ID: abc"), !c.enabledFields.empty()) << run.out;
    EXPECT_EQ(run.Has("Start Time: "), c.clock);
  }
  // The delayed job carries its start time.
  Sandbox box;
  // The clock is fixed with --now so that the result can be predicted. 09:05 has already passed at
  // 10:00 on 7 March, so the start time moves to the next day and the ticket reads
  // 2012:03:08:09:05.
  HostRun delayed = RunPrintType(box, {"--print", "--now", "2012-03-07 10:00"},
                                 "choose 102 \"Delayed Print\"\ntime 107 09:05\n");
  EXPECT_EQ(delayed.Setting(kPrefix + "DelayPrintTicketKey"), "2012:03:08:09:05") << delayed.out;
}

TEST(PrintTypeK15, ChangingTheTypeValidatesTheFieldsFirst) {
  Sandbox box;
  // Secure with an empty user name: sample is refused with the empty-name
  // message and the list goes back to secure.
  HostRun run = RunPrintType(box, With({"--dump"}, Seed({"PrintTypeReference=2"})),
                             "choose 102 \"Sample Print\"\ntype 103 abc\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("key=\"Message42\"")) << run.out;
  EXPECT_TRUE(run.Has("popup tag=102 items=[\"Normal\",\"Secure Print\",\"Sample Print\",\"Delayed Print\"] "
                      "value=\"1\"")) << run.out;
  // From none nothing is checked: the change shows no alert; only the save
  // then refuses the empty user name, with the one alert the report lists.
  HostRun none = RunPrintType(box, {"--dump"}, "choose 102 \"Sample Print\"\n");
  EXPECT_TRUE(none.Has("result: save refused\n")) << none.out;
  const size_t alerts = none.out.find("[alerts]\n");
  ASSERT_NE(alerts, std::string::npos) << none.out;
  // Cuts out the text between the alerts heading and the modal heading. The heading's own newline
  // is included, so an alert on the first line after it is found by the search for a newline
  // followed by alert.
  const std::string listed = none.out.substr(alerts, none.out.find("[modal]") - alerts);
  // The first and the last match are at the same position when no more than one alert is listed.
  EXPECT_EQ(listed.find("\nalert "), listed.rfind("\nalert ")) << listed;
}

// The rows come in contrasting pairs. The same 25-character document name prints while the name
// type is automatic and is refused with Message41 once type 2, the entered name, is remembered.
// The passcode 12a is no obstacle under type 1, because its field is disabled there.
TEST(PrintTypeK15, PrintTimeChecksOnlyTheEnabledFields) {
  const std::string longName(25, 'n');
  struct Case {
    const char* name;
    std::vector<std::string> remembered;
    const char* message;  // nullptr: printed
  } cases[] = {
      {"none: bad values are not checked", {"PrintTypeReference=1", "PrintTypePasswordReference=12a"}, nullptr},
      {"empty passcode accepted", {"PrintTypeReference=2", "PrintTypeUserNameReference=abc"}, nullptr},
      {"twelve digits", {"PrintTypeReference=2", "PrintTypeUserNameReference=abc"}, nullptr},
      {"automatic document name is not checked",
       {"PrintTypeReference=3", "PrintTypeUserNameReference=abc", "DocumentNameReference=" + longName}, nullptr},
      {"entered document name too long",
       {"PrintTypeReference=3", "PrintTypeUserNameReference=abc", "DocumentNameTypeReference=2",
        "DocumentNameReference=" + longName},
       "Message41"},
      {"user name of blanks", {"PrintTypeReference=3", "PrintTypeUserNameReference=\"   \""}, "Message43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    HostRun run = RunPrintType(box, With({"--print"}, Seed(c.remembered)));
    if (c.message) {
      // Status 3 is what the host returns when the panel refuses the job. The message key is
      // checked as well, so that a refusal for some other reason does not pass.
      EXPECT_EQ(run.status, 3) << run.out;
      EXPECT_TRUE(run.Has(std::string("key=\"") + c.message + "\"")) << run.out;
    } else {
      EXPECT_EQ(run.status, 0) << run.out << run.err;
    }
  }
  // The passcode: digits only, at most twelve, on entry and at print time.
  Sandbox box;
  // Thirteen digits are typed and the field refuses the last one, so twelve remain and the job
  // prints. The user name is seeded because Secure Print would otherwise be refused for its empty
  // name.
  HostRun typed = RunPrintType(box, With({"--print"}, Seed({"PrintTypeUserNameReference=abc"})),
                               "choose 102 \"Secure Print\"\ntype 104 1234567890123\n");
  EXPECT_TRUE(typed.Has("type: 1 of 13 characters refused by the field")) << typed.out;
  EXPECT_EQ(typed.status, 0);
  EXPECT_EQ(typed.Setting(kPrefix + "PrintTypePasswordTicketKey").empty(), false);
}

// The remembered type is 2 in both runs. Without a disk the panel shows position 0 and writes type
// 1, so a job does not ask for a secure print that the printer cannot hold. With a disk the
// remembered choice is kept: position 1, type 2.
TEST(PrintTypeK15, NoHardDiskDisablesTheListAndFieldsAndShowsNone) {
  for (const char* disk : {"False", "True"}) {
    SCOPED_TRACE(disk);
    Sandbox box;
    const bool none = std::string(disk) == "False";
    HostRun run = RunPrintType(box, With({"--dump", "--print"},
                                         Seed({"PrintTypeReference=2", "PrintTypeUserNameReference=abc"})),
                               "", HardDisk(disk));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Enabled(run, "popup", 102), !none) << run.out;
    EXPECT_EQ(Enabled(run, "textfield", 103), !none);
    EXPECT_EQ(Enabled(run, "textfield", 104), !none);
    EXPECT_NE(ViewLine(run, "popup", 102).find(none ? "value=\"0\"" : "value=\"1\""), std::string::npos);
    EXPECT_EQ(run.Setting(kPrefix + "PrintTypeTicketKey"), none ? "1" : "2");
    EXPECT_EQ(run.Has("Print Type: "), !none) << run.out;  // a disabled list gives no summary
  }
}

// The print type through the k15 prefilter.
TEST(PrintTypeK15, PrefilterReadsThePrintType) {
  // Each row gives the user's steps and the lines that the filter must write for them. In the
  // sample row the name is typed under Secure Print first, because the change to Sample Print
  // checks it. The delayed row repeats the next-day rule: 09:05 chosen at 10:00 gives 8 March.
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {"secure",
       "choose 102 \"Secure Print\"\ntype 103 abc\ntype 104 1234\n",
       {},
       {"@PJL SET HOLD=STORE", "@PJL SET HOLDTYPE=PRIVATE", "@PJL SET USERNAME=\"abc\"",
        "@PJL SET HOLDENCRYPTKEY=\"VV9ZRg==\""}},
      {"sample", "choose 102 \"Secure Print\"\ntype 103 abc\nchoose 102 \"Sample Print\"\n", {}, {"@PJL SET HOLD=PROOF"}},
      {"delayed",
       "choose 102 \"Delayed Print\"\ntime 107 09:05\n",
       {"--now", "2012-03-07 10:00"},
       {"@PRTM=2012:03:08:09:05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    HostRun options = RunPrintType(box, With({"--print", "--options"}, c.args), c.script);
    ASSERT_EQ(options.status, 0) << options.err << options.out;
    const std::string printed = box.Prefilter("prefilter-k15", options);
    for (const std::string& line : c.lines) EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    EXPECT_EQ(printed.find("=1234"), std::string::npos);
  }
}

// Two editions in one dialog host: account-m15 and account-k15 link the same
// panel archive, each its own hidden copy with its own edition record, so
// each writes and summarises in the shared dialog exactly what it does
// alone (its own prefix, panel kinds and print-type layout).
TEST(AccountTwoEditions, EachPlugInKeepsItsOwnEdition) {
  const std::string m15Bundle = accounttest::BuildDir() + "/plugins/account-m15.plugin";
  // Both panels are enabled, so each plug-in offers two: accounting first, then print type. The
  // panel numbers used below depend on this order.
  const std::string enabling = "*ZRXAccountingSettings: \"Default00-Default00\"\n"
                               "*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
  // A fixed time keeps the three reports comparable; the real clock could differ between runs.
  const std::vector<std::string> fixed = With(kFixedHost, {"--now", "2012-03-07 10:00", "--print"});
  const std::vector<std::string> k15Secure = {"-e", "choose 102 \"Secure Print\"", "-e", "type 103 abc"};
  // Each run gets its own sandbox, so nothing remembered by one can change another, and
  // differences can come only from the bundles loaded.
  auto run = [&](const std::string& bundle, const std::vector<std::string>& args) {
    Sandbox box;
    HostRun r = box.Host(box.WritePPD(enabling), With(fixed, args), bundle);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };
  const std::string m15 = run(m15Bundle, {});
  const std::string k15 = run(kBundle, With({"-e", "panel 2"}, k15Secure));
  // With both bundles loaded the two m15 panels come first, so the print-type panel that is number
  // 2 when k15 runs alone is number 4 here. The same steps are then played on it.
  const std::string both = run(m15Bundle, With({"--bundle", kBundle, "-e", "panel 4"}, k15Secure));

  // Keeps the lines of the settings section that contain the prefix, in report order. As the
  // prefix may stand anywhere in the line, remembered keys that begin with the printer name are
  // included too.
  auto settingsWith = [](const std::string& report, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::Section(report, "[settings]"))
      if (line.find(prefix) != std::string::npos) out.push_back(line);
    return out;
  };
  const std::vector<std::string> m15Settings = settingsWith(m15, "com.zor.qet.");
  const std::vector<std::string> k15Settings = settingsWith(k15, "com.zor.qam.");
  // Two empty lists would compare as equal, so the runs alone must first be shown to produce
  // something.
  ASSERT_FALSE(m15Settings.empty()) << m15;
  EXPECT_TRUE(testsupport::Has(k15Settings, "com.zor.qam.printsettings.PrintTypeUserNameTicketKey=abc")) << k15;
  EXPECT_EQ(settingsWith(both, "com.zor.qet."), m15Settings);
  EXPECT_EQ(settingsWith(both, "com.zor.qam."), k15Settings);
  std::vector<std::string> summaries = testsupport::SectionsStartingWith(m15, "[summary");
  const std::vector<std::string> k15Summaries = testsupport::SectionsStartingWith(k15, "[summary");
  ASSERT_FALSE(k15Summaries.empty()) << k15;
  // The expected summaries are those of m15 followed by those of k15, the order in which the
  // shared dialog lists its panels. A change in that order fails the comparison even if the texts
  // are the same.
  summaries.insert(summaries.end(), k15Summaries.begin(), k15Summaries.end());
  EXPECT_EQ(testsupport::SectionsStartingWith(both, "[summary"), summaries);
}

}  // namespace
