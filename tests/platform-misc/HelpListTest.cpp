/*
 * Exercises edits to a property list that pairs a dictionary of help books with an array giving
 * their registration order. Each test points ZOR_HELP_LIST at a path in a fresh temporary folder,
 * calls the record or remove function, then reads the file back as a parsed value or as raw bytes.
 * Parsed reads check the content, while raw reads prove that a refused edit did not rewrite the
 * file at all.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/bundle/PlistValue.h"
#include "platform/help/HelpList.h"

using namespace zor;
using namespace zor::help;

namespace {

// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Builds the stored shape of one registration: an array holding a single dictionary, which is why
// the tests reach the address through at(0) and then "url".
PlistValue Book(const std::string& url) {
  PlistValue::Dict d;
  d["url"] = PlistValue::string(url);
  d["name"] = PlistValue::string("Book");
  return PlistValue::array({PlistValue::dict(std::move(d))});
}

// A private list file named by ZOR_HELP_LIST.
class HelpList : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array. The prefs
    // folder is left uncreated, which lets a test see that recording makes it.
    char tmpl[] = "/tmp/zor-helplist-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    root_ = tmpl;
    path_ = root_ + "/prefs/help.plist";
    setenv("ZOR_HELP_LIST", path_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZOR_HELP_LIST");
    // The error code overload keeps a failed cleanup from throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Two books: a stale one from a language folder and a current one; the
  // stale identifier is listed twice in the order.
  void WriteSample() {
    PlistValue::Dict books;
    books["com.zor.stale"] = Book("file:///x/Resources/English.lproj/Help/");
    books["com.zor.current"] = Book("file:///x/Resources/Help/");
    PlistValue::Dict list;
    list[kRegisteredBooksKey] = PlistValue::dict(std::move(books));
    list[kRegistrationOrderKey] = PlistValue::stringArray(
        {"com.zor.current", "com.zor.stale", "com.other", "com.zor.stale"});
    list["Other"] = PlistValue::integer(7);
    std::filesystem::create_directories(root_ + "/prefs");
    ASSERT_EQ(noErr, writePlistFileAtomically(path_, PlistValue::dict(std::move(list))));
  }

  PlistValue Read() {
    PlistValue v;
    // ASSERT macros return without a value, so a helper that returns something has to use EXPECT.
    EXPECT_EQ(noErr, readPlistFile(path_, &v));
    return v;
  }

  std::string root_, path_;
};

TEST_F(HelpList, StaleEntryLeavesBooksAndFirstOrderItem) {
  WriteSample();
  EXPECT_EQ(noErr, RemoveStaleHelpListEntry("com.zor.stale"));
  PlistValue list = Read();
  const PlistValue* books = list.find(kRegisteredBooksKey);
  ASSERT_NE(nullptr, books);
  EXPECT_EQ(nullptr, books->find("com.zor.stale"));
  EXPECT_NE(nullptr, books->find("com.zor.current"));
  std::vector<std::string> order;
  ASSERT_TRUE(list.find(kRegistrationOrderKey)->toStringArray(&order));
  // The order was current, stale, other, stale. One removal takes the entry at index 1 and leaves
  // the later duplicate at the end.
  EXPECT_EQ((std::vector<std::string>{"com.zor.current", "com.other", "com.zor.stale"}), order);
  ASSERT_NE(nullptr, list.find("Other"));
  EXPECT_EQ(7, list.find("Other")->asInteger());
}

TEST_F(HelpList, NothingToRemoveLeavesTheFileByteForByte) {
  WriteSample();
  const std::string before = ReadAll(path_);
  // Three ways to have nothing to remove: a book whose address has no language folder, an
  // identifier that was not recorded, and an empty identifier.
  for (const char* id : {"com.zor.current", "com.zor.unknown", ""}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(kKeyNotFound, RemoveStaleHelpListEntry(id));
    EXPECT_EQ(before, ReadAll(path_));
  }
}

TEST_F(HelpList, MissingOrBrokenListIsLeftAlone) {
  // With no file there is no such key, and the call must not create an empty list as a side
  // effect.
  EXPECT_EQ(kKeyNotFound, RemoveStaleHelpListEntry("com.zor.stale"));
  EXPECT_FALSE(std::filesystem::exists(path_));

  std::filesystem::create_directories(root_ + "/prefs");
  std::ofstream(path_) << "not a list";
  EXPECT_EQ(kBadFormatErr, RemoveStaleHelpListEntry("com.zor.stale"));
  // Recording must read the present list before adding to it, so unparsable content stops it too
  // instead of being replaced by a new list.
  EXPECT_EQ(kBadFormatErr, RecordHelpListEntry("com.zor.new", "file:///y/"));
  EXPECT_EQ("not a list", ReadAll(path_));
}

TEST_F(HelpList, RecordCreatesTheListAndListsEachBundleOnce) {
  ASSERT_EQ(noErr, RecordHelpListEntry("com.zor.a", "file:///a/English.lproj/Help/"));
  ASSERT_EQ(noErr, RecordHelpListEntry("com.zor.b", "file:///b/Help/"));
  // Recording a known identifier again replaces its address but keeps its place in the order, so a
  // stays ahead of b and appears once.
  ASSERT_EQ(noErr, RecordHelpListEntry("com.zor.a", "file:///a/Help/"));
  struct stat st;
  ASSERT_EQ(0, stat(path_.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);
  PlistValue list = Read();
  std::vector<std::string> order;
  ASSERT_TRUE(list.find(kRegistrationOrderKey)->toStringArray(&order));
  EXPECT_EQ((std::vector<std::string>{"com.zor.a", "com.zor.b"}), order);
  EXPECT_EQ("file:///a/Help/", list.find(kRegisteredBooksKey)->find("com.zor.a")->at(0)->find("url")->asString());
  // The newer registration is not from a language folder: it stays.
  EXPECT_EQ(kKeyNotFound, RemoveStaleHelpListEntry("com.zor.a"));
}

TEST_F(HelpList, LinkAtTheListIsReplacedNeverWrittenThrough) {
  WriteSample();
  const std::string target = root_ + "/target.plist";
  std::filesystem::rename(path_, target);
  const std::string before = ReadAll(target);
  // The list's name now leads to the moved file, so a write through the link would show up as
  // changed bytes in the target.
  ASSERT_EQ(0, symlink(target.c_str(), path_.c_str()));
  EXPECT_EQ(noErr, RemoveStaleHelpListEntry("com.zor.stale"));
  EXPECT_EQ(before, ReadAll(target));
  EXPECT_FALSE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(nullptr, Read().find(kRegisteredBooksKey)->find("com.zor.stale"));
}

TEST_F(HelpList, DefaultPathIsInTheUsersPreferencesFolder) {
  // The fixture's override has to go first, or it would decide the path instead of the preferences
  // root.
  unsetenv("ZOR_HELP_LIST");
  setenv("ZOR_PREFS_ROOT", (root_ + "/userprefs").c_str(), 1);
  EXPECT_EQ(root_ + "/userprefs/" + kHelpListFileName, HelpListPath());
  // The fixture's teardown clears just ZOR_HELP_LIST, so this variable would otherwise leak into
  // later tests.
  unsetenv("ZOR_PREFS_ROOT");
}

}  // namespace
