#include "PrintTypeControls.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "EditionSwitches.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "PrintTypeWindows.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

namespace {

constexpr const char *kStringTooLong = "String too long.";

const PrintTypeEdition &Edition() { return account_edition::kPrintType; }

// The digits of text read as a decimal number, saturating at INT_MAX; the
// first non-digit ends it.
int LeadingNumber(const std::string &text) {
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = std::min<long long>(v * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(v);
}

}  // namespace

PrintTypeZRPDE *PrintTypePanelOf(BasePrintPanel *p) {
  while (p) {
    if (auto *panel = dynamic_cast<PrintTypeZRPDE *>(p)) return panel;
    p = p->GetParentWnd();
  }
  return nullptr;
}

int PTStringWidth(const std::string &text, PTWidthRule rule) {
  switch (rule) {
    case PTWidthRule::ShiftJIS:
      return GetStringLength(text);
    case PTWidthRule::Latin1: {
      std::u16string units;
      if (!zor::text::UTF8ToUTF16(text, &units)) return 0;
      int width = 0;
      for (char16_t u : units) width += u < 0x100 ? 1 : 2;
      return width;
    }
    case PTWidthRule::UTF16: {
      std::u16string units;
      if (!zor::text::UTF8ToUTF16(text, &units)) return 0;
      return static_cast<int>(units.size());
    }
  }
  return 0;
}

std::string ReplacePlaceholder(const std::string &text, const std::string &number) {
  const size_t first = text.find("[n]");
  if (first == std::string::npos) return text;
  const size_t second = text.find("[n]", first + 3);
  return text.substr(0, first) + number +
         text.substr(first + 3, second == std::string::npos ? std::string::npos : second - first - 3);
}

// ---------------------------------------------------------------------------
// Formatters

PrintTypeFormatter *PrintTypeFormatter::initWithFilter(const TextEditFilterData *filter, uint32_t max) {
  FilterDataPtr = filter;
  maxlength = max;
  return this;
}

bool PrintTypeFormatter::getObjectValue(std::string *object, const std::string &string, std::string *) {
  if (object) *object = string;
  return true;
}

std::string PrintTypeFormatter::stringForObjectValue(const std::string &object) { return object; }

bool PrintTypeFormatter::isPartialStringValid(const std::string &partial, std::string *,
                                              std::string *errorDescription) {
  if (validateInput(partial, FilterDataPtr) && static_cast<uint32_t>(PTStringWidth(partial, rule_)) <= maxlength)
    return true;
  if (errorDescription) *errorDescription = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

// ---------------------------------------------------------------------------
// Titles

void PTStaticTextEditControl::CreateControl(zor::ui::View *label, const char *titleKey) {
  StaticTextEditControl::CreateControl(label, nullptr, nullptr, nullptr, kPreferencesCurrentUser, nullptr, titleKey);
}

void PTPWStaticTextEditControl::CreateControl(zor::ui::View *label, const char *miniPassKey, const char *titleKey) {
  PTStaticTextEditControl::CreateControl(label, titleKey);
  kPPDMainKey = miniPassKey ? miniPassKey : "";
  iMiniValue = 0;
}

bool PTPWStaticTextEditControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseControl::InitializeCtrl(bundle, ppd);
  if (!kPPDMainKey.empty() && ppd) {
    const int n = GetPWMiniIntValueFromPPD(ppd, kPPDMainKey.c_str());
    if (n != -1) iMiniValue = n;
  }
  return InitializeTitle(bundle);
}

bool PTPWStaticTextEditControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  return InitializeCtrl(bundle, ppd);
}

bool PTPWStaticTextEditControl::InitializeTitle(zor::Bundle *bundle) {
  if (!bundle) return true;
  if (summarytextRef.empty()) return false;
  std::string text = LocalizedString(bundle, summarytextRef.c_str());
  if (iMiniValue >= 0) text = ReplacePlaceholder(text, std::to_string(iMiniValue));
  if (ControlPtr) ControlPtr->setTitle(text);
  return true;
}

// ---------------------------------------------------------------------------
// Text fields

void PTTextEditCtrl::CreateControl(zor::ui::View *field, const AccessInfo *access, const char *user,
                                   const char *summaryKey) {
  TextEditCtrl::CreateControl(field, &ini_, nullptr, access, user, &filter_);
  summarytextRef = summaryKey ? summaryKey : "";
}

