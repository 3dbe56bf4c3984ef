// The colour-accounting panel in the dialog host: where it restores from
// (system version, remembered values, print settings), the administrator
// and user modes, the settings windows' validation and Cancel, the summary,
// and who may write the any-user values and the administrator's password.
// Runs under a private Secret Service (scripts/with-secret-service.sh).
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "Harness.h"
#include "platform/secrets/Secrets.h"

namespace {

namespace fs = std::filesystem;
using namespace quill_test;

// The scrambled form the print settings carry.
std::string Scrambled(const std::string& plain) {
  unsigned char x[256];
  int xl = 0;
  KBWEncrypt(reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()), x, &xl, 256);
  char b64[400];
  int bl = 0;
  KBWBinToB64(x, xl, b64, &bl, 400);
  return std::string(b64, static_cast<size_t>(bl));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A group the process user belongs to (its primary group): naming it as the
// administrator group makes the user an administrator.
std::string OwnGroup() {
  struct group* g = getgrgid(getgid());
  return g ? g->gr_name : "root";
}

// One printer per test, so remembered values never cross tests.
std::string PrinterID() {
  return std::string("Colour_Printer_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Run under the private Secret Service (else the plug-ins keep passwords in
// an in-memory store that ends with each pdehost run).
bool ServiceRun() { return !Env("ZOR_SECRET_SERVICE_TEST").empty(); }

class JobAccount : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quill-jobaccount-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "user");
    fs::create_directories(dir_ / "system");
    std::ifstream in(Env("ZOR_FIXTURES") + "/quill/quill.ppd");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ppd_ = (dir_ / "quill.ppd").string();
    std::ofstream(ppd_) << text << "*ZRJAUsePassword: \"True\"\n";
    text += "*ZRJAUsePassword: \"True\"\n*ZRJAPasswdLimit: \"1,6\"\n";
    limitsPpd_ = (dir_ / "limits.ppd").string();
    std::ofstream(limitsPpd_) << text;
  }
  void TearDown() override { fs::remove_all(dir_); }

  struct Options {
    std::vector<std::string> script;
    std::string settings;
    std::string release;        // empty: the default (newer than 10.7)
    bool admin = false;         // the process user is an administrator
    std::string ppd;            // empty: the fixture with password support
  };

  HostRun Host(const Options& o) {
    std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--ppd", o.ppd.empty() ? ppd_ : o.ppd,
                                     "--bundle", Env("ZOR_JOBACCOUNT_BUNDLE"), "--printer", PrinterID(),
                                     "--script", "/dev/null", "--dump"};
    for (const auto& line : o.script) {
      args.push_back("-e");
      args.push_back(line);
    }
    if (!o.settings.empty()) args.insert(args.end(), {"--settings", o.settings});
    if (!o.release.empty()) args.insert(args.end(), {"--os-release", o.release});
    return RunHost(args, {{"ZOR_PREFS_ROOT", (dir_ / "user").string()},
                          {"ZOR_PREFS_SYSTEM_ROOT", (dir_ / "system").string()},
                          {"ZOR_ADMIN_GROUP", o.admin ? OwnGroup() : "zor-no-such-group"}});
  }

  std::string ViewLine(const std::string& report, int tag) {
    const std::string needle = " tag=" + std::to_string(tag) + " ";
    for (const auto& l : Section(report, "[view \"Colour Accounting\"]"))
      if (l.find(needle) != std::string::npos) return l;
    return "";
  }

  std::vector<std::string> AlertMessages(const std::string& report) {
    std::vector<std::string> messages;
    for (const auto& l : Section(report, "[alerts]")) {
      size_t at = l.find("message=\"");
      if (at == std::string::npos) continue;
      at += 9;
      messages.push_back(l.substr(at, l.find('"', at) - at));
    }
    return messages;
  }

  std::string UserPrefs() { return ReadFile((dir_ / "user/AnyApplication.CurrentHost.plist").string()); }
  std::string SystemPrefs() { return ReadFile((dir_ / "system/AnyApplication.CurrentHost.plist").string()); }

  fs::path dir_;
  std::string ppd_, limitsPpd_;
};

