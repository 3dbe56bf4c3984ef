// The administrator and user settings windows: one class made from the
// rows of JBAWindowTables, the administrator's as a switch.
#include "JBAWindows.h"

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/Utility.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "JBATables.h"
#include "JBAWindowControls.h"
#include "platform/identity/Identity.h"
#include "platform/modal/Modal.h"

namespace account {

namespace {
// The order counts: the list's value is the item number from 1, so item 1 is the login name that
// getbUseLoginNameSelect tests for. The null entry ends the list.
const char *const kSourceItems[] = {"JBA Login Name", "JBA Input Name", nullptr};
}  // namespace

// ---------------------------------------------------------------------------
// Settings windows

std::vector<int> JBASettingsWindow::Ts(std::initializer_list<int> offsets) const {
  // Table offsets become this window's own view tags here, so one set of rows and offsets serves
  // both windows.
  std::vector<int> tags;
  for (int o : offsets) tags.push_back(T(o));
  return tags;
}

// The controls are made on the first call only; later calls just take the new PPD and initialize
// again. Creation comes before the base call so that the controls are already added when it runs.
int JBASettingsWindow::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  currentPPD = ppd;
  if (!created_) CreateControls();
  return PopupWinInPanel::InitializeUserPane(bundle, ppd);
}

// The RUV mode is read from the panel here, before the first row is made, because CreateRow uses
// it to leave out or unbind rows. The panel must have its flag and its type by then.
void JBASettingsWindow::CreateControls() {
  created_ = true;
  JBAZRPDE *panel = Panel();
  ruv_ = panel && panel->getRUVPDFDriver();
  std::vector<const JBARow *> order;
  // The user window makes its buttons first (in the earlier generation both
  // windows do).
  const bool buttonsFirst = !admin_ || Edition().earlierGeneration;
  // The two windows differ in where Restore stands: second for the administrator, third for the
  // user.
  const std::vector<JBAKind> buttons =
      admin_ ? std::vector<JBAKind>{JBAKind::OK, JBAKind::Restore, JBAKind::Cancel, JBAKind::Help}
             : std::vector<JBAKind>{JBAKind::OK, JBAKind::Cancel, JBAKind::Restore, JBAKind::Help};
  // The outer loop runs over the kinds, so the buttons follow the list above and not their order
  // in the table.
  if (buttonsFirst)
    for (JBAKind k : buttons)
      for (int i = 0; i < kJBASettingsRowCount; ++i)
        if (kJBASettingsRows[i].kind == k) order.push_back(&kJBASettingsRows[i]);
  // The remaining rows keep the table's order. Buttons are passed over only when the first pass
  // has already taken them, so no row is created twice.
  for (int i = 0; i < kJBASettingsRowCount; ++i) {
    const JBAKind k = kJBASettingsRows[i].kind;
    const bool button = k == JBAKind::OK || k == JBAKind::Cancel || k == JBAKind::Restore || k == JBAKind::Help;
    if (!buttonsFirst || !button) order.push_back(&kJBASettingsRows[i]);
  }
  for (const JBARow *row : order) CreateRow(*row);
}

