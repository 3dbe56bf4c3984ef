#pragma once
// ErrMsgWindow: a small modal window that shows one localised message and
// an OK button that ends it. The window object is a custom object of the
// panel's nib (outlets ErrMsgWndWarning and ErrMsgWndOKButton) or is handed
// its views by the code that creates it.

#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"

namespace pdebase {

// The OK button: ends the window's modal run and closes it.
class ErrWndOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class ErrMsgWindow : public BasePrintPanel {
 public:
  ErrMsgWindow();
  std::string className() const override { return "ErrMsgWindow"; }

  // The library's creation, then the OK control on ErrMsgWndOKButton with
  // the title key "PT Message OK Btn".
  void CreatePanel(zor::ui::Window *window) override;
  void SetPanelControlPtr(zor::ui::Window *window) override;
  // Shows the localised text of messageKey ("no translation" when the
  // window's table has none) and runs the window modally.
  virtual void Present(zor::Bundle *bundle, const char *messageKey);
  virtual int RunModel();

  void SetViews(zor::ui::View *message, zor::ui::View *okButton) {
    ErrMsgWndWarning = message;
    ErrMsgWndOKButton = okButton;
  }
  zor::ui::View *GetMessageView() const { return ErrMsgWndWarning; }

 protected:
  zor::ui::View *ErrMsgWndWarning = nullptr;
  zor::ui::View *ErrMsgWndOKButton = nullptr;
  ErrWndOKButton *ErrMsgWndOKBtn = nullptr;
};

}  // namespace pdebase
