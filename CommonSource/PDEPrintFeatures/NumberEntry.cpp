#include "NumberEntry.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "FeaturesPanel.h"
#include "FinishingWindow.h"
#include "PPDSupport.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::View;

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

void ShowFieldAlert(FeaturesPanel* panel, const std::string& messageKey, const std::string& text) {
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
// Formatter of a number field (PFInchMMTextEditFormatter and its kin): the
// library formatter with the field's own character and width checks.

class EntryFormatter : public TextEditFormatter {
 public:
  explicit EntryFormatter(NumberField* field) : field_(field) {}
  bool getObjectValue(std::string* object, const std::string& string, std::string*) override {
    if (object) *object = string;
    if (string == lastString_) return true;
    std::string bytes;
    if (field_->formatterValid(string)) {
      lastString_ = string;
      bytes = string.substr(0, 5);
      field_->onRawKeyUp(bytes);
    }
    field_->screen_ = bytes;
    return true;
  }
  bool isPartialStringValid(const std::string& partial, std::string*, std::string* error) override {
    const int maxWidth = field_->ini().maxWidth;
    if (static_cast<int>(partial.size()) > maxWidth || !field_->bytesAllowed(partial)) {
      if (error) *error = "String too long.";
      zor::ui::beep("String too long.");
      return false;
    }
    return true;
  }
  void reset() { lastString_.clear(); }

 private:
  NumberField* field_;
  std::string lastString_;
};

// ---------------------------------------------------------------------------
// NumberField

NumberField::NumberField(zor::ui::TextField* field, const FeatTextIni& ini,
                         FeatRange range, const std::string& allowed,
                         const std::string& messageKey, const std::string& summaryKey)
    : field_(field),
      ini_(ini),
      range_(range),
      allowed_(allowed),
      messageKey_(messageKey),
      summaryKey_(summaryKey) {
  defaultTextCopy_ = ini.defaultText;
  initialTextCopy_ = ini.initial;
  ini_.defaultText = defaultTextCopy_.c_str();
  ini_.initial = initialTextCopy_.c_str();
  if (field_) tag = field_->tag();
  SetControlPtr(field_);
}

bool NumberField::bytesAllowed(const std::string& text) const {
  for (char c : text)
    if (allowed_.find(c) == std::string::npos) return false;
  return true;
}

bool NumberField::isNumberValid(const std::string& text) const {
  return bytesAllowed(text) && formatterValid(text);
}

bool NumberField::formatterValid(const std::string& text) const {
  const int32_t v = SaturatingAtoi(text);
  return !text.empty() && v >= range_.min && v <= range_.max;
}

bool NumberField::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!field_) return false;
  field_->setFormatter(std::make_shared<EntryFormatter>(this));
  field_->setAction([this](View&) { GetValueFromUI(); });
  committed_ = ini_.defaultText;
  return true;
}

bool NumberField::SetControlValueToDefault() {
  committed_ = ini_.defaultText;
  return true;
}

void NumberField::setText(const std::string& text) {
  if (field_) field_->setStringValue(text);
}

bool NumberField::SetControlValueToUI() {
  setText(committed_);
  return true;
}

bool NumberField::SetDefaultValueToUI() {
  setText(ini_.defaultText);
  return true;
}

UIDataBlk* NumberField::GetValueFromUI() {
  // The text on screen (a pending edit goes through the formatter first).
  if (field_) screen_ = field_->stringValue().substr(0, 255);
  return nullptr;
}

void NumberField::SetValueFromUIToControl() { committed_ = screen_; }

bool NumberField::SetValueToTicket(zor::PrintSettings* s, bool) { return writeKey(s, committed_); }

NumberStepper* NumberField::stepper() const {
  return dynamic_cast<NumberStepper*>(findTag(stepperTag));
}
NumberField* NumberField::other() const { return dynamic_cast<NumberField*>(findTag(otherFieldTag)); }

void NumberField::onRawKeyUp(const std::string& text) {
  uiData_ = text.substr(0, 255);
  if (NumberStepper* s = stepper()) s->setExternalValue(toStepper(text));
  if (NumberField* o = other()) o->Update();
}

