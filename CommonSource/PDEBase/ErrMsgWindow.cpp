/*
 * Shows one message in a modal window that its OK button ends. CreatePanel makes and registers the
 * button control, SetPanelControlPtr ties it to its view and action, and Present sets the text
 * before RunModel starts the modal run.
 */
#include "CommonSource/PDEBase/ErrMsgWindow.h"

#include "CommonSource/PDEBase/Utility.h"
#include "platform/modal/Modal.h"

namespace pdebase {

bool ErrWndOKButton::UIEventHandler() {
  BasePrintPanel *window = GetParentPanel();
  if (!window) return true;
  // The modal run is stopped only when it belongs to this window, so a click here cannot end
  // another window's run.
  if (zor::ui::modalWindow() && zor::ui::modalWindow() == window->GetWindowRef()) zor::ui::stopModal();
  if (window->GetWindowRef()) window->GetWindowRef()->close();
  return true;
}

ErrMsgWindow::ErrMsgWindow() {
  declareOutlet<zor::ui::View>("ErrMsgWndWarning", &ErrMsgWndWarning);
  declareOutlet<zor::ui::View>("ErrMsgWndOKButton", &ErrMsgWndOKButton);
}

void ErrMsgWindow::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  auto *ok = new ErrWndOKButton();
  ok->CreateControl(ErrMsgWndOKButton, "PT Message OK Btn");
  ErrMsgWndOKBtn = ok;
  RunTimeAddNewControl(ok);
}

void ErrMsgWindow::SetPanelControlPtr(zor::ui::Window *window) {
  BasePrintPanel::SetPanelControlPtr(window);
  // The control exists only once CreatePanel has made it.
  if (ErrMsgWndOKBtn) {
    ErrMsgWndOKBtn->SetControlPtr(ErrMsgWndOKButton);
    ErrMsgWndOKBtn->setTargetandAction();
  }
}

void ErrMsgWindow::Present(zor::Bundle *bundle, const char *messageKey) {
  if (ErrMsgWndWarning && messageKey)
    ErrMsgWndWarning->setTitle(LocalizedStringOrNoTranslation(bundle, messageKey, LocalizeTableName));
  RunModel();
}

int ErrMsgWindow::RunModel() {
  if (!windowRef) return zor::ui::kModalResponseCancel;
  return zor::ui::runModalForWindow(*windowRef);
}

}  // namespace pdebase
