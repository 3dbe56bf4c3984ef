/*
 * Runs the watermark pane of the print dialog, from choosing its nib to writing the job's print
 * settings. A PPD attribute names the nib, whose outlets must be filled before CreatePanel builds
 * the controls and the two windows on them. InitializeUserPane then loads the stored watermarks
 * into wmArrays, the lists shared by the pane and the print-settings code. Hiding the pane writes
 * those lists back to the store, while saving and printing first read the controls and then write
 * the chosen watermark as keys. Paper size and orientation are kept as members because the
 * watermark's position depends on them.
 */
#include "WaterMarkPanel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "WMControls.h"
#include "WMEditWindow.h"
#include "WMPreview.h"
#include "platform/log/Log.h"

namespace watermark {

using zor::ui::View;
using zor::ui::Window;

namespace {

constexpr const char* kPPDPageSizeMapping = "com.apple.print.PageToPaperMappingMediaName";

// A rectangle {0, 0, height, width} with the pane's clamps.
WMPaperRect Clamped(const zor::PaperRect& r) {
  // Each side is clamped on its own, so a sheet that is too tall keeps its width and its
  // proportions change. A side within its limit also keeps its original origin; only a clamped
  // side is moved to start at 0.
  WMPaperRect out{r.top, r.left, r.bottom, r.right};
  if (out.height() > kWMMaxPaperHeight) {
    out.top = 0;
    out.bottom = kWMMaxPaperHeight;
  }
  if (out.width() > kWMMaxPaperWidth) {
    out.left = 0;
    out.right = kWMMaxPaperWidth;
  }
  return out;
}

}  // namespace

// The outlets are declared here because LoadPanelNib passes this object to the nib loader as the
// owner. The strings must match the outlet names in the nib.
WaterMarkPanel::WaterMarkPanel(zor::pde::HostCallback* host) : host_(host) {
  initWithCallback(host);
  declareOutlet<View>("waterMarkView", &waterMarkView);
  declareOutlet<View>("defaultsBut", &defaultsBut);
  declareOutlet<View>("helpBut", &helpBut);
  declareOutlet<View>("versionString", &versionString);
  declareOutlet<View>("newBut", &newBut);
  declareOutlet<View>("editBut", &editBut);
  declareOutlet<View>("deleteBut", &deleteBut);
  declareOutlet<View>("printToFirstPageCBox", &printToFirstPageCBox);
  declareOutlet<View>("watermarkListTitle", &watermarkListTitle);
  declareOutlet<View>("watermarkList", &watermarkList);
  declareOutlet<View>("watermarkOptionListTitle", &watermarkOptionListTitle);
  declareOutlet<View>("watermarkOptionList", &watermarkOptionList);
  declareOutlet<Window>("waterMarkEditPanelRef", &waterMarkEditPanelRef);
  declareOutlet<Window>("wmAboutWindow", &wmAboutWindow);
}

// helpButCtrl and watermarkListPtr need no delete of their own: each was either registered with
// the panel or deleted at once when its view was missing. Clearing the arrays leaves no dangling
// pointers for the base class destructor, which runs after this one.
WaterMarkPanel::~WaterMarkPanel() {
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

// The bundle registered under the edition's identifier is preferred, with pluginBundle as the
// fallback. The result can be null, so LoadPanelNib and panelName test it.
zor::Bundle* WaterMarkPanel::bundle() const {
  if (auto b = zor::bundleWithIdentifier(Edition().bundleIdentifier)) return b.get();
  return pluginBundle.get();
}

std::string WaterMarkPanel::localized(const std::string& key) const {
  return LocalizedStringOrNoTranslation(bundle(), key.c_str(), std::string());
}

// ---------------------------------------------------------------------------
// Offering and nib

bool WaterMarkPanel::getPDEModeAndType(ppd_file_t* ppd) {
  if (!ppd) return false;
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXWatermarkSettings", keyword);
  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  if (!attr || !attr->value) return false;
  const std::string value = attr->value;
  // Only the first dash splits the value: "AB-2-x" gives mode "AB", type "2-x" and nib
  // "ZRWaterMark_AB". Without a dash the whole value is the mode and the type is empty. This must
  // succeed before LoadPanelNib, which does nothing while the nib name is empty.
  const size_t dash = value.find('-');
  currentProductMode = value.substr(0, dash);
  currentProductType = dash == std::string::npos ? std::string() : value.substr(dash + 1);
  currentPDENibFileName = "ZRWaterMark_" + currentProductMode;
  return true;
}

void WaterMarkPanel::LoadPanelNib() {
  if (topLevelObjs) return;
  zor::Bundle* b = bundle();
  if (!b || currentPDENibFileName.empty()) return;
  // The nib refers to WatermarkView by name, so the loader needs the class registered to create
  // it. The registry is static and is built on the first load only.
  static const zor::nib::ClassRegistry registry = [] {
    zor::nib::ClassRegistry r;
    r.registerClass<WatermarkView>("WatermarkView");
    return r;
  }();
  std::string error;
  if (zor::nib::loadNibNamedOnce(*b, currentPDENibFileName, this, &topLevelObjs, &registry, &error) != zor::noErr) {
    NoteNibFailure(error);
    zor::logging::SystemLogLine("WaterMarkPDE : cannot load the nib: " + error);
  }
}

View* WaterMarkPanel::panelView() { return LoadPanelView("panelView"); }

std::string WaterMarkPanel::panelName() {
  // The name is looked up once and kept, even when the result is "no translation", so a later
  // change of PPD does not alter it.
  if (name_) return *name_;
  std::string table;
  ppd_file_t* ppd = host_ ? host_->ppdFile() : nullptr;
  if (ppd_attr_t* attr = ppdFindAttr_ALT(ppd, Edition().localizableAttribute, nullptr))
    table = std::string("Localizable") + (attr->value ? attr->value : "");
  std::string out;
  zor::Bundle* b = bundle();
  if (!b || !b->findLocalizedString("PDE Title", table, &out)) out = "no translation";
  name_ = out;
  return out;
}

// ---------------------------------------------------------------------------
// Building the pane

template <class T>
T* WaterMarkPanel::addControl(T* control) {
  // Registration hands the control to the panel, which deletes it in its destructor. A control
  // must therefore not be deleted elsewhere once it has been added.
  RunTimeAddNewControl(control);
  return control;
}

void WaterMarkPanel::CreatePanel(Window* window) {
  BasePrintPanel::CreatePanel(window);
  curPaperSize = WMPaperRect();
  zor::PaperRect paper;
  if (host_ && zor::getUnadjustedPaperRect(host_->pageFormat(), &paper) == zor::noErr) curPaperSize = Clamped(paper);
  getOrientation();
  CreatePanelForCommentCtrl();
  CreatePanelForWatermarkCtrl();
  // The lists start empty here and are filled by GetWMArrayValue in InitializeUserPane, after the
  // printer's settings are known.
  for (auto& list : wmArrays) list.clear();
}

void WaterMarkPanel::CreatePanelForCommentCtrl() {
  auto* restore = new WMDefaultButton;
  restore->CreateControl(defaultsBut, "WM RESTORE Btn");
  addControl(restore);
  helpButCtrl = new WMHelpButton;
  helpButCtrl->CreateControl(helpBut, "WatermarkMain.htm");
  // A button without a view is dropped before it is registered, so the destructor cannot delete it
  // twice. The null pointer then tells shouldShowHelp that the pane has no help button.
  if (!helpButCtrl->GetControlPtr()) {
    delete helpButCtrl;
    helpButCtrl = nullptr;
  } else {
    addControl(helpButCtrl);
  }
  // The version label: a constraint-cache file the PPD names but that
  // cannot be read marks the version with a final point.
  bool cdf = true;
  if (ppd_attr_t* attr = ppdFindAttr_ALT(host_ ? host_->ppdFile() : nullptr, kCDFAttributeName, nullptr);
      attr && attr->value)
    cdf = CDFFileReadable(attr->value);
  auto* version = new VersionStringSText;
  version->CreateControl(versionString, nullptr, cdf);
  addControl(version);
}

void WaterMarkPanel::CreatePanelForWatermarkCtrl() {
  auto* newButton = new WMNewButton;
  newButton->CreateControl(newBut, "WM New Watermark Btn");
  addControl(newButton);
  auto* editButton = new WMEditButton;
  editButton->CreateControl(editBut, "WM Edit Watermark Btn");
  addControl(editButton);
  auto* deleteButton = new WMDeleteButton;
  deleteButton->CreateControl(deleteBut, "WM Delete Watermark Btn");
  addControl(deleteButton);
  auto* listTitle = new StaticTextEditControl;
  listTitle->CreateControl(watermarkListTitle, nullptr, nullptr, nullptr, nullptr, nullptr, "WM List Title Text");
  addControl(listTitle);
  watermarkListPtr = new WMOptionListCtrl;
  watermarkListPtr->CreateControl(watermarkList, &wmLboxIniData, &wmLboxCnstrnInfoPtr, &wmWndLCtrlAccessInfo(),
                                  "WM List Summary String", nullptr);
  // As with the help button, a list without a view is deleted before registration and its pointer
  // cleared. SetValueToTicketForWatermarkCtrl tests that pointer and writes no watermark keys when
  // it is null.
  if (!watermarkListPtr->GetControlPtr()) {
    delete watermarkListPtr;
    watermarkListPtr = nullptr;
  } else {
    addControl(watermarkListPtr);
  }
  auto* optionTitle = new StaticTextEditControl;
  optionTitle->CreateControl(watermarkOptionListTitle, nullptr, nullptr, nullptr, nullptr, nullptr,
                             "WM Option List Title Text");
  addControl(optionTitle);
  auto* optionList = new WMListCtrl;
  optionList->CreateControl(watermarkOptionList, &wmWndOptionLCtrlIniDataBlock, nullptr, &wmWndOptionLCtrlAccessInfo(),
                            "WM Option List Summary String", nullptr);
  addControl(optionList);
  auto* firstPage = new WMCheckBox;
  firstPage->CreateControl(printToFirstPageCBox, &wmWndCboxIniData, nullptr, &wmWndCboxAcssInfo(), nullptr);
  addControl(firstPage);

  // The two windows are optional: each panel object is made only if the nib supplied its window,
  // so waterMarkEditPanel and wmAboutWindowPtr are not set here otherwise.
  if (waterMarkEditPanelRef) {
    waterMarkEditPanel = new WatermarkEditPanel;
    waterMarkEditPanel->CreateWindow(waterMarkEditPanelRef, "Watermark Edit Windows Title String");
    RunTimeAddNewWindow(waterMarkEditPanel);
  }
  if (wmAboutWindow) {
    wmAboutWindowPtr = new WMAboutWindow;
    wmAboutWindowPtr->CreatePanel(wmAboutWindow, "Watermark About Windows Title String");
    RunTimeAddNewWindow(wmAboutWindowPtr);
  }
}

// ---------------------------------------------------------------------------
// Restore, show, hide, save

bool WaterMarkPanel::restoreValuesAndReturnError(zor::pde::Error*) { return SimulationOpenPDE("SimulationOpenPDE"); }

int WaterMarkPanel::InitializeUserPane(zor::Bundle* bundle, ppd_file_t* ppd) {
  // The watermark list fills its menu from the store: the store of the
  // settings' printer is loaded first.
  if (host_) SetCurrentPrintSettings(host_->printSettings(), ppd, host_, host_->printSession());
  GetWMArrayValue();
  return BasePrintPanel::InitializeUserPane(bundle, ppd);
}

bool WaterMarkPanel::willShow() {
  // The window is looked up when the pane is shown and kept once found. If the view is not in a
  // window yet, the next show tries again.
  if (!windowRef && waterMarkView) windowRef = waterMarkView->window();
  Open();
  return BasePrintPanel::willShow();
}

bool WaterMarkPanel::shouldHide() {
  // The lists are written to the store whenever the pane is hidden, whether or not the job is
  // printed. Hiding is never refused.
  SetWMArrayValue();
  return true;
}

void WaterMarkPanel::writeKeys() {
  // Without the nib's view there are no controls to read, so the values already held are used as
  // they are.
  if (waterMarkView) SetValueFromUIToControl();
}

bool WaterMarkPanel::saveValuesAndReturnError(zor::pde::Error*) {
  // The controls are read first because SetValueToTicket works from the held values, not from the
  // screen. Its result is not passed on: a save fails only when there are no print settings to
  // write to.
  writeKeys();
  zor::PrintSettings* settings = host_ ? host_->printSettings() : nullptr;
  if (!settings) return false;
  SetValueToTicket(settings, false);
  return true;
}

bool WaterMarkPanel::shouldPrint() {
  // The help book's answer matters to a restore only.
  if (bFirstInitialzePDE) (void)SimulationOpenPDE("SimulationOpenPDE");
  return saveValuesAndReturnError(nullptr);
}

bool WaterMarkPanel::shouldShowHelp() {
  if (!helpButCtrl) return true;
  // The answer is inverted: a handler that reports success makes this return false, so the host
  // does not show help as well. A pane without the button returns true and leaves help to the
  // host.
  return !helpButCtrl->UIEventHandler();
}

zor::pde::SummaryInfo WaterMarkPanel::summaryInfo() {
  zor::pde::SummaryInfo info;
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

// ---------------------------------------------------------------------------
// Page format

unsigned WaterMarkPanel::getOrientation() {
  int o = 0;
  // A value outside 1 to 4, or a failed read, keeps the previous orientation. The position code
  // treats 2 and 4 as turned and swaps the paper's sides for them.
  if (host_ && zor::getOrientation(host_->pageFormat(), &o) == zor::noErr && o >= 1 && o <= 4)
    orientation = static_cast<unsigned>(o);
  return orientation;
}

void WaterMarkPanel::PMGetPhysicalPaperSize(WMPaperRect* rect) {
  if (!rect) return;
  *rect = WMPaperRect();
  // The page size marked in the PPD comes first and the page format is used only when there is
  // none. If neither can be read, the rectangle keeps its default value. The sides are not turned
  // here; the caller combines them with the orientation.
  ppd_file_t* ppd = host_ ? host_->ppdFile() : nullptr;
  ppd_choice_t* marked = ppd ? zor::ppd::MarkedChoice(ppd, "PageSize") : nullptr;
  ppd_size_t* size = marked ? zor::ppd::PageSize(ppd, marked->choice) : nullptr;
  if (marked && size) {
    // The page size's own width and length: the imageable area's edges add
    // up to the paper only when its margins are equal.
    rect->bottom = size->length;
    rect->right = size->width;
    std::string mapping;
    // host_ needs no test of its own here: a marked choice exists only when a PPD was obtained
    // from it.
    if (std::strcmp(marked->choice, "Custom") == 0 && host_->printSettings() &&
        zor::printSettingsGetValue(host_->printSettings(), kPPDPageSizeMapping, &mapping) == zor::noErr) {
      // "<7 characters><width>x<height>"; without an "x" the page size's
      // values stay.
      const size_t x = mapping.find('x');
      // For "ABCDEFG595x842" the x is at position 10, so the width is the 3 characters from
      // position 7, 595, and the height is 842. Requiring a position above 7 guarantees at least
      // one character of width and skips values whose first x falls within the prefix.
      if (x != std::string::npos && x > 7) {
        rect->right = std::strtod(mapping.substr(7, x - 7).c_str(), nullptr);
        rect->bottom = std::strtod(mapping.c_str() + x + 1, nullptr);
      }
    }
    return;
  }
  zor::PaperRect paper;
  if (host_ && zor::getUnadjustedPaperRect(host_->pageFormat(), &paper) == zor::noErr) {
    // Only this fallback is clamped to the pane's limits; a size from the PPD is used in full.
    // Copying height and width instead of the edges drops any origin other than 0.
    const WMPaperRect c = Clamped(paper);
    rect->bottom = c.height();
    rect->right = c.width();
  }
}

}  // namespace watermark
