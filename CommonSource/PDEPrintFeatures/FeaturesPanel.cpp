#include "FeaturesPanel.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "FinishingWindow.h"
#include "PPDSupport.h"
#include "Windows.h"
#include "platform/help/Help.h"
#include "platform/log/Log.h"
#include "platform/osversion/OSVersion.h"
#include "platform/prefs/Preferences.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Box;
using zor::ui::Button;
using zor::ui::PopUpButton;
using zor::ui::StaticText;
using zor::ui::View;
using zor::ui::Window;

namespace {

constexpr const char* kNibName = "ZRPrintFeature";
constexpr const char* kHelpBookKey = "Help Viewer Title for Features";

std::vector<std::string> StringArray(const zor::PlistValue* v) {
  std::vector<std::string> out;
  if (v) v->toStringArray(&out);
  return out;
}

bool HasOption(ppd_file_t* ppd, const std::string& kw) { return FeatFindOption(ppd, kw) != nullptr; }

}  // namespace

FeaturesPanel::FeaturesPanel(zor::pde::HostCallback* host) : host_(host) {
  initWithCallback(host);
  declareOutlet<View>("PrintFeaturesView", &view_);
  declareOutlet<StaticText>("FeaturesSetSText", &setTitle_);
  declareOutlet<PopUpButton>("printFeatureGroupList", &groupPopup_);
  declareOutlet<Box>("printFeatureGroupBox", &groupBox_);
  declareOutlet<StaticText>("pfPopupButtonTitle", &modelTitle_);
  declareOutlet<Button>("pfSeparatorSetupButton", &sepButton_);
  declareOutlet<Button>("pfTabMarginSetupButton", &tabButton_);
  declareOutlet<Button>("pfTrimmerSetupButton", &trimButton_);
  declareOutlet<Button>("pfBookletMarginSetupButton", &bookletButton_);
  declareOutlet<Button>("pfOffsetStackingSetupButton", &offsetButton_);
  declareOutlet<Button>("pfNumInSeqSetupButton", &numButton_);
  declareOutlet<Window>("SeparatorWnd", &sepWindow_);
  declareOutlet<Window>("TabMarginWnd", &tabWindow_);
  declareOutlet<Window>("TrimmerWnd", &trimWindow_);
  declareOutlet<Window>("BookletMarginWnd", &bookletWindow_);
  declareOutlet<Window>("NumberInSeqWnd", &numWindow_);
  declareOutlet<Window>("OffsetStackingPagesWnd", &offPagesWindow_);
  declareOutlet<Window>("OffsetStackingUnitsWnd", &offUnitsWindow_);
}

FeaturesPanel::~FeaturesPanel() {
  // Windows first, then the panel's controls; the nib's views outlive both.
  if (fWindowGroupArray) {
    for (BasePrintPanel* w : *fWindowGroupArray) delete w;
    fWindowGroupArray->clear();
  }
  if (fCtrlGroupArray) {
    for (BaseControl* c : *fCtrlGroupArray) delete c;
    fCtrlGroupArray->clear();
  }
}

std::vector<BaseControl*> FeaturesPanel::controls() const {
  return fCtrlGroupArray ? *fCtrlGroupArray : std::vector<BaseControl*>();
}

std::vector<FinishingWindow*> FeaturesPanel::windows() const {
  std::vector<FinishingWindow*> out;
  if (fWindowGroupArray)
    for (BasePrintPanel* w : *fWindowGroupArray) out.push_back(static_cast<FinishingWindow*>(w));
  return out;
}

zor::Bundle* FeaturesPanel::bundle() const {
  if (auto b = zor::bundleWithIdentifier(features_edition::kBundleIdentifier)) return b.get();
  return pluginBundle.get();
}

std::string FeaturesPanel::localized(const std::string& key) const {
  std::string out;
  zor::Bundle* b = bundle();
  if (b && b->findLocalizedString(key, "", &out)) return out;
  return "no translation";
}

// ---------------------------------------------------------------------------
// Print dialog side

