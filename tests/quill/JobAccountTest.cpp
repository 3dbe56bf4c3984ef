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

// Cancel, closing the window and a run that ends without an answer all put
// back the four values the window opened with; only OK keeps the edits.
TEST_F(JobAccount, OnlyOKKeepsTheEditsOfASettingsWindow) {
  const std::string settings = kPrefix + "JBAGroupIDTextEditTicket=Team " + kPrefix + "JBAUserIDTextEditTicket=ann " +
                               kPrefix + "JBAUserPasswordTextEditTicket=" + Scrambled("abcd");
  const std::vector<std::string> edits = {"  clear 3001",  "  type 3001 Other", "  select 3002 1", "  clear 3003",
                                          "  type 3003 bob", "  clear 3004",     "  type 3004 abc"};
  struct Case {
    const char* name;
    std::vector<std::string> end;  // the lines that end the window
    bool kept;
  } const cases[] = {
      {"Cancel", {"  click 3006"}, false},
      {"closing the window", {"  close"}, false},
      {"closing it after OK refused the password", {"  click 3005", "  close"}, false},
      {"no answer", {}, false},
      {"OK", {"  clear 3004", "  type 3004 zzzzzz", "  click 3005"}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {"modal userWindow"};
    script.insert(script.end(), edits.begin(), edits.end());
    script.insert(script.end(), c.end.begin(), c.end.end());
    script.insert(script.end(), {"end", "click 1002"});
    HostRun r = Host({script, settings, "", false, ""});
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(Setting(r.out, "JBAGroupIDTextEditTicket"), c.kept ? "Other" : "Team") << c.name;
    EXPECT_EQ(Setting(r.out, "JBAUserIDListCtrlTicket"), c.kept ? "2" : "1") << c.name;
    EXPECT_EQ(Setting(r.out, "JBAUserIDTextEditTicket"), c.kept ? "bob" : "ann") << c.name;
    EXPECT_EQ(Setting(r.out, "JBAUserPasswordTextEditTicket"), Scrambled(c.kept ? "zzzzzz" : "abcd")) << c.name;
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
