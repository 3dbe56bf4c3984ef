// A test panel of the control library: built from static tables, with
// PPD-bound controls (popups, a check box, laid-out controls in a group box)
// and free controls (a list, a check box, a text field) that write print
// settings and remembered values. Offered when the PPD carries
// ZRTestPanelSettings. Built once; a bundle's entry file (StandardForm.cpp,
// B14Form.cpp) gives the library form the plug-in hands to the library.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "CommonSource/PDEBase/PPDCheckBox.h"
#include "CommonSource/PDEBase/PPDLaidOutControls.h"
#include "CommonSource/PDEBase/PPDPopupControl.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/views/Views.h"
#include "tests/testpanel/plugin/TestPlugIn.h"

namespace testpanel {

using namespace pdebase;

namespace {

// ---- View tags ----
const int32_t kStapleTitleTag = 100;
const int32_t kStapleTag = 101;
const int32_t kPunchTag = 102;
const int32_t kBookletTag = 104;
const int32_t kTrayTag = 110;
const int32_t kSortTag = 111;
const int32_t kNameTag = 112;
const int32_t kPasswordTag = 114;
const int32_t kFoldLabelTag = 130;
const int32_t kFoldTag = 131;
const int32_t kCoverTag = 132;

// ---- Static records ----
// One record for all PPD lists and one for all PPD check boxes, as a panel
// that lays out many PPD options does; each control still shows its own
// option's default.
ListCtrlIniData gPPDListIni = {0, 0, -1, nullptr};
CheckBoxCtrlIniData gPPDCheckIni = {0, 0, -1, nullptr};

const char* const kTrayItems[] = {"Tray Upper", "Tray Lower", nullptr};
ListCtrlIniData gTrayIni = {0, 1, -1, kTrayItems};
CheckBoxCtrlIniData gSortIni = {0, 0, -1, "Sort Title"};
TextEditIniData gNameIni = {"", "", 0, 31};
TextEditFilterData gNameFilter = {
    {1, {{0x20, 0x7E}}}, {1, {{0x20, 0x7E}}}, "Message Name"};

const AccessInfo kTrayAccess = {kAccessTypeNumber, 0, "com.zor.test.printsettings.TestTrayTicket",
                                "TestTrayReference"};
const AccessInfo kSortAccess = {kAccessTypeNumber, 0, "com.zor.test.printsettings.TestSortTicket",
                                "TestSortReference"};
const AccessInfo kNameAccess = {kAccessTypeText, 0, "com.zor.test.printsettings.TestNameTicket",
                                "TestNameReference"};
// A password: written scrambled, remembered in the secret store only.
TextEditIniData gPasswordIni = {"", "", 0, 32};
TextEditFilterData gPasswordFilter = {
    {1, {{0x21, 0x7E}}}, {1, {{0x21, 0x7E}}}, "Message Name"};
const AccessInfo kPasswordAccess = {kAccessTypePassword, 0, "com.zor.test.printsettings.TestPasswordTicket",
                                    "TestPasswordReference"};

// Sorting disables the tray list.
const int32_t* const kSortDisablesTray[] = {&kTrayTag, nullptr};
const ControlIDList kSortDisable[] = {nullptr, kSortDisablesTray};
const ConstrainArray kSortTable = {{kSortDisable, nullptr, nullptr, nullptr}};

const CtrlPositionData kBoxLayout = {10, 8, -20, 3};

const char* const kPPDKeywords[] = {"ZRStaple", "ZRPunch", "ZRBooklet", "ZRFold", "ZRCover"};

}  // namespace

class PPDTestPanel : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit PPDTestPanel(zor::pde::HostCallback* host) : host_(host) {
    initWithCallback(host);
    declareOutlet<zor::ui::View>("view", &view_);
    declareOutlet<zor::ui::View>("ppdBox", &box_);
    declareOutlet<zor::ui::View>("labelTemplate", &labelTemplate_);
  }
  std::string className() const override { return "PPDTestPanel"; }

