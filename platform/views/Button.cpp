// Push buttons, check boxes and radio buttons (with their groups).
#include "platform/views/Views.h"

#include <string>

namespace zor {
namespace ui {

void Button::setState(int state) {
  int next = state < 0 ? 0 : (state > 1 ? 1 : state);
  if (next == state_) return;
  state_ = next;
  notifyChanged("state");
}

bool Button::userClick() {
  if (!acceptsUserEvents()) return false;
  switch (type_) {
    case ButtonType::Push:
      break;
    case ButtonType::Switch:
      setState(state_ ? 0 : 1);
      break;
    case ButtonType::Radio: {
      setState(1);
      if (!radioGroup_.empty()) {
        View* root = this;
        while (root->superview()) root = root->superview();
        root->forEach([this](View& v) {
          auto* b = dynamic_cast<Button*>(&v);
          if (b && b != this && b->type_ == ButtonType::Radio && b->radioGroup_ == radioGroup_)
            b->setState(0);
        });
      }
      break;
    }
  }
  sendAction();
  return true;
}

bool Button::userSetState(int state) {
  if (!acceptsUserEvents()) return false;
  int wanted = state < 0 ? 0 : (state > 1 ? 1 : state);
  switch (type_) {
    case ButtonType::Push:
      return false;
    case ButtonType::Switch:
      if (wanted == state_) return true;
      return userClick();
    case ButtonType::Radio:
      if (wanted == 0) return false;
      return userClick();
  }
  return false;
}

std::string Button::valueDescription() const {
  return type_ == ButtonType::Push ? std::string() : std::to_string(state_);
}

}  // namespace ui
}  // namespace zor
