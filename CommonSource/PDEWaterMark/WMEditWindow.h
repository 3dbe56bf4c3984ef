/*
 * Gathers the controls of one window behind a single object, so that a control finds its
 * neighbours by asking the window instead of keeping pointers to them. CreateWindow builds the
 * controls, and setDlgStatus tells the window whether it serves a new or an existing watermark.
 * When a font or a picture is chosen, the control fetches the preview from the window and calls
 * Update on it. The picture button also asks textPictureIndex first, so its own Update touches the
 * preview only in picture mode. Both status values start at -1 and the control pointers start
 * null, so callers test before use.
 */
#pragma once
// The watermark edit window: makes a new watermark (New) or changes the
// chosen one (Edit). OK validates every field in the order of the control
// table, settles a name that another watermark has with a question, builds
// one WMRecord and hands it to the panel's list control and store.

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "WMEditControls.h"

namespace watermark {

struct WMRecord;

// Tags of the edit window's views.
enum WMEditTag : int32_t {
  // The values do not follow the order of declaration: the text radio button is 1001 and its field
  // 1002.
  kWMEText = 1002,
  kWMETextRadio = 1001,
  kWMEColor = 1003,
  kWMETextTitle = 1004,
  kWMEPictureRadio = 1005,
  kWMEPictureName = 1006,
  kWMEChooseFile = 1007,
  kWMEAngleTitle = 1008,
  kWMEAngleSlider = 1009,
  kWMEAngleField = 1010,
  kWMEAngleStepper = 1011,
  kWMEDensityTitle = 1012,
  kWMEDensitySlider = 1013,
  kWMEDensityField = 1014,
  kWMEDensityStepper = 1015,
  kWMEScaleTitle = 1016,
  kWMEScaleSlider = 1017,
  kWMEScaleField = 1018,
  kWMEScaleStepper = 1019,
  kWMEPositionTitle = 1020,
  kWMEHorizontalTitle = 1021,
  kWMEHInchField = 1022,
  kWMEHInchStepper = 1023,
  kWMEVerticalTitle = 1024,
  kWMEVInchField = 1025,
  kWMEVInchStepper = 1026,
  kWMEInchesRadio = 1027,
  kWMEMMRadio = 1028,
  kWMECenter = 1029,
  kWMEOK = 1030,
  kWMECancel = 1031,
  kWMEHelp = 1032,
  kWMEPreview = 1033,
  kWMEPreviewBox = 1034,
  // The millimetre controls are numbered as their inch twins plus 100: 1022 becomes 1122 for the
  // field and 1023 becomes 1123 for the stepper, and the vertical pair follows the same pattern.
  kWMEHMMField = 1122,
  kWMEHMMStepper = 1123,
  kWMEVMMField = 1125,
  kWMEVMMStepper = 1126,
  kWMENameTitle = 1200,
  kWMEFontTitle = 1201,
  kWMEFontList = 1202,
  kWMEFontSizeTitle = 1203,
  kWMEFontSizeField = 1204,
  kWMEFontSizeStepper = 1205,
  kWMEProductType = 1300,
  kWMERestore = 1301,
  kWMEName = 2000,
};

class WMEditWndOKBut : public BaseButton {
 public:
  bool UIEventHandler() override;
  bool GetWMDataFromUIItems(WMRecord* record);
};

class WMEditWndCancelBut : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class WMEditWndCenterBut : public BaseButton {
 public:
  // This overload takes a table of defaults as well. Declaring it alone would hide the base
  // class's CreateControl, so the using line below keeps the inherited forms callable.
  void CreateControl(zor::ui::View* view, const ConstrainArray* constrain, const int32_t* const* defaults,
                     const char* titleKey);
  using BaseButton::CreateControl;
  bool UIEventHandler() override;

 private:
  // Points to a table held elsewhere, which must stay alive as long as the button uses it. It is
  // null until set.
  const int32_t* const* centerSetDefaultArray = nullptr;
};

class WMEditWndProductTypeListCtrl : public PopupControl {
 public:
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int DoSelfUpdate() override;
};

class WMGroupControl : public BaseControl {
 public:
  void CreateControl(zor::ui::View* box, const char* titleKey, int32_t tag);
  using BaseControl::CreateControl;
  virtual bool InitializeTitle(zor::Bundle* bundle);
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int32_t tag() const { return tag_; }
  // Deliberately empty, like ResetStatus below: this control connects no target or action of its
  // own, and a reset leaves it as it is.
  void setTargetandAction() override {}
  void ResetStatus() override {}

