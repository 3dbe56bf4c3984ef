#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "Windows.h"
#include "platform/modal/Modal.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Button;
using zor::ui::Stepper;
using zor::ui::TextField;
using zor::ui::View;

namespace {

// 25.4 and 2.54 as single-precision numbers, as the cutting-size arithmetic
// has always used them.
constexpr double kMMPerInchF = 25.399999618530273;
constexpr float kTwoPointFiveFour = 2.54f;

struct AdjustRow {
  double longSide;
  int32_t base;
};
const AdjustRow PFTrimmerAdjustInfo[] = {{1191, 1191}, {842, 1191}, {595, 842},  {1032, 1032},
                                         {729, 1032},  {792, 1224}, {1224, 1224}, {612, 792}};

int32_t Rint(double v) { return static_cast<int32_t>(std::lrint(v)); }

std::string Tenths(int32_t v) {
  char buf[24];
  snprintf(buf, sizeof buf, "%d.%d", v / 10, std::abs(v % 10));
  return buf;
}
std::string Hundredths(int32_t v) {
  char buf[24];
  snprintf(buf, sizeof buf, "%d.%d%d", v / 100, std::abs((v / 10) % 10), std::abs(v % 10));
  return buf;
}

bool TrimPointRules(const std::string& t, bool inches) {
  if (t.empty() || t.front() == '.' || t.back() == '.') return false;
  const size_t p = t.find('.');
  if (p == std::string::npos) return true;
  if (t.find('.', p + 1) != std::string::npos) return false;
  if (inches) return p == 1 && t.size() > 2;
  return p + 2 == t.size();
}

int Digits(int32_t v) {
  int n = 1;
  for (int64_t x = v < 0 ? -static_cast<int64_t>(v) : v; x >= 10; x /= 10) ++n;
  return n;
}

// "%Nd.1lf"-style limit texts, made with a fixed format.
std::string LimitText(int32_t v, bool inches) {
  char buf[48];
  if (inches)
    snprintf(buf, sizeof buf, "%*.2f", Digits(v) + 1, v / 100.0);
  else
    snprintf(buf, sizeof buf, "%*.1f", Digits(v) + 1, v / 10.0);
  return buf;
}

class TrimField : public NumberField {
 public:
  TrimField(TextField* f, const FeatTextIni& ini, bool inches, TrimmerWindow* w)
      : NumberField(f, ini, FeatRange{0, inches ? 99 : 9999}, ".0123456789", "Message51",
                    "Trimmer Text"),
        inches_(inches),
        trim_(w) {}
  int32_t half() const { return inches_ ? trim_->halfInch() : trim_->halfMM(); }
  std::string show(int32_t v) const { return inches_ ? Hundredths(v) : Tenths(v); }
  int32_t scaled(const std::string& t) const {
    return Rint(atof(t.c_str()) * (inches_ ? 100 : 10));
  }
  bool formatterValid(const std::string& t) const override {
    if (!TrimPointRules(t, inches_)) return false;
    const int32_t v = scaled(t);
    return v >= range_.min && v <= range_.max;
  }
  int32_t toStepper(const std::string& t) const override { return scaled(t); }
  std::string fromStepper(int32_t v) const override { return show(v); }
  bool SetControlValueToUI() override {
    if (committed_.empty()) {
      setText("");
      return true;
    }
    setText(show(half() - SaturatingAtoi(committed_)));
    return true;
  }
  void SetValueFromUIToControl() override {
    if (screen_.empty())
      committed_.clear();
    else
      committed_ = std::to_string(half() - scaled(screen_));
  }
  bool SetDefaultValueToUI() override {
    setText(inches_ ? Hundredths(trim_->defaultInch())
                    : Tenths(trim_->halfMM() - SaturatingAtoi(ini_.defaultText)));
    return true;
  }
  void setCuttingSize(int32_t shift) { committed_ = std::to_string(shift); }
  int Update() override {
    if (!isHidden() || updating_) return 0;
    NumberField* o = other();
    if (!o || o->scratch().empty()) return 0;
    updating_ = true;
    const double n = atof(o->scratch().c_str());
    int32_t result;
    if (!inches_) {
      // The millimetre side follows the inch text.
      const int32_t g = Rint(n * 100);
      const float l = static_cast<float>(n * kMMPerInchF * 10) + 0.5f;
      result = static_cast<int32_t>(l);
      if (result < range_.min) result = range_.min;
      if (result > range_.max) result = range_.max;
      if (g == trim_->inchMin()) result = trim_->mmMin();
      if (g == trim_->inchMax()) result = trim_->mmMax();
      if (g == trim_->halfInch() - 31) result = trim_->halfMM() - 80;
      setText(Tenths(result));
    } else {
      const int32_t c = Rint(n * 10);
      const float m = static_cast<float>(n * 10);
      result = static_cast<int32_t>(std::lrintf(m / kTwoPointFiveFour));
      if (result < range_.min) result = range_.min;
      if (result > range_.max) result = range_.max;
      if (c == trim_->mmMin()) result = trim_->inchMin();
      if (c == trim_->mmMax()) result = trim_->inchMax();
      setText(Hundredths(result));
    }
    updating_ = false;
    return 0;
  }
  void onRawKeyUp(const std::string& text) override { NumberField::onRawKeyUp(text); }
  bool InvalidateData() override {
    if (!field_) return true;
    const std::string text = field_->stringValue();
    if (isHidden() || isDisabled()) return true;
    const int w = static_cast<int>(text.size());
    if (w != 0 && w >= ini_.minWidth && w <= ini_.maxWidth && isNumberValid(text)) return true;
    // Message51 names the range; the translated text only fills placeholders.
    ShowFieldAlert(panel, "Message51",
                   FillPlaceholders(panel->localized("Message51"),
                                    {LimitText(range_.min, inches_), LimitText(range_.max, inches_)}));
    if (field_->window()) field_->window()->makeFirstResponder(field_);
    return false;
  }
  bool toGetSummaryText() const override { return panel && panel->IsTrimmer(); }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override {
    if (!dict || !order || !panel || !toGetSummaryText() || isHidden()) return 0;
    const std::string title = panel->localized("Trimmer Text");
    std::string value =
        committed_.empty() ? std::string() : show(half() - Rint(atof(committed_.c_str())));
    value += " ";
    const int style = trim_->getTrimmerShiftValueDisplayStyle();
    if (style == 0) value += panel->localized("Trimmer Inches Side Static Text");
    if (style == 1) value += panel->localized("Trimmer MM Side Static Text");
    (*dict)[title] = value;
    order->push_back(title);
    return 0;
  }
  void keepCancelCopy() { cancelCopy_ = committed_; }
  void restoreCancelCopy() {
    if (cancelCopy_) committed_ = *cancelCopy_;
  }

