/*
 * Builds and runs the adjustment and colour-balance windows and handles the buttons that open,
 * confirm, cancel and reset them. A window is used in a fixed order: CreatePanel ties controls to
 * the tagged views, InitializeUserPane loads what depends on the PPD, and ActivateWindow fills in
 * the current values and runs the window modally. The RGB and CMYK lists of the adjustment window
 * mirror the panel's lists when it opens, and its OK button carries their selections back. Its
 * Cancel button instead has the lists restore their PPD marks. Controls reach the panel through
 * FindImagePanel.
 */
#include "CommonSource/PDEImageOptions/ImageWindows.h"

#include <cstring>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/PPDStaticTextCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "platform/modal/Modal.h"

namespace imageoptions {

using namespace image_tags;

namespace {

// Longest help page name (bytes); a longer composed name is not used.
constexpr size_t kHelpNameMaxBytes = 255;
const char kHelpBookTitleKey[] = "Help Viewer Title for Image Options";

// The selected item of a control's pop-up; -1 without one.
int SelectedItem(BaseControl *control) {
  // The cast also covers a control whose view is no pop-up, which then counts as having no
  // selection.
  auto *popup = control ? dynamic_cast<zor::ui::PopUpButton *>(control->GetControlPtr()) : nullptr;
  return popup ? popup->indexOfSelectedItem() : -1;
}

PopupWinInPanel *ParentWindow(BaseControl *control) {
  // Null for a button that sits directly in the panel, so the handlers below must test the answer.
  return control ? dynamic_cast<PopupWinInPanel *>(control->GetParentPanel()) : nullptr;
}

bool HasOption(ppd_file_t *ppd, const char *keyword) {
  // The name is adjusted to the PPD first, because the plain keyword may not be the form this PPD
  // uses.
  char fixed[100] = {};
  FixPPDKeywordAccordingToType(ppd, keyword, fixed);
  fixed[sizeof fixed - 1] = '\0';
  return CheckPPDKeyIsExist(ppd, fixed);
}

// A window list mirrors a panel list: same selected item, value item + 1.
bool MirrorPanelList(PopupControl *list, BaseControl *panelList) {
  zor::ui::PopUpButton *popup = list->GetPopUpButton();
  DataBlk *value = list->GetControlBlkPtr();
  if (!panelList || !popup || !value) return false;
  // Item 2 gives value 3. A panel list without a selection gives item -1 and so value 0, which
  // keeps "nothing chosen" apart from the first item.
  const int item = SelectedItem(panelList);
  value->setIntValue(item + 1);
  popup->selectItemAtIndex(item);
  return true;
}

}  // namespace

std::string LocalizeTableNameFromAttribute(ppd_file_t *ppd, const char *attribute) {
  ppd_attr_t *attr = (ppd && attribute) ? ppdFindAttr_ALT(ppd, attribute, nullptr) : nullptr;
  if (!attr || !attr->value) return std::string();
  // An attribute value of "X" gives the table name "LocalizableX"; a missing attribute gives an
  // empty name.
  return std::string("Localizable") + attr->value;
}

// ---------------------------------------------------------------------------
// Buttons

bool GImageSettingsButton::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool answer = BaseButton::InitializeCtrl(bundle, ppd);
  // Both flags are settled here, once the PPD is known, and later decide which window the button
  // opens. Without a PPD they are false and the plain window is used.
  bIsBlackOverPrint = ppd && HasOption(ppd, "ZRBlackOverprint");
  bIsInvalidateColorProfile = ppd && HasOption(ppd, "ZRInvalidateColorProfile");
  return answer;
}

bool GImageSettingsButton::UIEventHandler() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  if (!panel) return false;
  PopupWinInPanel *window = (bIsBlackOverPrint || bIsInvalidateColorProfile) ? panel->getImageAdjustmentBlackOverWnd()
                                                                              : panel->getImageAdjustmentWnd();
  // The call returns only when the modal window has ended, so code placed after it would run with
  // the user's choice already made.
  if (window) window->ActivateWindow();
  return true;
}

