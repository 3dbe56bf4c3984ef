// End to end: the options the b14 dialog writes (`pdehost --print
// --options`), read by the b14 prefilter, and the PJL the printer gets.
#include <gtest/gtest.h>

#include "Harness.h"

using HostRun = accounttest::Run;
using accounttest::Sandbox;

namespace {

const std::string kBothPanels =
    "*ZRXAccountingSettings: \"Tessane00-Tessane00\"\n*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
const std::string kMailbox100 = "*ZRXMailBoxSettings: \"100\"\n";
// Gives the passcode a minimum of 4 digits, which the 1234 of the secure case just meets.
const std::string kMinDigits4 =
    "*OpenUI *ZRMinDigitPasscode/Minimum: PickOne\n*DefaultZRMinDigitPasscode: 4\n"
    "*ZRMinDigitPasscode 4: \"\"\n*CloseUI: *ZRMinDigitPasscode\n";

// Runs the dialog with `script` (and remembered `settings`) and prints; the first output line is the
// job's options.
HostRun Dialog(Sandbox& box, const std::string& script, const std::vector<std::string>& settings) {
  accounttest::WriteFile(box.dir() + "/script.txt", script);
  std::vector<std::string> args = {"--print",     "--options", "--machine-name", "mac1",  "--host-name",
                                   "host1",       "--resolve", "192.0.2.7",      "--login", "alice",
                                   "--script",    box.dir() + "/script.txt"};
  args.insert(args.end(), settings.begin(), settings.end());
  // The PPD is the same for each case and enables both panels and the mailbox, so the cases differ
  // by script and remembered values alone.
  return box.Host(box.WritePPD(kBothPanels, kMailbox100 + kMinDigits4), args,
                  accounttest::BuildDir() + "/plugins/account-b14.plugin");
}

// Remembered accounting values of the printer, as the print settings carry
// them from 10.7 on.
std::vector<std::string> Remembered(const std::vector<std::string>& pairs) {
  return accounttest::Seed("com.zor.qoh.printsettings.", pairs);
}

// Adds the OK click inside the window block and then the click that opens the window, so a case
// lists just its field commands. An empty list confirms the window unchanged.
std::string UserSettings(const std::string& commands) {
  return "modal \"User Settings\"\n" + commands + "  click 3001\nend\nclick 1002\n";
}
// The window block goes before the choice, because choosing the item opens the window and the
// commands must be waiting by then. Unlike UserSettings, the caller supplies the OK click.
std::string Choose(const std::string& item, const std::string& window, const std::string& commands) {
  return "modal " + window + "\n" + commands + "end\nchoose 101 \"" + item + "\"\n";
}

TEST(AccountB14EndToEnd, PrefilterWritesWhatTheDialogChose) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> settings;
    // An entry that spans two or more PJL commands also checks that they follow each other
    // directly, in that order and with those line endings; some lines end in a bare newline and
    // others in CR LF. The two cases that type pass1 expect the same scrambled text although the
    // users differ.
    std::vector<std::string> lines;  // each found in the printed job
    // These catch a password in the clear and commands of another job kind. A plain mailbox job,
    // for instance, must not be marked PRIVATE, and an accounting job must hold nothing.
    std::vector<std::string> absent;
  } cases[] = {
      // Passwords reach the printer as the dialog scrambled them (the
      // printer unscrambles), never in the clear.
      {"user settings: entered user ID and password",
       UserSettings("  choose 3006 \"Entered Name\"\n  type 3007 u1\n  type 3009 pass1\n"),
       {},
       {"@PJL SET JOBATTR=\"@CNAM=mac1\"\n", "@PJL SET JOBATTR=\"@LUNA=alice\"\n",
        "@PJL SET JOBATTR=\"@HOAD=IC0000207\"\n", "@PJL SET JOBATTR=\"@JOAU=u1\"\r\n@PJL SET JOBATTR=\"@JOEP=FAwZAVU=\"\r\n"},
       {"pass1", "HOLD="}},
      {"user settings: login name, no password",
       UserSettings(""),
       {},
       {"@PJL SET JOBATTR=\"@JOAU=alice\"\r\n@PJL SET JOBATTR=\"@JOEP=\"\r\n"},
       {}},
      {"input window: user ID and password",
       "modal \"Job Authentication\"\n  type 4006 bob\n  type 4008 pass1\n  click 4001\nend\n",
       Remembered({"JBAUserInputRadioBtnReference=1", "JBAUserSettingRadioBtnReference=0"}),
       {"@PJL SET JOBATTR=\"@JOAU=bob\"\r\n@PJL SET JOBATTR=\"@JOEP=FAwZAVU=\"\r\n"},
       {"pass1"}},
      {"secure job",
       Choose("Secure Print", "PrintTypeSecurePrintWindow", "  type 1022 bob\n  type 1026 1234\n  click 5201\n"),
       {},
       {"@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET USERNAME=\"bob\"\r\n"
        "@PJL SET HOLDENCRYPTKEY=\"VV9ZRg==\"\r\n"},
       {"\"1234\"", "BOX"}},
      {"mailbox job with a password",
       Choose("Save to Mailbox", "PrintTypeMailBoxPrintWindow", "  type 1041 12\n  type 1042 99\n  click 5401\n"),
       {},
       {"@PJL SET HOLD=BOXSTORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET BOXNUMBER=12\r\n"
        "@PJL SET BOXENCRYPTKEY=\"XVQ=\"\r\n"},
       {"\"99\"", "@PRTM", "HOLD=STORE", "USERNAME"}},
      {"mailbox job without a password",
       Choose("Save to Mailbox", "PrintTypeMailBoxPrintWindow", "  type 1041 12\n  click 5401\n"),
       {},
       {"@PJL SET HOLD=BOXSTORE\n@PJL SET BOXNUMBER=12\r\n"},
       {"HOLDTYPE=PRIVATE", "BOXENCRYPTKEY", "@PRTM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox box;
    HostRun options = Dialog(box, c.script, c.settings);
    // Without this stop a failed dialog would hand the prefilter no usable options, and the
    // mismatches below would hide the real cause.
    ASSERT_EQ(options.status, 0) << options.err;
    const std::string printed = box.Prefilter("prefilter-b14", options);
    for (const std::string& line : c.lines)
      EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << options.out << "\n" << printed;
    // Absence is checked over the entire printed job, not just near the expected lines.
    for (const std::string& text : c.absent) EXPECT_EQ(printed.find(text), std::string::npos) << text << "\n" << printed;
  }
}

}  // namespace
