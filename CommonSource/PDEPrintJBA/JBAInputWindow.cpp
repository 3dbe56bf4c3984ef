// The print-time input window: the user and account fields the settings
// window in use asks for, its case list and the fields' focus.
#include "JBAWindows.h"

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/Utility.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "JBATables.h"
#include "JBAWindowControls.h"
#include "platform/modal/Modal.h"

namespace account {

// ---------------------------------------------------------------------------
// Input window

int JBAInputWindow::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // The controls are built here because their choice depends on the panel's type and driver mode.
  // They have to exist before the base class initialises the pane, and created_ keeps later calls
  // from building them twice.
  currentPPD = ppd;
  if (!created_) CreateControls();
  return PopupWinInPanel::InitializeUserPane(bundle, ppd);
}

void JBAInputWindow::CreateControls() {
  created_ = true;
  JBAZRPDE *panel = Panel();
  ruv_ = panel && panel->getRUVPDFDriver();
  const int type = panel ? panel->getPDEType() : 0;
  const char *user = kPreferencesCurrentUser;
  for (int i = 0; i < kJBAInputRowCount; ++i) {
    const JBARow &row = kJBAInputRows[i];
    if (!JBARowInEdition(row) || (ruv_ && row.ruv == JBARuv::NotCreated)) continue;
    // A row is tied to a key only if it names one and the RUV mode does not unbind it. An unbound
    // row still gets its control, but with null access information.
    const bool bound = !(ruv_ && row.ruv == JBARuv::Unbound) && row.keyName;
    // The edition's prefix goes in front of both names: prefix "P" with key "Q" gives "PQ".
    auto access = [&](uint32_t typeCode) -> AccessInfo * {
      if (!bound) return nullptr;
      return Access(typeCode, std::string(Edition().keyPrefix) + row.keyName,
                    std::string(Edition().keyPrefix) + row.prefName);
    };
    zor::ui::View *view = ViewAs<zor::ui::View>(row.tag);
    // Generic over the control type, so the caller gets back the concrete class and can go on
    // setting it up before Add().
    auto field = [&](auto *control, const JBAFieldData &data, uint32_t typeCode) {
      control->CreateControl(view, TextIni(data), nullptr, access(typeCode), user, Filter(data), nullptr,
                             data.canAllSpace);
      return control;
    };
    switch (row.kind) {
      case JBAKind::OK: {
        auto *b = new JBAInputWndOKButton();
        b->CreateControl(view, row.text);
        Add(b);
        break;
      }
      case JBAKind::Cancel: {
        auto *b = new JBAInputWndCancelButton();
        b->CreateControl(view, row.text);
        Add(b);
        break;
      }
      case JBAKind::Help: {
        auto *b = new JBAWndHelpButton();
        b->CreateControl(view, row.text);
        Add(b);
        break;
      }
      case JBAKind::RadioGroup:
        // The group's row has to come before the radio rows in the table, since a radio joins only
        // a group that already exists.
        radioGroup_ = std::make_unique<RadioGroup>();
        radioGroup_->InitGroup();
        break;
      case JBAKind::AuthRadio:
        // Editions with two radios skip this block and fall through to the billing code, where
        // auth tells the two rows apart.
        if (!Edition().jbaTwoStateAuthRadio) {
          // Without the billing choice the radio validates and updates nothing.
          auto *radio = new JBAWndRadioButton();
          radio->CreateControl(view, RadioIni(1, row.text, nullptr), nullptr, access(kAccessTypeNumber), user,
                               nullptr);
          if (Add(radio) && radioGroup_) radioGroup_->RunTimeAddNewControl(radio);
          break;
        }
        [[fallthrough]];
      case JBAKind::BillingRadio: {
        const bool auth = row.kind == JBAKind::AuthRadio;
        auto *radio = new JBAWndRadioButtonExt();
        radio->SetMode(auth ? 1 : 2);
        const int other = auth ? kJBAInBillingRadio : kJBAInAuthRadio;
        // Each radio names the other one in its constraint lists.
        ConstrainArray *c = Constrain({}, {}, {{other}, {other}}, {});
        radio->CreateControl(view, RadioIni(auth ? 1 : 0, row.text, nullptr), c, access(kAccessTypeNumber), user,
                             row.validate);
        if (Add(radio) && radioGroup_) radioGroup_->RunTimeAddNewControl(radio);
        break;
      }
      case JBAKind::Label:
        AddLabel(row.tag, row.text);
        break;
      case JBAKind::InputTextExt:
        Add(field(new JBAInputWndTextEditCtrlExt(), *row.field, kAccessTypeText));
        break;
      case JBAKind::InputText: {
        const bool password = row.tag == kJBAInPassword;
        // The password row takes its limits from the long-password data for the panel types that
        // use it, and from the table otherwise.
        const JBAFieldData &data = password && JBAUsesLongPassword(type) ? kJBALongPassword : *row.field;
        auto *c = Add(field(new JBAInputWndTextEditCtrl(), data, password ? kAccessTypePassword : kAccessTypeText));
        if (password) AddToEncrypt(c);
        break;
      }
      case JBAKind::InputBillingID: {
        // Panel type 1 has its own billing-ID data, except in the RUV mode, which stays with the
        // table's.
        const JBAFieldData &data = (type == 1 && !ruv_) ? kJBAInputBillingIDType1 : *row.field;
        Add(field(new JBAInputWndStrgIDTextEditCtrlExt(), data, kAccessTypeText));
        break;
      }
      case JBAKind::InputBillingPassword: {
        if (Edition().earlierGeneration) {
          // A plain password field of up to 12 digits, remembered like the
          // other input fields.
          AddToEncrypt(Add(field(new JBAInputWndTextEditCtrl(), kJBAEarlierBillingPassword, kAccessTypePassword)));
          break;
        }
        auto *pwd = field(new JBAInputWndStrgTextEditCtrlPwd(), *row.field, kAccessTypePassword);
        // Set while the concrete pointer is at hand, before Add() takes the control over.
        pwd->SetPPDKey(kMinDigitKey);
        AddToEncrypt(Add(pwd));
        break;
      }
      case JBAKind::InputCaseList: {
        auto *list = new JBAInputWndInfoSetListCtrl();
        // No access information is passed, so this list is not bound to a key of its own.
        list->CreateControl(view, &gJBAInfoSetListIni, nullptr, nullptr, user);
        Add(list);
        break;
      }
      default:
        break;
    }
  }
}