bool GColorBalanceButton::UIEventHandler() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  PopupWinInPanel *window = panel ? panel->getColorBalanceWnd() : nullptr;
  if (window) window->ActivateWindow();
  return true;
}

bool GOKButton::UIEventHandler() {
  PopupWinInPanel *window = ParentWindow(this);
  if (!window) return true;
  // Every control is asked before anything is stored. The first one to answer false keeps the
  // window open with no value taken over.
  if (std::vector<BaseControl *> *controls = window->getCtrlGroupArrayRef())
    for (BaseControl *c : *controls)
      if (c && !c->InvalidateData()) return false;
  window->SetValueFromUIToControl();
  window->DeactivateWindow();
  return true;
}

bool GOKButtonIA::UIEventHandler() {
  PopupWinInPanel *window = ParentWindow(this);
  if (!window || !window->GetCurrentPPD()) return true;
  window->SetValueFromUIToControl();
  if (BasePrintPanel *panel = window->GetParentWnd()) {
    // The order matters: the window's own values are taken first, then both panel lists follow,
    // and the conflicts are worked out last, when the panel shows the final choices.
    DoPanelControlSync(panel, kCMYKIA, kCMYK);
    DoPanelControlSync(panel, kRGBIA, kRGB);
    panel->UpdateConflictsPanelControlFromPPD(window->GetCurrentPPD());
  }
  window->DeactivateWindow();
  return true;
}

void GOKButtonIA::DoPanelControlSync(BasePrintPanel *panel, int32_t syncSrcCtrl, int32_t syncTrgCtrl) {
  PopupWinInPanel *window = ParentWindow(this);
  BaseControl *source = window ? window->GetPanelControl(&syncSrcCtrl) : nullptr;
  BaseControl *target = panel ? panel->GetPanelControl(&syncTrgCtrl) : nullptr;
  auto *targetPopup = target ? dynamic_cast<zor::ui::PopUpButton *>(target->GetControlPtr()) : nullptr;
  if (!source || !targetPopup) return;
  // The selection is carried over by position, not by name, so both lists must hold the same items
  // in the same order.
  const int position = SelectedItem(source);
  // An equal selection ends the step here, which spares the panel a change event, and the updates
  // it causes, when nothing changed.
  if (static_cast<int16_t>(position) == static_cast<int16_t>(targetPopup->indexOfSelectedItem())) return;
  targetPopup->selectItemAtIndex(position);
  // Selecting an item from code is no user action, so the event is simulated to let dependent
  // controls react; then the control takes its value from the pop-up.
  target->SimulationUIEventHandler();
  target->GetValueFromUI();
}

bool GCancelButton::UIEventHandler() {
  // Nothing is written back. The next ActivateWindow loads the current values into the controls
  // again.
  if (PopupWinInPanel *window = ParentWindow(this)) window->DeactivateWindow();
  return true;
}

bool GImageAdjCancelButton::UIEventHandler() {
  // The marks go back while the window is still active; for another kind of window the cast gives
  // null and the button just closes it.
  if (auto *window = dynamic_cast<ImageAdjustmentWnd *>(ParentWindow(this))) window->RestoreMarkedPPD();
  return GCancelButton::UIEventHandler();
}

bool GRestoreDefaultButton::UIEventHandler() {
  BasePrintPanel *parent = ctrlParentPanelPtr;
  if (!parent) return true;
  parent->SetDefaultValueToUI();
  zor::pde::HostCallback *host = parent->GetCurrentPDECallbackObj();
  // Conflicts can be worked out only with a print session and a PPD from the host. Without them
  // the defaults are still set.
  if (parent->GetCurrentPrintSession() && host && host->ppdFile())
    parent->UpdateConflictsPanelControlFromPPD(host->ppdFile());
  return true;
}

void GHelpButton::CreateControl(zor::ui::View *view, const char *helpName) {
  BaseButton::CreateControl(view);
  // The first name stays, so creating the control again can't replace a product page with the
  // generic one.
  if (helpfilename.empty() && helpName) helpfilename = helpName;
}

