/*
 * Presents job accounting in the print dialog and carries its values into the job's print
 * settings. CreatePanel() builds the controls and three windows from the nib's outlets, and
 * InitializeUserPane() reads from the PPD whether the customised prompt applies. At print time
 * shouldPrint() opens the panel silently if that has not happened yet, lets the input window ask
 * for details where needed, and then stores and writes the values. The account mode selects
 * between the administrator's and the user's window, and JobStatus brings the input window's
 * outcome back to the print path.
 */
#include "JBAPanel.h"

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "HostInformation.h"
#include "JBAControls.h"
#include "JBATables.h"

namespace account {

namespace {

// The enabling attribute: by its exact name in the earlier generation, else
// by name prefix after the keyword fix-up.
ppd_attr_t *EnablingAttribute(ppd_file_t *ppd, const char *name) {
  if (!ppd) return nullptr;
  if (Edition().earlierGeneration) return zor::ppd::FindAttribute(ppd, name);
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, name, keyword);
  return ppdFindAttr_ALT(ppd, keyword, nullptr);
}

// Adds a control and answers it, or nullptr when the library dropped it
// (its view is not in the nib).
template <class T>
T *Keep(BasePrintPanel *panel, T *control) {
  // Read before the control is handed over: the library may drop it there, and the pointer must
  // not be used after that. The caller then holds null and has to test for it.
  const bool hasView = control->GetControlPtr() != nullptr;
  panel->RunTimeAddNewControl(control);
  return hasView ? control : nullptr;
}

}  // namespace

JBAZRPDE::JBAZRPDE(zor::pde::HostCallback *host) : host_(host) {
  initWithCallback(host);
  remembersValues = true;
  // Outlets are matched by name when the nib loads, so each string has to equal the outlet's name
  // in the nib, and the declarations must precede the loading.
  declareOutlet<zor::ui::View>("jbaView", &jbaView);
  declareOutlet<zor::ui::View>("jbaMngTypeTitle", &jbaMngTypeTitle);
  declareOutlet<zor::ui::View>("jobAcctTypeList", &jobAcctTypeList);
  declareOutlet<zor::ui::View>("jbaInfoSettingTitle", &jbaInfoSettingTitle);
  declareOutlet<zor::ui::View>("jbaInfoSettingList", &jbaInfoSettingList);
  declareOutlet<zor::ui::View>("jbaInfoSetList", &jbaInfoSetList);
  declareOutlet<zor::ui::View>("jbaVerStringSTextCtrl", &jbaVerStringSTextCtrl);
  declareOutlet<zor::ui::View>("jbaDetailedSetting", &jbaDetailedSetting);
  declareOutlet<zor::ui::View>("jbaWndHelpButtonCtrl", &jbaWndHelpButtonCtrl);
  declareOutlet<zor::ui::Window>("jbaAdminInfoWnd", &jbaAdminInfoWnd);
  declareOutlet<zor::ui::Window>("jbaUserInfoWnd", &jbaUserInfoWnd);
  declareOutlet<zor::ui::Window>("jbaInputWnd", &jbaInputWnd);
}

JBAZRPDE::~JBAZRPDE() = default;

void JBAZRPDE::setIsRUVPDFDriver(bool flag) {
  // CreatePanel() and the input window read this mode while building their controls, so a change
  // after that does not rebind them. Editions that do not keep the flag ignore the call.
  if (Edition().keepsRUVPDFDriverFlag) ruvPDFDriver = flag;
}

const ProductInfo *JBAZRPDE::getJBAProductInfoPtr() const { return Edition().jbaProducts.rows; }
int JBAZRPDE::getJBAProductInfoCont() const { return Edition().jbaProducts.count; }

const char *JBAZRPDE::NibName() const {
  const int rows = getJBAProductInfoCont();
  // A type outside the table falls back to row 0: with three rows, both -1 and 3 use the first
  // nib. The table therefore needs at least one row.
  const int row = (pdeType >= 0 && pdeType < rows) ? pdeType : 0;
  return getJBAProductInfoPtr()[row].nibName;
}

