/*
 * Keeps the controls of the watermark edit window in step with each other. Typed text passes a
 * formatter, which filters it and calls the field's OnRawKeyUp; the field then sends its number to
 * the stepper and slider named in its update list, and these write back through ShowText. Controls
 * find each other by tag through the parent panel, so the order of entries in those lists matters.
 * A stepper or radio click counts only if the fields in its validate list pass InvalidateData,
 * which answers true when the data is good.
 */
#include "WMEditControls.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "CommonSource/PDEBase/Utility.h"
#include "WMEditWindow.h"
#include "WaterMarkPanel.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

namespace {

// Also the text reported when a character fails the filter, not just when the length is exceeded.
constexpr const char* kStringTooLong = "String too long.";

WatermarkEditPanel* EditWindow(const BaseControl* c) {
  // Null when the parent is some other kind of panel, so callers test the result before using it.
  return dynamic_cast<WatermarkEditPanel*>(c->GetParentPanel());
}

// Integer of a decimal text, 0 when none; saturated.
int32_t DecimalInt(const std::string& text) {
  // Reading stops at the first character that is not part of the number: "12abc" gives 12 and
  // "abc" gives 0. A text such as "3000000000" ends at INT32_MAX instead of wrapping to a negative
  // number.
  const long v = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
}

bool PassesFilter(const std::string& text, const TextEditFilterData* filter) {
  return !filter || validateInput(text, filter);
}

void ShowAlert(BaseControl* control, const std::string& informative, const char* key) {
  // The window's own bundle is preferred and the plug-in's is the fallback. With neither there is
  // no text or icon to show, so no alert appears.
  BasePrintPanel* window = control->GetParentPanel();
  zor::Bundle* bundle = window ? window->GetPDEBundleRef() : nullptr;
  if (!bundle) bundle = pluginBundle.get();
  if (!bundle) return;
  zor::ui::Alert alert;
  alert.addButtonWithTitle(LocalizedStringOrNoTranslation(bundle, "Alert OK Btn", std::string()));
  alert.setMessageText(std::string());
  alert.setIcon(zor::ui::Image{bundle->resourcesPath() + "/AlertIcon.png", 0, 0});
  alert.setInformativeText(informative);
  if (key) alert.setInformativeKey(key);
  alert.setAlertStyle(zor::ui::AlertStyle::Warning);
  alert.runModal();
}

std::string Localized(const BaseControl* c, const std::string& key) {
  BasePrintPanel* w = c->GetParentPanel();
  zor::Bundle* bundle = w && w->GetPDEBundleRef() ? w->GetPDEBundleRef() : pluginBundle.get();
  return LocalizedStringOrNoTranslation(bundle, key.c_str(), std::string());
}

}  // namespace

int WMDisplayWidth(const std::string& text) {
  // The result is compared with the minWidth and maxWidth limits of the fields, so it counts
  // columns, not bytes or characters.
  if (!watermark_edition::kUTF8DisplayWidth) return GetStringLength(text);
  // 1 per UTF-16 unit that is one byte in UTF-8, else 2.
  std::u16string units;
  // Text that is not valid UTF-8 is counted at two per byte, so it reaches the limit sooner rather
  // than slipping under it.
  if (!zor::text::UTF8ToUTF16(text, &units)) return static_cast<int>(text.size()) * 2;
  int width = 0;
  // "Aé" is 1 + 2 = 3. A character outside the basic plane is two units and so counts 4.
  for (char16_t u : units) width += u < 0x80 ? 1 : 2;
  return width;
}

// ---------------------------------------------------------------------------
// Formatters

WMTextEditFormatter* WMTextEditFormatter::initWithFilter(const TextEditFilterData* filter,
                                                         const WMValueRangeData* range, uint32_t maxlength,
                                                         WMTextEditCtrl* brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  // This pointer and the brother both lead into the field's control object, so that object has to
  // outlive the formatter.
  editValueRangeDataPtr = range;
  BrotherContrl = brother;
  return this;
}

bool WMTextEditFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  // The text is handed back and accepted even when the number is invalid. Only the push to the
  // other controls is held back; Check reports the bad number later.
  if (object) *object = string;
  if (!BrotherContrl) return true;
  // The same text arriving again is not pushed a second time, unless a derived formatter asks for
  // repeats.
  if (!TakesRepeats() && hasLast && string == lastString) return true;
  const bool valid = BrotherContrl->IsNumberValid(string.c_str());
  if (valid) {
    if (!TakesRepeats()) {
      lastString = string;
      hasLast = true;
    }
    BrotherContrl->OnRawKeyUp(string.substr(0, 4).c_str());
  }
  return true;
}

