// The edit window's Choose button: the picture chooser and the picture
// name it fills in.

#include "WMEditControls.h"

#include "WMEditSupport.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace watermark {

using wmedit::EditWindow;

void WMEditWndChooseFileBut::CreateControl(zor::ui::View* view, const ConstrainArray* constrain,
                                           zor::ui::Window* window, const char* titleKey) {
  BaseButton::CreateControl(view, titleKey);
  StoreRecords(constrain, nullptr, nullptr);
  // The chooser sheet is attached to this window, and setImageByLocation reports failure while it
  // is null.
  parentWindow = window;
  imageLocaltion.clear();
}

bool WMEditWndChooseFileBut::UIEventHandler() {
  zor::ui::OpenPanel panel;
  const char* home = std::getenv("HOME");
  panel.setDirectory(home ? home : "");
  panel.setAllowedFileTypes({"tiff", "tif", "jpg", "jpeg", "jpe", "gif", "bmp", "BMPf"});
  panel.setCanChooseFiles(true);
  // The handler reads the path from the local panel by reference, so the sheet must be finished
  // before this function returns.
  panel.beginSheetModalForWindow(parentWindow, [this, &panel](int code) { openPanelDidEnd(code, panel.path()); });
  return true;
}

void WMEditWndChooseFileBut::openPanelDidEnd(int returnCode, const std::string& path) {
  if (returnCode != zor::ui::kModalResponseOK) return;
  // The path field holds 254 bytes of UTF-8: a longer path is refused
  // whole, never cut inside a character.
  if (path.size() >= 255 || !zor::text::IsValidUTF8(path)) return;
  imageLocaltion = path;
  // Calls the base handler by name, because this class's own UIEventHandler would open the chooser
  // again.
  if (setImageByLocation()) BaseControl::UIEventHandler();
}

// Succeeds even when there is no preview to refresh; only a missing parent window gives false.
bool WMEditWndChooseFileBut::setImageByLocation() {
  if (!parentWindow) return false;
  if (WatermarkEditPanel* w = EditWindow(this))
    if (BaseControl* preview = w->getWMViewCtrlPtr()) preview->Update();
  return true;
}

bool WMEditWndChooseFileBut::setExternalValueToData(const void* value, int size, int) {
  imageLocaltion.clear();
  if (value && size > 0) imageLocaltion.assign(static_cast<const char*>(value), static_cast<size_t>(size));
  // A stored path that is too long is shortened at a character boundary, not refused like a chosen
  // one. Passing c_str also drops whatever follows the first zero byte, such as the padding of a
  // fixed-size buffer.
  imageLocaltion = zor::text::CutUTF8(imageLocaltion.c_str(), 254);
  return true;
}

bool WMEditWndChooseFileBut::SetDefaultValueToUI() {
  imageLocaltion.clear();
  return true;
}

int WMEditWndChooseFileBut::Update() {
  WatermarkEditPanel* w = EditWindow(this);
  // In text mode the preview does not depend on the picture, so it is left alone.
  if (w && w->textPictureIndex() == 1) setImageByLocation();
  return 0;
}

}  // namespace watermark
