// Every panel of every sample printer, and every window a panel opens, as a
// person meets them: loaded through the same host side as the dialog host
// (platform/pde), then walked control by control. Each pop-up item is
// chosen, each check box and radio button switched and each push button of
// a panel clicked; what a step shows (a page, a field, a button it enables)
// is walked in turn, up to four steps in a row, and each step is undone.
// Every window a step opens is walked the same way (its push buttons
// excepted) and closed. After every step the panel or window must be whole:
//   - no two visible controls overlap (in what they draw: a check box's
//     frame is wider than its mark and title), and no group box covers part
//     of a control it does not hold;
//   - no visible control leaves its window, its box or its panel;
//   - a visible label ending in ":" has a control beside it (right of it on
//     its line, or just under it);
//   - a visible button has a title.
// The windows a job opens as it prints (the accounting input window) are
// checked too. ZOR_LAYOUT_AS_ADMIN runs the same walk as an administrator on
// system 10.6, where the administrator settings windows open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/identity/Identity.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/DialogHost.h"
#include "platform/pde/PlugInBundle.h"
#include "platform/printing/Printing.h"
#include "tests/support/Subprocess.h"

using namespace zor;

namespace {

// The sample printers and the bundles a user of each would install.
struct Sample {
  const char* edition;
  std::vector<std::string> bundles;
  // Window titles a walk must reach (more may open): a walk that stops
  // reaching one has lost a way in, not only a fault.
  std::vector<std::string> windows;
  // The accounting panel's print-settings key prefix (none without one).
  std::string keyPrefix;
};

// Every sample's accounting panel opens it, as an administrator on 10.6.
const char* const kAdministratorWindow = "Administrator Settings";

const std::vector<std::string> kFinishingWindows = {"Separator Pages", "Tab Margin Shift", "Booklet Margin",
                                                    "Number in Sequence", "Offset per Pages",
                                                    "Offset per Copies"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Sample kSamples[] = {
    {"k15",
     {"features-k15", "account-k15", "imageoptions-k15"},
     Joined(kFinishingWindows, {"Trimmer", "User Settings", "Image Adjustment", "Color Balance"}),
     "com.zor.qam.printsettings."},
    {"m15",
     {"features-m15", "account-m15", "watermark-m15", "imageoptions-m15"},
     Joined(kFinishingWindows,
            {"Trimmer", "User Settings", "Print Type Setup", "Edit Watermark", "Image Adjustment", "Color Balance"}),
     "com.zor.qet.printsettings."},
    {"w15",
     {"account-w15", "watermark-w15", "imageoptions-w15"},
     {"User Settings", "Print Type Setup", "Edit Watermark", "Image Adjustment", "Color Balance"},
     "com.zor.qoh.printsettings."},
    {"b14",
     {"features-b14", "account-b14"},
     Joined(kFinishingWindows, {"User Settings", "Print Type Setup"}),
     "com.zor.qoh.printsettings."},
    {"quill", {"jobtype-quill", "jobaccount-quill", "watermark-m15"}, {"User Settings", "Edit Watermark"}, ""},
};

void PrintTo(const Sample& s, std::ostream* os) { *os << "sample-" << s.edition; }

bool AsAdministrator() { return !testsupport::Env("ZOR_LAYOUT_AS_ADMIN").empty(); }

// ---------------------------------------------------------------------------
// The rules

struct Box {
  double x0, y0, x1, y1;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
};

// Less than a point of overlap is a shared edge, not a fault.
constexpr double kSlack = 1;

bool Overlap(const Box& a, const Box& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kSlack && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kSlack;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack && inner.x1 <= outer.x1 + kSlack &&
         inner.y1 <= outer.y1 + kSlack;
}

// What a control draws of its frame, as the dialog draws it: push buttons
// and pop-ups a face 2 points inside it; a check box or radio button its
// mark and title, which may stop well short of the frame's end.
Box Drawn(ui::View& v, const Box& frame) {
  if (auto* b = dynamic_cast<ui::Button*>(&v); b && b->buttonType() != ui::ButtonType::Push) {
    const double h = frame.height();
    const double side = std::min(14.0, std::max(6.0, h - 2));
    ui::Font font;
    font.size = std::min(13.0, std::max(8.0, h - 5));
    const double width = 2 + side + 5 + ui::measureTextWidth(b->title(), font);
    return Box{frame.x0, frame.y0, std::min(frame.x1, frame.x0 + width), frame.y1};
  }
  if (dynamic_cast<ui::Button*>(&v) || dynamic_cast<ui::PopUpButton*>(&v))
    return Box{frame.x0 + 2, frame.y0 + 2, frame.x1 - 2, frame.y1 - 2};
  return frame;
}

// A visible view, in the coordinates of the panel or window it stands in.
struct Placed {
  ui::View* view;
  Box box;
  int order;            // drawing order
  std::string path;     // how a reader finds it: kind, tag, title
  std::vector<ui::View*> ancestors;
};

std::string Describe(ui::View& v) {
  std::ostringstream out;
  out << v.kind() << " tag=" << v.tag();
  std::string text = v.title();
  if (auto* t = dynamic_cast<ui::TextField*>(&v); t && text.empty()) text = t->currentText();
  if (!text.empty()) out << " \"" << text << "\"";
  const ui::Rect f = v.frame();
  out << " [" << f.x << "," << f.y << "," << f.width << "," << f.height << "]";
  return out.str();
}

// Views that hold others and draw a frame around them.
bool IsGroup(ui::View& v) { return v.kind() == "box" || v.kind() == "tabview"; }
// A plain view that only holds others draws nothing of its own.
bool IsHolder(ui::View& v) { return v.kind() == "view" && !v.subviews().empty(); }
bool IsControl(ui::View& v) { return !IsGroup(v) && !IsHolder(v); }

void Collect(ui::View& v, double ox, double oy, std::vector<ui::View*> ancestors, std::vector<Placed>* out) {
  for (const auto& child : v.subviews()) {
    if (!child || child->isHidden()) continue;
    const ui::Rect f = child->frame();
    if (f.width <= 0 || f.height <= 0) continue;  // nothing a person sees
    const Box box{ox + f.x, oy + f.y, ox + f.x + f.width, oy + f.y + f.height};
    out->push_back(Placed{child.get(), box, static_cast<int>(out->size()), Describe(*child), ancestors});
    std::vector<ui::View*> inner = ancestors;
    inner.push_back(child.get());
    Collect(*child, box.x0, box.y0, inner, out);
  }
}

bool Holds(const Placed& outer, const Placed& inner) {
  return std::find(inner.ancestors.begin(), inner.ancestors.end(), outer.view) != inner.ancestors.end();
}

// The text of a label that names the control beside it.
bool IsFieldLabel(ui::View& v, std::string* text) {
  auto* label = dynamic_cast<ui::StaticText*>(&v);
  if (!label) return false;
  std::string t = label->currentText();
  while (!t.empty() && t.back() == ' ') t.pop_back();
  *text = t;
  const std::string fullWidthColon = "\xEF\xBC\x9A";
  return (!t.empty() && t.back() == ':') ||
         (t.size() >= 3 && t.compare(t.size() - 3, 3, fullWidthColon) == 0);
}

bool Beside(const Box& label, const Box& control) {
  const bool sameLine = control.y0 < label.y1 + 4 && control.y1 > label.y0 - 4;
  const bool right = control.x0 >= label.x1 - kSlack - 2 && control.x0 <= label.x1 + 80;
  const bool under = control.y1 <= label.y0 + kSlack && control.y1 >= label.y0 - 12 &&
                     control.x0 < label.x1 && control.x1 > label.x0;
  return (sameLine && right) || under;
}

// The faults of one tree (a panel's view or a window's content, of size
// width x height).
std::vector<std::string> Faults(ui::View& root, double width, double height) {
  std::vector<Placed> all;
  Collect(root, 0, 0, {}, &all);
  std::vector<std::string> faults;
  const Box whole{0, 0, width, height};
  for (const Placed& p : all) {
    // Inside its holder: the root, or the view it stands in.
    Box holder = whole;
    std::string holderName = "its window";
    for (const Placed& q : all)
      if (!p.ancestors.empty() && q.view == p.ancestors.back()) {
        holder = q.box;
        holderName = q.path;
      }
    if (!Inside(p.box, holder)) faults.push_back(p.path + " leaves " + holderName);
  }
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Placed& a = all[i];
      const Placed& b = all[j];
      if (!Overlap(a.box, b.box) || Holds(a, b) || Holds(b, a)) continue;
      if (IsHolder(*a.view) || IsHolder(*b.view)) continue;
      if (IsControl(*a.view) && IsControl(*b.view)) {
        if (Overlap(Drawn(*a.view, a.box), Drawn(*b.view, b.box))) faults.push_back(a.path + " overlaps " + b.path);
        continue;
      }
      // A group and something it does not hold: fine only when that lies
      // wholly inside the group and is drawn after it, on top of it.
      const Placed& group = IsGroup(*a.view) ? a : b;
      const Placed& other = &group == &a ? b : a;
      if (!(Inside(other.box, group.box) && other.order > group.order))
        faults.push_back(group.path + " covers part of " + other.path);
    }
  for (const Placed& p : all) {
    std::string text;
    if (IsFieldLabel(*p.view, &text)) {
      bool found = false;
      for (const Placed& q : all)
        if (q.view != p.view && IsControl(*q.view) && !dynamic_cast<ui::StaticText*>(q.view) &&
            Beside(p.box, q.box))
          found = true;
      if (!found) faults.push_back("label " + p.path + " has no control beside it");
    }
    if (auto* b = dynamic_cast<ui::Button*>(p.view); b && b->title().empty())
      faults.push_back(p.path + " has no title");
  }
  return faults;
}

// ---------------------------------------------------------------------------
// The walk

class Walk {
 public:
  Walk(pde::DialogHost& host, std::string printer) : host_(host), printer_(std::move(printer)) {}

