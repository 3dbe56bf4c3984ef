// Colour wells: the colour the user picks.
#include "platform/views/Views.h"

#include <cstdio>
#include <string>

namespace zor {
namespace ui {

void ColorWell::setColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  notifyChanged("color");
}

// Picking the colour already shown still sends the action. Only the "color" notification is left
// out, because setColor returns early on an equal colour, so an action can run without any
// observer having been told.
bool ColorWell::userSetColor(const Color& c) {
  if (!acceptsUserEvents()) return false;
  setColor(c);
  sendAction();
  return true;
}

std::string ColorWell::valueDescription() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f", color_.red, color_.green, color_.blue,
                color_.alpha);
  return buf;
}

}  // namespace ui
}  // namespace zor
