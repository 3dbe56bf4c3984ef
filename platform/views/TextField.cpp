// Text fields and labels: the text, its formatter and the user's typing.
#include "platform/views/Views.h"

#include "platform/text/Text.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/views/ViewsInternal.h"

namespace zor {
namespace ui {

Formatter::~Formatter() = default;

bool Formatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (object) *object = string;
  return true;
}

std::string Formatter::stringForObjectValue(const std::string& object) { return object; }

bool Formatter::isPartialStringValid(const std::string&, std::string*, std::string*) {
  return true;
}

// Fills object_ from the text through the formatter and leaves text_ alone. When the formatter
// refuses, object_ takes the raw text. inFormatter_ keeps a formatter that sets this field's text
// from being run again inside itself.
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
  // Validation runs even for an unchanged text, and before the notification, so observers find
  // object_ already brought up to date.
  validate(text_);
  if (changed) notifyChanged("stringValue");
}

std::string TextField::stringValue() {
  // Reading can therefore run the formatter, if a validation was put off. A read from inside the
  // formatter just gets the text.
  if (pendingValidation_ && !inFormatter_) validate(text_);
  return text_;
}

int TextField::intValue() {
  std::string s = stringValue();
  return detail::toIntSaturated(std::strtod(s.c_str(), nullptr));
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
  // Colour and editability go through their setters and notify when they differ; the other fields
  // are copied silently. The text and the formatter are not copied.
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
    // Starting as a copy of the candidate lets the check below tell a plain refusal from a
    // correction. A correction is taken as it is, without asking the formatter again.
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
  // -1 means the field cannot be typed into; 0 means that no character was accepted.
  if (!acceptsUserEvents() || !editable_) return -1;
  if (Window* w = window()) w->makeFirstResponder(this);
  int accepted = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = detail::utf8SequenceLength(text, i);
    // Each character is offered as its own edit at the end of the text. text_ is read afresh each
    // time, since the formatter may have replaced it. Typing "a1b" against a formatter that
    // refuses letters gives 1.
    if (applyEdit(text_ + text.substr(i, n))) ++accepted;
    i += n;
  }
  return accepted;
}

bool TextField::userBackspace() {
  if (!acceptsUserEvents() || !editable_ || text_.empty()) return false;
  // Find the start of the last character.
  size_t last = 0;
  // Walks from the front because sequence lengths are read from their first byte. For "aé", three
  // bytes long, last ends at 1 and "a" remains.
  for (size_t i = 0; i < text_.size();) {
    last = i;
    i += detail::utf8SequenceLength(text_, i);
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
  // Called for its effect: a validation that was put off runs before the action, which may read
  // the value.
  stringValue();
  sendAction();
  return true;
}

std::string TextField::valueDescription() const {
  if (!secure_) return text_;
  // Counts characters, not bytes, so an accented letter adds one bullet.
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

// The call must name View: StaticText::setTitle sets the string value, which calls textDidChange
// again, without end.
void StaticText::textDidChange() { View::setTitle(currentText()); }

}  // namespace ui
}  // namespace zor