bool FeaturesPanel::loadNib() {
  if (topLevelObjs) return view_ != nullptr;
  zor::Bundle* b = bundle();
  if (!b) return false;
  static const zor::nib::ClassRegistry registry;
  std::string error;
  if (zor::nib::loadNibNamedOnce(*b, kNibName, this, &topLevelObjs, &registry, &error) !=
      zor::noErr) {
    zor::logging::SystemLogLine("PrintFeaturesPDE : cannot load the nib: " + error);
    return false;
  }
  return view_ != nullptr;
}

View* FeaturesPanel::panelView() {
  if (!view_) {
    loadNib();
    zor::logging::SystemLog("PrintFeaturesPDE : panelView - %d",
                            topLevelObjs ? static_cast<int>(topLevelObjs->count()) : 0);
  }
  return view_;
}

std::string FeaturesPanel::panelName() {
  if (name_) return *name_;
  std::string table;
  bool found = false;
  const std::string index = FeatAttrValue(ppd(), "ZRLocalizableFileIndex", &found);
  if (found) table = "Localizable" + index;
  std::string out;
  zor::Bundle* b = bundle();
  if (!b || !b->findLocalizedString("ZOR PDE Title", table, &out)) out = "no translation";
  name_ = out;
  return out;
}

std::string FeaturesPanel::panelKind() { return features_edition::kPanelKind; }

std::optional<std::vector<std::string>> FeaturesPanel::supportedKeys() {
  ppd_file_t* p = ppd();
  if (!p) return std::nullopt;
  // One hash per panel: made once, and the cache file's section is loaded
  // into it once however often the host asks.
  if (!hash_) hash_ = std::make_unique<ConstraintMultimap>();
  if (FeatFindAttrPrefix(p, "ZRXCDFSetting") && !hashFromCache_) {
    hashFromCache_ = true;
    GetXPPD(p, hash_.get(), "PrintFeaturePDE", "ZRXCDFSetting");
  }
  bool found = false;
  const std::string coil = FeatAttrValue(p, "ZRCoilPunchFace", &found);
  if (host_->printSettings())
    host_->printSettings()->setValue(TicketKey("CoilPunchFaceTicket"),
                                     found && coil == "True" ? "true" : "false", false);
  currentProductMode_ = FeatAttrValue(p, "ZRXFeaturesSettings", &found);
  if (!found) return std::nullopt;
  for (const auto& row : productModePPDKeyInfo())
    if (currentProductMode_ == row.mode) return row.keywords;
  return std::nullopt;
}

std::vector<std::string> FeaturesPanel::supportedPPDOptionKeys() {
  return supportedKeys().value_or(std::vector<std::string>{});
}

bool FeaturesPanel::restoreValuesAndReturnError(zor::pde::Error*) { return SimulationOpenPDE(); }

bool FeaturesPanel::willShow() {
  refreshFlags();
  if (isBuilt()) {
    updateConflicts();
    if (groupList_) groupList_->DoControlConstrain();
  }
  return true;
}

bool FeaturesPanel::SimulationOpenPDE() {
  if (!ppd()) return true;
  if (!view_) {
    loadNib();
    zor::logging::SystemLog("PrintFeaturesPDE : restoreValuesAndReturnError - %d",
                            topLevelObjs ? static_cast<int>(topLevelObjs->count()) : 0);
  }
  bool ok = true;
  const bool first = bFirstInitialzePDE_;
  if (first) {
    // A host that never asked for the supported keys still gets the
    // constraints of the cache file the PPD names.
    if (!hashFromCache_ && FeatFindAttrPrefix(ppd(), "ZRXCDFSetting")) supportedKeys();
    CreatePanel(nullptr);
    zor::Bundle* b = bundle();
    if (!b || zor::help::RegisterHelpBook(b->path(), localized(kHelpBookKey)) != zor::noErr)
      ok = false;
    buildResult_ = InitializeUserPane(b, ppd());
  }
  // Presets: every control from the print settings or the PPD, else its
  // default; then every control shows its value and replays its steps.
  for (BaseControl* c : controls())
    if (!c->GetValueToPreset()) c->SetControlValueToDefault();
  for (FinishingWindow* w : windows()) w->restore();
  for (BaseControl* c : controls()) c->SetControlValueToUI();
  for (BaseControl* c : controls()) c->DoControlConstrain();
  if (!first) updateConflicts();
  bFirstInitialzePDE_ = false;
  return ok;
}

