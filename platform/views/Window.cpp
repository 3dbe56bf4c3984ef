// Windows: title, content view, keyboard focus and being on screen.
#include "platform/views/Views.h"

#include <memory>

namespace zor {
namespace ui {

namespace detail {
// Defined with the modal runs: a closed window ends its modal run.
void windowDidClose(Window* window);
}  // namespace detail

// The view holds a raw pointer back to its window. content_ starts out non-null, and
// setContentView keeps it so.
Window::Window() : content_(std::make_shared<View>()) { content_->window_ = this; }

Window::~Window() {
  // Others may share the content view and keep it longer than the window, so its back pointer must
  // not be left dangling.
  if (content_) content_->window_ = nullptr;
}

void Window::setTitle(const std::string& title) {
  if (title_ == title) return;
  title_ = title;
  notifyChanged("title");
}

void Window::setContentView(std::shared_ptr<View> view) {
  if (!view) view = std::make_shared<View>();
  if (view == content_) return;
  view->removeFromSuperview();
  content_->window_ = nullptr;
  // Both responders are raw pointers that may point into the outgoing view tree, so they go before
  // that tree can be freed.
  firstResponder_ = nullptr;
  initialFirstResponder_ = nullptr;
  content_ = std::move(view);
  content_->window_ = this;
  notifyChanged("contentView");
}

bool Window::makeFirstResponder(View* view) {
  // Null skips the checks: it clears the focus and succeeds.
  if (view && (view->window() != this || !view->acceptsFirstResponder())) return false;
  if (firstResponder_ != view) {
    firstResponder_ = view;
    notifyChanged("firstResponder");
  }
  return true;
}

void Window::orderFront() {
  if (visible_) return;
  visible_ = true;
  // Focus comes first, so observers of "visible" already find it set.
  if (!firstResponder_ && initialFirstResponder_) makeFirstResponder(initialFirstResponder_);
  notifyChanged("visible");
}

void Window::orderOut() {
  if (!visible_) return;
  visible_ = false;
  notifyChanged("visible");
}

void Window::close() {
  ++closeCount_;
  orderOut();
  detail::windowDidClose(this);
}

}  // namespace ui
}  // namespace zor
