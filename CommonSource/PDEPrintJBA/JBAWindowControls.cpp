/*
 * Carries values between the accounting windows' views and their data: it checks them, remembers
 * them, and turns them into ticket and summary text. A control finds its window by casting its
 * parent panel, and through the window it reaches the panel, whose lists tell it the account-info
 * item and the case. GetValueFromUI brings the screen into the UI data, which PreInvalidateData
 * and InvalidateData then judge; the summaries read the committed data instead. Item and case can
 * replace or empty what goes to the ticket while the field keeps its own text.
 */
#include "JBAWindowControls.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/Utility.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "JBAWindows.h"
#include "platform/identity/Identity.h"
#include "platform/modal/Modal.h"
#include "platform/ppd/PPDModel.h"
#include "platform/text/Text.h"

namespace account {

namespace {

// Written in place of a user ID or login name that is not to be sent, and also used when the
// system gives no usable login name.
constexpr const char *kUnknownUser = "UnknownUser";

// The account-info item and the case matter only when the printer has this option, so the ticket
// rules below ask for it first.
bool Prompt(JBAZRPDE *panel) { return panel && panel->checkIsCostomizeUserPromptExist(); }

// The account-info item shown (1 to 3; 0 without the list or its view).
int InfoItem(JBAZRPDE *panel) {
  JBAInfoListCtrl *info = panel ? panel->getjbaInfoListCtrlPtr() : nullptr;
  if (!info || !info->GetControlPtr()) return 0;
  // The list counts from 0 and the items from 1, which leaves 0 free to mean that there is no
  // list.
  return info->GetCurrentControlArrayNumber() + 1;
}

// The case shown (0 without the case list or its view).
int CaseNow(JBAZRPDE *panel) {
  JBAInfoSetListCtrl *c = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  if (!c || !c->GetControlPtr()) return 0;
  return c->CurrentCase();
}

bool Shown(const zor::ui::View *v) { return v && !v->isHidden(); }

void WriteText(char *buffer, const char *text) {
  // The buffer must hold at least kTicketBufferSize bytes. Longer text is cut and still ends with
  // a null; a null buffer is passed over.
  if (buffer) std::snprintf(buffer, BaseControl::kTicketBufferSize, "%s", text);
}

// The account-mode settings window's rule for the input fields.
bool InputStoreAllowed(BaseControl *c) {
  auto *w = dynamic_cast<JBAInputWindow *>(c->GetParentPanel());
  return !w || w->StoreAllowed();
}

}  // namespace

int JBADisplayWidth(const std::string &text) { return GetStringLength(text); }

// ---------------------------------------------------------------------------
// JBAWndTextEditCtrl

void JBAWndTextEditCtrl::CreateControl(zor::ui::View *field, TextEditIniData *iniData,
                                       const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                       TextEditFilterData *filter, const char *titleKey, bool canAllSpace) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  // An empty title keeps the field out of the summary.
  titletextRef = titleKey ? titleKey : "";
  bCanAllSpace = canAllSpace;
}

// Gives null when the parent is another kind of panel, so callers test the result.
JBAWindowBase *JBAWndTextEditCtrl::Window() const { return dynamic_cast<JBAWindowBase *>(ctrlParentPanelPtr); }
JBAZRPDE *JBAWndTextEditCtrl::Panel() const {
  JBAWindowBase *w = Window();
  return w ? w->Panel() : nullptr;
}

bool JBAWndTextEditCtrl::ToValidate() {
  // A field left unbound in the RUV PDF-driver mode is never filled from
  // the screen: judging its value would judge stale text.
  JBAWindowBase *window = Window();
  if (!GetAccessInfo() && window && window->IsRUV()) return false;
  // A hidden or disabled field is not judged, because the user could not correct it and would be
  // unable to leave the window.
  return ControlPtr && !ControlPtr->isHidden() && ControlPtr->isEnabled() && ctrlUIDataBlkPtr;
}

std::string JBAWndTextEditCtrl::ShownText() const {
  zor::ui::TextField *field = GetTextField();
  return field ? field->stringValue() : std::string();
}

