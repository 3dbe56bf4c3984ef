/*
 * Keeps the density steppers, their number fields, the target-colour list and the gradation
 * drawing in agreement. A stepper writes its number into its paired field and then updates its
 * list of controls; typed text goes the other way, from GTextEditFormatter through the field's
 * OnRawKeyUp to the stepper. The gradation view takes the selected colour, reads that colour's
 * three steppers and redraws. Controls find one another by tag through the parent panel, and the
 * first entry of a stepper's or field's update list has to be its partner.
 */
#include "CommonSource/PDEImageOptions/DensityControls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "platform/text/Text.h"
#include "platform/views/Views.h"

namespace imageoptions {

// The row number is the index selected in the target-colour list, so both have to keep the same
// order: selection 2 reads steppers 3602, 3612 and 3622.
const ColorBalanceControlMapItem colorBalanceImageControlMapItem[4] = {
    {3600, 3610, 3620},  // black
    {3601, 3611, 3621},  // cyan
    {3602, 3612, 3622},  // magenta
    {3603, 3613, 3623},  // yellow
};
const int32_t targetColorNextView[4] = {3500, 3501, 3502, 3503};

namespace {
constexpr int32_t kDensityMin = -3;
constexpr int32_t kDensityMax = 3;
// Longest typed text passed on to the stepper (bytes, terminator excluded).
constexpr size_t kTypedTextMaxBytes = 5;
}  // namespace

// ---------------------------------------------------------------------------
// Steppers

bool GLittleArrayControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!GBasePPDLittleArrow::InitializeCtrl(bundle, ppd)) return false;
  // The keyword is reported as present only with a PPD, a key and a non-empty info array; its
  // absence does not fail the initialisation.
  ReportKeyword(kPPDMainKey, ppd && kPPDMainKey && ctrlPPDInfoArrayRef && !ctrlPPDInfoArrayRef->empty());
  return true;
}

bool GLittleArrayControl::ToGetSummaryText() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  return panel && panel->IsColorBalanceAdjustmentAvailable() && panel->IsColorModeAvailable();
}

bool GBlackLittleArrayControl::ToGetSummaryText() {
  ImagePanel *panel = FindImagePanel(ctrlParentPanelPtr);
  // Black leaves out the colour-mode test, so it can still be part of the summary when that test
  // rules out the other steppers.
  return panel && panel->IsColorBalanceAdjustmentAvailable();
}

int GLittleArrayControl::DoControlUpdateConstrain() {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list) return 0;
  // The field gets its text before the list is updated, so controls updated afterwards find field
  // and stepper in agreement. A partner of another type, or one with a maximum width of 0, is not
  // written to.
  if (list[0]) {
    auto *field = dynamic_cast<GTextEditCtrl *>(FindImageControl(ctrlParentPanelPtr, *list[0]));
    zor::ui::Stepper *stepper = GetStepper();
    if (field && stepper && field->GetEditMaxLength() > 0) {
      char text[24] = {};
      std::snprintf(text, sizeof text, "%d", stepper->intValue());
      field->SetExternalValueToUI(text, static_cast<int>(std::strlen(text)));
    }
  }
  UpdateControlsInList(ctrlParentPanelPtr, list);
  return 0;
}

bool GLittleArrayControl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::Stepper *stepper = GetStepper();
  if (!stepper || !value) return false;
  int32_t v = 0;
  // value has to point to at least four bytes; size is not consulted. The copy makes no demand on
  // its alignment.
  std::memcpy(&v, value, sizeof v);
  stepper->setIntValue(v);
  // Moved along with the stepper, so that it does not keep the number from before the field was
  // edited.
  lastValue = v;
  return true;
}

// ---------------------------------------------------------------------------
// Number fields

bool GTextEditCtrl::InitializeCtrlFormat() {
  zor::ui::TextField *field = GetTextField();
  // Without filter or IniData the field gets no formatter, and its text is then not checked by
  // IsNumberValid; this still counts as success.
  if (!field || !textEditFilterDataPtr || !textEditIniDataPtr) return true;
  auto formatter = std::make_shared<GTextEditFormatter>();
  // The formatter keeps a plain pointer to this control and calls back through it, so the control
  // has to stay alive as long as the formatter is in use.
  formatter->initWithFilter(textEditFilterDataPtr, textEditIniDataPtr->maxWidth, this);
  field->setFormatter(formatter);
  return true;
}

int GTextEditCtrl::GetEditMaxLength() {
  return textEditIniDataPtr ? static_cast<int>(textEditIniDataPtr->maxWidth) : 0;
}

BaseControl *GTextEditCtrl::GetLittleArrayForNumberEdit() {
  ControlIDList list = ConstraintList(kConstrainUpdate, 0);
  if (!list || !list[0]) return nullptr;
  return FindImageControl(ctrlParentPanelPtr, *list[0]);
}

