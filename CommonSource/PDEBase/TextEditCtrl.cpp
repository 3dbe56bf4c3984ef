/*
 * Text fields are limited by character ranges and display width, and their text moves between the
 * view, an on-screen block, a committed block and the preference and ticket buffers.
 * GetValueFromUI fills the on-screen block and leaves the measured width in ctrlDataSize,
 * IsValueAcceptable judges the two together, and SetValueFromUIToControl commits them, so the
 * calls belong in that order. The formatter applies the same character test to text while it is
 * being edited. The static variant is a label with a localised title whose colour follows a count
 * of Disable and Enable calls.
 */
#include "CommonSource/PDEBase/TextEditCtrl.h"

#include <algorithm>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"
#include "platform/unicode/Unicode.h"

namespace pdebase {

namespace {

constexpr const char *kStringTooLong = "String too long.";

int RangeCount(const InputFilterData *filter) {
  if (!filter) return 0;
  // The clamp keeps the loops inside the range table when the count is negative or too large.
  return std::clamp(filter->inputItemCount, 0, kInputFilterMaxRanges);
}

// The committed or on-screen text, as valid UTF-8 (a block that somehow holds
// broken bytes reads as empty rather than being shown broken).
// At most 255 bytes of a text block (256 bytes, NUL included), cut before a
// character that would not fit whole.
std::string CutBlockText(const char *text) {
  // strnlen stops after 256 bytes, so a block without a NUL is still read within bounds; text
  // itself must not be null.
  std::string s(text, strnlen(text, kTextBlockSize));
  s.resize(zor::text::UTF8PrefixLength(s, kTextBlockSize - 1));
  return s;
}

std::string BlockText(const DataBlk *blk) {
  if (!blk) return std::string();
  std::string s = blk->textValue();
  return zor::text::IsValidUTF8(s) ? s : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Filters

int ISByteValid(const unsigned char *byte, const InputFilterData *filter) {
  // Both ends of a range are included, and only the low byte of each bound counts: 0x0120 to
  // 0x017E tests as 0x20 to 0x7E. No filter or no ranges means no byte is valid.
  if (!byte) return 0;
  int n = RangeCount(filter);
  for (int i = 0; i < n; ++i) {
    unsigned lo = static_cast<unsigned>(filter->inputScale[i].minChar) & 0xFF;
    unsigned hi = static_cast<unsigned>(filter->inputScale[i].maxChar) & 0xFF;
    if (*byte >= lo && *byte <= hi) return 1;
  }
  return 0;
}

int ISWordValid(const char16_t *unit, const InputFilterData *filter) {
  // The whole 16-bit unit is compared here, so each half of a surrogate pair would need a range of
  // its own.
  if (!unit) return 0;
  int n = RangeCount(filter);
  for (int i = 0; i < n; ++i) {
    int32_t u = *unit;
    if (u >= filter->inputScale[i].minChar && u <= filter->inputScale[i].maxChar) return 1;
  }
  return 0;
}

int IsAllSpace(const std::string &text) {
  // Empty text counts as all space, while text that cannot be converted does not. Besides the
  // ASCII space, the full-width space U+3000 is accepted.
  if (text.empty()) return 1;
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(text, &units)) return 0;
  for (char16_t u : units)
    if (u != 0x0020 && u != 0x3000) return 0;
  return 1;
}

// Empty text passes even without a filter, because the loop never runs; any other text is refused
// when there are no ranges. One bad unit refuses the whole text.
int validateInput(const std::string &text, const TextEditFilterData *filter) {
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(text, &units)) return 0;
  const InputFilterData *valid = filter ? &filter->validFilter : nullptr;
  for (size_t i = 0; i < units.size(); ++i) {
    // The earlier form checks every unit on its own.
    if (!Form().validatePerUTF16Unit && zor::text::ComposedSequenceLengthAt(units, i) > 1) return 0;
    if (RangeCount(valid) == 0) return 0;
    if (!ISWordValid(&units[i], valid)) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// TextEditCtrl

void TextEditCtrl::CreateControl(zor::ui::View *field, TextEditIniData *iniData, const ConstrainArray *constrain,
                                 const AccessInfo *access, const char *user, TextEditFilterData *filter) {
  BaseControl::CreateControl(field);
  // The records are kept as pointers, and the formatter later holds the filter too, so they must
  // outlive the control and its field.
  textEditIniDataPtr = iniData;
  textEditFilterDataPtr = filter;
  StoreRecords(constrain, access, user);
}

zor::ui::TextField *TextEditCtrl::GetTextField() const { return dynamic_cast<zor::ui::TextField *>(ControlPtr); }

bool TextEditCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  AllocateDataBlocks(kTextBlockSize);
  // This is the block's capacity; loading or reading a text later replaces it with a measure of
  // that text.
  ctrlDataSize = static_cast<int>(kTextBlockSize);
  return InitializeCtrlFormat();
}

bool TextEditCtrl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  (void)ppd;
  return InitializeCtrlFormat();
}

bool TextEditCtrl::InitializeCtrlFormat() {
  // Without a filter or IniData the field gets no formatter and typing is not checked here; that
  // still counts as success.
  if (!textEditFilterDataPtr || !textEditIniDataPtr) return true;
  if (zor::ui::TextField *field = GetTextField()) {
    auto formatter = std::make_shared<TextEditFormatter>();
    formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth);
    field->setFormatter(formatter);
  }
  return true;
}