bool WMTextEditFormatter::isPartialStringValid(const std::string& partial, std::string*, std::string* error) {
  // Called on the text as it would be after the edit; answering false refuses the edit, with a
  // beep.
  if (validateInput(partial, GetFilterData()) &&
      static_cast<uint32_t>(WMDisplayWidth(partial)) <= GetMaxLength())
    return true;
  if (error) *error = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

bool WMPlainTextFormatter::isPartialStringValid(const std::string& partial, std::string*, std::string* error) {
  // Each character must pass the key filter: judged per UTF-16 unit.
  std::u16string units;
  // Text that cannot be converted is refused like a forbidden character, because ok then starts
  // out false.
  bool ok = zor::text::UTF8ToUTF16(partial, &units);
  for (size_t i = 0; ok && i < units.size(); ++i) ok = ISWordValid(&units[i], &GetFilterData()->keyFilter) != 0;
  if (ok && static_cast<uint32_t>(WMDisplayWidth(partial)) <= GetMaxLength()) return true;
  if (error) *error = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

WMStrTextEditFormatter* WMStrTextEditFormatter::initWithFilter(const TextEditFilterData* filter, uint32_t maxlength,
                                                               WMStrTextEditCtrl* brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  BrotherContrl = brother;
  return this;
}

bool WMStrTextEditFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  // Unlike the numeric formatter, this one refuses the text when it has no field to pass it to.
  if (!BrotherContrl) return false;
  if (object) *object = string;
  BrotherContrl->OnRawKeyUp(string.c_str());
  return true;
}

// ---------------------------------------------------------------------------
// Numeric field

void WMTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                                   const AccessInfo* access, const char* user, TextEditFilterData* filter,
                                   const WMValueRangeData* range) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  // The range is copied, so a position field can later set its own limits without altering the
  // shared record.
  if (range) wmEditValueRangeData = *range;
}

std::shared_ptr<WMTextEditFormatter> WMTextEditCtrl::MakeFormatter() {
  // Derived fields override this to supply their own formatter; InitializeCtrlFormat does the rest
  // the same way for all of them.
  return std::make_shared<WMTextEditFormatter>();
}

bool WMTextEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField* field = GetTextField();
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = MakeFormatter();
  formatter->initWithFilter(textEditFilterDataPtr, &wmEditValueRangeData, textEditIniDataPtr->maxWidth, this);
  field->setFormatter(formatter);
  return true;
}

bool WMTextEditCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  const bool ok = TextEditCtrl::InitializeCtrl(bundle, ppd);
  // Runs after the base setup, so the formatter that knows the range is the one left on the field.
  // Its answer is dropped; the result is that of the base.
  InitializeCtrlFormat();
  return ok;
}

BaseControl* WMTextEditCtrl::UpdateEntry(int entry) const {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !ctrlParentPanelPtr) return nullptr;
  // The list ends with nullptr and its length is not known, so it is walked up to the entry.
  // Asking for entry 1 of a list with one tag gives null instead of reading past the end.
  for (int i = 0; list[i]; ++i)
    if (i == entry) return ctrlParentPanelPtr->GetPanelControl(list[i]);
  return nullptr;
}

int WMTextEditCtrl::OnRawKeyUp(const char* text) {
  const int32_t v = DecimalInt(text ? text : "");
  // A number outside the range, as may occur halfway through typing, does not move the stepper or
  // the slider.
  if (v < wmEditValueRangeData.minValue || v > wmEditValueRangeData.maxValue) return 0;
  // In a numeric field's update list entry 0 is the stepper and entry 1 the slider. The 4 is the
  // size of the int32_t passed by address.
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  if (BaseControl* slider = UpdateEntry(1)) slider->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

bool WMTextEditCtrl::IsNumberValid(const char* text) {
  if (!text || !*text || !PassesFilter(text, textEditFilterDataPtr)) return false;
  // Digits only, with a minus accepted in first place. DecimalInt would ignore trailing letters,
  // so they have to be caught here.
  for (const char* p = text; *p; ++p)
    if ((*p < '0' || *p > '9') && !(p == text && *p == '-')) return false;
  const int32_t v = DecimalInt(text);
  return v >= wmEditValueRangeData.minValue && v <= wmEditValueRangeData.maxValue;
}

bool WMTextEditCtrl::ToValidate() {
  // A hidden or disabled field cannot be corrected by the user, so Check lets it pass and it does
  // not block the window.
  if (!ControlPtr || ControlPtr->isHiddenOrHasHiddenAncestor() || ctrlHideCount > 0) return false;
  return ctrlConstrainCount <= 0 && ControlPtr->isEnabled();
}

bool WMTextEditCtrl::Check(bool withMessage) {
  if (!ToValidate()) return true;
  zor::ui::TextField* field = GetTextField();
  const std::string text = field ? field->stringValue() : std::string();
  const uint32_t width = static_cast<uint32_t>(WMDisplayWidth(text));
  // An empty field fails before anything else. Width is tested ahead of the number, against the
  // same limits the formatter got.
  const bool ok = !text.empty() && textEditIniDataPtr && width >= textEditIniDataPtr->minWidth &&
                  width <= textEditIniDataPtr->maxWidth && IsNumberValid(text.c_str());
  if (!ok && withMessage) ShowErrMsg();
  return ok;
}

// Both run the same test; this one shows the alert, while the next is for callers that only want
// the answer.
bool WMTextEditCtrl::InvalidateData() { return Check(true); }
bool WMTextEditCtrl::InvalidateDataAndReturnError() { return Check(false); }

void WMTextEditCtrl::OnLostFocus() {
  Update();
  BaseControl::DoControlUpdateConstrain();
}

void WMTextEditCtrl::RequestControlAction(zor::ui::View*) { OnLostFocus(); }

void WMTextEditCtrl::ShowText(const std::string& text) {
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(text);
}

// ---------------------------------------------------------------------------
// Name, text and picture-name fields

void WMNameTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                       const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                       TextEditFilterData* filter, const char* defaultKey) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  // Holds a key of the strings table, not the text; it is translated each time the default is
  // shown.
  defaultText = defaultKey ? defaultKey : "";
}