 private:
  bool inches_;
  TrimmerWindow* trim_;
  std::optional<std::string> cancelCopy_;
};

class TrimStepper : public NumberStepper {
 public:
  TrimStepper(Stepper* s, const FeatStepperIni& ini, std::vector<int> validate, bool inches,
              TrimmerWindow* w)
      : NumberStepper(s, ini, std::move(validate)), inches_(inches), trim_(w) {}
  int32_t half() const { return inches_ ? trim_->halfInch() : trim_->halfMM(); }
  bool SetControlValueToUI() override {
    if (!stepper_) return false;
    int32_t v = half() - committed_;
    if (v < ini_.min) v = ini_.min;
    if (v > ini_.max) v = ini_.max;
    stepper_->setIntValue(v);
    screen_ = v;
    lastValue_ = v;
    doUpdate(v);
    return true;
  }
  void SetValueFromUIToControl() override { committed_ = half() - screen_; }
  bool SetDefaultValueToUI() override {
    setExternalValue(inches_ ? trim_->defaultInch() : trim_->halfMM() - ini_.defaultValue);
    return true;
  }
  void doUpdate(int32_t v) override {
    NumberField* f = field();
    if (f) {
      std::string text = inches_ ? Hundredths(v) : Tenths(v);
      if (static_cast<int>(text.size()) > f->ini().maxWidth) text.resize(f->ini().maxWidth);
      f->setText(text);
    }
    if (!inches_) updatePresetCuttingSize(half() - v);
  }
  void updatePresetCuttingSize(int32_t shift) {
    if (auto* mmField = dynamic_cast<TrimField*>(findTag(kTrimMMField)))
      mmField->setCuttingSize(shift);
    const int32_t in = Rint(shift / 2.5399999618530273);
    if (auto* s = dynamic_cast<TrimStepper*>(findTag(kTrimInchStepper))) s->setCommitted(in);
    if (auto* f = dynamic_cast<TrimField*>(findTag(kTrimInchField))) f->setCuttingSize(in);
  }
  bool GetValueToPreset() override {
    if (inches_) return NumberStepper::GetValueToPreset();
    std::string text;
    if (!readKey(&text)) return false;
    int32_t shift = 0;
    // A stored shift outside 2 to 20 mm is not taken (the default stays).
    if (!ParseWholeInt(text, &shift) || shift < 20 || shift > 200) return false;
    committed_ = shift;
    if (stepper_) stepper_->setIntValue(half() - shift);
    screen_ = half() - shift;
    updatePresetCuttingSize(shift);
    return true;
  }
  bool SetValueToTicket(zor::PrintSettings* s, bool) override {
    if (inches_) return NumberStepper::SetValueToTicket(s, false);
    int32_t shift = committed_;
    auto* mmRadio = dynamic_cast<UnitRadio*>(findTag(kTrimMMRadio));
    auto* inchField = dynamic_cast<TrimField*>(findTag(kTrimInchField));
    if (mmRadio && mmRadio->state() == 0 && inchField &&
        SaturatingAtoi(inchField->committedText()) == SaturatingAtoi(inchField->ini().defaultText))
      shift = ini_.defaultValue;
    std::string text = std::to_string(shift);
    if (text.size() > 5) text.resize(5);
    trim_->GetTrimmerPaperSize();
    if (!writeKey(s, text)) return false;
    const int32_t cutting = trim_->halfMM() - shift;
    return s && s->setValue(TicketKey("TrimmerMMCuttingSizeTicket"), std::to_string(cutting),
                            false) == zor::noErr;
  }
  void keepCancelCopy() { cancelCopy_ = committed_; }
  void restoreCancelCopy() {
    if (cancelCopy_) committed_ = *cancelCopy_;
  }