PrintTypeZRPDE *PTTextEditCtrl::Panel() const { return PrintTypePanelOf(ctrlParentPanelPtr); }

const PTFieldTable *PTTextEditCtrl::ChooseTable() { return table_; }

bool PTTextEditCtrl::InitializeCtrlFormat() {
  table_ = ChooseTable();
  if (!table_) return true;
  ini_ = TextEditIniData{};
  ini_.minWidth = table_->minWidth;
  ini_.maxWidth = table_->maxWidth;
  filter_ = TextEditFilterData{};
  const int n = std::clamp(table_->rangeCount, 0, kInputFilterMaxRanges);
  filter_.validFilter.inputItemCount = n;
  for (int i = 0; i < n; ++i)
    filter_.validFilter.inputScale[i] = InputFilterRange{table_->ranges[i].lo, table_->ranges[i].hi};
  filter_.keyFilter = filter_.validFilter;
  filter_.errorMessageKey = table_->messageKey;
  if (zor::ui::TextField *field = GetTextField()) {
    // The panel's RUV PDF-driver mode leaves the fields without a formatter.
    PrintTypeZRPDE *panel = Panel();
    if (panel && panel->getRUVPDFDriver()) {
      field->setFormatter(nullptr);
    } else {
      auto formatter = std::make_shared<PrintTypeFormatter>(Edition().widthRule);
      formatter->initWithFilter(&filter_, ini_.maxWidth);
      field->setFormatter(formatter);
    }
  }
  return true;
}

int PTTextEditCtrl::GetStringLength(const char *text) { return text ? PTStringWidth(text, Edition().widthRule) : 0; }

bool PTTextEditCtrl::ToValidate() const {
  // A field left unbound in the RUV PDF-driver mode is never filled from the
  // screen: its value is the remembered text, so judging it would stop an
  // OK for text the user never entered.
  PrintTypeZRPDE *panel = Panel();
  if (panel && panel->getRUVPDFDriver() && !GetAccessInfo()) return false;
  return GetConstrainCount() <= 0 && GetHideCount() <= 0;
}

void PTTextEditCtrl::EndEditing() {
  if (ControlPtr)
    if (zor::ui::Window *window = ControlPtr->window()) window->makeFirstResponder(nullptr);
}

std::string PTTextEditCtrl::CommittedText() const {
  return ctrlDataBlkPtr ? ctrlDataBlkPtr->textValue() : std::string();
}

std::string PTTextEditCtrl::ScreenText() const {
  return ctrlUIDataBlkPtr && ctrlDataSize != 0 ? ctrlUIDataBlkPtr->textValue() : std::string();
}

std::string PTTextEditCtrl::LocalizedFromPanel(const char *key) const {
  return LocalizedString(pluginBundle.get(), key);
}

bool PTTextEditCtrl::LibraryCheck() {
  if (IsValueAcceptable()) return true;
  TextEditCtrl::ShowErrMsg();
  return false;
}

bool PTTextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (!ScreenText().empty() || ini_.minWidth == 0) return true;
  TextEditCtrl::ShowErrMsg();
  return false;
}

bool PTTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  const std::string text = ScreenText();
  if (!text.empty() && IsAllSpace(text)) {
    TextEditCtrl::ShowErrMsg();
    return false;
  }
  return LibraryCheck();
}

void PTTextEditCtrl::ShowErrMsg(const std::string &text, const char *key) {
  if (text.empty() || !ctrlParentPanelPtr) return;
  zor::Bundle *bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  if (bundle) ShowErrMsgText(bundle, text, key);
}

int PTTextEditCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order || summarytextRef.empty() || !ctrlDataAccessInfoPtr) return 0;
  const std::string title = LocalizedFromPanel(summarytextRef.c_str());
  std::string value = CommittedText();
  // A password shows one dot per unit of its width, never its digits.
  if (ctrlDataAccessInfoPtr->typeCode == kAccessTypePassword) {
    const int width = GetStringLength(value.c_str());
    value.clear();
    for (int i = 0; i < width; ++i) value += "\xEF\xBD\xA5";  // U+FF65
  }
  if (title.empty()) return 0;
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = value;
  return 0;
}