bool WMNameTextEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField* field = GetTextField();
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = std::make_shared<WMPlainTextFormatter>();
  formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth);
  field->setFormatter(formatter);
  return true;
}

std::string WMNameTextEditCtrl::shownText() const {
  zor::ui::TextField* field = GetTextField();
  return field ? field->stringValue() : std::string();
}

bool WMNameTextEditCtrl::InvalidateData() {
  GetValueFromUI();
  // An empty name is refused here with the field's own message; other checks are left to the base.
  if (shownText().empty()) {
    ShowErrMsg();
    return false;
  }
  return TextEditCtrl::InvalidateData();
}

bool WMNameTextEditCtrl::SetDefaultValueToUI() {
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(Localized(this, defaultText));
  return true;
}

void WMStrTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData, const ConstrainArray* constrain,
                                      const AccessInfo* access, const char* user, TextEditFilterData* filter,
                                      const char* summaryKey, const char* defaultKey) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  summarytextRef = summaryKey ? summaryKey : "";
  defaultText = defaultKey ? defaultKey : "";
}

bool WMStrTextEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField* field = GetTextField();
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = std::make_shared<WMStrTextEditFormatter>();
  formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth, this);
  field->setFormatter(formatter);
  return true;
}

int WMStrTextEditCtrl::OnRawKeyUp(const char* text) {
  // The typed text is kept here, limited to kTextBlockSize - 1 bytes. GetValueFromUI and Update
  // work from this copy instead of the field, so it must be set before the event below.
  currentStr = zor::text::CutUTF8(text ? text : "", kTextBlockSize - 1);
  BaseControl::UIEventHandler();
  GetValueFromUI();
  return 0;
}

UIDataBlk* WMStrTextEditCtrl::GetValueFromUI() {
  // Reads currentStr, not the field. The block is cleared first, so an empty text leaves it
  // without a value, and ctrlDataSize receives the display width, not the number of bytes.
  if (ControlPtr && ctrlDataBlkPtr && ctrlUIDataBlkPtr && ctrlDataAccessInfoPtr) {
    const int width = WMDisplayWidth(currentStr);
    ctrlUIDataBlkPtr->clear();
    if (width > 0) ctrlUIDataBlkPtr->setText(currentStr);
    ctrlDataSize = width;
  }
  return ctrlUIDataBlkPtr.get();
}

bool WMStrTextEditCtrl::InvalidateData() {
  WatermarkEditPanel* w = EditWindow(this);
  GetValueFromUI();
  // Empty text matters only in text mode, index 0; a picture watermark may leave it blank.
  if (w && w->textPictureIndex() == 0 && currentStr.empty()) {
    ShowErrMsg();
    return false;
  }
  return TextEditCtrl::InvalidateData();
}

bool WMStrTextEditCtrl::SetDefaultValueToUI() {
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(Localized(this, defaultText));
  return true;
}

int WMStrTextEditCtrl::Update() {
  // An empty currentStr leaves the field alone, so a default text shown there is not wiped out.
  if (!currentStr.empty())
    if (zor::ui::TextField* field = GetTextField()) field->setStringValue(currentStr);
  return 0;
}

void WMPictureNameEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                          const ConstrainArray* constrain, const AccessInfo* access,
                                          const char* user, TextEditFilterData* filter, const char* summaryKey) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  summarytextRef = summaryKey ? summaryKey : "";
}

bool WMPictureNameEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField* field = GetTextField();
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = std::make_shared<WMPlainTextFormatter>();
  formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth);
  field->setFormatter(formatter);
  return true;
}

bool WMPictureNameEditCtrl::InvalidateData() {
  WatermarkEditPanel* w = EditWindow(this);
  WMEditWndChooseFileBut* chooser = w ? w->getChooseFileButPtr() : nullptr;
  // Without a chooser, or with a path that is not valid UTF-8, there is nothing to try loading and
  // the check passes.
  if (!chooser || !zor::text::IsValidUTF8(chooser->imagePath())) return true;
  // Only picture mode, index 1, requires a picture that really loads.
  if (w->textPictureIndex() == 1 && !LoadPicture(chooser->imagePath().c_str(), nullptr)) {
    ShowErrMsg();
    return false;
  }
  return true;
}