bool GTextEditCtrl::CorrectCtrlUI() {
  BaseControl *stepper = GetLittleArrayForNumberEdit();
  // The stepper still holds the last accepted number, because getObjectValue corrects the field
  // before it calls OnRawKeyUp. With the stepper at 2, typing "7" puts "2" back. Without a stepper
  // the field falls to 0.
  UIDataBlk *block = stepper ? stepper->GetValueFromUI() : nullptr;
  std::snprintf(pDisplay, sizeof pDisplay, "%d", block ? block->intValue() : 0);
  if (zor::ui::TextField *field = GetTextField()) field->setStringValue(pDisplay);
  // Read back after the text has changed, so the UI block does not keep the refused input.
  GetValueFromUI();
  return true;
}

int GTextEditCtrl::Update() {
  zor::ui::TextField *field = GetTextField();
  if (!field) return 0;
  const std::string text = field->currentText();
  // An empty field or a lone minus is accepted while typing but is no number once the field is
  // left. Writing "0" agrees with the stepper, which OnRawKeyUp set to 0 for either text.
  if (text.empty() || text == "-") {
    field->setStringValue("0");
    GetValueFromUI();
  }
  return 0;
}

int GTextEditCtrl::OnRawKeyUp(const char *text) {
  if (BaseControl *stepper = GetLittleArrayForNumberEdit()) {
    // atoi gives 0 for "" and "-", so the stepper rests at 0 until a digit follows.
    const int32_t value = text ? std::atoi(text) : 0;
    stepper->SetExternalValueToUI(&value, static_cast<int>(sizeof value));
  }
  // Runs after the stepper has its new value, since the gradation view reads the steppers and not
  // the fields.
  UpdateControlsInList(ctrlParentPanelPtr, ConstraintList(kConstrainUpdate, 0));
  return 0;
}

int GTextEditCtrl::OnLostFocus() {
  Update();
  UpdateControlsInList(ctrlParentPanelPtr, ConstraintList(kConstrainUpdate, 0));
  return 0;
}

void GTextEditCtrl::RequestControlAction(zor::ui::View *sender) {
  (void)sender;
  OnLostFocus();
}

GTextEditFormatter *GTextEditFormatter::initWithFilter(const TextEditFilterData *filter, uint32_t maxlength,
                                                       GTextEditCtrl *brother) {
  TextEditFormatter::initWithFilter(filter, maxlength);
  BrotherContrl = brother;
  return this;
}

bool GTextEditFormatter::IsNumberValid(const std::string &text) {
  // Whole texts are compared, so "4", "01" and "+1" are refused. The bare minus and the empty text
  // have to pass, or "-2" could not be typed and the field could not be cleared.
  static const char *const kValid[] = {"-", "", "0", "1", "2", "3", "-1", "-2", "-3"};
  for (const char *valid : kValid)
    if (text == valid) return true;
  return false;
}

bool GTextEditFormatter::getObjectValue(std::string *object, const std::string &string,
                                        std::string *errorDescription) {
  (void)errorDescription;
  if (!BrotherContrl || !object) return false;
  if (IsNumberValid(string)) {
    *object = string;
  } else {
    BrotherContrl->CorrectCtrlUI();
    *object = BrotherContrl->GetCorrectedData();
  }
  // The stepper follows what the field shows: the typed text when it is
  // one of the nine, else the corrected one.
  char typed[kTypedTextMaxBytes + 1] = {};
  // Cut to five bytes so that the zero-filled buffer keeps its terminator; the accepted texts need
  // at most two.
  const std::string shown = zor::text::CutUTF8(*object, kTypedTextMaxBytes);
  std::memcpy(typed, shown.data(), shown.size());
  BrotherContrl->OnRawKeyUp(typed);
  return true;
}

// ---------------------------------------------------------------------------
// Target-colour list

bool ColorTargetListCtrl::SetControlValueToUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!ctrlDataBlkPtr || !popup) return false;
  popup->selectItemAtIndex(ctrlDataBlkPtr->intValue());
  return true;
}

bool ColorTargetListCtrl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !value) return false;
  int32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  popup->selectItemAtIndex(v);
  return true;
}

void ColorTargetListCtrl::InitializeConstrains() {
  if (!listctrlIniDataPtr) return;
  const int32_t position = static_cast<int32_t>(listctrlIniDataPtr->defaultValue);
  // A negative default selects no item and so has no hide list. There is no earlier selection at
  // this point, hence nothing to show again.
  if (position < 0) return;
  HideControlConstrains(ConstraintList(kConstrainHide, position, ItemCount()));
}

bool ColorTargetListCtrl::UIEventHandler() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  const int selected = popup ? popup->indexOfSelectedItem() : -1;
  if (popup && selected >= 0 && selected < 4) {
    // Moves the keyboard focus order along with the colour: choosing item 1 makes control 3501 the
    // next key view after the list. The bound of 4 above is the size of the table.
    BaseControl *field = FindImageControl(ctrlParentPanelPtr, targetColorNextView[selected]);
    if (field && field->GetControlPtr()) popup->setNextKeyView(field->GetControlPtr());
  }
  return PopupControl::UIEventHandler();
}

