/*
 * Drives the watermark pane: a menu of "None" and the stored watermarks, and the controls and
 * buttons that act on it. Record i sits at menu index i + 1 and has the value i + 2, with value 1
 * for "None"; the conversions below depend on this. New and Edit set the edit window's status and
 * then activate it, while Delete takes out the menu item and then the panel's record. The print
 * settings hold the watermark's name, not its number, so reading them back means decoding the name
 * and searching the panel's arrays for it.
 */
#include "WMControls.h"

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "CommonSource/PDEBase/Utility.h"
#include "WMEditWindow.h"
#include "WaterMarkPanel.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace watermark {

namespace {

const char* const kWMListItems[] = {"Watermark option None", nullptr};
const char* const kWMOptionItems[] = {"Watermark Print in Foreground", "Watermark Print in Background", nullptr};

// "None" (value 1) disables Edit and Delete; the other values list nothing.
const int32_t kEditTag = kWMTagEdit;
const int32_t kDeleteTag = kWMTagDelete;
// The table holds addresses of tags, not the tags themselves, which is why the two tags are named
// constants; nullptr ends the list.
const int32_t* const NoneCnstrnArray[] = {&kEditTag, &kDeleteTag, nullptr};
const ControlIDList kWMListDisable[] = {NoneCnstrnArray};

constexpr int kMaxMenuItems = 255;

}  // namespace

ListCtrlIniData wmLboxIniData = {0, 1, -1, kWMListItems};
const ConstrainArray wmLboxCnstrnInfoPtr = {{kWMListDisable, nullptr, nullptr, nullptr}};
ListCtrlIniData wmWndOptionLCtrlIniDataBlock = {0, 1, -1, kWMOptionItems};
CheckBoxCtrlIniData wmWndCboxIniData = {0, 0, -1, "WM Print on Page 1 only String"};

// The access records name keys under the edition's prefix: made on first
// use, once the plug-in has set its edition.
const AccessInfo& wmWndLCtrlAccessInfo() {
  // The record refers to the characters of key, so key must be static as well and be built before
  // info.
  static const std::string key = WMTicketKey("WMARKNameTicket");
  static const AccessInfo info = {kAccessTypeNumber, 0, key.c_str(), nullptr};
  return info;
}

const AccessInfo& wmWndOptionLCtrlAccessInfo() {
  static const std::string key = WMTicketKey("WMARKOptionsTicket");
  static const AccessInfo info = {kAccessTypeNumber, 0, key.c_str(), nullptr};
  return info;
}

const AccessInfo& wmWndCboxAcssInfo() {
  static const std::string key = WMTicketKey("WMARKOnlyFirstTicket");
  static const std::string prefKey = WMTicketKey("WMARKOnlyFirstCboxReference");
  static const AccessInfo info = {kAccessTypeNumber, 0, key.c_str(), prefKey.c_str()};
  return info;
}

// ---------------------------------------------------------------------------
// Text forms of a name in the print settings

std::string WMUnescapeText(const std::string& text) {
  // Each group is a slash and one to three decimal digits, so "/87/77" gives "WM". One bad group,
  // such as "/300" or a slash with no digit, makes the whole text come back unchanged, never half
  // decoded.
  if (text.size() < 2 || text[0] != '/') return text;
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '/') return text;
    size_t j = i + 1;
    int value = 0;
    while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9') value = value * 10 + (text[j++] - '0');
    if (j == i + 1 || value > 255) return text;
    out.push_back(static_cast<char>(value));
    i = j;
  }
  return out;
}

std::string WMHexText(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned: a signed byte from 0x80 up would shift to a negative index
  // into kDigits. 0xE9 gives "e9".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0x0F]);
  }
  return out;
}

std::string WMUnhexText(const std::string& text) {
  // Digits are read in pairs, so "574d" gives "WM"; an odd length cannot be such a text.
  // Upper-case digits are accepted too, although WMHexText writes lower case.
  if (text.empty() || text.size() % 2) return text;
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return text;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

// ---------------------------------------------------------------------------
// WMListCtrl

void WMListCtrl::CreateControl(zor::ui::View* view, ListCtrlIniData* iniData, const ConstrainArray* constrain,
                               const AccessInfo* access, const char* summaryKey, const char* user) {
  PopupControl::CreateControl(view, iniData, constrain, access, user);
  // Only the key is kept; it is translated when the summary is built.
  summarytextRef = summaryKey ? summaryKey : "";
}

WaterMarkPanel* WMListCtrl::panel() const { return dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr); }

