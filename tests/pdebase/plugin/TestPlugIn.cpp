// A small plug-in built on the control library: one panel with a check box,
// a pop-up list and a text field, driven through the panel template.
#include <memory>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "platform/pde/PDEProtocol.h"

namespace ZOR_PLUGIN_NS {

namespace {
// Builds a three-control panel and moves its values between the print settings and the views. The
// tables below describe the controls, and tags 101, 102 and 103 tie each one to a view made in
// panelView(). Restoring runs RunTemplate(), which creates the controls once and then loads
// settings into the views; saving goes the other way. The tables are shared by every panel made
// here. The null entry ends this item list.
const char *kItems[] = {"Item A", "Item B", "Item C", nullptr};
ListCtrlIniData gListIni = {0, 2, -1, kItems};
CheckBoxCtrlIniData gCheckIni = {0, 0, -1, "Check Title"};
TextEditIniData gTextIni = {"", "abc", 0, 20};
TextEditFilterData gTextFilter = {{0, {}}, {1, {{0x20, 0x7E}}}, "Warning32"};
AccessInfo gListAccess = {0, 0, "com.zor.test.printsettings.PaperTicket", nullptr};
AccessInfo gCheckAccess = {0, 0, "com.zor.test.printsettings.StapleTicket", nullptr};
AccessInfo gTextAccess = {kAccessTypeText, 0, "com.zor.test.printsettings.NameTicket", nullptr};
int32_t gTextTag = 103;
const int32_t *gDisableText[] = {&gTextTag, nullptr};
// Indexed by check box state: entry 0 is null and names no control, entry 1 leads to the list
// holding tag 103, the text field.
ControlIDList gCheckDisable[] = {nullptr, gDisableText};
ConstrainArray gCheckConstrain = {{gCheckDisable, nullptr, nullptr, nullptr}};
}  // namespace

class TestPanel : public BasePrintPanel, public zor::pde::Panel {
 public:
  explicit TestPanel(zor::pde::HostCallback *host) { initWithCallback(host); }
  ~TestPanel() override = default;

  zor::ui::View *panelView() override {
    // Built once, so later calls return the same views and the controls created on them stay
    // attached.
    if (!window_) {
      window_ = std::make_shared<zor::ui::Window>();
      auto popup = std::make_shared<zor::ui::PopUpButton>();
      popup->setTag(101);
      popup->setMenu("paper");
      auto check = std::make_shared<zor::ui::Button>(zor::ui::ButtonType::Switch);
      check->setTag(102);
      auto field = std::make_shared<zor::ui::TextField>();
      field->setTag(gTextTag);
      window_->contentView()->addSubview(popup);
      window_->contentView()->addSubview(check);
      window_->contentView()->addSubview(field);
    }
    return window_->contentView();
  }
  std::string panelName() override { return "Test"; }
  std::string panelKind() override { return "com.zor.test.pde.PDEBaseKind"; }

  bool restoreValuesAndReturnError(zor::pde::Error *) override {
    RunTemplate();
    return true;
  }
  bool saveValuesAndReturnError(zor::pde::Error *) override {
    // A save can come before any restore; the controls must exist before values are read from the
    // views.
    if (!built_) RunTemplate();
    // Views are read into the controls first, otherwise the ticket would get the values from
    // before the user's edits.
    SetValueFromUIToControl();
    SetValueToTicket(GetCurrentPMPrintSettings(), false);
    return true;
  }
  zor::pde::SummaryInfo summaryInfo() override {
    zor::pde::SummaryInfo info;
    GetSummaryText(&info.values, &info.displayOrder);
    return info;
  }

 private:
  void RunTemplate() {
    zor::pde::HostCallback *host = GetCurrentPDECallbackObj();
    ppd_file_t *ppd = host->ppdFile();
    // Without a PPD nothing is built and built_ stays false, so a later call tries again.
    if (!ppd) return;
    // Called for its side effect: window_ must exist before it is dereferenced below.
    panelView();
    // Taken before built_ changes, so the steps after the build still know whether this is the
    // first run.
    bool first = !built_;
    if (first) {
      CreatePanel(window_.get());
      auto *popup = new PopupControl();
      popup->CreateControl(window_->viewWithTag(101), &gListIni, nullptr, &gListAccess, kPreferencesCurrentUser);
      RunTimeAddNewControl(popup);
      auto *check = new CheckBox();
      check->CreateControl(window_->viewWithTag(102), &gCheckIni, &gCheckConstrain, &gCheckAccess,
                           kPreferencesCurrentUser);
      RunTimeAddNewControl(check);
      auto *text = new TextEditCtrl();
      text->CreateControl(window_->viewWithTag(gTextTag), &gTextIni, nullptr, &gTextAccess, kPreferencesCurrentUser,
                          &gTextFilter);
      RunTimeAddNewControl(text);
      InitializeUserPane(pluginBundle.get(), ppd);
      built_ = true;
    }
    // Repeated on each run, before the preset is read, so that a restore works on the host's
    // current settings.
    SetCurrentPrintSettings(host->printSettings(), ppd, host, host->printSession());
    if (first) SetUIDataToIniData();
    GetValueFromPreset();
    SetCurrentValueToUI();
    if (!first) UpdateConflictsPanelControlFromPPD(ppd);
  }

  std::shared_ptr<zor::ui::Window> window_;
  bool built_ = false;
};

class TestPlugIn : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override {
    // The first bundle is kept; InitializeUserPane() later reads it through this shared pointer.
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override {
    if (type != zor::pde::kPrintDialogTypeID) return std::nullopt;
    zor::pde::PanelList panels;
    // Each call makes a new panel with its own window and built_ flag.
    panels.push_back(std::make_unique<TestPanel>(host));
    return panels;
  }
  ~TestPlugIn() override { pluginBundle.reset(); }
};

}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::TestPlugIn)