 private:
  bool inches_;
  TrimmerWindow* trim_;
  std::optional<int32_t> cancelCopy_;
};

class TrimRangeLabel : public StaticLabel {
 public:
  TrimRangeLabel(View* v, bool inches, TrimmerWindow* w, const char* key)
      : StaticLabel(v), inches_(inches), trim_(w), key_(key) {
    if (v) tag = v->tag();
  }
  bool InitializeCtrl(zor::Bundle*, ppd_file_t*) override {
    if (!view() || !panel) return false;
    view()->setTitle(FillPlaceholders(panel->localized(key_), {trim_->rangeText(inches_)}));
    return true;
  }

 private:
  bool inches_;
  TrimmerWindow* trim_;
  const char* key_;
};

template <class T>
T* ViewAs(zor::ui::Window* w, int tag) {
  return w ? dynamic_cast<T*>(w->viewWithTag(tag)) : nullptr;
}

}  // namespace

int32_t TrimmerWindow::halfMM() const { return Rint(L_ / 72 * kMMPerInchF * 0.5 * 10); }
int32_t TrimmerWindow::halfInch() const { return Rint(L_ / 72 * 0.5 * 100); }
int32_t TrimmerWindow::defaultInch() const {
  return static_cast<int32_t>(std::lrintf(static_cast<float>(halfMM() - 80) / kTwoPointFiveFour));
}