// ---- Fields bound to the panel's shared blocks ----

bool PTSharedBlocks() { return Edition().sharedBlocks; }

bool PTBlockTextEditCtrl::SetControlValueToUI() {
  DataBlk *block = Block();
  if (block && ctrlDataBlkPtr && ctrlUIDataBlkPtr) {
    const std::string text = block->textValue();
    ctrlDataBlkPtr->setText(text);
    ctrlUIDataBlkPtr->setText(text);
  }
  return TextEditCtrl::SetControlValueToUI();
}

void PTBlockTextEditCtrl::SetValueFromUIToControl() {
  if (DataBlk *block = Block()) block->setText(ScreenText());
  TextEditCtrl::SetValueFromUIToControl();
}

namespace {
// The product type whose name tables apply: the panel's, except that the
// rules of product type 4 do not hold in the RUV PDF-driver mode.
int NameTableType(const PrintTypeZRPDE *panel) {
  const int type = panel ? panel->getPDEType() : 0;
  if (type < 0 || type >= kPTProductTypes) return 0;
  if (type == 4 && panel->getRUVPDFDriver()) return 0;
  return type;
}
}  // namespace

const PTFieldTable *PTUITextEditCtrl::ChooseTable() { return Edition().userName[NameTableType(Panel())]; }

DataBlk *PTUITextEditCtrl::Block() const {
  PrintTypeZRPDE *panel = Panel();
  return panel ? panel->getPrintTypeUserNameDataBlk() : nullptr;
}

bool PTUITextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (!ScreenText().empty() || ini_.minWidth == 0 || !table_) return true;
  const char *key = table_->emptyMessageKey ? table_->emptyMessageKey : table_->messageKey;
  ShowErrMsg(LocalizedFromPanel(key), key);
  return false;
}

bool PTUITextEditCtrl::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  EndEditing();
  return !CommittedText().empty() || ini_.minWidth == 0;
}

const PTFieldTable *PTDUTextEditCtrl::ChooseTable() {
  const int type = NameTableType(Panel());
  const bool mailbox = ControlPtr && ControlPtr->tag() == 1045;
  return mailbox ? Edition().mailboxDocumentName[type] : Edition().documentName[type];
}

DataBlk *PTDUTextEditCtrl::Block() const {
  PrintTypeZRPDE *panel = Panel();
  return panel ? panel->getPrintTypeDocumentNameDataBlk() : nullptr;
}

bool PTDUTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  return LibraryCheck();
}

// ---- Passcode ----

const PTFieldTable *PTPWTextEditCtrl::ChooseTable() { return Edition().passcode; }

bool PTPWTextEditCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool ok = PTTextEditCtrl::InitializeCtrl(bundle, ppd);
  iMinPasscode = Edition().passcodeMinimumStart;
  if (!kPPDMainKey.empty() && ppd) {
    auto fromOption = [&] {
      const int n = GetPWMiniIntValueFromPPD(ppd, kPPDMainKey.c_str());
      if (n != -1) iMinPasscode = n;
    };
    auto fromAttribute = [&] {
      if (const char *attribute = Edition().passcodeMinimumAttribute) {
        // A negative number is no minimum: it would accept an empty passcode.
        const int a = GetTessanePWMiniIntValueFromPPD(ppd, attribute);
        if (a >= 0) iMinPasscode = a;
      }
    };
    if (Edition().passcodeOptionLast) {
      fromAttribute();
      fromOption();
    } else {
      fromOption();
      fromAttribute();
    }
  }
  return ok;
}

void PTPWTextEditCtrl::ShowInivalidCharErrMsg() {
  if (!table_ || !table_->messageKey) return;
  const std::string text = LocalizedFromPanel(table_->messageKey);
  if (text.find("[n]") == std::string::npos) return;
  ShowErrMsg(ReplacePlaceholder(text, std::to_string(iMinPasscode)), table_->messageKey);
}

bool PTPWTextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  const int width = GetStringLength(ScreenText().c_str());
  if (width > static_cast<int>(ini_.maxWidth) || width < iMinPasscode) {
    ShowInivalidCharErrMsg();
    return false;
  }
  return true;
}

