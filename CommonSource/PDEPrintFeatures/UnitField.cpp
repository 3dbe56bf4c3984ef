// The number field of every entry (UnitField): its value blocks, its
// checks and the partner field of the other unit it keeps in step.
#include "NumberEntry.h"

#include <algorithm>
#include <cstring>

#include "FeaturesPanel.h"

namespace features {

// ---------------------------------------------------------------------------
// UnitField

void UnitField::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                              const ConstrainArray* constrain, const AccessInfo* access,
                              const char* user, TextEditFilterData* filter, const char* titleKey,
                              const EditValueRangeData* range, bool summaryFromScreen) {
  // Runs before the members below are stored. A null titleKey becomes an empty string, since
  // building a std::string from null is undefined, and a null range leaves range_ as it was.
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  titletextRef = titleKey ? titleKey : "";
  if (range) range_ = *range;
  summaryFromScreen_ = summaryFromScreen;
}

// The formatter gets the address of range_ and this field itself, not copies, so neither may move
// while the formatter is in use. Without filter or initial data the view keeps no formatter, and
// the call still reports success.
bool UnitField::InitializeCtrlFormat() {
  if (!textEditFilterDataPtr || !textEditIniDataPtr) return true;
  if (zor::ui::TextField* f = GetTextField()) {
    auto formatter = std::make_shared<UnitFormatter>();
    formatter->initWithFilter(textEditFilterDataPtr, &range_, textEditIniDataPtr->maxWidth, this);
    f->setFormatter(formatter);
  }
  return true;
}

// Two passes: each byte must be allowed by the key filter, then the whole text must read as a
// number within range_. The byte goes through unsigned char so that characters above 127 do not
// turn negative.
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

// The block and ctrlDataSize change together, because InvalidateData judges the length by
// ctrlDataSize and the content by the block.
void UnitField::setScreenBytes(const std::string& bytes) {
  if (!ctrlUIDataBlkPtr) return;
  ctrlUIDataBlkPtr->setText(bytes);
  ctrlDataSize = static_cast<int>(bytes.size());
}

void UnitField::showText(const std::string& text) {
  SetExternalValueToUI(text.c_str(), static_cast<int>(text.size()));
}

// The list ends with a zero tag. Entries before index are checked first, so a short list gives
// null instead of a read past its end.
BaseControl* UnitField::rowControl(size_t index) const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !ctrlParentPanelPtr) return nullptr;
  for (size_t i = 0; i < index; ++i)
    if (!list[i]) return nullptr;
  return list[index] ? ctrlParentPanelPtr->GetPanelControl(list[index]) : nullptr;
}

// The order of the update list is fixed: entry 0 is the stepper, entry 1 the field of the other
// unit. A control of another type in that place comes back as null.
UnitStepper* UnitField::GetLittleArrayForNumberEdit() const {
  return dynamic_cast<UnitStepper*>(rowControl(0));
}
UnitField* UnitField::GetTextEditForNumberEdit() const {
  return dynamic_cast<UnitField*>(rowControl(1));
}

// uiData is cleared and at most its size less one is copied, so it stays terminated. The stepper
// follows the typed text before the dependent controls are updated; v starts at 0 for text that
// sets no value.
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
  // Resets the flag on each return path below. While it is set, a nested call to Update returns at
  // once, so two fields that update each other cannot loop.
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(updating_);
  UnitField* other = GetTextEditForNumberEdit();
  if (!other || other->scratch().empty()) return 0;
  int32_t v = 0;
  if (!other->form().value(other->scratch(), &v)) return 0;
  // Widened to 64 bits before the product so it cannot overflow. With a ratio of 254 to 100, a
  // partner value of 50 becomes 127, and 100 becomes 254, which the next line holds to 150 in a
  // field ranging from 0 to 150.
  v = RoundDiv(static_cast<int64_t>(v) * form_.fromOtherNum, form_.fromOtherDen);
  v = std::max(range_.min, std::min(range_.max, v));
  showText(form_.format(v));
  return 0;
}

// Reads the view first, even when the answer turns out to be false.
bool UnitField::ToValidate() {
  GetValueFromUI();
  return GetHideCount() <= 0 && GetConstrainCount() <= 0;
}

// Returns true when the field may stay as it is, and false after showing the alert. Length is
// tested before content: with widths 1 to 3, "1000" fails on its four characters before its value
// is looked at.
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

// A hidden unit adds nothing, so two fields sharing one title do not overwrite each other in the
// dictionary. The window pointer needs no second check further down because ToGetSummaryText
// already failed without one.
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

}  // namespace features
