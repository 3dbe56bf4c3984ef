// The edit window's text fields: the name, the watermark text and the
// picture name, with their formatters and the display-width rule.

#include "WMEditControls.h"

#include "CommonSource/PDEBase/ImageConvert.h"
#include "WMEditSupport.h"
#include "platform/text/Text.h"

namespace watermark {

using wmedit::kStringTooLong;
using wmedit::EditWindow;
using wmedit::Localized;

// The result is a count of display columns, not bytes, and the formatters below hold it against
// the field's maximum width. With utf8DisplayWidth on, "aé漢" gives 1 + 2 + 2 = 5, and a character
// outside the BMP gives 4, because it takes two UTF-16 units.
int WMDisplayWidth(const std::string& text) {
  if (!Edition().utf8DisplayWidth) return GetStringLength(text);
  // 1 per UTF-16 unit that is one byte in UTF-8, else 2.
  std::u16string units;
  // Text that is not valid UTF-8 is given two columns per byte, so 10 such bytes count as 20. That
  // is at least as wide as the same number of bytes could be if they were readable.
  if (!zor::text::UTF8ToUTF16(text, &units)) return static_cast<int>(text.size()) * 2;
  int width = 0;
  for (char16_t u : units) width += u < 0x80 ? 1 : 2;
  return width;
}

// ---- Formatters ----

bool WMPlainTextFormatter::isPartialStringValid(const std::string& partial, std::string*, std::string* error) {
  // Each character must pass the key filter: judged per UTF-16 unit.
  std::u16string units;
  // A failed conversion leaves ok false, which skips both the key filter and the width test, so
  // unreadable input is refused in the same way as text that is too long. Empty text has no units
  // to filter.
  bool ok = zor::text::UTF8ToUTF16(partial, &units);
  for (size_t i = 0; ok && i < units.size(); ++i) ok = ISWordValid(&units[i], &GetFilterData()->keyFilter) != 0;
  if (ok && static_cast<uint32_t>(WMDisplayWidth(partial)) <= GetMaxLength()) return true;
  if (error) *error = kStringTooLong;
  zor::ui::beep(kStringTooLong);
  return false;
}

// The control is kept beside the filter so that getObjectValue can pass the typed text to it.
// Returning this lets a caller chain the call on a new formatter.
WMStrTextEditFormatter* WMStrTextEditFormatter::initWithFilter(const TextEditFilterData* filter, uint32_t maxlength,
                                                               WMStrTextEditCtrl* brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  BrotherContrl = brother;
  return this;
}

// This is the path by which typed text reaches the control: the field receives its value through
// object, and OnRawKeyUp stores the same text as currentStr. Without a control the conversion is
// refused and object stays untouched.
bool WMStrTextEditFormatter::getObjectValue(std::string* object, const std::string& string, std::string*) {
  if (!BrotherContrl) return false;
  if (object) *object = string;
  BrotherContrl->OnRawKeyUp(string.c_str());
  return true;
}

// ---- Fields ----

namespace {

// The plain formatter (the edition's width rule) on a field with a filter
// and an initial record; YES also when there is nothing to attach.
bool AttachPlainFormatter(TextEditCtrl* control) {
  zor::ui::TextField* field = control->GetTextField();
  TextEditFilterData* filter = control->GetTextEditFilterData();
  TextEditIniData* ini = control->GetTextEditIniData();
  // The width limit comes from the initial record and the key filter from the filter data, so a
  // formatter cannot be set up when one of them is missing. The field then accepts its text
  // unformatted, which is not treated as a failure.
  if (!field || !filter || !ini) return true;
  auto formatter = std::make_shared<WMPlainTextFormatter>();
  formatter->initWithFilter(filter, ini->maxWidth);
  field->setFormatter(formatter);
  return true;
}

}  // namespace

void WMNameTextEditCtrl::CreateControl(zor::ui::View* field, TextEditIniData* iniData,
                                       const ConstrainArray* constrain, const AccessInfo* access, const char* user,
                                       TextEditFilterData* filter, const char* defaultKey) {
  TextEditCtrl::CreateControl(field, iniData, constrain, access, user, filter);
  // This holds a localization key, not the text to show; SetDefaultValueToUI translates it. The
  // null test is needed because a std::string must not be built from a null pointer.
  defaultText = defaultKey ? defaultKey : "";
}

bool WMNameTextEditCtrl::InitializeCtrlFormat() { return AttachPlainFormatter(this); }

std::string WMNameTextEditCtrl::shownText() const {
  zor::ui::TextField* field = GetTextField();
  return field ? field->stringValue() : std::string();
}

// A name is required. A control without a field reads as empty through shownText and is refused
// too. The base class check runs only once there is a name.
bool WMNameTextEditCtrl::InvalidateData() {
  GetValueFromUI();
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
  // Passing this is what sets the field apart from those using AttachPlainFormatter: the formatter
  // reports each converted text back to this control.
  formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth, this);
  field->setFormatter(formatter);
  return true;
}

int WMStrTextEditCtrl::OnRawKeyUp(const char* text) {
  // currentStr has to be set before the two calls below, since GetValueFromUI builds the record
  // from it and does not read the field. The cut leaves room for a terminator in a block of
  // kTextBlockSize bytes, and a null text counts as empty.
  currentStr = zor::text::CutUTF8(text ? text : "", kTextBlockSize - 1);
  BaseControl::UIEventHandler();
  GetValueFromUI();
  return 0;
}

// The record is cleared before the width is tested, so deleting all the text leaves an empty
// record instead of the previous text. ctrlDataSize receives the display width, not the byte
// count. If one of the four pointers is missing, the record is returned as it was.
UIDataBlk* WMStrTextEditCtrl::GetValueFromUI() {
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
  // The text is required only while the edit window is set to a text watermark, index 0. A picture
  // watermark may leave it empty, and without an edit window the test is skipped.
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
  // Empty text leaves the field alone, so a default text already shown there is not wiped.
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

bool WMPictureNameEditCtrl::InitializeCtrlFormat() { return AttachPlainFormatter(this); }

bool WMPictureNameEditCtrl::InvalidateData() {
  WatermarkEditPanel* w = EditWindow(this);
  WMEditWndChooseFileBut* chooser = w ? w->getChooseFileButPtr() : nullptr;
  if (!chooser || !zor::text::IsValidUTF8(chooser->imagePath())) return true;
  // The picture is loaded as a trial only when the window is set to a picture watermark, index 1.
  // A text watermark can therefore be accepted while it still carries the path of a picture that
  // no longer loads.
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
  // Each "/" starts the name afresh, so the last part remains: "/pics/a:b.png" ends as "a/b.png".
  // A path that ends in "/" gives an empty name.
  for (char c : chooser->imagePath()) {
    if (c == '/') name.clear();
    else name += c == ':' ? '/' : c;
  }
  if (zor::ui::TextField* field = GetTextField()) field->setStringValue(zor::text::CutUTF8(name, 255));
  return 0;
}

}  // namespace watermark