// A row can drop out in two ways: its edition does not have it, or the RUV mode says it is not
// created. A row that is merely unbound in that mode still gets its control, but without a binding
// record.
void JBASettingsWindow::CreateRow(const JBARow &row) {
  if (!JBARowInEdition(row) || (ruv_ && row.ruv == JBARuv::NotCreated)) return;
  JBAZRPDE *panel = Panel();
  const int type = panel ? panel->getPDEType() : 0;
  const bool bound = !(ruv_ && row.ruv == JBARuv::Unbound);
  // The administrator's values are remembered for any user of the computer, the others for the
  // current user alone.
  const char *user = admin_ ? kPreferencesAnyUser : kPreferencesCurrentUser;
  const int tag = T(row.tag);
  // The keys are joined from the edition's prefix, the window and the row: a row named X gives
  // prefix + "JBAAdminXTicket" and "JBAAdminXReference" for the administrator, and "JBAXTicket"
  // and "JBAXReference" for the user. With remembered false the reference key is empty. An unbound
  // row or one without a key name gets null.
  auto access = [&](uint32_t typeCode, bool remembered = true) -> AccessInfo * {
    if (!bound || !row.keyName) return nullptr;
    const std::string base = std::string(Edition().keyPrefix) + "JBA" + (admin_ ? "Admin" : "") + row.keyName;
    return Access(typeCode, base + "Ticket", remembered ? base + "Reference" : std::string());
  };
  // The row's offsets end with 0 and are turned into tags for the radio's check; null means that
  // there is nothing to check.
  auto validateList = [&]() -> const int * {
    if (!row.validate) return nullptr;
    std::vector<int> tags;
    for (const int *o = row.validate; *o; ++o) tags.push_back(T(*o));
    return IntList(tags);
  };
  // The control comes back with its own type, so a caller can still set the login name or the PPD
  // key on it before handing it to Add.
  auto field = [&](auto *control, const JBAFieldData &data, uint32_t typeCode, const char *scope,
                   bool remembered = true) {
    control->CreateControl(ViewAs<zor::ui::View>(tag), TextIni(data), nullptr, access(typeCode, remembered), scope,
                           Filter(data), row.summaryKey, data.canAllSpace);
    return control;
  };
  switch (row.kind) {
    // This row must come before the two radio rows, because a radio created while there is no
    // group does not join one.
    case JBAKind::RadioGroup:
      radioGroup_ = std::make_unique<RadioGroup>();
      radioGroup_->InitGroup();
      break;
    case JBAKind::Label:
      AddLabel(tag, row.text);
      break;
    case JBAKind::InfoRadio: {
      auto *radio = new JBAWndRadioButton();
      // Not selected: every identity field and label is disabled (the
      // earlier generation's account-ID label stays as it is).
      const std::vector<int> off = Edition().earlierGeneration
                                       ? Ts({10, 6, 11, 7, 12, 9})
                                       : Ts({10, 6, 11, 7, 12, 9, 19, 18, 23, 24, 15, 13, 16, 14});
      // The four parts are the tags to disable, to hide, to update and to update themselves, each
      // with one list per state, 0 first. The last two name the same tags for both states, so
      // either change reaches them.
      ConstrainArray *c = Constrain({off, {}}, {}, {Ts({17}), Ts({17})}, {Ts({14}), Ts({14})});
      radio->CreateControl(ViewAs<zor::ui::View>(tag), RadioIni(1, row.text, row.summaryKey), c,
                           access(kAccessTypeNumber), user, nullptr);
      if ((jobInfoRadio_ = Add(radio)) && radioGroup_) radioGroup_->RunTimeAddNewControl(radio);
      break;
    }
    case JBAKind::InputRadio: {
      auto *radio = new JBAWndRadioButton();
      // Not selected: the three boxes are disabled.
      ConstrainArray *c = Constrain({Ts({20, 21, 22}), {}}, {}, {Ts({5}), Ts({5})}, {});
      // Choosing this radio first checks the fields in the row's list and is refused if one fails.
      // The other radio passes null and so is not held back by such a list.
      radio->CreateControl(ViewAs<zor::ui::View>(tag), RadioIni(0, row.text, row.summaryKey), c,
                           access(kAccessTypeNumber), user, validateList());
      if ((jobInputRadio_ = Add(radio)) && radioGroup_) radioGroup_->RunTimeAddNewControl(radio);
      break;
    }
    case JBAKind::SourceList: {
      auto *list = new JBAWndListCtrl();
      // Login name (item 1): the user ID is hidden and the login name shown,
      // disabled; entered name (item 2): the login name is hidden.
      ConstrainArray *c = Constrain({Ts({8}), {}}, {Ts({7}), Ts({8})}, {}, {});
      // Choosing the other source empties field 9, so a password typed for one identity does not
      // stay with the other.
      const int *clear = IntList({T(9)});
      list->CreateControl(ViewAs<zor::ui::View>(tag), ListIni(1, kSourceItems), c, access(kAccessTypeNumber),
                          nullptr, clear, user, row.summaryKey);
      sourceList_ = Add(list);
      break;
    }
    case JBAKind::UserID:
      Add(field(new JBAWndUserIDTextEditCtrl(), *row.field, kAccessTypeText, user));
      break;
    case JBAKind::Login: {
      // The login name has no reference key, since it is read from the system.
      auto *login = field(new JBAWndLoginTECtrl(), *row.field, kAccessTypeText, user, false);
      // SetLoginName writes into the initial data that CreateControl has just attached, so it
      // cannot come earlier.
      login->SetLoginName();
      Add(login);
      break;
    }
    case JBAKind::Password: {
      // The product type chooses the limits: types with long passwords replace the row's own field
      // data.
      const JBAFieldData &data = JBAUsesLongPassword(type) ? kJBALongPassword : *row.field;
      // Password fields are also registered for encryption, using the pointer that Add returns.
      AddToEncrypt(Add(field(new JBAWndTextEditCtrlExtPwd(), data, kAccessTypePassword, user)));
      break;
    }
    case JBAKind::BillingID: {
      const JBAFieldData &data = type == 1 ? kJBASettingsBillingIDType1 : *row.field;
      Add(field(new JBAWndStrgIDTextEditCtrl(), data, kAccessTypeText, user));
      break;
    }
    case JBAKind::BillingPassword: {
      auto *pwd = field(new JBAWndStrgTextEditCtrlExtPwd(), *row.field, kAccessTypePassword, user);
      // The key must be set before the pane is initialized, because that is when the field looks
      // up its minimum number of digits under it.
      pwd->SetPPDKey(kMinDigitKey);
      AddToEncrypt(Add(pwd));
      break;
    }
    case JBAKind::Domain:
      // The domain name is the computer's: remembered for any user.
      Add(field(new JBAWndTextEditCtrl(), *row.field, kAccessTypeText, kPreferencesAnyUser));
      break;
    case JBAKind::AccountID:
      // The edition picks the class: the plain field has no rule of its own for the ticket, while
      // the other one can put out an empty account ID for some cases.
      if (Edition().jbaPlainAccountIDField)
        Add(field(new JBAWndTextEditCtrl(), *row.field, kAccessTypeText, user));
      else
        Add(field(new JBAWndAcntTextEditCtrl(), *row.field, kAccessTypeText, user));
      break;
    case JBAKind::LastInputBox:
    case JBAKind::UserFormatBox:
    case JBAKind::AccountFormatBox: {
      JBAWndCheckBox *box = row.kind == JBAKind::LastInputBox ? new JBAWndLastInputCheckBox() : new JBAWndCheckBox();
      const char *title = row.text;
      // The title without a domain is used for types that do not have long passwords, whatever the
      // row says.
      if (row.kind == JBAKind::UserFormatBox && !JBAUsesLongPassword(type)) title = "JBA User ID Format No Domain";
      box->CreateControl(ViewAs<zor::ui::View>(tag), BoxIni(1, title), nullptr, access(kAccessTypeNumber), user);
      JBAWndCheckBox *kept = Add(box);
      // The kept pointers feed the getters below; a box that was not created leaves its pointer
      // unset, which they report as -1 or a default.
      if (row.kind == JBAKind::LastInputBox) lastInputBox_ = kept;
      if (row.kind == JBAKind::UserFormatBox) userFormatBox_ = kept;
      if (row.kind == JBAKind::AccountFormatBox) accountFormatBox_ = kept;
      break;
    }
    case JBAKind::OK: {
      auto *b = new JBAWndOKButton();
      b->CreateControl(ViewAs<zor::ui::View>(tag), row.text);
      Add(b);
      break;
    }
    case JBAKind::Cancel: {
      auto *b = new JBAWndCancelButton();
      b->CreateControl(ViewAs<zor::ui::View>(tag), row.text);
      Add(b);
      break;
    }
    case JBAKind::Restore: {
      auto *b = new JBAWndRestoreButton();
      b->CreateControl(ViewAs<zor::ui::View>(tag), row.text);
      Add(b);
      break;
    }
    case JBAKind::Help: {
      auto *b = new JBAWndHelpButton();
      b->CreateControl(ViewAs<zor::ui::View>(tag), row.text);
      Add(b);
      break;
    }
    default:
      break;
  }
}

