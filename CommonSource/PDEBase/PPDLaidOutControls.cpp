/*
 * Creates the views of PPD-bound pop-ups, titles and check boxes in code and places them by row
 * number from a layout record. CreateControl stores the keyword, row, parent box and layout
 * pointer; InitializeCtrl later looks up the option's title and, if there is one, fills the view
 * and adds it to the box. A control for an option the PPD lacks therefore adds nothing to the box.
 * Layout record and parent box are held by pointer and must still exist when InitializeCtrl runs.
 */
#include "CommonSource/PDEBase/PPDLaidOutControls.h"

#include <cmath>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "platform/text/Text.h"

namespace pdebase {

double PPDRowY(const CtrlPositionData *layout, int index) {
  if (!layout) return 0;
  // A higher index gives a smaller y. With rowCount 5, rowDistance 8 and topOffset 10, index 5
  // lands on 10 and index 4 lies 8 plus the row height above that. Fractions are cut toward zero.
  const double y = (static_cast<double>(layout->rowCount) - index) * (layout->rowDistance + kPPDRowHeight) +
                   layout->topOffset;
  return std::trunc(y);
}

namespace {

// Copies a keyword into a fixed buffer; a keyword that does not fit leaves
// the buffer empty (no control is bound to a cut keyword).
void CopyKeyword(char (&buffer)[kPPDKeyBufferSize], const char *keyword) {
  std::memset(buffer, 0, sizeof buffer);
  // The comparison is strict because the terminating zero needs a byte: a keyword exactly as long
  // as the buffer does not fit. The empty buffer then makes PPDTitle answer nullopt, so the
  // control stays out of the box.
  if (keyword && std::strlen(keyword) < sizeof buffer) std::strcpy(buffer, keyword);
}

std::optional<std::string> PPDTitle(ppd_file_t *ppd, const char *keyword) {
  std::optional<std::string> title;
  // An option with an empty title still gives a value, and its control is made; nullopt means no
  // PPD, no keyword or no such option.
  if (ppd && keyword && *keyword) GetUITitleFromPPD(ppd, keyword, &title);
  if (title) title = zor::text::CutUTF8(*title, kPPDTitleMaxBytes);
  return title;
}

void AddToBox(zor::ui::View *box, const std::shared_ptr<zor::ui::View> &view) {
  // The superview test lets InitializeCtrl run again on a view that is already in the box without
  // adding it twice.
  if (box && view && view->superview() != box) box->addSubview(view);
}

}  // namespace

// ---------------------------------------------------------------------------
// PPDPopupControlExt

void PPDPopupControlExt::CreateControl(const char *ppdKey, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                                       const AccessInfo *access, const char *user, int totalLength, int titleLength,
                                       PPDStaticTextCtrlExt *titleCtrl, int index, int group,
                                       zor::ui::View *parentGroup, const CtrlPositionData *positionInfo) {
  // The keyword is copied first because the base is given this buffer, not the caller's string,
  // which may go away after the call.
  CopyKeyword(ppdKeyCStr, ppdKey);
  PPDPopupControl::CreateControl(nullptr, ppdKeyCStr, iniData, constrain, access, user, nullptr);
  titleTextRef.reset();
  menuRef.reset();
  defaultValue = 0;
  indexInPanel = index;
  ctrlInWhichGroup = group;
  ppdCtrlPositionDataPtr = positionInfo;
  const double x = positionInfo ? positionInfo->xOffset : 0;
  // The title takes the left part: with xOffset 20, totalLength 300 and titleLength 120 the pop-up
  // starts at 140 and is 180 wide. The y stays 0 until GetControlPosition sets it.
  ListCtrlBounds = {x + titleLength, 0, static_cast<double>(totalLength - titleLength), kPPDRowHeight};
  titleTextPtr = titleCtrl;
  parentGroupBox = parentGroup;
}

void PPDPopupControlExt::GetControlPosition() { ListCtrlBounds.y = PPDRowY(ppdCtrlPositionDataPtr, indexInPanel); }

std::string PPDPopupControlExt::AddColonToCFStr(const std::string &text) { return text + ":"; }

bool PPDPopupControlExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  kPPDMainKey = ppdKeyCStr;
  titleTextRef = PPDTitle(ppd, ppdKeyCStr);
  if (titleTextRef) {
    GetControlPosition();
    // An existing view is used again, so a second run keeps ControlPtr and the place in the box.
    if (!menuRef) menuRef = std::make_shared<zor::ui::PopUpButton>();
    menuRef->setPullsDown(false);
    menuRef->setFrame(ListCtrlBounds);
    menuRef->removeAllItems();
    menuRef->setMenu(*titleTextRef);
    if (!menuRef->hasMenu()) return true;
    menuRef->setAutoenablesItems(false);
    // A script names the control by its option keyword (pdehost "@MediaType").
    menuRef->setIdentifier(ppdKeyCStr);
    ControlPtr = menuRef.get();

    ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
    // The title already needed a PPD and a keyword, so in practice a missing constraint hash stops
    // here. The pop-up then stays out of the box and this function allocates no data blocks.
    if (!ppd || !PanelHash() || !ppdKeyCStr[0]) return true;
    BuildRows(ppd);
    ReInitializeMenu(bundle);
    std::optional<std::string> def;
    GetUIDefaultFromPPD(ppd, ppdKeyCStr, &def);
    int32_t value = 0;
    if (def && GetDefaultValueFromPPD(def->c_str(), &value)) {
      defaultValue = value;
      // Values count from 1 and menu items from 0: value 3 selects item 2.
      menuRef->selectItemAtIndex(value - 1);
      RememberPPDDefault(value);
    } else if (!ctrlPPDInfoArrayRef->empty()) {
      // A default no choice names: the first item, this control's own.
      defaultValue = 1;
      menuRef->selectItemAtIndex(0);
      // KeepPPDDefault does not write to the IniData record, so this fallback cannot become the
      // default of another control that shares it.
      KeepPPDDefault(1);
    }
    AddToBox(parentGroupBox, menuRef);
    AllocateDataBlocks(kIntBlockSize);
    ctrlDataSize = static_cast<int>(kIntBlockSize);
  }
  // Looked up even when there was no title, so that a pointer from an earlier PPD does not remain.
  m_ptPPDOptions = (ppd && ppdKeyCStr[0]) ? zor::ppd::FindOption(ppd, ppdKeyCStr) : nullptr;
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

bool PPDPopupControlExt::SetControlValueToDefault() {
  // Changes the data block and not the menu. The value is the one InitializeCtrl found, or 0 if it
  // found none.
  if (ctrlDataBlkPtr && GetDefaultDataSize() > 0) {
    ctrlDataBlkPtr->setIntValue(defaultValue);
    ctrlDataSize = static_cast<int>(kIntBlockSize);
  }
  return true;
}

void PPDPopupControlExt::ResetStatus() {
  // Both counts go back to zero together with the enabling, so that later disable requests are
  // counted from a clean start. A hidden view is not shown again here.
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (ControlPtr && !ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
}

// ---------------------------------------------------------------------------
// PPDStaticTextCtrlExt

void PPDStaticTextCtrlExt::CreateControl(zor::ui::View *templateView, const char *ppdKey, TextEditIniData *iniData,
                                         const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                                         int controlLength, int index, int group, zor::ui::View *parentGroup,
                                         const CtrlPositionData *positionInfo) {
  StaticTextEditControl::CreateControl(nullptr, iniData, constrain, access, user, nullptr, nullptr);
  CopyKeyword(kPPDMainKey, ppdKey);
  indexInPanel = index;
  ctrlInWhichGroup = group;
  ppdCtrlPositionDataPtr = positionInfo;
  TitleCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->xOffset) : 0, 0,
                     static_cast<double>(controlLength), kPPDRowHeight};
  // Must run before setFrame below, as it fills in the y of the bounds.
  GetControlPosition();
  textCtrlPtr = std::make_shared<zor::ui::StaticText>();
  // The look is copied only from a template that is a text field; a null or other view leaves the
  // new text as it was constructed.
  if (auto *cell = dynamic_cast<zor::ui::TextField *>(templateView)) textCtrlPtr->copyCellFrom(*cell);
  textCtrlPtr->setFrame(TitleCtrlBounds);
  textCtrlPtr->setHidden(false);
  parentGroupBox = parentGroup;
}