bool GHelpButton::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseButton::InitializeCtrl(bundle, ppd);
  if (!ppd) return true;
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXImageOptionsSettings", keyword);
  keyword[sizeof keyword - 1] = '\0';
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  // Without a usable attribute value the generic page remains, which needs no product name.
  if (!attr || !attr->value || !*attr->value) return true;
  const std::string product = GetAppResourceName(attr->value, 1);
  for (const GraphicsHelpString &page : kGraphicsHelpString) {
    // With product part "Abc", "ImageAdj.htm" becomes "ImageAdj_Abc.htm". A second call finds no
    // generic name to match, so the prefix is never added twice.
    if (helpfilename != page.generic) continue;
    const std::string composed = std::string(page.prefix) + product + ".htm";
    // A name longer than the page-name buffer is refused, never cut: the
    // generic page stays.
    if (composed.size() <= kHelpNameMaxBytes) helpfilename = composed;
    break;
  }
  return true;
}

bool GHelpButton::UIEventHandler() {
  if (!helpfilename.empty())
    GotoHelpPage(pluginBundle.get(), helpfilename.c_str(), nullptr, kHelpBookTitleKey);
  return true;
}

// ---------------------------------------------------------------------------
// Window lists

bool RGBCorrectionListCtrlIA::SetControlValueToUI() {
  // The selection comes from the panel's list and not from a value of this list, so the window
  // opens with what the panel shows.
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  return MirrorPanelList(this, panel ? panel->getrgbccPopupList() : nullptr);
}

bool RGBCorrectionListCtrlIA::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  // Answers success without writing: this list is a second view of a panel setting, and OK hands
  // its selection to the panel's list.
  return true;
}

int RGBCorrectionListCtrlIA::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  (void)dict;
  (void)order;
  // Leaves the dictionary and the order alone, so the mirrored list adds no summary entry of its
  // own.
  return 0;
}

bool CMYKCorrectionListCtrlIA::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  // The base call must come first, since the search for "None" needs the choices taken from the
  // PPD.
  if (!GPPDListCtrl::InitializeCtrl(bundle, ppd)) return false;
  // The row is written into a shared static table, so the list must first prove to be using that
  // very table; with another one, or none, nothing is written.
  if (ctrlConstrainControlArray && ctrlConstrainControlArray->tables[kConstrainDisable] ==
                                       cmykcolorcorrectionDisableIA) {
    const int none = GetIndexByStr("None");
    // If "None" is the first choice, row 0 gets the target paper and its title, and choosing it
    // disables both. The range test protects the 32 rows when the choice is absent or lies too far
    // down.
    if (none >= 0 && none < kListTableRows) cmykcolorcorrectionDisableIA[none] = kTargetPaperAndTitle;
  }
  return true;
}

int CMYKCorrectionListCtrlIA::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  (void)dict;
  (void)order;
  return 0;
}

bool CMYKCorrectionListCtrlIA::SetControlValueToUI() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  // A panel without a CMYK list answers null here, and the mirror step then returns false and
  // changes nothing.
  return MirrorPanelList(this, panel ? panel->getcmykccPopupList() : nullptr);
}

bool CMYKCorrectionListCtrlIA::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  (void)settings;
  (void)lock;
  return true;
}

bool CMYKTargetMediaListCtrlIA::ToGetSummaryText() {
  // The target paper is summarised only while it has an effect: its list is visible, the advanced
  // setting is on, and the CMYK correction has a choice other than "None". This is the same
  // condition under which the "None" row leaves it enabled.
  if (!ControlPtr || ControlPtr->isHidden()) return false;
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  if (!panel || !panel->IsAdvancedSettingAvailable()) return false;
  auto *cmyk = dynamic_cast<PPDPopupControl *>(panel->getcmykccPopupList());
  if (!cmyk) return false;
  const std::string *choice = cmyk->GetUISelectStr();
  return choice && *choice != "None";
}

// ---------------------------------------------------------------------------
// Image-adjustment windows

zor::ui::View *ImageOptionsWindow::Tagged(int32_t tag) const {
  // Needs the window already set; a missing window, content view or tag gives null, which callers
  // pass on to CreateControl.
  return windowRef && windowRef->contentView() ? windowRef->contentView()->viewWithTag(tag) : nullptr;
}