// Null stands for a missing panel, a missing window or mode -1; callers then behave as if no
// settings window were in use.
JBASettingsWindow *JBAInputWindow::CurrentSettingsWindow() const {
  JBAZRPDE *panel = Panel();
  if (!panel) return nullptr;
  switch (panel->getAccountMode()) {
    case 0:
      return panel->getjbaInfoAdminWnd();
    case 1:
      return panel->getjbaInfoWnd();
    default:
      return nullptr;
  }
}

// The customised prompt overrides the last-input box, and without a settings window values are
// kept too. Only a window whose box is off leads to emptied fields.
bool JBAInputWindow::StoreAllowed() const {
  JBAZRPDE *panel = Panel();
  if (panel && panel->checkIsCostomizeUserPromptExist()) return true;
  JBASettingsWindow *w = CurrentSettingsWindow();
  return !w || w->getbDisplayPrevious();
}

int JBAInputWindow::CurrentCase() const {
  JBAZRPDE *panel = Panel();
  JBAInfoSetListCtrl *c = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  // Case 1 is the fallback whenever the customised prompt or the panel's case list is missing.
  if (!panel || !panel->checkIsCostomizeUserPromptExist() || !c) return 1;
  return c->CurrentCase();
}

// Walks a tag list that ends with 0 and skips tags that have no control. The first failure stops
// the walk with 1; fields before it are already reset, later ones keep their values.
int JBAInputWindow::SetControlDataToDefault() {
  for (const int *t = kJBAInputDefaultList; *t; ++t) {
    BaseControl *c = ControlWithTag(*t);
    if (!c) continue;
    if (!c->SetControlValueToDefault()) return 1;
  }
  return 0;
}

