#include "platform/nib/Nib.h"

#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/bindings/Bindings.h"
#include "platform/views/Views.h"

namespace zor {
namespace nib {

using json = nlohmann::json;

// ---------------------------------------------------------------------------
// ClassRegistry / TopLevelObjects

void ClassRegistry::registerClass(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool ClassRegistry::hasClass(const std::string& name) const { return factories_.count(name) != 0; }

std::shared_ptr<ui::Object> ClassRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second();
}

ui::Object* TopLevelObjects::objectWithIdentifier(const std::string& id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void TopLevelObjects::clear() {
  byId_.clear();
  objects_.clear();
}

// ---------------------------------------------------------------------------
// Loader

namespace {

const std::set<std::string> kViewKinds = {"view",      "box",       "popup",     "button",
                                          "textfield", "statictext", "stepper",  "slider",
                                          "colorwell", "imageview", "timepicker"};

const std::set<std::string> kCommonViewKeys = {"kind",     "class",  "id",     "outlets",
                                               "tag",      "frame",  "title",  "enabled",
                                               "hidden",   "subviews", "action", "nextKeyView",
                                               "bindings"};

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
};

const std::set<std::string> kWindowKeys = {"kind",  "class", "id",    "outlets",
                                           "title", "frame", "sheet", "initialFirstResponder",
                                           "subviews"};
const std::set<std::string> kCustomKeys = {"kind", "class", "id", "outlets"};

// Views nested deeper than this are refused: no dialog comes near it, and a
// crafted nib cannot make the loader recurse without end.
constexpr int kMaxViewNesting = 256;

}  // namespace

// Where a description sits in the nib ("objects[0].subviews[2].font"): a
// chain of parts, so a place costs the same at any depth and a loaded view
// keeps no copy of its whole path; the text is made only for an error.
class Where {
 public:
  Where(const char* text) : Where(std::string(text)) {}
  Where(std::string text) : node_(std::make_shared<const Node>(Node{nullptr, std::move(text)})) {}
  Where operator+(std::string part) const {
    Where w(*this);
    w.node_ = std::make_shared<const Node>(Node{node_, std::move(part)});
    return w;
  }
  bool empty() const { return !node_->parent && node_->part.empty(); }
  std::string text() const {
    std::vector<const std::string*> parts;
    for (const Node* n = node_.get(); n; n = n->parent.get()) parts.push_back(&n->part);
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += **it;
    return out;
  }

 private:
  struct Node {
    std::shared_ptr<const Node> parent;
    std::string part;
  };
  std::shared_ptr<const Node> node_;
};

class Loader {
 public:
  Loader(ui::Object* owner, const ClassRegistry* registry, std::string resourcesDir)
      : owner_(owner), registry_(registry), resources_(std::move(resourcesDir)) {}

  OSStatus load(const std::string& text, TopLevelObjects* list, std::string* error);

 private:
  struct Made {
    std::shared_ptr<ui::Object> object;
    const json* desc;
    Where where;
  };

  bool fail(const Where& where, const std::string& what) {
    if (error_.empty()) error_ = where.empty() ? what : where.text() + ": " + what;
    return false;
  }

  bool checkKeys(const json& d, const std::set<std::string>& a, const std::set<std::string>& b,
                 const Where& where) {
    for (auto it = d.begin(); it != d.end(); ++it) {
      if (!a.count(it.key()) && !b.count(it.key()))
        return fail(where, "unknown key \"" + it.key() + "\"");
    }
    return true;
  }

