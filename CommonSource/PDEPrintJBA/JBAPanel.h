#pragma once
// The accounting ("Job Authentication") panel: the manage type, the
// account-info and case lists, the settings and help buttons and the three
// windows. At print time to a printer it may run the input window, stores
// the remembered values, then writes the accounting keys and the host keys.

#include <memory>
#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "JBAWindows.h"
#include "LibraryNamespace.h"
#include "ProductInfo.h"
#include "platform/pde/PDEProtocol.h"

namespace account {

class JBAListCtrl;
class JBAInfoListCtrl;
class JBAInfoSetListCtrl;
class JBADetailSettingBut;
class JBAWndHelpButton;

// Print decisions of the print command.
constexpr int kJobStatusPrint = 2001;
constexpr int kJobStatusCancelled = 2002;

class JBAZRPDE : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit JBAZRPDE(zor::pde::HostCallback *host);
  ~JBAZRPDE() override;
  std::string className() const override { return "JBAZRPDE"; }

  // ---- Print dialog side ----
  zor::ui::View *panelView() override;
  std::string panelViewError() override { return ViewLoadError(); }
  std::string panelName() override;
  std::string panelKind() override;
  std::vector<std::string> supportedPPDOptionKeys() override { return {}; }
  bool willShow() override { return true; }
  bool shouldPrint() override;
  bool shouldShowHelp() override;
  bool saveValuesAndReturnError(zor::pde::Error *error) override;
  bool restoreValuesAndReturnError(zor::pde::Error *error) override;
  zor::pde::SummaryInfo summaryInfo() override;

  // ---- Set by the plug-in ----
  void setFirstInitialize(bool flag) { bFirstInitialzePDE = flag; }
  // A type outside the product table is 0.
  void setPDEType(int type) { pdeType = (type < 0 || type >= getJBAProductInfoCont()) ? 0 : type; }
  int getPDEType() const { return pdeType; }
  void setIsRUVPDFDriver(bool flag);
  bool getRUVPDFDriver() const { return ruvPDFDriver; }

  // ---- Asked by windows and controls ----
  int getAccountMode() const;
  bool getbInputWndVisible() const;
  bool checkIsCostomizeUserPromptExist() const { return bIsCostomizeUserPromptExist; }
  int getCostomizeUserPromptValue() const { return iCostomizeUserPromptValue; }
  JBAInfoAdminWnd *getjbaInfoAdminWnd() const { return jbaInfoAdminWnd; }
  JBAInfoWnd *getjbaInfoWnd() const { return jbaInfoWnd; }
  JBAInputWindow *getjbaInputWnd() const { return jbaInputWndRes; }
  JBAListCtrl *getjobAcctTypeListCtrlPtr() const { return jobAcctTypeListCtrl; }
  JBAInfoListCtrl *getjbaInfoListCtrlPtr() const { return jbaInfoListCtrl; }
  JBAInfoSetListCtrl *getjbaInfoSetListCtrlPtr() const { return jbaInfoSetListCtrl; }
  JBADetailSettingBut *getjbaInfoWndPushCtrlPtr() const { return jbaDetailSettingCtrl; }
  const ProductInfo *getJBAProductInfoPtr() const;
  int getJBAProductInfoCont() const;
  void setJobStatus(int status) { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  ppd_file_t *getPPDFile();
  EncryptArray *getEncryptArray() { return &kbwControlIDArray; }

  // The help page of a help key ("JBA.htm" -> "JBA_<page>.htm"); empty
  // without the enabling attribute.
  std::string HelpPageFor(const char *helpKey);

 protected:
  void CreatePanel(zor::ui::Window *window) override;
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;

 private:
  zor::ui::View *PanelView() const override { return jbaView; }
  void LoadPanelNib() override;
  const char *PanelLogName() const override { return "JBAPDE"; }
  // Opening at print time when the host never restored the panel: the nib
  // is loaded even without a PPD.
  void SimulationOpenPDE();
  using BasePrintPanel::SimulationOpenPDE;
  bool OnClickPrintCommand();
  bool DestinationIsPrinter() const;
  // Steps shared by print and save: commit, store, write. False when the
  // store failed (nothing written).
  bool StoreAndWrite(zor::PrintSettings *settings);
  const char *NibName() const;

  zor::pde::HostCallback *host_;
  bool bIsCostomizeUserPromptExist = false;
  int iCostomizeUserPromptValue = -1;
  int JobStatus = 0;
  int pdeType = 0;
  bool ruvPDFDriver = false;
  bool hasName_ = false;
  std::string name_;
  EncryptArray kbwControlIDArray;
  ppd_file_t *currentPPD = nullptr;

  // Outlets.
  zor::ui::View *jbaView = nullptr;
  zor::ui::View *jbaMngTypeTitle = nullptr;
  zor::ui::View *jobAcctTypeList = nullptr;
  zor::ui::View *jbaInfoSettingTitle = nullptr;
  zor::ui::View *jbaInfoSettingList = nullptr;
  zor::ui::View *jbaInfoSetList = nullptr;
  zor::ui::View *jbaVerStringSTextCtrl = nullptr;
  zor::ui::View *jbaDetailedSetting = nullptr;
  zor::ui::View *jbaWndHelpButtonCtrl = nullptr;
  zor::ui::Window *jbaAdminInfoWnd = nullptr;
  zor::ui::Window *jbaUserInfoWnd = nullptr;
  zor::ui::Window *jbaInputWnd = nullptr;

  // Controls and windows (owned by the library lists once added).
  JBAListCtrl *jobAcctTypeListCtrl = nullptr;
  JBAInfoListCtrl *jbaInfoListCtrl = nullptr;
  JBAInfoSetListCtrl *jbaInfoSetListCtrl = nullptr;
  JBADetailSettingBut *jbaDetailSettingCtrl = nullptr;
  JBAWndHelpButton *jbaWndHelpButton = nullptr;
  JBAInfoAdminWnd *jbaInfoAdminWnd = nullptr;
  JBAInfoWnd *jbaInfoWnd = nullptr;
  JBAInputWindow *jbaInputWndRes = nullptr;
};

}  // namespace account