int WMPictureNameEditCtrl::Update() {
  WatermarkEditPanel* w = EditWindow(this);
  WMEditWndChooseFileBut* chooser = w ? w->getChooseFileButPtr() : nullptr;
  if (!chooser) return 0;
  // The file's name: what follows the last "/"; a ":" in the path is a "/"
  // in the name.
  std::string name;
  // The name starts over at each slash, so "/Pictures/a:b.tif" ends as "a/b.tif".
  for (char c : chooser->imagePath()) {
    if (c == '/') name.clear();
    else name += c == ':' ? '/' : c;
  }
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(zor::text::CutUTF8(name, 255));
  return 0;
}

// ---------------------------------------------------------------------------
// Slider

void WMSliderBarControl::CreateControl(zor::ui::View* view, SliderBarIniData* iniData,
                                       const ConstrainArray* constrain, const AccessInfo* access, const char* user) {
  BaseControl::CreateControl(view);
  iniData_ = iniData;
  StoreRecords(constrain, access, user);
  ctrlDataSize = 4;
}

bool WMSliderBarControl::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  // The limits go to the view before any value does, so that a later setIntValue falls within the
  // intended range.
  if (zor::ui::Slider* s = slider(); s && iniData_) {
    s->setMinValue(iniData_->minValue);
    s->setMaxValue(iniData_->maxValue);
  }
  AllocateDataBlocks(kIntBlockSize);
  return true;
}

bool WMSliderBarControl::SetExternalValueToUI(const void* value, int) {
  if (!value) return false;
  int32_t v;
  // Four bytes are read whatever size is passed, so the caller must supply the address of an
  // int32_t. No event follows, which keeps a value typed in the field from bouncing back to it.
  std::memcpy(&v, value, 4);
  if (zor::ui::Slider* s = slider()) s->setIntValue(v);
  return true;
}

UIDataBlk* WMSliderBarControl::GetValueFromUI() {
  if (zor::ui::Slider* s = slider(); s && ctrlUIDataBlkPtr) ctrlUIDataBlkPtr->setIntValue(s->intValue());
  return ctrlUIDataBlkPtr.get();
}

void WMSliderBarControl::SetValueFromUIToControl() {
  if (ctrlDataBlkPtr && ctrlUIDataBlkPtr) ctrlDataBlkPtr->setIntValue(ctrlUIDataBlkPtr->intValue());
}

// The slider only mirrors its number field, so it writes nothing to the ticket and still reports
// success.
bool WMSliderBarControl::SetValueToTicket(zor::PrintSettings*, bool) { return true; }

int WMSliderBarControl::DoControlUpdateConstrain() {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  zor::ui::Slider* s = slider();
  if (!list || !s || !ctrlParentPanelPtr) return 0;
  const int32_t v = s->intValue();
  // For the slider, entry 0 is the number field and entry 1 the stepper. Entry 1 is read only if
  // entry 0 exists, as a null entry 0 is already the end of the list.
  if (list[0]) {
    if (auto* field = dynamic_cast<WMTextEditCtrl*>(ctrlParentPanelPtr->GetPanelControl(list[0])))
      field->ShowText(std::to_string(v).substr(0, field->GetEditMaxLength()));
    if (list[1])
      if (BaseControl* stepper = ctrlParentPanelPtr->GetPanelControl(list[1])) stepper->SetExternalValueToUI(&v, 4);
  }
  return BaseControl::DoControlUpdateConstrain();
}

void WMSliderBarControl::RequestControlAction(zor::ui::View*) {
  UIEventHandler();
  if (zor::ui::Slider* s = slider()) lastValue = s->intValue();
}

// ---------------------------------------------------------------------------
// Stepper

void WMLittleArrayControl::CreateControl(zor::ui::View* stepper, LittleArrayIniData* iniData,
                                         const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                         const char* titleStr, const int32_t* const* validate) {
  LittleArrayControl(stepper, iniData, constrain, access, user, titleStr);
  // A list of tag addresses ending with nullptr: the fields that must hold good data before a
  // click on the stepper counts.
  ControlValidateArray = validate;
}

int32_t WMLittleArrayControl::shownValue() const {
  zor::ui::Stepper* s = GetStepper();
  return s ? s->intValue() : 0;
}

bool WMLittleArrayControl::SetExternalValueToUI(const void* value, int) {
  if (!value) return false;
  int32_t v;
  std::memcpy(&v, value, 4);
  if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(v);
  // A value pushed in from the field becomes the one that a refused click returns to, and the one
  // the next click is compared with.
  lastValue = v;
  return true;
}

bool WMLittleArrayControl::SetControlValueToUI() {
  LittleArray::SetControlValueToUI();
  lastValue = shownValue();
  BaseControl::SimulationUIEventHandler();
  return true;
}

bool WMLittleArrayControl::InvalidateRelateControlData() {
  // Stops at the first field that fails, so the user sees one alert at a time. Tags with no
  // control in the panel are skipped.
  for (const int32_t* const* p = ControlValidateArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateData()) return false;
  return true;
}

bool WMLittleArrayControl::InvalidateRelateControlDataAndReturnError() {
  for (const int32_t* const* p = ControlValidateArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateDataAndReturnError()) return false;
  return true;
}

