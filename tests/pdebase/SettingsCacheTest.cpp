// The per-printer settings cache and the identity services around it, in
// process: cache roots, user and administrators are set per test.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "CommonSource/PDEBase/UtilityService.h"
#include "TestSupport.h"
#include "platform/bundle/PlistValue.h"
#include "platform/cache/SettingsCache.h"
#include "platform/help/HelpList.h"

namespace {

// Reads the file in binary, so comparisons are byte for byte. A path that cannot be opened gives
// an empty string, so an empty result does not prove that the file exists.
std::string ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Adds two cache roots below the base fixture's temporary directory and a bare control bound to
// the panel. Save and Restore go through the control, while the tests look at modes, links and
// file contents directly. Environment, identity and the sandbox flag belong to the whole process,
// so they are fixed before a test and put back after it.
class SettingsCache : public PDEBaseTest {
 protected:
  void SetUp() override {
    PDEBaseTest::SetUp();
    userRoot_ = tmp_ + "/cache/user";
    systemRoot_ = tmp_ + "/cache/system";
    // The roots are only named here, not created; AllUsersNeedAnAdministrator relies on the folder
    // being absent until a save makes it.
    setenv("ZOR_CACHE_ROOT", userRoot_.c_str(), 1);
    setenv("ZOR_CACHE_SYSTEM_ROOT", systemRoot_.c_str(), 1);
    // The administrator group is the process's own primary group, so the
    // all-users files can be given it without privileges.
    struct group *g = getgrgid(getgid());
    // Stops SetUp when the primary group has no entry in the group database, since the next line
    // dereferences the result.
    ASSERT_NE(nullptr, g);
    adminGroup_ = g->gr_name;
    setenv("ZOR_ADMIN_GROUP", adminGroup_.c_str(), 1);
    zor::overrideShortUserName("alice");
    // Nobody is an administrator at the start, so a test has to opt in. The user name set above
    // also shows up in the per-user file name, Office_Printer-alice.
    zor::overrideAdministrators({});
    home_ = getenv("HOME") ? getenv("HOME") : "";
    // The sandbox answer is kept once it has been asked for. Without this reset, an answer
    // computed under another test's HOME could carry over.
    pt::UTILITY_SERVICE::ResetSandboxFlagForTesting();
    ASSERT_TRUE(panel_->SetCurrentPrinterString(&session_));
    control_.SetParenetPanel(panel_.get());
  }
  void TearDown() override {
    unsetenv("ZOR_CACHE_ROOT");
    unsetenv("ZOR_CACHE_SYSTEM_ROOT");
    unsetenv("ZOR_ADMIN_GROUP");
    // HOME goes back before the flag is reset, so the next question is answered from the restored
    // value.
    setenv("HOME", home_.c_str(), 1);
    pt::UTILITY_SERVICE::ResetSandboxFlagForTesting();
    // Runs last because it destroys the panel that control_ was given and deletes tmp_.
    PDEBaseTest::TearDown();
  }

  // Changes the session first and then lets the panel read it again; control_ needs no update, as
  // it works through the panel. The result is not checked because an empty identifier is one of
  // the tested inputs.
  void UsePrinter(const std::string &id) {
    zor::Printer printer;
    printer.id = id;
    session_.setCurrentPrinter(printer);
    panel_->SetCurrentPrinterString(&session_);  // an empty identifier leaves none
  }