// Setting the view does not by itself change the UI data, so the text is read back; otherwise a
// later check would judge the old text.
void JBAWndTextEditCtrl::SetShownText(const std::string &text) {
  if (zor::ui::TextField *field = GetTextField()) field->setStringValue(text);
  GetValueFromUI();
}

// Both limits are inclusive, and a field without initial data has none. The sign is tested before
// the cast, since -1 would turn into 4294967295.
bool JBAWndTextEditCtrl::WidthWithinLimits() {
  if (!textEditIniDataPtr) return true;
  const int w = ctrlDataSize;
  return w >= 0 && static_cast<uint32_t>(w) >= textEditIniDataPtr->minWidth &&
         static_cast<uint32_t>(w) <= textEditIniDataPtr->maxWidth;
}

bool JBAWndTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  const std::string text = ctrlUIDataBlkPtr->textValue();
  // Empty text is not refused here but left to the base class; only text made up of nothing but
  // spaces is stopped, unless the field permits it.
  if (!bCanAllSpace && !text.empty() && IsAllSpace(text)) {
    ShowErrMsg();
    return false;
  }
  return TextEditCtrl::InvalidateData();
}

// A hidden field reports success without storing, so the value remembered earlier stays and the
// caller sees no failure.
bool JBAWndTextEditCtrl::SetValueToPreference() {
  if (ControlPtr && ControlPtr->isHidden()) return true;
  return TextEditCtrl::SetValueToPreference();
}

bool JBAWndTextEditCtrl::SetValueToPreferenceWithPrinterSettings() {
  if (ControlPtr && ControlPtr->isHidden()) return true;
  return TextEditCtrl::SetValueToPreferenceWithPrinterSettings();
}

// Text fields appear only while the job-information radio is chosen; the check boxes do so only
// while the input radio is.
bool JBAWndTextEditCtrl::ToGetSummaryText() {
  JBAWindowBase *w = Window();
  return Shown(ControlPtr) && !titletextRef.empty() && w && w->SummaryApplies() && !w->JobInputSelected();
}

int JBAWndTextEditCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  // ToGetSummaryText is true only when the parent is an accounting window, which is why the parent
  // can be used below without a test.
  if (!dict || !order || !ctrlDataBlkPtr || !ToGetSummaryText()) return 0;
  zor::Bundle *bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  const std::string title =
      LocalizedStringOrNoTranslation(bundle, titletextRef.c_str(), ctrlParentPanelPtr->GetLocalizeTableName());
  std::string value = ctrlDataBlkPtr->textValue();
  if (IsPasswordControl()) {
    // One half-width middle dot per display-width unit: never the password.
    const int width = JBADisplayWidth(value);
    value.clear();
    for (int i = 0; i < width; ++i) value += "\xEF\xBD\xA5";
  }
  (*dict)[title] = value;
  // The dictionary holds the values and this list their order, so a title has to go into both.
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// User ID, login name, account ID, billing ID, passwords

bool JBAWndUserIDTextEditCtrl::InvalidateData() {
  // The width comes before the base class's test for spaces. Each failure returns at once, so the
  // user sees one message and not two.
  if (ToValidate() && !WidthWithinLimits()) {
    ShowErrMsg();
    return false;
  }
  return JBAWndTextEditCtrl::InvalidateData();
}

bool JBAWndUserIDTextEditCtrl::ConvertToTickectData(char *buffer) {
  JBAZRPDE *panel = Panel();
  // Item 2 sends the billing ID alone, and case 8 is the one where the prompt index is 3 and the
  // item is 1. In both the ticket gets the placeholder, while the typed ID stays in the field.
  if (Prompt(panel) && (InfoItem(panel) == 2 || CaseNow(panel) == 8)) {
    WriteText(buffer, kUnknownUser);
    return true;
  }
  return JBAWndTextEditCtrl::ConvertToTickectData(buffer);
}

// The user ID is reported only when the login name is not the chosen source; the login field
// applies the opposite test, so the two never both appear.
bool JBAWndUserIDTextEditCtrl::ToGetSummaryText() {
  auto *w = dynamic_cast<JBASettingsWindow *>(Window());
  return JBAWndTextEditCtrl::ToGetSummaryText() && w && !w->getbUseLoginNameSelect();
}