int WMLittleArrayControl::DoControlUpdateConstrain() {
  const int32_t v = shownValue();
  // While a related field holds bad data the stepper does not overwrite it. The quiet check is
  // used, since this is no place for an alert.
  if (!InvalidateRelateControlDataAndReturnError()) return 0;
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (list && list[0] && ctrlParentPanelPtr)
    if (auto* field = dynamic_cast<WMTextEditCtrl*>(ctrlParentPanelPtr->GetPanelControl(list[0])))
      field->ShowText(FieldText(v).substr(0, field->GetEditMaxLength()));
  return DoBaseControlUpdateConstrain();
}

void WMLittleArrayControl::RequestControlAction(zor::ui::View*) {
  // By the time of the action the view already shows the new number; lastValue still has the one
  // from before the click.
  const int32_t v = shownValue();
  if (!InvalidateRelateControlData()) {
    // The field's alert was shown; the stepper keeps its value.
    if (zor::ui::Stepper* s = GetStepper()) s->setIntValue(lastValue);
    return;
  }
  const bool inRange = littleArrayIniDataPtr && v >= littleArrayIniDataPtr->minValue &&
                       v <= littleArrayIniDataPtr->maxValue;
  // A click at the end of the range leaves the number where it was, so it beeps and sends no
  // event.
  if (inRange && v != lastValue) {
    SetExternalValueToUI(&v, 4);
    UIEventHandler();
    lastValue = v;
  } else {
    zor::ui::beep();
  }
}

int WMLittleArrayControl::GetSummaryText(SummaryDictionary*, SummaryOrder*) { return 0; }

// ---------------------------------------------------------------------------
// Radio button

void WMRadioButton::CreateControl(zor::ui::View* button, RadioButtonIniData* iniData,
                                  const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                  const int32_t* const* validate) {
  RadioButton::CreateControl(button, iniData, constrain, access, user);
  validateControlArray = validate;
}

bool WMRadioButton::ValidateConstrains() {
  for (const int32_t* const* p = validateControlArray; p && *p; ++p)
    if (BaseControl* c = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelControl(*p) : nullptr)
      if (!c->InvalidateData()) return false;
  return true;
}

bool WMRadioButton::UIEventHandler() {
  zor::ui::Button* button = GetButton();
  if (!button) return true;
  // The data block still holds the state from before the click. If the button agrees with it, the
  // click changed nothing and no event is sent.
  const int32_t shown = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr->intValue() : 0;
  if (button->state() == shown) return true;
  // The related fields are checked before the choice changes, so a field with bad data is not left
  // behind by switching away from it.
  if (ValidateConstrains()) return RadioButton::UIEventHandler();
  // Undo the click; from 10.8 on the partner button is put back too.
  button->setState(shown);
  if (SystemVersionCode() >= 0x1080)
    if (RadioButton* other = GetAnotherRadioCtrlFromGroup(); other && other != this)
      if (zor::ui::Button* b = other->GetButton()) b->setState(shown ? 0 : 1);
  return false;
}

bool WMRadioButton::SimulationUIEventHandler() {
  const int tag = ControlPtr ? ControlPtr->tag() : 0;
  // From 10.8 on, the buttons with these two tags ignore simulated events and simply report
  // success; real clicks still go through UIEventHandler.
  if ((tag == 1001 || tag == 1005) && SystemVersionCode() >= 0x1080) return true;
  return RadioButton::SimulationUIEventHandler();
}

// ---------------------------------------------------------------------------
// Colour

void WMColorSelectCtrl::CreateControl(zor::ui::View* well, const ConstrainArray* constrain,
                                      const AccessInfo* access) {
  BaseControl::CreateControl(well);
  StoreRecords(constrain, access, nullptr);
}

bool WMColorSelectCtrl::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  // Starts from the colour the well shows, so strColor_ is set before the first pick.
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(ControlPtr)) strColor_ = well->color();
  return true;
}

void WMColorSelectCtrl::RequestControlAction(zor::ui::View* sender) {
  // The new colour is stored before the event, so handlers called by it read the current choice.
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(sender)) strColor_ = well->color();
  UIEventHandler();
}

void WMColorSelectCtrl::setStrColor(const zor::ui::Color& color) {
  // Stored even when there is no well, so the control still answers with the right colour.
  strColor_ = color;
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(ControlPtr)) well->setColor(color);
}

bool WMColorSelectCtrl::SetUIValueToIniData() {
  setStrColor(zor::ui::Color::standardBlue());
  return true;
}

bool WMColorSelectCtrl::SetDefaultValueToUI() {
  setStrColor(zor::ui::Color::standardBlue());
  return true;
}

// ---------------------------------------------------------------------------
// Font list and size

void WMFontListCtrl::addStringToFontList(const std::string& ppdFont) {
  // Different PPD fonts can share a display name; only the first is kept. This also stops the
  // array from growing if the menu is filled again, since the array is not cleared there.
  const std::string name = WaterMarkDisplayNameForPPDFont(ppdFont);
  for (const auto& n : FontNameArrayRef)
    if (n == name) return;
  FontNameArrayRef.push_back(name);
}

