#pragma once
// The print-type panel: normal, secure, sample, delayed or mailbox
// printing. One pop-up list of print types (the edition's menu), a setup
// button that opens the shown type's window, a restore button, a hidden
// help button and version label, the four setup windows, the error window
// and the passcode confirmation window. The panel owns the three blocks its
// windows share (user name, document-name type, document name), remembers
// and writes them itself, and publishes the print type per printer under
// PrintTypeReference for the other panels.

#include <memory>
#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/ErrMsgWindow.h"
#include "LibraryNamespace.h"
#include "PrintTypeEdition.h"
#include "ProductInfo.h"
#include "platform/pde/PDEProtocol.h"

namespace account {

class PTListCtrl;
class PTSetupWindow;
class SamplePrintWindow;
class SecurePrintWindow;
class DelayedPrintWindow;
class MailBoxPrintWindow;
class AboutWindow;
class PrintTypeHelpBtn;

// Print decisions of the print command.
constexpr int kPrintTypeJobStatusPrint = 2001;
constexpr int kPrintTypeJobStatusCancelled = 2002;

class PrintTypeZRPDE : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit PrintTypeZRPDE(zor::pde::HostCallback *host);
  ~PrintTypeZRPDE() override;
  std::string className() const override { return "PrintTypeZRPDE"; }

  // ---- Print dialog side ----
  zor::ui::View *panelView() override;
  std::string panelViewError() override { return ViewLoadError(); }
  std::string panelName() override;
  std::string panelKind() override;
  std::vector<std::string> supportedPPDOptionKeys() override { return {}; }
  bool willShow() override;
  bool shouldPrint() override;
  bool shouldShowHelp() override;
  bool saveValuesAndReturnError(zor::pde::Error *error) override;
  bool restoreValuesAndReturnError(zor::pde::Error *error) override;
  zor::pde::SummaryInfo summaryInfo() override;

  // ---- Set by the plug-in ----
  void setFirstInitialize(bool flag) { bFirstInitialzePDE = flag; }
  void setPDEType(int type);
  int getPDEType() const { return pdeType; }
  // The document-name list's default item for the panel's product type: 2
  // (the name is entered) where the edition says so, else 1 (automatic).
  int32_t DefaultDocumentNameType() const;
  // The RUV PDF-driver mode: kept only where the edition has it.
  void setIsRUVPDFDriver(bool flag);
  bool getRUVPDFDriver() const { return ruvPDFDriver; }
  const ProductInfo *getPTProductInfoPtr() const;
  int getPTProductInfoCont() const;
  const char *getPDENibFileNamePrintType() const;

  // ---- Asked by controls and windows ----
  ppd_file_t *getPPDFile();
  PTListCtrl *getPrintTypeListCtrlPtr() const { return PrintTypeListCtrl; }
  SecurePrintWindow *getSecurePrintWndPtr() const { return ptSecurePrintWindow; }
  SamplePrintWindow *getSamplePrintWndPtr() const { return ptSamplePrintWindow; }
  DelayedPrintWindow *getDelayedPrintWndPtr() const { return ptDelayedPrintWindow; }
  MailBoxPrintWindow *getMailBoxPrintWndPtr() const { return ptMailBoxPrintWindow; }
  PTSetupWindow *WindowFor(PTWindowKind kind) const;
  AboutWindow *getPassCodeAboutWndPtr() const { return passCodeAboutWnd; }
  ErrMsgWindow *GetErrMsgPanel() const { return ErrMsgWndCtrl; }
  bool IsPPDkeyPassCodeExist() const { return bPPDkeyPassCodeExist; }
  void setJobStatus(int status) { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  DataBlk *getPrintTypeUserNameDataBlk() const { return printTypeusernameDataBlkPtr.get(); }
  int32_t *getPrintTypeDocumentListDataBlk() const { return documentlistDataBlkPtr.get(); }
  DataBlk *getPrintTypeDocumentNameDataBlk() const { return documentnameeditDataBlkPtr.get(); }
  EncryptArray *getEncryptArray() { return &kbwControlIDArray; }

  // Reads every panel control from the screen and validates them in order.
  bool ValidateUserPane();
  // The print-time check: a secure job's passcode.
  bool OnClickPrintCommand();

  // Remembered values: the shared blocks, then every control and window.
  // From 10.7 on the earlier generation remembers nothing: it restores from
  // the print settings' ticket keys.
  int GetValueFromPreference() override;
  int GetValueFromPreferenceWithPrinterSettings() override;
  int SetValueToPreference() override;
  int SetValueToPreferenceWithPrinterSettings() override;
  // The product type, the shared blocks, then every control and window.
  int SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt) override;
  using BasePrintPanel::SetValueToTicket;

 protected:
  void CreatePanel(zor::ui::Window *window) override;
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;

 private:
  zor::ui::View *PanelView() const override { return PrintTypeView; }
  void LoadPanelNib() override;
  const char *PanelLogName() const override { return "PrintTypePDE"; }
  // Commit, store, write; false when the store failed.
  bool StoreAndWrite(zor::PrintSettings *settings);
  void LoadBlocks();
  // The three blocks from the current print settings' ticket keys.
  void LoadBlocksFromTicket();
  bool StoreBlocks();
  void WriteBlocks(zor::PrintSettings *settings, bool lock);
  // The editions whose settings all sit on the panel (PrintTypeOnPanel.cpp).
  void CreateControlsOnPanel(bool cdf);

  zor::pde::HostCallback *host_;
  bool bPPDkeyPassCodeExist = false;
  int JobStatus = kPrintTypeJobStatusCancelled;
  int pdeType = 0;
  bool ruvPDFDriver = false;
  bool hasName_ = false;
  std::string name_;
  EncryptArray kbwControlIDArray;
  ppd_file_t *currentPPD = nullptr;
  std::unique_ptr<DataBlk> printTypeusernameDataBlkPtr;
  std::unique_ptr<int32_t> documentlistDataBlkPtr;
  std::unique_ptr<DataBlk> documentnameeditDataBlkPtr;

  // Outlets.
  zor::ui::View *PrintTypeView = nullptr;
  zor::ui::View *PrintTypeListTitle = nullptr;
  zor::ui::View *PrintTypeList = nullptr;
  zor::ui::View *PrintTypeSetupButton = nullptr;
  zor::ui::View *PrintTypeDefault = nullptr;
  zor::ui::View *PrintTypeHelpButton = nullptr;
  zor::ui::View *VersionString = nullptr;
  zor::ui::Window *PrintTypeSamplePrintWindow = nullptr;
  zor::ui::Window *PrintTypeSecurePrintWindow = nullptr;
  zor::ui::Window *PrintTypeDelayedPrintWindow = nullptr;
  zor::ui::Window *PrintTypeMailBoxPrintWindow = nullptr;
  zor::ui::Window *ErrWindow = nullptr;
  zor::ui::Window *PrintTypePopUpWindow = nullptr;

  // Controls and windows (owned by the library lists once added).
  PTListCtrl *PrintTypeListCtrl = nullptr;
  PrintTypeHelpBtn *PrintTypeHelpBtnCtrl = nullptr;
  SamplePrintWindow *ptSamplePrintWindow = nullptr;
  SecurePrintWindow *ptSecurePrintWindow = nullptr;
  DelayedPrintWindow *ptDelayedPrintWindow = nullptr;
  MailBoxPrintWindow *ptMailBoxPrintWindow = nullptr;
  ErrMsgWindow *ErrMsgWndCtrl = nullptr;
  AboutWindow *passCodeAboutWnd = nullptr;
  std::unique_ptr<GroupBoxControl> groupBox_;
};

}  // namespace account
