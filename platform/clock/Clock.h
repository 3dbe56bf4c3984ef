#pragma once
// Clock and local time zone.
//
// Times are seconds since 1970-01-01 00:00:00 UTC with a fraction. Local
// dates follow the process time zone (TZ); tests fix "now" and the zone.
#include <cstdint>
#include <string>

namespace zor {
namespace wallclock {

// Seconds between 1970-01-01 and 2001-01-01 (the system's reference date).
constexpr double kSecondsFrom1970To2001 = 978307200.0;

struct GregorianDate {
  int year = 0;       // e.g. 2005
  int month = 0;      // 1-12
  int day = 0;        // 1-31
  int hour = 0;       // 0-23
  int minute = 0;     // 0-59
  double second = 0;  // 0 <= second < 61, with the fraction
  int dayOfWeek = 0;  // 0 = Sunday
  int dayOfYear = 0;  // 1-366
  int offsetFromGMT = 0;  // seconds east of UTC in effect at that moment
  bool daylightSaving = false;
};

// Now (the test value when one is set).
double Now();

// Local Gregorian date of a moment; false when it cannot be represented.
[[nodiscard]] bool LocalDate(double t, GregorianDate* out);
// Moment of a local date (second may carry a fraction; an ambiguous or
// skipped local time is resolved as mktime does). NaN when impossible.
double FromLocalDate(int year, int month, int day, int hour, int minute, double second);

// Offset from GMT in seconds at moment t, daylight saving included.
int OffsetFromGMT(double t);
bool IsDaylightSavingTime(double t);
// Size of the zone's daylight-saving shift in seconds: the absolute
// difference of its offsets on 2005-07-01 12:00:00 UTC and 2005-01-01
// 12:00:00 UTC (0 in zones without daylight saving time).
int DaylightSavingShift();
// The zone's standard offset at moment t: the offset at t less the shift
// when daylight saving time is in effect then.
int StandardOffsetFromGMT(double t);
// Name of the zone as set in TZ ("" when TZ is unset: the system default).
std::string TimeZoneName();

// Tests: fix now (NaN or useReal restores the real clock) and the zone
// (nullptr restores the zone the process started with).
void SetNowForTesting(double t, bool useReal = false);
void SetTimeZoneForTesting(const char* tz);

}  // namespace wallclock
}  // namespace zor
