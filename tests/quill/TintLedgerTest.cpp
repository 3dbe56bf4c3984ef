// The colour-accounting panel in process, where the clock, the host name,
// the resolver and the machine name can be set: the seventeen keys byte for
// byte, the address rules, and an old scrambled preference value that is
// read and then moved into the secret store. The program runs as on 10.6
// (ZOR_KERNEL_RELEASE), so remembered values are used.
#include <gtest/gtest.h>
#include <grp.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "TintLedgerPdeInterface.h"
#include "platform/bundle/Bundle.h"
#include "platform/clock/Clock.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/net/Net.h"
#include "platform/pde/DialogHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/secrets/Secrets.h"

using namespace com_zor_o_sheetwright_pde_JobAccount;
namespace fs = std::filesystem;

namespace {

// The short key names in these tests are always joined to this text. The print settings use it
// alone, while the remembered preferences put the printer's name directly in front, as in "Office"
// + kPrefix.
const std::string kPrefix = "com.zor.m.quillmark.printsettings.";

// Gives each test its own preference folders, a fixed clock, host name, resolver and identity, and
// a copy of the fixture printer description. Nearly all of these are process-wide settings, so a
// value that TearDown does not put back would reach the next test. The process id in the folder
// name keeps parallel runs apart.
class TintLedger : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quill-tintledger-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "user");
    fs::create_directories(dir_ / "system");
    setenv("ZOR_PREFS_ROOT", (dir_ / "user").c_str(), 1);
    setenv("ZOR_PREFS_SYSTEM_ROOT", (dir_ / "system").c_str(), 1);
    // Secrets stay in memory, so no test password reaches a real secret store. The clear that
    // follows matters because a secret saved by an earlier test in the same process would still be
    // found.
    zor::secrets::SetSecretBackendForTesting(zor::secrets::Backend::Memory);
    zor::secrets::ClearMemorySecretsForTesting();
    // The expected date and time texts depend on the zone: two hours west of UTC the same instant
    // would give 01/01/2007 instead of 01/02/2007.
    zor::wallclock::SetTimeZoneForTesting("UTC");
    zor::wallclock::SetNowForTesting(1167701045.0);  // 2007-01-02 01:24:05 UTC
    zor::net::SetHostNameForTesting("printhost");
    zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
      out->push_back(zor::net::Address{zor::net::Family::IPv4, {192, 168, 1, 10}, 0});
      return 0;
    });
    // The apostrophe is deliberate: it is one of the special bytes, so this name must be stored in
    // its escaped form.
    zor::overrideMachineName("Ann's Mac");
    zor::overrideShortUserName("ann");
    zor::overrideIsAdministrator(false);
    std::ifstream in(std::string(std::getenv("ZOR_FIXTURES")) + "/quill/quill.ppd");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ppd_ = (dir_ / "quill.ppd").string();
    std::ofstream(ppd_) << text << "*ZRJAUsePassword: \"True\"\n";
  }
  void TearDown() override {
    // Staged values live in the process, not in the folder, so removing dir_ alone would leave
    // them visible to the next test.
    zor::prefsDiscardStagedChanges();
    zor::wallclock::SetNowForTesting(0, true);
    zor::wallclock::SetTimeZoneForTesting(nullptr);
    zor::net::ResetNetForTesting();
    zor::resetIdentityOverrides();
    fs::remove_all(dir_);
  }

  // A host on the fixture printer with a current printer "Office".
  std::unique_ptr<zor::pde::DialogHost> MakeHost(bool withPrinter = true) {
    auto host = std::make_unique<zor::pde::DialogHost>();
    EXPECT_EQ(host->openPPD(ppd_), zor::noErr);
    if (withPrinter) host->printSession()->setCurrentPrinter(zor::Printer{"Office", "Office", zor::noErr});
    return host;
  }

  // The panel with its nib from the built bundle, shown, after the user
  // picked item `item` of the mode pop-up (which remembers the values);
  // nullptr when a step fails.
  std::unique_ptr<TintLedgerPdeInterface> ShowAndPickMode(zor::pde::DialogHost* host, int item) {
    // ZOR_JOBACCOUNT_BUNDLE, like ZOR_FIXTURES, must be set before the run, because a std::string
    // cannot be built from a null getenv result.
    std::shared_ptr<zor::Bundle> bundle;
    EXPECT_EQ(zor::Bundle::open(std::string(std::getenv("ZOR_JOBACCOUNT_BUNDLE")), &bundle), zor::noErr);
    // The panel gets a plain pointer to the host, so callers create the host first and let it
    // outlive the panel.
    auto panel = std::make_unique<TintLedgerPdeInterface>(host, bundle);
    zor::ui::View* view = panel->panelView();
    if (!view) return nullptr;
    panel->willShow();
    auto* mode = dynamic_cast<zor::ui::PopUpButton*>(view->viewWithTag(1001));
    // Picking the item the way a user would runs the panel's action. That action is what saves the
    // remembered values, so the tests check preferences only after this call.
    if (!mode || !mode->userSelectItem(item)) return nullptr;
    return panel;
  }

  fs::path dir_;
  std::string ppd_;
};

