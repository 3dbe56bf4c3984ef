/*
 * Runs the accounting panel's popups and buttons and the effect they have on each other. A control
 * reaches its siblings by casting its parent to the accounting panel, so each lookup has to cope
 * with a null panel. The manage-type list keeps the account mode, which the settings button reads
 * to pick a window. The account-info choice and the prompt value together give the case list its
 * case, and that list's Update() in turn enables or disables the manage-type list and the settings
 * button. Item positions are 0-based in the popups but 1-based in stored values, so conversions by
 * one appear throughout.
 */
#include "JBAControls.h"

#include <cstdio>

#include "CommonSource/PDEBase/Utility.h"
#include "JBAPanel.h"
#include "JBATables.h"
#include "platform/identity/Identity.h"

namespace account {

// A null parent gives null as well, because dynamic_cast passes null through; callers need one
// test for both situations.
JBAZRPDE *AccountingPanelOf(BasePrintPanel *parent) { return dynamic_cast<JBAZRPDE *>(parent); }

namespace {

bool HasPrompt(BasePrintPanel *parent) {
  JBAZRPDE *panel = AccountingPanelOf(parent);
  return panel && panel->checkIsCostomizeUserPromptExist();
}

// A list's summary line: the localised title mapped to the localised item.
void AddListSummary(BaseControl *c, zor::Bundle *bundle, const std::string &table, const std::string &titleKey,
                    const ListCtrlIniData *ini, int item, SummaryDictionary *dict, SummaryOrder *order) {
  // item is 1-based, so 0 stands for no selection and adds nothing. The dictionary and the order
  // list are filled together or not at all.
  if (!dict || !order || titleKey.empty() || !ini || !ini->itemKeys || item < 1) return;
  int count = 0;
  while (ini->itemKeys[count]) ++count;
  // itemKeys ends with a null entry. With two keys count is 2: item 2 reads itemKeys[1], while
  // item 3 is dropped here before it could read the terminator.
  if (item > count) return;
  (void)c;
  const std::string title = LocalizedStringOrNoTranslation(bundle, titleKey.c_str(), table);
  (*dict)[title] = LocalizedStringOrNoTranslation(bundle, ini->itemKeys[item - 1], table);
  order->push_back(title);
}

void DisableView(zor::ui::View *view) {
  if (view && view->isEnabled()) view->setEnabled(false);
}

}  // namespace

// For a list of two items "1" and "2" pass, while "0" and "3" are refused.
bool RememberedItemInRange(const ListCtrlIniData *ini, const char *text) {
  int32_t value = 0;
  if (!ini || !ini->itemKeys || !ParseStrictInt32(text, &value)) return false;
  int count = 0;
  while (ini->itemKeys[count]) ++count;
  return value >= 1 && value <= count;
}

// ---------------------------------------------------------------------------
// Manage-type list

void JBAListCtrl::CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const AccessInfo *access,
                                const char *user, const int32_t *const *adminControls, const char *summaryKey) {
  PopupControl::CreateControl(view, iniData, nullptr, access, user);
  whichPreferenceKey = 1;
  adminControlList = adminControls;
  summaryTitleKey = summaryKey ? summaryKey : "";
}

bool JBAListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int chosen = popup ? popup->indexOfSelectedItem() : -1;
  // The popup index is 0-based and the stored value 1-based: index 0 with a stored 1 means no
  // change, and the work is skipped. With no selection the index is -1 and the mode keeps its last
  // value.
  if (ctrlUIDataBlkPtr && chosen + 1 != ctrlUIDataBlkPtr->intValue()) {
    if (chosen >= 0) whichPreferenceKey = chosen;
    PopupControl::UIEventHandler();
    // Must follow the assignment to whichPreferenceKey, which decides whether the administrator's
    // controls are disabled.
    InitializeConstrains();
  }
  if (!zor::isAdministrator()) DisableView(ControlPtr);
  return true;
}

bool JBAListCtrl::SimulationUIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int chosen = popup ? popup->indexOfSelectedItem() : -1;
  // Unlike the real event, this takes over the shown item without comparing it with the stored
  // value, so the mode matches the popup even when nothing was clicked.
  if (chosen >= 0) whichPreferenceKey = chosen;
  PopupControl::SimulationUIEventHandler();
  InitializeConstrains();
  if (!zor::isAdministrator()) DisableView(ControlPtr);
  // From 10.7 on the manage type comes with the printer's settings and is
  // not changed in the dialog, by anyone.
  if (SystemVersionCode() > kSysvUpTo106 && ControlPtr && ControlPtr->tag() == 1001) DisableView(ControlPtr);
  return true;
}

