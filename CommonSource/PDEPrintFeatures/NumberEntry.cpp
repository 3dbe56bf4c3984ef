#include "NumberEntry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/Utility.h"
#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

bool ScaledDecimal(const std::string& text, int decimals, int32_t* out) {
  int64_t v = 0;
  int points = 0;
  int after = 0;
  bool roundUp = false;
  bool any = false;
  for (char ch : text) {
    if (ch == '.') {
      if (++points > 1) return false;
      continue;
    }
    if (ch < '0' || ch > '9') return false;
    any = true;
    if (points && after >= decimals) {
      if (after == decimals) roundUp = ch >= '5';
      ++after;
      continue;
    }
    if (points) ++after;
    if (v < INT32_MAX) v = v * 10 + (ch - '0');
  }
  if (!any) return false;
  for (int i = after; i < decimals; ++i)
    if (v < INT32_MAX) v *= 10;
  if (roundUp) ++v;
  *out = static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
  return true;
}

int32_t RoundDiv(int64_t a, int64_t b) {
  const int64_t q = a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
  return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, q)));
}

void ShowFieldAlert(PrintFeaturesZRPDE* panel, const std::string& messageKey, const std::string& text) {
  zor::ui::Alert alert;
  zor::Bundle* b = panel ? panel->bundle() : nullptr;
  std::string icon;
  if (b && b->resourcePath("AlertIcon.png", "", "", &icon) == zor::noErr)
    alert.setIcon(zor::ui::Image{icon, 0, 0});
  alert.setMessageText("");
  alert.setInformativeText(text);
  alert.setInformativeKey(messageKey);
  alert.addButtonWithTitle(panel ? panel->localized("Alert OK Btn") : "OK");
  alert.setAlertStyle(zor::ui::AlertStyle::Warning);
  alert.runModal();
}

// ---------------------------------------------------------------------------
// Unit descriptors

namespace {

bool PointRuleHolds(const std::string& t, PointRule rule) {
  if (t.empty() || t.front() == '.' || t.back() == '.') return false;
  const size_t p = t.find('.');
  if (p == std::string::npos) return true;
  if (t.find('.', p + 1) != std::string::npos) return false;
  switch (rule) {
    case PointRule::None:
      return true;
    case PointRule::OneDecimal:
      return p + 2 == t.size();
    case PointRule::MinThreeChars:
      return t.size() >= 3;
    case PointRule::OneDigitBefore:
      return p == 1 && t.size() > 2;
    case PointRule::TwoDecimals:
      return p + 3 == t.size();
  }
  return false;
}

std::string Printed(const char* format, int a, int b, int c = 0) {
  char buf[40];
  snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

// Every control of a validate array that the window has must be valid; the
// first that is not has shown its alert.
bool ValidateListed(BasePrintPanel* window, const int32_t* const* list) {
  if (!list || !window) return true;
  for (const int32_t* const* p = list; *p; ++p) {
    BaseControl* c = window->GetPanelControl(*p);
    if (c && !c->InvalidateData()) return false;
  }
  return true;
}

}  // namespace

const UnitForm kTabMMUnit = {1, PointRule::OneDecimal, Rounding::Exact, TextForm::Tenths, 254, 100};
const UnitForm kTabInchUnit = {
    2,
    features_edition::kForm.tabInchTwoDecimals ? PointRule::TwoDecimals : PointRule::MinThreeChars,
    Rounding::Exact, TextForm::ZeroHundredths, 100, 254};
const UnitForm kBookletMMUnit = {0, PointRule::None, Rounding::Exact, TextForm::Whole, 254, 100};
const UnitForm kBookletInchUnit = {
    1, PointRule::OneDecimal, Rounding::Exact, TextForm::Tenths, 100, 254};
// The trimmer's fields follow each other by their own rules (Trimmer.cpp).
const UnitForm kTrimmerMMUnit = {
    1, PointRule::OneDecimal, Rounding::RintOfAtof, TextForm::Tenths, 0, 0};
const UnitForm kTrimmerInchUnit = {
    2, PointRule::OneDigitBefore, Rounding::RintOfAtof, TextForm::Hundredths, 0, 0};
const UnitForm kCountUnit = {0, PointRule::None, Rounding::Exact, TextForm::Whole, 0, 0};

bool UnitForm::value(const std::string& text, int32_t* out) const {
  if (points == PointRule::None) {
    *out = SaturatingAtoi(text);
    return true;
  }
  if (rounding == Rounding::RintOfAtof) {
    *out = static_cast<int32_t>(std::lrint(atof(text.c_str()) * std::pow(10.0, decimals)));
    return true;
  }
  return ScaledDecimal(text, decimals, out);
}

bool UnitForm::valid(const std::string& text, int32_t min, int32_t max) const {
  if (points == PointRule::None) {
    const int32_t v = SaturatingAtoi(text);
    return !text.empty() && v >= min && v <= max;
  }
  int32_t v = 0;
  return PointRuleHolds(text, points) && value(text, &v) && v >= min && v <= max;
}

std::string UnitForm::format(int32_t v) const {
  switch (text) {
    case TextForm::Whole:
      return std::to_string(v);
    case TextForm::Tenths:
      return Printed("%d.%d", v / 10, std::abs(v % 10));
    case TextForm::ZeroHundredths:
      return Printed("0.%d%d", v / 10, v % 10);
    case TextForm::Hundredths:
      return Printed("%d.%d%d", v / 100, std::abs((v / 10) % 10), std::abs(v % 10));
  }
  return std::to_string(v);
}

// ---------------------------------------------------------------------------
// UnitFormatter

UnitFormatter* UnitFormatter::initWithFilter(const TextEditFilterData* filter,
                                             const EditValueRangeData* range, uint32_t maxlength,
                                             UnitField* brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  editValueRangeDataPtr = range;
  BrotherContrl = brother;
  return this;
}

bool UnitFormatter::IsNumberValid(const std::string& text) const {
  return BrotherContrl && BrotherContrl->FormatterValid(text);
}

bool UnitFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (object) *object = string;
  if (string == lastString || !BrotherContrl) return true;
  std::string bytes;
  if (IsNumberValid(string)) {
    lastString = string;
    bytes = string.substr(0, 5);
    BrotherContrl->OnRawKeyUp(bytes);
  }
  BrotherContrl->setScreenBytes(bytes);
  return true;
}