void JBAWndLoginTECtrl::SetLoginName() {
  std::string name;
  std::string text = kUnknownUser;
  if (zor::loginName(&name) == zor::noErr && !name.empty()) {
    // Cut to 32 bytes without splitting a character.
    name.resize(zor::text::UTF8PrefixLength(name, 32));
    // The check comes after the cut, so it judges the name that will be used. A name the filter
    // refuses leaves the placeholder.
    if (!name.empty() && validateInput(name, textEditFilterDataPtr)) text = name;
  }
  if (textEditIniDataPtr) {
    // Both texts are set, so restoring the defaults brings the login name back as well.
    std::snprintf(textEditIniDataPtr->initialText, kTextBlockSize, "%s", text.c_str());
    std::snprintf(textEditIniDataPtr->defaultText, kTextBlockSize, "%s", text.c_str());
  }
}

bool JBAWndLoginTECtrl::ConvertToTickectData(char *buffer) {
  JBAZRPDE *panel = Panel();
  // Only the item decides here; the case list is not asked.
  if (Prompt(panel) && InfoItem(panel) == 2) {
    WriteText(buffer, kUnknownUser);
    return true;
  }
  return JBAWndTextEditCtrl::ConvertToTickectData(buffer);
}

bool JBAWndLoginTECtrl::ToGetSummaryText() {
  auto *w = dynamic_cast<JBASettingsWindow *>(Window());
  return JBAWndTextEditCtrl::ToGetSummaryText() && w && w->getbUseLoginNameSelect();
}

namespace {
// Shared by the account ID and the user password. Both lists must exist; without them the answer
// is false and the values are written as they are. Item 2, or case 8, empties them.
bool EmptyForBillingCases(JBAZRPDE *panel) {
  JBAInfoSetListCtrl *c = panel ? panel->getjbaInfoSetListCtrlPtr() : nullptr;
  const bool lists = InfoItem(panel) != 0 && c && c->GetControlPtr();
  return Prompt(panel) && lists && (InfoItem(panel) == 2 || c->CurrentCase() == 8);
}
}  // namespace

bool JBAWndAcntTextEditCtrl::IsOutputNullToTicket() { return EmptyForBillingCases(Panel()); }
bool JBAWndTextEditCtrlExtPwd::IsOutputNullToTicket() { return EmptyForBillingCases(Panel()); }
// The opposite of the rule above: item 1 sends the user ID alone, so the billing ID goes out
// empty.
bool JBAWndStrgIDTextEditCtrl::IsOutputNullToTicket() {
  JBAZRPDE *panel = Panel();
  return Prompt(panel) && InfoItem(panel) == 1;
}

bool JBAWndStrgTextEditCtrlExtPwd::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool done = JBAWndTextEditCtrlExtPwd::InitializeCtrl(bundle, ppd);
  // The minimum is read once, but the base class is initialized on every call. Without a PPD or a
  // key the flag stays unset, so a later call can still read it.
  if (minRead_ || !textEditIniDataPtr || !ppd || kPPDMainKey.empty()) return done;
  // Set before the lookup, so an option that is not found is not searched for again and the
  // minimum stays as it was.
  minRead_ = true;
  ppd_option_t *option = zor::ppd::FindOption(ppd, kPPDMainKey.c_str());
  if (!option) return done;
  // The digits of the default choice, in order, form the minimum; a number
  // too large for an int saturates.
  long long minimum = 0;
  for (const char *p = option->defchoice; *p; ++p) {
    // Other characters are passed over and do not end the number: "Min4" gives 4 and "1x2" gives
    // 12.
    if (*p < '0' || *p > '9') continue;
    minimum = minimum * 10 + (*p - '0');
    // Clamping in every round also keeps the next multiplication within a long long, however many
    // digits follow.
    if (minimum > INT_MAX) minimum = INT_MAX;
  }
  iMinPasscode = static_cast<int>(minimum);
  return done;
}