int NumberField::Update() {
  if (!isHidden() || updating_) return 0;
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(updating_);
  NumberField* o = other();
  if (!o || o->scratch().empty()) return 0;
  const std::string t = fromOther(o->scratch());
  if (!t.empty()) setText(t);
  return 0;
}

void NumberField::showErrMsg() {
  if (messageKey_.empty() || !panel) return;
  ShowFieldAlert(panel, messageKey_, panel->localized(messageKey_));
  if (field_ && field_->window()) field_->window()->makeFirstResponder(field_);
}

bool NumberField::InvalidateData() {
  if (!field_) return true;
  const std::string text = field_->stringValue();
  if (isHidden() || isDisabled()) return true;  // the hidden unit is never checked
  const int w = static_cast<int>(text.size());
  if (w != 0 && w >= ini_.minWidth && w <= ini_.maxWidth && isNumberValid(text)) return true;
  showErrMsg();
  return false;
}

int NumberField::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !panel || !toGetSummaryText() || isHidden()) return 0;
  const std::string title = panel->localized(summaryKey_);
  std::string value = summaryUsesScreen() ? (field_ ? field_->currentText() : "") : committed_;
  const std::string unit = unitLabel();
  if (!unit.empty()) value += " " + unit;
  (*dict)[title] = value;
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// NumberStepper

NumberStepper::NumberStepper(zor::ui::Stepper* stepper, const FeatStepperIni& ini,
                             std::vector<int> validateTags)
    : stepper_(stepper), ini_(ini), validate_(std::move(validateTags)) {
  if (stepper_) tag = stepper_->tag();
  committed_ = ini.defaultValue;
  SetControlPtr(stepper_);
}

void NumberStepper::setIni(const FeatStepperIni& ini) {
  ini_ = ini;
  if (stepper_) {
    stepper_->setMinValue(ini.min);
    stepper_->setMaxValue(ini.max);
    stepper_->setIncrement(ini.step);
  }
}

bool NumberStepper::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!stepper_) return false;
  setIni(ini_);
  stepper_->setAction([this](View&) { clicked(); });
  committed_ = ini_.defaultValue;
  lastValue_ = committed_;
  return true;
}

NumberField* NumberStepper::field() const { return dynamic_cast<NumberField*>(findTag(fieldTag)); }

bool NumberStepper::GetValueToPreset() {
  std::string text;
  if (!readKey(&text)) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v)) return false;
  if (storeFactor > 1) v /= storeFactor;
  // A stored value outside the stepper's range is not taken.
  if (v < ini_.min || v > ini_.max) return false;
  committed_ = v;
  if (stepper_) stepper_->setIntValue(v);
  screen_ = v;
  return true;
}

bool NumberStepper::SetControlValueToUI() {
  if (!stepper_) return false;
  stepper_->setIntValue(committed_);
  screen_ = committed_;
  lastValue_ = committed_;
  doUpdate(screen_);  // its field shows the stepper's value
  return true;
}

bool NumberStepper::SetDefaultValueToUI() {
  lastValue_ = ini_.defaultValue;
  return true;
}

UIDataBlk* NumberStepper::GetValueFromUI() {
  if (stepper_) screen_ = stepper_->intValue();
  return nullptr;
}
void NumberStepper::SetValueFromUIToControl() { committed_ = screen_; }

bool NumberStepper::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!writeAlways && (committed_ < ini_.min || committed_ > ini_.max)) return false;
  std::string text = std::to_string(static_cast<int64_t>(committed_) * storeFactor);
  if (writeAlways && text.size() > 4) text.resize(4);
  return writeKey(s, text);
}

bool NumberStepper::setExternalValue(int32_t v) {
  if (!stepper_) return false;
  stepper_->setIntValue(v);
  screen_ = v;
  lastValue_ = v;
  return true;
}

void NumberStepper::doUpdate(int32_t v) {
  if (NumberField* f = field()) {
    std::string text = f->fromStepper(v);
    if (static_cast<int>(text.size()) > f->ini().maxWidth) text.resize(f->ini().maxWidth);
    f->setText(text);
  }
}

