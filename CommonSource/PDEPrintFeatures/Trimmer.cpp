/*
 * Runs the trimmer window, where a cutting size is entered in millimetres or inches but stored as
 * a shift. The marked PPD choices or the page format give the paper's long side L_, from which the
 * window derives the limits and half lengths that its fields, steppers and labels read back. Sizes
 * are integers, in tenths of a millimetre or hundredths of an inch. The millimetre stepper leads:
 * its shift is copied to the other value controls, and it writes the final cutting size to the
 * ticket. On opening, paper size, limits, control ranges and values must be refreshed in that
 * order, before the Cancel copies are taken.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommonSource/PDEBase/SettingsAccess.h"
#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "Windows.h"
#include "platform/modal/Modal.h"

namespace features {

using zor::ui::Button;
using zor::ui::Stepper;
using zor::ui::TextField;
using zor::ui::View;

namespace {

// 25.4 and 2.54 as single-precision numbers, as the cutting-size arithmetic
// has always used them.
constexpr double kMMPerInchF = 25.399999618530273;
// Used where a size in tenths of a millimetre is divided into hundredths of an inch. The
// single-precision division is part of the result, since a value near a half could round
// differently in double precision.
constexpr float kTwoPointFiveFour = 2.54f;

// A long side within half a point of longSide is replaced by base.
struct AdjustRow {
  double longSide;
  int32_t base;
};
// Lengths are in points, 72 to the inch. GetTrimmerPaperSize uses this only with a booklet mark
// other than "None": 595 becomes 842, 842 becomes 1191, and 1191 stays.
const AdjustRow PFTrimmerAdjustInfo[] = {{1191, 1191}, {842, 1191}, {595, 842},   {1032, 1032},
                                         {729, 1032},  {792, 1224}, {1224, 1224}, {612, 792}};

int32_t Rint(double v) { return static_cast<int32_t>(std::lrint(v)); }

// Counts decimal digits without the sign; 0 has one digit. The 64-bit copy lets the lowest 32-bit
// value be negated.
int Digits(int32_t v) {
  int n = 1;
  for (int64_t x = v < 0 ? -static_cast<int64_t>(v) : v; x >= 10; x /= 10) ++n;
  return n;
}

// "%Nd.1lf"-style limit texts, made with a fixed format.
std::string LimitText(int32_t v, bool inches) {
  // The width is a minimum: 577 in inches gives width 4 and "5.77", and 1285 in millimetres gives
  // width 5 and "128.5".
  char buf[48];
  if (inches)
    snprintf(buf, sizeof buf, "%*.2f", Digits(v) + 1, v / 100.0);
  else
    snprintf(buf, sizeof buf, "%*.1f", Digits(v) + 1, v / 10.0);
  return buf;
}

// ---- Records ----

const char* const kUser = kPreferencesCurrentUser;
// The two ranges are the decimal point and the digits; a minus sign is not among them.
constexpr InputFilterData kPointDigits = {2, {{'.', '.'}, {'0', '9'}}};

// Copied into the window before use; the limits are the window's.
const TextEditIniData TrimmerMMIniData = {"0.0", "80", 1, 5};
// The default shift of 31 hundredths of an inch matches the millimetre default: 80 / 2.54 is 31.5,
// just under the half, and rounds to 31.
const TextEditIniData TrimmerInchIniData = {"0.00", "31", 1, 4};
const LittleArrayIniData TrimmerLittleArrowMMIniData = {0, 80, 0, 0, 9999, 1};
const LittleArrayIniData TrimmerLittleArrowInchIniData = {0, 31, 0, 0, 99, 1};
const EditValueRangeData TrimmerMMEditValueRangeData = {0, 9999};
const EditValueRangeData TrimmerInchEditValueRangeData = {0, 99};
RadioButtonIniData trimmerMMRdioIniData = {1, 1, -1, "Trimmer MM Radio Button Title",
                                           "Trimmer Summary for MM Radio Button Title"};
RadioButtonIniData trimmerinchesRdioIniData = {0, 0, -1, "Trimmer Inches Radio Button Title",
                                               "Trimmer Summary for Inches Radio Button Title"};
TextEditFilterData TrimmerMMFilterData = {kPointDigits, kPointDigits, "Message51"};
TextEditFilterData TrimmerInchFilterData = {kPointDigits, kPointDigits, "Message51"};
const TicketAccess TrimmerMMTextEditAccessInfo(kAccessTypeText, "TrimmerMMTextEditTicket");
const TicketAccess TrimmerInchTextEditAccessInfo(kAccessTypeText, "TrimmerInchesTextEditTicket");
const TicketAccess TrimmerLittleArrayMMAccessInfo(kAccessTypeNumber, "TrimmerMMShiftTicket");
const TicketAccess TrimmerLittleArrayInchAccessInfo(kAccessTypeNumber, "TrimmerInchesShiftTicket");
const TicketAccess trimmerMMRdioAcssInfo(kAccessTypeNumber, "TrimmerMMRadioTicket");
const TicketAccess trimmerInchesRdioAcssInfo(kAccessTypeNumber, "TrimmerInchesRadioTicket");

using TrimmerTables =
    TwoUnitTables<kTrimMMField, kTrimMMStepper, kTrimMMRange, kTrimMMSide, kTrimMMRadio,
                  kTrimInchField, kTrimInchStepper, kTrimInchRange, kTrimInchSide, kTrimInchRadio>;

// A value control's copy of its committed block, made the first time the
// window opens; Cancel puts it back.
void KeepCancelCopy(const DataBlk* committed, std::unique_ptr<DataBlk>* copy) {
  if (!committed) return;
  // The block is allocated once but refilled at each call, so Cancel returns to the values of the
  // latest opening.
  if (!*copy) *copy = std::make_unique<DataBlk>(committed->size());
  (*copy)->copyFrom(committed->bytes(), committed->size());
}
void PutCancelCopyBack(const DataBlk* copy, DataBlk* committed) {
  // Without a copy, as before the first opening, the committed block stays untouched.
  if (copy && committed) committed->copyFrom(copy->bytes(), copy->size());
}

// Null when the control does not sit in a trimmer window, so callers test the result.
PFTrimmerWnd* TrimWindowOf(const BaseControl* c) {
  return dynamic_cast<PFTrimmerWnd*>(WindowOf(c));
}

// ---- Value controls ----
//
// The four value controls keep the shift as their committed value and show
// the cutting size = half long side - shift in their unit.

class TrimmerField : public UnitField {
 public:
  TrimmerField(const UnitForm& form, bool inches) : UnitField(form), inches_(inches) {}
  // Asked from the window each time, because L_ can change between openings. A long side of 842
  // gives 1485 for millimetres and 585 for inches.
  int32_t half() const {
    PFTrimmerWnd* w = TrimWindowOf(this);
    return w ? (inches_ ? w->halfInch() : w->halfMM()) : 0;
  }
  // A committed shift of 80 with a half of 1485 shows the size 1405. An empty shift shows an empty
  // field rather than the whole half length.
  bool SetControlValueToUI() override {
    if (!ctrlDataBlkPtr) {
      ctrlDataSize = 0;
      return false;
    }
    const std::string committed = committedText();
    const std::string shown =
        committed.empty() ? std::string() : form_.format(half() - SaturatingAtoi(committed));
    ctrlDataSize = GetStringLength(shown.c_str());
    TextField* f = GetTextField();
    if (!f || !ctrlDataAccessInfoPtr) return false;
    f->setStringValue(ctrlDataSize == 0 ? std::string() : shown);
    return true;
  }
  // The inverse of SetControlValueToUI: a size of 1405 commits the shift 1485 - 1405 = 80. An
  // empty field leaves the committed text empty.
  void SetValueFromUIToControl() override {
    if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
    ctrlDataBlkPtr->clear();
    if (ctrlDataSize == 0) return;
    int32_t v = 0;
    form_.value(ctrlUIDataBlkPtr->textValue(), &v);
    ctrlDataBlkPtr->setText(std::to_string(half() - v));
  }
  bool SetDefaultValueToUI() override {
    PFTrimmerWnd* w = TrimWindowOf(this);
    if (!ctrlDataBlkPtr || !textEditIniDataPtr || !w) return true;
    // The inch default is converted from the millimetre default size, so 1405 gives 553, instead
    // of being taken from the inch record's own shift.
    showText(inches_ ? form_.format(w->defaultInch())
                     : form_.format(w->halfMM() - SaturatingAtoi(textEditIniDataPtr->defaultText)));
    return true;
  }
  // Changes only the committed shift; the text on the screen stays until it is set from the
  // committed value.
  void SetCuttingSize(int32_t shift) {
    if (ctrlDataBlkPtr) ctrlDataBlkPtr->setText(std::to_string(shift));
  }
  // The hidden unit follows the other unit's accepted text.
  int Update() override {
    PFTrimmerWnd* w = TrimWindowOf(this);
    // Only a hidden field follows the other one. The updating_ flag stops a nested call while
    // showText below is running.
    if (GetHideCount() <= 0 || updating_ || !w) return 0;
    UnitField* o = GetTextEditForNumberEdit();
    if (!o || o->scratch().empty()) return 0;
    updating_ = true;
    const double n = atof(o->scratch().c_str());
    int32_t result;
    if (!inches_) {
      // The millimetre side follows the inch text.
      const int32_t g = Rint(n * 100);
      // Adding 0.5 and cutting off the fraction rounds a positive size: 5.53 inches gives 1405.12
      // and thus 1405.
      const float l = static_cast<float>(n * kMMPerInchF * 10) + 0.5f;
      result = static_cast<int32_t>(l);
      if (result < range_.min) result = range_.min;
      if (result > range_.max) result = range_.max;
      // The limits of both units are rounded separately, so they are matched directly. With a long
      // side of 1032, the lowest inch size 6.38 would convert to 1621, while the lowest millimetre
      // size is 1620.
      if (g == w->inchMin()) result = w->mmMin();
      if (g == w->inchMax()) result = w->mmMax();
      const TextEditIniData* inchIni = o->GetTextEditIniData();
      const TextEditIniData* mmIni = GetTextEditIniData();
      // The default sizes are matched in the same way. With a long side of 842, 5.54 inches is 585
      // - 31 and would convert to 1407, but becomes 1485 - 80 = 1405.
      if (inchIni && mmIni && g == w->halfInch() - SaturatingAtoi(inchIni->defaultText))
        result = w->halfMM() - SaturatingAtoi(mmIni->defaultText);
    } else {
      const int32_t c = Rint(n * 10);
      const float m = static_cast<float>(n * 10);
      // Tenths of a millimetre divided by 2.54 are hundredths of an inch: 140.5 mm is 1405 and
      // gives 553.
      result = static_cast<int32_t>(std::lrintf(m / kTwoPointFiveFour));
      if (result < range_.min) result = range_.min;
      if (result > range_.max) result = range_.max;
      if (c == w->mmMin()) result = w->inchMin();
      if (c == w->mmMax()) result = w->inchMax();
    }
    showText(form_.format(result));
    updating_ = false;
    return 0;
  }
  // Message51 names the range; the translated text only fills placeholders.
  void ShowErrMsg() override {
    PrintFeaturesZRPDE* panel = PanelOf(this);
    if (!panel || !textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey) return;
    const std::string key = textEditFilterDataPtr->errorMessageKey;
    // The limits are the field's current range, so the message follows the paper: a long side of
    // 842 names 128.5 and 146.5 in millimetres.
    ShowFieldAlert(panel, key,
                   FillPlaceholders(panel->localized(key), {LimitText(range_.min, inches_),
                                                            LimitText(range_.max, inches_)}));
    if (TextField* f = GetTextField())
      if (f->window()) f->window()->makeFirstResponder(f);
  }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override {
    PrintFeaturesZRPDE* panel = PanelOf(this);
    PFTrimmerWnd* w = TrimWindowOf(this);
    // The hidden unit adds nothing, so the summary does not show the same size in both units.
    if (!dict || !order || !panel || !w || !ToGetSummaryText() || GetHideCount() > 0) return 0;
    const std::string title = panel->localized(titletextRef);
    const std::string committed = committedText();
    std::string value =
        committed.empty() ? std::string() : form_.format(half() - Rint(atof(committed.c_str())));
    // Only styles 0 and 1 append a unit name after this blank.
    value += " ";
    const int style = w->getTrimmerShiftValueDisplayStyle();
    if (style == 0) value += panel->localized("Trimmer Inches Side Static Text");
    if (style == 1) value += panel->localized("Trimmer MM Side Static Text");
    (*dict)[title] = value;
    order->push_back(title);
    return 0;
  }
  void setCancelRestoreValue() { KeepCancelCopy(ctrlDataBlkPtr.get(), &m_cancelDataBlkPtr); }
  void restoreCtrlValue() { PutCancelCopyBack(m_cancelDataBlkPtr.get(), ctrlDataBlkPtr.get()); }

 private:
  bool inches_;
  std::unique_ptr<DataBlk> m_cancelDataBlkPtr;
};

// Shows the cutting size on the stepper and commits the shift, like the field beside it. The
// millimetre instance also passes its shift to the other controls and has its own ticket handling;
// the inch instance uses the base class for the ticket.
class TrimmerStepper : public UnitStepper {
 public:
  explicit TrimmerStepper(bool inches) : inches_(inches) {}
  int32_t half() const {
    PFTrimmerWnd* w = TrimWindowOf(this);
    return w ? (inches_ ? w->halfInch() : w->halfMM()) : 0;
  }
  // Takes the limits from the ini record, so the window must have recomputed them first.
  void ReInitializeWithIniData() {
    if (littleArrayIniDataPtr)
      SetRange(littleArrayIniDataPtr->minValue, littleArrayIniDataPtr->maxValue);
  }
  bool SetControlValueToUI() override {
    Stepper* s = GetStepper();
    if (!s || !ctrlDataBlkPtr || !littleArrayIniDataPtr) return false;
    int32_t v = half() - committed();
    // The clamp affects the shown value only: with a half of 1485 and a maximum of 1465, a
    // committed shift of 10 would show 1475 and is held at 1465, while the shift stays 10.
    if (v < littleArrayIniDataPtr->minValue) v = littleArrayIniDataPtr->minValue;
    if (v > littleArrayIniDataPtr->maxValue) v = littleArrayIniDataPtr->maxValue;
    s->setIntValue(v);
    lastValue = v;
    SimulationUIEventHandler();
    return true;
  }
  void SetValueFromUIToControl() override {
    if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !GetStepper()) return;
    ctrlDataBlkPtr->setIntValue(half() - ctrlUIDataBlkPtr->intValue());
  }
  bool SetDefaultValueToUI() override {
    PFTrimmerWnd* w = TrimWindowOf(this);
    if (!w || !littleArrayIniDataPtr) return true;
    const int32_t v =
        inches_ ? w->defaultInch() : w->halfMM() - littleArrayIniDataPtr->defaultValue;
    SetExternalValueToUI(&v, sizeof v);
    return true;
  }
  int DoControlUpdateConstrain() override {
    if (GetStepper()) {
      const int32_t v = value();
      writeField(v);
      // Only the millimetre side passes its shift on. A shift rounded to hundredths of an inch
      // does not convert back exactly, so the inch stepper does not overwrite the millimetre
      // values here.
      if (!inches_) UpdatePresetCuttingSize(half() - v);
    }
    return BaseControl::DoControlUpdateConstrain();
  }
  // The millimetre shift sets the committed shifts of the other value controls.
  void UpdatePresetCuttingSize(int32_t shift) {
    PFTrimmerWnd* w = TrimWindowOf(this);
    if (!w) return;
    if (auto* mmField = dynamic_cast<TrimmerField*>(w->controlWithTag(kTrimMMField)))
      mmField->SetCuttingSize(shift);
    // Converts tenths of a millimetre to hundredths of an inch: 80 gives 31 and 200 gives 79.
    const int32_t in = Rint(shift / 2.5399999618530273);
    if (auto* s = dynamic_cast<TrimmerStepper*>(w->controlWithTag(kTrimInchStepper)))
      s->setCommitted(in);
    if (auto* f = dynamic_cast<TrimmerField*>(w->controlWithTag(kTrimInchField)))
      f->SetCuttingSize(in);
  }
  bool GetValueToPreset() override {
    if (inches_) return UnitStepper::GetValueToPreset();
    if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
    std::string text;
    if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
    int32_t shift = 0;
    // A stored shift outside 2 to 20 mm is not taken (the default stays).
    if (!ParseWholeInt(text, &shift) || shift < 20 || shift > 200) return false;
    ctrlDataBlkPtr->setIntValue(shift);
    // The stepper shows the size, so it gets the half length less the shift, while the committed
    // block keeps the shift itself.
    if (Stepper* s = GetStepper()) s->setIntValue(half() - shift);
    UpdatePresetCuttingSize(shift);
    return true;
  }
  // The millimetre shift to write: the default shift while inches are
  // chosen and the inch shift is the inch default.
  int32_t ticketShift() const {
    PFTrimmerWnd* w = TrimWindowOf(this);
    int32_t shift = committed();
    auto* mmRadio = w ? dynamic_cast<UnitRadio*>(w->controlWithTag(kTrimMMRadio)) : nullptr;
    auto* inchField = w ? dynamic_cast<TrimmerField*>(w->controlWithTag(kTrimInchField)) : nullptr;
    // Several millimetre shifts round to the same inch shift: 79 and 80 both give 31. When the
    // inch shift equals its default, the millimetre default of 80 is therefore written, whatever
    // the committed value is.
    if (mmRadio && mmRadio->state() == 0 && inchField && inchField->GetTextEditIniData() &&
        SaturatingAtoi(inchField->committedText()) ==
            SaturatingAtoi(inchField->GetTextEditIniData()->defaultText) &&
        littleArrayIniDataPtr)
      shift = littleArrayIniDataPtr->defaultValue;
    return shift;
  }
  bool ConvertToTickectData(char* buffer) override {
    if (inches_) return UnitStepper::ConvertToTickectData(buffer);
    if (!buffer) return false;
    std::string text = std::to_string(ticketShift());
    // The text is cut to five characters. The caller's buffer must hold kTicketBufferSize bytes.
    if (text.size() > 5) text.resize(5);
    std::snprintf(buffer, kTicketBufferSize, "%s", text.c_str());
    return true;
  }
  bool SetValueToTicket(zor::PrintSettings* s, bool lock) override {
    // The inch shift follows the stepper's range rule (never within it).
    if (inches_) return UnitStepper::SetValueToTicket(s, lock);
    PFTrimmerWnd* w = TrimWindowOf(this);
    if (!w || !ctrlDataBlkPtr) return false;
    const int32_t shift = ticketShift();
    // The marked page size may have changed since the window was last open, so L_ is determined
    // again before halfMM is used below.
    w->GetTrimmerPaperSize();
    // The shift goes into the settings first; if that fails, the cutting size is not written.
    if (!BaseControl::SetValueToTicket(s, lock)) return false;
    // For a long side of 842 and a shift of 80 the ticket gets 1485 - 80 = 1405.
    const int32_t cutting = w->halfMM() - shift;
    const std::string key = TicketKey("TrimmerMMCuttingSizeTicket");
    return SetValueToSettingsWithTicketKeyAndLock(std::to_string(cutting).c_str(), s, key.c_str(),
                                                  lock) == zor::noErr;
  }
  void setCancelRestoreValue() { KeepCancelCopy(ctrlDataBlkPtr.get(), &m_cancelDataBlkPtr); }
  void restoreCtrlValue() { PutCancelCopyBack(m_cancelDataBlkPtr.get(), ctrlDataBlkPtr.get()); }

 private:
  bool inches_;
  std::unique_ptr<DataBlk> m_cancelDataBlkPtr;
};

// The range label: its translated title with the range text filled in.
class TrimRangeLabel : public StaticTextEditControl {
 public:
  explicit TrimRangeLabel(bool inches) : inches_(inches) {}
  bool InitializeTitle(zor::Bundle* bundle) override {
    if (!bundle) return true;
    if (summarytextRef.empty()) return false;
    PFTrimmerWnd* w = TrimWindowOf(this);
    // The translated text is fetched again at each call, because a title that has been filled in
    // no longer holds its placeholder.
    const std::string text = LocalizedString(bundle, summarytextRef.c_str());
    if (ControlPtr && w) ControlPtr->setTitle(FillPlaceholders(text, {w->rangeText(inches_)}));
    return true;
  }

 private:
  bool inches_;
};

}  // namespace

// Points to inches to millimetres, halved, in tenths: 842 / 72 * 25.4 * 0.5 * 10 rounds to 1485.
int32_t PFTrimmerWnd::halfMM() const { return Rint(L_ / 72 * kMMPerInchF * 0.5 * 10); }
int32_t PFTrimmerWnd::halfInch() const { return Rint(L_ / 72 * 0.5 * 100); }
int32_t PFTrimmerWnd::defaultInch() const {
  // The 80 is the millimetre default shift and must agree with the ini records: (1485 - 80) / 2.54
  // rounds to 553.
  return static_cast<int32_t>(std::lrintf(static_cast<float>(halfMM() - 80) / kTwoPointFiveFour));
}

std::string PFTrimmerWnd::rangeText(bool inches) const {
  // A long side of 842 gives "5.06 - 5.77" in inches and "128.5 - 146.5" in millimetres.
  char buf[64];
  if (inches)
    snprintf(buf, sizeof buf, "%*.2f - %*.2f", Digits(inchMin_ + 1), inchMin_ / 100.0,
             Digits(inchMax_ + 1), inchMax_ / 100.0);
  else
    snprintf(buf, sizeof buf, "%*.1f - %*.1f", Digits(mmMin_ + 1), mmMin_ / 10.0,
             Digits(mmMax_ + 1), mmMax_ / 10.0);
  return buf;
}

bool PFTrimmerWnd::featureOn() const { return panel_ && panel_->IsTrimmer(); }

namespace {

// Returns 1 for a named paper size, 2 for "None" and the tray choices, and 0 for other keywords.
// GetTrimmerPaperSize reads the size from the choice's code only for 1.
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
  // For a code containing "[842 1191]" the result is 1191. Each number must start right after its
  // bracket or the first blank, so a doubled blank makes the pair unusable.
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
      // Six digits at most keep the value well within a long.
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
static double PaperLongSide(PrintFeaturesZRPDE* panel) {
  ppd_file_t* ppd = panel->ppd();
  const std::string marked = FeatMarkedChoice(ppd, "PageSize");
  if (!marked.empty()) {
    ppd_size_t* size = zor::ppd::PageSize(ppd, marked.c_str());
    if (size) {
      // A custom page gives 0 here, which makes GetTrimmerPaperSize turn to the page format.
      if (strcmp(size->name, "Custom") == 0) return 0;
      // The edges are measured from the left and bottom, so the sum is the full sheet width when
      // both side margins are equal: left 12 and right 583 give 595.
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
  // Each dimension is capped by its own limit before the longer one is chosen.
  if (length > 1383.3) length = 1383.3;
  if (width > 935.44) width = 935.44;
  return width > length ? width : length;
}

// The last source for a long side: it ignores the marked page size and applies no caps. It returns
// 0 when there is no page format.
static double PageFormatLongSide(PrintFeaturesZRPDE* panel) {
  zor::PaperRect rect;
  zor::PageFormat* format = panel->host() ? panel->host()->pageFormat() : nullptr;
  if (!format || zor::getUnadjustedPaperRect(format, &rect) != zor::noErr) return 0;
  const double length = rect.bottom - rect.top;
  const double width = rect.right - rect.left;
  return width > length ? width : length;
}

void PFTrimmerWnd::GetTrimmerPaperSize() {
  ppd_file_t* ppd = panel_->ppd();
  const std::string sig = FeatMarkedChoice(ppd, "ZRSignature");
  // Without a signature mark L_ keeps its earlier value, and only the checks at the end can
  // replace it.
  if (!sig.empty()) {
    if (sig == "None") {
      L_ = PaperLongSide(panel_);
    } else {
      const std::string size = FeatMarkedChoice(ppd, "ZRSigSize");
      double edge = 0;
      ppd_choice_t* choice =
          size.empty() ? nullptr : zor::ppd::FindChoice(FeatFindOption(ppd, "ZRSigSize"), size.c_str());
      // The size in the choice's code counts only for a named paper with a readable pair;
      // otherwise the marked page is used.
      if (!size.empty() && GetBookletSelection(size) == 1 && choice &&
          GetPaperLongEdge(choice->code, &edge))
        L_ = edge;
      else
        L_ = PaperLongSide(panel_);
      bool snapped = false;
      // The first match within half a point wins, so 841.89 is taken as 842 and becomes 1191.
      for (const auto& row : PFTrimmerAdjustInfo)
        if (std::fabs(row.longSide - L_) <= 0.5) {
          L_ = row.base;
          snapped = true;
          break;
        }
      if (!snapped) {
        const std::string region = FeatMarkedChoice(ppd, "ZRRegionalPaperSetting");
        // A long side that matches no row is replaced by a standard one; a missing regional mark
        // counts as "Inch".
        L_ = region.empty() || region == "Inch" ? 1224 : 1191;
      }
    }
  }
  // No usable long side (no booklet mark yet, a custom page): the page's own
  // long side, so that limits and cutting size never go negative.
  if (L_ <= 0) L_ = PageFormatLongSide(panel_);
  // Guarantees a positive L_ for the limits computed from it.
  if (L_ <= 0) L_ = 1224;
}

void PFTrimmerWnd::UpdateTrimmerIniDate() {
  // The half length in millimetres. For 842 it is 148.52, so the size may run from 128.5 to 146.5
  // mm, which leaves a shift of 20 down to 2 mm.
  const double half = L_ / 72 * kMMPerInchF * 0.5;
  mmMax_ = Rint((half - 2.0) * 10);
  mmMin_ = Rint((half - 20.0) * 10);
  inchMax_ = Rint((half - 2.0) / kMMPerInchF * 100);
  inchMin_ = Rint((half - 20.0) / kMMPerInchF * 100);
  // The window's copies, afresh from the static records, with its limits.
  mmText_ = TrimmerMMIniData;
  inchText_ = TrimmerInchIniData;
  mmStep_ = TrimmerLittleArrowMMIniData;
  inchStep_ = TrimmerLittleArrowInchIniData;
  mmRange_ = TrimmerMMEditValueRangeData;
  inchRange_ = TrimmerInchEditValueRangeData;
  mmRange_ = {mmMin_, mmMax_};
  inchRange_ = {inchMin_, inchMax_};
  // These members are changed in place because create() hands their addresses to the controls.
  mmStep_.minValue = mmMin_;
  mmStep_.maxValue = mmMax_;
  inchStep_.minValue = inchMin_;
  inchStep_.maxValue = inchMax_;
}

// Passes the window's new limits on to the controls that show or enforce them, so it must follow
// UpdateTrimmerIniDate.
void PFTrimmerWnd::ReInitializeCtrl() {
  for (int t : {kTrimMMRange, kTrimInchRange})
    if (auto* l = dynamic_cast<TrimRangeLabel*>(controlWithTag(t)))
      l->InitializeTitle(pdeBundleRef);
  if (auto* f = dynamic_cast<TrimmerField*>(controlWithTag(kTrimMMField))) f->setRange(mmRange_);
  if (auto* f = dynamic_cast<TrimmerField*>(controlWithTag(kTrimInchField)))
    f->setRange(inchRange_);
  for (int t : {kTrimMMStepper, kTrimInchStepper})
    if (auto* s = dynamic_cast<TrimmerStepper*>(controlWithTag(t))) s->ReInitializeWithIniData();
}

void PFTrimmerWnd::SetCancelRestoreValue() {
  for (int t : {kTrimMMStepper, kTrimInchStepper})
    if (auto* s = dynamic_cast<TrimmerStepper*>(controlWithTag(t))) s->setCancelRestoreValue();
  for (int t : {kTrimMMField, kTrimInchField})
    if (auto* f = dynamic_cast<TrimmerField*>(controlWithTag(t))) f->setCancelRestoreValue();
}

void PFTrimmerWnd::create() {
  inchRadioTag_ = kTrimInchRadio;
  mmRadioTag_ = kTrimMMRadio;
  inchSideKey_ = "Trimmer Inches Side Static Text";
  mmSideKey_ = "Trimmer MM Side Static Text";
  // The limits come first, because the controls created below receive the window's records and
  // ranges.
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
  auto mmRange = std::make_unique<TrimRangeLabel>(false);
  mmRange->CreateControl(viewAs<View>(kTrimMMRange), nullptr, nullptr, nullptr, kUser, nullptr,
                         "Trimmer MM Static Text");
  add(std::move(mmRange));
  auto inchRange = std::make_unique<TrimRangeLabel>(true);
  inchRange->CreateControl(viewAs<View>(kTrimInchRange), nullptr, nullptr, nullptr, kUser, nullptr,
                           "Trimmer Inch Static Text");
  add(std::move(inchRange));
  addLabel(kTrimMMSide, "Trimmer MM Side Static Text");
  addLabel(kTrimInchSide, "Trimmer Inches Side Static Text");
  auto mm = std::make_unique<TrimmerField>(kTrimmerMMUnit, false);
  // The control gets pointers to the window's members and to file-level tables, not to
  // temporaries.
  mm->CreateControl(viewAs<TextField>(kTrimMMField), &mmText_, &TrimmerTables::mmField,
                    TrimmerMMTextEditAccessInfo.record(), kUser, &TrimmerMMFilterData,
                    "Trimmer Text", &mmRange_, false);
  add(std::move(mm));
  auto inch = std::make_unique<TrimmerField>(kTrimmerInchUnit, true);
  inch->CreateControl(viewAs<TextField>(kTrimInchField), &inchText_,
                      &TrimmerTables::inchField, TrimmerInchTextEditAccessInfo.record(),
                      kUser, &TrimmerInchFilterData, "Trimmer Text", &inchRange_, false);
  add(std::move(inch));
  auto sm = std::make_unique<TrimmerStepper>(false);
  // The last argument names the field that belongs to the stepper.
  sm->CreateControl(viewAs<Stepper>(kTrimMMStepper), &mmStep_, &TrimmerTables::mmStepper,
                    TrimmerLittleArrayMMAccessInfo.record(), kUser, "Trimmer Text",
                    kIDs<kTrimMMField>);
  add(std::move(sm));
  auto si = std::make_unique<TrimmerStepper>(true);
  si->CreateControl(viewAs<Stepper>(kTrimInchStepper), &inchStep_,
                    &TrimmerTables::inchStepper, TrimmerLittleArrayInchAccessInfo.record(),
                    kUser, "Trimmer Text", kIDs<kTrimInchField>);
  add(std::move(si));
  // Each radio is given the field of the other unit, not its own.
  addUnitRadios({kTrimInchRadio, &trimmerinchesRdioIniData, &TrimmerTables::inchRadio,
                 trimmerInchesRdioAcssInfo.record(), kIDs<kTrimMMField>},
                {kTrimMMRadio, &trimmerMMRdioIniData, &TrimmerTables::mmRadio,
                 trimmerMMRdioAcssInfo.record(), kIDs<kTrimInchField>});
  addButtons(kTrimOK, kTrimCancel, kTrimDefault, kTrimHelp, "Trimmer.htm");
}

void PFTrimmerWnd::restore() { FinishingWindow::restore(); }

int PFTrimmerWnd::ActivateWindow() {
  if (!windowRef) return 0;
  // The page size may have changed since the last opening. The limits must be in place before the
  // values are shown, because the steppers clamp to them.
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
  ReInitializeCtrl();
  SetCurrentValueToUI();
  // Taken just before the modal loop, so that Cancel finds the values the window opened with.
  SetCancelRestoreValue();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

int PFTrimmerWnd::SetDefaultValueToUI() {
  // The shared defaults run first, so the two fields' own default sizes are the ones left
  // standing.
  FinishingWindow::SetDefaultValueToUI();
  for (int t : {kTrimMMField, kTrimInchField})
    if (BaseControl* c = controlWithTag(t)) c->SetDefaultValueToUI();
  return 1;
}

bool PFTrimmerWnd::cancelClicked() {
  bool ok = true;
  // The first control that refuses the cancel ends the loop and puts the defaults on the screen.
  for (BaseControl* c : controls())
    if (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel()) {
      ok = false;
      setCancelDefaultValueToUI();
      break;
    }
  // Runs whether or not a control refused, and after the defaults, so the committed shifts end up
  // as they were at opening. The window closes in both cases, and the result only reports the
  // refusal.
  for (int t : {kTrimMMField, kTrimInchField})
    if (auto* f = dynamic_cast<TrimmerField*>(controlWithTag(t))) f->restoreCtrlValue();
  for (int t : {kTrimMMStepper, kTrimInchStepper})
    if (auto* s = dynamic_cast<TrimmerStepper*>(controlWithTag(t))) s->restoreCtrlValue();
  closeWindow();
  return ok;
}

}  // namespace features
