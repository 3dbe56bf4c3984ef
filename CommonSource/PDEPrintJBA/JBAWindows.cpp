#include "JBAWindows.h"

#include <cstdio>

#include "EditionSwitches.h"
#include "CommonSource/PDEBase/Utility.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "JBATables.h"
#include "JBAWindowControls.h"
#include "platform/identity/Identity.h"
#include "platform/modal/Modal.h"

namespace ZOR_PLUGIN_NS {

namespace {
const char *const kSourceItems[] = {"JBA Login Name", "JBA Input Name", nullptr};
constexpr const char *kMinDigitKey = "ZRMinDigitPasscode";
}  // namespace

// ---------------------------------------------------------------------------
// JBAWindowBase

JBAWindowBase::~JBAWindowBase() = default;

JBAZRPDE *JBAWindowBase::Panel() const { return AccountingPanelOf(pParentPane); }

BaseControl *JBAWindowBase::ControlWithTag(int tag) {
  const int32_t id = tag;
  return GetPanelControl(&id);
}

int JBAWindowBase::SetValueFromUIToControl() {
  return committing_ ? PopupWinInPanel::SetValueFromUIToControl() : 0;
}

void JBAWindowBase::Commit() {
  committing_ = true;
  PopupWinInPanel::SetValueFromUIToControl();
  committing_ = false;
}

void JBAWindowBase::CloseWindow() {
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

ControlIDList JBAWindowBase::Tags(const std::vector<int> &tags) {
  if (tags.empty()) return nullptr;
  std::vector<const int32_t *> list;
  for (int t : tags) {
    tagValues_.push_back(t);
    list.push_back(&tagValues_.back());
  }
  list.push_back(nullptr);
  tagLists_.push_back(std::move(list));
  return tagLists_.back().data();
}

ConstrainArray *JBAWindowBase::Constrain(std::vector<std::vector<int>> disable, std::vector<std::vector<int>> hide,
                                         std::vector<std::vector<int>> update,
                                         std::vector<std::vector<int>> selfUpdate) {
  ConstrainArray array;
  std::vector<std::vector<int>> *tables[4] = {&disable, &hide, &update, &selfUpdate};
  for (int i = 0; i < 4; ++i) {
    if (tables[i]->empty()) continue;
    std::vector<ControlIDList> rows;
    for (const auto &row : *tables[i]) rows.push_back(Tags(row));
    rows_.push_back(std::move(rows));
    array.tables[i] = ConstraintTable(rows_.back().data(), rows_.back().size());
  }
  constrains_.push_back(array);
  return &constrains_.back();
}

const char *JBAWindowBase::Keep(const std::string &text) {
  strings_.push_back(text);
  return strings_.back().c_str();
}

const int *JBAWindowBase::IntList(std::vector<int> tags) {
  tags.push_back(0);
  intLists_.push_back(std::move(tags));
  return intLists_.back().data();
}

AccessInfo *JBAWindowBase::Access(uint32_t type, const std::string &ticketKey, const std::string &prefKey) {
  access_.push_back(AccessInfo{type, 0, ticketKey.empty() ? nullptr : Keep(ticketKey),
                               prefKey.empty() ? nullptr : Keep(prefKey)});
  return &access_.back();
}

TextEditIniData *JBAWindowBase::TextIni(const JBAFieldData &field) {
  textIni_.emplace_back();
  TextEditIniData &ini = textIni_.back();
  const char *initial = "";
  ini.minWidth = field.minWidth;
  ini.maxWidth = field.maxWidth;
  std::snprintf(ini.initialText, kTextBlockSize, "%s", initial ? initial : "");
  std::snprintf(ini.defaultText, kTextBlockSize, "%s", initial ? initial : "");
  return &ini;
}

TextEditFilterData *JBAWindowBase::Filter(const JBAFieldData &field) {
  filters_.emplace_back();
  JBAFillFilter(field.chars, field.messageKey, &filters_.back());
  return &filters_.back();
}

ListCtrlIniData *JBAWindowBase::ListIni(uint32_t def, const char *const *items) {
  listIni_.push_back(ListCtrlIniData{0, def, -1, items});
  return &listIni_.back();
}
RadioButtonIniData *JBAWindowBase::RadioIni(uint32_t def, const char *title, const char *summary) {
  radioIni_.push_back(RadioButtonIniData{0, def, -1, title, summary});
  return &radioIni_.back();
}
CheckBoxCtrlIniData *JBAWindowBase::BoxIni(uint32_t def, const char *title) {
  boxIni_.push_back(CheckBoxCtrlIniData{0, def, -1, title});
  return &boxIni_.back();
}

void JBAWindowBase::AddLabel(int tag, const char *key) {
  auto *label = new StaticTextEditControl();
  label->CreateControl(ViewAs<zor::ui::View>(tag), nullptr, nullptr, nullptr, kPreferencesCurrentUser, nullptr, key);
  Add(label);
}

void JBAWindowBase::AddToEncrypt(BaseControl *control) {
  JBAZRPDE *panel = Panel();
  if (panel && control && control->GetControlPtr()) panel->getEncryptArray()->push_back(control->GetControlPtr());
}

// ---------------------------------------------------------------------------
// Settings windows

std::vector<int> JBASettingsWindow::Ts(std::initializer_list<int> offsets) const {
  std::vector<int> tags;
  for (int o : offsets) tags.push_back(T(o));
  return tags;
}

int JBASettingsWindow::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  currentPPD = ppd;
  if (!created_) CreateControls();
  return PopupWinInPanel::InitializeUserPane(bundle, ppd);
}

void JBASettingsWindow::CreateControls() {
  created_ = true;
  JBAZRPDE *panel = Panel();
  ruv_ = panel && panel->getRUVPDFDriver();
  std::vector<const JBARow *> order;
  // The user window makes its buttons first (in the earlier generation both
  // windows do).
  const bool buttonsFirst = !admin_ || account_edition::kEarlierGeneration;
  const std::vector<JBAKind> buttons =
      admin_ ? std::vector<JBAKind>{JBAKind::OK, JBAKind::Restore, JBAKind::Cancel, JBAKind::Help}
             : std::vector<JBAKind>{JBAKind::OK, JBAKind::Cancel, JBAKind::Restore, JBAKind::Help};
  if (buttonsFirst)
    for (JBAKind k : buttons)
      for (int i = 0; i < kJBASettingsRowCount; ++i)
        if (kJBASettingsRows[i].kind == k) order.push_back(&kJBASettingsRows[i]);
  for (int i = 0; i < kJBASettingsRowCount; ++i) {
    const JBAKind k = kJBASettingsRows[i].kind;
    const bool button = k == JBAKind::OK || k == JBAKind::Cancel || k == JBAKind::Restore || k == JBAKind::Help;
    if (!buttonsFirst || !button) order.push_back(&kJBASettingsRows[i]);
  }
  for (const JBARow *row : order) CreateRow(*row);
}

void JBASettingsWindow::CreateRow(const JBARow &row) {
  if (!JBARowInEdition(row) || (ruv_ && row.ruv == JBARuv::NotCreated)) return;
  JBAZRPDE *panel = Panel();
  const int type = panel ? panel->getPDEType() : 0;
  const bool bound = !(ruv_ && row.ruv == JBARuv::Unbound);
  const char *user = admin_ ? kPreferencesAnyUser : kPreferencesCurrentUser;
  const int tag = T(row.tag);
  auto access = [&](uint32_t typeCode, bool remembered = true) -> AccessInfo * {
    if (!bound || !row.keyName) return nullptr;
    const std::string base = std::string(ZOR_ACCOUNT_KEY_PREFIX) + "JBA" + (admin_ ? "Admin" : "") + row.keyName;
    return Access(typeCode, base + "Ticket", remembered ? base + "Reference" : std::string());
  };
  auto validateList = [&]() -> const int * {
    if (!row.validate) return nullptr;
    std::vector<int> tags;
    for (const int *o = row.validate; *o; ++o) tags.push_back(T(*o));
    return IntList(tags);
  };
  auto field = [&](auto *control, const JBAFieldData &data, uint32_t typeCode, const char *scope,
                   bool remembered = true) {
    control->CreateControl(ViewAs<zor::ui::View>(tag), TextIni(data), nullptr, access(typeCode, remembered), scope,
                           Filter(data), row.summaryKey, data.canAllSpace);
    return control;
  };
  switch (row.kind) {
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
      const std::vector<int> off = account_edition::kEarlierGeneration
                                       ? Ts({10, 6, 11, 7, 12, 9})
                                       : Ts({10, 6, 11, 7, 12, 9, 19, 18, 23, 24, 15, 13, 16, 14});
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
      auto *login = field(new JBAWndLoginTECtrl(), *row.field, kAccessTypeText, user, false);
      login->SetLoginName();
      Add(login);
      break;
    }
    case JBAKind::Password: {
      const JBAFieldData &data = JBAUsesLongPassword(type) ? kJBALongPassword : *row.field;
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
      pwd->SetPPDKey(kMinDigitKey);
      AddToEncrypt(Add(pwd));
      break;
    }
    case JBAKind::Domain:
      // The domain name is the computer's: remembered for any user.
      Add(field(new JBAWndTextEditCtrl(), *row.field, kAccessTypeText, kPreferencesAnyUser));
      break;
    case JBAKind::AccountID:
      if (account_edition::kJBAPlainAccountIDField)
        Add(field(new JBAWndTextEditCtrl(), *row.field, kAccessTypeText, user));
      else
        Add(field(new JBAWndAcntTextEditCtrl(), *row.field, kAccessTypeText, user));
      break;
    case JBAKind::LastInputBox:
    case JBAKind::UserFormatBox:
    case JBAKind::AccountFormatBox: {
      JBAWndCheckBox *box = row.kind == JBAKind::LastInputBox ? new JBAWndLastInputCheckBox() : new JBAWndCheckBox();
      const char *title = row.text;
      if (row.kind == JBAKind::UserFormatBox && !JBAUsesLongPassword(type)) title = "JBA User ID Format No Domain";
      box->CreateControl(ViewAs<zor::ui::View>(tag), BoxIni(1, title), nullptr, access(kAccessTypeNumber), user);
      JBAWndCheckBox *kept = Add(box);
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
int Committed(BaseControl *c) {
  return c && c->GetControlBlkPtr() ? c->GetControlBlkPtr()->intValue() : -1;
}
}  // namespace

bool JBASettingsWindow::getbEnterUserDetails() const { return Committed(jobInputRadio_) == 1; }
bool JBASettingsWindow::getbDisplayPrevious() const {
  return !lastInputBox_ || !lastInputBox_->GetControlPtr() || Committed(lastInputBox_) == 1;
}
bool JBASettingsWindow::getbHideUserID() const { return !ruv_ && Committed(userFormatBox_) == 1; }
bool JBASettingsWindow::getbHideAccountID() const { return !ruv_ && Committed(accountFormatBox_) == 1; }
bool JBASettingsWindow::getbUseLoginNameSelect() const { return Committed(sourceList_) == 1; }
int JBASettingsWindow::UserFormatState() const { return ruv_ ? -1 : Committed(userFormatBox_); }
int JBASettingsWindow::AccountFormatState() const { return ruv_ ? -1 : Committed(accountFormatBox_); }

bool JBASettingsWindow::SummaryApplies() const {
  JBAZRPDE *panel = Panel();
  return panel && panel->getAccountMode() == (admin_ ? 0 : 1);
}

int JBASettingsWindow::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!SummaryApplies()) return 0;
  return PopupWinInPanel::GetSummaryText(dict, order);
}

