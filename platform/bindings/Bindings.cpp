#include "platform/bindings/Bindings.h"

#include <cmath>
#include <memory>

namespace zor {
namespace ui {

namespace {

enum class Kind { Value, Enabled, Hidden, TextColor };

// The key a view notifies when its bound value changes; empty for kinds
// without a value binding.
std::string valueKeyOf(View& view) {
  if (dynamic_cast<TextField*>(&view)) return "stringValue";
  if (dynamic_cast<PopUpButton*>(&view)) return "indexOfSelectedItem";
  if (dynamic_cast<Button*>(&view)) return "state";
  if (dynamic_cast<Stepper*>(&view) || dynamic_cast<Slider*>(&view)) return "doubleValue";
  if (dynamic_cast<ColorWell*>(&view)) return "color";
  return std::string();
}

Value readViewValue(View& view) {
  if (auto* t = dynamic_cast<TextField*>(&view)) return Value::text(t->currentText());
  if (auto* p = dynamic_cast<PopUpButton*>(&view)) return Value::number(p->indexOfSelectedItem());
  if (auto* b = dynamic_cast<Button*>(&view)) return Value::number(b->state());
  if (auto* s = dynamic_cast<Stepper*>(&view)) return Value::number(s->doubleValue());
  if (auto* s = dynamic_cast<Slider*>(&view)) return Value::number(s->doubleValue());
  if (auto* c = dynamic_cast<ColorWell*>(&view)) return Value::color(c->color());
  return Value();
}

int toIndex(double v) {
  if (!std::isfinite(v)) return -1;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1;
  return static_cast<int>(v);
}

// Program calls only: no action fires.
void showValue(View& view, const Value& value) {
  if (auto* t = dynamic_cast<TextField*>(&view)) t->setStringValue(value.asText());
  else if (auto* p = dynamic_cast<PopUpButton*>(&view)) p->selectItemAtIndex(toIndex(value.asNumber()));
  else if (auto* b = dynamic_cast<Button*>(&view)) b->setState(value.asBool() ? 1 : 0);
  else if (auto* s = dynamic_cast<Stepper*>(&view)) s->setDoubleValue(value.asNumber());
  else if (auto* s = dynamic_cast<Slider*>(&view)) s->setDoubleValue(value.asNumber());
  else if (auto* c = dynamic_cast<ColorWell*>(&view)) c->setColor(value.asColor());
}

struct Binding {
  Kind kind;
  std::string key;
  BindingOptions options;
  std::weak_ptr<Object> weakView, weakObject;
  View* rawView = nullptr;      // used only when the view is not shared
  Object* rawObject = nullptr;  // used only when the object is not shared
  bool viewShared = false, objectShared = false;
  bool pushing = false;  // showing the object's value: the view's echo is ignored
  bool pulling = false;  // setting the object from the view

  // Both ends, or nullptr when either is gone. The locks keep them alive
  // for the duration of one update.
  bool ends(std::shared_ptr<Object>* v, std::shared_ptr<Object>* o, View** view, Object** object) {
    if (viewShared) {
      *v = weakView.lock();
      if (!*v) return false;
      *view = static_cast<View*>(v->get());
    } else {
      *view = rawView;
    }
    if (objectShared) {
      *o = weakObject.lock();
      if (!*o) return false;
      *object = o->get();
    } else {
      *object = rawObject;
    }
    return *view && *object;
  }

  void push() {
    std::shared_ptr<Object> v, o;
    View* view = nullptr;
    Object* object = nullptr;
    if (!ends(&v, &o, &view, &object) || pulling) return;
    Value value = object->valueForKey(key);
    pushing = true;
    switch (kind) {
      case Kind::Value: showValue(*view, value); break;
      case Kind::Enabled: view->setEnabled(value.asBool() != options.negate); break;
      case Kind::Hidden: view->setHidden(value.asBool() != options.negate); break;
      case Kind::TextColor:
        if (auto* t = dynamic_cast<TextField*>(view)) t->setTextColor(value.asColor());
        break;
    }
    pushing = false;
  }

  void pull() {
    std::shared_ptr<Object> v, o;
    View* view = nullptr;
    Object* object = nullptr;
    if (!ends(&v, &o, &view, &object) || pushing || pulling) return;
    pulling = true;
    object->setValueForKey(key, readViewValue(*view));
    pulling = false;
    // The object may have refused or adjusted the value: show what it holds.
    push();
  }
};

}  // namespace

bool bind(View& view, const std::string& binding, Object& object, const std::string& key,
          const BindingOptions& options, std::string* error) {
  auto fail = [error](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  Kind kind;
  if (binding == "value") kind = Kind::Value;
  else if (binding == "enabled") kind = Kind::Enabled;
  else if (binding == "hidden") kind = Kind::Hidden;
  else if (binding == "textColor") kind = Kind::TextColor;
  else return fail("unknown binding \"" + binding + "\"");
  const std::string viewKey = valueKeyOf(view);
  if (kind == Kind::Value && viewKey.empty())
    return fail("a " + view.kind() + " has no value to bind");
  if (kind == Kind::TextColor && !dynamic_cast<TextField*>(&view))
    return fail("a " + view.kind() + " has no text colour to bind");
  if (!object.hasProperty(key)) return fail("the object has no property \"" + key + "\"");

  auto b = std::make_shared<Binding>();
  b->kind = kind;
  b->key = key;
  b->options = options;
  b->weakView = view.weak_from_this();
  b->viewShared = !b->weakView.expired();
  if (!b->viewShared) b->rawView = &view;
  b->weakObject = object.weak_from_this();
  b->objectShared = !b->weakObject.expired();
  if (!b->objectShared) b->rawObject = &object;

  // The observers keep the binding alive for as long as they exist.
  object.addObserver([b](Object&, const std::string& changed) {
    if (changed == b->key) b->push();
  });
  if (kind == Kind::Value) {
    view.addObserver([b, viewKey](Object&, const std::string& changed) {
      if (changed == viewKey) b->pull();
    });
  }
  b->push();
  return true;
}

}  // namespace ui
}  // namespace zor
