// Steppers: a value stepped between limits.
#include "platform/views/Views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/views/ViewsInternal.h"

namespace zor {
namespace ui {

void Stepper::setMinValue(double v) {
  min_ = v;
  // Setting the current value again pulls it into the new limits: 8 becomes 5 and is notified when
  // the maximum drops to 5. A value that still fits notifies nothing.
  setDoubleValue(value_);
}

void Stepper::setMaxValue(double v) {
  max_ = v;
  setDoubleValue(value_);
}

int Stepper::intValue() const { return detail::toIntSaturated(value_); }

void Stepper::setDoubleValue(double v) {
  if (std::isnan(v)) v = min_;
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  if (v == value_) return;
  value_ = v;
  notifyChanged("doubleValue");
}

bool Stepper::userIncrement() {
  if (!acceptsUserEvents()) return false;
  // At the limit the sum is clamped back, so nothing changes and no observer is told, but the
  // action is still sent.
  setDoubleValue(value_ + increment_);
  sendAction();
  return true;
}

bool Stepper::userDecrement() {
  if (!acceptsUserEvents()) return false;
  setDoubleValue(value_ - increment_);
  sendAction();
  return true;
}

std::string Stepper::valueDescription() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", value_);
  return buf;
}

}  // namespace ui
}  // namespace zor
