#pragma once
// The nib loader's own declarations, shared by its parts (not part of the
// platform's interface): Nib.cpp (the entry points, the registry and the
// load steps), NibObjects.cpp (objects, windows and views with their
// subviews), NibViewKinds.cpp (the properties of each view kind) and
// NibConnections.cpp (references, outlets, actions and bindings).

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/nib/Nib.h"
#include "platform/views/Views.h"

namespace zor {
namespace nib {

using json = nlohmann::json;

// Views nested deeper than this are refused: no dialog comes near it, and a
// crafted nib cannot make the loader recurse without end.
constexpr int kMaxViewNesting = 256;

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

  [[nodiscard]] OSStatus load(const std::string& text, TopLevelObjects* list, std::string* error);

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
  bool eachObject(const json& d, const char* key, const std::set<std::string>& keys, const Where& where,
                  const std::function<bool(const json&, const Where&)>& fn);
  bool configureTable(ui::TableView& table, const json& d, const Where& where);
  bool configureTabs(ui::TabView& tabs, const json& d, const Where& where);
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

}  // namespace nib
}  // namespace zor
