/*
 * Checks conversion between absolute seconds and local calendar time with the zone and the current
 * moment pinned by test hooks. The fixture's teardown puts back the real zone and clock, since
 * both overrides outlive a single test. One table compares summer and winter offsets per zone, and
 * the later tests round-trip a fixed moment through calendar fields and feed in moments that have
 * no calendar date.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock/Clock.h"

using namespace zor::wallclock;

namespace {

// POSIX zone rules, so the tests need no time-zone database.
constexpr const char* kTokyo = "JST-9";
// POSIX offsets count westward, so EST5 means UTC minus 5 hours and the code answers -18000.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kAdelaide = "ACST-9:30ACDT,M10.1.0,M4.1.0/3";
constexpr const char* kNewfoundland = "NST3:30NDT,M3.2.0,M11.1.0";
constexpr const char* kUTC = "UTC0";

constexpr double kJuly2005Noon = 1120219200.0;    // 2005-07-01 12:00:00 UTC
constexpr double kJanuary2005Noon = 1104580800.0; // 2005-01-01 12:00:00 UTC

class Clock : public ::testing::Test {
 protected:
  void TearDown() override {
    SetTimeZoneForTesting(nullptr);
    SetNowForTesting(0, /*useReal=*/true);
  }
};

TEST_F(Clock, OffsetsAndDaylightSaving) {
  struct Case {
    const char* tz;
    int shift;
    // July and January sit on opposite sides of the daylight change; the standard offsets must
    // stay equal in both, whichever season has the shift.
    int julyOffset, januaryOffset;
    int julyStandard, januaryStandard;
  };
  const Case cases[] = {
      {kTokyo, 0, 32400, 32400, 32400, 32400},
      {kNewYork, 3600, -14400, -18000, -18000, -18000},
      {kAdelaide, 3600, 34200, 37800, 34200, 34200},  // southern summer in January
      {kNewfoundland, 3600, -9000, -12600, -12600, -12600},
      {kUTC, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    SetTimeZoneForTesting(c.tz);
    EXPECT_EQ(c.tz, TimeZoneName());
    EXPECT_EQ(c.shift, DaylightSavingShift());
    EXPECT_EQ(c.julyOffset, OffsetFromGMT(kJuly2005Noon));
    EXPECT_EQ(c.januaryOffset, OffsetFromGMT(kJanuary2005Noon));
    EXPECT_EQ(c.julyStandard, StandardOffsetFromGMT(kJuly2005Noon));
    EXPECT_EQ(c.januaryStandard, StandardOffsetFromGMT(kJanuary2005Noon));
  }
}

TEST_F(Clock, FixedNowAndLocalDateWithFraction) {
  SetTimeZoneForTesting(kNewYork);
  // A quarter second is exact in binary, so the fraction survives the trip without rounding.
  SetNowForTesting(kJuly2005Noon + 0.25);
  EXPECT_DOUBLE_EQ(kJuly2005Noon + 0.25, Now());

  GregorianDate d;
  ASSERT_TRUE(LocalDate(Now(), &d));
  EXPECT_EQ(2005, d.year);
  EXPECT_EQ(7, d.month);
  EXPECT_EQ(1, d.day);
  EXPECT_EQ(8, d.hour);
  EXPECT_EQ(0, d.minute);
  EXPECT_DOUBLE_EQ(0.25, d.second);
  EXPECT_EQ(5, d.dayOfWeek);  // a Friday
  // Days count from 1: 181 days end with June, so July 1 is 182.
  EXPECT_EQ(182, d.dayOfYear);
  EXPECT_EQ(-14400, d.offsetFromGMT);
  EXPECT_TRUE(d.daylightSaving);

  EXPECT_DOUBLE_EQ(kJuly2005Noon + 0.25, FromLocalDate(2005, 7, 1, 8, 0, 0.25));
  // Month overflow rolls into the next year, as the C library does.
  EXPECT_DOUBLE_EQ(FromLocalDate(2006, 1, 1, 0, 0, 0), FromLocalDate(2005, 13, 1, 0, 0, 0));
  // Tomorrow at the same wall-clock time across the autumn change (first Sunday of November under this rule) is 25 hours on.
  double before = FromLocalDate(2005, 11, 5, 9, 5, 0);
  double after = FromLocalDate(2005, 11, 6, 9, 5, 0);
  // 9:05 on November 5 is 13:05 UTC at -4 hours; a day later it is 14:05 UTC at -5 hours.
  EXPECT_DOUBLE_EQ(25 * 3600.0, after - before);
}

TEST_F(Clock, RealClockAndBadMoments) {
  SetNowForTesting(0, /*useReal=*/true);
  double a = Now();
  EXPECT_GT(a, 1.6e9);  // after 2020
  GregorianDate d;
  EXPECT_FALSE(LocalDate(NAN, &d));
  EXPECT_FALSE(LocalDate(1e300, &d));
  EXPECT_FALSE(LocalDate(0, nullptr));
  EXPECT_TRUE(std::isnan(FromLocalDate(2005, 1, 1, 0, 0, NAN)));
  // 31 years with 8 leap days are 11323 days of 86400 seconds.
  EXPECT_DOUBLE_EQ(978307200.0, kSecondsFrom1970To2001);
}

}  // namespace