// Six values are in the print settings beforehand and must survive creation unchanged; the other
// eleven are filled in by the panel.
TEST_F(TintLedger, TheSeventeenKeysByteForByte) {
  auto host = MakeHost();
  zor::PrintSettings* s = host->printSettings();
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAManageTypeListTicketKey", "1"));
  // This is "a,b" in escaped form: the comma forces every byte to be written as a decimal number,
  // 97, 44 and 98. It must come back escaped, not as plain text.
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAAdminGroupIDTextEditTicket", "/97/44/98"));
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAAdminUserIDListCtrlTicket", "2"));
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAAdminUserIDTextEditTicket", "boss"));
  // The encoding has to be the one the fixture printer names, UTF-8, or the panel would not read
  // "adm1n" back. The expected table scrambles the same text again, so the comparison relies on
  // equal input giving equal output.
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAAdminUserPasswordTextEditTicket",
                                    *CreateEncryptedString(std::string("adm1n"), zor::text::Encoding::UTF8)));
  ASSERT_EQ(zor::noErr, s->setValue(kPrefix + "JBAGroupIDTextEditTicket", "Team"));
  TintLedgerPdeInterface panel(host.get(), nullptr);  // creation writes the keys
  std::map<std::string, std::string> got;
  for (const auto& key : s->keys()) {
    std::string v;
    EXPECT_EQ(zor::noErr, s->getValue(key, &v));
    // Cutting off the prefix by length assumes that every key in the settings starts with it.
    got[key.substr(kPrefix.size())] = v;
  }
  // The machine name shows the escaping: "Ann's" becomes /65/110/110/39/115, and the space after
  // it /32. The user password stays "" because an empty text has no scrambled form.
  const std::map<std::string, std::string> want = {
      {"JBAVersion", "201"},
      {"JBAHostNameStringTicket", "printhost"},
      {"JBAIPAddressStringTicket", "IC0A8010A"},
      {"JBAMacHostNameStringTicket", "/65/110/110/39/115/32/77/97/99"},
      {"JBADateStringTicket", "01/02/2007"},
      {"JBATimeStringTicket", "01:24:05"},
      {"JBAManageTypeListTicketKey", "1"},
      {"JBAAdminGroupIDTextEditTicket", "/97/44/98"},
      {"JBAAdminUserIDListCtrlTicket", "2"},
      {"JBAAdminLoginTextEditTicket", "ann"},
      {"JBAAdminUserIDTextEditTicket", "boss"},
      {"JBAAdminUserPasswordTextEditTicket", *CreateEncryptedString(std::string("adm1n"), zor::text::Encoding::UTF8)},
      {"JBAGroupIDTextEditTicket", "Team"},
      {"JBAUserIDListCtrlTicket", "1"},
      {"JBALoginTextEditTicket", "ann"},
      {"JBAUserIDTextEditTicket", "UnknownUser"},
      {"JBAUserPasswordTextEditTicket", ""},
  };
  // Comparing whole maps also catches a key too many or one missing, not just a wrong value.
  EXPECT_EQ(got, want);
  // The panel holds the password in plain text, while the print settings carry only the scrambled
  // form.
  EXPECT_EQ(panel.settings().adminPassword, "adm1n");
}