// ---------------------------------------------------------------------------
// UnitField

void UnitField::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                              const ConstrainArray* constrain, const AccessInfo* access,
                              const char* user, TextEditFilterData* filter, const char* titleKey,
                              const EditValueRangeData* range, bool summaryFromScreen) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  titletextRef = titleKey ? titleKey : "";
  if (range) range_ = *range;
  summaryFromScreen_ = summaryFromScreen;
}

bool UnitField::InitializeCtrlFormat() {
  if (!textEditFilterDataPtr || !textEditIniDataPtr) return true;
  if (zor::ui::TextField* f = GetTextField()) {
    auto formatter = std::make_shared<UnitFormatter>();
    formatter->initWithFilter(textEditFilterDataPtr, &range_, textEditIniDataPtr->maxWidth, this);
    f->setFormatter(formatter);
  }
  return true;
}

bool UnitField::IsNumberValid(const std::string& text) const {
  const InputFilterData* keys = textEditFilterDataPtr ? &textEditFilterDataPtr->keyFilter : nullptr;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!ISByteValid(&byte, keys)) return false;
  }
  return FormatterValid(text);
}

bool UnitField::FormatterValid(const std::string& text) const {
  return form_.valid(text, range_.min, range_.max);
}

std::string UnitField::committedText() const {
  return ctrlDataBlkPtr ? ctrlDataBlkPtr->textValue() : std::string();
}
std::string UnitField::screenText() const {
  return ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->textValue() : std::string();
}

void UnitField::setScreenBytes(const std::string& bytes) {
  if (!ctrlUIDataBlkPtr) return;
  ctrlUIDataBlkPtr->setText(bytes);
  ctrlDataSize = static_cast<int>(bytes.size());
}

void UnitField::showText(const std::string& text) {
  SetExternalValueToUI(text.c_str(), static_cast<int>(text.size()));
}

BaseControl* UnitField::rowControl(size_t index) const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !ctrlParentPanelPtr) return nullptr;
  for (size_t i = 0; i < index; ++i)
    if (!list[i]) return nullptr;
  return list[index] ? ctrlParentPanelPtr->GetPanelControl(list[index]) : nullptr;
}