ppd_file_t *JBAZRPDE::getPPDFile() {
  // Asked from the host on every call, so currentPPD follows a change of printer; without a host
  // it becomes null.
  currentPPD = host_ ? host_->ppdFile() : nullptr;
  return currentPPD;
}

// ---------------------------------------------------------------------------
// Print dialog side

void JBAZRPDE::LoadPanelNib() {
  // A nib that does not load leaves the panel without a view; the status
  // adds nothing to the loader's reason, which the panel keeps for the host.
  (void)loadNibNamed(NibName(), this);
}

zor::ui::View *JBAZRPDE::panelView() { return LoadPanelView("panelView"); }

std::string JBAZRPDE::panelName() {
  ppd_file_t *ppd = getPPDFile();
  if (Edition().earlierGeneration) {
    if (ppd && zor::ppd::FindAttribute(ppd, "ZRLocalizableFileIndex"))
      LocalizeTableName = LocalizeTableNameFromPPD(ppd, true);
  } else if (ppd && ppdFindAttr_ALT(ppd, "ZRLocalizableFileIndex", nullptr)) {
    LocalizeTableName = LocalizeTableNameFromPPD(ppd);
  }
  if (!hasName_) {
    // The title is localised once and then reused, so the table name has to be determined before
    // this point. A later call may update the table name but returns the same title.
    name_ = LocalizedStringOrNoTranslation(pluginBundle.get(), "Job Authentication Title", LocalizeTableName);
    hasName_ = true;
  }
  return name_;
}

std::string JBAZRPDE::panelKind() { return Edition().accountKind; }

bool JBAZRPDE::shouldShowHelp() {
  if (!Edition().earlierGeneration) return jbaWndHelpButton && jbaWndHelpButton->UIEventHandler();
  // The earlier generation opens its page itself; without a bundle or the
  // enabling attribute the dialog shows its own help.
  const std::string page = HelpPageFor("JBA.htm");
  if (!pluginBundle || page.empty()) return true;
  GotoHelpPage(pluginBundle.get(), page.c_str(), nullptr, "Help Viewer Title for Job Accounting");
  return false;
}

int JBAZRPDE::getAccountMode() const {
  // -1 means the manage-type list was not created or had no view; the switches over the mode then
  // choose no window.
  return jobAcctTypeListCtrl ? jobAcctTypeListCtrl->getwhichPreferenceKey() : -1;
}

// The settings window of the current mode decides whether details are asked for at print time.
bool JBAZRPDE::getbInputWndVisible() const {
  switch (getAccountMode()) {
    case 1:
      return jbaInfoWnd && jbaInfoWnd->getbEnterUserDetails();
    case 0:
      return jbaInfoAdminWnd && jbaInfoAdminWnd->getbEnterUserDetails();
    default:
      return false;
  }
}

std::string JBAZRPDE::HelpPageFor(const char *helpKey) {
  ppd_file_t *ppd = getPPDFile();
  if (!ppd || !helpKey) return std::string();
  ppd_attr_t *attr = EnablingAttribute(ppd, "ZRXAccountingSettings");
  // An empty string means that no page can be named; the help button then refuses the click.
  if (!attr || !attr->value) return std::string();
  std::string prefix = helpKey;
  const size_t dot = prefix.rfind(".htm");
  // For "JBA.htm" the suffix starts at 3 and "JBA" remains; with a page name "x" the result is
  // "JBA_x.htm". A key without the suffix is used whole.
  if (dot != std::string::npos) prefix.erase(dot);
  return prefix + "_" + GetAppResourceName(attr->value, 1) + ".htm";
}

// ---------------------------------------------------------------------------
// Creation

