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
// keeps no copy of its whole path; the text, and the line the place has in
// the nib's text, are found only for an error. A part is a key of a JSON
// object or an index of a list; the root may carry a name ("nib").
class Where {
 public:
  Where() : Where(std::string()) {}
  Where(const char* name) : Where(std::string(name)) {}
  Where(std::string name) : node_(std::make_shared<const Node>(Node{nullptr, std::move(name), false, 0})) {}
  Where key(std::string k) const { return append(Node{node_, std::move(k), true, 0}); }
  Where index(size_t i) const { return append(Node{node_, std::string(), false, i}); }
  bool empty() const { return !node_->parent && node_->text.empty(); }
  std::string text() const {
    std::vector<const Node*> nodes;
    for (const Node* n = node_.get(); n; n = n->parent.get()) nodes.push_back(n);
    std::string out;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      const Node& n = **it;
      if (!n.parent) out += n.text;
      else if (n.isKey) out += (out.empty() ? "" : ".") + n.text;
      else out += "[" + std::to_string(n.index) + "]";
    }
    return out;
  }
  // The 1-based line of the nib's text where the described value starts,
  // or its key when the place ends in one (the deepest part found, should
  // the text not hold the whole path).
  size_t lineIn(const std::string& nibText) const;

 private:
  struct Node {
    std::shared_ptr<const Node> parent;
    std::string text;  // the key, or the root's name
    bool isKey;
    size_t index;
  };
  Where append(Node n) const {
    Where w(*this);
    w.node_ = std::make_shared<const Node>(std::move(n));
    return w;
  }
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

  // The first failure is kept: its text names the place; line is the
  // place whose line the message gives (a key inside the described object,
  // when the fault is that key's).
  bool fail(const Where& where, const std::string& what) { return fail(where, what, where); }
  bool fail(const Where& where, const std::string& what, const Where& line) {
    if (error_.empty()) {
      error_ = where.empty() ? what : where.text() + ": " + what;
      errorLine_ = line;
    }
    return false;
  }

  // A fault of the value under key: the message names the key, its line
  // is the key's.
  bool failKey(const Where& where, const char* key, const std::string& what) {
    return fail(where, std::string("\"") + key + "\" " + what, where.key(key));
  }

  bool checkKeys(const json& d, const std::set<std::string>& a, const std::set<std::string>& b,
                 const Where& where) {
    for (auto it = d.begin(); it != d.end(); ++it) {
      if (!a.count(it.key()) && !b.count(it.key()))
        return fail(where, "unknown key \"" + it.key() + "\"", where.key(it.key()));
    }
    return true;
  }

  // Typed readers: false (with the error) for a value of the wrong type; an
  // absent key leaves *out untouched.
  bool getString(const json& d, const char* key, std::string* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_string()) return failKey(where, key, "must be a string");
    *out = it->get<std::string>();
    return true;
  }
  bool getBool(const json& d, const char* key, bool* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_boolean()) return failKey(where, key, "must be true or false");
    *out = it->get<bool>();
    return true;
  }
  bool getNumber(const json& d, const char* key, double* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_number()) return failKey(where, key, "must be a number");
    *out = it->get<double>();
    return true;
  }
  bool getInt(const json& d, const char* key, int* out, const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_number_integer()) return failKey(where, key, "must be an integer");
    long long v = it->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return failKey(where, key, "is out of range");
    *out = static_cast<int>(v);
    return true;
  }
  bool getColor(const json& d, const char* key, ui::Color* out, bool* present,
                const Where& where) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
      return failKey(where, key, "must be [r, g, b] or [r, g, b, a]");
    double c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return failKey(where, key, "must hold numbers");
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
  Where errorLine_;
  int nesting_ = 0;           // subview levels of the view being made
  Where topWhere_;            // the top-level object being made
  std::vector<Made> made_;
  std::map<std::string, ui::Object*> ids_;
  std::vector<std::shared_ptr<ui::Object>> top_;
  const json* ownerDesc_ = nullptr;
};

}  // namespace nib
}  // namespace zor