bool FeaturesPanel::shouldPrint() {
  if (bFirstInitialzePDE_) SimulationOpenPDE();
  if (view_) {
    refreshFlags();
    for (BaseControl* c : controls()) {
      c->GetValueFromUI();
      c->SetValueFromUIToControl();
    }
  }
  writeTickets();
  isShouldPrintCalled_ = true;
  return true;
}

bool FeaturesPanel::saveValuesAndReturnError(zor::pde::Error*) {
  bool tab = false;
  for (const auto& kw : ppdKeyArrayMediaType) {
    const std::string marked = FeatMarkedChoice(ppd(), kw);
    if (marked.find("Tabbed") != std::string::npos || marked.find("Coating") != std::string::npos)
      tab = true;
  }
  if (view_) {
    refreshFlags();
    for (BaseControl* c : controls()) {
      c->GetValueFromUI();
      c->SetValueFromUIToControl();
    }
  }
  if (!isShouldPrintCalled_) writeTickets();
  isShouldPrintCalled_ = false;
  if (settings())
    settings()->setValue(TicketKey("featuresMediaTypeTabTicket"), tab ? "true" : "false", false);
  return true;
}

void FeaturesPanel::writeTickets() {
  zor::PrintSettings* s = settings();
  if (!s) return;
  for (BaseControl* c : controls()) c->SetValueToTicket(s, false);
  for (FinishingWindow* w : windows()) w->writeTickets(s);
}