bool ColorTargetListCtrl::SimulationUIEventHandler() {
  PopupControl::SimulationUIEventHandler();
  // Has to follow the base handler: the hide and update steps detect a change by comparing the
  // selection with this block, and an earlier read would make the two equal.
  GetValueFromUI();
  return true;
}

int ColorTargetListCtrl::DoSelfUpdate() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup) return 0;
  BaseControl *colorMode = FindImageControl(ctrlParentPanelPtr, kColorModeTag);
  auto *modePopup = colorMode ? dynamic_cast<zor::ui::PopUpButton *>(colorMode->GetControlPtr()) : nullptr;
  // Item 1 of the colour mode leaves only item 0, black, enabled. Without a colour-mode pop-up
  // every item is enabled.
  const bool blackOnly = modePopup && modePopup->indexOfSelectedItem() == 1;
  for (int item = 0; item < popup->numberOfItems(); ++item) popup->setItemEnabled(item, !blackOnly || item == 0);
  // Moves the selection off an item that was just disabled. The UI block is not refreshed, so a
  // following DoControlHideConstrain still sees the change.
  if (blackOnly) popup->selectItemAtIndex(0);
  return 0;
}

UIDataBlk *ColorTargetListCtrl::GetValueFromUI() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (ctrlUIDataBlkPtr && popup) ctrlUIDataBlkPtr->setIntValue(popup->indexOfSelectedItem());
  return ctrlUIDataBlkPtr.get();
}

int ColorTargetListCtrl::DoControlHideConstrain() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !ctrlUIDataBlkPtr) return 0;
  const int selected = popup->indexOfSelectedItem();
  const int old = ctrlUIDataBlkPtr->intValue();
  if (selected == old) return 0;
  HideControlConstrains(ConstraintList(kConstrainHide, selected, ItemCount()));
  // The block still holds the previous index, whose hidden controls are brought back. Going from 0
  // to 2 hides list 2 and shows list 0; a negative index has no list.
  if (old >= 0) ShowControlConstrains(ConstraintList(kConstrainHide, old, ItemCount()));
  return 0;
}

int ColorTargetListCtrl::DoControlUpdateConstrain() {
  zor::ui::PopUpButton *popup = GetPopUpButton();
  if (!popup || !ctrlUIDataBlkPtr) return 0;
  const int selected = popup->indexOfSelectedItem();
  if (selected == ctrlUIDataBlkPtr->intValue()) return 0;
  UpdateControlsInList(ctrlParentPanelPtr, ConstraintList(kConstrainUpdate, selected, ItemCount()));
  return 0;
}

// ---------------------------------------------------------------------------
// Gradation-view control

void GHIViewControl::CreateControl(zor::ui::View *view, const ColorBalanceControlMapItem *map, int32_t viewTag) {
  BaseControl::CreateControl(view);
  // The table is referenced, not copied, so it has to outlive the control.
  colorBalanceControlMapItemPtr = map;
  if (view) view->setTag(viewTag);
}

bool GHIViewControl::GetDensityColor(int32_t stepperTag, int32_t *density) {
  BaseControl *stepper = FindImageControl(ctrlParentPanelPtr, stepperTag);
  UIDataBlk *block = stepper ? stepper->GetValueFromUI() : nullptr;
  if (!block || !density) return false;
  *density = block->intValue();
  // The number is stored even when it lies outside -3 to 3, so callers may use it only after a
  // true answer.
  return *density >= kDensityMin && *density <= kDensityMax;
}

bool GHIViewControl::GetCtrlDataFromMapItems() {
  if (!colorBalanceControlMapItemPtr) return false;
  BaseControl *list = FindImageControl(ctrlParentPanelPtr, kTargetColorListTag);
  auto *popup = list ? dynamic_cast<zor::ui::PopUpButton *>(list->GetControlPtr()) : nullptr;
  const int color = popup ? popup->indexOfSelectedItem() : -1;
  if (color < 0 || color > 3) return false;
  const ColorBalanceControlMapItem &row = colorBalanceControlMapItemPtr[color];
  // Collected in a local copy and stored once all three densities are valid, so a failure halfway
  // leaves no mixed data in the member.
  ColorBalanceCtrlData data = {color, 0, 0, 0};
  if (!GetDensityColor(row.low, &data.low) || !GetDensityColor(row.middle, &data.middle) ||
      !GetDensityColor(row.high, &data.high))
    return false;
  colorBalanceCtrlData = data;
  return true;
}

int GHIViewControl::Update() {
  // Cleared first, so when a value is missing the member holds zeros and not the previous colour,
  // and drawPanel is not called.
  colorBalanceCtrlData = {};
  if (!colorBalanceControlMapItemPtr || !GetCtrlDataFromMapItems()) return 0;
  if (auto *drawing = dynamic_cast<GradationDrawing *>(ControlPtr))
    drawing->drawPanel(colorBalanceCtrlData.color, colorBalanceCtrlData.low, colorBalanceCtrlData.middle,
                       colorBalanceCtrlData.high);
  return 0;
}

}  // namespace imageoptions
