// The edit window's font list (from the PPD and the font table) and
// font-size field.

#include "WMEditControls.h"

#include "CommonSource/PDEBase/PPDAccess.h"
#include "WMEditSupport.h"
#include "WMTables.h"

namespace watermark {

using wmedit::EditWindow;
using wmedit::DecimalInt;

// Turns a PPD font name into its display name and appends that only if it is new. Two PPD fonts
// with the same display name therefore share one entry, and the order of first appearance becomes
// the order of the menu.
void WMFontListCtrl::addStringToFontList(const std::string& ppdFont) {
  const std::string name = WaterMarkDisplayNameForPPDFont(ppdFont);
  for (const auto& n : FontNameArrayRef)
    if (n == name) return;
  FontNameArrayRef.push_back(name);
}

// A missing popup counts as success with nothing to fill, while a popup without a menu is reported
// as failure.
bool WMFontListCtrl::InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  if (!popup->hasMenu()) return false;
  // Only the menu is emptied. FontNameArrayRef keeps its names, and the duplicate test in
  // addStringToFontList stops a second run from doubling them.
  popup->removeAllItems();
  if (ppd && ppd->num_fonts > 0) {
    for (int i = 0; i < ppd->num_fonts; ++i)
      if (ppd->fonts[i]) addStringToFontList(PPDTextToUTF8(ppd->fonts[i]));
  } else {
    // Without a PPD, or with one that lists no fonts, the menu still gets one entry.
    addStringToFontList("Courier");
  }
  for (size_t i = 0; i < FontNameArrayRef.size(); ++i) {
    std::string title = LocalizedStringOrNoTranslation(bundle, FontNameArrayRef[i].c_str(), std::string());
    if (title == kNoTranslation) title = FontNameArrayRef[i];
    popup->addItemWithTitle(title);
    // The item carries the untranslated display name beside its visible title, so the choice can
    // be identified whatever the language of the interface.
    if (zor::ui::MenuItem* item = popup->itemAtIndex(static_cast<int>(i)))
      item->representedObject = FontNameArrayRef[i];
  }
  return true;
}

bool WMFontListCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  const bool ok = PopupControl::InitializeCtrl(bundle, ppd);
  if (!listctrlIniDataPtr) return ok;
  // The default counts from 1, so index 2 in the list is stored as 3, and 1 stands for the first
  // font.
  uint32_t def = 1;
  bool japanese = false;
  if (Edition().japaneseDefaultFont) {
    // A Japanese font of the list, named as the strings table translates
    // the table's display names, is the default font.
    zor::ui::PopUpButton* popup = GetPopUpButton();
    // Reads the titles back from the menu, which must be filled by now. The break below leaves
    // only the inner loop; the japanese flag ends this one, so the first matching item wins.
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
  // The PPD is asked only when no Japanese font was found. A missing DefaultFont, or a value equal
  // to no list entry, leaves the first font as default.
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

// Returns 2 for a Japanese font, 1 for an English one and 0 when there is no popup or no typed
// match.
int WMFontListCtrl::getFontType() const {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return 0;
  const std::string title = popup->titleOfSelectedItem();
  for (const auto& row : WaterMarkFontTable()) {
    // Both spellings are compared because InitializeMenu shows the plain display name where the
    // strings table has no translation.
    if (title != LocalizedStringOrNoTranslation(pluginBundle.get(), row.columns[kWaterMarkDisplayFontName],
                                                std::string()) &&
        title != row.columns[kWaterMarkDisplayFontName])
      continue;
    const std::string type = row.columns[kWaterMarkFontType];
    if (type == kJapaneseFont) return 2;
    if (type == kEnglishFont) return 1;
  }
  return 0;
}

namespace {
class WMFontSizeTextEditFormatter : public WMTextEditFormatter {
 protected:
  // Makes the formatter pass on a valid size even when it equals the last one, which the base
  // formatter would skip.
  bool TakesRepeats() const override { return true; }
};
}  // namespace

std::shared_ptr<WMTextEditFormatter> WMFontSizeTextEditCtrl::MakeFormatter() {
  return std::make_shared<WMFontSizeTextEditFormatter>();
}

// Unlike the base version this sets only the stepper, entry 0 of the update list, and makes no
// range test of its own.
int WMFontSizeTextEditCtrl::OnRawKeyUp(const char* text) {
  const int32_t v = DecimalInt(text ? text : "");
  if (BaseControl* stepper = UpdateEntry(0)) stepper->SetExternalValueToUI(&v, 4);
  BaseControl::DoControlUpdateConstrain();
  return 0;
}

// The limits are fixed here: 6 is refused, while 7 and 600 go on to the base check of width and
// characters. Returning before that check keeps a bad size from raising two messages. A hidden or
// disabled field passes untested.
bool WMFontSizeTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  zor::ui::TextField* field = GetTextField();
  const std::string text = field ? field->stringValue() : std::string();
  const int32_t v = DecimalInt(text);
  if (v < 7 || v > 600) {
    ShowErrMsg();
    return false;
  }
  return WMTextEditCtrl::InvalidateData();
}

}  // namespace watermark