bool WMFontListCtrl::InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  if (!popup->hasMenu()) return false;
  popup->removeAllItems();
  if (ppd && ppd->num_fonts > 0) {
    for (int i = 0; i < ppd->num_fonts; ++i)
      if (ppd->fonts[i]) addStringToFontList(PPDTextToUTF8(ppd->fonts[i]));
  } else {
    // Without fonts in the PPD the list still offers one, so the menu is not left empty.
    addStringToFontList("Courier");
  }
  for (size_t i = 0; i < FontNameArrayRef.size(); ++i) {
    std::string title = LocalizedStringOrNoTranslation(bundle, FontNameArrayRef[i].c_str(), std::string());
    // Fonts without an entry in the strings table appear under their display name. The item keeps
    // the untranslated name beside the title.
    if (title == kNoTranslation) title = FontNameArrayRef[i];
    popup->addItemWithTitle(title);
    if (zor::ui::MenuItem* item = popup->itemAtIndex(static_cast<int>(i)))
      item->representedObject = FontNameArrayRef[i];
  }
  return true;
}

bool WMFontListCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  // The searches below read the menu and FontNameArrayRef, so both must have been filled by then.
  const bool ok = PopupControl::InitializeCtrl(bundle, ppd);
  if (!listctrlIniDataPtr) return ok;
  // Defaults count from 1, so item i is stored as i + 1, and the first font remains the default
  // when no search succeeds.
  uint32_t def = 1;
  bool japanese = false;
  if (watermark_edition::kJapaneseDefaultFont) {
    // A Japanese font of the list, named as the strings table translates
    // the table's display names, is the default font.
    zor::ui::PopUpButton* popup = GetPopUpButton();
    // The break below leaves only the inner loop; the test of japanese in this condition is what
    // ends the outer one.
    for (int i = 0; popup && i < popup->numberOfItems() && !japanese; ++i)
      for (const auto& row : WaterMarkFontTable())
        if (std::string(row.columns[kWaterMarkFontType]) == kJapaneseFont &&
            popup->itemTitleAtIndex(i) ==
                LocalizedStringOrNoTranslation(pluginBundle.get(), row.columns[kWaterMarkDisplayFontName],
                                               std::string())) {
          def = static_cast<uint32_t>(i) + 1;
          japanese = true;
          break;
        }
  }
  // The PPD's own default counts only when no Japanese font was chosen. It has to equal an entry
  // of FontNameArrayRef exactly, otherwise def stays 1.
  if (!japanese && ppd) {
    if (ppd_attr_t* attr = ppdFindAttr_ALT(ppd, "DefaultFont", nullptr); attr && attr->value) {
      const std::string value = PPDTextToUTF8(attr->value);
      for (size_t i = 0; i < FontNameArrayRef.size(); ++i)
        if (FontNameArrayRef[i] == value) {
          def = static_cast<uint32_t>(i) + 1;
          break;
        }
    }
  }
  listctrlIniDataPtr->defaultValue = def;
  return ok;
}

bool WMFontListCtrl::UIEventHandler() {
  if (WatermarkEditPanel* w = EditWindow(this))
    if (BaseControl* preview = w->getWMViewCtrlPtr()) preview->Update();
  return PopupControl::UIEventHandler();
}

int WMFontListCtrl::getFontType() const {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return 0;
  const std::string title = popup->titleOfSelectedItem();
  for (const auto& row : WaterMarkFontTable()) {
    // The menu may show either the translated or the plain display name, so the title is compared
    // with both.
    if (title != LocalizedStringOrNoTranslation(pluginBundle.get(), row.columns[kWaterMarkDisplayFontName],
                                                std::string()) &&
        title != row.columns[kWaterMarkDisplayFontName])
      continue;
    const std::string type = row.columns[kWaterMarkFontType];
    // 2 stands for a Japanese font and 1 for an English one; 0 means that no row matched or that
    // there is no menu.
    if (type == kJapaneseFont) return 2;
    if (type == kEnglishFont) return 1;
  }
  return 0;
}

namespace {
class WMFontSizeTextEditFormatter : public WMTextEditFormatter {
 protected:
  // Lets the same size through again, so each formatter call with a valid size reaches the
  // stepper.
  bool TakesRepeats() const override { return true; }
};
}  // namespace

std::shared_ptr<WMTextEditFormatter> WMFontSizeTextEditCtrl::MakeFormatter() {
  return std::make_shared<WMFontSizeTextEditFormatter>();
}

int WMFontSizeTextEditCtrl::OnRawKeyUp(const char* text) {
  // No range test here: the formatter calls this only after IsNumberValid accepted the text. The
  // size has a stepper but no slider to update.
  const int32_t v = DecimalInt(text ? text : "");
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

bool WMFontSizeTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  zor::ui::TextField* field = GetTextField();
  const std::string text = field ? field->stringValue() : std::string();
  const int32_t v = DecimalInt(text);
  // The size limits are tested before the general check; 7 and 600 themselves are allowed. An
  // empty field reads as 0 and is refused here as well.
  if (v < 7 || v > 600) {
    ShowErrMsg();
    return false;
  }
  return WMTextEditCtrl::InvalidateData();
}

