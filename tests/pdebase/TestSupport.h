/*
 * Builds the surroundings a control test runs in: a temporary directory, redirected preference
 * roots, a pretended kernel release, and a window with a panel on it. SetUp clears process-wide
 * overrides before it creates the bundle, session, window and panel; TearDown releases the panel
 * first and deletes the directory last. A derived fixture therefore calls the base SetUp before
 * its own setup and the base TearDown after its own cleanup. The view helpers add tagged views to
 * the window for controls to bind, and IdLists owns the arrays that constraint tables point into.
 */
#pragma once
// Shared fixture of the control-library tests: a window with views, a
// print session on printer "Office_Printer", a virtual plug-in bundle with
// the test strings tables, private preference roots and a fixed system
// version.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/LittleArray.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/identity/Identity.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"
#include "platform/prefs/Preferences.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace pt = pdebase;

inline std::string FixturePath(const std::string &rel) {
  const char *root = std::getenv("ZOR_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/pdebase/" + rel;
}

class PDEBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be a writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/pdebase-test-XXXXXX";
    tmp_ = mkdtemp(tmpl);
    setenv("ZOR_PREFS_ROOT", (tmp_ + "/user").c_str(), 1);
    setenv("ZOR_PREFS_SYSTEM_ROOT", (tmp_ + "/system").c_str(), 1);
    SetRelease("19.6.0");
    zor::resetIdentityOverrides();
    zor::prefsDiscardStagedChanges();
    zor::ui::resetBeeps();
    zor::ui::resetModalState();
    zor::PlistValue info = zor::PlistValue::dict();
    bundle_ = zor::Bundle::makeVirtual(info, FixturePath("Resources"));
    pt::pluginBundle = bundle_;
    zor::Printer printer;
    printer.id = "Office_Printer";
    printer.name = "Office";
    session_.setCurrentPrinter(printer);
    window_ = std::make_shared<zor::ui::Window>();
    panel_ = std::make_unique<pt::BasePrintPanel>();
    panel_->CreatePanel(window_.get());
  }

  void TearDown() override {
    panel_.reset();
    pt::pluginBundle.reset();
    zor::prefsDiscardStagedChanges();
    zor::resetIdentityOverrides();
    zor::osversion::SetKernelReleaseForTesting(nullptr);
    zor::osversion::ResetVersionCacheForTesting();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::filesystem::remove_all(tmp_, ec);
  }

  // Clears the cached version as well, so a test can change the release midway and see it take
  // effect.
  static void SetRelease(const char *release) {
    zor::osversion::SetKernelReleaseForTesting(release);
    zor::osversion::ResetVersionCacheForTesting();
  }

  template <class V>
  V *AddView(int tag) {
    auto v = std::make_shared<V>();
    v->setTag(tag);
    window_->contentView()->addSubview(v);
    // The window's content view keeps the view alive; the caller gets a plain pointer and must not
    // delete it.
    return v.get();
  }

  zor::ui::PopUpButton *AddPopup(int tag) {
    auto *p = AddView<zor::ui::PopUpButton>(tag);
    p->setMenu("menu");
    return p;
  }

  zor::ui::Button *AddSwitch(int tag, zor::ui::ButtonType type = zor::ui::ButtonType::Switch) {
    auto *b = AddView<zor::ui::Button>(tag);
    b->setButtonType(type);
    return b;
  }

  // Hands the settings over as the panel template does.
  void SetSettings() { ASSERT_TRUE(panel_->SetCurrentPrintSettings(&settings_, nullptr, nullptr, &session_)); }

  // The marker tells a key that was never written from one stored with an empty value.
  std::string Setting(const std::string &key) const {
    std::string v;
    return settings_.getValue(key, &v) == zor::noErr ? v : std::string("<absent>");
  }

  std::string tmp_;
  std::shared_ptr<zor::Bundle> bundle_;
  zor::PrintSession session_;
  zor::PrintSettings settings_;
  std::shared_ptr<zor::ui::Window> window_;
  std::unique_ptr<pt::BasePrintPanel> panel_;
};

// ID lists for constraint tables: MakeList({101, 102}) keeps the IDs alive
// for the test.
class IdLists {
 public:
  pt::ControlIDList Make(std::initializer_list<int32_t> ids) {
    auto store = std::make_unique<std::vector<int32_t>>(ids);
    auto ptrs = std::make_unique<std::vector<const int32_t *>>();
    // Takes addresses of the stored elements, so the ID vector must not grow afterwards. Moving
    // its unique_ptr into ids_ leaves the elements where they are.
    for (auto &id : *store) ptrs->push_back(&id);
    // The null pointer ends the list, which carries no length of its own.
    ptrs->push_back(nullptr);
    pt::ControlIDList list = ptrs->data();
    ids_.push_back(std::move(store));
    ptrs_.push_back(std::move(ptrs));
    return list;
  }
  // The table is given the address and length of a heap vector that tables_ then keeps, so it must
  // not outlive this object.
  pt::ConstraintTable Table(std::initializer_list<pt::ControlIDList> slots) {
    auto t = std::make_unique<std::vector<pt::ControlIDList>>(slots);
    pt::ConstraintTable table(t->data(), t->size());
    tables_.push_back(std::move(t));
    return table;
  }

 private:
  std::vector<std::unique_ptr<std::vector<int32_t>>> ids_;
  std::vector<std::unique_ptr<std::vector<const int32_t *>>> ptrs_;
  std::vector<std::unique_ptr<std::vector<pt::ControlIDList>>> tables_;
};