void JBAZRPDE::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  const bool cdf = CDFFileSupported(getPPDFile());
  // CreatePanel() may run again, and IDs from an earlier pass must not reach the next ticket.
  kbwControlIDArray.clear();
  const char *anyUser = kPreferencesAnyUser;
  const char *user = kPreferencesCurrentUser;

  auto *manageTitle = new StaticTextEditControl();
  manageTitle->CreateControl(jbaMngTypeTitle, nullptr, nullptr, nullptr, user, nullptr, "JBA Account Mode Text");
  Keep(this, manageTitle);

  auto *manage = new JBAListCtrl();
  // In the RUV PDF-driver mode the list is shown but not bound.
  manage->CreateControl(jobAcctTypeList, &gJBAManageTypeIni, ruvPDFDriver ? nullptr : &kJBAManageTypeAccess(), anyUser,
                        Edition().earlierGeneration ? kJBAAdminControlListEarlier : kJBAAdminControlList,
                        "JBA Account Mode");
  jobAcctTypeListCtrl = Keep(this, manage);

  // In other editions and in the RUV mode neither list is created, so code that uses their
  // pointers has to test them for null.
  if (Edition().hasAccountInfoLists && !ruvPDFDriver) {
    auto *infoTitle = new JBAInfoSettingStaticTextCtrl();
    infoTitle->CreateControl(jbaInfoSettingTitle, nullptr, nullptr, nullptr, user, nullptr,
                             "JBA Account Info Setting Text");
    Keep(this, infoTitle);
    auto *info = new JBAInfoListCtrl();
    info->CreateControl(jbaInfoSettingList, &gJBAInfoListIni, &kJBAInfoListConstrain, &kJBAInfoListAccess(), anyUser,
                        "JBA Account Info Setting");
    jbaInfoListCtrl = Keep(this, info);
    auto *caseList = new JBAInfoSetListCtrl();
    caseList->CreateControl(jbaInfoSetList, &gJBAInfoSetListIni, nullptr, &kJBAInfoSetListAccess(), user);
    jbaInfoSetListCtrl = Keep(this, caseList);
  }

  auto *version = new VersionStringSText();
  version->CreateControl(jbaVerStringSTextCtrl, nullptr, cdf);
  Keep(this, version);

  auto *settings = new JBADetailSettingBut();
  settings->CreateControl(jbaDetailedSetting, "Detailed User Settings Btn");
  jbaDetailSettingCtrl = Keep(this, settings);

  auto *help = new JBAWndHelpButton();
  help->CreateControl(jbaWndHelpButtonCtrl, "JBA.htm");
  jbaWndHelpButton = Keep(this, help);

  // Each window is tied to its outlet before it is added to the panel. The pointers are kept
  // because the account mode looks up the first two, and the input window reads their format and
  // last-input boxes.
  jbaInfoAdminWnd = new JBAInfoAdminWnd();
  jbaInfoAdminWnd->CreateWindow(jbaAdminInfoWnd, "Admin Window Title String");
  RunTimeAddNewWindow(jbaInfoAdminWnd);
  jbaInfoWnd = new JBAInfoWnd();
  jbaInfoWnd->CreateWindow(jbaUserInfoWnd, "User Window Title String");
  RunTimeAddNewWindow(jbaInfoWnd);
  jbaInputWndRes = new JBAInputWindow();
  jbaInputWndRes->CreateWindow(jbaInputWnd, "Input Window Title String");
  RunTimeAddNewWindow(jbaInputWndRes);
}

int JBAZRPDE::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // The customised prompt needs the account-information lists.
  bIsCostomizeUserPromptExist = Edition().hasAccountInfoLists && CheckPPDKeyIsExist(ppd, "ZRSelectID");
  if (bIsCostomizeUserPromptExist)
    iCostomizeUserPromptValue = GetValueFromPPD(ppd, "ZRSelectID", kJBASelectIDChoices, 4);
  return BasePrintPanel::InitializeUserPane(bundle, ppd);
}

// ---------------------------------------------------------------------------
// Restore, print, save

bool JBAZRPDE::restoreValuesAndReturnError(zor::pde::Error *error) {
  return SimulationOpenPDE("restoreValuesAndReturnError", error);
}