void ImageOptionsWindow::TakeStringsTable(ppd_file_t *ppd) {
  // The title has its own table name, taken from the attribute each time, while a table name
  // already set for the controls is kept.
  titleTable = LocalizeTableNameFromAttribute(ppd, localizableAttribute.c_str());
  if (LocalizeTableName.empty()) LocalizeTableName = titleTable;
}

bool ImageOptionsWindow::InitializeUserPaneTitle(zor::Bundle *bundle) {
  if (winTitleTextRef.empty() || !windowRef) return false;
  windowRef->setTitle(LocalizedStringOrNoTranslation(bundle, winTitleTextRef.c_str(), titleTable));
  return true;
}

void ImageAdjustmentWnd::CreatePanel(zor::ui::Window *window, const char *titleKey, ExtraGroup extra,
                                     const char *localizableAttr) {
  // Must come before any use of Tagged, which looks for views in the window set here.
  CreateWindow(window, titleKey);
  extraGroup = extra;
  localizableAttribute = localizableAttr ? localizableAttr : "";
  // These members hold pointers from an earlier build; leaving them would make RestoreMarkedPPD
  // count old lists along with the new ones.
  lists.clear();
  groupBoxes.clear();
  cmykGroupBox = nullptr;
  const char *user = kPreferencesCurrentUser;
  // The window with the colour-profile box has no CMYK part: its labels, two lists, product type
  // and group box are all left out, which gives four lists instead of six.
  const bool withCMYK = extra != ExtraGroup::InvalidateColorProfile;

  struct Label {
    int32_t tag;
    const char *keyword;
  };
  const Label labels[] = {{kRGBTitleIA, "ZRRGBCorrection"},      {kInputProfileTitle, "ZRRGBInputProfile"},
                          {kGammaTitle, "ZRRGBGammaCorrection"}, {kTemperatureTitle, "ZRColorTemperature"},
                          {kCMYKTitleIA, "ZRCMYKCorrectionSTD"}, {kTargetPaperTitle, "ZRCMYKCorrectionTarget"}};
  for (const Label &l : labels) {
    if (!withCMYK && (l.tag == kCMYKTitleIA || l.tag == kTargetPaperTitle)) continue;
    auto *label = new PPDStaticTextCtrl();
    label->CreateControl(Tagged(l.tag), l.keyword, nullptr, nullptr, nullptr, user, nullptr);
    RunTimeAddNewControl(label);
  }
  auto addList = [&](GPPDListCtrl *list, int32_t tag, const char *keyword, ListCtrlIniData *ini,
                     const ConstrainArray *table, const int32_t *title) {
    list->CreateControl(Tagged(tag), keyword, ini, table, &kEmptyAccessInfo, user, title);
    // Asked before the control is handed over, because afterwards a list without a view is no
    // longer used here. Only lists with a view enter the restore list.
    const bool kept = list->GetControlPtr() != nullptr;
    RunTimeAddNewControl(list);
    if (kept) lists.push_back(list);
  };
  addList(new RGBCorrectionListCtrlIA(), kRGBIA, "ZRRGBCorrection", &rgbcolorcorrectionListIniDataIA, nullptr,
          &kRGBTitleIA);
  addList(new GPPDListCtrl(), kInputProfile, "ZRRGBInputProfile", &rgbinputprofileListIniDataIA, nullptr,
          &kInputProfileTitle);
  addList(new GPPDListCtrl(), kGamma, "ZRRGBGammaCorrection", &rgbgammacorrectionListIniDataIA, nullptr,
          &kGammaTitle);
  addList(new GPPDListCtrl(), kTemperature, "ZRColorTemperature", &colortemperatureListIniDataIA, nullptr,
          &kTemperatureTitle);
  if (withCMYK) {
    // This list gets the writable constraint record, which it completes itself once it knows its
    // choices.
    addList(new CMYKCorrectionListCtrlIA(), kCMYKIA, "ZRCMYKCorrectionSTD", &cmykcolorcorrectionListIniDataIA,
            &cmykcolorcorrectionConstrainInfoIA, &kCMYKTitleIA);
    addList(new CMYKTargetMediaListCtrlIA(), kTargetPaper, "ZRCMYKCorrectionTarget", &targetpaperListIniDataIA,
            nullptr, &kTargetPaperTitle);
    // Not added to the restore list: it has fixed items and no PPD keyword, so it has no mark to
    // put back.
    auto *productType = new PluginTypeListCtrl();
    productType->CreateControl(Tagged(kProductTypeIA), &plugintypeListIniData, &plugintypeIAListConstrainInfo,
                               &kEmptyAccessInfo, user);
    RunTimeAddNewControl(productType);
  }

  auto addBox = [&](int32_t tag, const char *title) -> GroupBoxControl * {
    auto box = std::make_unique<GroupBoxControl>();
    box->CreateControl(Tagged(tag), title);
    box->InitializeTitle(pluginBundle.get());
    // The window owns the boxes through this vector. The returned pointer stays valid when the
    // vector grows, because only the owning pointers move, but it dies with the vector's clear.
    groupBoxes.push_back(std::move(box));
    return groupBoxes.back().get();
  };
  addBox(kRGBBox, "RGB Color Correction Text");
  if (withCMYK) cmykGroupBox = addBox(kCMYKBox, "CMYK Color Correction Text");
  if (extra != ExtraGroup::None) {
    // Both variants use the same two tags, so one box and one check box serve either option; the
    // variant picks the keyword, texts and start record.
    const bool blackOverprint = extra == ExtraGroup::BlackOverprint;
    addBox(kExtraBox, blackOverprint ? "Black Text" : "Invalidate Color Profile Text");
    auto *box = new GCheckBoxExt();
    box->CreateControl(Tagged(kExtraCheckBox), blackOverprint ? "ZRBlackOverprint" : "ZRInvalidateColorProfile",
                       blackOverprint ? &blackOverPrintCboxIniData : &invalidateColorProfileCboxIniData, nullptr,
                       &kEmptyAccessInfo, user);
    RunTimeAddNewControl(box);
  }

  auto *ok = new GOKButtonIA();
  ok->CreateControl(Tagged(kOKIA), "OK Button Text");
  RunTimeAddNewControl(ok);
  auto *cancel = new GImageAdjCancelButton();
  cancel->CreateControl(Tagged(kCancelIA), "Cancel Button Text");
  RunTimeAddNewControl(cancel);
  auto *restore = new GRestoreDefaultButton();
  restore->CreateControl(Tagged(kRestoreDefaultIA), "Restore Default Button Text");
  RunTimeAddNewControl(restore);
  auto *help = new GHelpButton();
  help->CreateControl(Tagged(kHelpIA), "ImageAdj.htm");
  RunTimeAddNewControl(help);
}