bool JBAListCtrl::ConvertFromPreferenceString(const char *text) {
  // The range check comes first, so a refused text never reaches the base class.
  return RememberedItemInRange(listctrlIniDataPtr, text) && PopupControl::ConvertFromPreferenceString(text);
}

void JBAListCtrl::InitializeConstrains() {
  const bool disable = !zor::isAdministrator() && whichPreferenceKey == 0;
  // The flag holds the state last applied, so the controls are touched only on a change. A
  // non-administrator going from item 0 to item 1 turns disable from true to false and the
  // controls are enabled once; a second call with item 1 returns here.
  if (disable == adminControlsDisabled) return;
  if (disable)
    DisableControlConstrains(adminControlList);
  else
    EnableControlConstrains(adminControlList);
  adminControlsDisabled = disable;
}

void JBAListCtrl::ResetStatus() {
  PopupControl::ResetStatus();
  // A flag left at true would make the next InitializeConstrains() return early and leave the
  // administrator's controls enabled after a reset. The account mode itself is kept.
  adminControlsDisabled = false;
}

int JBAListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  zor::Bundle *bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  const std::string table = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetLocalizeTableName() : std::string();
  // The mode is 0-based and the summary item 1-based, hence the + 1.
  AddListSummary(this, bundle, table, summaryTitleKey, listctrlIniDataPtr, whichPreferenceKey + 1, dict, order);
  return 0;
}

// ---------------------------------------------------------------------------
// Account-info title and list

