#include "platform/views/Views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>

#include "platform/text/Text.h"

namespace zor {
namespace ui {

namespace detail {
// Defined with the modal runs: a closed window ends its modal run.
void windowDidClose(Window* window);
}  // namespace detail

namespace {

// Length of the character starting at s[i], read leniently (a stray byte
// is a character of its own).
size_t utf8SequenceLength(const std::string& s, size_t i) { return text::LenientUTF8At(s, i).length; }

int toIntSaturated(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

struct BeepLog {
  std::vector<std::string> reasons;
};
BeepLog& beeps() {
  static BeepLog log;
  return log;
}

}  // namespace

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
  view->superview_ = this;
  subviews_.push_back(std::move(view));
  notifyChanged("subviews");
}

void View::removeFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  if (Window* w = window()) {
    for (View* f = w->firstResponder(); f; f = f->superview_) {
      if (f == this) {
        w->makeFirstResponder(nullptr);
        break;
      }
    }
  }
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
  return v->window_;
}

View* View::viewWithTag(int tag) {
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
  for (auto& child : children) child->forEach(fn);
}

bool View::acceptsUserEvents() const { return enabled_ && !isHiddenOrHasHiddenAncestor(); }

// ---------------------------------------------------------------------------
// PopUpButton

void PopUpButton::setMenu(const std::string& menuTitle) {
  hasMenu_ = true;
  menuTitle_ = menuTitle;
  notifyChanged("menu");
}

void PopUpButton::removeMenu() {
  hasMenu_ = false;
  menuTitle_.clear();
  notifyChanged("menu");
}

void PopUpButton::addItemWithTitle(const std::string& title) {
  MenuItem item;
  item.title = title;
  items_.push_back(std::move(item));
  if (selected_ < 0 && items_.size() == 1) {
    selected_ = 0;
    notifyChanged("indexOfSelectedItem");
  }
  notifyChanged("items");
}

void PopUpButton::addItemsWithTitles(const std::vector<std::string>& titles) {
  for (const auto& t : titles) addItemWithTitle(t);
}

void PopUpButton::insertItemWithTitle(const std::string& title, int index) {
  if (index < 0 || index >= numberOfItems()) {
    addItemWithTitle(title);
    return;
  }
  MenuItem item;
  item.title = title;
  items_.insert(items_.begin() + index, std::move(item));
  if (selected_ >= index) {
    ++selected_;
    notifyChanged("indexOfSelectedItem");
  }
  notifyChanged("items");
}

void PopUpButton::removeItemAtIndex(int index) {
  if (index < 0 || index >= numberOfItems()) return;
  items_.erase(items_.begin() + index);
  if (selected_ == index) {
    selected_ = -1;
    notifyChanged("indexOfSelectedItem");
  } else if (selected_ > index) {
    --selected_;
    notifyChanged("indexOfSelectedItem");
  }
  notifyChanged("items");
}

void PopUpButton::removeAllItems() {
  items_.clear();
  if (selected_ != -1) {
    selected_ = -1;
    notifyChanged("indexOfSelectedItem");
  }
  notifyChanged("items");
}

MenuItem* PopUpButton::itemAtIndex(int index) {
  if (index < 0 || index >= numberOfItems()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

const MenuItem* PopUpButton::itemAtIndex(int index) const {
  if (index < 0 || index >= numberOfItems()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

std::string PopUpButton::itemTitleAtIndex(int index) const {
  const MenuItem* item = itemAtIndex(index);
  return item ? item->title : std::string();
}

std::vector<std::string> PopUpButton::itemTitles() const {
  std::vector<std::string> out;
  for (const auto& item : items_) out.push_back(item.title);
  return out;
}

int PopUpButton::indexOfItemWithTitle(const std::string& title) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

int PopUpButton::indexOfItemWithTag(int tag) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].tag == tag) return static_cast<int>(i);
  }
  return -1;
}

void PopUpButton::setItemEnabled(int index, bool enabled) {
  MenuItem* item = itemAtIndex(index);
  if (!item || item->enabled == enabled) return;
  item->enabled = enabled;
  notifyChanged("items");
}

void PopUpButton::selectItemAtIndex(int index) {
  int next = (index >= 0 && index < numberOfItems()) ? index : -1;
  if (next == selected_) return;
  selected_ = next;
  notifyChanged("indexOfSelectedItem");
}

void PopUpButton::selectItemWithTitle(const std::string& title) {
  selectItemAtIndex(indexOfItemWithTitle(title));
}

MenuItem* PopUpButton::selectedItem() { return itemAtIndex(selected_); }

std::string PopUpButton::titleOfSelectedItem() const { return itemTitleAtIndex(selected_); }

bool PopUpButton::userSelectItem(int index) {
  if (!acceptsUserEvents()) return false;
  const MenuItem* item = itemAtIndex(index);
  if (!item || !item->enabled) return false;
  selectItemAtIndex(index);
  sendAction();
  return true;
}

bool PopUpButton::userSelectItemWithTitle(const std::string& title) {
  return userSelectItem(indexOfItemWithTitle(title));
}

std::string PopUpButton::valueDescription() const { return std::to_string(selected_); }

// ---------------------------------------------------------------------------
// Button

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

// ---------------------------------------------------------------------------
// Formatter and TextField

Formatter::~Formatter() = default;

bool Formatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (object) *object = string;
  return true;
}

