// The edit window's position fields and steppers, in inches and
// millimetres, with ranges from the paper.

#include "WMEditControls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "WMEditSupport.h"
#include "WaterMarkPanel.h"

namespace watermark {

using wmedit::EditWindow;
using wmedit::DecimalInt;
using wmedit::PassesFilter;
using wmedit::ShowAlert;
using wmedit::Localized;

// Gives half the paper's extent as the largest offset either way, in tenths of an inch or whole
// millimetres. A paper height of 792 points is 11 inches, so the bound is 55 tenths or 139
// millimetres. On failure bound is left untouched.
bool WMPositionRange(WatermarkEditPanel* window, int positionType, bool inches, int32_t* bound) {
  auto* panel = window ? dynamic_cast<WaterMarkPanel*>(window->GetParentWnd()) : nullptr;
  if (!panel || !bound) return false;
  WMPaperRect paper;
  panel->PMGetPhysicalPaperSize(&paper);
  const unsigned o = panel->getOrientation();
  float extent;
  // Type 0 is the horizontal position and 1 the vertical. Orientations 1 and 3 use the paper as it
  // is, 2 and 4 swap width and height, and any other value fails.
  if (o == 1 || o == 3)
    extent = static_cast<float>(positionType == 0 ? paper.width() : paper.height());
  else if (o == 2 || o == 4)
    extent = static_cast<float>(positionType == 0 ? paper.height() : paper.width());
  else
    return false;
  if (positionType != 0 && positionType != 1) return false;
  // The inches in single precision, the bound from them in double: in
  // single precision the millimetres of Letter's width (215.9) round up to
  // a bound one millimetre past the half paper.
  const double i = extent / 72.0f;
  *bound = inches ? static_cast<int32_t>((i * 0.5 + 0.05) * 10.0) : static_cast<int32_t>(i * 25.4 * 0.5 + 0.05);
  return true;
}

void WMPositionTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                           const ConstrainArray* constrain, const AccessInfo* access,
                                           const char* user, TextEditFilterData* filter, int positionType,
                                           bool inches) {
  // Goes past WMTextEditCtrl::CreateControl, since no fixed range is passed in; InitializeCtrl
  // takes the limits from the paper.
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  wmPositionType = positionType;
  inches_ = inches;
}

bool WMPositionTextEditCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  int32_t bound = 0;
  // The limits lie evenly around zero. If the paper gives no range, the earlier ones stay.
  if (WMPositionRange(EditWindow(this), wmPositionType, inches_, &bound)) wmEditValueRangeData = {-bound, bound};
  return WMTextEditCtrl::InitializeCtrl(bundle, ppd);
}

// Inches are counted in tenths, so "1.5" becomes 15. Rounding keeps a small binary error in the
// product from costing a tenth.
int32_t WMPositionTextEditCtrl::ValueOf(const std::string& text) const {
  if (!inches_) return DecimalInt(text);
  return static_cast<int32_t>(std::lround(std::strtod(text.c_str(), nullptr) * 10));
}

