// The print-type controls' shared helpers, the formatters and the titles;
// the fields, lists, buttons and the confirmation window have files of
// their own (PrintTypeTextFields, PrintTypePasscodeFields, PrintTypeLists,
// PrintTypeButtons, PrintTypeAboutWindow).
#include "PrintTypeControls.h"

#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace account {

namespace {

// Checks text while it is being typed and builds titles that show a number. A formatter tests each
// partial text against a character filter and a width limit. PTStringWidth does the measuring, by
// a rule fixed at construction, while filter and limit arrive through initWithFilter; until then
// the limit is 0. The passcode title works in two steps: it reads the minimum from the PPD, then
// ReplacePlaceholder puts that number into the localized text.
constexpr const char *kStringTooLong = "String too long.";

}  // namespace

// The search starts at p itself, so the panel may be passed as well as a window below it.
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
      // Counts UTF-16 units, not characters: "aé" is 1 + 1 = 2, "aあ" is 1 + 2 = 3, and a surrogate
      // pair comes to 4.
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
  // For "[n] to [n] digits" and "8", first is 0 and second is 7, so 7 - 0 - 3 = 4 characters (" to
  // ") follow the number and the result is "8 to ".
  return text.substr(0, first) + number +
         text.substr(first + 3, second == std::string::npos ? std::string::npos : second - first - 3);
}

// ---------------------------------------------------------------------------
// Formatters

PrintTypeFormatter *PrintTypeFormatter::initWithFilter(const TextEditFilterData *filter, uint32_t max) {
  // Only the pointer is kept, so the filter data must outlive the formatter.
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
  // A width equal to maxlength still passes. A refused character ends in the same message and beep
  // as a text that is too wide.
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
  // An empty key makes InitializeCtrl skip the PPD lookup, which leaves the minimum at 0.
  kPPDMainKey = miniPassKey ? miniPassKey : "";
  iMiniValue = 0;
}

bool PTPWStaticTextEditControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  BaseControl::InitializeCtrl(bundle, ppd);
  // The minimum has to be read before InitializeTitle runs below, because the title shows
  // iMiniValue. A result of -1 leaves the earlier value in place.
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
  // Without a bundle the title stays as it is and the call still succeeds; a missing title key is
  // a failure.
  if (!bundle) return true;
  if (summarytextRef.empty()) return false;
  std::string text = LocalizedString(bundle, summarytextRef.c_str());
  if (iMiniValue >= 0) text = ReplacePlaceholder(text, std::to_string(iMiniValue));
  if (ControlPtr) ControlPtr->setTitle(text);
  return true;
}

}  // namespace account