  zor::ui::View* panelView() override {
    if (!view_ && pluginBundle) loadNibNamed("TestPanel", this);
    return view_;
  }
  std::string panelName() override {
    return pluginBundle ? pluginBundle->localizedString("Panel Name", "Panel Name", "") : "PPD Test";
  }
  std::string panelKind() override { return "com.zor.test.pde.PPDTestPanelKind"; }
  std::vector<std::string> supportedPPDOptionKeys() override {
    return std::vector<std::string>(std::begin(kPPDKeywords), std::end(kPPDKeywords));
  }
  bool willShow() override { return true; }
  bool shouldPrint() override { return true; }

  bool restoreValuesAndReturnError(zor::pde::Error* error) override {
    (void)error;
    RunTemplate();
    return true;
  }

  bool saveValuesAndReturnError(zor::pde::Error* error) override {
    if (!built_ && !RunTemplate()) return true;
    SetValueFromUIToControl();
    SetValueToTicket(host_->printSettings(), false, &encrypt_);
    const int r = RemembersThroughLibrary() ? SetValueToPreference() : SetValueToPreferenceWithPrinterSettings();
    if (r != 0) {
      if (error) {
        error->code = r;
        error->message = "remembered values were not written";
      }
      return false;
    }
    return true;
  }

  zor::pde::SummaryInfo summaryInfo() override {
    SummaryDictionary dict;
    SummaryOrder order;
    GetSummaryText(&dict, &order);
    zor::pde::SummaryInfo info;
    info.values = dict;
    info.displayOrder = order;
    return info;
  }

 private:
  // Up to 10.6 remembered values go to the preferences; later ones travel in
  // the print settings, unless the library form keeps them itself (the
  // earlier form: preferences or settings cache by minor version).
  static bool RemembersThroughLibrary() {
    return Form().remembersByMinorVersion || SystemVersionCode() <= kSysvUpTo106;
  }

  // The panel template: build once, then set the settings, load the values
  // (remembered values for the free controls, the PPD's marks for the
  // PPD-bound ones), show them and re-apply the PPD's conflicts.
  bool RunTemplate() {
    ppd_file_t* ppd = host_ ? host_->ppdFile() : nullptr;
    if (!ppd) return false;
    if (!panelView()) return false;
    const bool first = !built_;
    if (first) {
      CreatePanel(view_->window());
      hash_ = std::make_unique<ConstraintMultimap>();
      SetxppdPtr(hash_.get());
      const bool cacheFile = CDFKeyExist(ppd, kCDFAttributeName);
      if (cacheFile) GetXPPD(ppd, hash_.get(), kPrintFeaturePDEName, kCDFAttributeName);
      AddControls(ppd);
      if (!cacheFile)
        BuildConstraintHashFromPPD(ppd, hash_.get(),
                                   std::vector<std::string>(std::begin(kPPDKeywords), std::end(kPPDKeywords)));
      InitializeUserPane(pluginBundle.get(), ppd);
    }
    SetCurrentPrintSettings(host_->printSettings(), ppd, host_, host_->printSession());
    if (first) SetUIDataToIniData();
    if (RemembersThroughLibrary())
      GetValueFromPreference();
    else
      GetValueFromPreferenceWithPrinterSettings();
    Open();
    SetCurrentValueToUI();
    if (!first) UpdateConflictsPanelControlFromPPD(ppd);
    built_ = true;
    return true;
  }

  zor::ui::View* Tagged(int32_t tag) { return view_ ? view_->viewWithTag(tag) : nullptr; }

