// The number entries' unit descriptors and shared helpers, and the
// formatter of their fields; the controls have files of their own
// (UnitField, UnitStepper, UnitRadio, AutoFitCheckBox, SeparatorField).
#include "NumberEntry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/modal/Modal.h"

namespace features {

// Works in integers, so no binary fraction can disturb a tie. With one decimal, "12.75" collects
// 127, sees the dropped 5 and gives 128. Signs and blanks fail, and out is written only on
// success.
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
    // Only the first surplus digit decides the rounding; later ones are still checked to be digits
    // but change nothing.
    if (points && after >= decimals) {
      if (after == decimals) roundUp = ch >= '5';
      ++after;
      continue;
    }
    if (points) ++after;
    // Growth stops once v reaches INT32_MAX, so the 64-bit value cannot overflow however long the
    // text is; the final min clamps it.
    if (v < INT32_MAX) v = v * 10 + (ch - '0');
  }
  // An empty text or a lone point has no digit and is refused.
  if (!any) return false;
  // Pads missing decimals so the scale is right: "8" with one decimal becomes 80.
  for (int i = after; i < decimals; ++i)
    if (v < INT32_MAX) v *= 10;
  if (roundUp) ++v;
  *out = static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
  return true;
}

int32_t RoundDiv(int64_t a, int64_t b) {
  // Adding half the divisor before dividing rounds to nearest. Negatives are mirrored because
  // integer division truncates toward zero: 5/2 gives 12/4 = 3, and -5/2 gives -3.
  const int64_t q = a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
  return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, q)));
}

// Without a panel there is no bundle or string table, so the alert has no icon and a plain "OK"
// button.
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

// Checks only where the point stands, not that the other characters are digits. A text without a
// point passes every rule unless it is empty.
bool PointRuleHolds(const std::string& t, PointRule rule) {
  if (t.empty() || t.front() == '.' || t.back() == '.') return false;
  const size_t p = t.find('.');
  if (p == std::string::npos) return true;
  if (t.find('.', p + 1) != std::string::npos) return false;
  switch (rule) {
    case PointRule::None:
      return true;
    case PointRule::OneDecimal:
      // The point's index plus two must be the length: in "12.7", 2 + 2 = 4.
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

// Formats with two numbers ignore c, since printf evaluates and drops surplus arguments.
std::string Printed(const char* format, int a, int b, int c = 0) {
  char buf[40];
  snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

}  // namespace

// A missing list or window counts as valid. InvalidateData returns true for valid data, and the
// walk stops at the first false, so later controls are not checked.
bool ValidateListed(BasePrintPanel* window, const int32_t* const* list) {
  if (!list || !window) return true;
  for (const int32_t* const* p = list; *p; ++p) {
    BaseControl* c = window->GetPanelControl(*p);
    if (c && !c->InvalidateData()) return false;
  }
  return true;
}

// The ratio takes hundredths of an inch to tenths of a millimetre: 50 (0.50 in) x 254 / 100 = 127
// (12.7 mm).
const UnitForm kTabMMUnit = {1, PointRule::OneDecimal, Rounding::Exact, TextForm::Tenths, 254, 100};
// Its point rule is the edition's: made at first use, once the plug-in has
// set its edition.
const UnitForm& kTabInchUnit() {
  // Built once, so a later change of edition would not alter the rule.
  static const UnitForm unit = {
      2, Edition().form.tabInchTwoDecimals ? PointRule::TwoDecimals : PointRule::MinThreeChars,
      Rounding::Exact, TextForm::ZeroHundredths, 100, 254};
  return unit;
}
// Fed by tenths of an inch: 10 (1.0 in) x 254 / 100 = 25.4, rounded to 25 mm.
const UnitForm kBookletMMUnit = {0, PointRule::None, Rounding::Exact, TextForm::Whole, 254, 100};
const UnitForm kBookletInchUnit = {
    1, PointRule::OneDecimal, Rounding::Exact, TextForm::Tenths, 100, 254};
// The trimmer's fields follow each other by their own rules (Trimmer.cpp).
const UnitForm kTrimmerMMUnit = {
    1, PointRule::OneDecimal, Rounding::RintOfAtof, TextForm::Tenths, 0, 0};
const UnitForm kTrimmerInchUnit = {
    2, PointRule::OneDigitBefore, Rounding::RintOfAtof, TextForm::Hundredths, 0, 0};
const UnitForm kCountUnit = {0, PointRule::None, Rounding::Exact, TextForm::Whole, 0, 0};

// Only the exact form can report failure; the other two return true for any text, so callers
// needing a check use valid().
bool UnitForm::value(const std::string& text, int32_t* out) const {
  if (points == PointRule::None) {
    *out = SaturatingAtoi(text);
    return true;
  }
  // lrint absorbs the binary error of atof: "1.15" x 100 falls just under 115 and still reads as
  // 115, where a plain cast would give 114.
  if (rounding == Rounding::RintOfAtof) {
    *out = static_cast<int32_t>(std::lrint(atof(text.c_str()) * std::pow(10.0, decimals)));
    return true;
  }
  return ScaledDecimal(text, decimals, out);
}

bool UnitForm::valid(const std::string& text, int32_t min, int32_t max) const {
  if (points == PointRule::None) {
    const int32_t v = SaturatingAtoi(text);
    // Emptiness is tested separately because value() does not refuse an empty whole number.
    return !text.empty() && v >= min && v <= max;
  }
  int32_t v = 0;
  // The order matters: v is compared only after value() has set it. Both limits are inclusive and
  // in the form's own scale.
  return PointRuleHolds(text, points) && value(text, &v) && v >= min && v <= max;
}

std::string UnitForm::format(int32_t v) const {
  switch (text) {
    case TextForm::Whole:
      return std::to_string(v);
    case TextForm::Tenths:
      // abs keeps a minus sign from appearing after the point: -127 prints as "-12.7".
      return Printed("%d.%d", v / 10, std::abs(v % 10));
    case TextForm::ZeroHundredths:
      // The whole part is a fixed 0, so this form suits values 0 to 99: 5 prints as "0.05".
      return Printed("0.%d%d", v / 10, v % 10);
    case TextForm::Hundredths:
      // 845 splits into 8, 4 and 5, giving "8.45".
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
  // The range and the field are kept as plain pointers, so both must outlive their use by the
  // formatter.
  editValueRangeDataPtr = range;
  BrotherContrl = brother;
  return this;
}

bool UnitFormatter::IsNumberValid(const std::string& text) const {
  return BrotherContrl && BrotherContrl->FormatterValid(text);
}

// Returns true even for an invalid text, so typing is not blocked; the verdict reaches the field
// through its screen bytes.
bool UnitFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (object) *object = string;
  if (string == lastString || !BrotherContrl) return true;
  std::string bytes;
  if (IsNumberValid(string)) {
    // Stored before the field is told, so a nested call with the same text returns at the check
    // above.
    lastString = string;
    bytes = string.substr(0, 5);
    BrotherContrl->OnRawKeyUp(bytes);
  }
  // After an invalid text bytes is still empty, which clears the field's on-screen value.
  BrotherContrl->setScreenBytes(bytes);
  return true;
}

}  // namespace features