bool TextEditCtrl::SetControlValueToUI() {
  if (!ctrlDataBlkPtr) {
    ctrlDataSize = 0;
    return false;
  }
  std::string text = BlockText(ctrlDataBlkPtr.get());
  // The width is updated before the field is looked up, so it is current even when the answer is
  // false.
  ctrlDataSize = GetStringLength(text.c_str());
  zor::ui::TextField *field = GetTextField();
  if (!field || !ctrlDataAccessInfoPtr) return false;
  field->setStringValue(ctrlDataSize == 0 ? std::string() : text);
  return true;
}

bool TextEditCtrl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::TextField *field = GetTextField();
  if (!field || !value || !ctrlDataAccessInfoPtr) return false;
  // The value is read as a C string of at most 255 bytes. Only the view changes: the blocks and
  // ctrlDataSize keep what they held.
  std::string s = CutBlockText(static_cast<const char *>(value));
  field->setStringValue(zor::text::IsValidUTF8(s) ? s : std::string());
  return true;
}

bool TextEditCtrl::SetControlValueToDefault() {
  if (ctrlDataBlkPtr && textEditIniDataPtr) {
    const char *def = textEditIniDataPtr->defaultText;
    std::string s = CutBlockText(def);
    ctrlDataBlkPtr->setText(s);
    ctrlDataSize = static_cast<int>(s.size());
  }
  return true;
}

int TextEditCtrl::GetStringLength(const char *text) {
  if (!text) return 0;
  return pdebase::GetStringLength(std::string(text));
}

UIDataBlk *TextEditCtrl::GetValueFromUI() {
  zor::ui::TextField *field = GetTextField();
  // If any of these is missing, the on-screen block is returned as it stands, possibly null, and
  // ctrlDataSize is not refreshed.
  if (field && ctrlDataBlkPtr && ctrlUIDataBlkPtr && ctrlDataAccessInfoPtr) {
    std::string text = field->stringValue();
    ctrlUIDataBlkPtr->clear();
    // The earlier form keeps what fits the field's display width (one per
    // one-byte character, two per other) and counts the kept text.
    if (Form().textFieldMaxWidth > 0) text = GetShortenString(text, Form().textFieldMaxWidth);
    // The width is that of the whole text on screen, so that validation
    // refuses a text too wide for the field instead of passing its cut form.
    int width = GetStringLength(text.c_str());
    // At most 255 bytes are kept, cut before a character that would not fit.
    text.resize(zor::text::UTF8PrefixLength(text, kTextBlockSize - 1));
    // Block and size can differ on purpose: where the form sets no field width, 300 ASCII
    // characters leave 255 bytes in the block but 300 in ctrlDataSize, so a maxWidth of 255
    // refuses them.
    if (width > 0) ctrlUIDataBlkPtr->setText(text);
    ctrlDataSize = width;
  }
  return ctrlUIDataBlkPtr.get();
}

bool TextEditCtrl::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::string text = ctrlDataBlkPtr->textValue();
  // The buffer must hold kTicketBufferSize bytes; one of them is reserved for the NUL.
  size_t n = std::min(text.size(), kTicketBufferSize - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return true;
}

const void *TextEditCtrl::GetDefaultDataBlk() {
  return textEditIniDataPtr ? textEditIniDataPtr->defaultText : nullptr;
}