bool JBAWndStrgTextEditCtrlExtPwd::InvalidateData() {
  if (!ToValidate()) return true;
  // The field is read again so that the text judged is the one on the screen.
  GetValueFromUI();
  const std::string text = ctrlUIDataBlkPtr->textValue();
  const int length = static_cast<int>(text.size());
  const int maximum = textEditIniDataPtr ? static_cast<int>(textEditIniDataPtr->maxWidth) : 12;
  // Both limits are inclusive. With a minimum of 4 and a maximum of 12, "1234" passes, "123" is
  // too short and "12a4" fails in the loop below. With a minimum of 0 an empty field passes.
  bool ok = length <= maximum && length >= iMinPasscode;
  for (char ch : text)
    if (ch < '0' || ch > '9') ok = false;
  if (ok) return true;
  // The message names the minimum in place of its first "[n]".
  if (textEditFilterDataPtr && textEditFilterDataPtr->errorMessageKey && ctrlParentPanelPtr) {
    zor::Bundle *bundle = ctrlParentPanelPtr->GetPDEBundleRef();
    std::string message = LocalizedString(bundle, textEditFilterDataPtr->errorMessageKey);
    const size_t at = message.find("[n]");
    if (at != std::string::npos) message.replace(at, 3, std::to_string(iMinPasscode));
    ShowErrMsgText(bundle, message, textEditFilterDataPtr->errorMessageKey);
  }
  return false;
}

bool JBAWndStrgTextEditCtrlExtPwd::IsOutputNullToTicket() {
  JBAZRPDE *panel = Panel();
  return Prompt(panel) && InfoItem(panel) == 1;
}

int JBAWndStrgTextEditCtrlExtPwd::DoSelfUpdate() {
  // Lets a radio whose self-update list names this field bring its UI data in line with the
  // screen.
  GetValueFromUI();
  return 0;
}

// ---------------------------------------------------------------------------
// Input-window fields

bool JBAInputWndTextEditCtrl::StoreAllowed() { return InputStoreAllowed(this); }
bool JBAInputWndTextEditCtrl::SetValueToPreference() {
  // A store that is not allowed counts as success, so the caller carries on. The call goes
  // straight to TextEditCtrl, passing over the hidden-field test of JBAWndTextEditCtrl.
  return !StoreAllowed() || TextEditCtrl::SetValueToPreference();
}
bool JBAInputWndTextEditCtrl::SetValueToPreferenceWithPrinterSettings() {
  return !StoreAllowed() || TextEditCtrl::SetValueToPreferenceWithPrinterSettings();
}
// With the last-input box off the window starts from its defaults.
bool JBAInputWndTextEditCtrl::GetValueFromPreference() {
  // False tells the caller that nothing was remembered, which is not the same as the true returned
  // for a skipped store.
  return StoreAllowed() && TextEditCtrl::GetValueFromPreference();
}
bool JBAInputWndTextEditCtrl::GetValueFromPreferenceWithPrinterSettings() {
  return StoreAllowed() && TextEditCtrl::GetValueFromPreferenceWithPrinterSettings();
}

// The width is tested in this first step, ahead of InvalidateData, which callers reach only when
// this one succeeds.
bool JBAInputWndTextEditCtrlExt::PreInvalidateData() {
  if (ToValidate() && !WidthWithinLimits()) {
    ShowErrMsg();
    return false;
  }
  return true;
}

// The password field follows the same four rules as the other input fields: a skipped store
// succeeds and a skipped read fails.
bool JBAInputWndStrgTextEditCtrlPwd::SetValueToPreference() {
  return !InputStoreAllowed(this) || TextEditCtrl::SetValueToPreference();
}
bool JBAInputWndStrgTextEditCtrlPwd::SetValueToPreferenceWithPrinterSettings() {
  return !InputStoreAllowed(this) || TextEditCtrl::SetValueToPreferenceWithPrinterSettings();
}
bool JBAInputWndStrgTextEditCtrlPwd::GetValueFromPreference() {
  return InputStoreAllowed(this) && TextEditCtrl::GetValueFromPreference();
}
bool JBAInputWndStrgTextEditCtrlPwd::GetValueFromPreferenceWithPrinterSettings() {
  return InputStoreAllowed(this) && TextEditCtrl::GetValueFromPreferenceWithPrinterSettings();
}

