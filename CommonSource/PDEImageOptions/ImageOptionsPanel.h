#pragma once
// The image-options panel: colour mode, brightness, output mode, setting
// mode, image type, RGB (and in editions m15 and k15 CMYK) correction and
// screen on the panel; colour balance and the advanced colour settings in
// its windows. Every image setting travels as a PPD mark the panel asks the
// host for; only the two setting-mode radios and the target colour are
// written as print-settings keys. What differs by edition comes from the
// edition record (Edition(), ImageOptionsEdition.h).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "CommonSource/PDEImageOptions/ImageControls.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "CommonSource/PDEImageOptions/ImageWindows.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "platform/nib/Nib.h"
#include "platform/pde/PDEProtocol.h"

namespace imageoptions {

class ImageOptionsZRPDE : public zor::pde::Panel, public BasePrintPanel, public ImagePanel {
 public:
  explicit ImageOptionsZRPDE(zor::pde::HostCallback *host);
  ~ImageOptionsZRPDE() override;
  std::string className() const override { return "ImageOptionsZRPDE"; }

  // ---- The print dialog's side ----
  zor::ui::View *panelView() override;
  std::string panelViewError() override { return ViewLoadError(); }
  std::string panelName() override;
  std::string panelKind() override;
  std::vector<std::string> supportedPPDOptionKeys() override;
  bool willShow() override;
  bool shouldPrint() override;
  bool shouldShowHelp() override;
  bool saveValuesAndReturnError(zor::pde::Error *error) override;
  bool restoreValuesAndReturnError(zor::pde::Error *error) override;
  zor::pde::SummaryInfo summaryInfo() override;
  void PPDOptionKeyValueDidChange(const std::string &option, const std::string &choice) override;

  // ---- What the controls and windows ask ----
  bool IsAdvancedSettingAvailable() override;
  bool IsColorModeAvailable() override;
  bool IsColorBalanceAdjustmentAvailable() override;
  bool getPrintTypeMailbox() override { return isPrintTypeSavetoMailbox; }
  bool GetPDEStatus() override { return gPDESyncSetUI; }
  bool IsPrintStarted() override { return gbIsPrint; }
  PPDSliderBarControl *getbrightnessSlider() override { return brightnessSlider; }
  PopupWinInPanel *getColorBalanceWnd() override { return colorBalanceWndPtr; }
  PopupWinInPanel *getImageAdjustmentWnd() override { return imageAdjustmentWndPtr; }
  PopupWinInPanel *getImageAdjustmentBlackOverWnd() override { return imageAdjustmentBlackOverWndPtr; }
  BaseControl *getrgbccPopupList() override { return rgbccPopupList; }
  BaseControl *getcmykccPopupList() override { return cmykccPopupList; }
  BaseControl *getgraphicsadvanceSetRdioCtrl() override { return advancedRadio; }
  BasePrintPanel *GetImagePanelBase() override { return this; }

  // Save to a mailbox: print type 5 remembered for the current printer.
  bool IsJobTypeMailbox();
  bool SetPrintTypeToPanel();
  std::string getPDENibFileNamePrintType() const;
  void setPDEType(int type) { pdeType = (type >= 0 && type <= 4) ? type : 0; }
  int getPDEType() const { return pdeType; }

  // ---- Panel steps ----
  void CreatePanel(zor::ui::Window *window) override;
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;
  int Open() override;
  int SetValueFromUIToControl() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool SimulationOpenPDE();
  const zor::nib::ClassRegistry *GetNibClassRegistry() const override;

 private:
  zor::ui::View *Tagged(int32_t tag);
  void AddControls();

  zor::pde::HostCallback *host_;
  zor::ui::View *ImageOptionsView = nullptr;
  zor::ui::Window *colorBalanceWindow = nullptr;
  zor::ui::Window *imageAdjustmentWindow = nullptr;
  zor::ui::Window *imageAdjustmentBlackOverWindow = nullptr;

  ColorBalanceWnd *colorBalanceWndPtr = nullptr;
  ImageAdjustmentWnd *imageAdjustmentWndPtr = nullptr;
  ImageAdjustmentBlackOverWnd *imageAdjustmentBlackOverWndPtr = nullptr;
  GPPDListCtrl *colormodePopupList = nullptr;
  GPPDSliderBarControl *brightnessSlider = nullptr;
  RGBCorrectionListCtrl *rgbccPopupList = nullptr;
  GPPDListCtrl *cmykccPopupList = nullptr;
  GRadioButton *advancedRadio = nullptr;
  PluginTypeListCtrl *plugintypeList = nullptr;
  GHelpButton *helpButton = nullptr;
  std::unique_ptr<RadioGroup> radioGroup;
  std::unique_ptr<ConstraintMultimap> constraintHash;
  std::optional<std::string> panelNameCache;

  int pdeType = 0;
  bool gbIsPrint = false;
  bool isShouldPrintCalled = false;
  bool gPDESyncSetUI = false;
  bool isPrintTypeSavetoMailbox = false;
  bool cdfFlag = true;
  zor::OSStatus helpBookStatus = 0;
};

}  // namespace imageoptions
