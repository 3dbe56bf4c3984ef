#include "Describe.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Quoting.h"
#include "platform/modal/Modal.h"
#include "platform/ppd/PPDModel.h"
#include "platform/printing/Printing.h"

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

void describeNib(std::ostream& out, const std::string& name, const json& nib, const WindowTitle& titleOf) {
  std::map<std::string, std::vector<std::string>> outlets;
  collectOutlets(nib, &outlets);
  out << "[nib " << quoted(name) << "]\n";
  auto objects = nib.find("objects");
  if (objects == nib.end() || !objects->is_array()) return;
  for (const auto& d : *objects) {
    if (!d.is_object() || !d.contains("kind")) continue;
    if (text(d, "kind") == "window") {
      out << "window id=" << quoted(text(d, "id")) << " title=" << quoted(titleOf(text(d, "id"), text(d, "title")))
          << "\n";
      if (auto subs = d.find("subviews"); subs != d.end() && subs->is_array())
        for (const auto& s : *subs) describeView(out, s, 1, outlets);
    } else {
      describeView(out, d, 0, outlets);
    }
  }
}

// A window whose run one action started, as the listing names it.
struct Opened {
  std::string title;
  std::string id;
  bool operator<(const Opened& o) const { return std::tie(title, id) < std::tie(o.title, o.id); }
};

std::string windowText(const Opened& w) {
  return "window " + quoted(w.title) + (w.id.empty() ? std::string() : " id=" + quoted(w.id));
}

// What the user sees of a control now: it is driven whatever its state,
// since another choice may show or enable it.
std::string nowState(const ui::View& v) {
  return v.isHiddenOrHasHiddenAncestor() ? " (hidden now)" : !v.isEnabled() ? " (disabled now)" : "";
}

// A choice the user can make in a panel that may open a window, or change
// what a push button opens: a pop-up's item other than the one shown, a
// check box turned over, a radio button turned on.
struct Choice {
  ui::View* control;
  int value;  // the item of a pop-up, the state of a button
  std::string text;
};

// Drives a panel's controls as the user would and lists the windows that
// open. Between two choices the dialog goes back to how it opened: the PPD's
// marks, the print settings, and every panel restored and shown again.
class Prober {
 public:
  Prober(std::ostream& out, const std::vector<PanelEntry>& panels, pde::DialogHost& host,
         std::map<std::string, std::string>* titles)
      : out_(out),
        panels_(panels),
        host_(host),
        titles_(titles),
        marks_(host.markedChoices()),
        settings_(*host.printSettings()) {}

  void describe(const PanelEntry& e) {
    out_ << "[opens " << quoted(e.name) << "]\n";
    if (!e.view) return;
    std::vector<ui::Button*> buttons;
    std::vector<Choice> choices;
    collect(*e.view, &buttons, &choices);
    // What each button opens in the panel as it opened.
    std::map<ui::Button*, std::set<Opened>> found;
    for (ui::Button* b : buttons)
      for (const Opened& w : windowsOpenedBy(e, *b)) {
        out_ << buttonText(*b) << " opens " << windowText(w) << "\n";
        found[b].insert(w);
      }
    // What a choice opens itself, and what a button opens only after it.
    for (const Choice& c : choices) {
      show(c);
      for (const Opened& w : windowsOpenedBy(e, *c.control)) out_ << c.text << " opens " << windowText(w) << "\n";
      // Shown again (a window's Cancel may have taken the choice back) for
      // the buttons that read it from the screen.
      show(c);
      for (ui::Button* b : buttons)
        for (const Opened& w : windowsOpenedBy(e, *b))
          if (found[b].insert(w).second)
            out_ << buttonText(*b) << " with " << c.text << " opens " << windowText(w) << "\n";
      reset();
    }
    ui::resetModalState();
  }

