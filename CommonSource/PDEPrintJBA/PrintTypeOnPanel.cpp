/*
 * Builds the controls of a print-type panel that has all its fields on the panel itself, and gives
 * them their behaviour. CreateControlsOnPanel feeds each control from static records: menu keys,
 * the fields each value disables, and the fields to check before a change. When the user picks
 * another item, the list has those fields checked first and passes the event to the base popup
 * only if none refuses. List values count from 1 and popup indexes from 0, so the list code
 * converts between them throughout. The text fields differ mainly in the edition table they
 * choose.
 */
#include "PrintTypeOnPanel.h"

#include <any>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/ClockControl.h"
#include "CommonSource/PDEBase/InstallableControl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"

namespace account {

namespace {

using namespace onpanel;

// ---- Static records, in the order the panel creates its controls ----

struct PrintTypeMenu {
  const char *keys[16] = {};
  ListCtrlIniData ini{0, 1, -1, keys};
  PrintTypeMenu() {
    // At most 15 of the 16 slots are filled, so the last one stays null and ends the key list. A
    // menu of 20 entries gives 15 keys; a menu of 4 leaves slots 4 to 15 null.
    const int n = Edition().printType.menuCount < 15 ? Edition().printType.menuCount : 15;
    for (int i = 0; i < n; ++i) keys[i] = Edition().printType.menu[i].key;
  }
};
// Built on the first call, so this record does not ask for the edition during static
// initialisation. It stays alive until the program ends, because the returned pointer leads into
// it and its ini member points at its own key array.
ListCtrlIniData *PrintTypeListIniData() {
  static PrintTypeMenu menu;
  return &menu.ini;
}

// The controls each print type disables (values 1 none to 4 delayed).
const int32_t kUserNameTitle = kUserNameTitleTag, kUserName = kUserNameTag, kPasscodeTitle = kPasscodeTitleTag,
              kPasscode = kPasscodeTag, kDocumentNameTypeTitle = kDocumentNameTypeTitleTag,
              kDocumentNameType = kDocumentNameTypeTag, kDocumentNameTitle = kDocumentNameTitleTag,
              kDocumentName = kDocumentNameTag, kStartTimeTitle = kStartTimeTitleTag, kStartTime = kStartTimeTag,
              kPrintTypeTitle = kPrintTypeTitleTag, kPrintTypeList = kPrintTypeListTag;
// Row for value 1. The entries are addresses of tags, which is why the tags above are named
// objects, and a null pointer ends the list.
const int32_t *const kNoneDisables[] = {&kUserNameTitle, &kUserName,          &kPasscodeTitle,     &kPasscode,
                                        &kDocumentNameTypeTitle, &kDocumentNameType, &kDocumentNameTitle,
                                        &kDocumentName,  &kStartTimeTitle,    &kStartTime,         nullptr};
const int32_t *const kSecureDisables[] = {&kStartTimeTitle, &kStartTime, nullptr};
const int32_t *const kSampleDisables[] = {&kPasscodeTitle, &kPasscode, &kStartTimeTitle, &kStartTime, nullptr};
const int32_t *const kDelayedDisables[] = {&kUserNameTitle, &kUserName, &kPasscodeTitle, &kPasscode, nullptr};
// Rows stand in the order of the values, starting with value 1. Value 3 therefore takes the third
// row, kSampleDisables, which covers the passcode, the start time and their titles.
const ControlIDList kPrintTypeDisable[] = {kNoneDisables, kSecureDisables, kSampleDisables, kDelayedDisables};
const ConstrainArray kPrintTypeConstrain = {{ConstraintTable(kPrintTypeDisable), nullptr, nullptr, nullptr}};
// The closing 0 stops the loop in ValidateConstrains. The order decides which refusal comes first:
// user name, then passcode, then document name.
const int32_t kPrintTypeValidate[] = {kUserNameTag, kPasscodeTag, kDocumentNameTag, 0};

const char *const kDocumentNameTypeItems[] = {"Document Name Type Auto", "Document Name Type Enter Name", nullptr};
ListCtrlIniData gDocumentNameTypeIni = {0, 1, -1, kDocumentNameTypeItems};
// Automatic (1) disables the document name.
const int32_t *const kAutoDisables[] = {&kDocumentNameTitle, &kDocumentName, nullptr};
// The second row is null because value 2, entering a name, disables nothing.
const ControlIDList kDocumentNameTypeDisable[] = {kAutoDisables, nullptr};
const ConstrainArray kDocumentNameTypeConstrain = {
    {ConstraintTable(kDocumentNameTypeDisable), nullptr, nullptr, nullptr}};
const int32_t kDocumentNameTypeValidate[] = {kDocumentNameTag, 0};

const LongDateRec kStartTimeIni[3] = {};

// Without the hard disk the print type and its fields cannot be chosen.
const int32_t *const kNoHardDiskDisables[] = {&kPrintTypeTitle, &kPrintTypeList, &kUserName, &kPasscode,
                                              &kDocumentName, nullptr};
// Holds nothing but its terminator, so the "True" row names a list that disables no control.
const int32_t *const kNothing[] = {nullptr};
const InstallableOptionRow kHardDiskRows[] = {
    {"True", kNothing},
    {"False", kNoHardDiskDisables},
    {nullptr, nullptr},
};

// A control without a view counts as not shown, which keeps it out of the summary.
bool Shown(const BaseControl *control) {
  const zor::ui::View *view = control->GetControlPtr();
  return view && view->isEnabled() && !view->isHidden();
}

}  // namespace

namespace onpanel {

// ---------------------------------------------------------------------------
// List

void PTListCtrl::CreateControl(zor::ui::View *button, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                               const AccessInfo *access, const char *user, const int32_t *validate,
                               const char *summaryKey, const char *titleKey) {
  PopupControl::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validate;
  // A std::string must not be built from a null pointer, so a missing key becomes an empty string.
  summarytextRef = summaryKey ? summaryKey : "";
  titleTextRef = titleKey ? titleKey : "";
}

// Gives the selection as a list value: index 0 is 1, index 3 is 4. Without a popup or a selection
// the index is -1 and the answer is 0, a value no item has.
int PTListCtrl::ScreenValue() const {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int sel = popup ? popup->indexOfSelectedItem() : -1;
  return sel < 0 ? 0 : sel + 1;
}

// Asks the listed fields in turn and stops at the first refusal, so later fields are not asked. A
// tag without a control on this panel is skipped, and a list without check records or without a
// parent panel accepts every change.
bool PTListCtrl::ValidateConstrains() {
  if (!validateControlArray || !ctrlParentPanelPtr) return true;
  for (const int32_t *tag = validateControlArray; *tag; ++tag) {
    BaseControl *control = ctrlParentPanelPtr->GetPanelControl(tag);
    if (control && !control->InvalidateData()) return false;
  }
  return true;
}

bool PTListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  // Picking the current item again changes nothing, so the fields are not checked and an
  // unfinished field cannot refuse it.
  if (ScreenValue() == previous) return PopupControl::UIEventHandler();
  if (!ValidateConstrains()) {
    // The base handler has not run yet, so the data block still holds the old value and only the
    // popup must be put back. An old value of 3 selects index 2.
    popup->selectItemAtIndex(previous - 1);
    return false;
  }
  return PopupControl::UIEventHandler();
}

bool PTListCtrl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  const zor::ui::MenuItem *item = popup->itemAtIndex(ctrlDataBlkPtr->intValue() - 1);
  // The 1 goes into the data block itself, not just onto the screen, so whatever reads the block
  // afterwards gets 1 too. A value beyond the menu has no item and ends the same way.
  if (!popup->isEnabled() || !item || !item->enabled) ctrlDataBlkPtr->setIntValue(1);
  return PopupControl::SetControlValueToUI();
}

int PTListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (Shown(this))
    PTAddSelectedItemSummary(
        GetPopUpButton(), summarytextRef,
        [this](const char *key) { return LocalizedString(pluginBundle.get(), key); }, dict, order);
  return 0;
}

// ---------------------------------------------------------------------------
// Text fields

int PTTextEditCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  // The qualified call is needed because this class has the same name as its base; unqualified, it
  // would call itself without end.
  return Shown(this) ? account::PTTextEditCtrl::GetSummaryText(dict, order) : 0;
}

const PTFieldTable *PTUITextEditCtrl::ChooseTable() { return Edition().printType.userName[0]; }

// Returns true when the field need not be checked or its text is acceptable. Editing is ended
// before the value is read, so the text that is tested is that of a finished edit.
bool PTUITextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  // An empty text is refused only if the table asks for a minimum width and has at least one
  // range; without a table it passes.
  if (!ScreenText().empty() || !table_ || table_->minWidth == 0 || table_->rangeCount == 0) return true;
  // The message comes from the plug-in's default strings table.
  const char *key = table_->emptyMessageKey ? table_->emptyMessageKey : table_->messageKey;
  ShowErrMsg(LocalizedString(pluginBundle.get(), key), key);
  return false;
}

// Repeats the empty check because ValidateConstrains calls only this method. ValidateUserPane
// calls PreInvalidateData first and stops when it refuses, so the message does not appear twice
// there.
bool PTUITextEditCtrl::InvalidateData() {
  return PreInvalidateData() && account::PTTextEditCtrl::InvalidateData();
}