  void AddControls(ppd_file_t* ppd) {
    const char* user = kPreferencesCurrentUser;

    auto* title = new StaticTextEditControl();
    title->CreateControl(Tagged(kStapleTitleTag), nullptr, nullptr, nullptr, user, nullptr, nullptr);
    RunTimeAddNewControl(title);

    auto* staple = new PPDPopupControl();
    staple->CreateControl(Tagged(kStapleTag), "ZRStaple", &gPPDListIni, nullptr, nullptr, user, &kStapleTitleTag);
    RunTimeAddNewControl(staple);
    auto* punch = new PPDPopupControl();
    punch->CreateControl(Tagged(kPunchTag), "ZRPunch", &gPPDListIni, nullptr, nullptr, user, nullptr);
    RunTimeAddNewControl(punch);
    auto* booklet = new PPDCheckBox();
    booklet->CreateControl(Tagged(kBookletTag), "ZRBooklet", &gPPDCheckIni, nullptr, nullptr, user);
    RunTimeAddNewControl(booklet);

    auto* tray = new PopupControl();
    tray->CreateControl(Tagged(kTrayTag), &gTrayIni, nullptr, &kTrayAccess, user);
    RunTimeAddNewControl(tray);
    auto* sort = new CheckBox();
    sort->CreateControl(Tagged(kSortTag), &gSortIni, &kSortTable, &kSortAccess, user);
    RunTimeAddNewControl(sort);
    auto* name = new TextEditCtrl();
    name->CreateControl(Tagged(kNameTag), &gNameIni, nullptr, &kNameAccess, user, &gNameFilter);
    RunTimeAddNewControl(name);
    auto* password = new TextEditCtrl();
    password->CreateControl(Tagged(kPasswordTag), &gPasswordIni, nullptr, &kPasswordAccess, user, &gPasswordFilter);
    if (Tagged(kPasswordTag)) encrypt_.push_back(Tagged(kPasswordTag));
    RunTimeAddNewControl(password);

    // Laid out at run time in the group box, one row per PPD option. They
    // make their views when initialised, so they join the panel after that.
    auto* foldLabel = new PPDStaticTextCtrlExt();
    foldLabel->CreateControl(labelTemplate_, "ZRFold", nullptr, nullptr, nullptr, user, 140, 0, 0, box_,
                             &kBoxLayout);
    auto* fold = new PPDPopupControlExt();
    fold->CreateControl("ZRFold", &gPPDListIni, nullptr, nullptr, user, 400, 140, foldLabel, 0, 0, box_,
                        &kBoxLayout);
    auto* cover = new PPDCheckBoxExt();
    cover->CreateControl("ZRCover", &gPPDCheckIni, nullptr, nullptr, user, 1, 0, box_, &kBoxLayout);
    const std::pair<BaseControl*, int32_t> laidOut[] = {{foldLabel, kFoldLabelTag}, {fold, kFoldTag}, {cover, kCoverTag}};
    for (const auto& entry : laidOut) {
      entry.first->SetParenetPanel(this);
      entry.first->InitializeCtrl(pluginBundle.get(), ppd);
      if (entry.first->GetControlPtr()) entry.first->GetControlPtr()->setTag(entry.second);
      RunTimeAddNewControl(entry.first);
    }
  }

  zor::pde::HostCallback* host_;
  zor::ui::View* view_ = nullptr;
  zor::ui::View* box_ = nullptr;
  zor::ui::View* labelTemplate_ = nullptr;
  std::unique_ptr<ConstraintMultimap> hash_;
  EncryptArray encrypt_;
  bool built_ = false;
};

bool PPDTestPlugIn::initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) {
  if (form_) SetLibraryForm(*form_);
  if (!pluginBundle) pluginBundle = bundle;
  return true;
}

std::optional<zor::pde::PanelList> PPDTestPlugIn::PDEPanelsForType(const std::string& type,
                                                                   zor::pde::HostCallback* host) {
  if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
  if (!ppdFindAttr_ALT(host->ppdFile(), "ZRTestPanelSettings", nullptr)) return std::nullopt;
  zor::pde::PanelList panels;
  panels.push_back(std::make_unique<PPDTestPanel>(host));
  return panels;
}

}  // namespace testpanel