// Opens the panel without the dialog showing it, so that controls and values exist for a print.
void JBAZRPDE::SimulationOpenPDE() {
  LoadPanelView("SimulationOpenPDE");
  // The help book's answer matters to a restore only; without a PPD the
  // panel counts as opened all the same.
  if (ppd_file_t *ppd = getPPDFile()) (void)OpenPanel(ppd);
  // Cleared even when there was no PPD, so shouldPrint() does not try the opening again.
  bFirstInitialzePDE = false;
}

bool JBAZRPDE::OnClickPrintCommand() {
  // Without an input window nobody can be asked, and the current status decides.
  if (!jbaInputWndRes) return JobStatus == kJobStatusPrint;
  const bool detailsAtPrintTime = getbInputWndVisible();
  // Case 8 is tested before the details box and wins over it: the window is filled and committed
  // unseen even if the box asks for details. The simulation leaves the status alone, so it is set
  // here.
  if (bIsCostomizeUserPromptExist && jbaInfoSetListCtrl && jbaInfoSetListCtrl->CurrentCase() == 8) {
    jbaInputWndRes->SimulateWindow();
    JobStatus = kJobStatusPrint;
  } else if (detailsAtPrintTime) {
    // The status is not set here, because the window's OK or Cancel button does it; the return
    // below turns a cancelled window into false.
    jbaInputWndRes->Present();
  } else {
    JobStatus = kJobStatusPrint;
  }
  return JobStatus == kJobStatusPrint;
}

// Shared by print and save. Values go from the fields to the controls, from there to the
// preferences, and last to the ticket; writing earlier would put outdated values into the job.
bool JBAZRPDE::StoreAndWrite(zor::PrintSettings *settings) {
  if (jbaView) SetValueFromUIToControl();
  const int stored = SetRememberedValues();
  // The earlier generation prints and writes its keys even when a
  // remembered value could not be stored.
  if (stored != 0 && !Edition().earlierGeneration) return false;
  // Without print settings the values are still remembered, and that alone counts as success.
  if (!settings) return true;
  SetValueToTicket(settings, false, &kbwControlIDArray);
  SetInformationToTicket(settings, false, Edition().keyPrefix, Edition().writesPrintDateAndTime);
  return true;
}

bool JBAZRPDE::DestinationIsPrinter() const {
  zor::DestinationType destination = zor::DestinationType::Printer;
  // The preset destination does not count by itself: without a host, or when the query fails, the
  // answer is false and no accounting is done.
  return host_ && zor::sessionGetDestinationType(host_->printSession(), &destination) == zor::noErr &&
         destination == zor::DestinationType::Printer;
}

// Returning true lets the job go on, false stops it. Other destinations than a printer pass at
// once, without a question to the user.
bool JBAZRPDE::shouldPrint() {
  if (!DestinationIsPrinter()) return true;
  // Needed when the user prints without having opened the panel: the account mode and the case are
  // read from controls that would not exist yet.
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (!OnClickPrintCommand()) return false;
  // host_ needs no test here, because DestinationIsPrinter() is false without one.
  return StoreAndWrite(host_->printSettings());
}

bool JBAZRPDE::saveValuesAndReturnError(zor::pde::Error *error) {
  // The dialog saves after shouldPrint: a job to preview or to a file
  // carries no accounting key and remembers nothing, at print or at save.
  if (!DestinationIsPrinter()) return true;
  if (StoreAndWrite(GetCurrentPMPrintSettings())) return true;
  // The error object is optional; without it the caller learns of the failure from the return
  // value alone.
  if (error) {
    error->code = zor::kIOErr;
    error->message = "the remembered values could not be stored";
  }
  return false;
}

zor::pde::SummaryInfo JBAZRPDE::summaryInfo() {
  zor::pde::SummaryInfo info;
  // The controls fill both parts: the dictionary holds the texts by title, and the order list
  // gives the sequence in which the titles are shown.
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

}  // namespace account