// ---------------------------------------------------------------------------
// User-ID source list

void JBAWndListCtrl::CreateControl(zor::ui::View *view, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                                   const AccessInfo *access, const int *validate, const int *clear,
                                   const char *user, const char *summaryKey) {
  PopupControl::CreateControl(view, iniData, constrain, access, user);
  validateControlArray = validate;
  clearControlArray = clear;
  summaryTitleKey = summaryKey ? summaryKey : "";
}

bool JBAWndListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  // Positions count from 0 and the stored items from 1, so the first entry is 1; without a popup
  // the result is 0.
  const int chosen = popup ? popup->indexOfSelectedItem() + 1 : 0;
  // Choosing the same item again clears nothing, so a typed password survives it. This has to come
  // before the base handler, while the UI data still holds the previous item.
  if (ctrlUIDataBlkPtr && chosen != ctrlUIDataBlkPtr->intValue() && clearControlArray) {
    for (const int *t = clearControlArray; *t; ++t) {
      const int32_t tag = *t;
      if (auto *field = dynamic_cast<JBAWndTextEditCtrl *>(ctrlParentPanelPtr->GetPanelControl(&tag)))
        field->SetShownText(std::string());
    }
  }
  return PopupControl::UIEventHandler();
}

bool JBAWndListCtrl::SimulationUIEventHandler() {
  PopupControl::SimulationUIEventHandler();
  // The UI data is read after the simulated event, so it matches the item now shown.
  GetValueFromUI();
  return true;
}

bool JBAWndListCtrl::ConvertFromPreferenceString(const char *text) {
  // A remembered item outside the list is refused before the base class can take it over.
  return RememberedItemInRange(listctrlIniDataPtr, text) && PopupControl::ConvertFromPreferenceString(text);
}

int JBAWndListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  auto *w = dynamic_cast<JBAWindowBase *>(ctrlParentPanelPtr);
  if (!dict || !order || !Shown(ControlPtr) || !listctrlIniDataPtr || !ctrlDataBlkPtr || !w ||
      !w->SummaryApplies() || w->JobInputSelected())
    return 0;
  const int item = ctrlDataBlkPtr->intValue();
  // The range test guards the array access below: items 1 and 2 read entries 0 and 1.
  if (item < 1 || item > 2) return 0;
  zor::Bundle *bundle = w->GetPDEBundleRef();
  const std::string table = w->GetLocalizeTableName();
  const std::string title = LocalizedStringOrNoTranslation(bundle, summaryTitleKey.c_str(), table);
  (*dict)[title] = LocalizedStringOrNoTranslation(bundle, listctrlIniDataPtr->itemKeys[item - 1], table);
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// Radios

void JBAWndRadioButton::CreateControl(zor::ui::View *button, RadioButtonIniData *iniData,
                                      const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                      const int *validate) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validate;
}

// Stops at the first field that fails, so one message is shown. Tags without a control are passed
// over.
bool JBAWndRadioButton::ValidateList() {
  if (!validateControlArray || !ctrlParentPanelPtr) return true;
  for (const int *t = validateControlArray; *t; ++t) {
    const int32_t tag = *t;
    BaseControl *c = ctrlParentPanelPtr->GetPanelControl(&tag);
    if (!c) continue;
    // Text just typed may not have reached the UI data yet, so it is read before it is judged.
    c->GetValueFromUI();
    if (!c->PreInvalidateData() || !c->InvalidateData()) return false;
  }
  return true;
}

// Puts the clicked radio back on the screen. From the system version after kSysvUpTo107 the other
// radio of the group is set to the opposite state too, so that the pair shows one choice.
void JBAWndRadioButton::Refuse(int previous) {
  if (zor::ui::Button *b = GetButton()) b->setState(previous);
  if (SystemVersionCode() >= kSysvUpTo107 + 1)
    if (RadioButton *other = GetAnotherRadioCtrlFromGroup())
      if (zor::ui::Button *ob = other->GetButton()) ob->setState(previous ? 0 : 1);
}

