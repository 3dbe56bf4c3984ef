// The buttons of the print-type panel and of its setup windows.
#include "PrintTypeControls.h"

#include <cstring>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "PrintTypeWindows.h"

namespace account {

// ---------------------------------------------------------------------------
// Buttons

bool PTSetupButton::UIEventHandler() {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (!list) return false;
  // The choice shown on screen is used, which need not be committed yet.
  const int value = list->ScreenValue();
  // Value 1 counts as handled without opening a window, whereas another value that has no window
  // returns false.
  if (value == 1) return true;
  PTSetupWindow *window = list->WindowForValue(value);
  if (!window) return false;
  window->ActivateWindow();
  return true;
}

bool PTDefaultButton::UIEventHandler() {
  if (!ctrlParentPanelPtr) return false;
  // Defaults must reach the screen before the commit, or the old screen values would be committed
  // again.
  ctrlParentPanelPtr->SetDefaultValueToUI();
  ctrlParentPanelPtr->SetValueFromUIToControl();
  return true;
}

bool PrintTypeHelpBtn::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  // Clearing first keeps a page from an earlier PPD from surviving. Every early return below
  // leaves the name empty, which makes a click do nothing.
  helpFile_.clear();
  if (!ppd) return true;
  ppd_attr_t *attr = nullptr;
  if (Edition().earlierGeneration) {
    attr = zor::ppd::FindAttribute(ppd, "ZRXPrintTypeSettings");
  } else {
    char keyword[100] = {};
    FixPPDKeywordAccordingToType(ppd, "ZRXPrintTypeSettings", keyword);
    attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  }
  if (!attr || !attr->value || !std::strchr(attr->value, '-')) return true;
  // A page part "P2" gives "SelectJobType_P2.htm".
  helpFile_ = "SelectJobType_" + GetAppResourceName(attr->value, 1) + ".htm";
  return true;
}

bool PrintTypeHelpBtn::UIEventHandler() {
  if (helpFile_.empty()) return true;
  GotoHelpPage(pluginBundle.get(), helpFile_.c_str(), nullptr, "Help Viewer Title for Job Accounting");
  return true;
}

void PrintTypeHelpBtn::ResetStatus() {
  // The base reset runs first so that the hiding below has the last word.
  BaseButton::ResetStatus();
  // The earlier generation keeps its help button in view.
  if (Edition().earlierGeneration) return;
  if (ControlPtr && ControlPtr->tag() == kPrintTypeHelpButtonTag) ControlPtr->setHidden(true);
}

// Works through the zero-terminated list in order and stops at the first control that is missing
// or refuses its default. Controls before it stay reset and later ones are untouched, so the order
// of the tags matters.
void ResetPanelControls(BasePrintPanel *panel, const int *tags) {
  if (!panel || !tags) return;
  for (const int *tag = tags; *tag; ++tag) {
    const int32_t id = *tag;
    BaseControl *control = panel->GetPanelControl(&id);
    if (!control || !control->SetDefaultValueToUI()) return;
    control->SimulationUIEventHandler();
  }
}

bool SetupWndOKButton::UIEventHandler() {
  auto *window = dynamic_cast<PTSetupWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  // The controls take over the screen contents first, so the checks below judge what the user
  // sees.
  window->SycValueFromUI();
  // The first failed check leaves the window open with nothing committed; the commit follows only
  // after every control has passed.
  if (auto *controls = window->getCtrlGroupArrayRef())
    for (BaseControl *c : *controls)
      if (c && (!c->PreInvalidateData() || !c->InvalidateData())) return false;
  window->SetValueFromUIToControl();
  PrintTypeZRPDE *panel = window->Panel();
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  // A print type without a window yields nullptr, which would equal a missing delayed-print
  // window; the second test rules that match out.
  if (list && list->WindowForValue(list->ScreenValue()) == panel->getDelayedPrintWndPtr() &&
      panel->getDelayedPrintWndPtr())
    panel->getDelayedPrintWndPtr()->setOKButtonStatus(true);
  window->CloseWindow();
  return true;
}

void SetupWndCancelButton::CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray) {
  BaseButton::CreateControl(view, titleKey);
  setupWndCancelButtonDefaultArray = defaultArray;
}

// Failed checks do not hold the window open here, as they do for OK. They make the panel's listed
// controls return to their defaults instead.
bool SetupWndCancelButton::UIEventHandler() {
  auto *window = dynamic_cast<PTSetupWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  bool valid = true;
  if (auto *controls = window->getCtrlGroupArrayRef())
    for (BaseControl *c : *controls)
      if (c && (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel())) {
        valid = false;
        break;
      }
  PrintTypeZRPDE *panel = window->Panel();
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  DelayedPrintWindow *delayed = panel ? panel->getDelayedPrintWndPtr() : nullptr;
  // Cancelling the delayed-print window before its OK status is set undoes the choice in the
  // panel. Once OK has set that status, a cancel with valid data leaves the panel alone.
  const bool delayedNeverConfirmed =
      list && delayed && list->WindowForValue(list->ScreenValue()) == delayed && !delayed->getOKButtonStatus();
  if (delayedNeverConfirmed || !valid) ResetPanelControls(panel, setupWndCancelButtonDefaultArray);
  window->CloseWindow();
  return true;
}

// Changes only what the window shows; unlike the panel's default button it does not commit, so OK
// is still needed.
bool SetupWndDefaultButton::UIEventHandler() {
  if (!ctrlParentPanelPtr) return false;
  ctrlParentPanelPtr->SetDefaultValueToUI();
  return true;
}

}  // namespace account