 private:
  std::string titleKey_;
  int32_t tag_ = 0;
};

class WatermarkEditPanel : public PopupWinInPanel {
 public:
  ~WatermarkEditPanel() override;
  std::string className() const override { return "WatermarkEditPanel"; }
  // Builds every control on the views of the window (tags above).
  void CreateWindow(zor::ui::Window* window, const char* titleKey) override;
  using PopupWinInPanel::CreateWindow;
  int ActivateWindow() override;
  // 0 new, 1 edit.
  void setDlgStatus(int status) { openDlgStatus = status; }
  // Stays -1, neither new nor edit, until setDlgStatus has been called.
  int getDlgStatus() const { return openDlgStatus; }
  int getNewWmStatus() const { return newWmStatus; }
  void setNewWmStatus(int status) { newWmStatus = status; }
  void getValueFromWMArray();

  // The window keeps ownership, and the result is null as long as no group exists.
  // textPictureIndex makes that null test for its callers, but a caller of this getter must make
  // it itself.
  RadioGroup* getWMTextPictGroupPtr() const { return wmTextPictGroupPtr.get(); }
  RadioGroup* getWMInchMmGroupPtr() const { return wmInchMmGroupPtr.get(); }
  // The text/picture group's current button: 0 text, 1 picture, -1 none.
  int textPictureIndex() const { return wmTextPictGroupPtr ? wmTextPictGroupPtr->GetcurRadio() : -1; }
  BaseControl* getWMViewCtrlPtr() const { return wmViewCtrlPtr; }
  void setWMViewCtrlPtr(BaseControl* preview) { wmViewCtrlPtr = preview; }
  WMEditWndChooseFileBut* getChooseFileButPtr() const { return chooseFileBut; }
  WMNameTextEditCtrl* getWMEditWndNameTextEditCtrlPtr() const { return nameField; }
  WMPictureNameEditCtrl* getWMEditWndPictureNameEditCtrlPtr() const { return pictureNameField; }
  WMStrTextEditCtrl* getWMEditWndTextEditCtrlPtr() const { return textField; }
  WMFontListCtrl* getWMEditWndFontListCtrlPtr() const { return fontList; }
  WMLittleArrayControl* getWMEditWndFontSizeCtrlPtr() const { return fontSizeStepper; }
  WMTextEditCtrl* getWMEditWndFontSizeTextCtrlPtr() const { return fontSizeField; }
  WMLittleArrayControl* getWMEditWndHorizontalArrowPtr() const { return hInchStepper; }
  WMLittleArrayControl* getWMEditWndVirticalArrowPtr() const { return vInchStepper; }
  WMLittleArrayControl* stepper(int32_t tag) const;
  WMColorSelectCtrl* colorControl() const { return colorCtrl; }

 private:
  // Returns the type it was given, so that CreateWindow can keep a control in one of the typed
  // members below without a cast.
  template <class T>
  T* add(T* control);

  int openDlgStatus = -1;
  int newWmStatus = -1;
  // The two radio groups are owned here and go when the window object does. The control members
  // after them are plain pointers, so assigning or dropping one frees nothing.
  std::unique_ptr<RadioGroup> wmTextPictGroupPtr;
  std::unique_ptr<RadioGroup> wmInchMmGroupPtr;
  BaseControl* wmViewCtrlPtr = nullptr;
  WMEditWndChooseFileBut* chooseFileBut = nullptr;
  WMNameTextEditCtrl* nameField = nullptr;
  WMPictureNameEditCtrl* pictureNameField = nullptr;
  WMStrTextEditCtrl* textField = nullptr;
  WMFontListCtrl* fontList = nullptr;
  WMLittleArrayControl* fontSizeStepper = nullptr;
  WMTextEditCtrl* fontSizeField = nullptr;
  WMLittleArrayControl* hInchStepper = nullptr;
  WMLittleArrayControl* vInchStepper = nullptr;
  WMColorSelectCtrl* colorCtrl = nullptr;
};

}  // namespace watermark
