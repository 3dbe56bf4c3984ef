/*
 * Drives a features panel in a test the way a user would, through a dialog host and a queue of
 * scripted modal steps. A Harness clears the modal and beep state, loads the bundle, opens the PPD
 * and builds the panel on the host; open() then runs the dialog's start-up calls. Steps made by
 * Type, Click, Step and Do are queued with QueueSteps before the window opens, and act on it while
 * it runs. save() and restore() move values between the panel and the host's print settings, which
 * get() and set() reach directly.
 */
#pragma once
// A features panel on a fixture PPD inside the dialog host the host program
// uses, with the built m15 bundle registered (the program runs the panel code
// as edition m15: FeaturesPanelTest.cpp sets it).

#include <cstdlib>
#include <memory>
#include <string>

#include "FeaturesPanel.h"
#include "Windows.h"
#include "platform/bundle/Bundle.h"
#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"

namespace fp = features;

inline std::string Fixture(const std::string& name) {
  const char* dir = getenv("ZOR_FIXTURES");
  return std::string(dir ? dir : "tests/fixtures") + "/features/" + name;
}

inline std::string BundlePath(const std::string& edition = "m15") {
  const char* dir = getenv("ZOR_BUILD_DIR");
  return std::string(dir ? dir : "build") + "/plugins/features-" + edition + ".plugin";
}

inline std::string K(const std::string& name) { return "com.zor.qet.printsettings." + name; }

struct Harness {
  zor::pde::DialogHost host;
  std::unique_ptr<fp::PrintFeaturesZRPDE> panel;

  // Pass open as false to put values into the print settings first; set() and then open() makes
  // the restore read them. The parameter hides the method of the same name, hence this->open().
  explicit Harness(const std::string& ppd = "finishing-m15.ppd", bool open = true) {
    zor::ui::resetModalState();
    zor::ui::resetBeeps();
    EXPECT_EQ(zor::noErr, zor::loadBundle(BundlePath()));
    std::string why;
    EXPECT_EQ(zor::noErr, host.openPPD(ppd.front() == '/' ? ppd : Fixture(ppd), &why)) << why;
    zor::Printer printer;
    printer.id = "Office";
    host.printSession()->setCurrentPrinter(printer);
    panel = std::make_unique<fp::PrintFeaturesZRPDE>(&host);
    if (open) this->open();
  }
  ~Harness() {
    // Ends the panel before the modal state is cleared, and while the host it points to still
    // exists.
    panel.reset();
    zor::ui::resetModalState();
  }
  // The print dialog's order: claimed keys, view, restore, show.
  void open() {
    panel->supportedPPDOptionKeys();
    panel->panelView();
    restore();
    panel->willShow();
  }
  bool restore() {
    zor::pde::Error e;
    return panel->restoreValuesAndReturnError(&e);
  }
  void save() {
    zor::pde::Error e;
    panel->saveValuesAndReturnError(&e);
  }
  std::string get(const std::string& name) {
    std::string v;
    // Tells a key that was not saved from one saved as empty text.
    if (host.printSettings()->find(K(name)) == nullptr) return "<absent>";
    EXPECT_EQ(zor::noErr, host.printSettings()->getValue(K(name), &v)) << name << " is no text";
    return v;
  }
  void set(const std::string& name, const std::string& v) {
    EXPECT_EQ(zor::noErr, host.printSettings()->setValue(K(name), v)) << name;
  }
  fp::PFList* list(const std::string& kw) const { return panel->listForKeyword(kw); }
  fp::PFCheckBox* box(const std::string& kw) const { return panel->checkBoxForKeyword(kw); }
  // User events reach only the controls of the page shown.
  bool choose(const std::string& kw, int index) {
    panel->selectPage(list(kw)->GetCtrlInWhichGroup());
    return list(kw)->popup()->userSelectItem(index);
  }
  bool click(const std::string& kw) {
    panel->selectPage(box(kw)->GetCtrlInWhichGroup());
    return box(kw)->button()->userClick();
  }
  template <class T>
  T* view(zor::ui::Window& w, int tag) {
    return dynamic_cast<T*>(w.viewWithTag(tag));
  }
};

// A control greyed by counted disable requests.
inline bool Disabled(fp::BaseControl* c) { return c && c->GetConstrainCount() > 0; }

// One modal run's steps.
inline void QueueSteps(std::vector<zor::ui::ModalStep> steps) {
  zor::ui::ModalScript s;
  s.steps = std::move(steps);
  zor::ui::queueModalRun(std::move(s));
}

inline zor::ui::ModalStep Type(int tag, const std::string& text) {
  return [tag, text](zor::ui::Window& w) {
    auto* f = dynamic_cast<zor::ui::TextField*>(w.viewWithTag(tag));
    // A tag that is not a text field makes the step do nothing, so a wrong tag shows up only in
    // the expectations that follow.
    if (!f) return;
    f->userClear();
    f->userType(text);
    f->userEndEditing();
  };
}
inline zor::ui::ModalStep Click(int tag) {
  return [tag](zor::ui::Window& w) {
    if (auto* b = dynamic_cast<zor::ui::Button*>(w.viewWithTag(tag))) b->userClick();
  };
}
inline zor::ui::ModalStep Step(int tag, bool up) {
  return [tag, up](zor::ui::Window& w) {
    if (auto* s = dynamic_cast<zor::ui::Stepper*>(w.viewWithTag(tag)))
      up ? s->userIncrement() : s->userDecrement();
  };
}
inline zor::ui::ModalStep Do(std::function<void(zor::ui::Window&)> fn) { return fn; }

// Empty text stands for no alert, so a comparison with an expected key fails instead of reading
// the back of an empty list.
inline std::string LastAlertKey() {
  const auto& a = zor::ui::alerts();
  return a.empty() ? "" : a.back().informativeKey;
}