void ImageAdjustmentWnd::terminate() {
  // Pointers to boxes and lists are dropped before the base class takes the window's controls
  // down, so none is left pointing to a removed object.
  groupBoxes.clear();
  cmykGroupBox = nullptr;
  lists.clear();
  PopupWinInPanel::terminate();
}

int ImageAdjustmentWnd::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // The table name must be known before the base class sets up controls that look up their texts.
  TakeStringsTable(ppd);
  // The window's own constraint hash, before its lists build their menus.
  windowHash = std::make_unique<ConstraintMultimap>();
  if (ppd) {
    // The hash is filled from one of two sources: the CDF named by the PPD's attribute, or else
    // the PPD's own constraint lines.
    if (CDFKeyExist(ppd, kCDFAttributeName))
      GetXPPD(ppd, windowHash.get(), kImageOptionPDEName, kCDFAttributeName);
    else
      xSetxppd(ppd, windowHash.get());
  }
  // Set even when the hash is empty, so the lists check against this window's hash. The window
  // keeps the hash alive in windowHash for as long as they may read it.
  SetxppdPtr(windowHash.get());
  const int answer = PopupWinInPanel::InitializeUserPane(bundle, ppd);
  DoGroupBoxHideCheck(ppd);
  InitializeUserPaneTitle(bundle);
  return answer;
}