namespace {
// Reads the committed value, not what is on the screen. -1 means no control or no data, so a
// comparison with 1 is false for a control that does not exist.
int Committed(BaseControl *c) {
  return c && c->GetControlBlkPtr() ? c->GetControlBlkPtr()->intValue() : -1;
}
}  // namespace

bool JBASettingsWindow::getbEnterUserDetails() const { return Committed(jobInputRadio_) == 1; }
// Without the box, or without its view, earlier input is shown; with it, only a committed 1 allows
// that.
bool JBASettingsWindow::getbDisplayPrevious() const {
  return !lastInputBox_ || !lastInputBox_->GetControlPtr() || Committed(lastInputBox_) == 1;
}
bool JBASettingsWindow::getbHideUserID() const { return !ruv_ && Committed(userFormatBox_) == 1; }
bool JBASettingsWindow::getbHideAccountID() const { return !ruv_ && Committed(accountFormatBox_) == 1; }
bool JBASettingsWindow::getbUseLoginNameSelect() const { return Committed(sourceList_) == 1; }
// -1 stands for "no such box", which a caller can tell apart from 0, a box that is off.
int JBASettingsWindow::UserFormatState() const { return ruv_ ? -1 : Committed(userFormatBox_); }
int JBASettingsWindow::AccountFormatState() const { return ruv_ ? -1 : Committed(accountFormatBox_); }