bool PTPWTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  if (!PreInvalidateData()) return false;
  GetValueFromUI();
  const std::string text = ScreenText();
  if (!text.empty() && !validateInput(text, &filter_)) {
    ShowInivalidCharErrMsg();
    return false;
  }
  return true;
}

bool PTPWTextEditCtrl::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  EndEditing();
  const int width = GetStringLength(CommittedText().c_str());
  return width >= iMinPasscode && width <= static_cast<int>(ini_.maxWidth);
}

bool PTPWTextEditCtrl::InvalidateDataOnPrintCommand() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  const std::string text = ScreenText();
  const int width = GetStringLength(text.c_str());
  if ((!text.empty() && !validateInput(text, &filter_)) || width > static_cast<int>(ini_.maxWidth)) {
    ShowInivalidCharErrMsg();
    return false;
  }
  if (width >= iMinPasscode) return true;
  ShowErrMsg();
  return false;
}

void PTPWTextEditCtrl::ShowErrMsg() {
  PrintTypeZRPDE *panel = Panel();
  if (panel && panel->IsPPDkeyPassCodeExist()) {
    if (AboutWindow *about = panel->getPassCodeAboutWndPtr()) {
      about->RunModel();
      return;
    }
  }
  // A message that names the minimum shows it with the number, not "[n]".
  if (table_ && table_->messageKey && LocalizedFromPanel(table_->messageKey).find("[n]") != std::string::npos) {
    ShowInivalidCharErrMsg();
    return;
  }
  TextEditCtrl::ShowErrMsg();
}

int PTPWTextEditCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order) return 0;
  std::string title = LocalizedFromPanel("Password");
  char range[64];
  std::snprintf(range, sizeof range, "%d to %d", iMinPasscode, static_cast<int>(ini_.maxWidth));
  title = ReplacePlaceholder(title, range);
  const int width = GetStringLength(CommittedText().c_str());
  std::string value;
  for (int i = 0; i < width; ++i) value += "\xEF\xBD\xA5";  // U+FF65
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = value;
  return 0;
}

bool PTPWTextEditCtrl::GetValueToPreset() {
  if (!ctrlDataBlkPtr) return false;
  ctrlDataBlkPtr->clear();
  if (!ctrlParentPanelPtr || !ctrlParentPanelPtr->GetCurrentPMPrintSettings()) return true;
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || text.empty()) return true;
  if (text.size() > 256) text.resize(256);
  // A value that does not decode leaves the field empty: the user enters
  // the passcode again.
  unsigned char scrambled[256] = {};
  int scrambledLength = 0;
  if (KBWB64ToBin(text.data(), static_cast<int>(text.size()), scrambled, &scrambledLength, 255) != KBW_OK ||
      scrambledLength <= 0)
    return true;
  unsigned char plain[256] = {};
  int plainLength = 0;
  if (KBWEncrypt(scrambled, scrambledLength, plain, &plainLength, 255) != KBW_OK) return true;
  const std::string value(reinterpret_cast<const char *>(plain), static_cast<size_t>(plainLength));
  if (value.find('\0') != std::string::npos || !zor::text::IsValidUTF8(value)) return true;
  ctrlDataBlkPtr->setText(value);
  return true;
}

// ---- Mailbox number and passcode ----

const PTFieldTable *PTMBNTextEditCtrl::ChooseTable() { return &kPTMailBoxNumber; }

bool PTMBNTextEditCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool ok = PTTextEditCtrl::InitializeCtrl(bundle, ppd);
  if (!kPPDMainKey.empty() && ppd) iMaxMailBoxNumber = GetMBMaxNumberFromPPD(ppd, kPPDMainKey.c_str());
  return ok;
}

bool PTMBNTextEditCtrl::NumberAcceptable(const std::string &text) const {
  const int value = LeadingNumber(text);
  return text.size() <= ini_.maxWidth && value != 0 && value <= iMaxMailBoxNumber;
}

bool PTMBNTextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (NumberAcceptable(ScreenText())) return true;
  if (table_ && table_->messageKey)
    ShowErrMsg(ReplacePlaceholder(LocalizedFromPanel(table_->messageKey), std::to_string(iMaxMailBoxNumber)),
               table_->messageKey);
  return false;
}

bool PTMBNTextEditCtrl::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  return NumberAcceptable(CommittedText());
}

