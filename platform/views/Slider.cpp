// Sliders: a value between limits, snapped to tick marks.
#include "platform/views/Views.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/views/ViewsInternal.h"

namespace zor {
namespace ui {

double Slider::clampSnap(double v) const {
  // NaN would pass both comparisons below unchanged, so it becomes the minimum first. The lower
  // limit is tested last and wins if the limits cross.
  if (std::isnan(v)) v = min_;
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  if (ticksOnly_ && ticks_ == 1) return (min_ + max_) / 2;
  if (ticksOnly_ && ticks_ >= 2 && max_ > min_) {
    // With limits 0 and 10 and 5 ticks the step is 2.5; a value of 6 is 2.4 steps, rounds to 2 and
    // lands on 5.
    double step = (max_ - min_) / (ticks_ - 1);
    double index = std::round((v - min_) / step);
    v = min_ + index * step;
    if (v > max_) v = max_;
  }
  return v;
}

void Slider::setMinValue(double v) {
  min_ = v;
  // Not done through setDoubleValue, which ignores a disabled slider: the value must fit new
  // limits even then.
  double next = clampSnap(value_);
  if (next != value_) {
    value_ = next;
    notifyChanged("doubleValue");
  }
}

void Slider::setMaxValue(double v) {
  max_ = v;
  double next = clampSnap(value_);
  if (next != value_) {
    value_ = next;
    notifyChanged("doubleValue");
  }
}

int Slider::intValue() const { return detail::toIntSaturated(std::round(value_)); }

void Slider::setDoubleValue(double v) {
  if (!isEnabled()) return;
  double next = clampSnap(v);
  if (next == value_) return;
  value_ = next;
  notifyChanged("doubleValue");
}

bool Slider::userSetValue(double v) {
  if (!acceptsUserEvents()) return false;
  setDoubleValue(v);
  sendAction();
  return true;
}

std::string Slider::valueDescription() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", value_);
  return buf;
}

}  // namespace ui
}  // namespace zor