std::string Formatter::stringForObjectValue(const std::string& object) { return object; }

bool Formatter::isPartialStringValid(const std::string&, std::string*, std::string*) {
  return true;
}

void TextField::validate(const std::string& text) {
  if (formatter_ && !inFormatter_) {
    auto keep = formatter_;  // the formatter may be replaced while it runs
    inFormatter_ = true;
    std::string object;
    std::string error;
    bool ok = keep->getObjectValue(&object, text, &error);
    inFormatter_ = false;
    object_ = ok ? object : text;
    pendingValidation_ = false;
  } else if (inFormatter_) {
    // Re-entered from inside the formatter: validated when next taken.
    object_ = text;
    pendingValidation_ = true;
  } else {
    object_ = text;
    pendingValidation_ = false;
  }
}

void TextField::textDidChange() {}

void TextField::setStringValue(const std::string& text) {
  bool changed = text != text_;
  text_ = text;
  textDidChange();
  validate(text_);
  if (changed) notifyChanged("stringValue");
}

std::string TextField::stringValue() {
  if (pendingValidation_ && !inFormatter_) validate(text_);
  return text_;
}

int TextField::intValue() {
  std::string s = stringValue();
  return toIntSaturated(std::strtod(s.c_str(), nullptr));
}

double TextField::doubleValue() {
  std::string s = stringValue();
  double v = std::strtod(s.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

void TextField::setIntValue(int value) { setStringValue(std::to_string(value)); }

void TextField::setEditable(bool flag) {
  if (editable_ == flag) return;
  editable_ = flag;
  notifyChanged("editable");
}

void TextField::setTextColor(const Color& color) {
  if (textColor_ == color) return;
  textColor_ = color;
  notifyChanged("textColor");
}

void TextField::copyCellFrom(const TextField& other) {
  font_ = other.font_;
  alignment_ = other.alignment_;
  setTextColor(other.textColor_);
  setEditable(other.editable_);
  bordered_ = other.bordered_;
  selectable_ = other.selectable_;
}

bool TextField::acceptsFirstResponder() const {
  return (editable_ || selectable_) && isEnabled() && !isHiddenOrHasHiddenAncestor();
}

bool TextField::applyEdit(const std::string& edited) {
  std::string candidate = edited;
  if (formatter_ && !inFormatter_) {
    auto keep = formatter_;
    inFormatter_ = true;
    std::string replacement = candidate;
    std::string error;
    bool ok = keep->isPartialStringValid(candidate, &replacement, &error);
    inFormatter_ = false;
    if (!ok) {
      if (replacement == candidate) return false;
      candidate = replacement;
    }
  }
  bool changed = candidate != text_;
  text_ = candidate;
  textDidChange();
  validate(text_);
  if (changed) notifyChanged("stringValue");
  return true;
}

int TextField::userType(const std::string& text) {
  if (!acceptsUserEvents() || !editable_) return -1;
  if (Window* w = window()) w->makeFirstResponder(this);
  int accepted = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = utf8SequenceLength(text, i);
    if (applyEdit(text_ + text.substr(i, n))) ++accepted;
    i += n;
  }
  return accepted;
}

bool TextField::userBackspace() {
  if (!acceptsUserEvents() || !editable_ || text_.empty()) return false;
  // Find the start of the last character.
  size_t last = 0;
  for (size_t i = 0; i < text_.size();) {
    last = i;
    i += utf8SequenceLength(text_, i);
  }
  return applyEdit(text_.substr(0, last));
}

bool TextField::userClear() {
  if (!acceptsUserEvents() || !editable_) return false;
  if (Window* w = window()) w->makeFirstResponder(this);
  return applyEdit(std::string());
}

bool TextField::userEndEditing() {
  if (!acceptsUserEvents() || !editable_) return false;
  stringValue();
  sendAction();
  return true;
}

std::string TextField::valueDescription() const {
  if (!secure_) return text_;
  const size_t count = text::LenientUTF8Length(text_);
  std::string bullets;
  for (size_t i = 0; i < count; ++i) bullets += "\xE2\x80\xA2";
  return bullets;
}

StaticText::StaticText() {
  setEditable(false);
  setBordered(false);
  setSelectable(false);
}

void StaticText::setTitle(const std::string& title) { setStringValue(title); }

void StaticText::textDidChange() { View::setTitle(currentText()); }

// ---------------------------------------------------------------------------
// Stepper

void Stepper::setMinValue(double v) {
  min_ = v;
  setDoubleValue(value_);
}

void Stepper::setMaxValue(double v) {
  max_ = v;
  setDoubleValue(value_);
}

int Stepper::intValue() const { return toIntSaturated(value_); }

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

// ---------------------------------------------------------------------------
// Slider

double Slider::clampSnap(double v) const {
  if (std::isnan(v)) v = min_;
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  if (ticksOnly_ && ticks_ == 1) return (min_ + max_) / 2;
  if (ticksOnly_ && ticks_ >= 2 && max_ > min_) {
    double step = (max_ - min_) / (ticks_ - 1);
    double index = std::round((v - min_) / step);
    v = min_ + index * step;
    if (v > max_) v = max_;
  }
  return v;
}

void Slider::setMinValue(double v) {
  min_ = v;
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

int Slider::intValue() const { return toIntSaturated(std::round(value_)); }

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

// ---------------------------------------------------------------------------
// ColorWell, ImageView, TimePicker

void ColorWell::setColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  notifyChanged("color");
}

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

void ImageView::setImage(const Image& image) {
  image_ = image;
  notifyChanged("image");
}

void TimePicker::setTime(int hour, int minute) {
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
  if (colon == std::string::npos || colon == 0 || colon > 2 || hhmm.size() - colon - 1 != 2)
    return false;
  for (size_t i = 0; i < hhmm.size(); ++i) {
    if (i != colon && (hhmm[i] < '0' || hhmm[i] > '9')) return false;
  }
  int h = std::atoi(hhmm.substr(0, colon).c_str());
  int m = std::atoi(hhmm.substr(colon + 1).c_str());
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

// ---------------------------------------------------------------------------
// Window

Window::Window() : content_(std::make_shared<View>()) { content_->window_ = this; }

Window::~Window() {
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
  firstResponder_ = nullptr;
  initialFirstResponder_ = nullptr;
  content_ = std::move(view);
  content_->window_ = this;
  notifyChanged("contentView");
}

bool Window::makeFirstResponder(View* view) {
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

// ---------------------------------------------------------------------------
// Dumps

std::string dumpView(const View& view, int indent) {
  std::string line(static_cast<size_t>(indent) * 2, ' ');
  line += view.kind();
  line += " tag=" + std::to_string(view.tag());
  if (!view.title().empty()) line += " title=" + quote(view.title());
  if (auto* popup = dynamic_cast<const PopUpButton*>(&view)) {
    line += " items=[";
    for (int i = 0; i < popup->numberOfItems(); ++i) {
      if (i) line += ",";
      const MenuItem* item = popup->itemAtIndex(i);
      line += quote(item->title);
      if (!item->enabled) line += "(disabled)";
    }
    line += "]";
  }
  std::string value = view.valueDescription();
  if (!value.empty() || dynamic_cast<const TextField*>(&view)) line += " value=" + quote(value);
  if (auto* slider = dynamic_cast<const Slider*>(&view)) {
    char range[96];
    std::snprintf(range, sizeof range, " range=%g..%g ticks=%d%s", slider->minValue(), slider->maxValue(),
                  slider->numberOfTickMarks(), slider->allowsTickMarkValuesOnly() ? " ticksonly" : "");
    line += range;
  }
  line += std::string(" enabled=") + (view.isEnabled() ? "1" : "0");
  line += std::string(" hidden=") + (view.isHidden() ? "1" : "0");
  line += "\n";
  for (const auto& child : view.subviews()) line += dumpView(*child, indent + 1);
  return line;
}

std::string dumpWindow(const Window& window, int indent) {
  std::string line(static_cast<size_t>(indent) * 2, ' ');
  line += "window";
  if (!window.identifier().empty()) line += " id=" + window.identifier();
  line += " title=" + quote(window.title());
  line += std::string(" visible=") + (window.isVisible() ? "1" : "0");
  line += "\n";
  for (const auto& child : window.contentView()->subviews()) line += dumpView(*child, indent + 1);
  return line;
}

// ---------------------------------------------------------------------------
// Beeps

void beep(const std::string& reason) { beeps().reasons.push_back(reason); }
int beepCount() { return static_cast<int>(beeps().reasons.size()); }
const std::vector<std::string>& beepReasons() { return beeps().reasons; }
void resetBeeps() { beeps().reasons.clear(); }

}  // namespace ui
}  // namespace zor