int WMListCtrl::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  (void)dict;
  (void)order;
  // The plain list adds no summary line; WMOptionListCtrl overrides this to add one.
  return 0;
}

// ---------------------------------------------------------------------------
// WMOptionListCtrl

bool WMOptionListCtrl::InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) {
  (void)bundle;
  (void)ppd;
  zor::ui::PopUpButton* popup = GetPopUpButton();
  WaterMarkPanel* p = panel();
  if (!popup || !p) return true;
  popup->removeAllItems();
  // "None" must go in first, because the names that follow rely on being one place behind their
  // menu index.
  popup->addItemWithTitle(p->localized(kWMListItems[0]));
  const WMArray& names = p->getWaterMarkNameArrayRef();
  for (size_t i = 0; i < names.size(); ++i) popup->addItemWithTitle(names[i]);
  for (int i = 0; i < popup->numberOfItems(); ++i)
    if (zor::ui::MenuItem* item = popup->itemAtIndex(i)) item->representedObject = std::to_string(i);
  DoProductTypeUpdate();
  return true;
}

bool WMOptionListCtrl::DoProductTypeUpdate() {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  WaterMarkPanel* p = panel();
  // Only product type 0 greys out picture watermarks (type "1"). Record i is menu item i + 1, and
  // "None" stays enabled. GetValueToPreset turns down the same combination when it comes from
  // saved settings.
  if (!popup || !p || p->GetProductsType() != 0) return true;
  const WMArray& types = p->getWaterMarkTypeArrayRef();
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == "1") popup->setItemEnabled(static_cast<int>(i) + 1, false);
  return true;
}

bool WMOptionListCtrl::addItem(const std::string& name) {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  // The count before adding is also the index of the new item. A menu with no items at all lacks
  // "None", and adding to it would break the numbering.
  const int n = popup->numberOfItems();
  if (n < 1 || n > kMaxMenuItems) return true;
  popup->addItemWithTitle(name);
  if (zor::ui::MenuItem* item = popup->itemAtIndex(n)) item->representedObject = std::to_string(n);
  popup->selectItemAtIndex(n);
  // Selecting from code is followed by a simulated event, so that dependent controls react as they
  // would to a user's choice. The panel's arrays are not changed here; the caller has to keep them
  // in step.
  SimulationUIEventHandler();
  return true;
}

int WMOptionListCtrl::getCurrentItemCount() const {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  // -1 means there is no menu, as distinct from an empty one.
  return popup ? popup->numberOfItems() : -1;
}

bool WMOptionListCtrl::deleteCurrentItem() {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  // v counts from 1, so a selected index of -1 becomes 0 and fails the range test instead of
  // removing something.
  const int v = popup->indexOfSelectedItem() + 1;
  if (v >= 1 && v <= popup->numberOfItems()) {
    popup->removeItemAtIndex(v - 1);
    SimulationUIEventHandler();
  }
  return true;
}

bool WMOptionListCtrl::deleteItemByIndex(int index) {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  if (index >= 0 && index < popup->numberOfItems()) {
    popup->removeItemAtIndex(index);
    SimulationUIEventHandler();
  }
  return true;
}

bool WMOptionListCtrl::replaceItem(const std::string& name, int index) {
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!popup) return true;
  if (index >= 0 && index < popup->numberOfItems()) {
    // Removing and inserting at the same index keeps the item paired with its record; the
    // selection is set again because the selected item may be the one just removed.
    popup->removeItemAtIndex(index);
    popup->insertItemWithTitle(name, index);
    if (zor::ui::MenuItem* item = popup->itemAtIndex(index)) item->representedObject = std::to_string(index);
    popup->selectItemAtIndex(index);
    SimulationUIEventHandler();
  }
  return true;
}

bool WMOptionListCtrl::ConvertToTickectData(char* buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  WaterMarkPanel* p = panel();
  // The committed value 2 is record 0. "None" gives -1, which counts as success and leaves the
  // buffer untouched.
  const int index = ctrlDataBlkPtr->intValue() - 2;
  if (!p || index < 0 || static_cast<size_t>(index) >= p->WMCount()) return true;
  std::string name = p->getWaterMarkNameArrayRef()[static_cast<size_t>(index)];
  // The m15 printers read the name as hexadecimal digits of its UTF-8 form.
  if (Edition().hexadecimalName) name = WMHexText(name);
  // A long name is shortened to at most kTicketBufferSize - 1 bytes without splitting a UTF-8
  // character. The copy below adds no terminator, so the end of the name depends on what the
  // buffer held before.
  if (name.size() >= kTicketBufferSize) name.resize(zor::text::UTF8PrefixLength(name, kTicketBufferSize - 1));
  std::memcpy(buffer, name.data(), name.size());
  return true;
}