  // Typed readers: false (with the error) for a value of the wrong type; an
  // absent key leaves *out untouched.
  bool getString(const json& d, const char* key, std::string* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_string()) return fail(where, std::string("\"") + key + "\" must be a string");
    *out = it->get<std::string>();
    return true;
  }
  bool getBool(const json& d, const char* key, bool* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_boolean()) return fail(where, std::string("\"") + key + "\" must be true or false");
    *out = it->get<bool>();
    return true;
  }
  bool getNumber(const json& d, const char* key, double* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_number()) return fail(where, std::string("\"") + key + "\" must be a number");
    *out = it->get<double>();
    return true;
  }
  bool getInt(const json& d, const char* key, int* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_number_integer())
      return fail(where, std::string("\"") + key + "\" must be an integer");
    long long v = it->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX)
      return fail(where, std::string("\"") + key + "\" is out of range");
    *out = static_cast<int>(v);
    return true;
  }
  bool getColor(const json& d, const char* key, ui::Color* out, bool* present,
                const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
      return fail(where, std::string("\"") + key + "\" must be [r, g, b] or [r, g, b, a]");
    double c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return fail(where, std::string("\"") + key + "\" must hold numbers");
      c[i] = (*it)[i].get<double>();
    }
    *out = ui::Color::calibratedRGB(c[0], c[1], c[2], c[3]);
    if (present) *present = true;
    return true;
  }

  std::shared_ptr<ui::Object> makeObject(const json& d, const Where& where);
  std::shared_ptr<ui::View> makeView(const json& d, const Where& where);
  bool configureView(ui::View& v, const std::string& kind, const json& d, const Where& where);
  bool addSubviews(ui::View& parent, const json& d, const Where& where);
  bool registerId(ui::Object& o, const json& d, const Where& where);
  ui::Object* lookup(const std::string& id, const Where& where, const char* what);
  bool connect();
  bool bindAll();

  ui::Object* owner_;
  const ClassRegistry* registry_;
  std::string resources_;
  std::string error_;
  int nesting_ = 0;           // subview levels of the view being made
  Where topWhere_ = "";       // the top-level object being made
  std::vector<Made> made_;
  std::map<std::string, ui::Object*> ids_;
  std::vector<std::shared_ptr<ui::Object>> top_;
  const json* ownerDesc_ = nullptr;
};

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