zor::pde::SummaryInfo FeaturesPanel::summaryInfo() {
  zor::pde::SummaryInfo info;
  refreshFlags();
  // Every control of the panel, then every window's.
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

// ---------------------------------------------------------------------------
// Flags

bool FeaturesPanel::IsJobTypeMailbox() const {
  std::string id;
  const zor::Printer* printer = nullptr;
  if (host_ && host_->printSession() &&
      zor::sessionGetCurrentPrinter(host_->printSession(), &printer) == zor::noErr)
    zor::printerGetID(printer, &id);
  const std::string key = id + TicketKey("PrintTypeReference");
  std::string value;
  bool have = false;
  if (zor::osversion::VersionCode() < 0x1070) {
    have = zor::prefsCopyString(key, zor::PrefsUser::Current, &value) == zor::noErr;
  } else {
    have = settings() && settings()->getValue(key, &value) == zor::noErr;
  }
  if (!have) return false;
  if (value.size() > 255) value.resize(255);
  return SaturatingAtoi(value) == 5;
}

bool FeaturesPanel::IsSpecialPage() const {
  std::string v;
  if (!settings() || settings()->getValue(TicketKey("SpecialPageRecordCountTicket"), &v) != zor::noErr)
    return false;
  int32_t n = 0;
  return ParseWholeInt(v, &n) && n > 0;
}

bool FeaturesPanel::IsWatermark() const {
  std::string v;
  return settings() && settings()->getValue(TicketKey("WMARKNameTicket"), &v) == zor::noErr &&
         !v.empty();
}

void FeaturesPanel::refreshFlags() {
  isPrintTypeSavetoMailbox_ = IsJobTypeMailbox();
  isSpecialPage_ = IsSpecialPage();
  isWatermark_ = IsWatermark();
}

bool FeaturesPanel::IsSeparatorOff() const {
  if (!separatorList_) return false;
  return !separatorList_->committed() || *separatorList_->committed() == 1;
}
bool FeaturesPanel::IsTabMarginShift() const {
  return tabCheck_ && (!tabCheck_->committed() || *tabCheck_->committed() == 1);
}
bool FeaturesPanel::IsTrimmer() const {
  return trimCheck_ && (!trimCheck_->committed() || *trimCheck_->committed() == 1);
}
bool FeaturesPanel::IsBookletMarginShift() const {
  return bookletCheck_ && (!bookletCheck_->committed() || *bookletCheck_->committed() == 1);
}
bool FeaturesPanel::IsNumberInSequence() const {
  return numCheck_ && (!numCheck_->committed() || *numCheck_->committed() == 1);
}
int FeaturesPanel::getOffsetStackingValue() const {
  if (!offsetList_ || offsetList_->popup()->indexOfSelectedItem() < 0) return 0;
  return offsetList_->popup()->indexOfSelectedItem() + 1;
}

// ---------------------------------------------------------------------------
// Controls

BaseControl* FeaturesPanel::controlWithTag(int tag) const {
  if (tag == 0) return nullptr;
  for (BaseControl* c : controls())
    if (PanelSide(c)->tag == tag) return c;
  return nullptr;
}

PFList* FeaturesPanel::listForKeyword(const std::string& keyword) const {
  for (BaseControl* c : controls())
    if (auto* l = dynamic_cast<PFList*>(c))
      if (l->keyword() == keyword) return l;
  return nullptr;
}

PFCheckBox* FeaturesPanel::checkBoxForKeyword(const std::string& keyword) const {
  for (BaseControl* c : controls())
    if (auto* l = dynamic_cast<PFCheckBox*>(c))
      if (l->keyword() == keyword) return l;
  return nullptr;
}

void FeaturesPanel::addControl(std::unique_ptr<Ctrl> control) {
  control->panel = this;
  // Run-time controls carry no tag of their own; their views get one above
  // 1000 (by creation order) so that scripts and dumps can name them.
  const int viewTag = 1000 + static_cast<int>(fCtrlGroupArray->size());
  if (auto* list = dynamic_cast<PFList*>(control.get())) {
    if (list->popup()->tag() == 0) list->popup()->setTag(viewTag);
  } else if (auto* box = dynamic_cast<PFCheckBox*>(control.get())) {
    box->button()->setTag(viewTag);
  }
  // The panel's library control list owns it, with or without a view.
  BaseControl* c = control.release()->control();
  c->SetParenetPanel(this);
  fCtrlGroupArray->push_back(c);
  ++_control_num_item;
}

void FeaturesPanel::controlChanged(BaseControl*) { updateConflicts(); }

void FeaturesPanel::updateConflicts() {
  ppd_file_t* p = ppd();
  if (!p || buildResult_ != 0) return;
  for (BaseControl* c : controls()) c->UpdateConflictsPanelControlFromPPD(p);
}

void FeaturesPanel::selectPage(int page) {
  if (!groupList_) return;
  groupList_->popup()->selectItemAtIndex(page);
  groupList_->DoControlConstrain();
}

// ---------------------------------------------------------------------------
// Building

void FeaturesPanel::CreatePanel(Window* window) {
  BasePrintPanel::CreatePanel(window);
  SetCurrentPDECallbackObj(host_);
  SetCurrentPPD(ppd());
  SetCurrentPMPrintSettings(settings());
  if (setTitle_) {
    auto title = std::make_unique<StaticLabel>(setTitle_);
    addControl(std::move(title));
  }
  if (groupPopup_) {
    auto list = std::make_unique<PFGroupList>(groupPopup_);
    groupList_ = list.get();
    addControl(std::move(list));
  }
  PrintFeaturesMode_.clear();
  isLayoutPanelExist_ = false;
  isPrintTypeSavetoMailbox_ = isSpecialPage_ = isWatermark_ = false;
}

int FeaturesPanel::InitializeUserPane(zor::Bundle* b, ppd_file_t* p) {
  pdeBundleRef = b;
  bool found = false;
  PrintFeaturesMode_ = FeatAttrValue(p, "ZRXFeaturesSettings", &found);
  if (!found || !b || !b->infoValue(PrintFeaturesMode_)) return 1;
  struct {
    const char* option;
    Button* button;
  } const buttons[] = {{"ZRTabMarginShiftEx", tabButton_},
                       {"ZRTrimming", trimButton_},
                       {"ZRIntSheet", sepButton_},
                       {"ZRJog", offsetButton_}};
  for (const auto& btn : buttons)
    if (btn.button && !HasOption(p, btn.option)) btn.button->setHidden(true);
  const std::string layout = FeatAttrValue(p, "ZRXLayoutSettings", &found);
  if (found && layout.substr(0, layout.find('-')) == "Default00") isLayoutPanelExist_ = true;
  const int r = AddUserPaneControl();
  if (r != 0) return r;
  InitializeUserPaneControl(b, p);
  for (FinishingWindow* w : windows()) w->InitializeUserPaneControl(b, p);
  if (groupList_) groupList_->DoControlConstrain();
  updateConflicts();
  for (BaseControl* c : controls()) c->DoControlConstrain();
  return 0;
}

int FeaturesPanel::GetGroupRealPPDKeyCount(const std::vector<ppd_option_t*>& options,
                                           const std::vector<std::string>& support,
                                           const std::vector<std::string>* noSupport) const {
  int n = 0;
  for (ppd_option_t* o : options)
    if (KeywordInList(support, o->keyword) && !(noSupport && KeywordInList(*noSupport, o->keyword)))
      ++n;
  return n;
}

int FeaturesPanel::AddUserPaneControl() {
  ppd_file_t* p = ppd();
  zor::Bundle* b = bundle();
  if (!b) return 0;
  const zor::PlistValue* modeEntry = b->infoValue(PrintFeaturesMode_);
  if (!modeEntry) return 0;
  const std::vector<std::string> support = StringArray(b->infoValue("PMPPDKeysSupported"));
  std::vector<std::string> noSupportList;
  const std::vector<std::string>* noSupport = nullptr;
  if (modeEntry->isArray() && modeEntry->asArray().size() == 1) {
    noSupportList = StringArray(modeEntry->at(0));
    if (HasOption(p, "ZRIntSheet")) {
      noSupportList.push_back("ZRIntCoverSheet");
      noSupportList.push_back("ZRIntBackCoverSheet");
    }
    if (isLayoutPanelExist_)
      noSupportList.insert(noSupportList.end(), KYWLayoutGroupKeyArray.begin(),
                           KYWLayoutGroupKeyArray.end());
    noSupport = &noSupportList;
  }
  const std::vector<std::string> empty;
  std::vector<ppd_option_t*> general;
  for (int g = 0; g < p->num_groups; ++g) {
    const char* text = p->groups[g].text;
    if (strcmp(text, "General") == 0 || strcmp(text, "Extra") == 0)
      for (int o = 0; o < p->groups[g].num_options; ++o) general.push_back(&p->groups[g].options[o]);
  }
  bool anyQualifying = false;
  int next = 0;
  const int generalCount = GetGroupRealPPDKeyCount(general, support, noSupport);
  if (!general.empty() && generalCount > 0) {
    anyQualifying = true;
    next = AddPPDOptionToUserPane(localized("GeneralGroupText"), general, &support, noSupport, 0,
                                  generalCount, true) + 1;
  }
  if (HasOption(p, "ZRIntSheet")) {
    bool any = false;
    for (const auto& k : KYWCoverSepGroupKeyArray) any = any || HasOption(p, k);
    if (any) {
      groupNames_.push_back(localized("Covers Separator Ttitle String"));
      CreateCoversSepControl(next++);
    }
  }
  if (HasOption(p, "ZRSignature") && isLayoutPanelExist_) {
    bool any = false;
    for (const auto& k : KYWLayoutGroupKeyArray) any = any || HasOption(p, k);
    if (any) {
      groupNames_.push_back(localized("Layout Ttitle String"));
      CreateLayoutControl(next++);
    }
  }
  for (int g = 0; g < p->num_groups; ++g) {
    const char* text = p->groups[g].text;
    if (strcmp(text, "General") == 0 || strcmp(text, "Extra") == 0) continue;
    std::vector<ppd_option_t*> options;
    for (int o = 0; o < p->groups[g].num_options; ++o) options.push_back(&p->groups[g].options[o]);
    const int count = GetGroupRealPPDKeyCount(options, support, noSupport);
    if (count <= 0) continue;
    anyQualifying = true;
    next = AddPPDOptionToUserPane(text, options, &support, noSupport, next, count, false) + 1;
  }
  if (HasOption(p, "ZRTabMarginShiftEx") || HasOption(p, "ZRTabNumberInSequence") ||
      HasOption(p, "ZRJog") || HasOption(p, "ZRTrimming")) {
    groupNames_.push_back(localized("Adavaned Features Title"));
    CreateAdvancedFeaturesControl(next++);
  }
  if (!FeatFindAttrPrefix(p, "ZRXCDFSetting")) {
    if (!hash_) hash_ = std::make_unique<ConstraintMultimap>();
    hash_->clear();
    BuildConstraintHashFromPPD(p, hash_.get(), keywords_);
  }
  return anyQualifying ? 0 : -9530;
}

int FeaturesPanel::AddPPDOptionToUserPane(const std::string& title,
                                          const std::vector<ppd_option_t*>& options,
                                          const std::vector<std::string>* support,
                                          const std::vector<std::string>* noSupport, int groupNo,
                                          int realCount, bool generalGroup) {
  int page = groupNo;
  int pageNumber = 1;
  groupNames_.push_back(generalGroup || realCount > kMaxControlInPanel ? title + " 1" : title);
  int placed = 0;
  int rowIndex = 0;
  for (ppd_option_t* o : options) {
    if (noSupport && (KeywordInList(*noSupport, o->keyword) ||
                      !(support && KeywordInList(*support, o->keyword))))
      continue;
    if (placed > 0 && placed % kMaxControlInPanel == 0) {
      ++page;
      ++pageNumber;
      groupNames_.push_back(title + " " + std::to_string(pageNumber));
      rowIndex = 0;
    }
    const std::string kw = o->keyword;
    if (o->ui == PPD_UI_BOOLEAN) {
      addControl(std::make_unique<PFCheckBox>(kw, groupBox_, rowIndex, page));
      keywords_.push_back(kw);
    } else if (o->ui == PPD_UI_PICKONE) {
      if (kw == "ZREjectOptions") {
        auto list = std::make_unique<PFEjectOptionsListCtrl>(kw, groupBox_, rowIndex, page, 340);
        list->keyName = "EjectOptionsListTicket";
        addControl(std::move(list));
      } else {
        addControl(std::make_unique<PFList>(kw, groupBox_, rowIndex, page, 340));
      }
      keywords_.push_back(kw);
    }
    ++rowIndex;
    ++placed;
  }
  return page;
}

void FeaturesPanel::CreateCoversSepControl(int page) {
  ppd_file_t* p = ppd();
  int row = 0;
  for (const auto& kw : KYWCoverSepGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o) continue;
    if (kw == "ZRIntCoverSheet") {
      addControl(std::make_unique<PFCoverList>(kw, groupBox_, row, page, 340, kTagFrontCoverList));
    } else if (kw == "ZRIntBackCoverSheet") {
      addControl(std::make_unique<PFCoverList>(kw, groupBox_, row, page, 340, kTagBackCoverList));
    } else if (kw == "ZRIntSheet") {
      auto list = std::make_unique<PFListExt>(groupBox_, row, page);
      separatorList_ = list.get();
      addControl(std::move(list));
      addControl(std::make_unique<PFSetupButton>(sepButton_, PFSetupButton::Opens::Separator,
                                                 "Setup Button Text", row, page,
                                                 kTagSeparatorButton));
      if (sepWindow_) {
        auto w = std::make_unique<SeparatorWindow>(this, sepWindow_, "Separator Window Title String");
        sepWnd_ = w.get();
        w->create();
        RunTimeAddNewWindow(w.release());
      }
    } else if (kw == "ZRIntSheetMediaType") {
      addControl(std::make_unique<PFCoverTypeList>(groupBox_, row, page));
    }
    keywords_.push_back(kw);
    ++row;
  }
}