void JBASettingsWindow::ApplyCase() {
  JBAZRPDE *panel = Panel();
  JBAInfoSetListCtrl *caseList = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  if (ruv_ || !panel || !panel->checkIsCostomizeUserPromptExist() || !caseList) return;
  for (const int *o = JBACaseSettingsDisabled(caseList->CurrentCase()); *o; ++o)
    if (BaseControl *c = ControlWithTag(T(*o))) c->Disable();
}

int JBASettingsWindow::ActivateWindow() {
  if (!windowRef) return 0;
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
      if (tag && tag != T(1) && tag != T(2) && tag != T(4)) c->Disable();
    }
  }
  ApplyCase();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

bool JBASettingsWindow::OKClicked() {
  SycValueFromUI();
  for (BaseControl *c : *fCtrlGroupArray)
    if (!c->PreInvalidateData() || !c->InvalidateData()) return false;  // stays open
  Commit();
  JBAZRPDE *panel = Panel();
  if (!ruv_ && panel && panel->checkIsCostomizeUserPromptExist() && panel->getjbaInputWnd()) {
    JBASettingsWindow *current = panel->getjbaInputWnd()->CurrentSettingsWindow();
    if (current && !current->getbDisplayPrevious()) panel->getjbaInputWnd()->SetControlDataToDefault();
  }
  CloseWindow();
  return true;
}