std::string TrimmerWindow::rangeText(bool inches) const {
  char buf[64];
  if (inches)
    snprintf(buf, sizeof buf, "%*.2f - %*.2f", Digits(inchMin_ + 1), inchMin_ / 100.0,
             Digits(inchMax_ + 1), inchMax_ / 100.0);
  else
    snprintf(buf, sizeof buf, "%*.1f - %*.1f", Digits(mmMin_ + 1), mmMin_ / 10.0,
             Digits(mmMax_ + 1), mmMax_ / 10.0);
  return buf;
}

int TrimmerWindow::getTrimmerShiftValueDisplayStyle() const {
  auto* inch = dynamic_cast<UnitRadio*>(controlWithTag(kTrimInchRadio));
  auto* mm = dynamic_cast<UnitRadio*>(controlWithTag(kTrimMMRadio));
  const int i = inch ? inch->state() : 0;
  const int m = mm ? mm->state() : 0;
  if (i == 1 && m == 0) return 0;
  if (i == 0 && m == 1) return 1;
  return -1;
}

namespace {

int GetBookletSelection(const std::string& choice) {
  for (const char* k : {"None", "SigTray3", "SigTray4", "SigTray6"})
    if (choice == k) return 2;
  for (const char* k : {"A3", "A4", "B4", "LT", "DL"})
    if (choice == k) return 1;
  return 0;
}

// The larger number of the "[w h]" pair of a code; false when the code has
// no such pair or a number is too long to be a size.
bool GetPaperLongEdge(const char* code, double* out) {
  if (!code) return false;
  const char* open = strchr(code, '[');
  if (!open) return false;
  const char* blank = strchr(open + 1, ' ');
  if (!blank) return false;
  const char* close = strchr(blank + 1, ']');
  if (!close) return false;
  auto number = [](const char* p, const char* end, long* v) {
    *v = 0;
    int digits = 0;
    while (p < end && *p >= '0' && *p <= '9') {
      if (++digits > 6) return false;
      *v = *v * 10 + (*p++ - '0');
    }
    return digits > 0;
  };
  long a = 0, b = 0;
  if (!number(open + 1, blank, &a) || !number(blank + 1, close, &b)) return false;
  *out = static_cast<double>(a > b ? a : b);
  return true;
}

}  // namespace

// The paper's long side: the marked page size's record, or the dialog's page
// format when the PPD marks none (or has no record for the mark).
static double PaperLongSide(FeaturesPanel* panel) {
  ppd_file_t* ppd = panel->ppd();
  const std::string marked = FeatMarkedChoice(ppd, "PageSize");
  if (!marked.empty()) {
    ppd_size_t* size = ppdPageSize(ppd, marked.c_str());
    if (size) {
      if (strcmp(size->name, "Custom") == 0) return 0;
      const float width = size->right + size->left;
      const float length = size->top + size->bottom;
      return width > length ? width : length;
    }
  }
  zor::PaperRect rect;
  zor::PageFormat* format = panel->host() ? panel->host()->pageFormat() : nullptr;
  if (!format || zor::getUnadjustedPaperRect(format, &rect) != zor::noErr) return 0;
  double length = rect.bottom - rect.top;
  double width = rect.right - rect.left;
  if (length > 1383.3) length = 1383.3;
  if (width > 935.44) width = 935.44;
  return width > length ? width : length;
}

static double PageFormatLongSide(FeaturesPanel* panel) {
  zor::PaperRect rect;
  zor::PageFormat* format = panel->host() ? panel->host()->pageFormat() : nullptr;
  if (!format || zor::getUnadjustedPaperRect(format, &rect) != zor::noErr) return 0;
  const double length = rect.bottom - rect.top;
  const double width = rect.right - rect.left;
  return width > length ? width : length;
}

