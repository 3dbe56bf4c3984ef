// The system alert sound: counted, with its reasons. A run of beeps for the
// same reason (a key held down, a stepper clicked at its end a thousand
// times) keeps its reason once: what is kept grows with the events that
// differ, not with every event.
#include "platform/views/Views.h"

#include <climits>
#include <string>
#include <vector>

namespace zor {
namespace ui {

namespace {
struct BeepLog {
  std::vector<std::string> reasons;
  int count = 0;
};
BeepLog& beeps() {
  static BeepLog log;
  return log;
}
}  // namespace

void beep(const std::string& reason) {
  BeepLog& log = beeps();
  // Saturates: a count that wrapped would report fewer beeps than there were.
  if (log.count < INT_MAX) ++log.count;
  if (log.reasons.empty() || log.reasons.back() != reason) log.reasons.push_back(reason);
}
int beepCount() { return beeps().count; }
const std::vector<std::string>& beepReasons() { return beeps().reasons; }
void resetBeeps() {
  beeps().reasons.clear();
  beeps().count = 0;
}

}  // namespace ui
}  // namespace zor