int TextEditCtrl::GetDefaultDataSize() {
  if (!textEditIniDataPtr) return 0;
  return static_cast<int>(strnlen(textEditIniDataPtr->defaultText, kTextBlockSize - 1));
}

bool TextEditCtrl::ConvertFromPreferenceString(const char *text) {
  if (!text || !ctrlDataBlkPtr) return false;
  std::string s(text);
  // A remembered text that does not fit the field or is not valid UTF-8 is
  // not taken; the field keeps its default.
  if (s.size() >= kPreferenceBufferSize || !zor::text::IsValidUTF8(s)) return false;
  ctrlDataBlkPtr->setText(s);
  ctrlDataSize = GetStringLength(s.c_str());
  return true;
}

bool TextEditCtrl::ConvertToPreferenceString(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // Zeroing the whole buffer also supplies the terminator, since the copy below brings none. The
  // caller must provide kPreferenceBufferSize bytes.
  std::memset(buffer, 0, kPreferenceBufferSize);
  std::string text = ctrlDataBlkPtr->textValue();
  text.resize(zor::text::UTF8PrefixLength(text, kPreferenceBufferSize - 1));
  // Saving resets ctrlDataSize to the committed text's width, so GetValueFromUI must run again
  // before the on-screen text is judged.
  ctrlDataSize = GetStringLength(text.c_str());
  std::memcpy(buffer, text.data(), text.size());
  return true;
}

bool TextEditCtrl::IsValueAcceptable() {
  if (!textEditIniDataPtr) return true;
  int w = ctrlDataSize;
  // An empty field is acceptable even when minWidth is above 0. With limits 4 and 8, widths 0 and
  // 4 to 8 go on, while 3 and 9 are refused.
  if (w == 0) return true;
  // The sign is tested before the cast, because -1 would become 4294967295 and pass the minimum.
  if (w >= 0 && static_cast<uint32_t>(w) >= textEditIniDataPtr->minWidth &&
      static_cast<uint32_t>(w) <= textEditIniDataPtr->maxWidth) {
    if (!textEditFilterDataPtr) return true;
    if (validateInput(BlockText(ctrlUIDataBlkPtr.get()), textEditFilterDataPtr)) return true;
  }
  return false;
}

// Despite the name, true means that the value is acceptable; false comes back after the alert has
// been closed.
bool TextEditCtrl::InvalidateData() {
  if (IsValueAcceptable()) return true;
  ShowErrMsg();
  return false;
}

// Gives the same answer without an alert, leaving any message to the caller.
bool TextEditCtrl::InvalidateDataAndReturnError() { return IsValueAcceptable(); }

void TextEditCtrl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  ctrlDataBlkPtr->clear();
  // A size of 0 commits an empty block. Nothing is validated here, so the caller has to check the
  // value first.
  if (ctrlDataSize != 0) ctrlDataBlkPtr->setText(ctrlUIDataBlkPtr->textValue());
}

// Empties the view and the on-screen block together so that they agree; the committed block keeps
// its text.
bool TextEditCtrl::CorrectCtrlUI() {
  if (zor::ui::TextField *field = GetTextField()) field->setStringValue(std::string());
  if (ctrlUIDataBlkPtr) ctrlUIDataBlkPtr->clear();
  ctrlDataSize = 0;
  return true;
}

void TextEditCtrl::ShowErrMsg() {
  // Without a message key or a parent panel the refusal stays silent.
  if (!textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey || !ctrlParentPanelPtr) return;
  zor::Bundle *bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  if (!bundle) return;
  ShowErrMsgText(bundle, LocalizedString(bundle, textEditFilterDataPtr->errorMessageKey),
                 textEditFilterDataPtr->errorMessageKey);
}

void TextEditCtrl::ShowErrMsgText(zor::Bundle *bundle, const std::string &message, const char *key) {
  zor::ui::Image icon;
  if (bundle) icon.path = bundle->resourcesPath() + "/AlertIcon.png";
  zor::ui::Alert alert;
  alert.addButtonWithTitle(LocalizedString(bundle, "Alert OK Btn"));
  alert.setMessageText(std::string());
  alert.setIcon(icon);
  alert.setInformativeText(message);
  if (key) alert.setInformativeKey(key);
  alert.setAlertStyle(zor::ui::AlertStyle::Warning);
  alert.runModal();
  // runModal returns once the alert is dismissed; focus then goes back to the field so the user
  // can correct the text.
  if (zor::ui::TextField *field = GetTextField())
    if (zor::ui::Window *window = field->window()) window->makeFirstResponder(field);
}

