/*
 * Drives help book registration and page lookup against a small plug-in bundle built on disk. A
 * page can be opened once its book is registered, so registration has to come first. Both
 * functions log their calls with the answer given, and test hooks can force that answer. Books,
 * logs and forced answers are process-wide, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/help/Help.h"

using namespace zor;
using namespace zor::help;

namespace {

// A bundle folder with Contents/Resources/Help/index.htm, removed afterwards.
class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHelpForTesting();
    char tmpl[] = "/tmp/zor-help-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    root_ = tmpl;
    bundle_ = root_ + "/Account.plugin";
    // Parents come before children, starting with the bundle itself for the empty suffix; teardown
    // walks the same folders in reverse because rmdir needs them empty.
    for (const char* sub : {"", "/Contents", "/Contents/Resources", "/Contents/Resources/Help"})
      ASSERT_EQ(0, mkdir((bundle_ + sub).c_str(), 0755));
    page_ = bundle_ + "/Contents/Resources/Help/index.htm";
    FILE* f = fopen(page_.c_str(), "w");
    ASSERT_NE(nullptr, f);
    fputs("<html></html>\n", f);
    fclose(f);
  }
  void TearDown() override {
    ResetHelpForTesting();
    unlink(page_.c_str());
    for (const char* sub : {"/Contents/Resources/Help", "/Contents/Resources", "/Contents", ""})
      rmdir((bundle_ + sub).c_str());
    rmdir(root_.c_str());
  }
  std::string root_, bundle_, page_;
};

TEST_F(Help, RegisterAnswersAndRecords) {
  EXPECT_EQ(noErr, RegisterHelpBook(bundle_, "Account Help"));
  EXPECT_EQ(kFileNotFound, RegisterHelpBook(root_ + "/Missing.plugin", "Other"));
  EXPECT_EQ(kFileNotFound, RegisterHelpBook("", "Other"));
  SetRegisterAnswerForTesting(-2000);
  EXPECT_EQ(-2000, RegisterHelpBook(bundle_, "Forced"));
  // Drops the forced answer, so the next call is judged by the files again.
  SetRegisterAnswerForTesting(0, /*useNatural=*/true);
  // The folder exists but has no bundle structure inside, and that counts as not found.
  EXPECT_EQ(kFileNotFound, RegisterHelpBook(root_, "Other"));

  auto regs = Registrations();
  // Failed and forced calls are logged too, in call order, which puts the forced -2000 at index 3.
  ASSERT_EQ(5u, regs.size());
  EXPECT_EQ(bundle_, regs[0].bundlePath);
  EXPECT_EQ("Account Help", regs[0].bookName);
  EXPECT_EQ(noErr, regs[0].answer);
  EXPECT_EQ(kFileNotFound, regs[1].answer);
  EXPECT_EQ(-2000, regs[3].answer);
}

TEST_F(Help, GotoPageNeedsARegisteredBookAndAnExistingPage) {
  EXPECT_EQ(kFileNotFound, GotoPage("Account Help", "Help/index.htm", ""));  // not yet registered
  ASSERT_EQ(noErr, RegisterHelpBook(bundle_, "Account Help"));
  EXPECT_EQ(noErr, GotoPage("Account Help", "Help/index.htm", "setup"));
  EXPECT_EQ(noErr, GotoPage("Account Help", "index.htm", ""));  // from the book folder
  EXPECT_EQ(kFileNotFound, GotoPage("Account Help", "Help/missing.htm", ""));
  // This path leads to the real page, yet a page name that climbs out with ".." is refused.
  EXPECT_EQ(kFileNotFound, GotoPage("Account Help", "../Resources/Help/index.htm", ""));
  EXPECT_EQ(kFileNotFound, GotoPage("Account Help", page_, ""));  // absolute path
  EXPECT_EQ(kFileNotFound, GotoPage("Other Book", "Help/index.htm", ""));

  SetGotoAnswerForTesting(-50);
  EXPECT_EQ(-50, GotoPage("Anything", "x.htm", "a"));

  auto reqs = PageRequests();
  // Seven natural calls and the forced one; index 1 is the first that succeeded.
  ASSERT_EQ(8u, reqs.size());
  EXPECT_EQ("Account Help", reqs[1].book);
  EXPECT_EQ("Help/index.htm", reqs[1].page);
  EXPECT_EQ("setup", reqs[1].anchor);
  EXPECT_EQ(noErr, reqs[1].answer);
  EXPECT_EQ(-50, reqs[7].answer);

  // The reset must also drop the forced -50, or the last check would get that instead of
  // kFileNotFound.
  ResetHelpForTesting();
  EXPECT_TRUE(PageRequests().empty());
  EXPECT_TRUE(Registrations().empty());
  EXPECT_EQ(kFileNotFound, GotoPage("Account Help", "Help/index.htm", "")) << "reset forgets books";
}

}  // namespace
