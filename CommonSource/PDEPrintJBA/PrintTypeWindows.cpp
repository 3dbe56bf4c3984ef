/*
 * Builds and runs the setup windows of the print types. Each CreateWindow finds its views by tag,
 * wraps them in controls and adds these to the window's list, with the document-name pair and the
 * four buttons coming from shared helpers. ActivateWindow then fills the screen and runs the
 * window modally until CloseWindow stops it. Fields for the user name and document name meet in
 * blocks owned by the panel, so the windows share those values. In the RUV PDF-driver mode, the
 * sample and secure windows create their fields without binding records.
 */
#include "PrintTypeWindows.h"

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/ClockControl.h"
#include "PrintTypeControls.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "platform/modal/Modal.h"

namespace account {

namespace {

// The order gives the list values: the first item is 1 (automatic), the second 2 (the name is
// entered).
const char *const kDocumentNameItems[] = {"Document Name Type Auto", "Document Name Type Enter Name", nullptr};
const char *const kMailBoxDocumentNameItems[] = {"MailBox Document Name Type Auto",
                                                 "MailBox Document Name Type Enter Name", nullptr};
// The panel controls the Cancel button resets: the print-type list.
const int kCancelResetTags[] = {101, 0};
// An all-zero clock record: the default start time 00:00.
const LongDateRec kDelayClockIni[3] = {};

}  // namespace

// ---------------------------------------------------------------------------
// PTSetupWindow

PrintTypeZRPDE *PTSetupWindow::Panel() const { return PrintTypePanelOf(pParentPane); }

// Gives null when there is no window.
zor::ui::View *PTSetupWindow::View(int tag) const { return windowRef ? windowRef->viewWithTag(tag) : nullptr; }

// Like the other controls made here, the title belongs to the window's list once Add() has taken
// it.
void PTSetupWindow::AddTitle(int tag, const char *key) {
  auto *title = new PTStaticTextEditControl();
  title->CreateControl(View(tag), key);
  Add(title);
}

// Records the control's view, not the control, so it has to run after CreateControl. A control
// without a view is skipped.
void PTSetupWindow::AddToEncrypt(EncryptArray *encrypt, BaseControl *control) {
  if (encrypt && control && control->GetControlPtr()) encrypt->push_back(control->GetControlPtr());
}

// The constraint table is a chain of pointers into member arrays. They must stay members, because
// the list control goes on using them after this method returns.
void PTSetupWindow::AddDocumentNameControls(int listTag, int fieldTag, int listTitleTag, int fieldTitleTag,
                                            bool mailbox) {
  // Just the mailbox window can have its own wording, and only in editions that ask for it;
  // otherwise it shares the texts of the other windows.
  const bool own = mailbox && Edition().printType.mailboxOwnDocumentNameKeys;
  AddTitle(listTitleTag, own ? "MailBox Document Name List" : "Retrieve Document Name List");
  AddTitle(fieldTitleTag, own ? "MailBox Document Name Text" : "Document Name Text");
  // Value 1 (automatic name) disables the name and its title.
  documentNameTags_[0] = fieldTag;
  documentNameTags_[1] = fieldTitleTag;
  documentNameDisable_[0] = &documentNameTags_[0];
  documentNameDisable_[1] = &documentNameTags_[1];
  documentNameDisable_[2] = nullptr;
  // Row 0 belongs to value 1. The null after it means that value 2 disables nothing, so the name
  // can be entered.
  documentNameRows_[0] = documentNameDisable_;
  documentNameRows_[1] = nullptr;
  documentNameConstrain_.tables[kConstrainDisable] = ConstraintTable(documentNameRows_);
  // The list gets the name field's tag for validation; 0 ends the tags.
  validateTags_[0] = fieldTag;
  validateTags_[1] = 0;
  auto *list = new PTListCtrlExt();
  // In the RUV PDF-driver mode the list gets neither constraints nor a binding record, so choosing
  // the automatic name does not disable the field.
  list->CreateControl(View(listTag), own ? kMailBoxDocumentNameItems : kDocumentNameItems,
                      bIsRUVPDFDriver ? nullptr : &documentNameConstrain_,
                      bIsRUVPDFDriver ? nullptr : &documentNameListAccessInfo(), kPreferencesCurrentUser, validateTags_,
                      own ? "MailBox Retrieve Document Name" : "Retrieve Document Name", "Retrieve Document Name List");
  // Kept so that InitializePaneConstrains() can apply the list's constraint when the window first
  // opens.
  documentNameList_ = Add(list);
  auto *name = new PTDUTextEditCtrl();
  name->CreateControl(View(fieldTag), bIsRUVPDFDriver ? nullptr : &documentNameAccessInfo(), kPreferencesCurrentUser,
                      own ? "MailBox Document Name" : "Document Name");
  Add(name);
}

// Button tags are the window's base plus a fixed offset: the secure window's OK button is 5200 + 1
// = 5201. The views in the window must carry these tags to be found.
void PTSetupWindow::AddButtons(int base) {
  auto *help = new PrintTypeHelpBtn();
  help->CreateControl(View(base + kHelpButtonOffset), nullptr);
  Add(help);
  const bool earlier = Edition().earlierGeneration;
  auto *restore = new SetupWndDefaultButton();
  restore->CreateControl(View(base + kRestoreButtonOffset),
                         earlier ? "PT Setup Window Rstr" : "PT Setup Window Rstr Buttons");
  Add(restore);
  auto *ok = new SetupWndOKButton();
  ok->CreateControl(View(base + kOKButtonOffset), earlier ? "PT Setup Window OK" : "PT Setup Window OK Buttons");
  Add(ok);
  auto *cancel = new SetupWndCancelButton();
  cancel->CreateControl(View(base + kCancelButtonOffset),
                        earlier ? "PT Setup Window Cancel" : "PT Setup Window Cancel Buttons", kCancelResetTags);
  Add(cancel);
}

int PTSetupWindow::InitializePaneConstrains() {
  if (documentNameList_) documentNameList_->DoControlConstrain();
  return 0;
}

// Puts the current values on the screen before each run, but applies the constraints at the first
// opening alone. The call returns after the modal run has ended.
int PTSetupWindow::ActivateWindow() {
  if (!windowRef) return 0;
  SetCurrentValueToUI();
  if (!IsActived()) {
    InitializePaneConstrains();
    ChangeActivedStatus();
  }
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

void PTSetupWindow::CloseWindow() {
  // Stops the modal run only if it is this window's, since another window, such as the error
  // window, may be the modal one.
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

// Adds nothing unless this window belongs to the print type now shown in the list, so the summary
// leaves out settings of types that are not chosen.
int PTSetupWindow::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  PrintTypeZRPDE *panel = Panel();
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (!list || list->WindowForValue(list->ScreenValue()) != this) return 0;
  return PopupWinInPanel::GetSummaryText(dict, order);
}

// ---------------------------------------------------------------------------
// Sample and secure

void SamplePrintWindow::CreateWindow(zor::ui::Window *window, const char *titleKey, bool ruvPDFDriver) {
  PopupWinInPanel::CreateWindow(window, titleKey);
  // Has to be set before AddDocumentNameControls(), which reads it to decide on bindings and
  // constraints.
  bIsRUVPDFDriver = ruvPDFDriver;
  // Title tags are the field's tag plus 1000: 2012 goes with 1012. The other windows keep the same
  // pattern.
  AddTitle(2012, "Print Type User Name Text");
  auto *user = new PTUITextEditCtrl();
  user->CreateControl(View(1012), ruvPDFDriver ? nullptr : &printTypeUserNameAccessInfo(), kPreferencesCurrentUser,
                      "User ID");
  Add(user);
  AddDocumentNameControls(1014, 1015, 2014, 2015, false);
  AddButtons(kSampleButtonBase);
}

void SecurePrintWindow::CreateWindow(zor::ui::Window *window, const char *titleKey, EncryptArray *encrypt,
                                     bool ruvPDFDriver) {
  PopupWinInPanel::CreateWindow(window, titleKey);
  bIsRUVPDFDriver = ruvPDFDriver;
  const PrintTypeEdition &edition = Edition().printType;
  AddTitle(2022, "Print Type User Name Text");
  auto *user = new PTUITextEditCtrl();
  user->CreateControl(View(1022), ruvPDFDriver ? nullptr : &printTypeUserNameAccessInfo(), kPreferencesCurrentUser,
                      "User ID");
  Add(user);
  auto *passcode = new PTPWTextEditCtrl();
  passcode->CreateControl(View(1026), ruvPDFDriver ? nullptr : &printTypePasswordAccessInfo(), kPreferencesCurrentUser,
                          "Password");
  // The field and its title below get the same PPD option, so both refer to the same minimum.
  passcode->SetMiniPassKey(edition.passcodeMinimumOption);
  passcode_ = Add(passcode);
  auto *passcodeTitle = new PTPWStaticTextEditControl();
  passcodeTitle->CreateControl(View(2026), edition.passcodeMinimumOption, "Password Text");
  Add(passcodeTitle);
  AddDocumentNameControls(1024, 1025, 2024, 2025, false);
  AddButtons(kSecureButtonBase);
  // Comes after the field's CreateControl, because the encrypt list takes the view that call
  // attached.
  AddToEncrypt(encrypt, passcode_);
}

// ---------------------------------------------------------------------------
// Delayed and mailbox

void DelayedPrintWindow::CreateWindow(zor::ui::Window *window, const char *titleKey) {
  PopupWinInPanel::CreateWindow(window, titleKey);
  // The start time begins at 00:00 from the zeroed clock record, and no user-name field is created
  // for this window.
  auto *clock = new ClockControl();
  clock->CreateControl(View(1031), kDelayClockIni, nullptr, &delayprintAccessInfo(), kPreferencesCurrentUser,
                       "Start Print Time");
  Add(clock);
  AddTitle(2031, "Start Print Time Text");
  AddDocumentNameControls(1034, 1035, 2034, 2035, false);
  AddButtons(kDelayedButtonBase);
  setOKButtonStatus(false);
}

void MailBoxPrintWindow::CreateWindow(zor::ui::Window *window, const char *titleKey, EncryptArray *encrypt) {
  PopupWinInPanel::CreateWindow(window, titleKey);
  AddTitle(2041, "MailBox Number Text");
  AddTitle(2042, "MBN Password Text");
  auto *number = new PTMBNTextEditCtrl();
  number->CreateControl(View(1041), &printTypeMBNAccessInfo(), kPreferencesCurrentUser, "MailBox Number ID");
  number->SetMaxMBNKey("ZRXMailBoxSettings");
  Add(number);
  auto *passcode = new PTMBNTextEditCtrlExt();
  passcode->CreateControl(View(1042), &printTypeMBNPasswordAccessInfo(), kPreferencesCurrentUser, "MNB Password");
  BaseControl *kept = Add(passcode);
  // The field's tag 1045 is more than a lookup key: PTDUTextEditCtrl::ChooseTable() compares
  // against it to pick the mailbox name table, so changing the tag means changing it there too.
  AddDocumentNameControls(1044, 1045, 2044, 2045, true);
  AddButtons(kMailBoxButtonBase);
  // The mailbox passcode's view joins the encrypt list; the mailbox number's does not.
  AddToEncrypt(encrypt, kept);
}

}  // namespace account
