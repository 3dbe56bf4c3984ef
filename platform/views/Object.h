#pragma once
// The root of everything a nib can hold: views, windows and the plug-in's own
// custom objects. It carries what a nib connects by name (outlets, actions)
// and a change notification that later layers (key-value observation,
// bindings) hook onto without the views knowing about them.
//
// Key-value coding: an object declares properties by name (stored in a
// field of its own, or computed by a getter and a setter) and answers
// valueForKey / setValueForKey for them; every change is notified under the
// property's key, which is what bindings (platform/bindings) listen to.
//
// Objects live in shared_ptr: a nib's top-level list owns its top-level
// objects, a view owns its subviews. Outlets are plain non-owning pointers,
// as they are in the nibs this mirrors.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/views/Color.h"

namespace zor {
namespace ui {

class View;

// The value of a declared property: nothing, a number, a text or a colour.
// Flags are numbers (0 is NO, anything else YES).
class Value {
 public:
  enum class Kind { Nil, Number, Text, Color };
  Value() = default;
  static Value number(double v);
  static Value text(std::string s);
  static Value color(const Color& c);
  Kind kind() const { return kind_; }
  bool isNil() const { return kind_ == Kind::Nil; }
  // A number answers itself; a text its leading decimal number (0 when
  // none); anything else 0.
  double asNumber() const;
  bool asBool() const { return asNumber() != 0; }
  // A text answers itself; a number its shortest decimal form ("3", "2.5");
  // anything else the empty text.
  std::string asText() const;
  // A colour answers itself; anything else black.
  Color asColor() const;
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  Kind kind_ = Kind::Nil;
  double number_ = 0;
  std::string text_;
  Color color_;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Class name used in dumps and by the nib loader ("PopUpButton", or the
  // name a custom class was registered under).
  virtual std::string className() const { return "Object"; }

  // Identifier from the nib ("id"), empty when none. Windows are also found
  // by it when a modal answer is queued for a named window.
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(const std::string& id) { identifier_ = id; }

  // ---- Outlets and actions (what a nib connects by name) ----
  // An outlet setter receives the connected object (never null). Subclasses
  // declare theirs, typically in their constructor:
  //   declareOutlet<ui::PopUpButton>("selector", &selector_);
  // The typed form refuses (answers false from setOutlet) an object of the
  // wrong kind.
  using OutletSetter = std::function<bool(Object*)>;
  void declareOutlet(const std::string& name, OutletSetter setter);
  template <class T>
  void declareOutlet(const std::string& name, T** field) {
    declareOutlet(name, [field](Object* o) {
      T* typed = dynamic_cast<T*>(o);
      if (!typed) return false;
      *field = typed;
      return true;
    });
  }
  // Connects an outlet. False when no such outlet is declared or the object
  // does not fit it.
  [[nodiscard]] virtual bool setOutlet(const std::string& name, Object* value);
  bool hasOutlet(const std::string& name) const;

  // An action method the nib can name as a view's action ("takeColorFrom:").
  using ActionMethod = std::function<void(View* sender)>;
  void declareAction(const std::string& selector, ActionMethod method);
  // Runs the named action; false when this object has no such action.
  virtual bool performAction(const std::string& selector, View* sender);
  bool respondsToAction(const std::string& selector) const;

  // Called once on every object of a nib after all its objects exist and
  // every outlet and action is connected, in the nib's object order.
  virtual void awakeFromNib() {}

  // ---- Key-value coding ----
  // A computed property: the getter answers the value, the setter takes a
  // new one (it may refuse or adjust it). After the setter runs, the key is
  // notified, so observers read the value the getter now answers.
  using PropertyGetter = std::function<Value()>;
  using PropertySetter = std::function<void(const Value&)>;
  void declareProperty(const std::string& key, PropertyGetter getter, PropertySetter setter);
  // Stored properties: the field holds the value; setting a different value
  // stores it and notifies the key, setting the same value does nothing.
  void declareNumberProperty(const std::string& key, double* field);
  void declareTextProperty(const std::string& key, std::string* field);
  void declareColorProperty(const std::string& key, Color* field);
  bool hasProperty(const std::string& key) const;
  // Nil for a key that is not declared.
  Value valueForKey(const std::string& key) const;
  // False for a key that is not declared (nothing happens then). A number
  // property takes the number of the value, a text property its text, a
  // colour property its colour.
  bool setValueForKey(const std::string& key, const Value& value);
  // For computed properties whose value changed without their setter (the
  // model behind them changed): tells the observers of key.
  void didChangeValueForKey(const std::string& key) { notifyChanged(key); }

  // ---- Change notification ----
  // Every setter of a property whose value changes calls notifyChanged with
  // the property's key ("stringValue", "state", "enabled", ...), whether the
  // change came from the program or from a user event. Observers run in the
  // order they were added. Adding or removing an observer from inside a
  // notification is allowed (takes effect for the next notification).
  using Observer = std::function<void(Object& object, const std::string& key)>;
  using ObserverId = std::size_t;
  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

 protected:
  void notifyChanged(const std::string& key);

 private:
  std::string identifier_;
  std::map<std::string, OutletSetter> outlets_;
  std::map<std::string, ActionMethod> actions_;
  struct Property {
    PropertyGetter get;
    PropertySetter set;
    bool computed = false;  // notified by setValueForKey after the setter
  };
  std::map<std::string, Property> properties_;
  std::vector<std::pair<ObserverId, Observer>> observers_;
  ObserverId nextObserver_ = 1;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace ui
}  // namespace zor