int JBAInfoSettingStaticTextCtrl::DoSelfUpdate() {
  if (!HasPrompt(ctrlParentPanelPtr) && ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

void JBAInfoListCtrl::CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                                    const AccessInfo *access, const char *user, const char *summaryKey) {
  PopupControl::CreateControl(view, iniData, constrain, access, user);
  summaryTitleKey = summaryKey ? summaryKey : "";
}

int JBAInfoListCtrl::DoSelfUpdate() {
  if (!HasPrompt(ctrlParentPanelPtr) && ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

bool JBAInfoListCtrl::SimulationUIEventHandler() {
  PopupControl::SimulationUIEventHandler();
  if (!zor::isAdministrator()) DisableView(ControlPtr);
  return true;
}

bool JBAInfoListCtrl::ConvertFromPreferenceString(const char *text) {
  return RememberedItemInRange(listctrlIniDataPtr, text) && PopupControl::ConvertFromPreferenceString(text);
}

bool JBAInfoListCtrl::ConvertToTickectData(char *buffer) {
  if (!HasPrompt(ctrlParentPanelPtr)) {
    if (!buffer) return false;
    // Without the customised prompt the ticket still gets a value, "0", in place of the list's
    // item. The caller's buffer must hold kTicketBufferSize bytes, since no size is passed in.
    std::snprintf(buffer, kTicketBufferSize, "0");
    return true;
  }
  return PopupControl::ConvertToTickectData(buffer);
}

int JBAInfoListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  // HasPrompt() is true only for a non-null accounting panel, so the parent pointer needs no
  // further test below.
  if (!HasPrompt(ctrlParentPanelPtr) || !ctrlDataBlkPtr) return 0;
  zor::Bundle *bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  AddListSummary(this, bundle, ctrlParentPanelPtr->GetLocalizeTableName(), summaryTitleKey, listctrlIniDataPtr,
                 ctrlDataBlkPtr->intValue(), dict, order);
  return 0;
}

// ---------------------------------------------------------------------------
// Case list

int JBAInfoSetListCtrl::CurrentCase() const {
  const zor::ui::PopUpButton *popup = GetPopUpButton();
  const int sel = popup ? popup->indexOfSelectedItem() : -1;
  // A missing popup or an empty selection counts as case 1; index 7 is case 8.
  return sel < 0 ? 1 : sel + 1;
}

// Derives the case from the prompt value and the account-info item, then applies it to the sibling
// controls and to this list. Without the customised prompt or the account-info popup everything
// stays as it is.
int JBAInfoSetListCtrl::Update() {
  JBAZRPDE *panel = AccountingPanelOf(ctrlParentPanelPtr);
  if (!panel || !panel->checkIsCostomizeUserPromptExist()) return 0;
  JBAInfoListCtrl *info = panel->getjbaInfoListCtrlPtr();
  if (!info || !info->GetPopUpButton()) return 0;
  const int item = info->GetPopUpButton()->indexOfSelectedItem() + 1;
  const int theCase = JBACaseFor(panel->getCostomizeUserPromptValue(), item);

  BaseControl *manage = panel->getjobAcctTypeListCtrlPtr();
  BaseControl *button = panel->getjbaInfoWndPushCtrlPtr();
  zor::ui::View *manageView = manage ? manage->GetControlPtr() : nullptr;
  zor::ui::View *buttonView = button ? button->GetControlPtr() : nullptr;
  if (manageView && buttonView) {
    if (theCase == 8) {
      // Nothing to set: the input window fills itself at print time.
      DisableView(manageView);
      DisableView(buttonView);
    } else if (zor::isAdministrator()) {
      // Only an administrator gets the controls back when the case is no longer 8. On systems
      // after 10.6 the manage-type list is left out, because enabling it here would undo the lock
      // set in its SimulationUIEventHandler().
      if (SystemVersionCode() <= kSysvUpTo106 && !manageView->isEnabled()) manageView->setEnabled(true);
      if (!buttonView->isEnabled()) buttonView->setEnabled(true);
    }
  }
  // Popup and data block are set together so that they agree: case 8 selects index 7 and stores 8.
  if (zor::ui::PopUpButton *popup = GetPopUpButton()) popup->selectItemAtIndex(theCase - 1);
  if (ctrlUIDataBlkPtr) ctrlUIDataBlkPtr->setIntValue(theCase);
  return 0;
}

bool JBAInfoSetListCtrl::SetControlValueToUI() {
  bool ok = PopupControl::SetControlValueToUI();
  // Runs after the base class has shown the stored value, so the derived case wins. In the
  // opposite order an outdated stored case would replace it.
  Update();
  return ok;
}

bool JBAInfoSetListCtrl::ConvertToTickectData(char *buffer) {
  if (!HasPrompt(ctrlParentPanelPtr)) {
    if (!buffer) return false;
    std::snprintf(buffer, kTicketBufferSize, "0");
    return true;
  }
  return PopupControl::ConvertToTickectData(buffer);
}

// ---------------------------------------------------------------------------
// Buttons

bool JBADetailSettingBut::UIEventHandler() {
  JBAZRPDE *panel = AccountingPanelOf(ctrlParentPanelPtr);
  if (!panel) return true;
  // The mode is the manage-type list's 0-based item. It is -1 when that list does not exist, and
  // then no window opens.
  switch (panel->getAccountMode()) {
    case 1:
      if (panel->getjbaInfoWnd()) panel->getjbaInfoWnd()->ActivateWindow();
      break;
    case 0:
      if (panel->getjbaInfoAdminWnd()) panel->getjbaInfoAdminWnd()->ActivateWindow();
      break;
    default:
      break;
  }
  return true;
}

void JBAWndHelpButton::CreateControl(zor::ui::View *view, const char *helpKey) {
  BaseButton::CreateControl(view, nullptr);
  helpfilename = helpKey ? helpKey : "";
  // The page depends on the PPD, so it is worked out in InitializeCtrl(); until then a click finds
  // no page and returns false.
  realHelpfilename.clear();
}

bool JBAWndHelpButton::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  BasePrintPanel *owner = ctrlParentPanelPtr;
  // A window's button asks the panel that owns the window.
  while (owner && owner->GetParentWnd()) owner = owner->GetParentWnd();
  JBAZRPDE *panel = AccountingPanelOf(owner);
  (void)ppd;
  if (panel) realHelpfilename = panel->HelpPageFor(helpfilename.c_str());
  return true;
}

bool JBAWndHelpButton::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) { return InitializeCtrl(bundle, ppd); }

bool JBAWndHelpButton::UIEventHandler() {
  if (realHelpfilename.empty()) return false;
  zor::Bundle *bundle = pluginBundle.get();
  return GotoHelpPage(bundle, realHelpfilename.c_str(), nullptr, "Help Viewer Title for Job Accounting") ==
         zor::noErr;
}

}  // namespace account