TEST_F(JobAccount, NewerSystemsRestoreFromThePrintSettingsOrDefaults) {
  HostRun r = Host({{}, "", "", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "JBAManageTypeListTicketKey"), "2");  // user mode
  EXPECT_EQ(Setting(r.out, "JBAUserIDTextEditTicket"), "UnknownUser");
  EXPECT_EQ(Setting(r.out, "JBAVersion"), "201");

  r = Host({{}, kPrefix + "JBAManageTypeListTicketKey=1 " + kPrefix + "JBAAdminGroupIDTextEditTicket=/97/44/98 " +
                    kPrefix + "JBAUserPasswordTextEditTicket=" + Scrambled("secret"), "", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ViewLine(r.out, 1001).find("value=\"0\""), std::string::npos) << r.out;  // administrator mode
  // Not an administrator on a newer system: the settings stay closed.
  EXPECT_NE(ViewLine(r.out, 1002).find("enabled=0"), std::string::npos);
  EXPECT_EQ(Setting(r.out, "JBAAdminGroupIDTextEditTicket"), "/97/44/98");
  EXPECT_EQ(Setting(r.out, "JBAUserPasswordTextEditTicket"), Scrambled("secret"));

  // Switching to user mode opens them.
  r = Host({{"select 1001 1"}, kPrefix + "JBAManageTypeListTicketKey=1", "", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ViewLine(r.out, 1002).find("enabled=1"), std::string::npos);
  EXPECT_EQ(Setting(r.out, "JBAManageTypeListTicketKey"), "2");
}

TEST_F(JobAccount, On106OnlyAnAdministratorWritesTheAnyUserValues) {
  const std::vector<std::string> script = {
      "select 1001 0",
      "modal adminWindow", "  type 2001 Finance", "  type 2004 pw1234", "  click 2005", "end",
      "click 1002",
      "select 1001 0"};  // the mode pop-up remembers the values
  const std::string key = PrinterID() + kPrefix + "JBAAdminUserPasswordTextEditTicket";

  // Not an administrator: the administrator settings stay closed, and nothing
  // of them is remembered even when the print settings bring them.
  Options user{{"select 1001 0"}, kPrefix + "JBAAdminGroupIDTextEditTicket=Sales " + kPrefix +
                                      "JBAAdminUserPasswordTextEditTicket=" + Scrambled("pw9999"),
               "10.8.0", false, ""};
  HostRun r = Host(user);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ViewLine(r.out, 1002).find("enabled=0"), std::string::npos);
  EXPECT_EQ(SystemPrefs().find("Sales"), std::string::npos);
  std::string secret;
  if (ServiceRun()) {
    EXPECT_EQ(zor::secrets::LookupSecret(key, zor::secrets::Scope::Any, &secret), zor::secrets::kSecretNotFound);
  }
  EXPECT_NE(UserPrefs().find("JBAUserIDTextEditTicket"), std::string::npos);  // the user's own values are

  // An administrator: shared values in the any-user preferences, the
  // password in the secret store only.
  r = Host({script, "", "10.8.0", true, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string shared = SystemPrefs();
  EXPECT_NE(shared.find("Finance"), std::string::npos) << shared;
  EXPECT_NE(shared.find(PrinterID() + kPrefix + "JBAManageTypeListTicketKey"), std::string::npos);
  if (ServiceRun()) {
    ASSERT_EQ(zor::secrets::LookupSecret(key, zor::secrets::Scope::Any, &secret), zor::noErr);
    EXPECT_EQ(secret, "pw1234");
  }
  EXPECT_EQ(shared.find("pw1234"), std::string::npos);
  EXPECT_EQ(shared.find(Scrambled("pw1234")), std::string::npos);
  EXPECT_EQ(UserPrefs().find("pw1234"), std::string::npos);

  // The next panel on 10.6 restores them, whatever the print settings say.
  r = Host({{}, kPrefix + "JBAManageTypeListTicketKey=2", "10.8.0", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "JBAManageTypeListTicketKey"), "1");
  EXPECT_EQ(Setting(r.out, "JBAAdminGroupIDTextEditTicket"), "Finance");
  // The password comes back from the secret store (the in-memory store of
  // the plain run ends with each pdehost).
  if (ServiceRun()) {
    EXPECT_EQ(Setting(r.out, "JBAAdminUserPasswordTextEditTicket"), Scrambled("pw1234"));
    setenv("ZOR_ADMIN_GROUP", OwnGroup().c_str(), 1);  // any-user items are an administrator's
    EXPECT_EQ(zor::secrets::RemoveSecret(key, zor::secrets::Scope::Any), zor::noErr);
    unsetenv("ZOR_ADMIN_GROUP");
  }
}

TEST_F(JobAccount, On106WithoutSharedValuesThePrintSettingsWinOverUserValues) {
  // Remember user values only (no administrator, so nothing shared).
  HostRun r = Host({{"select 1001 1", "modal userWindow", "  type 3001 Remembered", "  click 3005", "end",
                     "click 1002", "select 1001 1"},
                    "", "10.8.0", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_NE(UserPrefs().find("Remembered"), std::string::npos);
  r = Host({{}, kPrefix + "JBAGroupIDTextEditTicket=FromTicket", "10.8.0", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "JBAGroupIDTextEditTicket"), "FromTicket");
}

TEST_F(JobAccount, SettingsWindowsValidateAndShowTheLastFailure) {
  struct Case {
    const char* name;
    std::string settings;
    std::vector<std::string> window;  // lines inside the user window
    std::string ppd;
    std::vector<std::string> alerts;
  };
  const std::string mode2 = kPrefix + "JBAUserIDListCtrlTicket=2 ";
  const Case cases[] = {
      {"three spaces", "", {"type 3001 \"   \""}, "", {"A group ID cannot consist of spaces only."}},
      {"a three-character password", "", {"type 3004 abc"}, "", {"Enter a password of 4 to 12 characters."}},
      {"a thirteen-character password", kPrefix + "JBAUserPasswordTextEditTicket=" + Scrambled("1234567890123"),
       {}, "", {"Enter a password of 4 to 12 characters."}},
      {"limits from the printer", kPrefix + "JBAUserPasswordTextEditTicket=" + Scrambled("1234567"), {},
       limitsPpd_, {"Enter a password of 1 to 6 characters."}},
      {"entered name mode without a user ID", mode2, {"clear 3003"}, "", {"Enter a user ID."}},
      {"all three fail", mode2, {"type 3001 \"   \"", "type 3004 abc", "clear 3003"}, "", {"Enter a user ID."}},
      {"four characters pass", "", {"type 3004 abcd"}, "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {"modal userWindow"};
    for (const auto& l : c.window) script.push_back("  " + l);
    script.push_back("  click 3005");  // OK: refused when invalid
    script.push_back("  click 3006");  // Cancel (nothing left to do when OK closed it)
    script.push_back("end");
    script.push_back("click 1002");
    HostRun r = Host({script, c.settings, "", false, c.ppd});
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(AlertMessages(r.out), c.alerts) << c.name << "\n" << r.out;
  }
}

TEST_F(JobAccount, PrinterPasswordRulesAndTheirOddForms) {
  auto ppdWith = [this](const std::string& name, const std::string& lines) {
    std::ifstream in(ppd_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text << lines;
    return path;
  };
  // Digits only; the odd last number has no partner and is dropped.
  const std::string scope = ppdWith("scope.ppd", "*ZRJAPasswdScope: \"48,57,65\"\n");
  HostRun r = Host({{"modal userWindow", "  type 3004 ab12Z34", "  click 3005", "end", "click 1002"}, "", "", false,
                    scope});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "JBAUserPasswordTextEditTicket"), Scrambled("1234"));

  // A limit with one number says nothing: 4 to 12 stay.
  const std::string oneNumber = ppdWith("limit1.ppd", "*ZRJAPasswdLimit: \"6\"\n");
  r = Host({{"modal userWindow", "  click 3005", "  click 3006", "end", "click 1002"},
            kPrefix + "JBAUserPasswordTextEditTicket=" + Scrambled("abc"), "", false, oneNumber});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(AlertMessages(r.out), std::vector<std::string>{"Enter a password of 4 to 12 characters."});
}

// A password the printer's encoding cannot hold whole is written as the
// empty text (it has no scrambled form), never as the part that converts:
// the printer would hold the job under another password than the one typed.
TEST_F(JobAccount, APasswordThePrinterEncodingCannotHoldIsWrittenEmpty) {
  std::ifstream in(ppd_);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string utf8 = "*ZRPrinterLanguageEncoding: \"UTF-8\"";
  ASSERT_NE(text.find(utf8), std::string::npos);
  text.replace(text.find(utf8), utf8.size(), "*ZRPrinterLanguageEncoding: \"ISOLatin1\"");
  text += "*ZRJAPasswdScope: \"32,126,160,255,8364,8364\"\n";  // Latin-1 and the euro sign may be typed
  const std::string latin1 = (dir_ / "latin1.ppd").string();
  std::ofstream(latin1) << text;
  for (const std::string& typed : {std::string("ab\xe2\x82\xac" "c"), std::string("abc\xc3\xa9")}) {
    HostRun r = Host({{"modal userWindow", "  type 3004 " + typed, "  click 3005", "end", "click 1002"}, "", "",
                      false, latin1});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(AlertMessages(r.out).empty()) << r.out;
    // e-acute is Latin-1: that password has its form.
    const bool holds = typed.find("\xe2") == std::string::npos;
    EXPECT_EQ(Setting(r.out, "JBAUserPasswordTextEditTicket"), holds ? Scrambled("abc\xe9") : "") << typed;
  }
}

// OK stops the window's modal run (response Stop) and keeps the edits;
// Cancel stops it too, after putting back the four values the window opened
// with. Closing the window, or a run that ends without an answer, ends it as
// Cancel, and Cancel's action puts the values back. The administrator's
// window (an administrator on 10.6, administrator mode) as the user's.
TEST_F(JobAccount, OnlyOKKeepsTheEditsOfASettingsWindow) {
  struct Window {
    const char* id;
    int tags;  // the window's controls are tags + 1 ...
    const char* groupKey;
    const char* modeKey;
    const char* userKey;
    const char* passwordKey;
    std::string mode;  // the panel's mode setting that opens this window
    std::string release;
    bool admin;
  } const windows[] = {
      {"userWindow", 3000, "JBAGroupIDTextEditTicket", "JBAUserIDListCtrlTicket", "JBAUserIDTextEditTicket",
       "JBAUserPasswordTextEditTicket", "", "", false},
      {"adminWindow", 2000, "JBAAdminGroupIDTextEditTicket", "JBAAdminUserIDListCtrlTicket",
       "JBAAdminUserIDTextEditTicket", "JBAAdminUserPasswordTextEditTicket",
       kPrefix + "JBAManageTypeListTicketKey=1 ", "10.8.0", true},
  };
  struct Case {
    const char* name;
    std::vector<std::string> end;  // the lines that end the window ("N": the control tags + N)
    bool kept;
    const char* run;  // the run's record in the report
  } const cases[] = {
      {"Cancel", {"  click 6"}, false, "response=Stop"},
      {"closing the window", {"  close"}, false, "response=Cancel closed"},
      {"closing it after OK refused the password", {"  click 5", "  close"}, false, "response=Cancel closed"},
      // Ended by its own Cancel button, as a person would end it.
      {"no answer", {}, false, "response=Stop unanswered cancel-pressed"},
      {"OK", {"  clear 4", "  type 4 zzzzzz", "  click 5"}, true, "response=Stop"},
  };
  const std::vector<std::string> edits = {"  clear 1", "  type 1 Other", "  select 2 1", "  clear 3",
                                          "  type 3 bob", "  clear 4",    "  type 4 abc"};
  for (const Window& w : windows) {
    // "verb N ..." with N the control's number within the window.
    auto line = [&w](const std::string& l) {
      const size_t verb = l.find_first_not_of(' ');
      const size_t number = l.find(' ', verb) + 1;
      const size_t after = l.find(' ', number);
      const int tag = w.tags + std::stoi(l.substr(number, after - number));
      return l.substr(0, number) + std::to_string(tag) + (after == std::string::npos ? "" : l.substr(after));
    };
    const std::string settings = w.mode + kPrefix + w.groupKey + "=Team " + kPrefix + w.userKey + "=ann " +
                                 kPrefix + w.passwordKey + "=" + Scrambled("abcd");
    for (const Case& c : cases) {
      const std::string name = std::string(w.id) + ", " + c.name;
      std::vector<std::string> script = {std::string("modal ") + w.id};
      for (const auto& l : edits) script.push_back(line(l));
      for (const auto& l : c.end) script.push_back(l == "  close" ? l : line(l));
      script.insert(script.end(), {"end", "click 1002"});
      HostRun r = Host({script, settings, w.release, w.admin, ""});
      ASSERT_EQ(r.status, 0) << name << "\n" << r.err;
      const auto runs = Section(r.out, "[modal]");
      ASSERT_EQ(runs.size(), 1u) << name << "\n" << r.out;
      EXPECT_NE(runs[0].find(std::string(" depth=1 ") + c.run), std::string::npos) << name << ": " << runs[0];
      EXPECT_EQ(Setting(r.out, w.groupKey), c.kept ? "Other" : "Team") << name;
      EXPECT_EQ(Setting(r.out, w.modeKey), c.kept ? "2" : "1") << name;
      EXPECT_EQ(Setting(r.out, w.userKey), c.kept ? "bob" : "ann") << name;
      EXPECT_EQ(Setting(r.out, w.passwordKey), Scrambled(c.kept ? "zzzzzz" : "abcd")) << name;
    }
  }
}

// With the job owner "Login Name" a settings window shows the process user's
// account name in a field that cannot be edited, where the entered user ID
// stands otherwise; the administrator's window as the user's.
TEST_F(JobAccount, LoginNameModeShowsTheAccountNameUneditable) {
  struct passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  const std::string account = pw->pw_name;
  struct Case {
    const char* window;
    int base;                  // the window's tags: 2000 administrator, 3000 user
    std::string settings;      // the mode that opens it
    std::string release;
    bool admin;
  } const cases[] = {
      {"userWindow", 3000, "", "", false},
      // The administrator's window opens for an administrator up to 10.6.
      {"adminWindow", 2000, kPrefix + "JBAManageTypeListTicketKey=1", "10.8.0", true},
  };
  auto tag = [](int base, int n) { return std::to_string(base + n); };
  for (const Case& c : cases) {
    // As it opens (login name), then with the entered user ID chosen.
    HostRun r = Host({{std::string("modal ") + c.window, "  dump", "  type " + tag(c.base, 9) + " x",
                       "  select " + tag(c.base, 2) + " 1", "  dump", "  click " + tag(c.base, 5), "end",
                       "click 1002"},
                      c.settings, c.release, c.admin, ""});
    ASSERT_EQ(r.status, 0) << c.window << "\n" << r.err;
    const std::vector<std::string> dumps = testsupport::SectionsStartingWith(r.out, "[dump line");
    auto line = [&](int n, bool second) {
      const std::string needle = "textfield tag=" + tag(c.base, n) + " ";
      bool inSecond = false;
      int seen = 0;
      for (const auto& l : dumps) {
        if (l.find("window id=") != std::string::npos) inSecond = ++seen == 2;
        if ((inSecond == second) && l.find(needle) != std::string::npos) return l;
      }
      return std::string();
    };
    EXPECT_NE(line(9, false).find("value=\"" + account + "\" enabled=0 hidden=0"), std::string::npos)
        << c.window << "\n" << r.out;
    EXPECT_NE(line(3, false).find("hidden=1"), std::string::npos) << c.window;
    EXPECT_NE(r.out.find("type refused (tag " + tag(c.base, 9)), std::string::npos) << c.window << "\n" << r.out;
    EXPECT_NE(line(9, true).find("hidden=1"), std::string::npos) << c.window << "\n" << r.out;
    EXPECT_NE(line(3, true).find("value=\"UnknownUser\" enabled=1 hidden=0"), std::string::npos) << c.window;
  }
}

TEST_F(JobAccount, SummaryOfAUserModePanel) {
  HostRun r = Host({{}, kPrefix + "JBAUserIDListCtrlTicket=2 " + kPrefix + "JBAUserPasswordTextEditTicket=" +
                            Scrambled("abcd"),
                    "", false, ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Section(r.out, "[summary \"Colour Accounting\"]"),
            (std::vector<std::string>{"Accounting Mode: User Settings", "Job Owner: Entered User ID",
                                      "User ID: UnknownUser", "Password: ****"}));
}

}  // namespace