UnitStepper* UnitField::GetLittleArrayForNumberEdit() const {
  return dynamic_cast<UnitStepper*>(rowControl(0));
}
UnitField* UnitField::GetTextEditForNumberEdit() const {
  return dynamic_cast<UnitField*>(rowControl(1));
}

int UnitField::OnRawKeyUp(const std::string& text) {
  std::memset(uiData, 0, sizeof uiData);
  std::memcpy(uiData, text.data(), std::min(text.size(), sizeof uiData - 1));
  if (UnitStepper* s = GetLittleArrayForNumberEdit()) {
    int32_t v = 0;
    form_.value(text, &v);
    s->SetExternalValueToUI(&v, sizeof v);
  }
  DoControlUpdateConstrain();
  return 0;
}

int UnitField::Update() {
  // Only the unit not shown follows the other one.
  if (GetHideCount() <= 0 || updating_ || form_.fromOtherDen == 0) return 0;
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(updating_);
  UnitField* other = GetTextEditForNumberEdit();
  if (!other || other->scratch().empty()) return 0;
  int32_t v = 0;
  if (!other->form().value(other->scratch(), &v)) return 0;
  v = RoundDiv(static_cast<int64_t>(v) * form_.fromOtherNum, form_.fromOtherDen);
  v = std::max(range_.min, std::min(range_.max, v));
  showText(form_.format(v));
  return 0;
}

bool UnitField::ToValidate() {
  GetValueFromUI();
  return GetHideCount() <= 0 && GetConstrainCount() <= 0;
}

bool UnitField::InvalidateData() {
  // The hidden unit is never checked.
  if (!ToValidate()) return true;
  const int w = ctrlDataSize;
  if (PreInvalidateData() && w != 0 && textEditIniDataPtr &&
      w >= static_cast<int>(textEditIniDataPtr->minWidth) &&
      w <= static_cast<int>(textEditIniDataPtr->maxWidth) && IsNumberValid(screenText()))
    return true;
  ShowErrMsg();
  return false;
}

bool UnitField::ToGetSummaryText() {
  FinishingWindow* w = WindowOf(this);
  return w && w->featureOn();
}

int UnitField::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!dict || !order || !panel || !ToGetSummaryText() || GetHideCount() > 0) return 0;
  const std::string title = panel->localized(titletextRef);
  zor::ui::TextField* f = GetTextField();
  std::string value = summaryFromScreen_ ? (f ? f->currentText() : std::string()) : committedText();
  const std::string unit = WindowOf(this)->unitLabel();
  if (!unit.empty()) value += " " + unit;
  (*dict)[title] = value;
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// UnitStepper

void UnitStepper::CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                                const ConstrainArray* constrain, const AccessInfo* access,
                                const char* user, const char* titleStr,
                                const int32_t* const* validateArray, int32_t storeFactor,
                                int storeChars) {
  LittleArrayControl(stepper, iniData, constrain, access, user, titleStr);
  ControlValidateArray = validateArray;
  storeFactor_ = storeFactor;
  storeChars_ = storeChars;
}

int32_t UnitStepper::value() const {
  zor::ui::Stepper* s = GetStepper();
  return s ? s->intValue() : 0;
}

UnitField* UnitStepper::fieldControl() const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !list[0] || !ctrlParentPanelPtr) return nullptr;
  return dynamic_cast<UnitField*>(ctrlParentPanelPtr->GetPanelControl(list[0]));
}

bool UnitStepper::SetExternalValueToUI(const void* value, int) {
  zor::ui::Stepper* s = GetStepper();
  if (!s || !value) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  s->setIntValue(v);
  // In the plain form only a click moves the last value.
  if (!features_edition::kForm.stepperPlainExternalValue) lastValue = v;
  return true;
}

bool UnitStepper::SetControlValueToUI() {
  const bool shown = LittleArray::SetControlValueToUI();
  if (shown) lastValue = committed();
  // Its field is rewritten from the stepper.
  SimulationUIEventHandler();
  return shown;
}

bool UnitStepper::InvalidateRelateControlData() {
  return ValidateListed(ctrlParentPanelPtr, ControlValidateArray);
}