bool WMOptionListCtrl::GetValueToPreset() {
  WaterMarkPanel* p = panel();
  if (!p || !ctrlDataBlkPtr || !ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string stored;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &stored)) return false;
  // The name was written in the library's escaped form (w15) or as
  // hexadecimal digits (m15): read it back before comparing, so a saved
  // choice is found again.
  const std::string name = Edition().hexadecimalName ? WMUnhexText(stored) : WMUnescapeText(stored);
  // An empty name, or one that is no longer in the list, falls back to "None". If a name occurs
  // twice, the first record wins.
  int value = 1;
  const WMArray& names = p->getWaterMarkNameArrayRef();
  for (size_t i = 0; i < names.size() && !name.empty(); ++i)
    if (names[i] == name) {
      value = static_cast<int>(i) + 2;
      break;
    }
  if (value > 1) {
    const size_t i = static_cast<size_t>(value - 2);
    const bool picture = p->getWaterMarkTypeArrayRef()[i] == "1";
    // Leaves before setIntValue, so the value the control had is kept when the product cannot
    // print pictures.
    if (picture && p->GetProductsType() == 0) return false;
    const std::string& path = p->getWaterMarkImagePathArrayRef()[i];
    // A picture whose file can no longer be loaded is replaced by "None"; a record with an empty
    // path is not tested.
    if (picture && !path.empty() && !LoadPicture(path.c_str(), nullptr)) value = 1;
  }
  ctrlDataBlkPtr->setIntValue(value);
  return true;
}

// Judged by the choice on screen, not the committed one, since the summary line also takes the
// title on screen.
bool WMOptionListCtrl::ToGetSummaryText() { return ShownValue() != 1; }

int WMOptionListCtrl::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  WaterMarkPanel* p = panel();
  zor::ui::PopUpButton* popup = GetPopUpButton();
  if (!dict || !order || !p || !popup || !ToGetSummaryText()) return 0;
  const std::string title = p->localized(summarytextRef);
  (*dict)[title] = popup->titleOfSelectedItem();
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// WMCheckBox

bool WMCheckBox::ToGetSummaryText() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  // With "None" shown there is no watermark to limit to the first page, so the check box adds no
  // summary line.
  return p && p->getOptionListCtrlPtr() && p->getOptionListCtrlPtr()->shownValue() != 1;
}

int WMCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  auto* button = dynamic_cast<zor::ui::Button*>(ControlPtr);
  if (!dict || !order || !p || !button || !ToGetSummaryText()) return 0;
  const std::string title = p->localized("WM Print on Page 1 only String");
  (*dict)[title] = p->localized(button->state() ? "On" : "Off");
  order->push_back(title);
  return 0;
}

// ---------------------------------------------------------------------------
// Buttons

bool WMNewButton::UIEventHandler() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  if (!p) return true;
  WMOptionListCtrl* list = p->getOptionListCtrlPtr();
  // The count includes "None": 33 items mean 32 stored watermarks, and the next one is refused.
  // With 32 items one more can still be made.
  if (list && list->getCurrentItemCount() > 32) {
    ShowErrMsg();
    return true;
  }
  if (WatermarkEditPanel* edit = p->getWatermarkEditWnd()) {
    // The status has to be set before the window is activated: 0 for a new watermark, 1 from the
    // Edit button.
    edit->setDlgStatus(0);
    edit->ActivateWindow();
  }
  return true;
}

void WMNewButton::ShowErrMsg() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  if (!p) return;
  zor::ui::Alert alert;
  std::string icon;
  if (zor::Bundle* b = p->bundle(); b && b->resourcePath("AlertIcon.png", "", "", &icon) == zor::noErr)
    alert.setIcon(zor::ui::Image{icon, 0, 0});
  alert.addButtonWithTitle(p->localized("Alert OK Btn"));
  alert.setMessageText("");
  alert.setInformativeText(p->localized("Message115"));
  alert.setInformativeKey("Message115");
  alert.setAlertStyle(zor::ui::AlertStyle::Warning);
  alert.runModal();
}