// ---------------------------------------------------------------------------
// TextEditFormatter

TextEditFormatter *TextEditFormatter::initWithFilter(const TextEditFilterData *filter, uint32_t max) {
  FilterDataPtr = filter;
  maxlength = max;
  return this;
}

bool TextEditFormatter::getObjectValue(std::string *object, const std::string &string, std::string *errorDescription) {
  (void)errorDescription;
  if (object) *object = string;
  return true;
}

std::string TextEditFormatter::stringForObjectValue(const std::string &object) { return object; }

bool TextEditFormatter::isPartialStringValid(const std::string &partial, std::string *newEditingString,
                                             std::string *errorDescription) {
  (void)newEditingString;
  // Only the upper width limit is tested, since a text being typed may still be shorter than
  // minWidth; IsValueAcceptable checks the minimum later. The limit is inclusive.
  if (validateInput(partial, FilterDataPtr) &&
      static_cast<uint32_t>(GetStringLength(partial)) <= maxlength)
    return true;
  if (errorDescription) *errorDescription = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

// ---------------------------------------------------------------------------
// StaticTextEditControl

void StaticTextEditControl::CreateControl(zor::ui::View *label, TextEditIniData *iniData,
                                          const ConstrainArray *constrain, const AccessInfo *access,
                                          const char *user, TextEditFilterData *filter, const char *summaryKey) {
  BaseControl::CreateControl(label);
  textEditIniDataPtr = iniData;
  textEditFilterDataPtr = filter;
  StoreRecords(constrain, access, user);
  if (summaryKey) summarytextRef = summaryKey;
}

bool StaticTextEditControl::InitializeTitle(zor::Bundle *bundle) {
  if (!bundle) return true;
  // A label without a key answers false, and InitializeCtrl and ReInitializeCtrl pass that on; a
  // missing bundle answers true.
  if (summarytextRef.empty()) return false;
  std::string text = LocalizedString(bundle, summarytextRef.c_str());
  if (ControlPtr) ControlPtr->setTitle(text);
  return true;
}

bool StaticTextEditControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  // The base result is not used: the title step alone decides the answer.
  BaseControl::InitializeCtrl(bundle, ppd);
  return InitializeTitle(bundle);
}

bool StaticTextEditControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseControl::ReInitializeCtrl(bundle, ppd);
  return InitializeTitle(bundle);
}

namespace {
void SetLabelColor(zor::ui::View *view, const zor::ui::Color &color) {
  if (auto *field = dynamic_cast<zor::ui::TextField *>(view)) field->setTextColor(color);
}
}  // namespace

void StaticTextEditControl::Enable() {
  // Calls nest: after two Disable calls the first Enable leaves the count at 1 and the label grey,
  // and the second turns it black. They must pair up, because an extra Enable makes the count -1
  // and the next Disable then has no effect.
  --ctrlConstrainCount;
  if (ctrlConstrainCount <= 0 && ControlPtr && !ControlPtr->isEnabled()) {
    ControlPtr->setEnabled(true);
    SetLabelColor(ControlPtr, zor::ui::Color::black());
  }
}

void StaticTextEditControl::Disable() {
  ++ctrlConstrainCount;
  if (ctrlConstrainCount > 0 && ControlPtr && ControlPtr->isEnabled()) {
    ControlPtr->setEnabled(false);
    SetLabelColor(ControlPtr, zor::ui::Color::lightGray());
  }
}

void StaticTextEditControl::ResetStatus() {
  // Drops all outstanding Disable calls at once, so an Enable that belonged to one of them must
  // not follow.
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (!ControlPtr) return;
  if (!ControlPtr->isEnabled()) {
    ControlPtr->setEnabled(true);
    SetLabelColor(ControlPtr, zor::ui::Color::black());
  }
  if (ControlPtr->isHidden()) ControlPtr->setHidden(false);
}

bool StaticTextEditControl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  if (Form().earlierSmallControls) return true;  // the label keeps its text
  // The value must point to a std::string here, not to the C string that TextEditCtrl takes.
  if (ControlPtr && value) ControlPtr->setTitle(*static_cast<const std::string *>(value));
  return true;
}

}  // namespace pdebase
