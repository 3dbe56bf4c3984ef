#pragma once
// Nibs: JSON descriptions of views, windows and custom objects, kept as
// "<name>.nib.json" in a bundle's Resources folder. The format is described
// in docs/nib-format.md.
//
// Loading makes every object the nib describes, connects the outlets and
// actions it names (the owner's as well), then calls awakeFromNib on each
// made object in nib order and finally on the owner. The caller's
// TopLevelObjects list becomes the only owner of the top-level objects; the
// views inside them are owned by their superviews / windows.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/core/Status.h"
#include "platform/views/Object.h"

namespace zor {
namespace nib {

// Classes a nib may name ("class": "SeparatorWnd"). Each plug-in fills its
// own registry, so two plug-ins may use one class name for different code.
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<ui::Object>()>;
  void registerClass(const std::string& name, Factory factory);
  template <class T>
  void registerClass(const std::string& name) {
    registerClass(name, [] { return std::static_pointer_cast<ui::Object>(std::make_shared<T>()); });
  }
  bool hasClass(const std::string& name) const;
  // nullptr when the class is unknown.
  std::shared_ptr<ui::Object> create(const std::string& name) const;

 private:
  std::map<std::string, Factory> factories_;
};

// The top-level objects of one loaded nib, in nib order.
class TopLevelObjects {
 public:
  size_t count() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  const std::vector<std::shared_ptr<ui::Object>>& objects() const { return objects_; }
  ui::Object* at(size_t i) const { return i < objects_.size() ? objects_[i].get() : nullptr; }
  // The object (top-level or nested) with the nib identifier; nullptr when none.
  ui::Object* objectWithIdentifier(const std::string& id) const;
  // The first top-level object of type T; nullptr when none.
  template <class T>
  T* first() const {
    for (const auto& o : objects_)
      if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }
  void clear();

 private:
  friend class Loader;
  std::vector<std::shared_ptr<ui::Object>> objects_;
  std::map<std::string, ui::Object*> byId_;
};

// Status codes besides noErr: kFileNotFound (no such nib), kParamErr (no
// list given), kBadFormatErr (the JSON or a description in it is wrong:
// unknown kind or class, an outlet or action that cannot be connected, an
// identifier used twice or never defined). On failure the list is left empty
// and *error (when given) says what and where.
[[nodiscard]] OSStatus loadNibFromString(const std::string& json, ui::Object* owner, TopLevelObjects* list,
                                         const ClassRegistry* registry, std::string* error = nullptr);
[[nodiscard]] OSStatus loadNibFile(const std::string& path, ui::Object* owner, TopLevelObjects* list,
                                   const ClassRegistry* registry, std::string* error = nullptr);
// "<name>.nib.json" from the bundle's resources.
[[nodiscard]] OSStatus loadNibNamed(const Bundle& bundle, const std::string& name, ui::Object* owner,
                                    TopLevelObjects* list, const ClassRegistry* registry,
                                    std::string* error = nullptr);

// Loads once: when *list already exists nothing happens (noErr). Otherwise
// a new list is made, filled and stored in *list (left null on failure).
[[nodiscard]] OSStatus loadNibNamedOnce(const Bundle& bundle, const std::string& name, ui::Object* owner,
                                        std::unique_ptr<TopLevelObjects>* list, const ClassRegistry* registry,
                                        std::string* error = nullptr);

}  // namespace nib
}  // namespace zor
