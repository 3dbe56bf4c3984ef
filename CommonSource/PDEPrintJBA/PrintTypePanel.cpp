/*
 * Runs the print-type panel for the print dialog: it loads the nib, creates the controls and setup
 * windows, restores remembered values, checks fields, and writes the result to the print settings.
 * Some editions share the document name type, document name and user name through blocks owned by
 * the panel; these are loaded and stored here, alongside the base class's handling of the
 * controls. Up to 10.6 the blocks live in the preferences, later in the print settings. Printing
 * and saving both end in StoreAndWrite, which takes the screen values, then remembers them, then
 * writes the ticket keys.
 */
#include "PrintTypePanel.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/InstallableControl.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "PrintTypeControls.h"
#include "PrintTypeTables.h"
#include "PrintTypeWindows.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Text.h"

namespace account {

namespace {

// Adds the control to the panel in any case, but returns it only if it has a view. Members set
// from the result are therefore null when the nib lacks that view, and their users test for it.
// The view is asked for before the control is handed over.
template <class T>
T *Keep(BasePrintPanel *panel, T *control) {
  const bool hasView = control->GetControlPtr() != nullptr;
  panel->RunTimeAddNewControl(control);
  return hasView ? control : nullptr;
}

// The print-type list's records: the edition's menu as keys.
struct ListRecords {
  const char *keys[16] = {};
  ListCtrlIniData ini{0, 1, -1, keys};
  ListRecords() {
    // One slot fewer than the array has, so a null always follows the last key.
    const int n = Edition().printType.menuCount < 15 ? Edition().printType.menuCount : 15;
    for (int i = 0; i < n; ++i) keys[i] = Edition().printType.menu[i].key;
  }
};
// The static object is made on first use and must outlive the controls, since the returned record
// points into its key array.
ListCtrlIniData *PrintTypeListIniData() {
  static ListRecords records;
  return &records.ini;
}

// A remembered document-name type: a decimal number (saturating); anything
// but 1 or 2 keeps 2 when the block holds 2 and is 1 otherwise.
int32_t DocumentNameType(const std::string &text, int32_t current) {
  // The value is capped at INT_MAX after each digit, so the next multiplication by 10 stays well
  // within long long. Blanks and one sign may lead, and reading ends at the first other character:
  // " 2x" gives 2, while "-1" and "12" fall through to the current value's rule.
  long long v = 0;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    v = v * 10 + (text[i] - '0') > INT_MAX ? INT_MAX : v * 10 + (text[i] - '0');
  if (negative) v = -v;
  if (v == 1 || v == 2) return static_cast<int32_t>(v);
  return current == 2 ? 2 : 1;
}

// An escaped ticket text ("/" and the decimal value of each byte) back to
// its bytes; a text not beginning with "/" is taken as it stands. False for
// a number above 255, a "/" without digits or any other character.
bool DecodeTicketText(const std::string &text, std::string *out) {
  // The text "/65/66" gives "AB", and "65" without a slash is returned as it is. On failure the
  // output may already hold the bytes decoded so far, so callers must look at the result first.
  out->clear();
  if (text.empty() || text[0] != '/') {
    *out = text;
    return true;
  }
  for (size_t i = 0; i < text.size();) {
    // Reached at the start and after each run of digits, so whatever ends a number must be the
    // next "/": "/65x" fails here.
    if (text[i] != '/') return false;
    ++i;
    int value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
      value = value * 10 + (text[i] - '0');
      // Tested after every digit, so the number cannot overflow however long the run is. "/255"
      // passes and "/256" fails at its last digit.
      if (value > 255) return false;
    }
    if (digits == 0) return false;
    out->push_back(static_cast<char>(value));
  }
  return true;
}

// Whether the earlier generation's rule applies: from 10.7 on the
// print-type panel remembers nothing and restores from the print settings'
// ticket keys.
bool RestoresFromTicket() { return Edition().earlierGeneration && SystemVersionCode() > kSysvUpTo106; }

// A store of the shared blocks and then of the controls and windows: the
// library's answer, or 1 when only a block was not written.
int StoreAnswer(bool blocksStored, int libraryAnswer) {
  // A library answer of 5 is returned as 5 whether or not the blocks were written; with 0 from the
  // library, a failed block turns the answer into 1.
  return libraryAnswer != 0 ? libraryAnswer : (blocksStored ? 0 : 1);
}

}  // namespace