void PTMBNTextEditCtrl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr) return;
  std::string text = ScreenText();
  ctrlDataBlkPtr->clear();
  if (text.empty()) return;
  const size_t first = text.find_first_not_of('0');
  ctrlDataBlkPtr->setText(first == std::string::npos ? std::string() : text.substr(first));
}

const PTFieldTable *PTMBNTextEditCtrlExt::ChooseTable() { return &kPTMailBoxPasscode; }

bool PTMBNTextEditCtrlExt::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (ScreenText().size() <= ini_.maxWidth) return true;
  TextEditCtrl::ShowErrMsg();
  return false;
}

// ---------------------------------------------------------------------------
// The print-type list

void PTListCtrl::CreateControl(zor::ui::View *button, const char *mailboxKey, ListCtrlIniData *iniData,
                               const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                               const char *summaryKey, const char *titleKey) {
  PopupControl::CreateControl(button, iniData, constrain, access, user);
  mailBoxKey = mailboxKey ? mailboxKey : "";
  summarytextRef = summaryKey ? summaryKey : "";
  titleTextRef = titleKey ? titleKey : "";
}

namespace {

// Availability rows: a PPD choice and the menu items it leaves enabled
// (null: all of them).
struct AvailabilityRow {
  const char *choice;
  const char *const *enabled;
};
const char *const kOnlyNone[] = {"Job Type None", nullptr};
const AvailabilityRow Storage_Device_ConstrainInfoArray[] = {
    {"None", kOnlyNone}, {"HardDisk", nullptr}, {"RAMDisk", nullptr}};
const AvailabilityRow External_Memory_ConstrainInfoArray[] = {{"True", nullptr}, {"False", kOnlyNone}};

template <size_t N>
const AvailabilityRow *FindRow(const AvailabilityRow (&rows)[N], const char *choice) {
  for (const AvailabilityRow &row : rows)
    if (choice && std::strcmp(row.choice, choice) == 0) return &row;
  return nullptr;
}

// The items the storage options leave enabled; false: all.
bool EnabledItems(ppd_file_t *ppd, bool secureDefault, const char *const **enabled) {
  ppd_choice_t *marked = ppd ? ppdFindMarkedChoice(ppd, "ZRHardDisk") : nullptr;
  ppd_option_t *option = ppd ? ppdFindOption(ppd, "ZRHardDisk") : nullptr;
  if (!marked || !option) return false;
  const AvailabilityRow *row = nullptr;
  if (option->ui == PPD_UI_BOOLEAN) {
    if (std::strcmp(marked->choice, "False") != 0) return false;
    ppd_choice_t *ram = ppdFindMarkedChoice(ppd, "ZRRAMDisk");
    row = FindRow(External_Memory_ConstrainInfoArray, ram ? ram->choice : "False");
  } else if (option->ui == PPD_UI_PICKONE) {
    if (secureDefault) return false;
    row = FindRow(Storage_Device_ConstrainInfoArray, marked->choice);
  }
  if (!row || !row->enabled) return false;
  *enabled = row->enabled;
  return true;
}

bool Contains(const char *const *list, const char *key) {
  for (; list && *list; ++list)
    if (std::strcmp(*list, key) == 0) return true;
  return false;
}

}  // namespace

bool PTListCtrl::InitializeMenu(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!listctrlIniDataPtr) return true;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  popup->removeAllItems();
  if (!popup->hasMenu()) return false;
  isMailBoxPPDKey = ppd && !mailBoxKey.empty() &&
                    (account_edition::kEarlierGeneration ? ppdFindAttr(ppd, mailBoxKey.c_str(), nullptr)
                                                         : ppdFindAttr_ALT(ppd, mailBoxKey.c_str(), nullptr));
  const PrintTypeEdition &edition = Edition();
  const char *const *enabled = nullptr;
  bool limited = false;
  if (edition.availabilityRule) {
    ppd_attr_t *secure = ppd ? ppdFindAttr_ALT(ppd, "ZRPTSecurePrintDefault", nullptr) : nullptr;
    const bool secureDefault = secure && secure->value && std::strcmp(secure->value, "True") == 0;
    limited = EnabledItems(ppd, secureDefault, &enabled);
  }
  int index = 0;
  for (int i = 0; i < edition.menuCount; ++i) {
    const PTMenuItem &item = edition.menu[i];
    if (item.window == PTWindowKind::Mailbox && !isMailBoxPPDKey) continue;
    std::string title = LocalizedString(bundle, item.key);
    if (title == kNoTranslation) title = item.key;
    popup->addItemWithTitle(title);
    if (zor::ui::MenuItem *menuItem = popup->itemAtIndex(index)) {
      menuItem->representedObject = std::string(item.key);
      if (limited && !Contains(enabled, item.key)) menuItem->enabled = false;
    }
    ++index;
  }
  return true;
}