  // A panel: as it opens, then step by step.
  void Panel(pde::Panel& panel, ui::View& view) {
    panel_ = &panel;
    place_ = printer_ + ", panel \"" + panel.panelName() + "\"";
    Check(place_, view, view.frame().width, view.frame().height);
    Steps(view, nullptr, 1, nullptr);
    ui::resetModalState();
  }

  // The panel's part in printing a job: any window it opens then is walked.
  void Printing(pde::Panel& panel) {
    panel_ = &panel;
    ArmWindows();
    host_.setRequestingPanel(panel_);
    panel.shouldPrint();
    ui::resetModalState();
  }

  const std::set<std::string>& windows() const { return windows_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  static constexpr int kDepth = 4;        // steps on what earlier steps showed
  static constexpr int kWindowDepth = 2;  // windows opened from windows

  // A fault is told once, with the first step that showed it.
  void Check(const std::string& where, ui::View& root, double width, double height, const std::string& step = "") {
    for (const std::string& f : Faults(root, width, height))
      if (reported_.insert(where + ": " + f).second)
        faults_.push_back(where + (step.empty() ? "" : " (after " + step + ")") + ": " + f);
  }

  // What a person can act on now.
  static std::vector<ui::View*> Actionable(ui::View& root) {
    std::vector<ui::View*> out;
    root.forEach([&](ui::View& v) {
      if (&v != &root && v.isEnabled() && !v.isHiddenOrHasHiddenAncestor()) out.push_back(&v);
    });
    return out;
  }

  // Any window a step opens is walked and closed: one pending script always
  // waits for the next run.
  void ArmWindows() {
    if (ui::pendingModalRuns() > 0) return;
    ui::ModalScript script;
    script.steps.push_back([this](ui::Window& w) { Window(w); });
    ui::queueModalRun(std::move(script));
  }

  void Window(ui::Window& w) {
    windows_.insert(w.title());
    const std::string where = printer_ + ", window \"" + w.title() + "\"";
    ++windowDepth_;
    Check(where, *w.contentView(), w.frame().width, w.frame().height);
    // Each window is walked at its first opening; later ones are checked.
    if (windowDepth_ <= kWindowDepth && walked_.insert(w.title() + "/" + w.identifier()).second)
      Steps(*w.contentView(), &w, 1, nullptr);
    --windowDepth_;
    w.close();
  }

  void CheckAfterStep(ui::View& root, ui::Window* window, const std::string& step) {
    if (window)
      Check(printer_ + ", window \"" + window->title() + "\"", *window->contentView(), window->frame().width,
            window->frame().height, step);
    else
      Check(place_, root, root.frame().width, root.frame().height, step);
  }

  // Runs one step, checks, walks what it showed, and undoes it.
  void Step(ui::View& root, ui::Window* window, int depth, const std::string& name, const std::function<bool()>& act,
            const std::function<void()>& undo) {
    const std::vector<ui::View*> before = Actionable(root);
    ArmWindows();
    host_.setRequestingPanel(panel_);
    if (!act()) return;
    CheckAfterStep(root, window, name);
    if (depth < kDepth) {
      std::set<ui::View*> old(before.begin(), before.end());
      Steps(root, window, depth + 1, &old);
    }
    ArmWindows();
    host_.setRequestingPanel(panel_);
    undo();
  }

  // Whether v is (still) a view of the tree: a step may rebuild controls.
  static bool InTree(ui::View& root, const ui::View* v) {
    bool found = false;
    root.forEach([&](ui::View& x) { found = found || &x == v; });
    return found;
  }

  // Steps on every actionable control (only those not in `old`, when given;
  // push buttons of a panel always, since a step may change what they open).
  void Steps(ui::View& root, ui::Window* window, int depth, const std::set<ui::View*>* old) {
    for (ui::View* v : Actionable(root)) {
      // An earlier step may have removed, hidden or disabled it.
      if (!InTree(root, v) || v->isHiddenOrHasHiddenAncestor() || !v->isEnabled()) continue;
      const bool fresh = !old || !old->count(v);
      const std::string name = Describe(*v);
      if (auto* p = dynamic_cast<ui::PopUpButton*>(v)) {
        if (!fresh) continue;
        const int original = p->indexOfSelectedItem();
        for (int i = 0; i < p->numberOfItems(); ++i) {
          if (i == original || !p->itemAtIndex(i)->enabled) continue;
          if (!InTree(root, p)) break;
          Step(root, window, depth, name + " item " + std::to_string(i), [=] { return p->userSelectItem(i); },
               [=, &root] {
                 if (original >= 0 && InTree(root, p)) p->userSelectItem(original);
               });
        }
      } else if (auto* b = dynamic_cast<ui::Button*>(v)) {
        if (b->buttonType() == ui::ButtonType::Switch && fresh) {
          Step(root, window, depth, name + " switched", [=] { return b->userClick(); }, [=, &root] {
            if (InTree(root, b)) b->userClick();
          });
        } else if (b->buttonType() == ui::ButtonType::Radio && fresh && b->state() == 0) {
          ui::Button* on = nullptr;
          if (b->superview())
            for (const auto& s : b->superview()->subviews())
              if (auto* r = dynamic_cast<ui::Button*>(s.get());
                  r && r->buttonType() == ui::ButtonType::Radio && r->state() == 1)
                on = r;
          Step(root, window, depth, name + " chosen", [=] { return b->userClick(); }, [=, &root] {
            if (on && InTree(root, on)) on->userClick();
          });
        } else if (b->buttonType() == ui::ButtonType::Push && !window) {
          Step(root, window, depth, name + " clicked", [=] { return b->userClick(); }, [] {});
        }
      }
    }
  }

  pde::DialogHost& host_;
  std::string printer_, place_;
  pde::Panel* panel_ = nullptr;
  int windowDepth_ = 0;
  std::set<std::string> windows_, walked_, reported_;
  std::vector<std::string> faults_;
};

// One print dialog on a sample printer: its bundles loaded, their panels
// made, shown and restored in the print dialog's order (as the dialog host
// runs them), from the print settings given.
class Dialog {
 public:
  Dialog(const Sample& s, const std::string& settings) : printer_(std::string("sample-") + s.edition) {
    const std::string ppd = testsupport::Env("ZOR_SOURCE_DIR") + "/samples/" + printer_ + ".ppd";
    std::string why;
    if (host_.openPPD(ppd, &why) != noErr) {
      error_ = why;
      return;
    }
    Printer printer;
    printer.id = printer.name = printer_;
    host_.printSession()->setCurrentPrinter(printer);
    if (PrintSettings::fromCupsOptions(settings, host_.printSettings()) != noErr) {
      error_ = "the starting print settings do not parse: " + settings;
      return;
    }
    for (const std::string& name : s.bundles) {
      std::unique_ptr<pde::PlugInBundle> b;
      if (pde::PlugInBundle::load(testsupport::Env("ZOR_PLUGIN_DIR") + "/" + name + ".plugin", &b, &why) != noErr) {
        error_ = why;
        return;
      }
      auto list = b->plugIn()->PDEPanelsForType(pde::kPrintDialogTypeID, &host_);
      bundles_.push_back(std::move(b));
      if (!list || list->empty()) {
        error_ = name + " offers no panel on " + ppd;
        return;
      }
      for (auto& p : *list) {
        host_.addPanel(p.get());
        panels_.push_back(std::move(p));
      }
    }
    for (auto& p : panels_) {
      host_.setRequestingPanel(p.get());
      p->supportedPPDOptionKeys();
    }
    for (auto& p : panels_) {
      host_.setRequestingPanel(p.get());
      views_.push_back(p->panelView());
      if (!views_.back()) error_ = p->panelName() + " has no view: " + p->panelViewError();
      pde::Error error;
      p->restoreValuesAndReturnError(&error);
      p->willShow();
    }
  }
  ~Dialog() {
    panels_.clear();
    ui::resetModalState();
    bundles_.clear();
    unregisterAllBundles();
  }

