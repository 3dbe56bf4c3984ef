/*
 * Converts between seconds since 1970 and local dates through the C library's zone rules, on a
 * clock that a test can freeze. Questions about a moment go through LocalTm, and when it rejects
 * the moment the offset and daylight-saving answers fall back to 0 and false. The frozen time is
 * shared under gMutex, while the zone lives in the process-wide TZ variable, so changing it
 * affects later conversions.
 */
#include "platform/clock/Clock.h"

#include <sys/time.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace zor {
namespace wallclock {
namespace {

std::mutex gMutex;
bool gFixedNow = false;
double gNow = 0;

// TZ as the process started, so a test can put it back.
struct StartZone {
  bool had = false;
  std::string value;
  StartZone() {
    const char* tz = std::getenv("TZ");
    had = tz != nullptr;
    if (tz) value = tz;
  }
};
StartZone& Start() {
  static StartZone s;
  return s;
}

bool LocalTm(double t, struct tm* out) {
  if (!std::isfinite(t)) return false;
  double whole = std::floor(t);
  // Casting a double beyond the integer's range is undefined, so huge moments are turned away
  // first.
  if (whole < -9.0e15 || whole > 9.0e15) return false;
  time_t tt = static_cast<time_t>(whole);
  return localtime_r(&tt, out) != nullptr;
}

// 2005-01-01 12:00:00 UTC and 2005-07-01 12:00:00 UTC.
constexpr double kWinter2005 = 1104580800.0;
constexpr double kSummer2005 = 1120219200.0;

}  // namespace

double Now() {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gFixedNow) return gNow;
  }
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

bool LocalDate(double t, GregorianDate* out) {
  if (!out) return false;
  struct tm tm;
  if (!LocalTm(t, &tm)) return false;
  out->year = tm.tm_year + 1900;
  out->month = tm.tm_mon + 1;
  out->day = tm.tm_mday;
  out->hour = tm.tm_hour;
  out->minute = tm.tm_min;
  // Flooring keeps the fraction positive before 1970 too: -0.25 floors to -1, which gives second
  // 59 plus 0.75.
  out->second = tm.tm_sec + (t - std::floor(t));
  out->dayOfWeek = tm.tm_wday;
  out->dayOfYear = tm.tm_yday + 1;
  out->offsetFromGMT = static_cast<int>(tm.tm_gmtoff);
  out->daylightSaving = tm.tm_isdst > 0;
  return true;
}

double FromLocalDate(int year, int month, int day, int hour, int minute, double second) {
  if (!std::isfinite(second)) return std::nan("");
  struct tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  double whole = std::floor(second);
  if (whole < -1e9 || whole > 1e9) return std::nan("");
  tm.tm_sec = static_cast<int>(whole);
  // A negative flag lets mktime decide whether daylight saving applies.
  tm.tm_isdst = -1;
  // -1 is also the valid moment one second before 1970, so only errno tells it from a failure.
  errno = 0;
  time_t t = mktime(&tm);
  if (t == static_cast<time_t>(-1) && errno != 0) return std::nan("");
  return static_cast<double>(t) + (second - whole);
}

int OffsetFromGMT(double t) {
  struct tm tm;
  return LocalTm(t, &tm) ? static_cast<int>(tm.tm_gmtoff) : 0;
}

bool IsDaylightSavingTime(double t) {
  struct tm tm;
  return LocalTm(t, &tm) && tm.tm_isdst > 0;
}

int DaylightSavingShift() {
  // South of the equator January has the larger offset: 36000 - 39600 still gives 3600.
  return std::abs(OffsetFromGMT(kSummer2005) - OffsetFromGMT(kWinter2005));
}

int StandardOffsetFromGMT(double t) {
  int offset = OffsetFromGMT(t);
  if (IsDaylightSavingTime(t)) offset -= DaylightSavingShift();
  return offset;
}

std::string TimeZoneName() {
  const char* tz = std::getenv("TZ");
  return tz ? tz : "";
}

void SetNowForTesting(double t, bool useReal) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFixedNow = !useReal && std::isfinite(t);
  gNow = t;
}

void SetTimeZoneForTesting(const char* tz) {
  // The first call captures TZ, so it must precede the changes below.
  StartZone& start = Start();
  if (tz) {
    setenv("TZ", tz, 1);
  } else if (start.had) {
    setenv("TZ", start.value.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace wallclock
}  // namespace zor
