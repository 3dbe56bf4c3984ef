#pragma once
// The setup windows of the print-type panel: secure and sample (user name,
// document name, and the passcode for secure), delayed (start time) and
// mailbox (number and passcode). Each is a library window of the panel's
// nib; the user name and the document name are the panel's shared blocks,
// so every window shows what another committed.

#include <string>

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "LibraryNamespace.h"
#include "PrintTypeEdition.h"

namespace account {

class PrintTypeZRPDE;
class PTPWTextEditCtrl;
class PTListCtrlExt;

class PTSetupWindow : public PopupWinInPanel {
 public:
  explicit PTSetupWindow(PTWindowKind kind) : kind_(kind) {}
  std::string className() const override { return "PTSetupWindow"; }
  PTWindowKind Kind() const { return kind_; }

  // Shows the committed values (the first time also the document-name
  // constraints) and runs the window modally.
  int ActivateWindow() override;
  int InitializePaneConstrains();
  // Only while the panel's list shows this window's type.
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  PrintTypeZRPDE *Panel() const;
  bool getRUVPDFDriver() const { return bIsRUVPDFDriver; }
  // Ends the modal run and closes the window.
  void CloseWindow();

 protected:
  template <class T>
  T *Add(T *control) {
    const bool hasView = control->GetControlPtr() != nullptr;
    RunTimeAddNewControl(control);
    return hasView ? control : nullptr;
  }
  zor::ui::View *View(int tag) const;
  void AddTitle(int tag, const char *key);
  // The document-name titles, list and field, then the four buttons.
  void AddDocumentNameControls(int listTag, int fieldTag, int listTitleTag, int fieldTitleTag, bool mailbox);
  void AddButtons(int base);
  void AddToEncrypt(EncryptArray *encrypt, BaseControl *control);

  PTWindowKind kind_;
  bool bIsRUVPDFDriver = false;
  PTListCtrlExt *documentNameList_ = nullptr;
  // Rows of the document-name list's constraint table, kept with the window.
  int32_t documentNameTags_[2] = {};
  const int32_t *documentNameDisable_[3] = {};
  ControlIDList documentNameRows_[2] = {};
  ConstrainArray documentNameConstrain_{};
  int validateTags_[2] = {};
};

class SamplePrintWindow : public PTSetupWindow {
 public:
  SamplePrintWindow() : PTSetupWindow(PTWindowKind::Sample) {}
  std::string className() const override { return "SamplePrintWindow"; }
  void CreateWindow(zor::ui::Window *window, const char *titleKey, bool ruvPDFDriver);
  using PTSetupWindow::CreateWindow;
};

class SecurePrintWindow : public PTSetupWindow {
 public:
  SecurePrintWindow() : PTSetupWindow(PTWindowKind::Secure) {}
  std::string className() const override { return "SecurePrintWindow"; }
  void CreateWindow(zor::ui::Window *window, const char *titleKey, EncryptArray *encrypt, bool ruvPDFDriver);
  using PTSetupWindow::CreateWindow;
  PTPWTextEditCtrl *getSecurePasscodePtr() const { return passcode_; }

 private:
  PTPWTextEditCtrl *passcode_ = nullptr;
};

class DelayedPrintWindow : public PTSetupWindow {
 public:
  DelayedPrintWindow() : PTSetupWindow(PTWindowKind::Delayed) {}
  std::string className() const override { return "DelayedPrintWindow"; }
  void CreateWindow(zor::ui::Window *window, const char *titleKey) override;
  using PTSetupWindow::CreateWindow;
  void setOKButtonStatus(bool clicked) { bOKButtonIsClicked = clicked; }
  bool getOKButtonStatus() const { return bOKButtonIsClicked; }

 private:
  bool bOKButtonIsClicked = false;
};

class MailBoxPrintWindow : public PTSetupWindow {
 public:
  MailBoxPrintWindow() : PTSetupWindow(PTWindowKind::Mailbox) {}
  std::string className() const override { return "MailBoxPrintWindow"; }
  void CreateWindow(zor::ui::Window *window, const char *titleKey, EncryptArray *encrypt);
  using PTSetupWindow::CreateWindow;
};

}  // namespace account
