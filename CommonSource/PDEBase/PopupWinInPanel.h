#pragma once
// Sub-windows and buttons: PopupWinInPanel is the base of every modal setup
// window of a panel (itself a panel, added to its owner as a child window);
// BaseButton is the control base of push buttons; GroupBoxControl gives a
// box its localised title.

#include <string>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

class PopupWinInPanel : public BasePrintPanel {
 public:
  std::string className() const override { return "PopupWinInPanel"; }

  // (window of the panel's nib, title key or null)
  virtual void CreateWindow(zor::ui::Window *window, const char *titleKey);
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual int ReInitializeUserPane();
  virtual int ActivateWindow();
  virtual int DeactivateWindow();
  virtual bool InitializeUserPaneTitle(zor::Bundle *bundle);
  virtual void ReInitializeUserPaneTitle();
  virtual int SycValueFromUI();
  bool IsActived() const { return isActived; }
  void ChangeActivedStatus() { isActived = true; }
  void ChangeActivedStatus(bool flag) { isActived = flag; }
  // The owning panel's printer text.
  const std::string *GetCurrentPrinterString() const override;

  ppd_file_t *GetWindowPPD() const { return currentPPD; }

 protected:
  std::string winTitleTextRef;  // empty: the nib's title stays
  ppd_file_t *currentPPD = nullptr;
  bool isActived = false;
};

class BaseButton : public BaseControl {
 public:
  void CreateControl(zor::ui::View *view) override;
  virtual void CreateControl(zor::ui::View *view, const char *titleKey);
  bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual bool InitializeTitle(zor::Bundle *bundle);

 protected:
  std::string controlTitleStrRef;  // empty: the nib's title stays
};

class GroupBoxControl {
 public:
  virtual ~GroupBoxControl() = default;
  virtual void CreateControl(zor::ui::View *box, const char *titleKey);
  virtual bool InitializeTitle(zor::Bundle *bundle);
  zor::ui::View *GetControlPtr() const { return ControlPtr; }

 protected:
  zor::ui::View *ControlPtr = nullptr;
  std::string controlTitleStrRef;
};

}  // namespace pdebase