void JBAInputWindow::InitializePaneCtrlData() {
  // With the last-input box off the fields start empty; otherwise they keep
  // the printer's remembered values (loaded with the panel's).
  if (!StoreAllowed()) SetControlDataToDefault();
}

void JBAInputWindow::InitializePaneConstrains() {
  // Start from every control shown and enabled, then hide by the format
  // boxes and the case.
  for (BaseControl *c : *fCtrlGroupArray)
    if (c && c->GetControlPtr() && !dynamic_cast<JBAInputWndInfoSetListCtrl *>(c)) {
      c->GetControlPtr()->setHidden(false);
      c->GetControlPtr()->setEnabled(true);
    }
  auto hide = [&](std::initializer_list<int> tags) {
    for (int t : tags)
      if (BaseControl *c = ControlWithTag(t)) c->GetControlPtr()->setHidden(true);
  };
  if (JBASettingsWindow *w = ruv_ ? nullptr : CurrentSettingsWindow()) {
    // State 1 hides the plain fields and state 0 the masked ones. With -1 neither condition holds,
    // so both sets stay visible.
    const int user = w->UserFormatState();
    if (user == 1) hide({kJBAInUserID, kJBAInDomain, kJBAInBilling});
    if (user == 0) hide({kJBAInUserIDMasked, kJBAInDomainMasked, kJBAInBillingMasked});
    const int account = w->AccountFormatState();
    if (account == 1) hide({kJBAInAccount});
    if (account == 0) hide({kJBAInAccountMasked});
    if (Edition().jbaInputFocusFollowsFormatBoxes) FocusFieldsInUse(user, account);
  }
  JBAZRPDE *panel = Panel();
  if (ruv_ || !panel || !panel->checkIsCostomizeUserPromptExist()) return;
  const int caseNumber = CurrentCase();
  // Adds to what the format boxes have hidden and shows nothing again: a field stays visible only
  // if both rules allow it.
  for (const int *t = JBACaseInputHidden(caseNumber); *t; ++t)
    if (BaseControl *c = ControlWithTag(*t)) c->GetControlPtr()->setHidden(true);
  for (const int *t = JBACaseInputDisabled(caseNumber); *t; ++t)
    if (BaseControl *c = ControlWithTag(*t)) c->GetControlPtr()->setEnabled(false);
}

// The keyboard starts in the user-ID field in use; the help button leads
// to the domain-name field in use, the user password to the account-ID
// field in use (-1: the box does not exist, nothing changes).
void JBAInputWindow::FocusFieldsInUse(int userFormat, int accountFormat) {
  auto view = [&](int tag) -> zor::ui::View * {
    BaseControl *c = ControlWithTag(tag);
    return c ? c->GetControlPtr() : nullptr;
  };
  // With state 1 the cursor starts in the masked user ID and the help button leads to the masked
  // domain; state 0 picks the plain pair. This runs after the fields were hidden, so the focus
  // goes to the set in use.
  if (userFormat >= 0) {
    const bool masked = userFormat == 1;
    if (zor::ui::View *first = view(masked ? kJBAInUserIDMasked : kJBAInUserID))
      if (windowRef) windowRef->makeFirstResponder(first);
    if (zor::ui::View *help = view(kJBAInHelp)) help->setNextKeyView(view(masked ? kJBAInDomainMasked : kJBAInDomain));
  }
  if (accountFormat >= 0)
    if (zor::ui::View *password = view(kJBAInPassword))
      password->setNextKeyView(view(accountFormat == 1 ? kJBAInAccountMasked : kJBAInAccount));
}