void TrimmerWindow::GetTrimmerPaperSize() {
  ppd_file_t* ppd = panel_->ppd();
  const std::string sig = FeatMarkedChoice(ppd, "ZRSignature");
  if (!sig.empty()) {
    if (sig == "None") {
      L_ = PaperLongSide(panel_);
    } else {
      const std::string size = FeatMarkedChoice(ppd, "ZRSigSize");
      double edge = 0;
      ppd_choice_t* choice = size.empty() ? nullptr : ppdFindChoice(FeatFindOption(ppd, "ZRSigSize"), size.c_str());
      if (!size.empty() && GetBookletSelection(size) == 1 && choice &&
          GetPaperLongEdge(choice->code, &edge))
        L_ = edge;
      else
        L_ = PaperLongSide(panel_);
      bool snapped = false;
      for (const auto& row : PFTrimmerAdjustInfo)
        if (std::fabs(row.longSide - L_) <= 0.5) {
          L_ = row.base;
          snapped = true;
          break;
        }
      if (!snapped) {
        const std::string region = FeatMarkedChoice(ppd, "ZRRegionalPaperSetting");
        L_ = region.empty() || region == "Inch" ? 1224 : 1191;
      }
    }
  }
  // No usable long side (no booklet mark yet, a custom page): the page's own
  // long side, so that limits and cutting size never go negative.
  if (L_ <= 0) L_ = PageFormatLongSide(panel_);
  if (L_ <= 0) L_ = 1224;
}

void TrimmerWindow::UpdateTrimmerIniDate() {
  const double half = L_ / 72 * kMMPerInchF * 0.5;
  mmMax_ = Rint((half - 2.0) * 10);
  mmMin_ = Rint((half - 20.0) * 10);
  inchMax_ = Rint((half - 2.0) / kMMPerInchF * 100);
  inchMin_ = Rint((half - 20.0) / kMMPerInchF * 100);
}

void TrimmerWindow::ReInitializeCtrl() {
  for (int t : {kTrimMMRange, kTrimInchRange})
    if (auto* l = dynamic_cast<TrimRangeLabel*>(controlWithTag(t))) l->InitializeCtrl(nullptr, nullptr);
  if (auto* f = dynamic_cast<NumberField*>(controlWithTag(kTrimMMField))) f->setRange({mmMin_, mmMax_});
  if (auto* f = dynamic_cast<NumberField*>(controlWithTag(kTrimInchField)))
    f->setRange({inchMin_, inchMax_});
  if (auto* s = dynamic_cast<NumberStepper*>(controlWithTag(kTrimMMStepper)))
    s->setIni(FeatStepperIni{80, 0, mmMin_, mmMax_, 1});
  if (auto* s = dynamic_cast<NumberStepper*>(controlWithTag(kTrimInchStepper)))
    s->setIni(FeatStepperIni{31, 0, inchMin_, inchMax_, 1});
}