void JBASettingsWindow::CancelClicked() { CloseWindow(); }

void JBASettingsWindow::RestoreClicked() {
  for (BaseControl *c : *fCtrlGroupArray) {
    c->SetDefaultValueToUI();
    c->SimulationUIEventHandler();
  }
}

// ---------------------------------------------------------------------------
// Input window

int JBAInputWindow::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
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
    const bool bound = !(ruv_ && row.ruv == JBARuv::Unbound) && row.keyName;
    auto access = [&](uint32_t typeCode) -> AccessInfo * {
      if (!bound) return nullptr;
      return Access(typeCode, std::string(ZOR_ACCOUNT_KEY_PREFIX) + row.keyName,
                    std::string(ZOR_ACCOUNT_KEY_PREFIX) + row.prefName);
    };
    zor::ui::View *view = ViewAs<zor::ui::View>(row.tag);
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
        radioGroup_ = std::make_unique<RadioGroup>();
        radioGroup_->InitGroup();
        break;
      case JBAKind::AuthRadio:
        if (!account_edition::kJBATwoStateAuthRadio) {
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
        const JBAFieldData &data = password && JBAUsesLongPassword(type) ? kJBALongPassword : *row.field;
        auto *c = Add(field(new JBAInputWndTextEditCtrl(), data, password ? kAccessTypePassword : kAccessTypeText));
        if (password) AddToEncrypt(c);
        break;
      }
      case JBAKind::InputBillingID: {
        const JBAFieldData &data = (type == 1 && !ruv_) ? kJBAInputBillingIDType1 : *row.field;
        Add(field(new JBAInputWndStrgIDTextEditCtrlExt(), data, kAccessTypeText));
        break;
      }
      case JBAKind::InputBillingPassword: {
        if (account_edition::kEarlierGeneration) {
          // A plain password field of up to 12 digits, remembered like the
          // other input fields.
          AddToEncrypt(Add(field(new JBAInputWndTextEditCtrl(), kJBAEarlierBillingPassword, kAccessTypePassword)));
          break;
        }
        auto *pwd = field(new JBAInputWndStrgTextEditCtrlPwd(), *row.field, kAccessTypePassword);
        pwd->SetPPDKey(kMinDigitKey);
        AddToEncrypt(Add(pwd));
        break;
      }
      case JBAKind::InputCaseList: {
        auto *list = new JBAInputWndInfoSetListCtrl();
        list->CreateControl(view, &gJBAInfoSetListIni, nullptr, nullptr, user);
        Add(list);
        break;
      }
      default:
        break;
    }
  }
}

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