std::string WMPositionTextEditCtrl::TextOf(int32_t value) const {
  if (!inches_) return std::to_string(value);
  // The sign is written separately because integer division would lose it: -5 has a whole part of
  // 0 but must read "-0.5".
  const int32_t a = value < 0 ? -value : value;
  return (value < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

bool WMPositionTextEditCtrl::IsNumberValid(const char* text) {
  if (!text || !*text) return false;
  const std::string t = text;
  if (!PassesFilter(t, textEditFilterDataPtr)) return false;
  for (size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    const bool digit = c >= '0' && c <= '9';
    if (!digit && !(c == '-' && k == 0) && !(inches_ && c == '.')) return false;
  }
  if (inches_) {
    // An inch value has either no point or exactly one digit after it: "1" and "1.2" pass, while
    // "1.", ".5" and "1.25" do not.
    if (t.front() == '.' || t.back() == '.') return false;
    const size_t dot = t.find('.');
    if (dot != std::string::npos && (t.find('.', dot + 1) != std::string::npos || dot + 2 != t.size()))
      return false;
  }
  if (t == "-") return false;
  const int32_t v = ValueOf(t);
  if (t[0] == '-') {
    // Minus zero is refused ("-0", "-0.0"); "-.5" is a value.
    const double magnitude = std::strtod(t.c_str() + 1, nullptr);
    // The magnitude has to be tested by itself, since ValueOf turns "-0.0" into a plain 0, which
    // would pass the range test.
    if (magnitude == 0) return false;
  }
  return v >= wmEditValueRangeData.minValue && v <= wmEditValueRangeData.maxValue;
}

int WMPositionTextEditCtrl::OnRawKeyUp(const char* text) {
  // Stored before the update is passed on, because the field of the other unit converts from this
  // text in its Update.
  lastText_ = text ? text : "";
  const int32_t v = ValueOf(lastText_);
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

int WMPositionTextEditCtrl::Update() {
  // Only the hidden field of the pair is converted. The visible one is the source, and rewriting
  // it would disturb what the user typed.
  if (!ControlPtr || !ControlPtr->isHidden()) return 0;
  // Entry 1 is the field of the other unit here, not a slider as in the base class.
  auto* other = dynamic_cast<WMPositionTextEditCtrl*>(UpdateEntry(1));
  if (!other) return 0;
  const std::string& t = other->lastText();
  const double value = std::strtod(t.c_str(), nullptr);
  const bool negative = !t.empty() && t[0] == '-';
  int32_t n;
  if (inches_) {
    // Hundredths of an inch, then tenths rounded half up.
    const long h = std::lround(value * 10 / static_cast<double>(2.54f));
    n = static_cast<int32_t>((std::labs(h) + 5) / 10);
  } else {
    // For 1.5 inches this gives 381 tenths of a millimetre, then 38 millimetres.
    const long d = std::lround(value * static_cast<double>(25.4f) * 10);
    n = static_cast<int32_t>((std::labs(d) + 5) / 10);
  }
  // Rounding can pass the limit: 5.5 inches converts to 140 millimetres, but the bound for a
  // height of 792 points is 139, so 139 is shown.
  n = std::min(n, wmEditValueRangeData.maxValue);
  n = std::max(n, 0);
  std::string text = inches_ ? std::to_string(n / 10) + "." + std::to_string(n % 10) : std::to_string(n);
  // The conversion worked on the magnitude, so the sign returns here, except for zero, because
  // IsNumberValid refuses "-0".
  if (negative && n != 0) text = "-" + text;
  ShowText(text);
  return 0;
}

// Puts the limit into the message in place of "-[n]" and the first "[n]" after it, so a bound of
// 55 tenths reads "-5.5" and "5.5". Unless both marks are found in that order, the message is
// shown unchanged.
void WMPositionTextEditCtrl::ShowErrMsg() {
  if (!textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey) return;
  std::string message = Localized(this, textEditFilterDataPtr->errorMessageKey);
  const int32_t n = wmEditValueRangeData.minValue < 0 ? -wmEditValueRangeData.minValue : wmEditValueRangeData.minValue;
  const std::string number = inches_ ? std::to_string(n / 10) + "." + std::to_string(n % 10) : std::to_string(n);
  const size_t minus = message.find("-[n]");
  if (minus != std::string::npos) {
    const std::string a = message.substr(0, minus);
    const std::string rest = message.substr(minus + 4);
    const size_t plain = rest.find("[n]");
    if (plain != std::string::npos)
      message = a + "-" + number + rest.substr(0, plain) + number + rest.substr(plain + 3);
  }
  ShowAlert(this, message, textEditFilterDataPtr->errorMessageKey);
}

void WMPositionLittleArrayControl::CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                                                 const ConstrainArray* constrain, const AccessInfo* access,
                                                 const int32_t* const* validate, int positionType, bool inches) {
  WMLittleArrayControl::CreateControl(stepper, iniData, constrain, access, nullptr, nullptr, validate);
  wmPositionType = positionType;
  inches_ = inches;
}

bool WMPositionLittleArrayControl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  int32_t bound = 0;
  // Uses the same calculation as the field, so the stepper cannot go to a value the field would
  // refuse. The limits are written before the base class initialises the stepper.
  if (littleArrayIniDataPtr && WMPositionRange(EditWindow(this), wmPositionType, inches_, &bound)) {
    littleArrayIniDataPtr->minValue = -bound;
    littleArrayIniDataPtr->maxValue = bound;
  }
  return LittleArray::InitializeCtrl(bundle, ppd);
}

// Must give the same form as WMPositionTextEditCtrl::TextOf, with one digit after the point, or
// the field would not accept the stepper's text.
std::string WMPositionLittleArrayControl::FieldText(int32_t value) const {
  if (!inches_) return std::to_string(value);
  const int32_t a = value < 0 ? -value : value;
  return (value < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

}  // namespace watermark