int ImageAdjustmentWnd::ReInitializeUserPane() {
  const int answer = PopupWinInPanel::ReInitializeUserPane();
  // The title is set again only after a successful start, with the bundle remembered from the
  // first one.
  if (answer == 0) InitializeUserPaneTitle(pdeBundleRef);
  return answer;
}

int ImageAdjustmentWnd::ActivateWindow() {
  if (!windowRef) return 0;
  // Values must be in the controls before conflicts are marked, and both before the modal run,
  // which holds this call until the window closes.
  SetCurrentValueToUI();
  SyncMarkedPPD();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

void ImageAdjustmentWnd::InitializePaneConstrains() {
  ImagePanel *panel = FindImagePanel(this);
  // The panel's advanced radio governs this window too: its disable table lists the window's
  // controls, so applying it again sets them to the radio's present state.
  if (auto *radio = dynamic_cast<GRadioButton *>(panel ? panel->getgraphicsadvanceSetRdioCtrl() : nullptr))
    radio->InitializeConstrains();
}

int ImageAdjustmentWnd::SycValueFromUI() { return PopupWinInPanel::SycValueFromUI(); }

void ImageAdjustmentWnd::SyncMarkedPPD() {
  if (ppd_file_t *ppd = GetCurrentPPD()) UpdateConflictsPanelControlFromPPD(ppd);
}

void ImageAdjustmentWnd::RestoreMarkedPPD() {
  ppd_file_t *ppd = GetCurrentPPD();
  // Four lists are RGB, input profile, gamma and temperature; CMYK and target paper make six.
  // Marks are restored only when the full set is there.
  const size_t expected = extraGroup == ExtraGroup::InvalidateColorProfile ? 4 : 6;
  if (!ppd || lists.size() != expected) return;
  for (BaseControl *list : lists)
    if (auto *popup = dynamic_cast<PPDPopupControl *>(list)) popup->RestorePPD(ppd);
  // Runs once after the loop, so conflicts are worked out from the complete set of restored marks
  // and not from a mixture.
  UpdateConflictsPanelControlFromPPD(ppd);
}

int ImageAdjustmentWnd::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  ImagePanel *panel = FindImagePanel(this);
  // In a colour mode without colour the whole window is left out of the summary, whatever its
  // lists hold.
  if (!panel || !panel->IsColorModeAvailable()) return 0;
  return PopupWinInPanel::GetSummaryText(dict, order);
}

void ImageAdjustmentWnd::DoGroupBoxHideCheck(ppd_file_t *ppd) {
  if (!cmykGroupBox || !cmykGroupBox->GetControlPtr() || !ppd) return;
  // One of the two keywords is enough to keep the box; it is hidden only when both are absent and
  // it would frame nothing.
  if (!CheckPPDKeyIsExist(ppd, "ZRCMYKCorrectionSTD") && !CheckPPDKeyIsExist(ppd, "ZRCMYKCorrectionTarget"))
    cmykGroupBox->GetControlPtr()->setHidden(true);
}

// ---------------------------------------------------------------------------
// Colour-balance window