PrintTypeZRPDE::PrintTypeZRPDE(zor::pde::HostCallback *host) : host_(host) {
  initWithCallback(host);
  remembersValues = true;
  // Each outlet name is tied to the member that loading the nib with this object as owner fills
  // in. A nib need not provide them all, so later code tests the views and windows it depends on.
  declareOutlet<zor::ui::View>("PrintTypeView", &PrintTypeView);
  declareOutlet<zor::ui::View>("PrintTypeListTitle", &PrintTypeListTitle);
  declareOutlet<zor::ui::View>("PrintTypeList", &PrintTypeList);
  declareOutlet<zor::ui::View>("PrintTypeSetupButton", &PrintTypeSetupButton);
  declareOutlet<zor::ui::View>("PrintTypeDefault", &PrintTypeDefault);
  declareOutlet<zor::ui::View>("PrintTypeHelpButton", &PrintTypeHelpButton);
  declareOutlet<zor::ui::View>("VersionString", &VersionString);
  declareOutlet<zor::ui::Window>("PrintTypeSamplePrintWindow", &PrintTypeSamplePrintWindow);
  declareOutlet<zor::ui::Window>("PrintTypeSecurePrintWindow", &PrintTypeSecurePrintWindow);
  declareOutlet<zor::ui::Window>("PrintTypeDelayedPrintWindow", &PrintTypeDelayedPrintWindow);
  declareOutlet<zor::ui::Window>("PrintTypeMailBoxPrintWindow", &PrintTypeMailBoxPrintWindow);
  declareOutlet<zor::ui::Window>("ErrWindow", &ErrWindow);
  declareOutlet<zor::ui::Window>("PrintTypePopUpWindow", &PrintTypePopUpWindow);
}

PrintTypeZRPDE::~PrintTypeZRPDE() = default;

// Keeps pdeType a valid row of the product table, because getPDENibFileNamePrintType indexes with
// it unchecked. With 3 products, 3 and -1 both become 0, so the table needs at least one row.
void PrintTypeZRPDE::setPDEType(int type) { pdeType = (type < 0 || type >= getPTProductInfoCont()) ? 0 : type; }

void PrintTypeZRPDE::setIsRUVPDFDriver(bool flag) {
  // Editions that do not keep the flag ignore the call. Where it is set, the list is created
  // without its access record and SetValueToTicket leaves the shared blocks out.
  if (Edition().keepsRUVPDFDriverFlag) ruvPDFDriver = flag;
}

const ProductInfo *PrintTypeZRPDE::getPTProductInfoPtr() const { return Edition().ptProducts.rows; }
int PrintTypeZRPDE::getPTProductInfoCont() const { return Edition().ptProducts.count; }
const char *PrintTypeZRPDE::getPDENibFileNamePrintType() const { return getPTProductInfoPtr()[pdeType].nibName; }

ppd_file_t *PrintTypeZRPDE::getPPDFile() {
  // Asked of the host on every call, so currentPPD follows a change of printer; without a host it
  // is null.
  currentPPD = host_ ? host_->ppdFile() : nullptr;
  return currentPPD;
}

// A window the nib does not provide counts as missing.
PTSetupWindow *PrintTypeZRPDE::WindowFor(PTWindowKind kind) const {
  PTSetupWindow *window = nullptr;
  switch (kind) {
    case PTWindowKind::Secure:
      window = ptSecurePrintWindow;
      break;
    case PTWindowKind::Sample:
      window = ptSamplePrintWindow;
      break;
    case PTWindowKind::Delayed:
      window = ptDelayedPrintWindow;
      break;
    case PTWindowKind::Mailbox:
      window = ptMailBoxPrintWindow;
      break;
    case PTWindowKind::None:
      break;
  }
  // CreatePanel makes all four window objects even if the nib lacks the real window, so a non-null
  // pointer alone does not show that there is something to open.
  return window && window->GetWindowRef() ? window : nullptr;
}