void FeaturesPanel::CreateLayoutControl(int page) {
  ppd_file_t* p = ppd();
  int row = 0;
  bool any = false;
  for (const auto& kw : KYWLayoutGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o || o->ui != PPD_UI_PICKONE) continue;
    any = true;
    auto list = std::make_unique<PFList>(kw, groupBox_, row++, page, 340);
    if (kw == "ZRSignature") list->cnstr.disable = {{kTagBookletCheckBox, kTagBookletButton}};
    addControl(std::move(list));
    keywords_.push_back(kw);
  }
  for (const auto& kw : KYWLayoutGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o || o->ui != PPD_UI_BOOLEAN) continue;
    any = true;
    addControl(std::make_unique<PFCheckBox>(kw, groupBox_, row++, page));
    keywords_.push_back(kw);
  }
  if (!any) return;
  auto check = std::make_unique<PFNonPPDCheckBox>(groupBox_, row, page);
  bookletCheck_ = check.get();
  addControl(std::move(check));
  addControl(std::make_unique<PFSetupButton>(bookletButton_, PFSetupButton::Opens::Booklet,
                                             "Setup Button Text", row, page, kTagBookletButton));
  if (bookletWindow_) {
    auto w = std::make_unique<BookletMarginWindow>(this, bookletWindow_,
                                                   "Booklet Margin Window Title String");
    bookletWnd_ = w.get();
    w->create();
    RunTimeAddNewWindow(w.release());
  }
}