void ColorBalanceWnd::CreatePanel(zor::ui::Window *window, const char *titleKey, const AccessInfo *targetAccess,
                                  const char *localizableAttr) {
  CreateWindow(window, titleKey);
  localizableAttribute = localizableAttr ? localizableAttr : "";
  const char *user = kPreferencesCurrentUser;
  auto addLabel = [&](int32_t tag, const char *key) {
    auto *label = new StaticTextEditControl();
    label->CreateControl(Tagged(tag), nullptr, nullptr, nullptr, user, nullptr, key);
    RunTimeAddNewControl(label);
  };
  addLabel(kTargetColorTitle, "Target Color Statics Text");
  for (int level = 0; level < 3; ++level) {
    // Level 2 gives title 3303 and scope label 3403, the tags the disable list uses for the high
    // level.
    addLabel(3301 + level, kDensityLevelTitleKeys[level]);
    addLabel(3401 + level, "Density Scope Statics Text");
  }
  auto *cancel = new GCancelButton();
  cancel->CreateControl(Tagged(kCancelCB), "Cancel Button Text");
  RunTimeAddNewControl(cancel);
  auto *ok = new GOKButton();
  ok->CreateControl(Tagged(kOKCB), "OK Button Text");
  RunTimeAddNewControl(ok);
  auto *restore = new GRestoreDefaultButton();
  restore->CreateControl(Tagged(kRestoreDefaultCB), "Restore Default Button Text");
  RunTimeAddNewControl(restore);
  auto *help = new GHelpButton();
  help->CreateControl(Tagged(kHelpCB), "ColorBalance.htm");
  RunTimeAddNewControl(help);

  auto *target = new ColorTargetListCtrl();
  target->CreateControl(Tagged(kTargetColor), &trgetcolorListIniData, &trgetcolorListConstrainInfo, targetAccess,
                        user);
  // Kept only when the view exists and tested before the hand-over; InitializePaneConstrains
  // relies on null meaning that there is no target list.
  targetList = target->GetControlPtr() ? target : nullptr;
  RunTimeAddNewControl(target);
  auto *adjust = new GCheckBox();
  adjust->CreateControl(Tagged(kAdjust), "ZRColorBalanceAdjustment", &adjustColorBalanceCboxIniData,
                        &adjustColorBalanceCboxCnstrnInfo, &kEmptyAccessInfo, user);
  adjustBox = adjust->GetControlPtr() ? adjust : nullptr;
  RunTimeAddNewControl(adjust);

  for (int level = 0; level < 3; ++level) {
    for (int color = 0; color < 4; ++color) {
      auto *field = new GTextEditCtrl();
      // A field gets no PPD keyword. The setting belongs to its stepper, and the constraint tables
      // keep the two numbers alike.
      field->CreateControl(Tagged(DensityField(level, color)), &densityIniDataText,
                           &densityNumberEditCnstrnInfo[level][color], &kEmptyAccessInfo, user, &densityFilterData);
      RunTimeAddNewControl(field);
    }
  }
  // Steppers: black first (summarised in monochrome too), then cyan,
  // magenta and yellow, each low, middle, high.
  for (int color = 0; color < 4; ++color) {
    for (int level = 0; level < 3; ++level) {
      GLittleArrayControl *stepper = color == 0 ? new GBlackLittleArrayControl() : new GLittleArrayControl();
      // Here colour is the outer loop, unlike for the fields, so the fourth stepper made is cyan
      // low, 3601, and not yellow low.
      stepper->CreateControl(Tagged(DensityStepper(level, color)), &densityIniData[level][color],
                             kDensityKeywords[level][color], &densityLittleArrayCnstrnInfo[level][color],
                             &kEmptyAccessInfo, user);
      RunTimeAddNewControl(stepper);
    }
  }
  auto *gradation = new GHIViewControl();
  // The fields and steppers name this view's tag in their update lists, so it follows each density
  // change.
  gradation->CreateControl(Tagged(kGradation), colorBalanceImageControlMapItem, kGradation);
  RunTimeAddNewControl(gradation);
}

int ColorBalanceWnd::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // Unlike the adjustment window, this one makes no hash of its own but borrows the panel's, which
  // must therefore outlive it. Both steps precede the base call, which sets up the controls.
  TakeStringsTable(ppd);
  // The window's lists check their PPD choices against the panel's hash.
  if (!Getxppd() && GetParentWnd()) SetxppdPtr(GetParentWnd()->Getxppd());
  return PopupWinInPanel::InitializeUserPane(bundle, ppd);
}

void ColorBalanceWnd::InitializePaneConstrains() {
  // Applying the target list's tables hides the fields and steppers of the other colours.
  if (targetList) targetList->InitializeConstrains();
}

int ColorBalanceWnd::SycValueFromUI() { return PopupWinInPanel::SycValueFromUI(); }

int ColorBalanceWnd::ActivateWindow() {
  if (!windowRef) return 0;
  SetCurrentValueToUI();
  // Done only on the first opening, and after the values are loaded, since the row to apply
  // depends on the selected target. The status change keeps later openings from repeating it.
  if (!IsActived()) {
    InitializePaneConstrains();
    ChangeActivedStatus();
  }
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

}  // namespace imageoptions
