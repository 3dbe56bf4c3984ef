// Nib loading: references, outlets, actions and bindings, after every
// object is made.
#include "platform/bindings/Bindings.h"
#include "platform/nib/NibLoader.h"

namespace zor {
namespace nib {

ui::Object* Loader::lookup(const std::string& id, const Where& where, const char* what) {
  if (id == "owner") {
    if (!owner_) fail(where, std::string(what) + " names the owner, but there is none");
    return owner_;
  }
  auto it = ids_.find(id);
  if (it == ids_.end()) {
    fail(where, std::string(what) + " names \"" + id + "\", which the nib does not define");
    return nullptr;
  }
  return it->second;
}

bool Loader::connect() {
  // References and custom outlets, in object order.
  for (const Made& m : made_) {
    const json& d = *m.desc;
    if (auto* view = dynamic_cast<ui::View*>(m.object.get())) {
      std::string next;
      if (!getString(d, "nextKeyView", &next, m.where)) return false;
      if (!next.empty()) {
        auto* target = dynamic_cast<ui::View*>(lookup(next, m.where, "\"nextKeyView\""));
        if (!target) return fail(m.where, "\"nextKeyView\" must name a view");
        view->setNextKeyView(target);
      }
      auto action = d.find("action");
      if (action != d.end()) {
        if (!action->is_object()) return fail(m.where, "\"action\" must be an object");
        if (!checkKeys(*action, {"target", "selector"}, {}, m.where.key("action"))) return false;
        std::string target = "owner", selector;
        if (!getString(*action, "target", &target, m.where) ||
            !getString(*action, "selector", &selector, m.where))
          return false;
        if (selector.empty()) return fail(m.where, "\"action\" needs a \"selector\"");
        ui::Object* t = lookup(target, m.where, "\"action\"");
        if (!t) return false;
        if (!t->respondsToAction(selector))
          return fail(m.where, "the target \"" + target + "\" has no action \"" + selector + "\"");
        view->setTargetAction(t, selector);
      }
    }
    if (auto* window = dynamic_cast<ui::Window*>(m.object.get())) {
      std::string first;
      if (!getString(d, "initialFirstResponder", &first, m.where)) return false;
      if (!first.empty()) {
        auto* target = dynamic_cast<ui::View*>(lookup(first, m.where, "\"initialFirstResponder\""));
        if (!target || target->window() != window)
          return fail(m.where, "\"initialFirstResponder\" must name a view of this window");
        window->setInitialFirstResponder(target);
      }
    }
    auto outlets = d.find("outlets");
    if (outlets != d.end()) {
      if (!outlets->is_object()) return fail(m.where, "\"outlets\" must be an object");
      for (auto it = outlets->begin(); it != outlets->end(); ++it) {
        const Where line = m.where.key("outlets").key(it.key());
        if (!it->is_string()) return fail(m.where, "outlet \"" + it.key() + "\" must name an id", line);
        ui::Object* target = lookup(it->get<std::string>(), m.where, "an outlet");
        if (!target) return false;
        if (!m.object->hasOutlet(it.key()))
          return fail(m.where, "the object has no outlet \"" + it.key() + "\"", line);
        if (!m.object->setOutlet(it.key(), target))
          return fail(m.where, "outlet \"" + it.key() + "\" cannot take \"" + it->get<std::string>() + "\"",
                      line);
      }
    }
  }
  if (!bindAll()) return false;
  // The owner's outlets come last: checked first, so that a failing load
  // does not leave the owner pointing at objects that are thrown away.
  if (ownerDesc_) {
    auto outlets = ownerDesc_->find("outlets");
    if (outlets != ownerDesc_->end()) {
      const Where owner = Where().key("owner");
      const Where at = owner.key("outlets");
      if (!outlets->is_object()) return fail(owner, "\"outlets\" must be an object", at);
      if (!owner_ && !outlets->empty()) return fail(owner, "the nib has owner outlets but no owner was given", at);
      std::vector<std::pair<std::string, ui::Object*>> pending;
      for (auto it = outlets->begin(); it != outlets->end(); ++it) {
        const Where line = at.key(it.key());
        if (!it->is_string()) return fail(owner, "outlet \"" + it.key() + "\" must name an id", line);
        ui::Object* target = lookup(it->get<std::string>(), owner, "an outlet");
        if (!target) return false;
        if (!owner_->hasOutlet(it.key()))
          return fail(owner, "the owner has no outlet \"" + it.key() + "\"", line);
        pending.emplace_back(it.key(), target);
      }
      for (auto& p : pending) {
        if (!owner_->setOutlet(p.first, p.second)) {
          // The owner may already point at some of these objects: keep them
          // alive for the rest of the process. Never destroyed, so no
          // destructor of a plug-in class runs after its code is unloaded.
          static auto* keepAlive = new std::vector<std::shared_ptr<ui::Object>>();
          for (auto& m : made_) keepAlive->push_back(m.object);
          return fail(owner, "outlet \"" + p.first + "\" cannot take that object", at.key(p.first));
        }
      }
    }
  }
  return true;
}

// Bindings come after the outlets of the nib's objects (before the owner's,
// so a failing binding never leaves the owner pointing at thrown-away
// objects): a controller's computed property that reads its model through an
// outlet answers its value when the binding first shows it.
bool Loader::bindAll() {
  for (const Made& m : made_) {
    auto* view = dynamic_cast<ui::View*>(m.object.get());
    if (!view) continue;
    auto it = m.desc->find("bindings");
    if (it == m.desc->end()) continue;
    if (!it->is_object()) return fail(m.where, "\"bindings\" must be an object");
    for (auto b = it->begin(); b != it->end(); ++b) {
      const Where where = m.where.key("bindings").key(b.key());
      if (!b->is_object()) return fail(where, "a binding must be an object");
      if (!checkKeys(*b, {"to", "key", "negate"}, {}, where)) return false;
      std::string to, key;
      ui::BindingOptions options;
      if (!getString(*b, "to", &to, where) || !getString(*b, "key", &key, where) ||
          !getBool(*b, "negate", &options.negate, where))
        return false;
      if (to.empty() || key.empty()) return fail(where, "a binding needs \"to\" and \"key\"");
      ui::Object* target = lookup(to, where, "a binding");
      if (!target) return false;
      std::string why;
      if (!ui::bind(*view, b.key(), *target, key, options, &why)) return fail(where, why);
    }
  }
  return true;
}

}  // namespace nib
}  // namespace zor