namespace {

std::shared_ptr<ui::View> makeKind(const std::string& kind) {
  if (kind == "view") return std::make_shared<ui::View>();
  if (kind == "box") return std::make_shared<ui::Box>();
  if (kind == "popup") {
    auto p = std::make_shared<ui::PopUpButton>();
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
  if (kind == "window") return dynamic_cast<ui::Window*>(o) != nullptr;
  return false;
}

bool safeResourceName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  std::stringstream ss(name);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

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
    std::shared_ptr<ui::Object> o = registry_ ? registry_->create(cls) : nullptr;
    if (!o) {
      fail(where, "unknown class \"" + cls + "\"");
      return nullptr;
    }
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
  made_.push_back(Made{view, &d, where});
  if (!configureView(*view, kind, d, where)) return nullptr;
  if (!addSubviews(*view, d, where)) return nullptr;
  return view;
}

bool Loader::addSubviews(ui::View& parent, const json& d, const Where& where) {
  auto it = d.find("subviews");
  if (it == d.end()) return true;
  if (!it->is_array()) return fail(where, "\"subviews\" must be a list");
  if (it->empty()) return true;
  if (nesting_ >= kMaxViewNesting)
    return fail(topWhere_, "views nested more than " + std::to_string(kMaxViewNesting) + " deep");
  ++nesting_;
  for (size_t i = 0; i < it->size(); ++i) {
    auto child = makeView((*it)[i], where + (".subviews[" + std::to_string(i) + "]"));
    if (!child) return false;
    parent.addSubview(child);
  }
  --nesting_;
  return true;
}

bool Loader::configureView(ui::View& v, const std::string& kind, const json& d,
                           const Where& where) {
  int tag = 0;
  if (!getInt(d, "tag", &tag, where)) return false;
  v.setTag(tag);
  auto fr = d.find("frame");
  if (fr != d.end()) {
    if (!fr->is_array() || fr->size() != 4) return fail(where, "\"frame\" must be [x, y, width, height]");
    double f[4];
    for (size_t i = 0; i < 4; ++i) {
      if (!(*fr)[i].is_number()) return fail(where, "\"frame\" must hold numbers");
      f[i] = (*fr)[i].get<double>();
    }
    v.setFrame(ui::Rect{f[0], f[1], f[2], f[3]});
  }
  bool enabled = true, hidden = false;
  if (!getBool(d, "enabled", &enabled, where) || !getBool(d, "hidden", &hidden, where)) return false;
  v.setEnabled(enabled);
  v.setHidden(hidden);
  std::string title;
  if (!getString(d, "title", &title, where)) return false;
  if (kind != "statictext") v.setTitle(title);

  if (kind == "popup") {
    auto& p = static_cast<ui::PopUpButton&>(v);
    bool menu = true, autoenable = true, pulls = false;
    std::string menuTitle;
    if (!getBool(d, "menu", &menu, where) || !getBool(d, "autoenablesItems", &autoenable, where) ||
        !getBool(d, "pullsDown", &pulls, where) || !getString(d, "menuTitle", &menuTitle, where))
      return false;
    if (menu) p.setMenu(menuTitle);
    else p.removeMenu();
    p.setAutoenablesItems(autoenable);
    p.setPullsDown(pulls);
    auto items = d.find("items");
    if (items != d.end()) {
      if (!items->is_array()) return fail(where, "\"items\" must be a list");
      for (size_t i = 0; i < items->size(); ++i) {
        const json& item = (*items)[i];
        const Where itemWhere = where + (".items[" + std::to_string(i) + "]");
        if (item.is_string()) {
          p.addItemWithTitle(item.get<std::string>());
          continue;
        }
        if (!item.is_object()) return fail(itemWhere, "an item must be a string or an object");
        if (!checkKeys(item, {"title", "tag", "enabled", "represented"}, {}, itemWhere)) return false;
        std::string t, rep;
        int itemTag = 0;
        bool itemEnabled = true;
        if (!getString(item, "title", &t, itemWhere) || !getInt(item, "tag", &itemTag, itemWhere) ||
            !getBool(item, "enabled", &itemEnabled, itemWhere) ||
            !getString(item, "represented", &rep, itemWhere))
          return false;
        p.addItemWithTitle(t);
        ui::MenuItem* mi = p.itemAtIndex(p.numberOfItems() - 1);
        mi->tag = itemTag;
        mi->enabled = itemEnabled;
        if (item.contains("represented")) mi->representedObject = rep;
      }
    }
    int selected = p.indexOfSelectedItem();
    if (!getInt(d, "selected", &selected, where)) return false;
    p.selectItemAtIndex(selected);
  } else if (kind == "button") {
    auto& b = static_cast<ui::Button&>(v);
    std::string type = "push", group, key;
    int state = 0;
    if (!getString(d, "type", &type, where) || !getInt(d, "state", &state, where) ||
        !getString(d, "radioGroup", &group, where) || !getString(d, "keyEquivalent", &key, where))
      return false;
    if (type == "push") b.setButtonType(ui::ButtonType::Push);
    else if (type == "switch" || type == "checkbox") b.setButtonType(ui::ButtonType::Switch);
    else if (type == "radio") b.setButtonType(ui::ButtonType::Radio);
    else return fail(where, "unknown button type \"" + type + "\"");
    b.setState(state);
    b.setRadioGroup(group);
    b.setKeyEquivalent(key);
  } else if (kind == "textfield" || kind == "statictext") {
    auto& t = static_cast<ui::TextField&>(v);
    bool isStatic = kind == "statictext";
    bool editable = !isStatic, selectable = !isStatic, bordered = !isStatic, secure = false;
    std::string text = isStatic ? title : std::string();
    std::string align;
    if (!getString(d, "text", &text, where) || !getBool(d, "editable", &editable, where) ||
        !getBool(d, "selectable", &selectable, where) || !getBool(d, "bordered", &bordered, where) ||
        !getBool(d, "secure", &secure, where) || !getString(d, "alignment", &align, where))
      return false;
    t.setEditable(editable);
    t.setSelectable(selectable);
    t.setBordered(bordered);
    t.setSecure(secure);
    if (!align.empty()) {
      if (align == "left") t.setAlignment(ui::TextAlignment::Left);
      else if (align == "right") t.setAlignment(ui::TextAlignment::Right);
      else if (align == "center") t.setAlignment(ui::TextAlignment::Center);
      else if (align == "justified") t.setAlignment(ui::TextAlignment::Justified);
      else if (align == "natural") t.setAlignment(ui::TextAlignment::Natural);
      else return fail(where, "unknown alignment \"" + align + "\"");
    }
    auto font = d.find("font");
    if (font != d.end()) {
      if (!font->is_object()) return fail(where, "\"font\" must be an object");
      const Where fontWhere = where + ".font";
      if (!checkKeys(*font, {"name", "size", "bold"}, {}, fontWhere)) return false;
      ui::Font f;
      if (!getString(*font, "name", &f.name, fontWhere) || !getNumber(*font, "size", &f.size, fontWhere) ||
          !getBool(*font, "bold", &f.bold, fontWhere))
        return false;
      t.setFont(f);
    }
    ui::Color color = ui::Color::black();
    bool hasColor = false;
    if (!getColor(d, "textColor", &color, &hasColor, where)) return false;
    if (hasColor) t.setTextColor(color);
    t.setStringValue(text);
  } else if (kind == "stepper") {
    auto& s = static_cast<ui::Stepper&>(v);
    double mn = s.minValue(), mx = s.maxValue(), inc = s.increment(), val = s.doubleValue();
    if (!getNumber(d, "min", &mn, where) || !getNumber(d, "max", &mx, where) ||
        !getNumber(d, "increment", &inc, where) || !getNumber(d, "value", &val, where))
      return false;
    s.setMinValue(mn);
    s.setMaxValue(mx);
    s.setIncrement(inc);
    s.setDoubleValue(val);
  } else if (kind == "slider") {
    auto& s = static_cast<ui::Slider&>(v);
    double mn = s.minValue(), mx = s.maxValue(), val = s.doubleValue();
    int ticks = 0;
    bool only = false;
    if (!getNumber(d, "min", &mn, where) || !getNumber(d, "max", &mx, where) ||
        !getNumber(d, "value", &val, where) || !getInt(d, "ticks", &ticks, where) ||
        !getBool(d, "ticksOnly", &only, where))
      return false;
    s.setMinValue(mn);
    s.setMaxValue(mx);
    s.setNumberOfTickMarks(ticks);
    s.setAllowsTickMarkValuesOnly(only);
    // A slider disabled in the nib still starts at the nib's value.
    bool wasEnabled = s.isEnabled();
    s.setEnabled(true);
    s.setDoubleValue(val);
    s.setEnabled(wasEnabled);
  } else if (kind == "colorwell") {
    auto& c = static_cast<ui::ColorWell&>(v);
    ui::Color color = c.color();
    bool has = false;
    if (!getColor(d, "color", &color, &has, where)) return false;
    if (has) c.setColor(color);
  } else if (kind == "imageview") {
    auto& iv = static_cast<ui::ImageView&>(v);
    ui::Image image;
    std::string name;
    if (!getString(d, "image", &name, where) || !getInt(d, "imageWidth", &image.width, where) ||
        !getInt(d, "imageHeight", &image.height, where))
      return false;
    if (!name.empty()) {
      if (!safeResourceName(name)) return fail(where, "image name \"" + name + "\" leaves the resources");
      image.path = resources_.empty() ? name : resources_ + "/" + name;
    }
    iv.setImage(image);
  } else if (kind == "timepicker") {
    auto& tp = static_cast<ui::TimePicker&>(v);
    std::string time;
    if (!getString(d, "time", &time, where)) return false;
    if (!time.empty() && !tp.setTimeString(time)) return fail(where, "\"time\" must be \"hh:mm\"");
  }
  return true;
}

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
    if (!addSubviews(*window->contentView(), d, where)) return nullptr;
    return window;
  }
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
        if (!checkKeys(*action, {"target", "selector"}, {}, m.where + ".action")) return false;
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
        if (!it->is_string()) return fail(m.where, "outlet \"" + it.key() + "\" must name an id");
        ui::Object* target = lookup(it->get<std::string>(), m.where, "an outlet");
        if (!target) return false;
        if (!m.object->hasOutlet(it.key()))
          return fail(m.where, "the object has no outlet \"" + it.key() + "\"");
        if (!m.object->setOutlet(it.key(), target))
          return fail(m.where, "outlet \"" + it.key() + "\" cannot take \"" +
                                   it->get<std::string>() + "\"");
      }
    }
  }
  if (!bindAll()) return false;
  // The owner's outlets come last: checked first, so that a failing load
  // does not leave the owner pointing at objects that are thrown away.
  if (ownerDesc_) {
    auto outlets = ownerDesc_->find("outlets");
    if (outlets != ownerDesc_->end()) {
      if (!outlets->is_object()) return fail("owner", "\"outlets\" must be an object");
      if (!owner_ && !outlets->empty()) return fail("owner", "the nib has owner outlets but no owner was given");
      std::vector<std::pair<std::string, ui::Object*>> pending;
      for (auto it = outlets->begin(); it != outlets->end(); ++it) {
        if (!it->is_string()) return fail("owner", "outlet \"" + it.key() + "\" must name an id");
        ui::Object* target = lookup(it->get<std::string>(), "owner", "an outlet");
        if (!target) return false;
        if (!owner_->hasOutlet(it.key())) return fail("owner", "the owner has no outlet \"" + it.key() + "\"");
        pending.emplace_back(it.key(), target);
      }
      for (auto& p : pending) {
        if (!owner_->setOutlet(p.first, p.second)) {
          // The owner may already point at some of these objects: keep them
          // alive for the rest of the process. Never destroyed, so no
          // destructor of a plug-in class runs after its code is unloaded.
          static auto* keepAlive = new std::vector<std::shared_ptr<ui::Object>>();
          for (auto& m : made_) keepAlive->push_back(m.object);
          return fail("owner", "outlet \"" + p.first + "\" cannot take that object");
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
      const Where where = m.where + (".bindings." + b.key());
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

OSStatus Loader::load(const std::string& text, TopLevelObjects* list, std::string* error) {
  if (!list) {
    if (error) *error = "no list for the top-level objects";
    return kParamErr;
  }
  list->clear();
  json root = json::parse(text, nullptr, false);
  OSStatus status = noErr;
  if (root.is_discarded()) {
    fail("", "not valid JSON");
    status = kBadFormatErr;
  } else if (!root.is_object()) {
    fail("", "the nib must be a JSON object");
    status = kBadFormatErr;
  } else {
    bool ok = checkKeys(root, {"format", "objects", "owner"}, {}, "nib");
    int format = 1;
    if (ok) ok = getInt(root, "format", &format, "nib");
    if (ok && format != 1) ok = fail("nib", "unsupported format " + std::to_string(format));
    auto objects = root.find("objects");
    if (ok && objects != root.end() && !objects->is_array()) ok = fail("nib", "\"objects\" must be a list");
    if (ok && objects != root.end()) {
      for (size_t i = 0; ok && i < objects->size(); ++i) {
        topWhere_ = "objects[" + std::to_string(i) + "]";
        auto o = makeObject((*objects)[i], topWhere_);
        if (!o) ok = false;
        else top_.push_back(o);
      }
    }
    auto owner = root.find("owner");
    if (ok && owner != root.end()) {
      if (!owner->is_object()) ok = fail("owner", "must be an object");
      else if (!checkKeys(*owner, {"outlets"}, {}, "owner")) ok = false;
      else ownerDesc_ = &*owner;
    }
    if (ok) ok = connect();
    if (!ok) status = kBadFormatErr;
  }
  if (status != noErr) {
    if (error) *error = error_;
    return status;
  }
  list->objects_ = top_;
  list->byId_ = ids_;
  for (const Made& m : made_) m.object->awakeFromNib();
  if (owner_) owner_->awakeFromNib();
  return noErr;
}

// ---------------------------------------------------------------------------

OSStatus loadNibFromString(const std::string& json, ui::Object* owner, TopLevelObjects* list,
                           const ClassRegistry* registry, std::string* error) {
  Loader loader(owner, registry, std::string());
  return loader.load(json, list, error);
}

namespace {
OSStatus readFile(const std::string& path, std::string* out, std::string* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "no nib at " + path;
    return kFileNotFound;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return kIOErr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return noErr;
}

std::string dirName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

OSStatus loadNibFile(const std::string& path, ui::Object* owner, TopLevelObjects* list,
                     const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string text;
  OSStatus st = readFile(path, &text, error);
  if (st != noErr) return st;
  Loader loader(owner, registry, dirName(path));
  std::string err;
  st = loader.load(text, list, &err);
  if (st != noErr && error) *error = path + ": " + err;
  return st;
}

OSStatus loadNibNamed(const Bundle& bundle, const std::string& name, ui::Object* owner,
                      TopLevelObjects* list, const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string path;
  OSStatus st = bundle.resourcePath(name + ".nib", "json", "", &path);
  if (st != noErr) {
    if (error) *error = "no nib \"" + name + "\" in " + bundle.resourcesPath();
    return st == kParamErr ? kParamErr : kFileNotFound;
  }
  return loadNibFile(path, owner, list, registry, error);
}

OSStatus loadNibNamedOnce(const Bundle& bundle, const std::string& name, ui::Object* owner,
                          std::unique_ptr<TopLevelObjects>* list, const ClassRegistry* registry,
                          std::string* error) {
  if (!list) return kParamErr;
  if (*list) return noErr;
  auto fresh = std::make_unique<TopLevelObjects>();
  OSStatus st = loadNibNamed(bundle, name, owner, fresh.get(), registry, error);
  if (st == noErr) *list = std::move(fresh);
  return st;
}

}  // namespace nib
}  // namespace zor