bool JBAWndRadioButton::UIEventHandler() {
  zor::ui::Button *b = GetButton();
  const int now = b ? b->state() : 0;
  // Without UI data the previous state is taken as the opposite of the present one, so the click
  // counts as a change.
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : (now ? 0 : 1);
  if (now == previous) return true;
  // The check comes before the base handler, so a refused click leaves the UI data and the
  // dependent fields as they were.
  if (!ValidateList()) {
    Refuse(previous);
    return false;
  }
  AfterValidChange();
  return RadioButton::UIEventHandler();
}

int JBAWndRadioButton::DoSelfUpdate() {
  zor::ui::Button *b = GetButton();
  // The list depends on the state now on the screen. It ends with a null pointer, and tags without
  // a control are passed over.
  ControlIDList list = ConstraintList(kConstrainSelfUpdate, b ? b->state() : 0);
  for (; list && ctrlParentPanelPtr && *list; ++list)
    if (BaseControl *c = ctrlParentPanelPtr->GetPanelControl(*list)) c->DoSelfUpdate();
  return 0;
}

bool JBAWndRadioButton::ConvertFromPreferenceString(const char *text) {
  // Exactly "0" or "1" is accepted; null, empty text and "2" return false without reaching the
  // base class.
  return (text && (std::strcmp(text, "0") == 0 || std::strcmp(text, "1") == 0)) &&
         RadioButton::ConvertFromPreferenceString(text);
}

int JBAWndRadioButton::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  auto *w = dynamic_cast<JBAWindowBase *>(ctrlParentPanelPtr);
  RadioButtonIniData *ini = radiobuttonIniDataPtr;
  // Only the radio whose committed value is 1 reports, so the pair adds a single line.
  if (!dict || !order || !w || !w->SummaryApplies() || !ini || !ini->titleKey || !ini->summaryTitleKey ||
      !ctrlDataBlkPtr || ctrlDataBlkPtr->intValue() != 1)
    return 0;
  zor::Bundle *bundle = w->GetPDEBundleRef();
  const std::string table = w->GetLocalizeTableName();
  const std::string title = LocalizedStringOrNoTranslation(bundle, ini->summaryTitleKey, table);
  (*dict)[title] = LocalizedStringOrNoTranslation(bundle, ini->titleKey, table);
  order->push_back(title);
  return 0;
}

bool JBAWndRadioButtonExt::SetControlValueToUI() {
  auto *w = dynamic_cast<JBAInputWindow *>(ctrlParentPanelPtr);
  JBAZRPDE *panel = w ? w->Panel() : nullptr;
  // 0 means that the case leaves the choice open, or that there is no prompt option or case list;
  // the ordinary value is then shown.
  const int forced = (Prompt(panel) && CaseNow(panel)) ? JBACaseForcedRadio(CaseNow(panel)) : 0;
  if (forced == 0) return RadioButton::SetControlValueToUI();
  // Each radio compares the forced number with its own: a forced 2 switches on the radio numbered
  // 2 and switches off the others.
  const int32_t state = forced == iModeRadioBtn ? 1 : 0;
  if (zor::ui::Button *b = GetButton()) b->setState(state);
  if (state && RadioGrpPtr) SetGrpcurRadio();
  // The screen was set directly, so the UI data must follow or it would keep the earlier choice.
  GetValueFromUI();
  return true;
}

bool JBAWndRadioButtonExt::SetValueToPreference() {
  return !InputStoreAllowed(this) || RadioButton::SetValueToPreference();
}
bool JBAWndRadioButtonExt::SetValueToPreferenceWithPrinterSettings() {
  return !InputStoreAllowed(this) || RadioButton::SetValueToPreferenceWithPrinterSettings();
}

// ---------------------------------------------------------------------------
// Check boxes

bool JBAWndCheckBox::ConvertFromPreferenceString(const char *text) {
  return (text && (std::strcmp(text, "0") == 0 || std::strcmp(text, "1") == 0)) &&
         CheckBox::ConvertFromPreferenceString(text);
}

