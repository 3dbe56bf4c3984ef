// The separator page-list field.
#include "NumberEntry.h"

#include <algorithm>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/PDEBase/Utility.h"
#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/text/Text.h"

namespace features {

// ---------------------------------------------------------------------------
// SeparatorField

namespace {
// Empty parts are kept, so "2,,5" gives three parts and an empty text gives one empty part.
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

// Returns 0 for a usable list, 1 for bad form or range and 2 for too many pages; ShowErrMsg takes
// the same codes. Duplicates pass.
int SeparatorField::IsPageInputValid(const std::string& text, int maxPages) {
  for (char c : text)
    if (std::string(kSepAllowed).find(c) == std::string::npos) return 1;
  if (text.empty()) return 1;
  // This looks at the raw text. A comma behind a leading blank gets past it, but leaves an empty
  // part that reads as 0 and fails the lower limit below.
  if (text.front() == ',' || text.back() == ',') return 1;
  if (text.find_first_not_of(' ') == std::string::npos) return 1;
  std::string list;
  for (char c : text)
    if (c != ' ') list += c;
  // Tested after the blanks are gone, so "2, ,5" is caught too.
  if (list.find(",,") != std::string::npos) return 1;
  const int commas = static_cast<int>(std::count(list.begin(), list.end(), ','));
  // With maxPages 3, "2,5,9" has two commas and passes, while a fourth page returns 2.
  if (commas > maxPages - 1) return 2;
  std::vector<int32_t> pages;
  for (const auto& part : Split(list, ',')) pages.push_back(SaturatingAtoi(part));
  std::sort(pages.begin(), pages.end());
  // After sorting, the ends are the smallest and largest page. Saturation keeps an overlong number
  // above 9999, so it cannot wrap into the range.
  if (pages.empty() || pages.front() < 2 || pages.back() > 9999) return 1;
  return 0;
}

// Turns "9, 2,5" into "2 5 9", keeping duplicates. An empty text would give "0", which is why
// SetValueFromUIToControl calls this only for a non-zero size.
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
  // The decoder works in place on a character buffer, and the terminator lets the result be read
  // back as a C string.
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
  // The size is stored before the text field is looked up, so it is set even when this returns
  // false.
  ctrlDataSize = GetStringLength(shown.c_str());
  zor::ui::TextField* f = GetTextField();
  if (!f || !ctrlDataAccessInfoPtr) return false;
  f->setStringValue(shown);
  return true;
}

void SeparatorField::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // Clearing first means that an emptied field commits an empty text, which
  // PreInvalidateDataOnCancel then refuses.
  ctrlDataBlkPtr->clear();
  if (ctrlDataSize != 0) ctrlDataBlkPtr->setText(CommittedForm(ctrlUIDataBlkPtr->textValue()));
}

// Reads the screen text as a side effect; a field that is hidden or constrained needs no
// validation.
bool SeparatorField::ToValidate() {
  if (!GetValueFromUI()) return false;
  return GetHideCount() <= 0 && GetConstrainCount() <= 0;
}

// True means the text is acceptable. An empty text fails, the width limits are inclusive, and
// without an ini record there is nothing to check.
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
  // A field that cannot be read, is hidden or is constrained passes here without an alert.
  if (!ToValidate()) return true;
  if (!PreInvalidateData()) {
    ShowErrMsg(1);
    return false;
  }
  // Runs last, because the width and character checks have their own alert; the result code picks
  // the message.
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
  // Cancel looks at the committed list, not at what is on the screen.
  return !committedText().empty();
}

void SeparatorField::ShowErrMsg(int kind) {
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!panel) return;
  // Kind 2 is the too-many-pages result; other kinds share the general message.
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

}  // namespace features
