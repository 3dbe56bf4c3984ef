/*
 * Tests a preference store that keeps changes in memory until they are synchronized to a property
 * list file, one for the current user and one for any user. Setting or removing a key stages a
 * change that reads see at once, and synchronizing merges the staged changes into the file.
 * Discarding staged changes makes the next read come from the file alone, so the tests do this
 * before checking what was saved. Both roots are redirected to a temporary folder. The failure
 * tests check that an existing file keeps its content and that no temporary file stays behind.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/identity/Identity.h"
#include "platform/prefs/Preferences.h"

namespace zor {
namespace {

// A missing file reads as an empty string, so tests that care about existence check it with stat.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A folder that doesn't exist gives an empty set. Hidden names are included, so a leftover
// temporary file would show up whatever it is called.
std::set<std::string> listDir(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.insert(n);
    }
    closedir(d);
  }
  return names;
}

void removeTree(const std::string& path) {
  // lstat looks at a link itself, so a link is unlinked and the tree behind it is not entered.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    // One test takes away write permission; without it back, the entries inside could not be
    // deleted.
    chmod(path.c_str(), 0700);
    for (const auto& n : listDir(path)) removeTree(path + "/" + n);
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

const char kFile[] = "AnyApplication.CurrentHost.plist";

// A binary property list {"a": "b", U+0000, "c"} (the text in its two-byte form).
const std::string kBinaryTextWithNul = [] {
  std::string b = "bplist00";
  // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
  // one.
  b += std::string("\xD1\x01\x02\x51" "a" "\x63", 6);
  // The explicit length is needed since the bytes contain NULs, which would end an ordinary C
  // string.
  b += std::string("\0b\0\0\0c", 6);
  b += std::string("\x08\x0B\x0D", 3);
  b += std::string(6, '\0') + "\x01\x01";
  // The last three numbers are written as eight bytes each, highest byte first. 20 is where the
  // offsets start: 8 header bytes and two runs of 6.
  for (uint64_t v : {3, 0, 20})
    for (int i = 7; i >= 0; --i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}();

// A binary property list of one dictionary entry, its key and value given as
// whole text objects (marker byte and bytes).
std::string BinaryDict(const std::string& key, const std::string& value) {
  std::string b = "bplist00\xD1\x01\x02";
  // Positions are taken while the data grows, so keys and values can have different lengths. With
  // a 2-byte key and a 4-byte value, the key is at 11, the value at 13 and the table at 17.
  const uint64_t keyAt = b.size();
  b += key;
  const uint64_t valueAt = b.size();
  b += value;
  const uint64_t table = b.size();
  // Each offset is stored in a single byte, so this helper works only while key and value start
  // below position 256.
  for (uint64_t at : {uint64_t{8}, keyAt, valueAt}) b += static_cast<char>(at);
  b += std::string(6, '\0') + "\x01\x01";
  for (uint64_t v : {uint64_t{3}, uint64_t{0}, table})
    for (int i = 7; i >= 0; --i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zor-prefs-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    base_ = tmpl;
    // Neither root is created here: tests can check that nothing was written, and tests that plant
    // a file have to make the folder first.
    user_ = base_ + "/user";
    system_ = base_ + "/system";
    setenv("ZOR_PREFS_ROOT", user_.c_str(), 1);
    setenv("ZOR_PREFS_SYSTEM_ROOT", system_.c_str(), 1);
    // Staged changes live in the process, not in the folder, so they could carry over from another
    // test.
    prefsDiscardStagedChanges();
    resetIdentityOverrides();
  }
  void TearDown() override {
    prefsDiscardStagedChanges();
    resetIdentityOverrides();
    unsetenv("ZOR_PREFS_ROOT");
    unsetenv("ZOR_PREFS_SYSTEM_ROOT");
    removeTree(base_);
  }
  std::string userFile() const { return user_ + "/" + kFile; }
  std::string systemFile() const { return system_ + "/" + kFile; }

  std::string base_, user_, system_;
};

TEST_F(PreferencesTest, AbsentKeyAndAbsentFileAnswerKeyNotFound) {
  std::string v;
  EXPECT_EQ(kKeyNotFound, prefsCopyString("Office_PrinterJBAUserNameReference",
                                          PrefsUser::Current, &v));
  EXPECT_EQ(kKeyNotFound, prefsCopyString("x", PrefsUser::Any, &v));
  // Synchronising nothing writes nothing.
  EXPECT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  // Not even the user folder may appear when there is nothing to save.
  EXPECT_TRUE(listDir(base_).empty());
}

TEST_F(PreferencesTest, SetIsVisibleAtOnceAndReachesTheFileAtSynchronize) {
  const std::string key = "Office_PrinterJBAUserNameReference";
  // Covers what a text format can damage: a non-ASCII letter, quotes and the characters XML
  // reserves.
  ASSERT_EQ(noErr, prefsSetString(key, "J\xC3\xBCrgen, \"Q\" <&>", PrefsUser::Current));
  // The empty middle entry must keep its place in the list.
  ASSERT_EQ(noErr, prefsSetStringArray("Office_PrinterWaterMarkList", {"Draft", "", "Secret"},
                                       PrefsUser::Current));
  std::string v;
  ASSERT_EQ(noErr, prefsCopyString(key, PrefsUser::Current, &v));
  EXPECT_EQ("J\xC3\xBCrgen, \"Q\" <&>", v);
  struct stat st;
  // The value is already readable at this point, so it can come only from the staged change.
  EXPECT_NE(0, stat(userFile().c_str(), &st));

  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  ASSERT_EQ(0, stat(userFile().c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);
  // Searching backwards from position 0 matches only at the very start, so this is a prefix test.
  EXPECT_EQ(0u, readAll(userFile()).rfind("<?xml", 0));
  // Also proves that no temporary file from the write is left in the folder.
  EXPECT_EQ(std::set<std::string>{kFile}, listDir(user_));

  // Read back from the file alone.
  prefsDiscardStagedChanges();
  ASSERT_EQ(noErr, prefsCopyString(key, PrefsUser::Current, &v));
  EXPECT_EQ("J\xC3\xBCrgen, \"Q\" <&>", v);
  std::vector<std::string> list;
  ASSERT_EQ(noErr, prefsCopyStringArray("Office_PrinterWaterMarkList", PrefsUser::Current, &list));
  EXPECT_EQ((std::vector<std::string>{"Draft", "", "Secret"}), list);
  // The kinds do not stand in for each other.
  EXPECT_EQ(kKeyNotFound, prefsCopyString("Office_PrinterWaterMarkList", PrefsUser::Current, &v));
  EXPECT_EQ(kKeyNotFound, prefsCopyStringArray(key, PrefsUser::Current, &list));
  // The other domain is separate.
  EXPECT_EQ(kKeyNotFound, prefsCopyString(key, PrefsUser::Any, &v));
}

TEST_F(PreferencesTest, RemoveAndOverwriteKeepOtherKeys) {
  ASSERT_EQ(noErr, prefsSetString("a", "1", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSetString("b", "2", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  ASSERT_EQ(noErr, prefsRemoveValue("a", PrefsUser::Current));
  // Removing a key that was never set is a success.
  ASSERT_EQ(noErr, prefsRemoveValue("never-there", PrefsUser::Current));
  std::string v;
  // The file still holds "1" here; the staged removal has to hide it.
  EXPECT_EQ(kKeyNotFound, prefsCopyString("a", PrefsUser::Current, &v));
  ASSERT_EQ(noErr, prefsSetString("b", "3", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  prefsDiscardStagedChanges();
  EXPECT_EQ(kKeyNotFound, prefsCopyString("a", PrefsUser::Current, &v));
  ASSERT_EQ(noErr, prefsCopyString("b", PrefsUser::Current, &v));
  EXPECT_EQ("3", v);
}

TEST_F(PreferencesTest, RefusesValuesThatAreNotTexts) {
  PlistValue mixed = PlistValue::array({PlistValue::string("a"), PlistValue::integer(1)});
  // Only a text or an array of texts is accepted. A number, a mixed array, an empty value, an
  // empty key and a text with a NUL are all parameter errors.
  EXPECT_EQ(kParamErr, prefsSetValue("k", PlistValue::integer(5), PrefsUser::Current));
  EXPECT_EQ(kParamErr, prefsSetValue("k", mixed, PrefsUser::Current));
  EXPECT_EQ(kParamErr, prefsSetValue("k", PlistValue(), PrefsUser::Current));
  EXPECT_EQ(kParamErr, prefsSetString("", "v", PrefsUser::Current));
  EXPECT_EQ(kParamErr, prefsSetString("k", std::string("a\0b", 3), PrefsUser::Current));
  // This byte announces a two-byte UTF-8 character, but "(" can't continue it. Invalid UTF-8 gets
  // its own status, and one bad element is enough to refuse a whole array.
  EXPECT_EQ(kMemFullErr, prefsSetString("k", "\xC3(", PrefsUser::Current));
  EXPECT_EQ(kMemFullErr, prefsSetStringArray("k", {"ok", "\xFF"}, PrefsUser::Current));
  // A refused value must not be staged, so there is nothing to write.
  EXPECT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  EXPECT_TRUE(listDir(base_).empty());
}

TEST_F(PreferencesTest, NonTextValueInTheFileReadsAsAbsentText) {
  ASSERT_EQ(0, mkdir(user_.c_str(), 0700));
  writeFile(userFile(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>n</key><integer>7</integer><key>s</key><string>x</string></dict></plist>\n");
  std::string v;
  EXPECT_EQ(kKeyNotFound, prefsCopyString("n", PrefsUser::Current, &v));
  PlistValue raw;
  // The untyped read returns the number that the text read reported as not found.
  ASSERT_EQ(noErr, prefsCopyValue("n", PrefsUser::Current, &raw));
  EXPECT_EQ(7, raw.asInteger());
  // A rewrite keeps entries it does not touch, whatever their kind.
  ASSERT_EQ(noErr, prefsSetString("s", "y", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  prefsDiscardStagedChanges();
  ASSERT_EQ(noErr, prefsCopyValue("n", PrefsUser::Current, &raw));
  EXPECT_EQ(7, raw.asInteger());
}

TEST_F(PreferencesTest, OnlyAnAdministratorWritesTheAnyUserDomain) {
  // The right is checked when a change is staged and once more when it is written, so the override
  // is switched in between to reach each check.
  overrideIsAdministrator(false);
  EXPECT_EQ(kWrPermErr, prefsSetString("k", "v", PrefsUser::Any));
  EXPECT_EQ(kWrPermErr, prefsRemoveValue("k", PrefsUser::Any));
  EXPECT_EQ(noErr, prefsSynchronize(PrefsUser::Any));  // nothing staged
  std::string v;
  EXPECT_EQ(kKeyNotFound, prefsCopyString("k", PrefsUser::Any, &v));
  // A refused change must not even create the system folder.
  EXPECT_FALSE(listDir(base_).count("system"));
  // The current user's domain is not guarded.
  EXPECT_EQ(noErr, prefsSetString("k", "v", PrefsUser::Current));

  overrideIsAdministrator(true);
  ASSERT_EQ(noErr, prefsSetString("k", "all", PrefsUser::Any));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Any));
  struct stat st;
  ASSERT_EQ(0, stat(systemFile().c_str(), &st));
  // The shared file is readable by others, unlike the current user's 0600 file.
  EXPECT_EQ(0644u, st.st_mode & 0777);

  // Losing the right between set and synchronise writes nothing.
  ASSERT_EQ(noErr, prefsSetString("k", "later", PrefsUser::Any));
  overrideIsAdministrator(false);
  EXPECT_EQ(kWrPermErr, prefsSynchronize(PrefsUser::Any));
  // Without this, the read would return the staged "later" instead of the saved "all".
  prefsDiscardStagedChanges();
  ASSERT_EQ(noErr, prefsCopyString("k", PrefsUser::Any, &v));
  EXPECT_EQ("all", v);
}

TEST_F(PreferencesTest, FailedSynchronizeSaysSoAndLeavesNothingBehind) {
  // The root's place is taken by a file: no folder can be made.
  const std::string fileRoot = base_ + "/taken";
  writeFile(fileRoot, "not a folder");
  // The root is taken from the environment on use, so it can change within a test.
  setenv("ZOR_PREFS_ROOT", fileRoot.c_str(), 1);
  ASSERT_EQ(noErr, prefsSetString("k", "v", PrefsUser::Current));
  EXPECT_EQ(kIOErr, prefsSynchronize(PrefsUser::Current));
  std::string v;
  // A failed save keeps the staged change, so the caller does not lose the value and may try
  // again.
  ASSERT_EQ(noErr, prefsCopyString("k", PrefsUser::Current, &v));  // still staged
  EXPECT_EQ("v", v);
  EXPECT_EQ("not a folder", readAll(fileRoot));


  // A write that fails half-way (the file-size limit stops it): the old file
  // stays as it was and the temporary file is gone.
  prefsDiscardStagedChanges();
  setenv("ZOR_PREFS_ROOT", user_.c_str(), 1);
  ASSERT_EQ(noErr, prefsSetString("k", "old", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  const std::string before = readAll(userFile());
  ASSERT_EQ(noErr, prefsSetString("k", std::string(4096, 'x'), PrefsUser::Current));
  struct rlimit old;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
  // Going over the file-size limit raises this signal, which ends the process by default. When it
  // is ignored, the write returns an error instead.
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered, so it can be raised again afterwards. The 4096-character value
  // is far too large for the 16 extra bytes.
  small.rlim_cur = before.size() + 16;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  // The status is stored and checked later, so the limit and signal handler are restored before
  // any check can report.
  OSStatus s = prefsSynchronize(PrefsUser::Current);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(kIOErr, s);
  EXPECT_EQ(before, readAll(userFile()));
  EXPECT_EQ(std::set<std::string>{kFile}, listDir(user_));
}

TEST_F(PreferencesTest, ReadOnlyFolderFailsWithPermissionError) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ASSERT_EQ(noErr, prefsSetString("k", "old", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  const std::string before = readAll(userFile());
  // The folder can still be listed and entered, but no file can be created or renamed in it.
  ASSERT_EQ(0, chmod(user_.c_str(), 0500));
  ASSERT_EQ(noErr, prefsSetString("k", "new", PrefsUser::Current));
  EXPECT_EQ(kWrPermErr, prefsSynchronize(PrefsUser::Current));
  chmod(user_.c_str(), 0700);
  EXPECT_EQ(before, readAll(userFile()));
  EXPECT_EQ(std::set<std::string>{kFile}, listDir(user_));
}

TEST_F(PreferencesTest, MalformedFileIsReportedAndNeverOverwritten) {
  // Each entry fails for its own reason: empty, cut short, wrong top-level type, damaged binary
  // data, wrong nesting or a NUL inside a text. An empty file counts as malformed, not as one
  // without keys.
  const std::vector<std::string> bad = {
      "",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>",
      "bplist00\xFF\xFF\xFF\xFF garbage",
      std::string("\0\0\0\0", 4),
      "<plist><dict><string>a</string></dict></plist>",
      "<plist><dict><key>a</key><string>b</string></plist>",
      // A NUL byte inside a text (XML, and a binary list's two-byte text).
      std::string("<plist version=\"1.0\"><dict><key>a</key><string>b\0c</string></dict></plist>", 74),
      std::string("<plist version=\"1.0\"><dict><key>a\0x</key><string>b</string></dict></plist>", 74),
      kBinaryTextWithNul,
      // A key with a NUL (two-byte and one-byte forms; libplist's key getter
      // aborted on the first), and a one-byte text with one.
      BinaryDict(std::string("\x63\0b\0\0\0c", 7), "\x51v"),
      BinaryDict(std::string("\x53" "a\0b", 4), "\x51v"),
      BinaryDict("\x51k", std::string("\x53" "b\0c", 4)),
  };
  ASSERT_EQ(0, mkdir(user_.c_str(), 0700));
  for (const auto& bytes : bad) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    writeFile(userFile(), bytes);
    std::string v;
    OSStatus s = prefsCopyString("a", PrefsUser::Current, &v);
    // A broken file has to be told apart from a missing key, or a caller would take its settings
    // as unset.
    EXPECT_EQ(kBadFormatErr, s);
    // Staging doesn't depend on the file. The failure comes at synchronize, which has to merge
    // with the old content and refuses to drop it.
    ASSERT_EQ(noErr, prefsSetString("a", "new", PrefsUser::Current));
    EXPECT_EQ(kBadFormatErr, prefsSynchronize(PrefsUser::Current));
    EXPECT_EQ(bytes, readAll(userFile()));
    EXPECT_EQ(std::set<std::string>{kFile}, listDir(user_));
    // The failed save left the change staged, and it would hide the next file from the read.
    prefsDiscardStagedChanges();
  }
}

// A FIFO, a device or a huge file in the domain file's place is refused at
// once (never waited on, never read without bound) and left as it is.
TEST_F(PreferencesTest, OnlyABoundedRegularFileIsRead) {
  ASSERT_EQ(0, mkdir(user_.c_str(), 0700));
  // Before the fix, the FIFO blocked for ever: the alarm ends the test.
  alarm(20);
  struct Case {
    const char* what;
    std::function<void()> make;
    OSStatus status;
  };
  const std::vector<Case> cases = {
      {"FIFO", [&] { ASSERT_EQ(0, mkfifo(userFile().c_str(), 0600)); }, kIOErr},
      {"link to /dev/zero", [&] { ASSERT_EQ(0, symlink("/dev/zero", userFile().c_str())); }, kIOErr},
      {"file above the bound",
       [&] {
         std::string big = "<plist version=\"1.0\"><dict><key>a</key><string>";
         // The text alone reaches the bound and the markup pushes the file over it. The content is
         // otherwise well formed, so size is the reason for refusal.
         big.append(kMaxPlistFileSize, 'x');
         writeFile(userFile(), big + "</string></dict></plist>");
       },
       kBadFormatErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    struct stat before;
    // lstat records the link itself, not the device behind it.
    ASSERT_EQ(0, lstat(userFile().c_str(), &before));
    std::string v;
    EXPECT_EQ(c.status, prefsCopyString("a", PrefsUser::Current, &v));
    ASSERT_EQ(noErr, prefsSetString("a", "new", PrefsUser::Current));
    EXPECT_EQ(c.status, prefsSynchronize(PrefsUser::Current));
    struct stat after;
    ASSERT_EQ(0, lstat(userFile().c_str(), &after));
    // Replacing the file would normally give the name a new inode, so equal number and size show
    // that the object was left in place.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_size, after.st_size);
    prefsDiscardStagedChanges();
    // Frees the name, since the next case creates its own object there.
    unlink(userFile().c_str());
  }
  // Cancels the pending alarm so it can't end a later test.
  alarm(0);
}

TEST_F(PreferencesTest, SymbolicLinkInTheFilesPlaceIsReplacedNotFollowed) {
  ASSERT_EQ(0, mkdir(user_.c_str(), 0700));
  const std::string target = base_ + "/elsewhere.plist";
  const std::string precious =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>t</key><string>keep</string>"
      "</dict></plist>";
  writeFile(target, precious);
  ASSERT_EQ(0, symlink(target.c_str(), userFile().c_str()));
  // The new key is absent from the target, so a write through the link would change the bytes
  // compared below.
  ASSERT_EQ(noErr, prefsSetString("k", "v", PrefsUser::Current));
  ASSERT_EQ(noErr, prefsSynchronize(PrefsUser::Current));
  EXPECT_EQ(precious, readAll(target));
  struct stat st;
  ASSERT_EQ(0, lstat(userFile().c_str(), &st));
  // The name now holds a real file, and the value below is read from it after the staged copy is
  // discarded.
  EXPECT_TRUE(S_ISREG(st.st_mode));
  prefsDiscardStagedChanges();
  std::string v;
  ASSERT_EQ(noErr, prefsCopyString("k", PrefsUser::Current, &v));
  EXPECT_EQ("v", v);
}

TEST_F(PreferencesTest, DefaultRootsFollowTheEnvironment) {
  // The fixture's overrides would hide the default locations checked here.
  unsetenv("ZOR_PREFS_ROOT");
  unsetenv("ZOR_PREFS_SYSTEM_ROOT");
  const char* oldHome = getenv("HOME");
  // Copied because changing the environment may invalidate the pointer that getenv returned.
  const std::string home = oldHome ? oldHome : "";
  const char* oldXdg = getenv("XDG_CONFIG_HOME");
  const std::string xdg = oldXdg ? oldXdg : "";

  // When set, this wins over HOME; once it is unset, the path falls back to .config under HOME.
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  EXPECT_EQ(std::string("/x/config/zor/preferences/") + kFile, prefsDomainPath(PrefsUser::Current));
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/x/home", 1);
  EXPECT_EQ(std::string("/x/home/.config/zor/preferences/") + kFile,
            prefsDomainPath(PrefsUser::Current));
  EXPECT_EQ(std::string("/etc/zor/preferences/") + kFile, prefsDomainPath(PrefsUser::Any));

  if (oldHome) setenv("HOME", home.c_str(), 1); else unsetenv("HOME");
  // No unset is needed in the other case, since the variable was already removed above.
  if (oldXdg) setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
}

}  // namespace
}  // namespace zor
