// Push buttons, check boxes and radio buttons (with their groups).
#include "platform/views/Views.h"

#include <string>
#include <vector>

namespace zor {
namespace ui {

namespace {
// The radio click whose action is running: the button, its state before the
// click and the buttons of its group the click switched off. Views belong to
// the dialog's one thread.
struct RadioClick {
  Button* button;
  int previous;
  std::vector<Button*> switchedOff;
};
RadioClick* gRadioClick = nullptr;
}  // namespace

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
      RadioClick record{this, state_, {}};
      setState(1);
      if (!radioGroup_.empty()) {
        View* root = this;
        while (root->superview()) root = root->superview();
        root->forEach([this, &record](View& v) {
          auto* b = dynamic_cast<Button*>(&v);
          if (b && b != this && b->type_ == ButtonType::Radio && b->radioGroup_ == radioGroup_ && b->state_) {
            b->setState(0);
            record.switchedOff.push_back(b);
          }
        });
      }
      // The record lives on this stack frame only; nothing of the button is
      // touched once its action has run (the action may close its window).
      RadioClick* outer = gRadioClick;
      gRadioClick = &record;
      sendAction();
      gRadioClick = outer;
      return true;
    }
  }
  sendAction();
  return true;
}

bool Button::undoUserClick() {
  RadioClick* record = gRadioClick;
  if (!record || record->button != this) return false;
  gRadioClick = nullptr;  // once only
  setState(record->previous);
  for (Button* b : record->switchedOff) b->setState(1);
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