int PTListCtrl::ScreenValue() const {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int sel = popup ? popup->indexOfSelectedItem() : -1;
  return sel < 0 ? 0 : sel + 1;
}

bool PTListCtrl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  const int value = ctrlDataBlkPtr->intValue();
  const zor::ui::MenuItem *item = popup->itemAtIndex(value - 1);
  const PrintTypeEdition &edition = Edition();
  const bool mailboxWithoutAttribute = value >= 1 && value <= edition.menuCount &&
                                       edition.menu[value - 1].window == PTWindowKind::Mailbox && !isMailBoxPPDKey;
  if (!popup->isEnabled() || !item || !item->enabled || mailboxWithoutAttribute) ctrlDataBlkPtr->setIntValue(1);
  return PopupControl::SetControlValueToUI();
}

PTSetupWindow *PTListCtrl::WindowForValue(int value) const {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  const PrintTypeEdition &edition = Edition();
  if (!panel || value < 1 || value > edition.menuCount) return nullptr;
  return panel->WindowFor(edition.menu[value - 1].window);
}

bool PTListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return false;
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  const int value = ScreenValue();
  if (value == previous || value == 1) return BaseControl::UIEventHandler();
  PTSetupWindow *window = WindowForValue(value);
  if (!window) {
    popup->selectItemAtIndex(previous - 1);
    return false;
  }
  window->ActivateWindow();
  return BaseControl::UIEventHandler();
}

int PTListCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!dict || !order || !popup || summarytextRef.empty()) return 0;
  const zor::ui::MenuItem *item = popup->itemAtIndex(popup->indexOfSelectedItem());
  const std::string *key = item ? std::any_cast<std::string>(&item->representedObject) : nullptr;
  if (!key) return 0;
  zor::Bundle *bundle = pluginBundle.get();
  const std::string title = LocalizedString(bundle, summarytextRef.c_str());
  const std::string value = LocalizedString(bundle, key->c_str());
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = value;
  return 0;
}

// ---------------------------------------------------------------------------
// The document-name type

void PTListCtrlExt::CreateControl(zor::ui::View *button, const char *const *itemKeys, const ConstrainArray *constrain,
                                  const AccessInfo *access, const char *user, const int *validate,
                                  const char *summaryKey, const char *titleKey) {
  ini_ = ListCtrlIniData{0, 1, -1, itemKeys};
  PopupControl::CreateControl(button, &ini_, constrain, access, user);
  validateControlArray = validate;
  summarytextRef = summaryKey ? summaryKey : "";
  titleTextRef = titleKey ? titleKey : "";
}

bool PTListCtrlExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  const int type = panel ? panel->getPDEType() : 0;
  ini_.defaultValue = (type >= 0 && type < kPTProductTypes && Edition().documentNameEnteredByDefault[type]) ? 2 : 1;
  return PopupControl::InitializeCtrl(bundle, ppd);
}

bool PTListCtrlExt::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int previous = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  if (popup && ShownValue() != previous && validateControlArray && ctrlParentPanelPtr) {
    for (const int *tag = validateControlArray; *tag; ++tag) {
      const int32_t id = *tag;
      BaseControl *control = ctrlParentPanelPtr->GetPanelControl(&id);
      if (control && !control->InvalidateData()) {
        popup->selectItemAtIndex(previous - 1);
        return false;
      }
    }
  }
  return BaseControl::UIEventHandler();
}

bool PTListCtrlExt::SetControlValueToUI() {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  int32_t *block = panel ? panel->getPrintTypeDocumentListDataBlk() : nullptr;
  if (!ctrlDataBlkPtr || !block) return PopupControl::SetControlValueToUI();
  if (ControlPtr && !ControlPtr->isEnabled()) *block = 1;
  ctrlDataBlkPtr->setIntValue(*block);
  return PopupControl::SetControlValueToUI();
}