// ---------------------------------------------------------------------------
// Print dialog side

void PrintTypeZRPDE::LoadPanelNib() {
  // A nib that does not load leaves the panel without a view; the status
  // adds nothing to the loader's reason, which the panel keeps for the host.
  (void)loadNibNamed(getPDENibFileNamePrintType(), this);
}

zor::ui::View *PrintTypeZRPDE::panelView() { return LoadPanelView("panelView"); }

std::string PrintTypeZRPDE::panelName() {
  ppd_file_t *ppd = getPPDFile();
  if (Edition().earlierGeneration) {
    if (ppd && zor::ppd::FindAttribute(ppd, "ZRLocalizableFileIndex"))
      LocalizeTableName = LocalizeTableNameFromPPD(ppd, true);
  } else if (ppd && ppdFindAttr_ALT(ppd, "ZRLocalizableFileIndex", nullptr)) {
    LocalizeTableName = LocalizeTableNameFromPPD(ppd);
  }
  // The table name above is looked up on every call, but the title is localised only once and then
  // kept, so the table known at the first call decides it.
  if (!hasName_) {
    name_ = LocalizedStringOrNoTranslation(pluginBundle.get(), "PDE Title", LocalizeTableName);
    hasName_ = true;
  }
  return name_;
}

std::string PrintTypeZRPDE::panelKind() { return Edition().printTypeKind; }

bool PrintTypeZRPDE::willShow() {
  // The window is taken from the view only now and only if none is set yet, as a view has no
  // window until it has been placed in one.
  if (!windowRef && PrintTypeView) windowRef = PrintTypeView->window();
  return BasePrintPanel::willShow();
}

// With a help button the panel runs its handler and returns false, so the host does not show help
// as well. Without one it returns true and leaves help to the host.
bool PrintTypeZRPDE::shouldShowHelp() {
  if (!PrintTypeHelpBtnCtrl) return true;
  PrintTypeHelpBtnCtrl->UIEventHandler();
  return false;
}

