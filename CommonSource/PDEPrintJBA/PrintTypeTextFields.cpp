// The print-type panel's text fields: the common field (its table by
// product type, width rule, checks and messages) and the user-name and
// document-name fields bound to the panel's shared blocks.
#include "PrintTypeControls.h"

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"

namespace account {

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
      auto formatter = std::make_shared<PrintTypeFormatter>(Edition().printType.widthRule);
      formatter->initWithFilter(&filter_, ini_.maxWidth);
      field->setFormatter(formatter);
    }
  }
  return true;
}

int PTTextEditCtrl::GetStringLength(const char *text) {
  return text ? PTStringWidth(text, Edition().printType.widthRule) : 0;
}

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

bool PTSharedBlocks() { return Edition().printType.sharedBlocks; }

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

const PTFieldTable *PTUITextEditCtrl::ChooseTable() { return Edition().printType.userName[NameTableType(Panel())]; }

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
  return mailbox ? Edition().printType.mailboxDocumentName[type] : Edition().printType.documentName[type];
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

}  // namespace account
