#include "Describe.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Quoting.h"
#include "platform/modal/Modal.h"

namespace pdehost {

using namespace zor;
using json = nlohmann::json;

namespace {

const char* kNibSuffix = ".nib.json";

std::string text(const json& d, const char* key) {
  auto it = d.find(key);
  return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A flag of the description; the default when absent or not a bool.
bool flag(const json& d, const char* key, bool byDefault) {
  auto it = d.find(key);
  return it != d.end() && it->is_boolean() ? it->get<bool>() : byDefault;
}

// The outlets that name each object: the owner's by their name, a custom
// object's as "class.outlet".
void collectOutlets(const json& nib, std::map<std::string, std::vector<std::string>>* byId) {
  if (auto owner = nib.find("owner"); owner != nib.end() && owner->is_object()) {
    if (auto o = owner->find("outlets"); o != owner->end() && o->is_object())
      for (const auto& [name, id] : o->items())
        if (id.is_string()) (*byId)[id.get<std::string>()].push_back(name);
  }
  std::vector<const json*> stack;
  if (auto objects = nib.find("objects"); objects != nib.end() && objects->is_array())
    for (const auto& o : *objects) stack.push_back(&o);
  while (!stack.empty()) {
    const json& d = *stack.back();
    stack.pop_back();
    if (!d.is_object()) continue;
    if (auto o = d.find("outlets"); o != d.end() && o->is_object()) {
      const std::string owner = text(d, "class").empty() ? text(d, "id") : text(d, "class");
      for (const auto& [name, id] : o->items())
        if (id.is_string()) (*byId)[id.get<std::string>()].push_back(owner + "." + name);
    }
    if (auto subs = d.find("subviews"); subs != d.end() && subs->is_array())
      for (const auto& s : *subs) stack.push_back(&s);
  }
}

// One view line, then its subviews one level deeper. Views without tag,
// title, id or outlet are containers only: their subviews stand in their
// place.
void describeView(std::ostream& out, const json& d, int indent,
                  const std::map<std::string, std::vector<std::string>>& outlets) {
  if (!d.is_object()) return;
  const std::string kind = text(d, "kind");
  const std::string id = text(d, "id");
  std::string title = text(d, "title");
  if (title.empty() && (kind == "statictext" || kind == "textfield")) title = text(d, "text");
  auto tagged = d.find("tag");
  const int tag = tagged != d.end() && tagged->is_number_integer() ? tagged->get<int>() : 0;
  auto named = outlets.find(id);
  const bool shown = tag != 0 || !title.empty() || !id.empty() || named != outlets.end();
  if (shown) {
    out << std::string(indent * 2, ' ') << kind;
    if (kind == "button" && !text(d, "type").empty()) out << "(" << text(d, "type") << ")";
    if (tag != 0) out << " tag=" << tag;
    if (!title.empty()) out << " title=" << quoted(title);
    if (!id.empty()) out << " id=" << quoted(id);
    if (named != outlets.end())
      for (const auto& n : named->second) out << " outlet=" << n;
    if (flag(d, "hidden", false)) out << " hidden";
    if (!flag(d, "enabled", true)) out << " disabled";
    out << "\n";
  }
  if (auto subs = d.find("subviews"); subs != d.end() && subs->is_array())
    for (const auto& s : *subs) describeView(out, s, shown ? indent + 1 : indent, outlets);
}

void describeNib(std::ostream& out, const std::string& name, const json& nib) {
  std::map<std::string, std::vector<std::string>> outlets;
  collectOutlets(nib, &outlets);
  out << "[nib " << quoted(name) << "]\n";
  auto objects = nib.find("objects");
  if (objects == nib.end() || !objects->is_array()) return;
  for (const auto& d : *objects) {
    if (!d.is_object() || !d.contains("kind")) continue;
    if (text(d, "kind") == "window") {
      out << "window id=" << quoted(text(d, "id")) << " title=" << quoted(text(d, "title")) << "\n";
      if (auto subs = d.find("subviews"); subs != d.end() && subs->is_array())
        for (const auto& s : *subs) describeView(out, s, 1, outlets);
    } else {
      describeView(out, d, 0, outlets);
    }
  }
}

void pushButtons(ui::View& root, std::vector<ui::Button*>* out) {
  root.forEach([out](ui::View& v) {
    auto* b = dynamic_cast<ui::Button*>(&v);
    if (b && b->buttonType() == ui::ButtonType::Push) out->push_back(b);
  });
}

}  // namespace

bool describeNibs(std::ostream& out, const std::string& resourcesPath, std::string* why) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(resourcesPath.c_str())) {
    while (dirent* e = readdir(dir)) {
      const std::string n = e->d_name;
      if (n.size() > std::strlen(kNibSuffix) && n.compare(n.size() - std::strlen(kNibSuffix), std::string::npos,
                                                           kNibSuffix) == 0)
        names.push_back(n);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  for (const auto& n : names) {
    std::ifstream in(resourcesPath + "/" + n, std::ios::binary);
    json nib = json::parse(in, nullptr, false);
    if (!in || nib.is_discarded() || !nib.is_object()) {
      *why = "cannot read the nib " + resourcesPath + "/" + n;
      return false;
    }
    describeNib(out, n.substr(0, n.size() - std::strlen(kNibSuffix)), nib);
  }
  return true;
}

void describeOpenings(std::ostream& out, const std::vector<PanelEntry>& panels, pde::DialogHost& host) {
  for (const auto& e : panels) {
    out << "[opens " << quoted(e.name) << "]\n";
    if (!e.view) continue;
    std::vector<ui::Button*> buttons;
    pushButtons(*e.view, &buttons);
    for (ui::Button* b : buttons) {
      ui::resetModalState();
      host.setRequestingPanel(e.panel);
      b->sendAction();
      host.setRequestingPanel(nullptr);
      for (const auto& run : ui::modalRuns()) {
        if (run.depth != 1) continue;
        out << "button tag=" << b->tag() << " title=" << quoted(b->title())
            << (b->isHiddenOrHasHiddenAncestor() ? " (hidden now)" : !b->isEnabled() ? " (disabled now)" : "")
            << " opens window " << quoted(run.windowTitle);
        if (!run.windowIdentifier.empty()) out << " id=" << quoted(run.windowIdentifier);
        out << "\n";
      }
    }
    ui::resetModalState();
  }
}

}  // namespace pdehost