int NumberStepper::DoControlConstrain() {
  doUpdate(screen_);
  return 0;
}

void NumberStepper::clicked() {
  if (!stepper_) return;
  const int32_t v = stepper_->intValue();
  for (int t : validate_) {
    Ctrl* c = findTag(t);
    if (c && !c->control()->InvalidateData()) {
      stepper_->setIntValue(lastValue_);
      return;
    }
  }
  if (v >= ini_.min && v <= ini_.max && v != lastValue_) {
    setExternalValue(v);
    doUpdate(v);
  } else {
    zor::ui::beep();
  }
}

// ---------------------------------------------------------------------------
// UnitRadio

UnitRadio::UnitRadio(zor::ui::Button* button, int defaultState, std::vector<int> validateTags,
                     std::vector<int> hideTags, int partnerTag)
    : button_(button), default_(defaultState), validate_(std::move(validateTags)) {
  if (button_) tag = button_->tag();
  cnstr.hide = {hideTags};
  cnstr.update = {{partnerTag}};
  committed_ = default_;
  SetControlPtr(button_);
}

bool UnitRadio::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!button_) return false;
  button_->setAction([this](View&) { clicked(); });
  committed_ = default_;
  return true;
}

bool UnitRadio::GetValueToPreset() {
  std::string text;
  if (!readKey(&text)) return false;
  int32_t v = 0;
  if (!ParseWholeInt(text, &v) || v < 0 || v > 1) return false;
  committed_ = v;
  return true;
}

bool UnitRadio::SetControlValueToUI() {
  if (!button_) return false;
  button_->setState(committed_);
  screen_ = committed_;
  return true;
}

bool UnitRadio::SetDefaultValueToUI() {
  if (!button_) return false;
  button_->setState(default_);
  screen_ = default_;
  return true;
}

UIDataBlk* UnitRadio::GetValueFromUI() {
  if (button_) screen_ = button_->state();
  return nullptr;
}
void UnitRadio::SetValueFromUIToControl() { committed_ = screen_; }

bool UnitRadio::SetValueToTicket(zor::PrintSettings* s, bool) {
  return writeKey(s, committed_ ? "1" : "0");
}

int UnitRadio::Update() {
  // The partner turned on: this unit goes off and hides its controls.
  if (!button_) return 0;
  const bool partnerOn = [&] {
    for (int t : cnstr.update[0])
      if (auto* r = dynamic_cast<UnitRadio*>(findTag(t))) return r->state() == 1;
    return false;
  }();
  if (partnerOn) {
    button_->setState(0);
    screen_ = 0;
  }
  applyConstraints(false);
  return 0;
}

void UnitRadio::clicked() {
  if (!button_) return;
  const int state = button_->state();
  if (state == screen_) return;
  for (int t : validate_) {
    Ctrl* c = findTag(t);
    if (c && !c->control()->InvalidateData()) {
      button_->setState(screen_);
      if (zor::osversion::VersionCode() >= 0x1080)
        for (int p : cnstr.update[0])
          if (auto* r = dynamic_cast<UnitRadio*>(findTag(p))) {
            r->button_->setState(screen_ ? 0 : 1);
            r->screen_ = screen_ ? 0 : 1;
          }
      return;
    }
  }
  screen_ = state;
  Control<RadioButton>::DoControlConstrain();
}

// ---------------------------------------------------------------------------
// AutoFitCheckBox

AutoFitCheckBox::AutoFitCheckBox(zor::ui::Button* button) : button_(button) {
  if (button_) tag = button_->tag();
  keyName = "AutoFitSwitchTicket";
  SetControlPtr(button_);
}

bool AutoFitCheckBox::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!button_) return false;
  if (panel) button_->setTitle(panel->localized("Booklet Margin Auto Fit Text"));
  button_->setAction([this](View&) { GetValueFromUI(); });
  return true;
}

bool AutoFitCheckBox::GetValueToPreset() {
  std::string text;
  if (!readKey(&text)) return false;
  committed_ = SaturatingAtoi(text) ? 1 : 0;
  return true;
}