// ---------------------------------------------------------------------------
// Position fields

bool WMPositionRange(WatermarkEditPanel* window, int positionType, bool inches, int32_t* bound) {
  // Without the main panel behind the edit window no paper size can be had; the answer is false
  // and the caller keeps the range it has.
  auto* panel = window ? dynamic_cast<WaterMarkPanel*>(window->GetParentWnd()) : nullptr;
  if (!panel || !bound) return false;
  WMPaperRect paper;
  panel->PMGetPhysicalPaperSize(&paper);
  // Position type 0 runs along the width and type 1 along the height; orientations 2 and 4 swap
  // the two. Any other orientation gives no range.
  const unsigned o = panel->getOrientation();
  float extent;
  if (o == 1 || o == 3)
    extent = static_cast<float>(positionType == 0 ? paper.width() : paper.height());
  else if (o == 2 || o == 4)
    extent = static_cast<float>(positionType == 0 ? paper.height() : paper.width());
  else
    return false;
  if (positionType != 0 && positionType != 1) return false;
  // Half the paper's extent, from points to inches at 72 to the inch. A width of 595 points is
  // about 8.26 inches, so the bound is 41 tenths of an inch or 105 millimetres. The cast
  // truncates, with 0.05 added beforehand.
  const float i = extent / 72.0f;
  *bound = inches ? static_cast<int32_t>((i * 0.5f + 0.05f) * 10.0f) : static_cast<int32_t>(i * 25.4f * 0.5f + 0.05f);
  return true;
}

void WMPositionTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                           const ConstrainArray* constrain, const AccessInfo* access,
                                           const char* user, TextEditFilterData* filter, int positionType,
                                           bool inches) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  wmPositionType = positionType;
  inches_ = inches;
}

bool WMPositionTextEditCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  int32_t bound = 0;
  // The range runs equally far both ways from the centre and is set before the base setup, which
  // hands its address to the formatter.
  if (WMPositionRange(EditWindow(this), wmPositionType, inches_, &bound)) wmEditValueRangeData = {-bound, bound};
  return WMTextEditCtrl::InitializeCtrl(bundle, ppd);
}

int32_t WMPositionTextEditCtrl::ValueOf(const std::string& text) const {
  if (!inches_) return DecimalInt(text);
  // Inches are handled as whole tenths, so "1.5" is 15. Rounding makes up for a product that falls
  // just short of a whole number.
  return static_cast<int32_t>(std::lround(std::strtod(text.c_str(), nullptr) * 10));
}

std::string WMPositionTextEditCtrl::TextOf(int32_t value) const {
  if (!inches_) return std::to_string(value);
  // The sign is written separately, because -5 / 10 is 0 in integers and would lose it: -5 becomes
  // "-0.5".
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
    if (t.front() == '.' || t.back() == '.') return false;
    const size_t dot = t.find('.');
    // Only one point is allowed, with exactly one digit after it: "1.5" passes, "1.25" and "1.5.2"
    // do not.
    if (dot != std::string::npos && (t.find('.', dot + 1) != std::string::npos || dot + 2 != t.size()))
      return false;
  }
  // A lone minus would read as 0 and pass the range test.
  if (t == "-") return false;
  const int32_t v = ValueOf(t);
  if (t[0] == '-') {
    // Minus zero is refused ("-0", "-0.0"); "-.5" is a value.
    const double magnitude = std::strtod(t.c_str() + 1, nullptr);
    if (magnitude == 0) return false;
  }
  return v >= wmEditValueRangeData.minValue && v <= wmEditValueRangeData.maxValue;
}