TEST_F(TintLedger, AddressIsEmptyWithoutAnIPv4FirstAnswer) {
  struct Case {
    const char* name;
    zor::net::Resolver resolver;
    const char* hostName;  // nullptr: the one set up
  };
  const Case cases[] = {
      {"an IPv6 first answer",
       [](const std::string&, std::vector<zor::net::Address>* out) {
         out->push_back(zor::net::Address{zor::net::Family::IPv6, std::vector<uint8_t>(16, 1), 0});
         out->push_back(zor::net::Address{zor::net::Family::IPv4, {10, 0, 0, 1}, 0});
         return 0;
       },
       nullptr},
      {"a failing lookup", [](const std::string&, std::vector<zor::net::Address>*) { return -2; }, nullptr},
      {"no host name", nullptr, ""},
  };
  for (const Case& c : cases) {
    if (c.resolver) zor::net::SetResolverForTesting(c.resolver);
    if (c.hostName) zor::net::SetHostNameForTesting(c.hostName);
    auto host = MakeHost();
    TintLedgerPdeInterface panel(host.get(), nullptr);
    // The starting text tells a key written as empty from a value that was never filled in.
    std::string address = "unset";
    EXPECT_EQ(zor::noErr, host->printSettings()->getValue(kPrefix + "JBAIPAddressStringTicket", &address));
    EXPECT_EQ(address, "") << c.name;
    zor::net::SetHostNameForTesting("printhost");
  }
}

TEST_F(TintLedger, AnOldScrambledPreferenceIsReadThenMovedIntoTheSecretStore) {
  const std::string prefix = "Office" + kPrefix;
  const std::string old = *CreateEncryptedString(std::string("old1"), zor::text::Encoding::UTF8);
  // Administrator rights are on only while the any-user value is written. The panel then runs as
  // an ordinary user who finds that value already there.
  zor::overrideIsAdministrator(true);
  ASSERT_EQ(zor::prefsSetString(prefix + "JBAManageTypeListTicketKey", "2", zor::PrefsUser::Any), zor::noErr);
  ASSERT_EQ(zor::prefsSynchronize(zor::PrefsUser::Any), zor::noErr);
  zor::overrideIsAdministrator(false);
  ASSERT_EQ(zor::prefsSetString(prefix + "JBAUserPasswordTextEditTicket", old, zor::PrefsUser::Current), zor::noErr);
  ASSERT_EQ(zor::prefsSynchronize(zor::PrefsUser::Current), zor::noErr);

  auto host = MakeHost();
  auto panel = ShowAndPickMode(host.get(), 1);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->settings().userPassword, "old1");
  std::string text;
  // The old entry must be gone from the preferences once its value has moved, or the password
  // would exist in two places.
  EXPECT_EQ(zor::prefsCopyString(prefix + "JBAUserPasswordTextEditTicket", zor::PrefsUser::Current, &text),
            zor::kKeyNotFound);
  // Reads the preference file itself, so a leftover on disk is noticed even if the lookup no
  // longer reports it. Neither the scrambled nor the plain password may appear.
  std::ifstream in(zor::prefsDomainPath(zor::PrefsUser::Current));
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(file.find(old), std::string::npos);
  EXPECT_EQ(file.find("old1"), std::string::npos);
  // The secret is filed under the same full key the preference had, printer name included, and
  // holds the plain text.
  EXPECT_EQ(zor::secrets::LookupSecret(prefix + "JBAUserPasswordTextEditTicket", zor::secrets::Scope::User, &text),
            zor::noErr);
  EXPECT_EQ(text, "old1");
}

TEST_F(TintLedger, ARefusedAdministratorsSaveIsToldAndTheUsersValuesAreSavedAllTheSame) {
  // A file stands where the all-users folder must be made: the any-user
  // values cannot be written.
  const fs::path taken = dir_ / "taken";
  // No folder can be created at or below a path that is a regular file, so the any-user save fails
  // even when the tests run as root.
  std::ofstream(taken) << "not a folder";
  setenv("ZOR_PREFS_SYSTEM_ROOT", taken.c_str(), 1);
  // The any-user values are saved for an administrator only, so without this the failing path
  // would not be reached.
  zor::overrideIsAdministrator(true);
  zor::logging::SetSyslogEnabled(false);
  zor::logging::ClearCapturedLogs();
  auto host = MakeHost();
  // A panel is still returned: the refused any-user save does not make the user's choice fail.
  ASSERT_TRUE(ShowAndPickMode(host.get(), 0));
  const std::vector<std::string> log = zor::logging::CapturedSystemLog();
  zor::logging::SetSyslogEnabled(true);
  EXPECT_EQ(log, std::vector<std::string>{"the any-user settings for Office could not be saved (-36)"});
  zor::prefsDiscardStagedChanges();  // what reached the files only
  std::string text;
  EXPECT_EQ(zor::prefsCopyString("Office" + kPrefix + "JBAUserIDListCtrlTicket", zor::PrefsUser::Current, &text),
            zor::noErr);
  EXPECT_EQ(text, "1");
}