 private:
  static void collect(ui::View& root, std::vector<ui::Button*>* buttons, std::vector<Choice>* choices) {
    root.forEach([&](ui::View& v) {
      if (auto* p = dynamic_cast<ui::PopUpButton*>(&v)) {
        for (int i = 0; i < p->numberOfItems(); ++i) {
          if (i == p->indexOfSelectedItem()) continue;
          const ui::MenuItem* item = p->itemAtIndex(i);
          choices->push_back({p, i,
                              "popup tag=" + std::to_string(p->tag()) + nowState(*p) + " item " +
                                  std::to_string(i) + " " + quoted(item->title) +
                                  (item->enabled ? "" : " (disabled now)")});
        }
      } else if (auto* b = dynamic_cast<ui::Button*>(&v)) {
        if (b->buttonType() == ui::ButtonType::Push) {
          buttons->push_back(b);
        } else if (b->buttonType() == ui::ButtonType::Switch || b->state() == 0) {
          const int state = b->state() ? 0 : 1;
          choices->push_back({b, state,
                              std::string(b->buttonType() == ui::ButtonType::Switch ? "check box" : "radio") +
                                  " tag=" + std::to_string(b->tag()) + " title=" + quoted(b->title()) +
                                  nowState(*b) + (state ? " on" : " off")});
        }
      }
    });
  }

  static std::string buttonText(const ui::Button& b) {
    return "button tag=" + std::to_string(b.tag()) + " title=" + quoted(b.title()) + nowState(b);
  }

  // The windows one action of the panel opened (not those they opened in
  // turn); each ends as Cancel, having no answer.
  std::vector<Opened> windowsOpenedBy(const PanelEntry& e, ui::View& v) {
    ui::resetModalState();
    host_.setRequestingPanel(e.panel);
    v.sendAction();
    host_.setRequestingPanel(nullptr);
    std::vector<Opened> opened;
    for (const auto& run : ui::modalRuns()) {
      if (run.depth == 1) opened.push_back({run.windowTitle, run.windowIdentifier});
      if (!run.windowIdentifier.empty()) titles_->emplace(run.windowIdentifier, run.windowTitle);
    }
    return opened;
  }

  // The control shows the choice.
  static void show(const Choice& c) {
    if (auto* p = dynamic_cast<ui::PopUpButton*>(c.control))
      p->selectItemAtIndex(c.value);
    else if (auto* b = dynamic_cast<ui::Button*>(c.control))
      b->setState(c.value);
  }

  // Back to the dialog as it opened.
  void reset() {
    ui::resetModalState();
    // Only the options whose mark differs now are marked again: libcups
    // looks a choice up through all of its option's choices and works out
    // every conflict of the PPD at each mark. Each is looked at just before
    // its turn, as marking one option may unmark another (PageSize and
    // PageRegion, InputSlot and ManualFeed).
    if (ppd_file_t* ppd = host_.ppdFile())
      for (const auto& [option, choice] : marks_) {
        const ppd_choice_t* now = ppd::MarkedChoice(ppd, option.c_str());
        if (!now || choice != now->choice) ppd::MarkOption(ppd, option.c_str(), choice.c_str());
      }
    *host_.printSettings() = settings_;
    for (const auto& e : panels_) {
      host_.setRequestingPanel(e.panel);
      // A panel that cannot restore said so when the dialog opened.
      pde::Error ignored;
      (void)e.panel->restoreValuesAndReturnError(&ignored);
      e.panel->willShow();
    }
    host_.setRequestingPanel(nullptr);
    host_.clearMarkRequests();
  }

  std::ostream& out_;
  const std::vector<PanelEntry>& panels_;
  pde::DialogHost& host_;
  std::map<std::string, std::string>* titles_;
  const std::vector<std::pair<std::string, std::string>> marks_;
  const PrintSettings settings_;
};

}  // namespace

bool describeNibs(std::ostream& out, const std::string& resourcesPath, const WindowTitle& titleOf,
                  std::string* why) {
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
    const std::string path = resourcesPath + "/" + n;
    std::ifstream in(path, std::ios::binary);
    json nib;
    try {
      if (in) nib = json::parse(in);
    } catch (const json::exception& e) {
      // The parser's own words name the line and column
      // ("[json.exception.parse_error.101] parse error at line 5, ...").
      std::string what = e.what();
      if (const size_t id = what.find("] "); id != std::string::npos) what.erase(0, id + 2);
      *why = "cannot read the nib " + path + ": " + what;
      return false;
    }
    if (!in || !nib.is_object()) {
      *why = "cannot read the nib " + path + (in ? ": not a JSON object" : "");
      return false;
    }
    describeNib(out, n.substr(0, n.size() - std::strlen(kNibSuffix)), nib, titleOf);
  }
  return true;
}

void describeOpenings(std::ostream& out, const std::vector<PanelEntry>& panels, pde::DialogHost& host,
                      std::map<std::string, std::string>* opened) {
  Prober prober(out, panels, host, opened);
  for (const auto& e : panels) prober.describe(e);
}

}  // namespace pdehost