// Account mode 0 belongs to the administrator window and 1 to the user window, so the two never
// both report a summary.
bool JBASettingsWindow::SummaryApplies() const {
  JBAZRPDE *panel = Panel();
  return panel && panel->getAccountMode() == (admin_ ? 0 : 1);
}

int JBASettingsWindow::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!SummaryApplies()) return 0;
  return PopupWinInPanel::GetSummaryText(dict, order);
}

// This only disables controls and never enables any, so it has to run after the values are shown.
// The list ends with 0, and tags whose controls were not created are passed over.
void JBASettingsWindow::ApplyCase() {
  JBAZRPDE *panel = Panel();
  JBAInfoSetListCtrl *caseList = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  if (ruv_ || !panel || !panel->checkIsCostomizeUserPromptExist() || !caseList) return;
  for (const int *o = JBACaseSettingsDisabled(caseList->CurrentCase()); *o; ++o)
    if (BaseControl *c = ControlWithTag(T(*o))) c->Disable();
}

int JBASettingsWindow::ActivateWindow() {
  if (!windowRef) return 0;
  // The first opening only marks the window active; later ones initialize the pane again.
  if (IsActived())
    ReInitializeUserPane();
  else
    ChangeActivedStatus(true);
  // From "nothing shown" so that showing the values applies every table.
  ResetCurrentControlStatus();
  SetUIDataToIniData();
  SetCurrentValueToUI();
  // A user who is not an administrator sees the administrator's settings
  // but cannot change them while they apply.
  JBAZRPDE *panel = Panel();
  if (admin_ && panel && panel->getAccountMode() == 0 && !zor::isAdministrator()) {
    for (BaseControl *c : *fCtrlGroupArray) {
      const int tag = c && c->GetControlPtr() ? c->GetControlPtr()->tag() : 0;
      // Offsets 1, 2 and 4 are OK, Cancel and Help, which must stay usable so that the window can
      // be read and closed.
      if (tag && tag != T(1) && tag != T(2) && tag != T(4)) c->Disable();
    }
  }
  // Showing the values may enable fields again through the tables, so the case's disabling comes
  // last before the window runs.
  ApplyCase();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

// All controls are read and checked before any value is committed. One failure returns false with
// the window still open and the committed values unchanged.
bool JBASettingsWindow::OKClicked() {
  SycValueFromUI();
  for (BaseControl *c : *fCtrlGroupArray)
    if (!c->PreInvalidateData() || !c->InvalidateData()) return false;  // stays open
  Commit();
  JBAZRPDE *panel = Panel();
  // This must follow Commit, because getbDisplayPrevious reads the committed box. The settings
  // window in force decides, which need not be this one; if its box is off, the input window goes
  // back to its defaults.
  if (!ruv_ && panel && panel->checkIsCostomizeUserPromptExist() && panel->getjbaInputWnd()) {
    JBASettingsWindow *current = panel->getjbaInputWnd()->CurrentSettingsWindow();
    if (current && !current->getbDisplayPrevious()) panel->getjbaInputWnd()->SetControlDataToDefault();
  }
  CloseWindow();
  return true;
}

// Nothing is committed, so the getters go on reporting the earlier values.
void JBASettingsWindow::CancelClicked() { CloseWindow(); }

// The defaults go to the screen only and need OK to take effect. The simulated event lets each
// control react as if the user had made the change, so dependent fields follow.
void JBASettingsWindow::RestoreClicked() {
  for (BaseControl *c : *fCtrlGroupArray) {
    c->SetDefaultValueToUI();
    c->SimulationUIEventHandler();
  }
}

}  // namespace account
