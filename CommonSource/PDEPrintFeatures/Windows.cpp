#include "Windows.h"

#include <cstdio>

#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/help/Help.h"
#include "platform/modal/Modal.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Button;
using zor::ui::Stepper;
using zor::ui::TextField;
using zor::ui::View;

namespace {

template <class T>
T* ViewAs(zor::ui::Window* w, int tag) {
  return w ? dynamic_cast<T*>(w->viewWithTag(tag)) : nullptr;
}

std::string Fmt(const char* f, int a, int b) {
  char buf[32];
  snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

bool PointRules(const std::string& t, bool oneDecimal, bool minThree) {
  if (t.empty() || t.front() == '.' || t.back() == '.') return false;
  const size_t p = t.find('.');
  if (p == std::string::npos) return true;
  if (t.find('.', p + 1) != std::string::npos) return false;
  if (oneDecimal && p + 2 != t.size()) return false;
  if (minThree && t.size() < 3) return false;
  return true;
}

int32_t Clamp(int32_t v, const FeatRange& r) { return v < r.min ? r.min : v > r.max ? r.max : v; }

// ---- Entry kinds ----

class LengthField : public NumberField {
 public:
  LengthField(TextField* f, const FeatTextIni& ini, FeatRange r, const std::string& allowed,
              const std::string& msg, const std::string& summaryKey, LengthWindow* w)
      : NumberField(f, ini, r, allowed, msg, summaryKey), lengthWindow(w) {}
  std::string unitLabel() const override { return lengthWindow ? lengthWindow->unitLabel() : ""; }
  LengthWindow* lengthWindow;
};

class TabMMField : public LengthField {
 public:
  using LengthField::LengthField;
  bool formatterValid(const std::string& t) const override {
    int32_t v = 0;
    return PointRules(t, true, false) && ScaledDecimal(t, 1, &v) && v >= range_.min && v <= range_.max;
  }
  int32_t toStepper(const std::string& t) const override {
    int32_t v = 0;
    ScaledDecimal(t, 1, &v);
    return v;
  }
  std::string fromStepper(int32_t v) const override { return Fmt("%d.%d", v / 10, v % 10); }
  std::string fromOther(const std::string& inch) const override {
    int32_t h = 0;
    if (!ScaledDecimal(inch, 2, &h)) return "";
    int32_t t = RoundDiv(static_cast<int64_t>(h) * 254, 100);
    if (t > range_.max) t = range_.max;
    return fromStepper(t);
  }
  bool toGetSummaryText() const override { return panel && panel->IsTabMarginShift(); }
  bool summaryUsesScreen() const override { return true; }
};

class TabInchField : public LengthField {
 public:
  using LengthField::LengthField;
  bool formatterValid(const std::string& t) const override {
    int32_t v = 0;
    return PointRules(t, false, true) && ScaledDecimal(t, 2, &v) && v >= range_.min && v <= range_.max;
  }
  int32_t toStepper(const std::string& t) const override {
    int32_t v = 0;
    ScaledDecimal(t, 2, &v);
    return v;
  }
  std::string fromStepper(int32_t v) const override { return Fmt("0.%d%d", v / 10, v % 10); }
  std::string fromOther(const std::string& mm) const override {
    int32_t t = 0;
    if (!ScaledDecimal(mm, 1, &t)) return "";
    int32_t h = RoundDiv(static_cast<int64_t>(t) * 100, 254);
    if (h > range_.max) h = range_.max;
    return fromStepper(h);
  }
  bool toGetSummaryText() const override { return panel && panel->IsTabMarginShift(); }
};

class BookletMMField : public LengthField {
 public:
  using LengthField::LengthField;
  int32_t toStepper(const std::string& t) const override { return SaturatingAtoi(t); }
  std::string fromStepper(int32_t v) const override { return std::to_string(v); }
  std::string fromOther(const std::string& inch) const override {
    int32_t t = 0;
    if (!ScaledDecimal(inch, 1, &t)) return "";
    return fromStepper(Clamp(RoundDiv(static_cast<int64_t>(t) * 254, 100), range_));
  }
  bool toGetSummaryText() const override { return panel && panel->IsBookletMarginShift(); }
};

class BookletInchField : public LengthField {
 public:
  using LengthField::LengthField;
  bool formatterValid(const std::string& t) const override {
    int32_t v = 0;
    return PointRules(t, true, false) && ScaledDecimal(t, 1, &v) && v >= range_.min && v <= range_.max;
  }
  int32_t toStepper(const std::string& t) const override {
    int32_t v = 0;
    ScaledDecimal(t, 1, &v);
    return v;
  }
  std::string fromStepper(int32_t v) const override { return Fmt("%d.%d", v / 10, v % 10); }
  std::string fromOther(const std::string& mm) const override {
    if (mm.empty()) return "";
    const int32_t m = SaturatingAtoi(mm);
    return fromStepper(Clamp(RoundDiv(static_cast<int64_t>(m) * 100, 254), range_));
  }
  bool toGetSummaryText() const override { return panel && panel->IsBookletMarginShift(); }
};

class CountField : public NumberField {
 public:
  enum class Feature { NumInSeq, OffsetPages, OffsetCopies };
  CountField(TextField* f, const FeatTextIni& ini, FeatRange r, const std::string& msg,
             const std::string& summaryKey, Feature feature)
      : NumberField(f, ini, r, "0123456789", msg, summaryKey), feature_(feature) {}
  int32_t toStepper(const std::string& t) const override { return SaturatingAtoi(t); }
  std::string fromStepper(int32_t v) const override { return std::to_string(v); }
  int Update() override { return 0; }
  bool summaryUsesScreen() const override { return true; }
  bool toGetSummaryText() const override {
    if (!panel) return false;
    switch (feature_) {
      case Feature::NumInSeq: return panel->IsNumberInSequence();
      case Feature::OffsetPages: return panel->getOffsetStackingValue() == 4;
      case Feature::OffsetCopies: return panel->getOffsetStackingValue() == 5;
    }
    return false;
  }

 private:
  Feature feature_;
};

const char* const kDigits = "0123456789";
const char* const kPointDigits = ".0123456789";

}  // namespace

// ---------------------------------------------------------------------------
// FinishingWindow

FinishingWindow::FinishingWindow(FeaturesPanel* panel, zor::ui::Window* window,
                                 const std::string& titleKey)
    : panel_(panel) {
  CreateWindow(window, titleKey.c_str());
  if (windowRef && panel_) windowRef->setTitle(panel_->localized(titleKey));
}

FinishingWindow::~FinishingWindow() = default;

Ctrl* FinishingWindow::add(std::unique_ptr<Ctrl> control) {
  Ctrl* c = control.release();
  c->panel = panel_;
  // Held by the window's library control list (which owns it) even without a
  // view, so the window keeps every control it made.
  c->control()->SetParenetPanel(this);
  fCtrlGroupArray->push_back(c->control());
  ++_control_num_item;
  return c;
}

std::vector<BaseControl*> FinishingWindow::controls() const {
  return fCtrlGroupArray ? *fCtrlGroupArray : std::vector<BaseControl*>();
}

BaseControl* FinishingWindow::controlWithTag(int tag) const {
  if (tag == 0) return nullptr;
  for (BaseControl* c : controls())
    if (PanelSide(c)->tag == tag) return c;
  return nullptr;
}

int FinishingWindow::SetCurrentValueToUI() {
  for (BaseControl* c : *fCtrlGroupArray) c->SetControlValueToUI();
  for (BaseControl* c : *fCtrlGroupArray) c->DoControlConstrain();
  return 0;
}

int FinishingWindow::SetDefaultValueToUI() {
  for (BaseControl* c : *fCtrlGroupArray) c->SetDefaultValueToUI();
  for (BaseControl* c : *fCtrlGroupArray) c->DoControlConstrain();
  return 1;
}

int FinishingWindow::ActivateWindow() {
  if (!windowRef) return 0;
  SetCurrentValueToUI();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

void FinishingWindow::closeWindow() {
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

bool FinishingWindow::okClicked() {
  for (BaseControl* c : *fCtrlGroupArray) c->GetValueFromUI();
  for (BaseControl* c : *fCtrlGroupArray)
    if (!c->InvalidateData()) return false;  // stays open, nothing committed
  for (BaseControl* c : *fCtrlGroupArray) c->SetValueFromUIToControl();
  closeWindow();
  return true;
}

void FinishingWindow::setCancelDefaultValueToUI() {
  if (!panel_) return;
  for (int t : cancelDefaultTags) {
    BaseControl* c = panel_->controlWithTag(t);
    if (!c) continue;
    if (!c->SetDefaultValueToUI()) break;
    c->DoControlConstrain();
    panel_->controlChanged(c);
  }
}

bool FinishingWindow::cancelClicked() {
  for (BaseControl* c : *fCtrlGroupArray) {
    if (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel()) {
      setCancelDefaultValueToUI();
      closeWindow();
      return false;
    }
  }
  closeWindow();
  return true;
}

void FinishingWindow::restore() {
  for (BaseControl* c : *fCtrlGroupArray)
    if (!c->GetValueToPreset()) c->SetControlValueToDefault();
  SetCurrentValueToUI();
}

void FinishingWindow::writeTickets(zor::PrintSettings* settings) {
  for (BaseControl* c : *fCtrlGroupArray) c->SetValueToTicket(settings, false);
}

void FinishingWindow::wireButtons(int okTag, int cancelTag, int defaultTag, int helpTag,
                                  const std::string& helpPage) {
  if (auto* b = ViewAs<Button>(windowRef, okTag)) {
    b->setTitle(panel_->localized("OK Button Title"));
    b->setAction([this](View&) { okClicked(); });
  }
  if (auto* b = ViewAs<Button>(windowRef, cancelTag)) {
    b->setTitle(panel_->localized("Cancel Button Title"));
    b->setAction([this](View&) { cancelClicked(); });
  }
  if (auto* b = ViewAs<Button>(windowRef, defaultTag)) {
    b->setTitle(panel_->localized("Default Button Title"));
    b->setAction([this](View&) { defaultClicked(); });
  }
  helpPage_ = helpPage;
  if (auto* b = ViewAs<Button>(windowRef, helpTag)) {
    b->setAction([this](View&) {
      zor::Bundle* bundle = panel_->bundle();
      if (!bundle || helpPage_.empty()) return;
      // The page of this product's layout when the plain page is missing.
      std::string page = helpPage_;
      const std::string base = page.substr(0, page.size() - 4);
      if (!bundle->hasResource(base, "htm", "Help")) {
        bool found = false;
        const std::string layout = FeatAttrValue(panel_->ppd(), "ZRXLayoutSettings", &found);
        const size_t dash = layout.find('-');
        if (found && dash != std::string::npos) page = base + "_" + layout.substr(dash + 1) + ".htm";
      }
      zor::help::GotoPage(panel_->localized("Help Viewer Title for Features"), "Help/" + page, "");
    });
  }
}

// ---------------------------------------------------------------------------
// Windows

void SeparatorWindow::create() {
  if (auto* v = ViewAs<View>(windowRef, kSepLabel)) {
    v->setTitle(panel_->localized("Separator Page Statics Text"));
    add(std::make_unique<StaticLabel>(v));
  }
  auto f = std::make_unique<SeparatorField>(ViewAs<TextField>(windowRef, kSepField));
  field_ = f.get();
  add(std::move(f));
  if (auto* v = ViewAs<View>(windowRef, kSepSideLabel)) {
    v->setTitle(panel_->localized("Separator Location Side Title"));
    add(std::make_unique<StaticLabel>(v));
  }
  cancelDefaultTags = {kTagSeparatorList};
  wireButtons(kSepOK, kSepCancel, kSepDefault, kSepHelp, "SpecifyPosition.htm");
}

int LengthWindow::displayStyle() const {
  auto* inch = dynamic_cast<UnitRadio*>(controlWithTag(inchRadioTag_));
  auto* mm = dynamic_cast<UnitRadio*>(controlWithTag(mmRadioTag_));
  const int i = inch ? inch->state() : 0;
  const int m = mm ? mm->state() : 0;
  if (i == 1 && m == 0) return 0;
  if (i == 0 && m == 1) return 1;
  return -1;
}

std::string LengthWindow::unitLabel() const {
  const int style = displayStyle();
  if (style == 0) return panel_->localized(inchSideKey_);
  if (style == 1) return panel_->localized(mmSideKey_);
  return "";
}

namespace {

void AddLabel(FinishingWindow* w, zor::ui::Window* win, int tag, FeaturesPanel* panel,
              const char* key, std::vector<std::unique_ptr<Ctrl>>* out) {
  if (auto* v = ViewAs<View>(win, tag)) {
    v->setTitle(panel->localized(key));
    auto l = std::make_unique<StaticLabel>(v);
    l->tag = tag;
    out->push_back(std::move(l));
  }
  (void)w;
}

}  // namespace

void TabMarginWindow::create() {
  inchRadioTag_ = kTabInchRadio;
  mmRadioTag_ = kTabMMRadio;
  inchSideKey_ = "Tab Margin Inch Side Static Text";
  mmSideKey_ = "Tab Margin MM Side Static Text";
  std::vector<std::unique_ptr<Ctrl>> labels;
  AddLabel(this, windowRef, kTabMMLabel, panel_, "Tab Margin MM Static Text", &labels);
  AddLabel(this, windowRef, kTabInchLabel, panel_, "Tab Margin Inch Static Text", &labels);
  AddLabel(this, windowRef, kTabMMSide, panel_, "Tab Margin MM Side Static Text", &labels);
  AddLabel(this, windowRef, kTabInchSide, panel_, "Tab Margin Inch Side Static Text", &labels);
  for (auto& l : labels) add(std::move(l));

  auto mm = std::make_unique<TabMMField>(ViewAs<TextField>(windowRef, kTabMMField),
                                         FeatTextIni{"0.0", "12.7", 1, 4},
                                         FeatRange{0, 150}, kPointDigits, "Message22b",
                                         "Tab Margin Text", this);
  mm->keyName = "TabMarginMMTextEditTicket";
  mm->stepperTag = kTabMMStepper;
  mm->otherFieldTag = kTabInchField;
  mm->cnstr.update = {{kTabMMStepper, kTabInchField}};
  add(std::move(mm));
  auto inch = std::make_unique<TabInchField>(ViewAs<TextField>(windowRef, kTabInchField),
                                             FeatTextIni{"0.00", "0.50", 1, 4},
                                             FeatRange{0, 59}, kPointDigits, "Message22b2",
                                             "Tab Margin Text", this);
  inch->keyName = "TabMarginInchesTextEditTicket";
  inch->stepperTag = kTabInchStepper;
  inch->otherFieldTag = kTabMMField;
  inch->cnstr.update = {{kTabInchStepper, kTabMMField}};
  add(std::move(inch));
  auto sm = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, kTabMMStepper),
                                            FeatStepperIni{127, 0, 0, 150, 1},
                                            std::vector<int>{kTabMMField});
  sm->keyName = "TabMarginMMShiftTicket";
  sm->fieldTag = kTabMMField;
  sm->writeAlways = true;
  add(std::move(sm));
  auto si = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, kTabInchStepper),
                                            FeatStepperIni{50, 0, 0, 59, 1},
                                            std::vector<int>{kTabInchField});
  si->keyName = "TabMarginInchesShiftTicket";
  si->fieldTag = kTabInchField;
  add(std::move(si));
  auto ri = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kTabInchRadio), 0, std::vector<int>{kTabMMField},
      std::vector<int>{kTabInchField, kTabInchStepper, kTabInchLabel, kTabInchSide}, kTabMMRadio);
  ri->keyName = "TabMarginInchesRadioTicket";
  add(std::move(ri));
  auto rm = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kTabMMRadio), 1, std::vector<int>{kTabInchField},
      std::vector<int>{kTabMMField, kTabMMStepper, kTabMMLabel, kTabMMSide}, kTabInchRadio);
  rm->keyName = "TabMarginMMRadioTicket";
  add(std::move(rm));
  if (auto* b = ViewAs<Button>(windowRef, kTabInchRadio))
    b->setTitle(panel_->localized("Tab Margin Inches Radio Button Title"));
  if (auto* b = ViewAs<Button>(windowRef, kTabMMRadio))
    b->setTitle(panel_->localized("Tab Margin MM Radio Button Title"));
  wireButtons(kTabOK, kTabCancel, kTabDefault, kTabHelp, "TabMarginShift.htm");
}