bool JBAWndCheckBox::SetExternalValueToUI(const void *value, int size) {
  // The caller's data must be at least four bytes long. It is copied because the pointer need not
  // be aligned for an integer, and a value other than 0 counts as on.
  if (!value || size < static_cast<int>(sizeof(int32_t))) return false;
  int32_t state = 0;
  std::memcpy(&state, value, sizeof state);
  if (zor::ui::Button *b = GetButton()) b->setState(state ? 1 : 0);
  return true;
}

// -1 means that there is no committed data, so callers can tell it from off.
int JBAWndCheckBox::CommittedState() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : -1; }

void JBAWndCheckBox::InitializeConstrains() {
  const int state = CommittedState();
  if (state < 0) return;
  // The other state's fields come back first, then this state's are hidden.
  ShowControlConstrains(ConstraintList(kConstrainHide, state ? 0 : 1));
  // With the hiding last, a field named for both states ends up hidden.
  HideControlConstrains(ConstraintList(kConstrainHide, state));
}

int JBAWndCheckBox::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  auto *w = dynamic_cast<JBAWindowBase *>(ctrlParentPanelPtr);
  CheckBoxCtrlIniData *ini = checkboxctrlIniDataPtr;
  if (!dict || !order || !Shown(ControlPtr) || !w || !w->SummaryApplies() || !w->JobInputSelected() || !ini ||
      !ini->titleKey || !ctrlDataBlkPtr)
    return 0;
  zor::Bundle *bundle = w->GetPDEBundleRef();
  const std::string table = w->GetLocalizeTableName();
  const std::string title = LocalizedStringOrNoTranslation(bundle, ini->titleKey, table);
  (*dict)[title] = LocalizedStringOrNoTranslation(bundle, ctrlDataBlkPtr->intValue() ? "On" : "Off", table);
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// Case list copy

bool JBAInputWndInfoSetListCtrl::SetControlValueToUI() {
  auto *w = dynamic_cast<JBAInputWindow *>(ctrlParentPanelPtr);
  zor::ui::PopUpButton *popup = GetPopUpButton();
  // Cases count from 1 and positions from 0, so case 5 selects position 4. The list stays hidden
  // and serves only to hold the window's case.
  if (popup && w) popup->selectItemAtIndex(w->CurrentCase() - 1);
  if (ControlPtr) ControlPtr->setHidden(true);
  GetValueFromUI();
  return true;
}

int JBAInputWndInfoSetListCtrl::CurrentCase() const {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  // Without a popup the answer is case 1.
  return popup ? popup->indexOfSelectedItem() + 1 : 1;
}

// ---------------------------------------------------------------------------
// Buttons

bool JBAWndOKButton::UIEventHandler() {
  auto *w = dynamic_cast<JBASettingsWindow *>(ctrlParentPanelPtr);
  // False from the window means that a check failed and it is still open. Under a parent of
  // another type the click does nothing and counts as handled.
  return w ? w->OKClicked() : true;
}
bool JBAWndOKButton::getRUVPDFDriver() const {
  auto *w = dynamic_cast<JBASettingsWindow *>(ctrlParentPanelPtr);
  return w && w->getRUVPDFDriver();
}
// Cancel and Restore check nothing, so they report success in every case.
bool JBAWndCancelButton::UIEventHandler() {
  if (auto *w = dynamic_cast<JBASettingsWindow *>(ctrlParentPanelPtr)) w->CancelClicked();
  return true;
}
bool JBAWndRestoreButton::UIEventHandler() {
  if (auto *w = dynamic_cast<JBASettingsWindow *>(ctrlParentPanelPtr)) w->RestoreClicked();
  return true;
}
bool JBAInputWndOKButton::UIEventHandler() {
  auto *w = dynamic_cast<JBAInputWindow *>(ctrlParentPanelPtr);
  // The input window's buttons follow the same pattern but cast to their own window type, so they
  // do not act in a settings window.
  return w ? w->OKClicked() : true;
}
bool JBAInputWndCancelButton::UIEventHandler() {
  if (auto *w = dynamic_cast<JBAInputWindow *>(ctrlParentPanelPtr)) w->CancelClicked();
  return true;
}

}  // namespace account
