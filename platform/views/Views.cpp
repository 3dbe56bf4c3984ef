/*
 * Keeps the tree of undrawn views consistent and announces changes to it, next to small helpers
 * for colours, number conversion and text width. A parent owns its children through shared
 * pointers while each child holds a raw pointer back, and adding, removing and destroying views
 * must keep the two in step. Climbing those back pointers answers questions about the window,
 * hidden ancestors and cycles. The setters for enabled, hidden, frame and title store the new
 * value before notifying, and stay silent when nothing changed.
 */
#include "platform/views/Views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>

#include "platform/text/Text.h"
#include "platform/views/ViewsInternal.h"

namespace zor {
namespace ui {

namespace detail {

// Length of the character starting at s[i], read leniently (a stray byte
// is a character of its own).
size_t utf8SequenceLength(const std::string& s, size_t i) { return text::LenientUTF8At(s, i).length; }

// Converting a double outside int's range is undefined in C++, so the limits are tested before the
// cast. NaN needs its own test first, as it fails both comparisons. In range the fraction is
// dropped: 2.9 gives 2 and -2.9 gives -2.
int toIntSaturated(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace detail

// ---------------------------------------------------------------------------

Color Color::calibratedRGB(double r, double g, double b, double a) {
  auto clamp01 = [](double v) { return std::isnan(v) ? 0.0 : std::min(1.0, std::max(0.0, v)); };
  Color c;
  c.red = clamp01(r);
  c.green = clamp01(g);
  c.blue = clamp01(b);
  c.alpha = clamp01(a);
  return c;
}

Color Color::calibratedWhite(double white, double a) { return calibratedRGB(white, white, white, a); }

double measureTextWidth(const std::string& utf8, const Font& font) {
  double units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const text::LenientChar c = text::LenientUTF8At(utf8, i);
    // A one-byte character is narrow whatever code point the lenient reader reports. Two ASCII
    // letters and one CJK character at size 13 measure (0.55 + 0.55 + 1.0) x 13 = 27.3.
    units += (c.length == 1 || c.cp < 0x100) ? 0.55 : 1.0;
    i += c.length;
  }
  return units * font.size;
}

// ---------------------------------------------------------------------------
// View

View::View() = default;

View::~View() {
  for (auto& child : subviews_) {
    // A child can outlive its parent when someone else shares it, and would otherwise keep a
    // dangling pointer.
    if (child) child->superview_ = nullptr;
  }
}

void View::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  notifyChanged("enabled");
}

void View::setHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  notifyChanged("hidden");
}

bool View::isHiddenOrHasHiddenAncestor() const {
  for (const View* v = this; v; v = v->superview_) {
    if (v->hidden_) return true;
  }
  return false;
}

void View::setFrame(const Rect& frame) {
  if (frame_ == frame) return;
  frame_ = frame;
  notifyChanged("frame");
}

void View::setTitle(const std::string& title) {
  if (title_ == title) return;
  title_ = title;
  notifyChanged("title");
}

// The target is held as a raw pointer and not owned, so it must outlive this view or be replaced
// first.
void View::setTargetAction(Object* target, const std::string& selector) {
  target_ = target;
  selector_ = selector;
}

bool View::sendAction() {
  if (action_) {
    Action copy = action_;  // the action may replace itself
    copy(*this);
    return true;
  }
  if (target_ && !selector_.empty()) return target_->performAction(selector_, this);
  return false;
}

void View::addSubview(std::shared_ptr<View> view) {
  if (!view) return;
  // Refuse a cycle: the view itself or one of this view's ancestors.
  for (View* v = this; v; v = v->superview_) {
    if (v == view.get()) return;
  }
  if (view->superview_) view->removeFromSuperview();
  // Set only after the removal above, which resets superview_ to null. Adding a view again to its
  // present parent therefore moves it to the end.
  view->superview_ = this;
  subviews_.push_back(std::move(view));
  notifyChanged("subviews");
}

void View::removeFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  // Focus is dropped if it sits on this view or anywhere below it. This has to happen while
  // superview_ is still set, because window() climbs through it.
  if (Window* w = window()) {
    for (View* f = w->firstResponder(); f; f = f->superview_) {
      if (f == this) {
        w->makeFirstResponder(nullptr);
        break;
      }
    }
  }
  // The parent's list may hold the last reference, so erasing the entry without this copy could
  // destroy the object while its method still runs.
  std::shared_ptr<View> keep;
  auto& list = parent->subviews_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      keep = *it;
      list.erase(it);
      break;
    }
  }
  superview_ = nullptr;
  parent->notifyChanged("subviews");
  // keep released here; nothing of this object is touched afterwards.
}

Window* View::window() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  // Only the root of a tree can carry the window, so a detached subtree answers nullptr.
  return v->window_;
}

View* View::viewWithTag(int tag) {
  // Tags start at 0, so a search for 0 stops at the first view whose tag was never set, often this
  // one.
  if (tag_ == tag) return this;
  for (auto& child : subviews_) {
    if (View* found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

void View::forEach(const std::function<void(View&)>& fn) {
  fn(*this);
  // Copy: fn may change the tree.
  auto children = subviews_;
  // The copied pointers keep the children alive during the walk, and one that fn removes meanwhile
  // is still visited.
  for (auto& child : children) child->forEach(fn);
}

// Hiding an ancestor blocks events here, but disabling one does not: only this view's own enabled
// flag counts.
bool View::acceptsUserEvents() const { return enabled_ && !isHiddenOrHasHiddenAncestor(); }

}  // namespace ui
}  // namespace zor
