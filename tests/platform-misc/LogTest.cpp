/*
 * Verifies that formatted and plain log lines land in two separate in-memory captures, one for the
 * system log and one for standard error. The fixture mutes real standard error and empties both
 * captures, since they persist between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"

using namespace zor::logging;

namespace {

class Log : public ::testing::Test {
 protected:
  void SetUp() override {
    SetStandardErrorEnabled(false);  // keep the test output readable
    ClearCapturedLogs();
  }
  void TearDown() override {
    SetStandardErrorEnabled(true);
    SetSyslogEnabled(true);
    ClearCapturedLogs();
  }
};

using Lines = std::vector<std::string>;

TEST_F(Log, SystemLogLinesAreCaptured) {
  // Lines are compared without a trailing newline, whether or not the caller passed one.
  SystemLog("JBAPDE : restoreValues - %d", -43);
  SystemLog("UtilityService - %s\n", "GetAppBundleRef failed");
  SystemLogLine("PrintTypePDE : 100% sure - %d");  // text, not a format
  EXPECT_EQ((Lines{"JBAPDE : restoreValues - -43", "UtilityService - GetAppBundleRef failed",
                   "PrintTypePDE : 100% sure - %d"}),
            CapturedSystemLog());
  EXPECT_TRUE(CapturedStandardError().empty());
  ClearCapturedLogs();
  EXPECT_TRUE(CapturedSystemLog().empty());
}

TEST_F(Log, StandardErrorLinesAreCaptured) {
  StandardError("Gestalt_ALT : selector '%x' not supported.\n", 0x73797378u);
  StandardErrorLine("PAGE: 1 1\n");
  EXPECT_EQ((Lines{"Gestalt_ALT : selector '73797378' not supported.", "PAGE: 1 1"}),
            CapturedStandardError());
  EXPECT_TRUE(CapturedSystemLog().empty());
}

TEST_F(Log, LongLinesAndABoundedCapture) {
  // The finished line has 2002 characters, which shows that formatting isn't cut at a fixed small
  // buffer.
  std::string big(2000, 'x');
  SystemLog("%s-%d", big.c_str(), 7);
  ASSERT_EQ(1u, CapturedSystemLog().size());
  EXPECT_EQ(big + "-7", CapturedSystemLog()[0]);

  SetSyslogEnabled(false);  // five thousand lines need not reach the system log
  for (int i = 0; i < 5000; ++i) SystemLog("line %d", i);
  Lines lines = CapturedSystemLog();
  ASSERT_EQ(4096u, lines.size());
  EXPECT_EQ("line 4999", lines.back());
  EXPECT_EQ("line 904", lines.front());
}

}  // namespace
