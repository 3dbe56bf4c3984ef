/*
 * Checks how a kernel release text such as 10.8.0 turns into a packed system version and how
 * selector queries return it whole or in parts. The text comes from a test override, then the
 * environment, then a built-in default. The packed code is cached on first use, so each change of
 * source needs a cache reset before it shows. The fixture clears all three before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/osversion/OSVersion.h"

using namespace zor;
using namespace zor::osversion;

namespace {

class OSVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("ZOR_KERNEL_RELEASE");
    SetKernelReleaseForTesting(nullptr);
    ResetVersionCacheForTesting();
  }
  void TearDown() override { SetUp(); }
  static int32_t Query(uint32_t selector) {
    // An unlikely start value exposes a query that reports success without writing a result.
    int32_t v = -12345;
    EXPECT_EQ(noErr, Gestalt(selector, &v));
    return v;
  }
};

struct Case {
  const char* release;
  int32_t code, sys1, sys2, sys3;
};

TEST_F(OSVersion, SelectorsFollowTheReleaseText) {
  // The middle digit is the major number minus 4 and the last is the minor number: 10.8 gives 6
  // and 8, so 0x1068. A minor of 17 keeps its low four bits, 1. A major of 20 would need 16 in one
  // digit, so the code stays at 0x10FF.
  const Case cases[] = {
      {"10.8.0", 0x1068, 10, 6, 8},
      {"11.4.2", 0x1074, 10, 7, 4},
      {"13.0.0", 0x1090, 10, 9, 0},
      {"19.6.0", 0x10F6, 10, 15, 6},
      // Newer than the four-bit field: the newest paths, not a wrap to 0x100x.
      {"20.1.0", 0x10FF, 10, 15, 15},
      {"23.4.0", 0x10FF, 10, 15, 15},
      // Minor above 15 is masked to four bits, as the rule says.
      {"12.17.0", 0x1081, 10, 8, 1},
      // Malformed or unreadable release texts give the floor value.
      {"", 0x1000, 10, 0, 0},
      {"Darwin", 0x1000, 10, 0, 0},
      {"0.5.0", 0x1000, 10, 0, 0},
      {"-3.1", 0x1000, 10, 0, 0},
      // Only a major number: the minor part is simply absent.
      {"10", 0x1060, 10, 6, 0},
      {"10.x", 0x1060, 10, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    SetKernelReleaseForTesting(c.release);
    // Without this, later rows would still see the first row's cached code.
    ResetVersionCacheForTesting();
    EXPECT_EQ(c.code, VersionCodeFromRelease(c.release));
    EXPECT_EQ(c.code, Query(kSelectorSystemVersion));
    EXPECT_EQ(c.sys1, Query(kSelectorMajor));
    EXPECT_EQ(c.sys2, Query(kSelectorMinor));
    EXPECT_EQ(c.sys3, Query(kSelectorBugFix));
  }
}

TEST_F(OSVersion, DefaultAndEnvironment) {
  EXPECT_EQ("19.6.0", KernelRelease());
  EXPECT_EQ(0x10F6, VersionCode());

  setenv("ZOR_KERNEL_RELEASE", "10.8.0", 1);
  ResetVersionCacheForTesting();
  EXPECT_EQ("10.8.0", KernelRelease());
  EXPECT_EQ(0x1068, VersionCode());

  // A test override wins over the environment.
  SetKernelReleaseForTesting("11.0.0");
  ResetVersionCacheForTesting();
  EXPECT_EQ(0x1070, VersionCode());
}

TEST_F(OSVersion, CodeIsCachedUntilReset) {
  SetKernelReleaseForTesting("10.8.0");
  EXPECT_EQ(0x1068, VersionCode());
  SetKernelReleaseForTesting("13.0.0");
  // The new text is in place, but the old code is still expected until the reset.
  EXPECT_EQ(0x1068, VersionCode()) << "computed once per process";
  ResetVersionCacheForTesting();
  EXPECT_EQ(0x1090, VersionCode());
}

TEST_F(OSVersion, ReleaseTextIsBoundedLikeTheSystemField) {
  SetKernelReleaseForTesting("10.8.0-a-very-long-suffix");
  // The text is cut to "10.8.0-a-very-l"; the numbers come before the cut, so the code is
  // unaffected.
  EXPECT_EQ(15u, KernelRelease().size());
  EXPECT_EQ(0x1068, VersionCode());
}

TEST_F(OSVersion, UnknownSelectorLeavesResultUntouched) {
  int32_t v = 77;
  EXPECT_EQ(kGestaltUndefSelector, Gestalt(FourCC("sysx"), &v));
  EXPECT_EQ(77, v);
  EXPECT_EQ(kParamErr, Gestalt(kSelectorSystemVersion, nullptr));
  // The first character goes in the highest byte.
  EXPECT_EQ(0x73797376u, FourCC("sysv"));
}

}  // namespace