zor::pde::SummaryInfo PrintTypeZRPDE::summaryInfo() {
  zor::pde::SummaryInfo info;
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

// ---------------------------------------------------------------------------
// Creation

void PrintTypeZRPDE::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  const bool cdf = CDFFileSupported(getPPDFile());
  // Emptied before any control is made, because creation fills it again; without this, a second
  // creation would add to the entries of the first.
  kbwControlIDArray.clear();
  const char *user = kPreferencesCurrentUser;
  // This branch returns before the setup windows, the message windows and the shared blocks are
  // made, so it sets JobStatus itself. Code that also runs for this layout has to cope with those
  // members being null.
  if (Edition().printType.controlsOnPanel) {
    JobStatus = kPrintTypeJobStatusCancelled;
    CreateControlsOnPanel(cdf);
    return;
  }

  auto *title = new PTStaticTextEditControl();
  title->CreateControl(PrintTypeListTitle, "Print Type List");
  Keep(this, title);

  auto *list = new PTListCtrl();
  // With the RUV driver flag set the list gets no access record, only its menu, constraints and
  // texts.
  list->CreateControl(PrintTypeList, "ZRXMailBoxSettings", PrintTypeListIniData(), &printTypeConstrainInfo,
                      ruvPDFDriver ? nullptr : &printTypeListAccessInfo(), user, "PDE Menu Summary", "Print Type List");
  PrintTypeListCtrl = Keep(this, list);

  auto *setup = new PTSetupButton();
  setup->CreateControl(PrintTypeSetupButton, "Setup Button Title");
  Keep(this, setup);

  // A window is created first (creation clears its parent), then added.
  ptSamplePrintWindow = new SamplePrintWindow();
  ptSamplePrintWindow->CreateWindow(PrintTypeSamplePrintWindow, "Job Type Setup Window Title", ruvPDFDriver);
  RunTimeAddNewWindow(ptSamplePrintWindow);
  ptSecurePrintWindow = new SecurePrintWindow();
  // Receives the address of the array that StoreAndWrite later passes to SetValueToTicket as the
  // encrypt list. The mailbox window below gets the same one.
  ptSecurePrintWindow->CreateWindow(PrintTypeSecurePrintWindow, "Job Type Setup Window Title", &kbwControlIDArray,
                                    ruvPDFDriver);
  RunTimeAddNewWindow(ptSecurePrintWindow);
  ptDelayedPrintWindow = new DelayedPrintWindow();
  ptDelayedPrintWindow->CreateWindow(PrintTypeDelayedPrintWindow, "Job Type Setup Window Title");
  RunTimeAddNewWindow(ptDelayedPrintWindow);
  ptMailBoxPrintWindow = new MailBoxPrintWindow();
  ptMailBoxPrintWindow->CreateWindow(PrintTypeMailBoxPrintWindow, "Job Type Setup Window Title", &kbwControlIDArray);
  RunTimeAddNewWindow(ptMailBoxPrintWindow);

  auto *restore = new PTDefaultButton();
  restore->CreateControl(PrintTypeDefault, "Restore Button Title");
  Keep(this, restore);

  auto *help = new PrintTypeHelpBtn();
  help->CreateControl(PrintTypeHelpButton, nullptr);
  PrintTypeHelpBtnCtrl = Keep(this, help);

  auto *version = new VersionStringSText();
  version->CreateControl(VersionString, nullptr, cdf);
  Keep(this, version);

  if (Edition().earlierGeneration) {
    // Without the printer's hard disk ("False") the list, its title and the
    // setup button are disabled; the disabled list shows and writes 1.
    auto *hardDisk = new InstallableControl();
    hardDisk->CreateControl(kHardDiskOptionKey, hardDiskOptionConstrainArray);
    RunTimeAddNewInstallableControl(hardDisk);
  }

  // The message window object is made even without a nib window; only the lookup of its two views
  // needs the window, and they are set before CreatePanel runs.
  ErrMsgWndCtrl = new ErrMsgWindow();
  if (ErrWindow)
    ErrMsgWndCtrl->SetViews(ErrWindow->viewWithTag(kErrMessageTag), ErrWindow->viewWithTag(kErrOKButtonTag));
  ErrMsgWndCtrl->CreatePanel(ErrWindow);
  RunTimeAddNewWindow(ErrMsgWndCtrl);
  passCodeAboutWnd = new AboutWindow();
  passCodeAboutWnd->CreatePanel(PrintTypePopUpWindow);
  RunTimeAddNewWindow(passCodeAboutWnd);

  bPPDkeyPassCodeExist = false;
  // Stays cancelled until OnClickPrintCommand sets it to print.
  JobStatus = kPrintTypeJobStatusCancelled;
  // Without shared blocks each window control keeps its own value.
  if (Edition().printType.sharedBlocks) {
    // Only here do the blocks come into being. Loading, storing and writing test each pointer, so
    // an edition without shared blocks passes through those methods without touching any key.
    documentlistDataBlkPtr = std::make_unique<int32_t>(1);
    printTypeusernameDataBlkPtr = std::make_unique<DataBlk>(kTextBlockSize);
    documentnameeditDataBlkPtr = std::make_unique<DataBlk>(kTextBlockSize);
  }
}

int PrintTypeZRPDE::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  const char *minimumOption = Edition().printType.passcodeMinimumOption;
  // Set before the base class initialises the pane, so the flag is already right for whatever runs
  // during that step. An edition that names no minimum option leaves it false.
  bPPDkeyPassCodeExist = minimumOption && CheckPPDKeyIsExist(ppd, minimumOption);
  return BasePrintPanel::InitializeUserPane(bundle, ppd);
}