bool JBAInputWindow::StoreAllowed() const {
  JBAZRPDE *panel = Panel();
  if (panel && panel->checkIsCostomizeUserPromptExist()) return true;
  JBASettingsWindow *w = CurrentSettingsWindow();
  return !w || w->getbDisplayPrevious();
}

int JBAInputWindow::CurrentCase() const {
  JBAZRPDE *panel = Panel();
  JBAInfoSetListCtrl *c = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  if (!panel || !panel->checkIsCostomizeUserPromptExist() || !c) return 1;
  return c->CurrentCase();
}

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
    const int user = w->UserFormatState();
    if (user == 1) hide({kJBAInUserID, kJBAInDomain, kJBAInBilling});
    if (user == 0) hide({kJBAInUserIDMasked, kJBAInDomainMasked, kJBAInBillingMasked});
    const int account = w->AccountFormatState();
    if (account == 1) hide({kJBAInAccount});
    if (account == 0) hide({kJBAInAccountMasked});
    if (account_edition::kJBAInputFocusFollowsFormatBoxes) FocusFieldsInUse(user, account);
  }
  JBAZRPDE *panel = Panel();
  if (ruv_ || !panel || !panel->checkIsCostomizeUserPromptExist()) return;
  const int caseNumber = CurrentCase();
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