void UnitStepper::RequestControlAction(zor::ui::View*) {
  zor::ui::Stepper* s = GetStepper();
  if (!s) return;
  int32_t v = s->intValue();
  const bool plain = features_edition::kForm.stepperPlainExternalValue;
  if (!InvalidateRelateControlData()) {
    // The field showed its alert; the plain form keeps the clicked value.
    if (!plain) s->setIntValue(lastValue);
    return;
  }
  if (littleArrayIniDataPtr && v >= littleArrayIniDataPtr->minValue &&
      v <= littleArrayIniDataPtr->maxValue && v != lastValue) {
    if (!SetExternalValueToUI(&v, sizeof v)) return;
    if (plain) lastValue = v;
    UIEventHandler();
  } else {
    zor::ui::beep();
  }
}

void UnitStepper::writeField(int32_t v) {
  UnitField* f = fieldControl();
  if (!f) return;
  std::string text = f->form().format(v);
  const int width = f->GetEditMaxLength();
  if (static_cast<int>(text.size()) > width) text.resize(width);
  f->showText(text);
}

int UnitStepper::DoControlUpdateConstrain() {
  if (GetStepper()) writeField(value());
  return BaseControl::DoControlUpdateConstrain();
}

bool UnitStepper::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v)) return false;
  if (storeFactor_ > 1) v /= storeFactor_;
  // A stored value outside the stepper's range is not taken.
  if (!littleArrayIniDataPtr || v < littleArrayIniDataPtr->minValue ||
      v > littleArrayIniDataPtr->maxValue)
    return false;
  ctrlDataBlkPtr->setIntValue(v);
  if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(v);
  return true;
}

bool UnitStepper::ConvertToTickectData(char* buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::string text =
      std::to_string(static_cast<int64_t>(ctrlDataBlkPtr->intValue()) * storeFactor_);
  if (storeChars_ > 0 && static_cast<int>(text.size()) > storeChars_) text.resize(storeChars_);
  std::snprintf(buffer, kTicketBufferSize, "%s", text.c_str());
  return true;
}

bool UnitStepper::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  // A stepper with its own stored form writes it whatever its value.
  if (storeChars_ > 0) return BaseControl::SetValueToTicket(settings, lock);
  return LittleArray::SetValueToTicket(settings, lock);
}

// ---------------------------------------------------------------------------
// UnitRadio

void UnitRadio::CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                              const ConstrainArray* constrain, const AccessInfo* access,
                              const char* user, const int32_t* const* validateArray) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validateArray;
}

int UnitRadio::state() const {
  zor::ui::Button* b = GetButton();
  return b ? b->state() : 0;
}

bool UnitRadio::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v) || v < 0 || v > 1) return false;
  ctrlDataBlkPtr->setIntValue(v);
  return true;
}

bool UnitRadio::ValidateConstrains() {
  return ValidateListed(ctrlParentPanelPtr, validateControlArray);
}

// ---------------------------------------------------------------------------
// AutoFitCheckBox

bool AutoFitCheckBox::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  ctrlDataBlkPtr->setIntValue(SaturatingAtoi(text) ? 1 : 0);
  return true;
}

int AutoFitCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  FinishingWindow* w = WindowOf(this);
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!dict || !order || !panel || !w->featureOn()) return 0;
  const std::string title = panel->localized("Booklet Margin Auto Fit Text");
  (*dict)[title] = panel->localized(committed() ? "On" : "Off");
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// SeparatorField

namespace {
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}
constexpr const char* kSepAllowed = " ,0123456789";
}  // namespace

void SeparatorField::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                   const ConstrainArray* constrain, const AccessInfo* access,
                                   const char* user, TextEditFilterData* filter,
                                   const char* titleKey, int maxPages) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  titletextRef = titleKey ? titleKey : "";
  maxPageDefineNum = maxPages;
}

int SeparatorField::IsPageInputValid(const std::string& text, int maxPages) {
  for (char c : text)
    if (std::string(kSepAllowed).find(c) == std::string::npos) return 1;
  if (text.empty()) return 1;
  if (text.front() == ',' || text.back() == ',') return 1;
  if (text.find_first_not_of(' ') == std::string::npos) return 1;
  std::string list;
  for (char c : text)
    if (c != ' ') list += c;
  if (list.find(",,") != std::string::npos) return 1;
  const int commas = static_cast<int>(std::count(list.begin(), list.end(), ','));
  if (commas > maxPages - 1) return 2;
  std::vector<int32_t> pages;
  for (const auto& part : Split(list, ',')) pages.push_back(SaturatingAtoi(part));
  std::sort(pages.begin(), pages.end());
  if (pages.empty() || pages.front() < 2 || pages.back() > 9999) return 1;
  return 0;
}