void PTListCtrlExt::SetValueFromUIToControl() {
  PopupControl::SetValueFromUIToControl();
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  if (int32_t *block = panel ? panel->getPrintTypeDocumentListDataBlk() : nullptr)
    if (ctrlUIDataBlkPtr) *block = ctrlUIDataBlkPtr->intValue();
}

void PTAddSelectedItemSummary(zor::ui::PopUpButton *popup, const std::string &titleKey,
                              const std::function<std::string(const char *)> &localized, SummaryDictionary *dict,
                              SummaryOrder *order) {
  if (!dict || !order || !popup || titleKey.empty()) return;
  const zor::ui::MenuItem *item = popup->itemAtIndex(popup->indexOfSelectedItem());
  const std::string *key = item ? std::any_cast<std::string>(&item->representedObject) : nullptr;
  if (!key) return;
  const std::string title = localized(titleKey.c_str());
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = localized(key->c_str());
}

int PTListCtrlExt::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  PTAddSelectedItemSummary(
      GetPopUpButton(), summarytextRef,
      [this](const char *key) { return LocalizedString(pluginBundle.get(), key); }, dict, order);
  return 0;
}

// ---------------------------------------------------------------------------
// Buttons

bool PTSetupButton::UIEventHandler() {
  PrintTypeZRPDE *panel = PrintTypePanelOf(ctrlParentPanelPtr);
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (!list) return false;
  const int value = list->ScreenValue();
  if (value == 1) return true;
  PTSetupWindow *window = list->WindowForValue(value);
  if (!window) return false;
  window->ActivateWindow();
  return true;
}

bool PTDefaultButton::UIEventHandler() {
  if (!ctrlParentPanelPtr) return false;
  ctrlParentPanelPtr->SetDefaultValueToUI();
  ctrlParentPanelPtr->SetValueFromUIToControl();
  return true;
}

bool PrintTypeHelpBtn::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  helpFile_.clear();
  if (!ppd) return true;
  ppd_attr_t *attr = nullptr;
  if (account_edition::kEarlierGeneration) {
    attr = ppdFindAttr(ppd, "ZRXPrintTypeSettings", nullptr);
  } else {
    char keyword[100] = {};
    FixPPDKeywordAccordingToType(ppd, "ZRXPrintTypeSettings", keyword);
    attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  }
  if (!attr || !attr->value || !std::strchr(attr->value, '-')) return true;
  helpFile_ = "SelectJobType_" + GetAppResourceName(attr->value, 1) + ".htm";
  return true;
}

bool PrintTypeHelpBtn::UIEventHandler() {
  if (helpFile_.empty()) return true;
  GotoHelpPage(pluginBundle.get(), helpFile_.c_str(), nullptr, "Help Viewer Title for Job Accounting");
  return true;
}

void PrintTypeHelpBtn::ResetStatus() {
  BaseButton::ResetStatus();
  // The earlier generation keeps its help button in view.
  if (account_edition::kEarlierGeneration) return;
  if (ControlPtr && ControlPtr->tag() == kPrintTypeHelpButtonTag) ControlPtr->setHidden(true);
}

void ResetPanelControls(BasePrintPanel *panel, const int *tags) {
  if (!panel || !tags) return;
  for (const int *tag = tags; *tag; ++tag) {
    const int32_t id = *tag;
    BaseControl *control = panel->GetPanelControl(&id);
    if (!control || !control->SetDefaultValueToUI()) return;
    control->SimulationUIEventHandler();
  }
}

bool SetupWndOKButton::UIEventHandler() {
  auto *window = dynamic_cast<PTSetupWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  window->SycValueFromUI();
  if (auto *controls = window->getCtrlGroupArrayRef())
    for (BaseControl *c : *controls)
      if (c && (!c->PreInvalidateData() || !c->InvalidateData())) return false;
  window->SetValueFromUIToControl();
  PrintTypeZRPDE *panel = window->Panel();
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (list && list->WindowForValue(list->ScreenValue()) == panel->getDelayedPrintWndPtr() &&
      panel->getDelayedPrintWndPtr())
    panel->getDelayedPrintWndPtr()->setOKButtonStatus(true);
  window->CloseWindow();
  return true;
}