bool WMEditButton::UIEventHandler() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  if (WatermarkEditPanel* edit = p ? p->getWatermarkEditWnd() : nullptr) {
    edit->setDlgStatus(1);
    edit->ActivateWindow();
  }
  return true;
}

bool WMDeleteButton::UIEventHandler() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  WMOptionListCtrl* list = p ? p->getOptionListCtrlPtr() : nullptr;
  if (!list) return true;
  // Read before the menu changes, since removing the item alters the shown value. Value 2 gives
  // record 0; "None" has no record, and its constraint table disables this button.
  const int index = list->shownValue() - 2;
  list->deleteCurrentItem();
  p->removeWMRecord(index);
  return true;
}

bool WMDefaultButton::UIEventHandler() {
  // The same button class serves the pane and the edit window; the cast succeeds only in the pane.
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  if (!p) {
    // In the edit window: every control of the window shows its default.
    if (ctrlParentPanelPtr) ctrlParentPanelPtr->SetDefaultValueToUI();
    return true;
  }
  p->SetDefaultValueToUI();
  // The defaults may conflict with other printer options, so the conflicts are worked out again,
  // provided there are a session and a PPD.
  if (p->GetCurrentPrintSession() && p->host() && p->host()->ppdFile())
    p->UpdateConflictsPanelControlFromPPD(p->host()->ppdFile());
  return true;
}

void WMHelpButton::CreateControl(zor::ui::View* view, const char* helpName) {
  BaseButton::CreateControl(view);
  helpName_ = helpName ? helpName : "";
}

bool WMHelpButton::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  BaseButton::InitializeCtrl(bundle, ppd);
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXWatermarkSettings", keyword);
  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, keyword, nullptr);
  if (!attr || !attr->value) return true;
  const std::string suffix = GetAppResourceName(attr->value, 1);
  // A generic page name is exchanged for the matching row's prefix, the suffix from the PPD value
  // and ".htm". A name found in no row stays as it was given, and so does every name when the PPD
  // lacks the attribute.
  for (const auto& row : WaterMarkHelpString)
    if (helpName_ == row.genericPage) {
      helpName_ = std::string(row.prefix) + suffix + ".htm";
      break;
    }
  return true;
}

bool WMHelpButton::UIEventHandler() {
  auto* p = dynamic_cast<WaterMarkPanel*>(ctrlParentPanelPtr);
  GotoHelpPage(p ? p->bundle() : pluginBundle.get(), helpName_.c_str(), nullptr, "Help Viewer Title for WaterMark");
  return true;
}

// ---------------------------------------------------------------------------
// Overwrite-question window

namespace {
enum AboutTag : int32_t { kAboutIcon = 1101, kAboutLabel = 1102, kAboutOK = 1103, kAboutCancel = 1104 };
}  // namespace

void WMAboutWindow::CreatePanel(zor::ui::Window* window, const char* titleKey) {
  // The window is set up before its controls are added; a null window ends the method with no
  // controls at all.
  CreateWindow(window, titleKey);
  if (!window) return;
  std::string icon;
  if (auto* view = dynamic_cast<zor::ui::ImageView*>(window->viewWithTag(kAboutIcon));
      view && pluginBundle && pluginBundle->resourcePath("AlertIcon.png", "", "", &icon) == zor::noErr)
    view->setImage(zor::ui::Image{icon, 0, 0});
  auto* label = new StaticTextEditControl;
  label->CreateControl(window->viewWithTag(kAboutLabel), nullptr, nullptr, nullptr, nullptr, nullptr, "Message112");
  RunTimeAddNewControl(label);
  auto* ok = new WMAboutWndOKBtn;
  ok->CreateControl(window->viewWithTag(kAboutOK), "Alert OK Btn");
  RunTimeAddNewControl(ok);
  auto* cancel = new WMAboutWndCancelBtn;
  cancel->CreateControl(window->viewWithTag(kAboutCancel), "Alert Cancel Btn");
  RunTimeAddNewControl(cancel);
}

// Blocks until one of the two buttons below stops the modal run; the code that button passes is
// the answer. Without a window the answer is 0.
int WMAboutWindow::RunModel() { return windowRef ? zor::ui::runModalForWindow(*windowRef) : 0; }

bool WMAboutWndOKBtn::UIEventHandler() {
  zor::ui::stopModalWithCode(zor::ui::kModalResponseOK);
  return true;
}

bool WMAboutWndCancelBtn::UIEventHandler() {
  zor::ui::stopModalWithCode(zor::ui::kModalResponseCancel);
  return true;
}

}  // namespace watermark