void PPDStaticTextCtrlExt::GetControlPosition() {
  TitleCtrlBounds.y = PPDRowY(ppdCtrlPositionDataPtr, indexInPanel);
}

std::string PPDStaticTextCtrlExt::AddColonToCFStr(const std::string &text) { return text + ":"; }

bool PPDStaticTextCtrlExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  std::optional<std::string> title = PPDTitle(ppd, kPPDMainKey);
  // Without a title the text view exists but is not added to the box, and ControlPtr is not set to
  // it.
  if (!title || !textCtrlPtr) return true;
  textCtrlPtr->setStringValue(*title);
  textCtrlPtr->setTitle(*title);
  ControlPtr = textCtrlPtr.get();
  AddToBox(parentGroupBox, textCtrlPtr);
  return true;
}

void PPDStaticTextCtrlExt::PPDCtrlShow() {
  // Shows the view directly and leaves ctrlHideCount as it is, as PPDCtrlHide does too.
  if (textCtrlPtr) textCtrlPtr->setHidden(false);
}

void PPDStaticTextCtrlExt::PPDCtrlHide() {
  if (textCtrlPtr) textCtrlPtr->setHidden(true);
}

void PPDStaticTextCtrlExt::ResetStatus() {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (ControlPtr && !ControlPtr->isEnabled()) {
    ControlPtr->setEnabled(true);
    // The colour returns to black only together with the enabling; a title that is already enabled
    // keeps its colour.
    if (textCtrlPtr) textCtrlPtr->setTextColor(zor::ui::Color::black());
  }
}

