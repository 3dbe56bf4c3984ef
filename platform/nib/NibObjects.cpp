// Nib loading: custom objects, windows and views, with their subviews.
#include "platform/nib/NibLoader.h"

namespace zor {
namespace nib {

namespace {

// A new kind must go into this set, kKindKeys, makeKind and fitsKind together. makeView checks the
// kind here first, then calls kKindKeys.at, which throws for a kind that has no entry.
const std::set<std::string> kViewKinds = {"view",      "box",        "popup",     "button",   "textfield",
                                          "statictext", "stepper",  "slider",    "colorwell", "imageview",
                                          "timepicker", "tableview", "tabview"};

// Keys accepted on a view of whatever kind, though configureTabs still refuses "subviews".
// Outlets, actions, bindings and nextKeyView are only let through here: they can name objects not
// made yet, so they have to wait until the ids are known.
const std::set<std::string> kCommonViewKeys = {"kind",     "class",  "id",     "outlets",
                                               "tag",      "frame",  "title",  "enabled",
                                               "hidden",   "subviews", "action", "nextKeyView",
                                               "bindings"};

// The keys a kind takes beyond the common ones. An empty set still needs its entry, and a key
// outside both sets fails the load, so a misspelt property is reported instead of being ignored.
const std::map<std::string, std::set<std::string>> kKindKeys = {
    {"view", {}},
    {"box", {}},
    {"popup", {"items", "selected", "menu", "menuTitle", "autoenablesItems", "pullsDown"}},
    {"button", {"type", "state", "radioGroup", "keyEquivalent"}},
    {"textfield",
     {"text", "editable", "selectable", "bordered", "secure", "font", "alignment", "textColor"}},
    {"statictext",
     {"text", "editable", "selectable", "bordered", "secure", "font", "alignment", "textColor"}},
    {"stepper", {"min", "max", "increment", "value"}},
    {"slider", {"min", "max", "value", "ticks", "ticksOnly"}},
    {"colorwell", {"color"}},
    {"imageview", {"image", "imageWidth", "imageHeight"}},
    {"timepicker", {"time"}},
    {"tableview", {"columns", "rows"}},
    {"tabview", {"items", "selected"}},
};

const std::set<std::string> kWindowKeys = {"kind",  "class", "id",    "outlets",
                                           "title", "frame", "sheet", "initialFirstResponder",
                                           "subviews"};
const std::set<std::string> kCustomKeys = {"kind", "class", "id", "outlets"};

std::shared_ptr<ui::View> makeKind(const std::string& kind) {
  if (kind == "view") return std::make_shared<ui::View>();
  if (kind == "box") return std::make_shared<ui::Box>();
  if (kind == "popup") {
    auto p = std::make_shared<ui::PopUpButton>();
    // Gives the popup a menu from the start, as makeView does for one made by a registered class.
    // configureView later sets the menu again with its title, or removes it.
    p->setMenu("");
    return p;
  }
  if (kind == "button") return std::make_shared<ui::Button>();
  if (kind == "textfield") return std::make_shared<ui::TextField>();
  if (kind == "statictext") return std::make_shared<ui::StaticText>();
  if (kind == "stepper") return std::make_shared<ui::Stepper>();
  if (kind == "slider") return std::make_shared<ui::Slider>();
  if (kind == "colorwell") return std::make_shared<ui::ColorWell>();
  if (kind == "imageview") return std::make_shared<ui::ImageView>();
  if (kind == "timepicker") return std::make_shared<ui::TimePicker>();
  if (kind == "tableview") return std::make_shared<ui::TableView>();
  if (kind == "tabview") return std::make_shared<ui::TabView>();
  // Not reached from makeView, which has already checked the kind against kViewKinds.
  return nullptr;
}

// Whether an object made by a registered class fits the kind it is used as.
bool fitsKind(ui::Object* o, const std::string& kind) {
  if (kind == "view") return dynamic_cast<ui::View*>(o) != nullptr;
  if (kind == "box") return dynamic_cast<ui::Box*>(o) != nullptr;
  if (kind == "popup") return dynamic_cast<ui::PopUpButton*>(o) != nullptr;
  if (kind == "button") return dynamic_cast<ui::Button*>(o) != nullptr;
  if (kind == "statictext") return dynamic_cast<ui::StaticText*>(o) != nullptr;
  if (kind == "textfield") return dynamic_cast<ui::TextField*>(o) != nullptr;
  if (kind == "stepper") return dynamic_cast<ui::Stepper*>(o) != nullptr;
  if (kind == "slider") return dynamic_cast<ui::Slider*>(o) != nullptr;
  if (kind == "colorwell") return dynamic_cast<ui::ColorWell*>(o) != nullptr;
  if (kind == "imageview") return dynamic_cast<ui::ImageView*>(o) != nullptr;
  if (kind == "timepicker") return dynamic_cast<ui::TimePicker*>(o) != nullptr;
  if (kind == "tableview") return dynamic_cast<ui::TableView*>(o) != nullptr;
  if (kind == "tabview") return dynamic_cast<ui::TabView*>(o) != nullptr;
  if (kind == "window") return dynamic_cast<ui::Window*>(o) != nullptr;
  return false;
}

}  // namespace

// Enters the object in ids_ under its "id"; an absent or empty id leaves it unnamed and is no
// error. ids_ holds a bare pointer, so the caller must put the owning pointer into made_ right
// after this.
bool Loader::registerId(ui::Object& o, const json& d, const Where& where) {
  std::string id;
  if (!getString(d, "id", &id, where)) return false;
  if (id.empty()) return true;
  if (ids_.count(id)) return fail(where, "identifier \"" + id + "\" used twice");
  if (id == "owner") return fail(where, "identifier \"owner\" is reserved");
  ids_[id] = &o;
  o.setIdentifier(id);
  return true;
}

// Makes one view with everything below it, or returns null with the error set. Control goes from
// here to configureView and addSubviews, and addSubviews calls back here for each child.
std::shared_ptr<ui::View> Loader::makeView(const json& d, const Where& where) {
  if (!d.is_object()) {
    fail(where, "a view must be an object");
    return nullptr;
  }
  std::string kind, cls;
  if (!getString(d, "kind", &kind, where) || !getString(d, "class", &cls, where)) return nullptr;
  if (!kViewKinds.count(kind)) {
    fail(where, kind.empty() ? "a view needs a \"kind\"" : "unknown view kind \"" + kind + "\"");
    return nullptr;
  }
  if (!checkKeys(d, kCommonViewKeys, kKindKeys.at(kind), where)) return nullptr;
  std::shared_ptr<ui::View> view;
  if (!cls.empty()) {
    // Without a registry, a description that names a class fails just as one with an unknown class
    // does.
    std::shared_ptr<ui::Object> o = registry_ ? registry_->create(cls) : nullptr;
    if (!o) {
      fail(where, "unknown class \"" + cls + "\"");
      return nullptr;
    }
    // configureView downcasts by kind with static_cast, so an object of another type has to be
    // stopped here. A class that makes a button passes as "button" or "view" but not as "slider";
    // as "view" it may use the common keys only.
    if (!fitsKind(o.get(), kind)) {
      fail(where, "class \"" + cls + "\" is not a " + kind);
      return nullptr;
    }
    view = std::dynamic_pointer_cast<ui::View>(o);
    if (kind == "popup") static_cast<ui::PopUpButton*>(view.get())->setMenu("");
  } else {
    view = makeKind(kind);
  }
  if (!registerId(*view, d, where)) return nullptr;
  // Recorded before its children, so made_ lists a parent ahead of its subviews. The entry points
  // at d inside the parsed nib, which must therefore stay alive and unchanged for as long as made_
  // is used.
  made_.push_back(Made{view, &d, where});
  if (!configureView(*view, kind, d, where)) return nullptr;
  if (!addSubviews(*view, d, where)) return nullptr;
  return view;
}

bool Loader::addSubviews(ui::View& parent, const json& d, const Where& where) {
  auto it = d.find("subviews");
  if (it == d.end()) return true;
  if (!it->is_array()) return fail(where, "\"subviews\" must be a list");
  // Returns before the depth check, so an empty list is accepted at the deepest level too.
  if (it->empty()) return true;
  // nesting_ counts the lists now open, including those of tab items. With the limit at 256, the
  // 256th nested list enters with nesting_ at 255 and is accepted; the next one finds 256 and is
  // refused. The error names the top-level object, since the full path would run to hundreds of
  // parts.
  if (nesting_ >= kMaxViewNesting)
    return fail(topWhere_, "views nested more than " + std::to_string(kMaxViewNesting) + " deep");
  ++nesting_;
  for (size_t i = 0; i < it->size(); ++i) {
    auto child = makeView((*it)[i], where.key("subviews").index(i));
    if (!child) return false;
    // The child arrives complete with its own subviews, and siblings are added in the order of the
    // list.
    parent.addSubview(child);
  }
  --nesting_;
  return true;
}

// Makes one top-level object by its kind: a window, a custom object, or else a view. An unknown
// kind falls through to makeView, which reports it.
std::shared_ptr<ui::Object> Loader::makeObject(const json& d, const Where& where) {
  if (!d.is_object()) {
    fail(where, "an object must be a JSON object");
    return nullptr;
  }
  std::string kind, cls;
  if (!getString(d, "kind", &kind, where) || !getString(d, "class", &cls, where)) return nullptr;
  if (kind == "window") {
    if (!checkKeys(d, kWindowKeys, {}, where)) return nullptr;
    std::shared_ptr<ui::Window> window;
    if (!cls.empty()) {
      auto o = registry_ ? registry_->create(cls) : nullptr;
      if (!o) {
        fail(where, "unknown class \"" + cls + "\"");
        return nullptr;
      }
      window = std::dynamic_pointer_cast<ui::Window>(o);
      if (!window) {
        fail(where, "class \"" + cls + "\" is not a window");
        return nullptr;
      }
    } else {
      window = std::make_shared<ui::Window>();
    }
    if (!registerId(*window, d, where)) return nullptr;
    made_.push_back(Made{window, &d, where});
    std::string title;
    bool sheet = false;
    if (!getString(d, "title", &title, where) || !getBool(d, "sheet", &sheet, where)) return nullptr;
    // Title and sheet are set even when their keys are absent, to an empty title and false, so
    // they replace what a registered class had chosen. The frame is set only when given.
    window->setTitle(title);
    window->setSheet(sheet);
    auto fr = d.find("frame");
    if (fr != d.end()) {
      if (!fr->is_array() || fr->size() != 4) {
        fail(where, "\"frame\" must be [x, y, width, height]");
        return nullptr;
      }
      double f[4];
      for (size_t i = 0; i < 4; ++i) {
        if (!(*fr)[i].is_number()) {
          fail(where, "\"frame\" must hold numbers");
          return nullptr;
        }
        f[i] = (*fr)[i].get<double>();
      }
      window->setFrame(ui::Rect{f[0], f[1], f[2], f[3]});
    }
    // A window is not a view itself, so its subviews go into its content view. Their places still
    // read as the window's own, such as "objects[0].subviews[1]".
    if (!addSubviews(*window->contentView(), d, where)) return nullptr;
    return window;
  }
  // An object without a kind counts as a custom one. It has no built-in type to fall back on, so
  // it needs a class.
  if (kind.empty() || kind == "object") {
    if (!checkKeys(d, kCustomKeys, {}, where)) return nullptr;
    if (cls.empty()) {
      fail(where, "a custom object needs a \"class\"");
      return nullptr;
    }
    auto o = registry_ ? registry_->create(cls) : nullptr;
    if (!o) {
      fail(where, "unknown class \"" + cls + "\"");
      return nullptr;
    }
    if (!registerId(*o, d, where)) return nullptr;
    made_.push_back(Made{o, &d, where});
    return o;
  }
  return makeView(d, where);
}

}  // namespace nib
}  // namespace zor