TEST_F(TintLedger, ASaveTheSettingsRefuseFailsAndNamesTheKey) {
  // The byte FF never occurs in UTF-8, so the settings cannot take this host name as text. The "h"
  // after it is no hexadecimal digit and therefore ends the escape.
  zor::net::SetHostNameForTesting("print\xFFhost");  // no UTF-8 text
  auto host = MakeHost();
  TintLedgerPdeInterface panel(host.get(), nullptr);
  zor::pde::Error error;
  EXPECT_FALSE(panel.saveValuesAndReturnError(&error));
  EXPECT_EQ(error.code, zor::kMemFullErr);
  // The error names the full key, prefix included, that was refused.
  EXPECT_EQ(error.message, "the print settings refused " + kPrefix + "JBAHostNameStringTicket");
  std::string v;  // the keys after it are written all the same
  EXPECT_EQ(host->printSettings()->getValue(kPrefix + "JBAUserPasswordTextEditTicket", &v), zor::noErr);
}

// On 10.6 the model asks whether the login name is an administrator's when
// it wakes. A lookup that fails through the platform is logged with its
// line and counts as no: administrator mode stays closed (its settings
// button disabled), as for anyone who is not an administrator.
TEST_F(TintLedger, AFailedAdministratorLookupIsLoggedAndKeepsAdministratorModeClosed) {
  // SetUp fixed the administrator answer to no, which would hide the lookup this test is about.
  zor::resetIdentityOverrides();  // the real user and group databases
  struct group* primary = getgrgid(getgid());
  ASSERT_NE(primary, nullptr);
  // With the user's own group as the administrator group the true answer is yes, so a no in the
  // last two cases can only come from the forced failure.
  setenv("ZOR_ADMIN_GROUP", primary->gr_name, 1);  // the process user is a member
  struct Case {
    zor::AdminLookupFailure step;
    std::vector<std::string> log;
    bool admin;
  } const cases[] = {
      {zor::AdminLookupFailure::None, {}, true},
      {zor::AdminLookupFailure::GroupQuery, {"UtilityService - CSIdentityQueryExecute failed."}, false},
      {zor::AdminLookupFailure::UserQuery, {"UtilityService - CSIdentityCreateGroupMembershipQuery failed."}, false},
  };
  std::shared_ptr<zor::Bundle> bundle;
  ASSERT_EQ(zor::Bundle::open(std::string(std::getenv("ZOR_JOBACCOUNT_BUNDLE")), &bundle), zor::noErr);
  zor::logging::SetSyslogEnabled(false);
  for (const Case& c : cases) {
    zor::overrideAdminLookupFailure(c.step);
    zor::logging::ClearCapturedLogs();
    auto host = MakeHost();
    ASSERT_EQ(host->printSettings()->setValue(kPrefix + "JBAManageTypeListTicketKey", "1"), zor::noErr);
    TintLedgerPdeInterface panel(host.get(), bundle);
    // The ticket value "1" set above is read as mode 0.
    ASSERT_EQ(panel.settings().tintLedgerMode, 0);
    zor::ui::View* view = panel.panelView();
    ASSERT_TRUE(view);
    panel.willShow();
    // The whole log is compared, so the successful case must write nothing and each failure
    // exactly one line.
    EXPECT_EQ(zor::logging::CapturedSystemLog(), c.log) << c.admin;
    ASSERT_TRUE(view->viewWithTag(1002));
    EXPECT_EQ(view->viewWithTag(1002)->isEnabled(), c.admin) << c.log.size();
  }
  zor::logging::SetSyslogEnabled(true);
  unsetenv("ZOR_ADMIN_GROUP");
}

TEST_F(TintLedger, WithoutPrinterOrPrintSettings) {
  auto host = MakeHost(false);  // no printer identifier: nothing remembered is found
  TintLedgerPdeInterface panel(host.get(), nullptr);
  // With neither a ticket nor a remembered value to read, the mode is 1, and saving still succeeds
  // because the host has print settings.
  EXPECT_EQ(panel.settings().tintLedgerMode, 1);
  EXPECT_TRUE(panel.saveValuesAndReturnError(nullptr));
  // Without a host the panel must still be created with its default values, here "UnknownUser";
  // only saving fails. Both saves also show that a caller may pass no error object.
  TintLedgerPdeInterface orphan(nullptr, nullptr);  // no host: no print settings
  EXPECT_FALSE(orphan.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(orphan.settings().userInputUserID, "UnknownUser");
}

}  // namespace