// ---------------------------------------------------------------------------
// PPDCheckBoxExt

void PPDCheckBoxExt::CreateControl(const char *ppdKey, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                                   const AccessInfo *access, const char *user, int index, int group,
                                   zor::ui::View *parentGroup, const CtrlPositionData *positionInfo) {
  CopyKeyword(ppdKeyCStr, ppdKey);
  PPDCheckBox::CreateControl(nullptr, ppdKeyCStr, iniData, constrain, access, user);
  defaultValue = 0;
  ppdCtrlPositionDataPtr = positionInfo;
  indexInPanel = index;
  ctrlInWhichGroup = group;
  CheckBoxCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->xOffset) : 0, 0, kPPDCheckBoxWidth,
                        kPPDRowHeight};
  parentGroupBox = parentGroup;
}

void PPDCheckBoxExt::GetControlPosition() {
  CheckBoxCtrlBounds.y = PPDRowY(ppdCtrlPositionDataPtr, indexInPanel);
}

bool PPDCheckBoxExt::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  kPPDMainKey = ppdKeyCStr;
  titleTextRef = PPDTitle(ppd, ppdKeyCStr);
  if (titleTextRef) {
    GetControlPosition();
    if (!buttonRef) buttonRef = std::make_shared<zor::ui::Button>(zor::ui::ButtonType::Switch);
    buttonRef->setFrame(CheckBoxCtrlBounds);
    buttonRef->setTitle(*titleTextRef);
    buttonRef->setIdentifier(ppdKeyCStr);
    ControlPtr = buttonRef.get();
    if (ppd && ppdKeyCStr[0] && PanelHash()) {
      BuildRows(ppd);
      std::optional<std::string> def;
      GetUIDefaultFromPPD(ppd, ppdKeyCStr, &def);
      int32_t state = 0;
      // Without a usable default the button keeps its state and defaultValue is not changed.
      if (def && GetDefaultValueFromPPD(def->c_str(), &state)) {
        defaultValue = state;
        KeepPPDDefault(state);
        buttonRef->setState(state);
      }
    }
    AddToBox(parentGroupBox, buttonRef);
    AllocateDataBlocks(kIntBlockSize);
  }
  m_ptPPDOptions = (ppd && ppdKeyCStr[0]) ? zor::ppd::FindOption(ppd, ppdKeyCStr) : nullptr;
  m_paPPDChoices = ArrayFromPPDOption(m_ptPPDOptions);
  return true;
}

int PPDCheckBoxExt::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  // The rows must be current before the greying, which reads their conflict flags.
  BuildRows(ppd);
  ApplyConflictGreying();
  return 0;
}

void PPDCheckBoxExt::ApplyConflictGreying() {
  zor::ui::Button *button = GetButton();
  if (!button || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return;
  const int32_t shown = button->state();
  // Looks at the choice a click would lead to, not the one shown. For rows Off, On and a box that
  // is off, the target is row 1; if On is forbidden, the box is disabled.
  const int target = ChoiceIndexOfState(shown ? 0 : 1);
  const bool forbidden = target >= 0 && static_cast<size_t>(target) < ctrlPPDInfoArrayRef->size() &&
                         (*ctrlPPDInfoArrayRef)[target][kRowConflict] == kConflictTrue;
  // The greying runs after the panel's conflict refresh has counted its
  // disable requests; it must not lift them.
  button->setEnabled(!forbidden && ctrlConstrainCount <= 0);
}

int PPDCheckBoxExt::Open() {
  PPDCheckBox::Open();
  // Open updates the conflicts before it loads the marked choice; the greying
  // depends on the state shown, so it follows the state shown now.
  if (PanelPPD()) ApplyConflictGreying();
  return 0;
}

bool PPDCheckBoxExt::SetControlValueToDefault() {
  // The button is not touched; the value reaches it when SetControlValueToUI runs.
  if (ctrlDataBlkPtr && GetDefaultDataSize() > 0) {
    ctrlDataBlkPtr->setIntValue(defaultValue);
    ctrlDataSize = static_cast<int>(kIntBlockSize);
  }
  return true;
}

void PPDCheckBoxExt::ResetStatus() {
  // Clearing ctrlConstrainCount also matters to ApplyConflictGreying, which keeps the box disabled
  // while the count is above 0.
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (ControlPtr && !ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
}

}  // namespace pdebase
