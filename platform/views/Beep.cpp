// The system alert sound: counted, with its reasons.
#include "platform/views/Views.h"

#include <string>
#include <vector>

namespace zor {
namespace ui {

namespace {
struct BeepLog {
  std::vector<std::string> reasons;
};
BeepLog& beeps() {
  static BeepLog log;
  return log;
}
}  // namespace

void beep(const std::string& reason) { beeps().reasons.push_back(reason); }
int beepCount() { return static_cast<int>(beeps().reasons.size()); }
const std::vector<std::string>& beepReasons() { return beeps().reasons; }
void resetBeeps() { beeps().reasons.clear(); }

}  // namespace ui
}  // namespace zor
