#pragma once
// The colour-balance controls: twelve density steppers (-3 .. +3), each
// paired with a two-character number field, a target-colour list choosing
// which colour's three pairs are visible, and the control that feeds the
// gradation view with the chosen colour's three densities.
//
// A stepper's first update list names its field, then the view control; a
// field's first update list names its stepper, then the view control. A
// click on a stepper writes its value into its field; an accepted text in a
// field moves its stepper; both then update the view.

#include <cstdint>
#include <memory>
#include <string>

#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEImageOptions/ImageControls.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"

namespace imageoptions {

class GLittleArrayControl : public GBasePPDLittleArrow {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // Colour densities are summarised only with colour balance on and a
  // colour mode other than "Black".
  bool ToGetSummaryText() override;
  int DoControlUpdateConstrain() override;
  // Shows the value and remembers it as the last one.
  bool SetExternalValueToUI(const void *value, int size) override;
};

// Black densities are summarised in monochrome too.
class GBlackLittleArrayControl : public GLittleArrayControl {
 public:
  bool ToGetSummaryText() override;
};

class GTextEditCtrl : public TextEditCtrl {
 public:
  bool InitializeCtrlFormat() override;
  virtual int GetEditMaxLength();
  // Shows the stepper's value (the field's corrected text).
  bool CorrectCtrlUI() override;
  const char *GetCorrectedData() override { return pDisplay; }
  // "-" or nothing becomes "0".
  int Update() override;
  // The stepper takes the integer value of the text, then the update step.
  using TextEditCtrl::OnRawKeyUp;
  virtual int OnRawKeyUp(const char *text);
  virtual int OnLostFocus();
  virtual BaseControl *GetLittleArrayForNumberEdit();
  void RequestControlAction(zor::ui::View *sender) override;

 private:
  char pDisplay[24] = {};
};

// Accepts exactly "-", "", "0" .. "3", "-1" .. "-3"; any other text snaps
// back to the stepper's value. The stepper then takes the value the field
// shows.
class GTextEditFormatter : public TextEditFormatter {
 public:
  GTextEditFormatter *initWithFilter(const TextEditFilterData *filter, uint32_t maxlength, GTextEditCtrl *brother);
  bool getObjectValue(std::string *object, const std::string &string, std::string *errorDescription) override;
  static bool IsNumberValid(const std::string &text);

 private:
  GTextEditCtrl *BrotherContrl = nullptr;  // not owned
};

// The target-colour list: values 0 (black) .. 3 (yellow), the selected
// position; written as "%d" under its print-settings key.
class ColorTargetListCtrl : public PopupControl {
 public:
  bool SetControlValueToUI() override;
  virtual void InitializeConstrains();
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool SetExternalValueToUI(const void *value, int size) override;
  // With the colour mode's second choice only black can be chosen.
  int DoSelfUpdate() override;
  UIDataBlk *GetValueFromUI() override;
  int DoControlHideConstrain() override;
  int DoControlUpdateConstrain() override;
  int DoControlConstrain() override { return 0; }
};

// Where the gradation-view control draws: the view of the colour-balance
// window implements it.
class GradationDrawing {
 public:
  virtual ~GradationDrawing() = default;
  virtual void drawPanel(int color, int densityLow, int densityMid, int densityHigh) = 0;
};

struct ColorBalanceCtrlData {
  int32_t color;
  int32_t low;
  int32_t middle;
  int32_t high;
};

// Steppers of one target colour: low, middle, high.
struct ColorBalanceControlMapItem {
  int32_t low;
  int32_t middle;
  int32_t high;
};

extern const ColorBalanceControlMapItem colorBalanceImageControlMapItem[4];
// The low-density field of each target colour (the next key view).
extern const int32_t targetColorNextView[4];

class GHIViewControl : public BaseControl {
 public:
  // (view, map of four rows, tag given to the view)
  virtual void CreateControl(zor::ui::View *view, const ColorBalanceControlMapItem *map, int32_t viewTag);
  using BaseControl::CreateControl;
  // The selected colour and its three stepper values (each -3 .. 3); NO
  // otherwise.
  virtual bool GetCtrlDataFromMapItems();
  virtual bool GetDensityColor(int32_t stepperTag, int32_t *density);
  // Draws the selected colour's densities.
  int Update() override;

  const ColorBalanceCtrlData &GetColorBalanceCtrlData() const { return colorBalanceCtrlData; }

 private:
  ColorBalanceCtrlData colorBalanceCtrlData = {};
  const ColorBalanceControlMapItem *colorBalanceControlMapItemPtr = nullptr;
};

}  // namespace imageoptions