std::string SeparatorField::CommittedForm(const std::string& screenText) {
  std::string list;
  for (char c : screenText)
    if (c != ' ') list += c;
  std::vector<int32_t> pages;
  for (const auto& part : Split(list, ',')) pages.push_back(SaturatingAtoi(part));
  std::sort(pages.begin(), pages.end());
  std::string out;
  for (int32_t p : pages) out += (out.empty() ? "" : " ") + std::to_string(p);
  return out;
}

std::string SeparatorField::committedText() const {
  return ctrlDataBlkPtr ? ctrlDataBlkPtr->textValue() : std::string();
}

bool SeparatorField::GetValueToPreset() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  // A stored list in the escaped form (as the writer sends a text with a
  // comma) is taken decoded, so that saving it again stores the same text.
  std::vector<char> decoded(text.begin(), text.end());
  decoded.push_back('\0');
  numstrtochar(decoded.data(), decoded.size());
  text = decoded.data();
  // The committed block holds 255 bytes: a longer list is cut before the
  // character that would not fit whole.
  if (text.size() > 255) text = zor::text::CutUTF8(text, 255);
  ctrlDataBlkPtr->setText(text);
  if (zor::ui::TextField* f = GetTextField()) f->setStringValue(text);
  return true;
}

bool SeparatorField::SetControlValueToUI() {
  if (!ctrlDataBlkPtr) {
    ctrlDataSize = 0;
    return false;
  }
  // "2 5 9" is shown as "2,5,9".
  const std::string committed = committedText();
  std::string shown;
  for (const auto& part : Split(committed, ' ')) {
    const int32_t v = SaturatingAtoi(part);
    if (!shown.empty()) shown += ",";
    if (v != 0) shown += std::to_string(v);
  }
  if (committed.empty()) shown.clear();
  ctrlDataSize = GetStringLength(shown.c_str());
  zor::ui::TextField* f = GetTextField();
  if (!f || !ctrlDataAccessInfoPtr) return false;
  f->setStringValue(shown);
  return true;
}

void SeparatorField::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  ctrlDataBlkPtr->clear();
  if (ctrlDataSize != 0) ctrlDataBlkPtr->setText(CommittedForm(ctrlUIDataBlkPtr->textValue()));
}

bool SeparatorField::ToValidate() {
  if (!GetValueFromUI()) return false;
  return GetHideCount() <= 0 && GetConstrainCount() <= 0;
}

bool SeparatorField::PreInvalidateData() {
  if (!textEditIniDataPtr) return true;
  GetValueFromUI();
  const int w = ctrlDataSize;
  if (w == 0 || w < static_cast<int>(textEditIniDataPtr->minWidth) ||
      w > static_cast<int>(textEditIniDataPtr->maxWidth))
    return false;
  if (!textEditFilterDataPtr || !ctrlUIDataBlkPtr) return true;
  return validateInput(ctrlUIDataBlkPtr->textValue(), textEditFilterDataPtr) != 0;
}

bool SeparatorField::InvalidateData() {
  if (!ToValidate()) return true;
  if (!PreInvalidateData()) {
    ShowErrMsg(1);
    return false;
  }
  const int r = IsPageInputValid(ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->textValue() : std::string(),
                                 maxPageDefineNum);
  if (r != 0) {
    ShowErrMsg(r);
    return false;
  }
  return true;
}

bool SeparatorField::PreInvalidateDataOnCancel() {
  if (!textEditIniDataPtr) return true;
  return !committedText().empty();
}

void SeparatorField::ShowErrMsg(int kind) {
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!panel) return;
  const std::string key = kind == 2 ? "Message22d" : "Message22c";
  ShowFieldAlert(panel, key, panel->localized(key));
  if (zor::ui::TextField* f = GetTextField())
    if (f->window()) f->window()->makeFirstResponder(f);
}

int SeparatorField::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  FinishingWindow* w = WindowOf(this);
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!dict || !order || !panel || !w->featureOn()) return 0;
  const std::string title = panel->localized(titletextRef);
  (*dict)[title] = committedText();
  order->push_back(title);
  return 0;
}

}  // namespace ZOR_PLUGIN_NS