int WMPositionTextEditCtrl::OnRawKeyUp(const char* text) {
  // Kept as typed, because the hidden field for the other unit converts from this text in its
  // Update.
  lastText_ = text ? text : "";
  const int32_t v = ValueOf(lastText_);
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

int WMPositionTextEditCtrl::Update() {
  // Only a hidden field is refreshed. Entry 1 of its update list is the matching field in the
  // other unit, whereas for plain number fields that entry is the slider.
  if (!ControlPtr || !ControlPtr->isHidden()) return 0;
  auto* other = dynamic_cast<WMPositionTextEditCtrl*>(UpdateEntry(1));
  if (!other) return 0;
  const std::string& t = other->lastText();
  const double value = std::strtod(t.c_str(), nullptr);
  const bool negative = !t.empty() && t[0] == '-';
  int32_t n;
  if (inches_) {
    // Hundredths of an inch, then tenths rounded half up.
    const long h = std::lround(value * 10 / static_cast<double>(2.54f));
    // 25 millimetres is 98 hundredths, and (98 + 5) / 10 is 10, shown as "1.0". The sign is left
    // out so that negative values round the same way.
    n = static_cast<int32_t>((std::labs(h) + 5) / 10);
  } else {
    // Tenths of a millimetre, then whole ones: 1.5 inches is 381, and (381 + 5) / 10 gives 38.
    const long d = std::lround(value * static_cast<double>(25.4f) * 10);
    n = static_cast<int32_t>((std::labs(d) + 5) / 10);
  }
  // n is a magnitude here, so limiting it to the upper bound covers negative values too, as the
  // range is symmetric.
  n = std::min(n, wmEditValueRangeData.maxValue);
  n = std::max(n, 0);
  std::string text = inches_ ? std::to_string(n / 10) + "." + std::to_string(n % 10) : std::to_string(n);
  // Zero gets no minus, since IsNumberValid refuses minus zero.
  if (negative && n != 0) text = "-" + text;
  ShowText(text);
  return 0;
}

void WMPositionTextEditCtrl::ShowErrMsg() {
  if (!textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey) return;
  std::string message = Localized(this, textEditFilterDataPtr->errorMessageKey);
  const int32_t n = wmEditValueRangeData.minValue < 0 ? -wmEditValueRangeData.minValue : wmEditValueRangeData.minValue;
  const std::string number = inches_ ? std::to_string(n / 10) + "." + std::to_string(n % 10) : std::to_string(n);
  // The translated message has to contain "-[n]" and, after it, "[n]". With a bound of 43 tenths,
  // "-[n] to [n]" becomes "-4.3 to 4.3". If either is missing, the message is shown unaltered.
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
  if (littleArrayIniDataPtr && WMPositionRange(EditWindow(this), wmPositionType, inches_, &bound)) {
    // The limits are written into the record itself before the base setup, and
    // RequestControlAction later tests clicks against the same record.
    littleArrayIniDataPtr->minValue = -bound;
    littleArrayIniDataPtr->maxValue = bound;
  }
  return LittleArray::InitializeCtrl(bundle, ppd);
}

std::string WMPositionLittleArrayControl::FieldText(int32_t value) const {
  if (!inches_) return std::to_string(value);
  // Has to give the same form as the field's TextOf, sign included, or the field would refuse what
  // its stepper wrote.
  const int32_t a = value < 0 ? -value : value;
  return (value < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

// ---------------------------------------------------------------------------
// Picture chooser

void WMEditWndChooseFileBut::CreateControl(zor::ui::View* view, const ConstrainArray* constrain,
                                           zor::ui::Window* window, const char* titleKey) {
  BaseButton::CreateControl(view, titleKey);
  StoreRecords(constrain, nullptr, nullptr);
  parentWindow = window;
  imageLocaltion.clear();
}

bool WMEditWndChooseFileBut::UIEventHandler() {
  zor::ui::OpenPanel panel;
  const char* home = std::getenv("HOME");
  panel.setDirectory(home ? home : "");
  panel.setAllowedFileTypes({"tiff", "tif", "jpg", "jpeg", "jpe", "gif", "bmp", "BMPf"});
  panel.setCanChooseFiles(true);
  // The callback refers to the local panel, so it has to run before this method returns.
  panel.beginSheetModalForWindow(parentWindow, [this, &panel](int code) { openPanelDidEnd(code, panel.path()); });
  return true;
}

void WMEditWndChooseFileBut::openPanelDidEnd(int returnCode, const std::string& path) {
  // Cancelling leaves the earlier picture in place.
  if (returnCode != zor::ui::kModalResponseOK) return;
  // The path field holds 254 bytes of UTF-8: a longer path is refused
  // whole, never cut inside a character.
  if (path.size() >= 255 || !zor::text::IsValidUTF8(path)) return;
  imageLocaltion = path;
  // The path is stored first because the preview is refreshed in this call; the event follows only
  // if there is a parent window.
  if (setImageByLocation()) BaseControl::UIEventHandler();
}

bool WMEditWndChooseFileBut::setImageByLocation() {
  if (!parentWindow) return false;
  if (WatermarkEditPanel* w = EditWindow(this))
    if (BaseControl* preview = w->getWMViewCtrlPtr()) preview->Update();
  return true;
}

bool WMEditWndChooseFileBut::setExternalValueToData(const void* value, int size, int) {
  imageLocaltion.clear();
  // The length comes from size, so the value needs no terminator. The cut to 254 bytes then
  // matches the longest path the chooser accepts.
  if (value && size > 0) imageLocaltion.assign(static_cast<const char*>(value), static_cast<size_t>(size));
  imageLocaltion = zor::text::CutUTF8(imageLocaltion.c_str(), 254);
  return true;
}

bool WMEditWndChooseFileBut::SetDefaultValueToUI() {
  // The default is no picture at all, which is why the path is emptied and not replaced by some
  // file.
  imageLocaltion.clear();
  return true;
}

int WMEditWndChooseFileBut::Update() {
  WatermarkEditPanel* w = EditWindow(this);
  // In text mode the chosen picture has no effect on the preview, so nothing is redrawn.
  if (w && w->textPictureIndex() == 1) setImageByLocation();
  return 0;
}

}  // namespace ZOR_PLUGIN_NS