// ---------------------------------------------------------------------------
// Shared blocks

int32_t PrintTypeZRPDE::DefaultDocumentNameType() const {
  // The range is checked again because setPDEType limits the type by the number of products, while
  // this table has kPTProductTypes entries.
  const int type = pdeType;
  return type >= 0 && type < kPTProductTypes && Edition().printType.documentNameEnteredByDefault[type] ? 2 : 1;
}

// Fills the blocks from values remembered under a key made for the current printer. A text that is
// missing or unusable empties its block, so nothing entered for another printer is left behind.
void PrintTypeZRPDE::LoadBlocks() {
  const std::string *printer = GetCurrentPrinterString();
  const bool fromSettings = SystemVersionCode() > kSysvUpTo106;
  auto read = [&](const char *prefKey, std::string *value) {
    std::string key;
    // An answer of 1 means the key was made; with any other the value counts as missing.
    if (CreateKeyWithCurrentPrinter(prefKey, printer, &key) != 1) return false;
    bool have = fromSettings ? zor::printSettingsGetValue(m_pSettings, key, value) == zor::noErr
                             : zor::prefsCopyString(key, zor::PrefsUser::Current, value) == zor::noErr;
    // A text longer than a block or not UTF-8 counts as no value.
    return have && value->size() < kTextBlockSize && zor::text::IsValidUTF8(*value);
  };
  std::string value;
  if (documentlistDataBlkPtr) {
    // The default applies only when nothing usable was remembered. A remembered "0" instead goes
    // through DocumentNameType, which keeps a block holding 2 at 2, except in the earlier
    // generation, where it becomes 1.
    const int32_t def = DefaultDocumentNameType();
    *documentlistDataBlkPtr =
        read(documentNameListAccessInfo().prefKey, &value)
            // The earlier generation reads anything but 2 (a remembered 0
            // among them) as 1.
            ? DocumentNameType(value, Edition().earlierGeneration ? 1 : *documentlistDataBlkPtr)
            : def;
  }
  if (documentnameeditDataBlkPtr)
    documentnameeditDataBlkPtr->setText(read(documentNameAccessInfo().prefKey, &value) ? value : std::string());
  if (printTypeusernameDataBlkPtr)
    printTypeusernameDataBlkPtr->setText(read(printTypeUserNameAccessInfo().prefKey, &value) ? value : std::string());
}

bool PrintTypeZRPDE::StoreBlocks() {
  const std::string *printer = GetCurrentPrinterString();
  const bool toSettings = SystemVersionCode() > kSysvUpTo106;
  auto store = [&](const char *prefKey, const std::string &text) {
    std::string key;
    if (CreateKeyWithCurrentPrinter(prefKey, printer, &key) != 1) return false;
    // Above 10.6 a panel without print settings has nowhere to store, and that counts as success.
    // With settings, the library's answer decides.
    if (toSettings) return !m_pSettings || zor::printSettingsSetValue(m_pSettings, key, text, false) == zor::noErr;
    // In the preferences a value counts as stored only once it is both set and synchronised.
    return zor::prefsSetString(key, text, zor::PrefsUser::Current) == zor::noErr &&
           zor::prefsSynchronize(zor::PrefsUser::Current) == zor::noErr;
  };
  // Each store call stands to the left of "&& ok", so the remaining blocks are still written after
  // one has failed. Turned round, the first failure would skip the rest.
  bool ok = true;
  if (documentlistDataBlkPtr)
    ok = store(documentNameListAccessInfo().prefKey, std::to_string(*documentlistDataBlkPtr)) && ok;
  if (documentnameeditDataBlkPtr)
    ok = store(documentNameAccessInfo().prefKey, documentnameeditDataBlkPtr->textValue()) && ok;
  if (printTypeusernameDataBlkPtr)
    ok = store(printTypeUserNameAccessInfo().prefKey, printTypeusernameDataBlkPtr->textValue()) && ok;
  return ok;
}