void BookletMarginWindow::create() {
  inchRadioTag_ = kBookInchRadio;
  mmRadioTag_ = kBookMMRadio;
  inchSideKey_ = "Booklet Margin Inch Side Static Text";
  mmSideKey_ = "Booklet Margin MM Side Static Text";
  std::vector<std::unique_ptr<Ctrl>> labels;
  AddLabel(this, windowRef, kBookMMLabel, panel_, "Booklet Margin MM Static Text", &labels);
  AddLabel(this, windowRef, kBookInchLabel, panel_, "Booklet Margin Inch Static Text", &labels);
  AddLabel(this, windowRef, kBookMMSide, panel_, "Booklet Margin MM Side Static Text", &labels);
  AddLabel(this, windowRef, kBookInchSide, panel_, "Booklet Margin Inch Side Static Text", &labels);
  for (auto& l : labels) add(std::move(l));
  add(std::make_unique<AutoFitCheckBox>(ViewAs<Button>(windowRef, kBookAutoFit)));

  auto mm = std::make_unique<BookletMMField>(ViewAs<TextField>(windowRef, kBookMMField),
                                             FeatTextIni{"0", "0", 1, 2},
                                             FeatRange{0, 25}, kDigits, "Message22e",
                                             "Booklet Margin Text", this);
  mm->keyName = "BookletMarginMMTextEditTicket";
  mm->stepperTag = kBookMMStepper;
  mm->otherFieldTag = kBookInchField;
  mm->cnstr.update = {{kBookMMStepper, kBookInchField}};
  add(std::move(mm));
  auto inch = std::make_unique<BookletInchField>(ViewAs<TextField>(windowRef, kBookInchField),
                                                 FeatTextIni{"0.0", "0.0", 1, 3},
                                                 FeatRange{0, 10}, kPointDigits,
                                                 "Message22e2", "Booklet Margin Text", this);
  inch->keyName = "BookletMarginInchesTextEditTicket";
  inch->stepperTag = kBookInchStepper;
  inch->otherFieldTag = kBookMMField;
  inch->cnstr.update = {{kBookInchStepper, kBookMMField}};
  add(std::move(inch));
  auto sm = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, kBookMMStepper),
                                            FeatStepperIni{0, 0, 0, 25, 1},
                                            std::vector<int>{kBookMMField});
  sm->keyName = "BookletMarginMMShiftTicket";
  sm->fieldTag = kBookMMField;
  sm->writeAlways = true;
  sm->storeFactor = 2;
  add(std::move(sm));
  auto si = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, kBookInchStepper),
                                            FeatStepperIni{0, 0, 0, 10, 1},
                                            std::vector<int>{kBookInchField});
  si->keyName = "BookletMarginInchesShiftTicket";
  si->fieldTag = kBookInchField;
  add(std::move(si));
  auto ri = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kBookInchRadio), 0, std::vector<int>{kBookMMField},
      std::vector<int>{kBookInchField, kBookInchStepper, kBookInchLabel, kBookInchSide},
      kBookMMRadio);
  ri->keyName = "BookletMarginInchesRadioTicket";
  add(std::move(ri));
  auto rm = std::make_unique<UnitRadio>(
      ViewAs<Button>(windowRef, kBookMMRadio), 1, std::vector<int>{kBookInchField},
      std::vector<int>{kBookMMField, kBookMMStepper, kBookMMLabel, kBookMMSide}, kBookInchRadio);
  rm->keyName = "BookletMarginMMRadioTicket";
  add(std::move(rm));
  if (auto* b = ViewAs<Button>(windowRef, kBookInchRadio))
    b->setTitle(panel_->localized("Booklet Margin Inches Radio Button Title"));
  if (auto* b = ViewAs<Button>(windowRef, kBookMMRadio))
    b->setTitle(panel_->localized("Booklet Margin MM Radio Button Title"));
  wireButtons(kBookOK, kBookCancel, kBookDefault, kBookHelp, "Margins.htm");
}