const PTFieldTable *PTDUTextEditCtrl::ChooseTable() { return Edition().printType.documentName[0]; }

const PTFieldTable *PTPWTextEditCtrl::ChooseTable() { return Edition().printType.passcode; }

}  // namespace onpanel

// ---------------------------------------------------------------------------
// The panel's controls

void PrintTypeZRPDE::CreateControlsOnPanel(bool cdf) {
  // Without the panel's view each lookup gives null, and the controls are then created without
  // views.
  auto view = [&](int tag) { return PrintTypeView ? PrintTypeView->viewWithTag(tag) : nullptr; };
  auto keep = [&](BaseControl *control) {
    // The view is asked for before the control is handed to the panel; afterwards the control is
    // not touched here.
    const bool hasView = control->GetControlPtr() != nullptr;
    RunTimeAddNewControl(control);
    return hasView;
  };
  auto title = [&](int tag, const char *key) {
    auto *label = new PTStaticTextEditControl();
    label->CreateControl(view(tag), key);
    keep(label);
  };
  const char *user = kPreferencesCurrentUser;

  // The passcode is written scrambled: its view is in the encrypt array
  // before any control exists.
  if (zor::ui::View *passcode = view(onpanel::kPasscodeTag)) kbwControlIDArray.push_back(passcode);

  // Held by the panel's own pointer and not passed through keep, unlike the controls that follow.
  groupBox_ = std::make_unique<GroupBoxControl>();
  groupBox_->CreateControl(view(onpanel::kGroupBoxTag), "Print Type Group Control Title");
  groupBox_->InitializeTitle(pluginBundle.get());

  title(onpanel::kPrintTypeTitleTag, "Print Type List");
  auto *list = new onpanel::PTListCtrl();
  list->CreateControl(view(onpanel::kPrintTypeListTag), PrintTypeListIniData(), &kPrintTypeConstrain,
                      &printTypeListAccessInfo(), user, kPrintTypeValidate, "PDE Menu Summary", "Print Type List");
  keep(list);

  title(onpanel::kUserNameTitleTag, "Print Type User Name Text");
  auto *userName = new onpanel::PTUITextEditCtrl();
  userName->CreateControl(view(onpanel::kUserNameTag), &printTypeUserNameAccessInfo(), user, "User ID");
  keep(userName);

  title(onpanel::kPasscodeTitleTag, "Password Text");
  auto *passcode = new onpanel::PTPWTextEditCtrl();
  passcode->CreateControl(view(onpanel::kPasscodeTag), &printTypePasswordAccessInfo(), user, "Password");
  keep(passcode);

  title(onpanel::kDocumentNameTypeTitleTag, "Retrieve Document Name List");
  auto *nameType = new onpanel::PTListCtrl();
  nameType->CreateControl(view(onpanel::kDocumentNameTypeTag), &gDocumentNameTypeIni, &kDocumentNameTypeConstrain,
                          &documentNameListAccessInfo(), user, kDocumentNameTypeValidate, "Retrieve Document Name",
                          "Retrieve Document Name List");
  keep(nameType);

  title(onpanel::kDocumentNameTitleTag, "Document Name Text");
  auto *name = new onpanel::PTDUTextEditCtrl();
  name->CreateControl(view(onpanel::kDocumentNameTag), &documentNameAccessInfo(), user, "Document Name");
  keep(name);

  title(onpanel::kStartTimeTitleTag, "Start Print Time Text");
  auto *clock = new ClockControl();
  clock->CreateControl(view(onpanel::kStartTimeTag), kStartTimeIni, nullptr, &delayprintAccessInfo(), user,
                       "Start Print Time");
  keep(clock);

  auto *restore = new PTDefaultButton();
  restore->CreateControl(view(onpanel::kRestoreTag), "Restore Button Title");
  keep(restore);

  auto *help = new PrintTypeHelpBtn();
  help->CreateControl(view(onpanel::kHelpTag), nullptr);
  // The pointer stays unset for a button without a view, and shouldShowHelp then returns true
  // instead of running the button's handler.
  if (keep(help)) PrintTypeHelpBtnCtrl = help;

  auto *version = new VersionStringSText();
  version->CreateControl(view(onpanel::kVersionTag), nullptr, cdf);
  keep(version);

  // Has no view of its own. It ties the hard disk option to the rows above and is registered
  // through a separate call, so it does not go through keep.
  auto *hardDisk = new InstallableControl();
  hardDisk->CreateControl(kHardDiskOptionKey, kHardDiskRows);
  RunTimeAddNewInstallableControl(hardDisk);
}

}  // namespace account