void PrintTypeZRPDE::WriteBlocks(zor::PrintSettings *settings, bool lock) {
  auto write = [&](const char *key, const std::string &text) {
    // Plain text goes out unchanged and the rest is escaped. DecodeTicketText tells the two apart
    // by the leading "/" when the ticket is read back.
    std::string value = NeedsEscape(text) ? EscapeText(text) : text;
    SetValueToSettingsWithTicketKeyAndLock(value.c_str(), settings, key, lock);
  };
  if (documentlistDataBlkPtr) write(documentNameListAccessInfo().ticketKey, std::to_string(*documentlistDataBlkPtr));
  if (documentnameeditDataBlkPtr) write(documentNameAccessInfo().ticketKey, documentnameeditDataBlkPtr->textValue());
  if (printTypeusernameDataBlkPtr)
    write(printTypeUserNameAccessInfo().ticketKey, printTypeusernameDataBlkPtr->textValue());
}

void PrintTypeZRPDE::LoadBlocksFromTicket() {
  zor::PrintSettings *settings = m_pSettings;
  // Succeeds only for a value that can stand in a block. "/0" decodes to a zero byte, for example,
  // and is rejected for it.
  auto read = [&](const char *key, std::string *value) {
    std::string text;
    if (!settings || zor::printSettingsGetValue(settings, key, &text) != zor::noErr) return false;
    if (text.size() > kTextBlockSize) text.resize(kTextBlockSize);
    // A value that does not decode, or is not UTF-8, counts as none.
    return DecodeTicketText(text, value) && value->size() < kTextBlockSize && value->find('\0') == std::string::npos &&
           zor::text::IsValidUTF8(*value);
  };
  std::string value;
  if (printTypeusernameDataBlkPtr)
    printTypeusernameDataBlkPtr->setText(read(printTypeUserNameAccessInfo().ticketKey, &value) ? value : std::string());
  // Without a value the list's default, as the preferences give it below
  // 10.7: a job of a product that wants the name entered keeps its title.
  if (documentlistDataBlkPtr)
    *documentlistDataBlkPtr =
        read(documentNameListAccessInfo().ticketKey, &value) ? DocumentNameType(value, 1) : DefaultDocumentNameType();
  if (documentnameeditDataBlkPtr)
    documentnameeditDataBlkPtr->setText(read(documentNameAccessInfo().ticketKey, &value) ? value : std::string());
}

int PrintTypeZRPDE::GetValueFromPreference() {
  // The shared blocks are filled before the base class reads the controls' values, so both come
  // from the same restore.
  LoadBlocks();
  return BasePrintPanel::GetValueFromPreference();
}

int PrintTypeZRPDE::GetValueFromPreferenceWithPrinterSettings() {
  if (RestoresFromTicket()) {
    // Without print settings there is no ticket to restore from, so the answer is 1 and the blocks
    // keep what they hold.
    if (!m_pSettings) return 1;
    // The blocks come first here too, then the controls through GetValueFromPreset. This path does
    // not call the base class's method, so the remembered preferences are not read.
    LoadBlocksFromTicket();
    GetValueFromPreset();
    return 0;
  }
  LoadBlocks();
  return BasePrintPanel::GetValueFromPreferenceWithPrinterSettings();
}

int PrintTypeZRPDE::SetValueToPreference() {
  // The base class is called whatever the blocks gave, so a failed block does not keep the
  // controls from being stored.
  const bool blocks = StoreBlocks();
  return StoreAnswer(blocks, BasePrintPanel::SetValueToPreference());
}

int PrintTypeZRPDE::SetValueToPreferenceWithPrinterSettings() {
  if (RestoresFromTicket()) return 0;  // the print settings carry the values
  const bool blocks = StoreBlocks();
  return StoreAnswer(blocks, BasePrintPanel::SetValueToPreferenceWithPrinterSettings());
}