  bool Save(const char *key, const char *value, const char *user = pt::kPreferencesCurrentUser) {
    return control_.SaveToCacheForKey(key, value, user);
  }
  // Folds a failed restore into the marker text, so one comparison tells a missing value from a
  // stored empty one.
  std::string Restore(const char *key, const char *user = pt::kPreferencesCurrentUser) {
    std::string v;
    return control_.RestoreFromCacheForKey(key, user, &v) ? v : std::string("<nil>");
  }
  // Uses lstat so that a link reports its own mode and not its target's. The mask keeps the
  // setuid, setgid and sticky bits, so a check for 0700 also fails when one of those is set. A
  // missing path gives 0.
  static unsigned Mode(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  std::string userRoot_, systemRoot_, adminGroup_, home_;
  pt::BaseControl control_;
  // The leading slash lets the name be appended to a root; substr(1) drops it where the bare file
  // name is needed.
  const std::string userFile_ = "/Office_Printer-alice";
};

TEST_F(SettingsCache, CurrentUserFileKeepsEveryKey) {
  EXPECT_EQ("<nil>", Restore("Office_PrinterA"));
  ASSERT_TRUE(Save("Office_PrinterA", "1"));
  EXPECT_EQ(0700u, Mode(userRoot_));
  EXPECT_EQ(0600u, Mode(userRoot_ + userFile_));
  zor::PlistValue dict;
  ASSERT_EQ(zor::noErr, zor::readPlistFile(userRoot_ + userFile_, &dict));
  EXPECT_EQ(1u, dict.asDict().size());

  ASSERT_TRUE(Save("Office_PrinterB", "Finance"));
  // Overwrites the first key after a second one was added. Both read back below, so a save merges
  // into the stored dictionary and does not replace it.
  ASSERT_TRUE(Save("Office_PrinterA", "2"));
  EXPECT_EQ("2", Restore("Office_PrinterA"));
  EXPECT_EQ("Finance", Restore("Office_PrinterB"));
  // The two scopes do not fall back on each other: a value saved for the current user is not found
  // for all users.
  EXPECT_EQ("<nil>", Restore("Office_PrinterB", pt::kPreferencesAnyUser));

  UsePrinter("Other_Printer");
  EXPECT_EQ("<nil>", Restore("Office_PrinterA"));
}

TEST_F(SettingsCache, AllUsersNeedAnAdministrator) {
  // Answers true although nothing is written, so success from an all-users save does not prove
  // that the value was stored.
  EXPECT_TRUE(Save("Office_PrinterA", "1", pt::kPreferencesAnyUser));
  EXPECT_FALSE(std::filesystem::exists(systemRoot_));
  EXPECT_EQ("<nil>", Restore("Office_PrinterA", pt::kPreferencesAnyUser));

  zor::overrideAdministrators({"alice"});
  ASSERT_TRUE(Save("Office_PrinterA", "1", pt::kPreferencesAnyUser));
  const std::string file = systemRoot_ + "/Office_Printer";
  EXPECT_EQ(0775u, Mode(systemRoot_));
  // Group write on folder and file is what lets other members of the administrator group update
  // them, which is why the owning group is checked as well.
  EXPECT_EQ(0664u, Mode(file));
  struct stat st;
  ASSERT_EQ(0, stat(file.c_str(), &st));
  EXPECT_EQ(getgid(), st.st_gid);
  // Reading needs no administrator.
  zor::overrideAdministrators({});
  EXPECT_EQ("1", Restore("Office_PrinterA", pt::kPreferencesAnyUser));
  EXPECT_EQ("<nil>", Restore("Office_PrinterA"));
}

TEST_F(SettingsCache, MissingArgumentsAndPasswords) {
  EXPECT_FALSE(Save(nullptr, "1"));
  EXPECT_FALSE(Save("", "1"));
  EXPECT_FALSE(Save("Office_PrinterA", nullptr));
  std::string v;
  EXPECT_FALSE(control_.RestoreFromCacheForKey("Office_PrinterA", nullptr, &v));

  pt::AccessInfo password{};
  password.typeCode = pt::kAccessTypePassword;
  password.prefKey = "Password";
  // Sets the access record from inside a derived type, without the CreateControl and StoreRecords
  // steps a real control goes through.
  struct PasswordControl : pt::BaseControl {
    void Use(const pt::AccessInfo *a) { ctrlDataAccessInfoPtr = a; }
  } secret;
  secret.Use(&password);
  secret.SetParenetPanel(panel_.get());
  // A password is passed over with a true answer; the missing file below shows that its clear text
  // did not reach the cache.
  EXPECT_TRUE(secret.SaveToCacheForKey("Office_PrinterPassword", "s3cret", pt::kPreferencesCurrentUser));
  EXPECT_FALSE(std::filesystem::exists(userRoot_ + userFile_));
}

TEST_F(SettingsCache, BadFilesAndNamesAnswerNoAndChangeNothing) {
  ASSERT_TRUE(Save("Office_PrinterA", "1"));
  const std::string file = userRoot_ + userFile_;
  const std::string outside = tmp_ + "/outside.plist";
  // The temporary stream closes at the end of the statement, so the content is complete before a
  // case links to it.
  std::ofstream(outside) << "<plist><dict/></plist>";

  struct Case {
    const char *name;
    std::function<void()> arrange;
  } cases[] = {
      {"malformed file", [&] { std::ofstream(file, std::ios::trunc) << "<plist><dict><key>"; }},
      {"not a dictionary", [&] { std::ofstream(file, std::ios::trunc) << "<plist><array/></plist>"; }},
      {"link at the file", [&] { std::filesystem::remove(file); std::filesystem::create_symlink(outside, file); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left, so each arrangement starts from an empty folder.
    std::filesystem::remove(file);
    c.arrange();
    // The link case leaves this empty and skips the comparison below; the check on the outside
    // file covers it instead.
    const std::string before = std::filesystem::is_symlink(file) ? "" : ReadAll(file);
    // A file that cannot be understood makes the save fail. Starting a new dictionary would
    // destroy whatever the file held.
    EXPECT_FALSE(Save("Office_PrinterB", "2"));
    EXPECT_EQ("<nil>", Restore("Office_PrinterA"));
    if (!before.empty()) {
      EXPECT_EQ(before, ReadAll(file));
    }
    EXPECT_EQ("<plist><dict/></plist>", ReadAll(outside));
    // Exactly one entry means the refused save left no extra file beside the damaged one.
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(userRoot_), {}));
  }

  // An empty file is an empty dictionary.
  std::filesystem::remove(file);
  // The remove before this matters: the last case left a link here, and opening it would truncate
  // the outside file.
  std::ofstream(file).close();
  EXPECT_TRUE(Save("Office_PrinterB", "2"));
  EXPECT_EQ("2", Restore("Office_PrinterB"));

  // The printer identifier becomes part of a file name, so names that climb out of the folder or
  // name a folder itself must be refused in both scopes.
  for (const char *printer : {"../x", "", ".", ".."}) {
    SCOPED_TRACE(printer);
    // Without an administrator the all-users save would be skipped and answer true, hiding whether
    // the name was refused.
    zor::overrideAdministrators({"alice"});
    UsePrinter(printer);
    EXPECT_FALSE(Save("A", "1"));
    EXPECT_FALSE(Save("A", "1", pt::kPreferencesAnyUser));
    EXPECT_EQ("<nil>", Restore("A"));
  }
  // These are the places "../x" would reach from the two roots: cache/x for all users and
  // cache/x-alice for the current user.
  EXPECT_FALSE(std::filesystem::exists(tmp_ + "/cache/x"));
  EXPECT_FALSE(std::filesystem::exists(tmp_ + "/cache/x-alice"));
}

TEST_F(SettingsCache, FolderReplacedByAFileOrLink) {
  std::filesystem::create_directories(tmp_ + "/cache");
  std::ofstream(userRoot_) << "x";
  EXPECT_FALSE(Save("Office_PrinterA", "1"));
  EXPECT_EQ("x", ReadAll(userRoot_));

  std::filesystem::remove(userRoot_);
  std::filesystem::create_directories(tmp_ + "/elsewhere");
  std::filesystem::create_directory_symlink(tmp_ + "/elsewhere", userRoot_);
  // A link to a usable folder is refused too, not followed; the empty target proves it.
  EXPECT_FALSE(Save("Office_PrinterA", "1"));
  EXPECT_TRUE(std::filesystem::is_empty(tmp_ + "/elsewhere"));
}

TEST_F(SettingsCache, AWiderUserFolderIsClosedBeforeAFileGoesIn) {
  std::filesystem::create_directories(userRoot_);
  // An explicit chmod is needed because the umask limits the mode create_directories gives.
  ASSERT_EQ(0, chmod(userRoot_.c_str(), 0777));
  ASSERT_TRUE(Save("Office_PrinterA", "1"));
  EXPECT_EQ(0700u, Mode(userRoot_));
  EXPECT_EQ(0600u, Mode(userRoot_ + userFile_));

  // Also where the folder step is passed over (in a container) the write
  // itself closes it first.
  ASSERT_EQ(0, chmod(userRoot_.c_str(), 0757));
  // A HOME inside Library/Containers makes the process count as sandboxed once the flag is reset.
  setenv("HOME", (tmp_ + "/Library/Containers/com.zor.app/Data").c_str(), 1);
  pt::UTILITY_SERVICE::ResetSandboxFlagForTesting();
  // Calls the cache layer directly, without the control, so only the write itself can have
  // tightened the folder.
  ASSERT_EQ(zor::noErr, zor::cache::CacheSetValue(zor::cache::CacheDomain::CurrentUser, userFile_.substr(1),
                                                  "Office_PrinterB", "2"));
  EXPECT_EQ(0700u, Mode(userRoot_));

  // A folder of another user is refused, and nothing goes in.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
  std::filesystem::remove_all(userRoot_);
  std::filesystem::create_directories(userRoot_);
  ASSERT_EQ(0, chmod(userRoot_.c_str(), 0777));
  ASSERT_EQ(0, chown(userRoot_.c_str(), 65534, 65534));
  EXPECT_FALSE(Save("Office_PrinterA", "1"));
  EXPECT_TRUE(std::filesystem::is_empty(userRoot_));
  // The refusal comes before any change: the foreign folder keeps its wide mode.
  EXPECT_EQ(0777u, Mode(userRoot_));
}

TEST_F(SettingsCache, AnAllUsersFolderOpenToEveryoneIsClosedBeforeAFileGoesIn) {
  zor::overrideAdministrators({"alice"});
  std::filesystem::create_directories(systemRoot_);
  ASSERT_EQ(0, chmod(systemRoot_.c_str(), 0777));
  ASSERT_TRUE(Save("Office_PrinterA", "1", pt::kPreferencesAnyUser));
  // Only write access for others is dropped, 0777 to 0775; the group keeps its own.
  EXPECT_EQ(0775u, Mode(systemRoot_));
  EXPECT_EQ(0664u, Mode(systemRoot_ + "/Office_Printer"));
  // The write itself closes it too, where the folder step was passed over.
  ASSERT_EQ(0, chmod(systemRoot_.c_str(), 0777));
  ASSERT_EQ(zor::noErr,
            zor::cache::CacheSetValue(zor::cache::CacheDomain::AnyUser, "Office_Printer", "Office_PrinterB", "2"));
  EXPECT_EQ(0775u, Mode(systemRoot_));
  EXPECT_EQ("2", Restore("Office_PrinterB", pt::kPreferencesAnyUser));
}

TEST_F(SettingsCache, ContainerGoesOnToTheWrite) {
  // The folder cannot be made (a file stands where its parent should be).
  std::filesystem::create_directories(tmp_ + "/cache");
  std::ofstream(tmp_ + "/cache/blocked") << "x";
  // Replaces the root from SetUp. A path below a regular file cannot be created, not even by root.
  setenv("ZOR_CACHE_ROOT", (tmp_ + "/cache/blocked/zor").c_str(), 1);

  setenv("HOME", (tmp_ + "/Library/Containers/com.zor.app/Data").c_str(), 1);
  pt::UTILITY_SERVICE::ResetSandboxFlagForTesting();
  EXPECT_TRUE(pt::UTILITY_SERVICE::isSandboxed());
  // The failed folder does not stop the save; the write then fails and
  // decides, leaving nothing behind.
  EXPECT_FALSE(Save("Office_PrinterA", "1"));
  EXPECT_EQ("x", ReadAll(tmp_ + "/cache/blocked"));

  setenv("HOME", (tmp_ + "/home").c_str(), 1);
  // HOME no longer points into a container, yet the earlier answer stands until the reset below.
  EXPECT_TRUE(pt::UTILITY_SERVICE::isSandboxed()) << "kept for the process";
  pt::UTILITY_SERVICE::ResetSandboxFlagForTesting();
  EXPECT_FALSE(pt::UTILITY_SERVICE::isSandboxed());
}

TEST_F(SettingsCache, TwoProcessesSavingAtOnceLoseNoKey) {
  // Creates the folder and file before the fork, so the parent's first read already finds a
  // dictionary.
  ASSERT_TRUE(Save("seed", "0"));
  constexpr int kSaves = 40;
  pid_t children[2];
  for (int child = 0; child < 2; ++child) {
    children[child] = fork();
    ASSERT_NE(-1, children[child]);
    if (children[child] == 0) {
      bool ok = true;
      for (int i = 0; i < kSaves; ++i) {
        // Keys run from k0-0 to k1-39 and never coincide, so an update lost between the processes
        // shows as a missing key.
        std::string key = "k" + std::to_string(child) + "-" + std::to_string(i);
        // Save stands to the left of the && so that it still runs after an earlier failure.
        ok = Save(key.c_str(), "v") && ok;
      }
      // Leaves without running TearDown, which would delete the shared directory under the other
      // processes.
      _exit(ok ? 0 : 1);
    }
  }
  // The file is a whole dictionary whenever it is read meanwhile.
  bool valid = true;
  // waitpid gives 0 while a child runs, its pid once when it ends and -1 after that. Counting
  // nonzero answers afresh in each pass therefore reaches 2 when both are finished.
  for (int status, done = 0; done < 2;) {
    zor::PlistValue dict;
    valid = valid && zor::readPlistFile(userRoot_ + userFile_, &dict) == zor::noErr && dict.isDict();
    done = 0;
    for (pid_t pid : children) done += waitpid(pid, &status, WNOHANG) != 0 ? 1 : 0;
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(valid);
  zor::PlistValue dict;
  ASSERT_EQ(zor::noErr, zor::readPlistFile(userRoot_ + userFile_, &dict));
  // The seed plus 40 keys from each child make 81.
  EXPECT_EQ(1u + 2 * kSaves, dict.asDict().size());
  // Subtracts the cache file itself, so 0 means no other file remains.
  EXPECT_EQ(0u, std::distance(std::filesystem::directory_iterator(userRoot_), {}) - 1);
}

TEST_F(SettingsCache, MinorVersionIsKeptPerProcess) {
  struct Case {
    const char *release;
    // The minor version is the kernel's major number less four: 19 gives 15, 10 gives 6 and 11
    // gives 7.
    int minor;
  } cases[] = {{"19.6.0", 15}, {"10.8.0", 6}, {"11.4.0", 7}};
  for (const Case &c : cases) {
    SetRelease(c.release);
    // SetRelease clears only the platform's version cache; this value is kept separately and needs
    // its own reset.
    pt::ResetOSMinorVersionForTesting();
    EXPECT_EQ(c.minor, pt::getOSMinorVersion()) << c.release;
  }
  SetRelease("10.8.0");
  // The last loop pass stored 7 for release 11.4.0, and the new release does not change it until a
  // reset.
  EXPECT_EQ(7, pt::getOSMinorVersion()) << "read once";
  pt::ResetOSMinorVersionForTesting();
}

TEST_F(SettingsCache, HelpCleanupDropsLanguageFolderBooks) {
  const std::string list = tmp_ + "/help.plist";
  setenv("ZOR_HELP_LIST", list.c_str(), 1);
  pt::UTILITY_SERVICE::removeHelpCacheForBundleID("com.zor.b14.pde.Features");  // no list: nothing
  EXPECT_FALSE(std::filesystem::exists(list));
  ASSERT_EQ(zor::noErr, zor::help::RecordHelpListEntry("com.zor.b14.pde.Features", "file:///F/English.lproj/Help/"));
  ASSERT_EQ(zor::noErr, zor::help::RecordHelpListEntry("com.zor.b14.pde.Account", "file:///A/Help/"));
  // This book stays listed because its address has no language folder, while the English.lproj one
  // is dropped by the next call.
  pt::UTILITY_SERVICE::removeHelpCacheForBundleID("com.zor.b14.pde.Account");
  pt::UTILITY_SERVICE::removeHelpCacheForBundleID("com.zor.b14.pde.Features");
  zor::PlistValue v;
  ASSERT_EQ(zor::noErr, zor::readPlistFile(list, &v));
  std::vector<std::string> order;
  ASSERT_TRUE(v.find("RegistrationOrder")->toStringArray(&order));
  EXPECT_EQ(std::vector<std::string>{"com.zor.b14.pde.Account"}, order);
  // The cleanup has to take the entry out of both the order list and the book table.
  EXPECT_EQ(nullptr, v.find("RegisteredBooks")->find("com.zor.b14.pde.Features"));
  unsetenv("ZOR_HELP_LIST");
}

}  // namespace
