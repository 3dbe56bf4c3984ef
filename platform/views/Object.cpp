#include "platform/views/Object.h"

namespace zor {
namespace ui {

Object::Object() = default;
Object::~Object() = default;

void Object::declareOutlet(const std::string& name, OutletSetter setter) {
  outlets_[name] = std::move(setter);
}

bool Object::setOutlet(const std::string& name, Object* value) {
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

Object::ObserverId Object::addObserver(Observer observer) {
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
  for (auto& entry : snapshot) entry.second(*this, key);
}

}  // namespace ui
}  // namespace zor
