/*
 * Connects the print dialog to the panel's controls and finishing windows. The dialog asks for
 * keywords and a name, restores and shows the panel, then prints or saves; values go from the
 * print settings or PPD into the controls, onto the views, and back out through writeTickets. The
 * mailbox, special-page and watermark flags are snapshots taken by refreshFlags. Windows join
 * restoring and writing only after windowsInitialised_ is set, but the destructor deletes them in
 * either case. shouldPrint and saveValuesAndReturnError share isShouldPrintCalled_, so a print and
 * the save after it can count as one write.
 */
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

namespace features {

using zor::ui::Box;
using zor::ui::Button;
using zor::ui::PopUpButton;
using zor::ui::StaticText;
using zor::ui::View;
using zor::ui::Window;

namespace {

constexpr const char* kNibName = "ZRPrintFeature";
constexpr const char* kHelpBookKey = "Help Viewer Title for Features";

}  // namespace

// The outlets are only registered by name here. The views arrive when LoadPanelNib loads the nib
// with this panel as owner, which is why shouldPrint and the save test view_ before they read the
// interface.
PrintFeaturesZRPDE::PrintFeaturesZRPDE(zor::pde::HostCallback* host) : host_(host) {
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

PrintFeaturesZRPDE::~PrintFeaturesZRPDE() {
  // Windows first, then the panel's controls; the nib's views outlive both.
  if (fWindowGroupArray) {
    // The panel owns what both arrays point to, so a control given to RunTimeAddNewControl must
    // come from new and must not be deleted elsewhere.
    for (BasePrintPanel* w : *fWindowGroupArray) delete w;
    fWindowGroupArray->clear();
  }
  if (fCtrlGroupArray) {
    for (BaseControl* c : *fCtrlGroupArray) delete c;
    fCtrlGroupArray->clear();
  }
}

// Returns a copy of the pointer list, so a loop over it stays valid even if a control's handler
// appends another control meanwhile. Without an array the copy is empty.
std::vector<BaseControl*> PrintFeaturesZRPDE::controls() const {
  return fCtrlGroupArray ? *fCtrlGroupArray : std::vector<BaseControl*>();
}

// The cast is unchecked: anything put into fWindowGroupArray has to be a FinishingWindow.
std::vector<FinishingWindow*> PrintFeaturesZRPDE::allWindows() const {
  std::vector<FinishingWindow*> out;
  if (fWindowGroupArray)
    for (BasePrintPanel* w : *fWindowGroupArray) out.push_back(static_cast<FinishingWindow*>(w));
  return out;
}

// Stays empty until the windows are initialised, so the restore and write loops pass over windows
// that hold no values yet.
std::vector<FinishingWindow*> PrintFeaturesZRPDE::windows() const {
  return windowsInitialised_ ? allWindows() : std::vector<FinishingWindow*>();
}

// The base class's walk is used only once the windows are initialised; before that the panel's own
// controls are asked directly.
int PrintFeaturesZRPDE::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (windowsInitialised_) return BasePrintPanel::GetSummaryText(dict, order);
  for (BaseControl* c : controls()) c->GetSummaryText(dict, order);
  return 0;
}

// The bundle registered under the edition's identifier wins over pluginBundle. The result can be
// null, so callers test it.
zor::Bundle* PrintFeaturesZRPDE::bundle() const {
  if (auto b = zor::bundleWithIdentifier(Edition().bundleIdentifier)) return b.get();
  return pluginBundle.get();
}

// A missing bundle or key gives the text "no translation", so callers cannot tell failure from
// success by testing for an empty string.
std::string PrintFeaturesZRPDE::localized(const std::string& key) const {
  std::string out;
  zor::Bundle* b = bundle();
  if (b && b->findLocalizedString(key, "", &out)) return out;
  return "no translation";
}

// ---------------------------------------------------------------------------
// Print dialog side

void PrintFeaturesZRPDE::LoadPanelNib() {
  // A set topLevelObjs marks the nib as loaded and makes later calls do nothing.
  if (topLevelObjs) return;
  zor::Bundle* b = bundle();
  if (!b) return;
  static const zor::nib::ClassRegistry registry;
  std::string error;
  if (zor::nib::loadNibNamedOnce(*b, kNibName, this, &topLevelObjs, &registry, &error) != zor::noErr) {
    NoteNibFailure(error);
    zor::logging::SystemLogLine("PrintFeaturesPDE : cannot load the nib: " + error);
  }
}

const char* PrintFeaturesZRPDE::PanelLogName() const {
  return Edition().form.logsNibLoad ? "PrintFeaturesPDE" : nullptr;
}

View* PrintFeaturesZRPDE::panelView() { return LoadPanelView("panelView"); }

std::string PrintFeaturesZRPDE::panelName() {
  // The first answer is kept, the fallback text included, so later calls neither read the PPD nor
  // search the bundle.
  if (name_) return *name_;
  std::string table;
  bool found = false;
  // An attribute value of 2, for example, selects the table Localizable2.
  const std::string index = EditionAttrValue(ppd(), "ZRLocalizableFileIndex", &found);
  if (found) table = "Localizable" + index;
  std::string out;
  zor::Bundle* b = bundle();
  if (!b || !b->findLocalizedString("ZOR PDE Title", table, &out)) out = "no translation";
  name_ = out;
  return out;
}

std::string PrintFeaturesZRPDE::panelKind() { return Edition().panelKind; }

// Besides answering, this fills the constraint hash, writes the coil-punch key and records the
// product mode. The answer is nullopt without a PPD, without a mode attribute, or when no table
// row has that mode; supportedPPDOptionKeys turns this into an empty list.
std::optional<std::vector<std::string>> PrintFeaturesZRPDE::supportedKeys() {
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
  // Only the exact text "True" counts; a missing attribute or another value is written as "false".
  const std::string coil = FeatAttrValue(p, "ZRCoilPunchFace", &found);
  // A fixed key and a fixed text: the print settings cannot refuse them.
  if (Edition().form.writesPanelKeys && host_->printSettings())
    (void)host_->printSettings()->setValue(TicketKey("CoilPunchFaceTicket"),
                                           found && coil == "True" ? "true" : "false", false);
  // This lookup overwrites found, so it must stay below the coil-punch write, which still needs
  // the earlier result.
  currentProductMode_ = EditionAttrValue(p, "ZRXFeaturesSettings", &found);
  if (!found) return std::nullopt;
  for (const auto& row : productModePPDKeyInfo())
    if (currentProductMode_ == row.mode) return row.keywords;
  return std::nullopt;
}

std::vector<std::string> PrintFeaturesZRPDE::supportedPPDOptionKeys() {
  return supportedKeys().value_or(std::vector<std::string>{});
}

bool PrintFeaturesZRPDE::restoreValuesAndReturnError(zor::pde::Error*) {
  return SimulationOpenPDE("restoreValuesAndReturnError");
}

bool PrintFeaturesZRPDE::willShow() {
  Open();
  return true;
}

int PrintFeaturesZRPDE::Open() {
  // The host shows the panel after restoring it: the flags other panels set
  // take effect here, on a built panel, with every control's conflicts,
  // preset and steps replayed.
  refreshFlags();
  // A panel that is not built, or whose build failed, has no usable controls to replay, yet its
  // flags are already fresh.
  if (!isBuilt() || buildResult_ != 0) return 0;
  BasePrintPanel::Open();
  // Runs last, so the selected page decides which rows remain visible after the base class has
  // opened the panel.
  if (groupList_) groupList_->DoControlHideConstrain();
  return 0;
}

zor::OSStatus PrintFeaturesZRPDE::RegisterMyHelpBook() {
  zor::Bundle* b = bundle();
  if (!b) return zor::kFileNotFound;
  return zor::help::RegisterHelpBook(b->path(), localized(kHelpBookKey));
}

// May be called before supportedKeys. It then creates the same hash, which stays without the cache
// file's section until supportedKeys loads it.
ConstraintMultimap* PrintFeaturesZRPDE::PanelConstraintHash() {
  if (!hash_) hash_ = std::make_unique<ConstraintMultimap>();
  return hash_.get();
}

// Presets: every control from the print settings or the PPD, else its
// default; then the windows the panel initialised, each loading and showing
// its own values.
bool PrintFeaturesZRPDE::GetValueFromPreset() {
  for (BaseControl* c : controls())
    if (!c->GetValueToPreset()) c->SetControlValueToDefault();
  for (FinishingWindow* w : windows()) w->restore();
  return true;
}

// Every control shows its value, then replays its steps; the windows
// showed theirs when they loaded them.
int PrintFeaturesZRPDE::SetCurrentValueToUI() {
  for (BaseControl* c : controls()) c->SetControlValueToUI();
  // A second pass on purpose: a control's steps may affect other controls, so all of them must
  // show their values before the first step is replayed.
  for (BaseControl* c : controls()) c->SimulationUIEventHandler();
  return 0;
}

bool PrintFeaturesZRPDE::shouldPrint() {
  // The help book's answer matters to a restore only.
  if (bFirstInitialzePDE) (void)SimulationOpenPDE("restoreValuesAndReturnError");
  // Without a loaded view there is nothing to read from the interface, and the values already
  // committed are written as they stand.
  if (view_) {
    SetValueFromUIToControl();
  }
  writeTickets();
  // An edition whose print writes twice lets the save that follows write
  // again.
  isShouldPrintCalled_ = Edition().form.printWritesOnce;
  return true;
}

bool PrintFeaturesZRPDE::saveValuesAndReturnError(zor::pde::Error*) {
  bool tab = false;
  // One match among the media-type keywords is enough. The test is a case-sensitive substring
  // search, so a choice that merely contains "Tabbed" counts too.
  for (const auto& kw : ppdKeyArrayMediaType) {
    const std::string marked = FeatMarkedChoice(ppd(), kw);
    if (marked.find("Tabbed") != std::string::npos || marked.find("Coating") != std::string::npos)
      tab = true;
  }
  if (view_) SetValueFromUIToControl();
  // With printWritesOnce set, a print writes and raises the flag, the next save skips this call
  // and lowers the flag, and a further save writes again. The media-type key below is not covered
  // by the flag and goes out at each save.
  if (!isShouldPrintCalled_) writeTickets();
  isShouldPrintCalled_ = false;
  // A fixed key and a fixed text: the print settings cannot refuse them.
  if (Edition().form.writesPanelKeys && settings())
    (void)settings()->setValue(TicketKey("featuresMediaTypeTabTicket"), tab ? "true" : "false", false);
  return true;
}

void PrintFeaturesZRPDE::writeTickets() {
  zor::PrintSettings* s = settings();
  if (!s) return;
  // The results are ignored, so one control refusing its write does not keep the remaining
  // controls or the windows from writing.
  for (BaseControl* c : controls()) c->SetValueToTicket(s, false);
  for (FinishingWindow* w : windows()) w->writeTickets(s);
}

zor::pde::SummaryInfo PrintFeaturesZRPDE::summaryInfo() {
  zor::pde::SummaryInfo info;
  refreshFlags();
  // Every control of the panel, then every window's.
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

// ---------------------------------------------------------------------------
// Flags

bool PrintFeaturesZRPDE::IsJobTypeMailbox() const {
  std::string id;
  const zor::Printer* printer = nullptr;
  // A printer without an identifier reads the key without one, as no printer does.
  if (host_ && host_->printSession() &&
      zor::sessionGetCurrentPrinter(host_->printSession(), &printer) == zor::noErr)
    (void)zor::printerGetID(printer, &id);
  // The printer's identifier comes first in the key, which keeps the setting separate for each
  // printer.
  const std::string key = id + TicketKey("PrintTypeReference");
  std::string value;
  bool have = false;
  if (Edition().form.mailboxFromPreferencesOnly || zor::osversion::VersionCode() < 0x1070) {
    have = zor::prefsCopyString(key, zor::PrefsUser::Current, &value) == zor::noErr;
  } else {
    have = settings() && settings()->getValue(key, &value) == zor::noErr;
  }
  // A value that cannot be read means the job does not go to a mailbox.
  if (!have) return false;
  if (value.size() > 255) value.resize(255);
  // With the standard mailboxPrintType of 5, a stored "5" gives true and "3" gives false.
  return SaturatingAtoi(value) == Edition().form.mailboxPrintType;
}

bool PrintFeaturesZRPDE::IsSpecialPage() const {
  if (!Edition().form.specialPageAndWatermarkRules) return false;
  std::string v;
  if (!settings() || settings()->getValue(TicketKey("SpecialPageRecordCountTicket"), &v) != zor::noErr)
    return false;
  int32_t n = 0;
  // A count of "3" makes this true; "0", a negative number or text that does not parse leaves it
  // false.
  return ParseWholeInt(v, &n) && n > 0;
}

// A watermark is recognised by a non-empty name alone. Missing settings, a missing key or an
// edition without these rules all give false.
bool PrintFeaturesZRPDE::IsWatermark() const {
  if (!Edition().form.specialPageAndWatermarkRules) return false;
  std::string v;
  return settings() && settings()->getValue(TicketKey("WMARKNameTicket"), &v) == zor::noErr &&
         !v.empty();
}

// The flags keep these values until the next call, so code that depends on what other panels have
// set must refresh first, as Open, summaryInfo and SetValueFromUIToControl do.
void PrintFeaturesZRPDE::refreshFlags() {
  isPrintTypeSavetoMailbox_ = IsJobTypeMailbox();
  isSpecialPage_ = IsSpecialPage();
  isWatermark_ = IsWatermark();
}

namespace {
// Off for a missing control; on without a committed value or at value 1.
bool CommittedOne(BaseControl* control) {
  if (!control) return false;
  DataBlk* committed = control->GetControlBlkPtr();
  return !committed || committed->intValue() == 1;
}
}  // namespace

// These five queries share one rule, whatever their names suggest: a committed value of 1 gives
// true and 2 gives false. A control with nothing committed also gives true, while one that was
// never created gives false.
bool PrintFeaturesZRPDE::IsSeparatorOff() const { return CommittedOne(separatorList_); }
bool PrintFeaturesZRPDE::IsTabMarginShift() const { return CommittedOne(tabCheck_); }
bool PrintFeaturesZRPDE::IsTrimmer() const { return CommittedOne(trimCheck_); }
bool PrintFeaturesZRPDE::IsBookletMarginShift() const { return CommittedOne(bookletCheck_); }
bool PrintFeaturesZRPDE::IsNumberInSequence() const { return CommittedOne(numCheck_); }

int PrintFeaturesZRPDE::SetValueFromUIToControl() {
  // Refreshed before the base class collects the values, so the controls are read under the
  // current flags.
  refreshFlags();
  return BasePrintPanel::SetValueFromUIToControl();
}
// Reads the pop-up itself and not the committed value, so it can be ahead of what the control has
// stored. The answer counts from 1: the fourth item has index 3 and gives 4, while 0 means no list
// or no selection.
int PrintFeaturesZRPDE::getOffsetStackingValue() const {
  if (!offsetList_ || !offsetList_->popup() || offsetList_->popup()->indexOfSelectedItem() < 0)
    return 0;
  return offsetList_->popup()->indexOfSelectedItem() + 1;
}

// ---------------------------------------------------------------------------
// Controls

BaseControl* PrintFeaturesZRPDE::controlWithTag(int tag) const {
  // Zero stands for no tag; searching for it could return an unrelated control whose view was
  // never given one.
  if (tag == 0) return nullptr;
  for (BaseControl* c : controls())
    if (c->GetControlPtr() && c->GetControlPtr()->tag() == tag) return c;
  return nullptr;
}

// Finds the classes derived from PFList as well, and returns the first match. Controls of other
// kinds fail the cast and are skipped.
PFList* PrintFeaturesZRPDE::listForKeyword(const std::string& keyword) const {
  for (BaseControl* c : controls())
    if (auto* l = dynamic_cast<PFList*>(c))
      if (l->keyword() == keyword) return l;
  return nullptr;
}

// The booklet-margin switch is never found here, because PFNonPPDCheckBox does not derive from
// PFCheckBox.
PFCheckBox* PrintFeaturesZRPDE::checkBoxForKeyword(const std::string& keyword) const {
  for (BaseControl* c : controls())
    if (auto* l = dynamic_cast<PFCheckBox*>(c))
      if (l->keyword() == keyword) return l;
  return nullptr;
}

int PrintFeaturesZRPDE::RunTimeAddNewControl(BaseControl* control) {
  // A null control is not appended; the caller gets the present item count back.
  if (!control) return _control_num_item;
  return AppendControl(control);
}

// The changed control is ignored because the rules reach across features: one change can affect
// other rows, so the conflicts of the whole panel are worked out again.
void PrintFeaturesZRPDE::controlChanged(BaseControl*) { updateConflicts(); }

void PrintFeaturesZRPDE::updateConflicts() {
  if (ppd_file_t* p = ppd()) UpdateConflictsPanelControlFromPPD(p);
}

int PrintFeaturesZRPDE::UpdateConflictsPanelControlFromPPD(ppd_file_t* p) {
  // Tested here as well as in updateConflicts, since this method can be called directly. After a
  // failed build the controls may be incomplete.
  if (!p || buildResult_ != 0) return 0;
  return BasePrintPanel::UpdateConflictsPanelControlFromPPD(p);
}

// Pages count from 0, as the menu's items do. The rows are switched by an explicit call after the
// menu has moved, because DoControlHideConstrain works from the selected page.
void PrintFeaturesZRPDE::selectPage(int page) {
  if (!groupList_) return;
  if (zor::ui::PopUpButton* menu = groupList_->GetPopUpButton()) menu->selectItemAtIndex(page);
  groupList_->DoControlHideConstrain();
}

}  // namespace features