void NumInSeqWindow::create() {
  std::vector<std::unique_ptr<Ctrl>> labels;
  AddLabel(this, windowRef, kNumLabel, panel_, "Number In Sequence Static Text", &labels);
  for (auto& l : labels) add(std::move(l));
  auto f = std::make_unique<CountField>(ViewAs<TextField>(windowRef, kNumField),
                                        FeatTextIni{"3", "3", 1, 3}, FeatRange{1, 254},
                                        "Message22k", "Number In Sequence Text",
                                        CountField::Feature::NumInSeq);
  f->keyName = "NumInSequenceTextEditTicket";
  f->stepperTag = kNumStepper;
  f->cnstr.update = {{kNumStepper}};
  add(std::move(f));
  auto s = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, kNumStepper),
                                           FeatStepperIni{3, 0, 1, 254, 1},
                                           std::vector<int>{kNumField});
  s->keyName = "NumInSequenceLArrowTicket";
  s->fieldTag = kNumField;
  add(std::move(s));
  wireButtons(kNumOK, kNumCancel, kNumDefault, kNumHelp, "NumberInSequence.htm");
}

void OffsetWindow::create() {
  const int base = perCopies_ ? 700 : 600;
  std::vector<std::unique_ptr<Ctrl>> labels;
  AddLabel(this, windowRef, base + 1, panel_,
           perCopies_ ? "Offset Stacking Copies Static Text" : "Offset Stacking Pages Static Text",
           &labels);
  for (auto& l : labels) add(std::move(l));
  const int32_t max = perCopies_ ? 9999 : 65000;
  auto f = std::make_unique<CountField>(
      ViewAs<TextField>(windowRef, base + 2),
      FeatTextIni{"2", "2", 1, perCopies_ ? 4 : 5}, FeatRange{2, max},
      perCopies_ ? "Message22m" : "Message22l",
      perCopies_ ? "Offset Stacking Copies Text" : "Offset Stacking Pages Text",
      perCopies_ ? CountField::Feature::OffsetCopies : CountField::Feature::OffsetPages);
  f->keyName = perCopies_ ? "OffsetStackingUnitsTextEditTicket" : "OffsetStackingPagesTextEditTicket";
  f->stepperTag = base + 3;
  f->cnstr.update = {{base + 3}};
  add(std::move(f));
  auto s = std::make_unique<NumberStepper>(ViewAs<Stepper>(windowRef, base + 3),
                                           FeatStepperIni{2, 0, 2, max, 1},
                                           std::vector<int>{base + 2});
  s->keyName = perCopies_ ? "OffsetStackingUnitsLArrowTicket" : "OffsetStackingPagesLArrowTicket";
  s->fieldTag = base + 2;
  add(std::move(s));
  wireButtons(base + 4, base + 5, base + 6, base + 7, "PageOffset.htm");
}

}  // namespace ZOR_PLUGIN_NS