  const std::string& error() const { return error_; }
  const std::string& printer() const { return printer_; }
  pde::DialogHost& host() { return host_; }
  size_t size() const { return panels_.size(); }
  pde::Panel& panel(size_t i) { return *panels_[i]; }
  ui::View& view(size_t i) { return *views_[i]; }

 private:
  std::string printer_, error_;
  pde::DialogHost host_;
  std::vector<std::unique_ptr<pde::PlugInBundle>> bundles_;
  std::vector<std::unique_ptr<pde::Panel>> panels_;
  std::vector<ui::View*> views_;
};

void ExpectWhole(const Walk& walk, const std::string& printer, const std::vector<std::string>& expected) {
  std::ostringstream all;
  for (const auto& f : walk.faults()) all << "\n  " << f;
  EXPECT_TRUE(walk.faults().empty()) << walk.faults().size() << " fault(s) on " << printer << ":" << all.str();
  std::ostringstream seen;
  for (const auto& w : walk.windows()) seen << " \"" << w << "\"";
  for (const auto& w : expected)
    EXPECT_TRUE(walk.windows().count(w)) << "never opened: \"" << w << "\"; opened:" << seen.str();
}

class Layout : public ::testing::TestWithParam<Sample> {
 protected:
  void SetUp() override {
    if (AsAdministrator()) {
      overrideIsAdministrator(true);
      setenv("ZOR_KERNEL_RELEASE", "10.8.0", 1);
      osversion::ResetVersionCacheForTesting();
    }
    setMainBundle(
        Bundle::makeVirtual(PlistValue::dict({{"CFBundleIdentifier", PlistValue::string("com.zor.pdehost")}})));
  }
  void TearDown() override { resetIdentityOverrides(); }
};

TEST_P(Layout, EveryPanelAndWindowIsWhole) {
  const Sample& s = GetParam();
  Dialog dialog(s, "");
  ASSERT_EQ(dialog.error(), "");
  Walk walk(dialog.host(), dialog.printer());
  for (size_t i = 0; i < dialog.size(); ++i) walk.Panel(dialog.panel(i), dialog.view(i));
  std::vector<std::string> expected = s.windows;
  if (AsAdministrator()) expected.push_back(kAdministratorWindow);
  ExpectWhole(walk, dialog.printer(), expected);
}

// The windows a job opens as it prints: the accounting panels' input window,
// with the user's remembered choice of entering the details at print time.
TEST_P(Layout, PrintTimeWindowsAreWhole) {
  const Sample& s = GetParam();
  if (s.keyPrefix.empty() || AsAdministrator()) GTEST_SKIP() << "no window opens as this sample prints";
  std::string settings;
  for (const char* remembered : {"JBAManageTypeListReference=2", "JBAUserSettingRadioBtnReference=0",
                                 "JBAUserInputRadioBtnReference=1"})
    settings += std::string("sample-") + s.edition + s.keyPrefix + remembered + " ";
  Dialog dialog(s, settings);
  ASSERT_EQ(dialog.error(), "");
  Walk walk(dialog.host(), dialog.printer());
  for (size_t i = 0; i < dialog.size(); ++i) walk.Printing(dialog.panel(i));
  ExpectWhole(walk, dialog.printer(), {"Job Authentication"});
}

INSTANTIATE_TEST_SUITE_P(Samples, Layout, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.edition); });

}  // namespace
