// Time pickers: hours and minutes.
#include "platform/views/Views.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zor {
namespace ui {

void TimePicker::setTime(int hour, int minute) {
  // Values out of range are clamped, not refused: 25 and 70 become 23:59.
  hour = std::min(23, std::max(0, hour));
  minute = std::min(59, std::max(0, minute));
  if (hour == hour_ && minute == minute_) return;
  hour_ = hour;
  minute_ = minute;
  notifyChanged("time");
}

std::string TimePicker::timeString() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour_, minute_);
  return buf;
}

bool TimePicker::setTimeString(const std::string& hhmm) {
  size_t colon = hhmm.find(':');
  // The hour may have one or two digits, the minutes must have two: "9:05" passes, "9:5" does not.
  if (colon == std::string::npos || colon == 0 || colon > 2 || hhmm.size() - colon - 1 != 2)
    return false;
  for (size_t i = 0; i < hhmm.size(); ++i) {
    // Signs, spaces and a second colon are refused here, so atoi below sees digits only.
    if (i != colon && (hhmm[i] < '0' || hhmm[i] > '9')) return false;
  }
  int h = std::atoi(hhmm.substr(0, colon).c_str());
  int m = std::atoi(hhmm.substr(colon + 1).c_str());
  // Unlike setTime, a text out of range is refused and the old time stays: "24:00" answers false.
  if (h > 23 || m > 59) return false;
  setTime(h, m);
  return true;
}

bool TimePicker::userSetTime(int hour, int minute) {
  if (!acceptsUserEvents()) return false;
  setTime(hour, minute);
  sendAction();
  return true;
}

}  // namespace ui
}  // namespace zor