void SetupWndCancelButton::CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray) {
  BaseButton::CreateControl(view, titleKey);
  setupWndCancelButtonDefaultArray = defaultArray;
}

bool SetupWndCancelButton::UIEventHandler() {
  auto *window = dynamic_cast<PTSetupWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  bool valid = true;
  if (auto *controls = window->getCtrlGroupArrayRef())
    for (BaseControl *c : *controls)
      if (c && (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel())) {
        valid = false;
        break;
      }
  PrintTypeZRPDE *panel = window->Panel();
  PTListCtrl *list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  DelayedPrintWindow *delayed = panel ? panel->getDelayedPrintWndPtr() : nullptr;
  const bool delayedNeverConfirmed =
      list && delayed && list->WindowForValue(list->ScreenValue()) == delayed && !delayed->getOKButtonStatus();
  if (delayedNeverConfirmed || !valid) ResetPanelControls(panel, setupWndCancelButtonDefaultArray);
  window->CloseWindow();
  return true;
}

bool SetupWndDefaultButton::UIEventHandler() {
  if (!ctrlParentPanelPtr) return false;
  ctrlParentPanelPtr->SetDefaultValueToUI();
  return true;
}

// ---------------------------------------------------------------------------
// Passcode confirmation window

void AboutWndOKButton::CreateControl(zor::ui::View *view, const char *titleKey, const int *defaultArray) {
  BaseButton::CreateControl(view, titleKey);
  aboutWndOkButtonDefaultArray = defaultArray;
}

void AboutWndOKButton::AboutWndSetDefaultValueToUI() {
  BasePrintPanel *window = ctrlParentPanelPtr;
  ResetPanelControls(window ? window->GetParentWnd() : nullptr, aboutWndOkButtonDefaultArray);
}

bool AboutWndOKButton::UIEventHandler() {
  auto *window = dynamic_cast<AboutWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  AboutWndSetDefaultValueToUI();
  window->CloseWindow();
  if (PrintTypeZRPDE *panel = PrintTypePanelOf(window)) panel->setJobStatus(kPrintTypeJobStatusPrint);
  return true;
}

bool AboutWndCancelButton::UIEventHandler() {
  auto *window = dynamic_cast<AboutWindow *>(ctrlParentPanelPtr);
  if (!window) return false;
  if (PrintTypeZRPDE *panel = PrintTypePanelOf(window)) {
    const int32_t setup = kSetupButtonTag;
    if (BaseControl *button = panel->GetPanelControl(&setup))
      if (zor::ui::View *view = button->GetControlPtr())
        if (zor::ui::Window *w = view->window()) w->makeFirstResponder(view);
    panel->setJobStatus(kPrintTypeJobStatusCancelled);
  }
  window->CloseWindow();
  return true;
}

namespace {
const int kAboutResetTags[] = {101, 0};
constexpr int kAboutMessageTag = 204;
constexpr int kAboutIconTag = 203;
constexpr int kAboutOKTag = 201;
constexpr int kAboutCancelTag = 202;
}  // namespace

void AboutWindow::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  if (!window) return;
  if (auto *icon = dynamic_cast<zor::ui::ImageView *>(window->viewWithTag(kAboutIconTag))) {
    zor::ui::Image image;
    if (pluginBundle) image.path = pluginBundle->resourcesPath() + "/AlertIcon.png";
    icon->setImage(image);
  }
  auto *message = new PTStaticTextEditControl();
  message->CreateControl(window->viewWithTag(kAboutMessageTag), "Message61");
  RunTimeAddNewControl(message);
  auto *ok = new AboutWndOKButton();
  ok->CreateControl(window->viewWithTag(kAboutOKTag), "PT Message OK Btn", kAboutResetTags);
  RunTimeAddNewControl(ok);
  auto *cancel = new AboutWndCancelButton();
  cancel->CreateControl(window->viewWithTag(kAboutCancelTag), "PT Message CANCEL Btn");
  RunTimeAddNewControl(cancel);
}

int AboutWindow::RunModel() {
  if (!windowRef) return 0;
  return zor::ui::runModalForWindow(*windowRef);
}

void AboutWindow::CloseWindow() {
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

}  // namespace ZOR_PLUGIN_NS
