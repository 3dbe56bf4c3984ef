/*
 * Runs a panel in a modal window of its own, and gives buttons and group boxes their localized
 * titles. The window is initialised once with a bundle and a PPD, which it keeps so that each
 * ActivateWindow can refresh controls, title and handlers without being given them again.
 * ActivateWindow then blocks in the modal loop until DeactivateWindow stops it.
 */
#include "CommonSource/PDEBase/PopupWinInPanel.h"

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/modal/Modal.h"

namespace pdebase {

void PopupWinInPanel::CreateWindow(zor::ui::Window *window, const char *titleKey) {
  CreatePanel(window);
  winTitleTextRef = titleKey ? titleKey : "";
  isActived = false;
}

int PopupWinInPanel::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (Form().subWindowSecondInitialisation) {
    // The whole panel set-up (table, controls, handlers, child windows,
    // PPD constraints), the title, then the controls once more from fresh
    // value blocks.
    BasePrintPanel::InitializeUserPane(bundle, ppd);
    InitializeUserPaneTitle(bundle);
    InitializeUserPaneControl(bundle, ppd);
    pdeBundleRef = bundle;
    currentPPD = ppd;
    SetControlEventHandler();
    return 0;
  }
  // The table name has to be known before the title is set, since the title lookup below may use
  // it.
  if (LocalizeTableName.empty() && ppd) LocalizeTableName = LocalizeTableNameFromPPD(ppd);
  InitializeUserPaneTitle(bundle);
  InitializeUserPaneControl(bundle, ppd);
  pdeBundleRef = bundle;
  currentPPD = ppd;
  SetControlEventHandler();
  return 0;
}

int PopupWinInPanel::ReInitializeUserPane() {
  // Depends on the bundle and PPD saved by InitializeUserPane, which must therefore have run
  // first.
  ReInitializeUserPaneControl(pdeBundleRef, currentPPD);
  ReInitializeUserPaneTitle();
  SetControlEventHandler();
  return 0;
}

int PopupWinInPanel::ActivateWindow() {
  if (!windowRef) return 0;
  // Controls are rebuilt before values are loaded into them, and all of it happens before the
  // modal call, which does not return while the window is in use.
  ReInitializeUserPane();
  SetUIDataToIniData();
  SetCurrentValueToUI();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

int PopupWinInPanel::DeactivateWindow() {
  // The loop is stopped even when there is no window to close.
  zor::ui::stopModal();
  if (windowRef) windowRef->close();
  return 0;
}

bool PopupWinInPanel::InitializeUserPaneTitle(zor::Bundle *bundle) {
  if (winTitleTextRef.empty() || !bundle) return false;
  // The earlier form takes the title from the window's own table.
  std::string title = LocalizedStringOrNoTranslation(bundle, winTitleTextRef.c_str(),
                                                     Form().controlsUsePPDTable ? LocalizeTableName : std::string());
  if (title.empty()) return false;
  if (windowRef) windowRef->setTitle(title);
  return true;
}

void PopupWinInPanel::ReInitializeUserPaneTitle() { InitializeUserPaneTitle(pdeBundleRef); }

int PopupWinInPanel::SycValueFromUI() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && c->GetControlPtr()) c->GetValueFromUI();
  return 0;
}

const std::string *PopupWinInPanel::GetCurrentPrinterString() const {
  // A window opened from another panel reports that panel's printer, and its own only when it has
  // no parent.
  if (pParentPane) return pParentPane->GetCurrentPrinterString();
  return BasePrintPanel::GetCurrentPrinterString();
}

// ---------------------------------------------------------------------------

void BaseButton::CreateControl(zor::ui::View *view) {
  BaseControl::CreateControl(view);
  controlTitleStrRef.clear();
}

void BaseButton::CreateControl(zor::ui::View *view, const char *titleKey) {
  // This has to come before the key is stored, because it clears the title key.
  CreateControl(view);
  controlTitleStrRef = titleKey ? titleKey : "";
}

bool BaseButton::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  // Here a base failure stops the work, whereas InitializeCtrl ignores the base result and tries
  // the title anyway.
  if (!BaseControl::ReInitializeCtrl(bundle, ppd)) return false;
  return InitializeTitle(bundle);
}

bool BaseButton::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseControl::InitializeCtrl(bundle, ppd);
  const bool titled = InitializeTitle(bundle);
  // With earlierSmallControls set, a button without a title still counts as initialised.
  return Form().earlierSmallControls ? true : titled;
}

bool BaseButton::InitializeTitle(zor::Bundle *bundle) {
  if (controlTitleStrRef.empty() || !bundle) return false;
  std::string title = LocalizedString(bundle, controlTitleStrRef.c_str());
  if (title.empty()) return false;
  if (ControlPtr) ControlPtr->setTitle(title);
  return true;
}

// ---------------------------------------------------------------------------

void GroupBoxControl::CreateControl(zor::ui::View *box, const char *titleKey) {
  // The view is stored directly, without calling BaseControl::CreateControl, so any set-up added
  // there will not reach group boxes.
  ControlPtr = box;
  controlTitleStrRef = titleKey ? titleKey : "";
}

bool GroupBoxControl::InitializeTitle(zor::Bundle *bundle) {
  if (controlTitleStrRef.empty() || !bundle) return false;
  std::string title = LocalizedStringOrNoTranslation(bundle, controlTitleStrRef.c_str(), std::string());
  // An empty translation leaves the box's present title in place.
  if (title.empty()) return false;
  if (ControlPtr) ControlPtr->setTitle(title);
  return true;
}

}  // namespace pdebase