void JBAInputWindow::Prepare() {
  ResetCurrentControlStatus();
  SetUIDataToIniData();
  InitializePaneCtrlData();
  SetCurrentValueToUI();
  InitializePaneConstrains();
}

int JBAInputWindow::ActivateWindow() {
  if (!windowRef) return 0;
  if (IsActived())
    ReInitializeUserPane();
  else
    ChangeActivedStatus(true);
  Prepare();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

void JBAInputWindow::SimulateWindow() {
  Prepare();
  SycValueFromUI();
  Commit();
}

void JBAInputWindow::SycnContents() {
  JBASettingsWindow *w = ruv_ ? nullptr : CurrentSettingsWindow();
  const bool userOn = w && w->UserFormatState() == 1;
  const bool accountOn = w && w->AccountFormatState() == 1;
  auto text = [&](int tag) { return dynamic_cast<JBAWndTextEditCtrl *>(ControlWithTag(tag)); };
  auto copy = [&](int plain, int masked, bool maskedToPlain) {
    JBAWndTextEditCtrl *p = text(plain), *m = text(masked);
    if (!p || !m) return;
    if (maskedToPlain)
      p->SetShownText(m->ShownText());
    else
      m->SetShownText(p->ShownText());
  };
  if (account_edition::kJBAInputCopyNeedsBilling) {
    if (text(kJBAInUserID) && text(kJBAInUserIDMasked) && text(kJBAInBilling) && text(kJBAInBillingMasked)) {
      copy(kJBAInUserID, kJBAInUserIDMasked, userOn);
      copy(kJBAInDomain, kJBAInDomainMasked, userOn);
      copy(kJBAInBilling, kJBAInBillingMasked, userOn);
    }
  } else if (text(kJBAInUserID)) {
    copy(kJBAInUserID, kJBAInUserIDMasked, userOn);
    copy(kJBAInDomain, kJBAInDomainMasked, userOn);
  }
  copy(kJBAInAccount, kJBAInAccountMasked, accountOn);
}

bool JBAInputWindow::OKClicked() {
  SycnContents();
  SycValueFromUI();
  for (BaseControl *c : *fCtrlGroupArray)
    if (!c->PreInvalidateData() || !c->InvalidateData()) return false;  // stays open
  if (JBAZRPDE *panel = Panel()) panel->setJobStatus(kJobStatusPrint);
  Commit();
  CloseWindow();
  return true;
}

void JBAInputWindow::CancelClicked() {
  if (JBAZRPDE *panel = Panel()) panel->setJobStatus(kJobStatusCancelled);
  CloseWindow();
}

}  // namespace ZOR_PLUGIN_NS