void TrimmerWindow::create() {
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
  add(std::make_unique<TrimRangeLabel>(ViewAs<View>(windowRef, kTrimMMRange), false, this,
                                       "Trimmer MM Static Text"));
  add(std::make_unique<TrimRangeLabel>(ViewAs<View>(windowRef, kTrimInchRange), true, this,
                                       "Trimmer Inch Static Text"));
  for (auto [t, key] : {std::pair<int, const char*>{kTrimMMSide, "Trimmer MM Side Static Text"},
                        {kTrimInchSide, "Trimmer Inches Side Static Text"}}) {
    if (auto* v = ViewAs<View>(windowRef, t)) {
      v->setTitle(panel_->localized(key));
      auto l = std::make_unique<StaticLabel>(v);
      l->tag = t;
      add(std::move(l));
    }
  }
  auto mm = std::make_unique<TrimField>(ViewAs<TextField>(windowRef, kTrimMMField),
                                        FeatTextIni{"0.0", "80", 1, 5}, false, this);
  mm->keyName = "TrimmerMMTextEditTicket";
  mm->stepperTag = kTrimMMStepper;
  mm->otherFieldTag = kTrimInchField;
  mm->cnstr.update = {{kTrimMMStepper, kTrimInchField}};
  add(std::move(mm));
  auto inch = std::make_unique<TrimField>(ViewAs<TextField>(windowRef, kTrimInchField),
                                          FeatTextIni{"0.00", "31", 1, 4}, true, this);
  inch->keyName = "TrimmerInchesTextEditTicket";
  inch->stepperTag = kTrimInchStepper;
  inch->otherFieldTag = kTrimMMField;
  inch->cnstr.update = {{kTrimInchStepper, kTrimMMField}};
  add(std::move(inch));
  auto sm = std::make_unique<TrimStepper>(ViewAs<Stepper>(windowRef, kTrimMMStepper),
                                          FeatStepperIni{80, 0, mmMin_, mmMax_, 1},
                                          std::vector<int>{kTrimMMField}, false, this);
  sm->keyName = "TrimmerMMShiftTicket";
  sm->fieldTag = kTrimMMField;
  add(std::move(sm));
  auto si = std::make_unique<TrimStepper>(ViewAs<Stepper>(windowRef, kTrimInchStepper),
                                          FeatStepperIni{31, 0, inchMin_, inchMax_, 1},
                                          std::vector<int>{kTrimInchField}, true, this);
  si->keyName = "TrimmerInchesShiftTicket";
  si->fieldTag = kTrimInchField;
  add(std::move(si));
  auto ri = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kTrimInchRadio), 0, std::vector<int>{kTrimMMField},
      std::vector<int>{kTrimInchField, kTrimInchStepper, kTrimInchRange, kTrimInchSide}, kTrimMMRadio);
  ri->keyName = "TrimmerInchesRadioTicket";
  add(std::move(ri));
  auto rm = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kTrimMMRadio), 1, std::vector<int>{kTrimInchField},
      std::vector<int>{kTrimMMField, kTrimMMStepper, kTrimMMRange, kTrimMMSide}, kTrimInchRadio);
  rm->keyName = "TrimmerMMRadioTicket";
  add(std::move(rm));
  if (auto* b = ViewAs<Button>(windowRef, kTrimInchRadio))
    b->setTitle(panel_->localized("Trimmer Inches Radio Button Title"));
  if (auto* b = ViewAs<Button>(windowRef, kTrimMMRadio))
    b->setTitle(panel_->localized("Trimmer MM Radio Button Title"));
  wireButtons(kTrimOK, kTrimCancel, kTrimDefault, kTrimHelp, "Trimmer.htm");
}

void TrimmerWindow::restore() { FinishingWindow::restore(); }

int TrimmerWindow::ActivateWindow() {
  if (!windowRef) return 0;
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
  ReInitializeCtrl();
  SetCurrentValueToUI();
  for (int t : {kTrimMMStepper, kTrimInchStepper})
    if (auto* s = dynamic_cast<TrimStepper*>(controlWithTag(t))) s->keepCancelCopy();
  for (int t : {kTrimMMField, kTrimInchField})
    if (auto* f = dynamic_cast<TrimField*>(controlWithTag(t))) f->keepCancelCopy();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

int TrimmerWindow::SetDefaultValueToUI() {
  FinishingWindow::SetDefaultValueToUI();
  for (int t : {kTrimMMField, kTrimInchField})
    if (BaseControl* c = controlWithTag(t)) c->SetDefaultValueToUI();
  return 1;
}

bool TrimmerWindow::cancelClicked() {
  bool ok = true;
  for (BaseControl* c : *fCtrlGroupArray)
    if (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel()) {
      ok = false;
      setCancelDefaultValueToUI();
      break;
    }
  for (int t : {kTrimMMField, kTrimInchField})
    if (auto* f = dynamic_cast<TrimField*>(controlWithTag(t))) f->restoreCancelCopy();
  for (int t : {kTrimMMStepper, kTrimInchStepper})
    if (auto* s = dynamic_cast<TrimStepper*>(controlWithTag(t))) s->restoreCancelCopy();
  closeWindow();
  return ok;
}

}  // namespace ZOR_PLUGIN_NS