// Shared by the real and the simulated window. Defaults have to be in place before the values go
// to the fields, and the constraints come last so that nothing afterwards changes what is hidden
// or disabled.
void JBAInputWindow::Prepare() {
  ResetCurrentControlStatus();
  SetUIDataToIniData();
  InitializePaneCtrlData();
  SetCurrentValueToUI();
  InitializePaneConstrains();
}

int JBAInputWindow::ActivateWindow() {
  if (!windowRef) return 0;
  // The first opening only marks the window as active; later ones initialise the pane again before
  // its values are prepared.
  if (IsActived())
    ReInitializeUserPane();
  else
    ChangeActivedStatus(true);
  Prepare();
  // The user's answer travels through the panel's job status, set by OKClicked() or
  // CancelClicked(); the return value is 0 either way.
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

// Follows the path of the dialog without showing it: the prepared values are read back from the
// fields and committed. It neither validates nor sets the job status, so the caller has to set it.
void JBAInputWindow::SimulateWindow() {
  Prepare();
  SycValueFromUI();
  Commit();
}

// Brings the plain and the masked twin of each field to the same text, with the field in use as
// the source. State 1 copies masked to plain; state 0, -1 or no settings window copies plain to
// masked.
void JBAInputWindow::SycnContents() {
  JBASettingsWindow *w = ruv_ ? nullptr : CurrentSettingsWindow();
  const bool userOn = w && w->UserFormatState() == 1;
  const bool accountOn = w && w->AccountFormatState() == 1;
  auto text = [&](int tag) { return dynamic_cast<JBAWndTextEditCtrl *>(ControlWithTag(tag)); };
  auto copy = [&](int plain, int masked, bool maskedToPlain) {
    JBAWndTextEditCtrl *p = text(plain), *m = text(masked);
    // A pair with only one field present is left alone.
    if (!p || !m) return;
    if (maskedToPlain)
      p->SetShownText(m->ShownText());
    else
      m->SetShownText(p->ShownText());
  };
  if (Edition().jbaInputCopyNeedsBilling) {
    // In these editions the three user pairs are copied only if the user-ID and billing fields all
    // exist in both forms; if one is missing, none of the three is copied.
    if (text(kJBAInUserID) && text(kJBAInUserIDMasked) && text(kJBAInBilling) && text(kJBAInBillingMasked)) {
      copy(kJBAInUserID, kJBAInUserIDMasked, userOn);
      copy(kJBAInDomain, kJBAInDomainMasked, userOn);
      copy(kJBAInBilling, kJBAInBillingMasked, userOn);
    }
  } else if (text(kJBAInUserID)) {
    copy(kJBAInUserID, kJBAInUserIDMasked, userOn);
    copy(kJBAInDomain, kJBAInDomainMasked, userOn);
  }
  // The account pair follows its own format box, independently of the user fields.
  copy(kJBAInAccount, kJBAInAccountMasked, accountOn);
}

bool JBAInputWindow::OKClicked() {
  // Must come before the values are read: validation below also visits hidden controls, and a
  // hidden twin would otherwise be checked and committed with old text.
  SycnContents();
  SycValueFromUI();
  for (BaseControl *c : *fCtrlGroupArray)
    if (!c->PreInvalidateData() || !c->InvalidateData()) return false;  // stays open
  // Reached only when every control has passed. A refusal returns earlier, with the job status
  // unchanged and nothing committed.
  if (JBAZRPDE *panel = Panel()) panel->setJobStatus(kJobStatusPrint);
  Commit();
  CloseWindow();
  return true;
}

void JBAInputWindow::CancelClicked() {
  // Nothing is committed. The cancelled status makes the panel's OnClickPrintCommand() return
  // false, which stops the print.
  if (JBAZRPDE *panel = Panel()) panel->setJobStatus(kJobStatusCancelled);
  CloseWindow();
}

}  // namespace account