void FeaturesPanel::CreateAdvancedFeaturesControl(int page) {
  ppd_file_t* p = ppd();
  int row = 0;
  if (HasOption(p, "ZRTabMarginShiftEx")) {
    auto c = std::make_unique<PFCheckBoxExt>("ZRTabMarginShiftEx", "TabMarginSwitchTicket",
                                             groupBox_, row, page, kTagTabMarginButton);
    tabCheck_ = c.get();
    addControl(std::move(c));
    keywords_.push_back("ZRTabMarginShiftEx");
    addControl(std::make_unique<PFSetupButton>(tabButton_, PFSetupButton::Opens::TabMargin,
                                               "Shift Button Text", row, page, kTagTabMarginButton));
    if (tabWindow_) {
      auto w = std::make_unique<TabMarginWindow>(this, tabWindow_, "Tab Margin Window Title String");
      tabWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  if (HasOption(p, "ZRTabNumberInSequence")) {
    auto c = std::make_unique<PFCheckBoxExt>("ZRTabNumberInSequence", "NumInSequenceSwitchTicket",
                                             groupBox_, row, page, kTagNumInSeqButton);
    numCheck_ = c.get();
    addControl(std::move(c));
    keywords_.push_back("ZRTabNumberInSequence");
    addControl(std::make_unique<PFSetupButton>(numButton_, PFSetupButton::Opens::NumInSeq,
                                               "Num In Sequence Button Text", row, page,
                                               kTagNumInSeqButton));
    if (numWindow_) {
      auto w = std::make_unique<NumInSeqWindow>(this, numWindow_,
                                                "Number In Sequence Window Title String");
      numWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  if (HasOption(p, "ZRJog")) {
    auto list = std::make_unique<PFOffsetStackingListCtrl>(groupBox_, row, page);
    offsetList_ = list.get();
    addControl(std::move(list));
    keywords_.push_back("ZRJog");
    addControl(std::make_unique<PFSetupButton>(offsetButton_, PFSetupButton::Opens::Offset,
                                               "Offset Stacking Button Text", row, page,
                                               kTagOffsetButton));
    if (offPagesWindow_) {
      auto w = std::make_unique<OffsetWindow>(this, offPagesWindow_,
                                              "Offset Per Page Window Title String", false);
      offPagesWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    if (offUnitsWindow_) {
      auto w = std::make_unique<OffsetWindow>(this, offUnitsWindow_,
                                              "Offset Per Copy Window Title String", true);
      offUnitsWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  if (HasOption(p, "ZRTrimming")) {
    auto c = std::make_unique<PFCheckBoxExt>("ZRTrimming", "TrimmerSwitchTicket", groupBox_, row,
                                             page, kTagTrimmerButton);
    trimCheck_ = c.get();
    addControl(std::move(c));
    keywords_.push_back("ZRTrimming");
    addControl(std::make_unique<PFSetupButton>(trimButton_, PFSetupButton::Opens::Trimmer,
                                               "Shift Button Text", row, page, kTagTrimmerButton));
    if (trimWindow_) {
      auto w = std::make_unique<TrimmerWindow>(this, trimWindow_, "Trimmer Window Title String");
      trimWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
}

}  // namespace ZOR_PLUGIN_NS
