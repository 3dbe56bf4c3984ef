/*
 * Implements a tagged value and the by-name tables of outlets, actions and properties that an
 * object carries. Reading a value as a kind it cannot convert to gives 0, the empty text or black,
 * not an error. setValueForKey finds the key's entry and runs its setter: stored properties
 * compare, store and notify inside that setter, while computed ones are notified by setValueForKey
 * afterwards. Both paths end in notifyChanged, which calls the observers. Declaring a name again
 * replaces its earlier entry.
 */
#include "platform/views/Object.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zor {
namespace ui {

Value Value::number(double v) {
  Value r;
  r.kind_ = Kind::Number;
  r.number_ = v;
  return r;
}

Value Value::text(std::string s) {
  Value r;
  r.kind_ = Kind::Text;
  r.text_ = std::move(s);
  return r;
}

Value Value::color(const Color& c) {
  Value r;
  r.kind_ = Kind::Color;
  r.color_ = c;
  return r;
}

double Value::asNumber() const {
  if (kind_ == Kind::Number) return number_;
  if (kind_ == Kind::Text) {
    double v = std::strtod(text_.c_str(), nullptr);
    // strtod stops at the first character that does not fit, so "12px" gives 12 and "abc" gives 0.
    // A text such as "inf" or "1e999" would give infinity and is turned into 0 here.
    return std::isfinite(v) ? v : 0.0;
  }
  return 0.0;
}

std::string Value::asText() const {
  if (kind_ == Kind::Text) return text_;
  if (kind_ == Kind::Number) {
    char buf[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads "0.3". Two numbers that
    // differ only beyond that give the same text.
    std::snprintf(buf, sizeof buf, "%.15g", number_);
    return buf;
  }
  return std::string();
}

Color Value::asColor() const { return kind_ == Kind::Color ? color_ : Color::black(); }

bool Value::operator==(const Value& o) const {
  if (kind_ != o.kind_) return false;
  switch (kind_) {
    case Kind::Nil: return true;
    case Kind::Number: return number_ == o.number_;
    case Kind::Text: return text_ == o.text_;
    case Kind::Color: return color_ == o.color_;
  }
  return false;
}

Object::Object() = default;
Object::~Object() = default;

void Object::declareOutlet(const std::string& name, OutletSetter setter) {
  outlets_[name] = std::move(setter);
}

bool Object::setOutlet(const std::string& name, Object* value) {
  // Null is refused before the lookup, so setters can use the pointer unchecked. An outlet
  // therefore cannot be cleared this way.
  if (!value) return false;
  auto it = outlets_.find(name);
  if (it == outlets_.end()) return false;
  return it->second(value);
}

bool Object::hasOutlet(const std::string& name) const { return outlets_.count(name) != 0; }

void Object::declareAction(const std::string& selector, ActionMethod method) {
  actions_[selector] = std::move(method);
}

bool Object::performAction(const std::string& selector, View* sender) {
  auto it = actions_.find(selector);
  if (it == actions_.end()) return false;
  // Copy: the action may redeclare actions of this object.
  ActionMethod method = it->second;
  method(sender);
  return true;
}

bool Object::respondsToAction(const std::string& selector) const {
  return actions_.count(selector) != 0;
}

void Object::declareProperty(const std::string& key, PropertyGetter getter,
                             PropertySetter setter) {
  // The true marks the property as computed. Its key is notified after each setValueForKey, even
  // when the setter kept the old value.
  properties_[key] = Property{std::move(getter), std::move(setter), true};
}

void Object::declareNumberProperty(const std::string& key, double* field) {
  // Both lambdas keep the raw field pointer, so the field must stay at its address for as long as
  // the property is declared. The text and colour forms below work the same way.
  properties_[key] = Property{[field] { return Value::number(*field); },
                              [this, field, key](const Value& v) {
                                double next = v.asNumber();
                                if (next == *field) return;
                                *field = next;
                                notifyChanged(key);
                              },
                              false};
}

void Object::declareTextProperty(const std::string& key, std::string* field) {
  properties_[key] = Property{[field] { return Value::text(*field); },
                              [this, field, key](const Value& v) {
                                std::string next = v.asText();
                                if (next == *field) return;
                                *field = std::move(next);
                                notifyChanged(key);
                              },
                              false};
}

void Object::declareColorProperty(const std::string& key, Color* field) {
  properties_[key] = Property{[field] { return Value::color(*field); },
                              [this, field, key](const Value& v) {
                                Color next = v.asColor();
                                if (next == *field) return;
                                *field = next;
                                notifyChanged(key);
                              },
                              false};
}

bool Object::hasProperty(const std::string& key) const { return properties_.count(key) != 0; }

Value Object::valueForKey(const std::string& key) const {
  auto it = properties_.find(key);
  if (it == properties_.end() || !it->second.get) return Value();
  return it->second.get();
}

bool Object::setValueForKey(const std::string& key, const Value& value) {
  auto it = properties_.find(key);
  if (it == properties_.end()) return false;
  // Copy: the setter may redeclare properties of this object.
  Property property = it->second;
  // A property declared without a setter still answers true here, and a computed one is still
  // notified.
  if (property.set) property.set(value);
  if (property.computed) notifyChanged(key);
  return true;
}

Object::ObserverId Object::addObserver(Observer observer) {
  // Ids count up from 1 and are not reused after a removal, so removing an old id cannot hit a
  // newer observer.
  ObserverId id = nextObserver_++;
  observers_.emplace_back(id, std::move(observer));
  return id;
}

void Object::removeObserver(ObserverId id) {
  for (auto it = observers_.begin(); it != observers_.end(); ++it) {
    if (it->first == id) {
      observers_.erase(it);
      return;
    }
  }
}

void Object::notifyChanged(const std::string& key) {
  if (observers_.empty()) return;
  // A snapshot, so observers may add or remove observers while notified.
  auto snapshot = observers_;
  // An observer removed by an earlier one in this round is still called from the snapshot, so what
  // it captured must last until the round ends. The object must last as long too, since each call
  // is given *this.
  for (auto& entry : snapshot) entry.second(*this, key);
}

}  // namespace ui
}  // namespace zor