int PrintTypeZRPDE::SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt) {
  // Sixteen characters hold any 32-bit number: the longest, -2147483648, takes 11 and the closing
  // zero one more.
  char type[16];
  std::snprintf(type, sizeof type, "%d", pdeType);
  SetValueToSettingsWithTicketKeyAndLock(type, settings, PrintTypeProductTypeTicketKey(), lock);
  // The blocks are written before the base class writes the controls' own values.
  if (!ruvPDFDriver) WriteBlocks(settings, lock);
  return BasePrintPanel::SetValueToTicket(settings, lock, encrypt);
}

// ---------------------------------------------------------------------------
// Restore, print, save

bool PrintTypeZRPDE::restoreValuesAndReturnError(zor::pde::Error *error) {
  return SimulationOpenPDE("SimulationOpenPDE", error);
}

// Works in two passes: first every control with a view takes its value from the screen, then the
// checks run. A check that looks at another field thus sees what the user has entered there. The
// first refusal ends the second pass.
bool PrintTypeZRPDE::ValidateUserPane() {
  if (!fCtrlGroupArray) return true;
  for (BaseControl *c : *fCtrlGroupArray)
    if (c && c->GetControlPtr()) c->GetValueFromUI();
  for (BaseControl *c : *fCtrlGroupArray)
    if (c && (!c->PreInvalidateData() || !c->InvalidateData())) return false;
  return true;
}

bool PrintTypeZRPDE::OnClickPrintCommand() {
  // On the panel itself every field is checked; a failure cancels printing.
  if (Edition().printType.controlsOnPanel) return ValidateUserPane();
  // JobStatus carries the result of the passcode check: it starts as print, and printing goes on
  // only if it still says so afterwards.
  JobStatus = kPrintTypeJobStatusPrint;
  // The passcode is checked only when the type now selected on screen belongs to the secure
  // window. A passcode left over from an earlier choice cannot stop a job of another type.
  if (PrintTypeListCtrl && ptSecurePrintWindow && ptSecurePrintWindow->getSecurePasscodePtr() &&
      PrintTypeListCtrl->WindowForValue(PrintTypeListCtrl->ScreenValue()) == ptSecurePrintWindow)
    ptSecurePrintWindow->getSecurePasscodePtr()->InvalidateDataOnPrintCommand();
  return JobStatus == kPrintTypeJobStatusPrint;
}

bool PrintTypeZRPDE::StoreAndWrite(zor::PrintSettings *settings) {
  // The order matters: the screen values must reach the controls before they are remembered and
  // written, or the job would carry the previous ones. Without a view there is nothing on screen
  // to take.
  if (PrintTypeView) SetValueFromUIToControl();
  // The earlier generation prints and writes its keys even when a
  // remembered value could not be stored.
  if (SetRememberedValues() != 0 && !Edition().earlierGeneration) return false;
  // Missing print settings skip only the ticket; the values have been remembered by then and the
  // answer is still true.
  if (settings) SetValueToTicket(settings, false, &kbwControlIDArray);
  return true;
}

bool PrintTypeZRPDE::shouldPrint() {
  // The help book's answer matters to a restore only.
  if (bFirstInitialzePDE) (void)SimulationOpenPDE("SimulationOpenPDE");
  if (bFirstInitialzePDE) return true;  // no PPD: nothing to write
  if (!OnClickPrintCommand()) return false;
  return StoreAndWrite(host_->printSettings());
}

bool PrintTypeZRPDE::saveValuesAndReturnError(zor::pde::Error *error) {
  // A panel that was never initialised has nothing to save and reports success. Unlike
  // shouldPrint, this does not simulate an opening first.
  if (bFirstInitialzePDE) return true;
  if (!ValidateUserPane()) return false;
  // The error is filled in only when this step fails.
  if (StoreAndWrite(GetCurrentPMPrintSettings())) return true;
  if (error) {
    error->code = zor::kIOErr;
    error->message = "the remembered values could not be stored";
  }
  return false;
}

}  // namespace account
