// The passcode confirmation window (AboutWindow) and its buttons.
#include "PrintTypeControls.h"

#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "platform/modal/Modal.h"

namespace account {

// ---------------------------------------------------------------------------
// Passcode confirmation window

void AboutWndOKButton::CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray) {
  // Only the pointer to the tag list is kept, so the array must outlive the button.
  BaseButton::CreateControl(view, titleKey);
  aboutWndOkButtonDefaultArray = defaultArray;
}

// The controls reset belong to the panel that owns the window, not to the window. Without a
// window, ResetPanelControls receives nullptr and does nothing.
void AboutWndOKButton::AboutWndSetDefaultValueToUI() {
  BasePrintPanel *window = ctrlParentPanelPtr;
  ResetPanelControls(window ? window->GetParentWnd() : nullptr, aboutWndOkButtonDefaultArray);
}

bool AboutWndOKButton::UIEventHandler() {
  auto *window = dynamic_cast<AboutWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  AboutWndSetDefaultValueToUI();
  window->CloseWindow();
  if (PrintTypeZRPDE *panel = PrintTypePanelOf(window)) panel->setJobStatus(kPrintTypeJobStatusPrint);
  return true;
}

// Unlike OK, cancelling resets no controls. It moves the keyboard focus to the panel's setup
// button, when that has a view in a window, and then records the cancelled status.
bool AboutWndCancelButton::UIEventHandler() {
  auto *window = dynamic_cast<AboutWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  if (PrintTypeZRPDE *panel = PrintTypePanelOf(window)) {
    const int32_t setup = kSetupButtonTag;
    if (BaseControl *button = panel->GetPanelControl(&setup))
      if (zor::ui::View *view = button->GetControlPtr())
        if (zor::ui::Window *w = view->window()) w->makeFirstResponder(view);
    panel->setJobStatus(kPrintTypeJobStatusCancelled);
  }
  window->CloseWindow();
  return true;
}

namespace {
// Zero-terminated, as ResetPanelControls expects; 101 is looked up in the owning panel.
const int kAboutResetTags[] = {101, 0};
constexpr int kAboutMessageTag = 204;
constexpr int kAboutIconTag = 203;
constexpr int kAboutOKTag = 201;
constexpr int kAboutCancelTag = 202;
}  // namespace

// Without a window only the base part is created, and no message or buttons are added.
void AboutWindow::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  if (!window) return;
  if (auto *icon = dynamic_cast<zor::ui::ImageView *>(window->viewWithTag(kAboutIconTag))) {
    zor::ui::Image image;
    // Without a plug-in bundle the path stays unset, yet the image is still assigned.
    if (pluginBundle) image.path = pluginBundle->resourcesPath() + "/AlertIcon.png";
    icon->setImage(image);
  }
  auto *message = new PTStaticTextEditControl();
  message->CreateControl(window->viewWithTag(kAboutMessageTag), "Message61");
  RunTimeAddNewControl(message);
  auto *ok = new AboutWndOKButton();
  // Only OK receives the reset list, because only its handler puts panel controls back to their
  // defaults.
  ok->CreateControl(window->viewWithTag(kAboutOKTag), "PT Message OK Btn", kAboutResetTags);
  RunTimeAddNewControl(ok);
  auto *cancel = new AboutWndCancelButton();
  cancel->CreateControl(window->viewWithTag(kAboutCancelTag), "PT Message CANCEL Btn");
  RunTimeAddNewControl(cancel);
}

// Returns 0 without a window, otherwise the result of the modal run, which both buttons end
// through CloseWindow.
int AboutWindow::RunModel() {
  if (!windowRef) return 0;
  return zor::ui::runModalForWindow(*windowRef);
}

void AboutWindow::CloseWindow() {
  // Stops the modal session only if it belongs to this window, then takes the window off the
  // screen.
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

}  // namespace account