bool AutoFitCheckBox::SetControlValueToUI() {
  if (!button_) return false;
  button_->setState(committed_);
  screen_ = committed_;
  return true;
}

bool AutoFitCheckBox::SetDefaultValueToUI() {
  if (!button_) return false;
  button_->setState(1);
  screen_ = 1;
  return true;
}

UIDataBlk* AutoFitCheckBox::GetValueFromUI() {
  if (button_) screen_ = button_->state();
  return nullptr;
}

bool AutoFitCheckBox::SetValueToTicket(zor::PrintSettings* s, bool) {
  return writeKey(s, committed_ ? "1" : "0");
}

int AutoFitCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !panel || !panel->IsBookletMarginShift()) return 0;
  const std::string title = panel->localized("Booklet Margin Auto Fit Text");
  (*dict)[title] = panel->localized(committed_ ? "On" : "Off");
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// SeparatorField

namespace {
constexpr const char* kSepAllowed = " ,0123456789";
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
}  // namespace

SeparatorField::SeparatorField(zor::ui::TextField* field) : field_(field) {
  if (field_) tag = field_->tag();
  keyName = "SeparatorPageTicket";
  SetControlPtr(field_);
}

bool SeparatorField::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!field_) return false;
  class SepFormatter : public TextEditFormatter {
   public:
    bool isPartialStringValid(const std::string& partial, std::string*, std::string* error) override {
      bool ok = partial.size() <= 99;
      for (char c : partial) ok = ok && std::string(kSepAllowed).find(c) != std::string::npos;
      if (!ok) {
        if (error) *error = "String too long.";
        zor::ui::beep("String too long.");
      }
      return ok;
    }
  };
  field_->setFormatter(std::make_shared<SepFormatter>());
  return true;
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

bool SeparatorField::GetValueToPreset() {
  std::string text;
  if (!readKey(&text)) return false;
  if (text.size() > 255) text.resize(255);
  committed_ = text;
  if (field_) field_->setStringValue(text);
  return true;
}

bool SeparatorField::SetControlValueToUI() {
  if (!field_) return false;
  std::string shown;
  for (const auto& part : Split(committed_, ' ')) {
    const int32_t v = SaturatingAtoi(part);
    if (!shown.empty()) shown += ",";
    if (v != 0) shown += std::to_string(v);
  }
  if (committed_.empty()) shown.clear();
  field_->setStringValue(shown);
  screen_ = shown;
  return true;
}

bool SeparatorField::SetDefaultValueToUI() {
  if (!field_) return false;
  field_->setStringValue("");
  screen_.clear();
  return true;
}

UIDataBlk* SeparatorField::GetValueFromUI() {
  if (field_) screen_ = field_->stringValue();
  return nullptr;
}

void SeparatorField::SetValueFromUIToControl() {
  committed_ = screen_.empty() ? std::string() : CommittedForm(screen_);
}

bool SeparatorField::SetValueToTicket(zor::PrintSettings* s, bool) {
  return writeKey(s, committed_);
}

void SeparatorField::showErrMsg(int kind) {
  if (!panel) return;
  const std::string key = kind == 2 ? "Message22d" : "Message22c";
  ShowFieldAlert(panel, key, panel->localized(key));
  if (field_ && field_->window()) field_->window()->makeFirstResponder(field_);
}

bool SeparatorField::InvalidateData() {
  GetValueFromUI();
  if (isHidden() || isDisabled()) return true;
  const int w = static_cast<int>(screen_.size());
  bool pre = w >= 1 && w <= 99;
  for (char c : screen_) pre = pre && std::string(kSepAllowed).find(c) != std::string::npos;
  if (!pre) {
    showErrMsg(1);
    return false;
  }
  const int r = IsPageInputValid(screen_);
  if (r != 0) {
    showErrMsg(r);
    return false;
  }
  return true;
}

int SeparatorField::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !panel || panel->IsSeparatorOff()) return 0;
  const std::string title = panel->localized("Separator Location Title");
  (*dict)[title] = committed_;
  order->push_back(title);
  return 0;
}

}  // namespace ZOR_PLUGIN_NS
