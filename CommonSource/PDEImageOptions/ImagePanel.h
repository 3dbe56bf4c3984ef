#pragma once
// What the image-options controls ask of the panel they belong to. The
// panel (and a test panel) implements it beside BasePrintPanel; a control
// in a window of the panel finds it through the window's parent.

#include <cstdint>
#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"

namespace pdebase {
class PPDSliderBarControl;
class PopupWinInPanel;
class BaseControl;
}  // namespace pdebase

namespace imageoptions {

class ImagePanel {
 public:
  virtual ~ImagePanel() = default;

  // The advanced setting radio is on (or has no value yet).
  virtual bool IsAdvancedSettingAvailable() = 0;
  // The colour mode is not "Black" (or has no choice yet).
  virtual bool IsColorModeAvailable() = 0;
  // The colour-balance adjust box is on (or has no value yet).
  virtual bool IsColorBalanceAdjustmentAvailable() = 0;
  // The job goes to a mailbox (print type 5 of the current printer).
  virtual bool getPrintTypeMailbox() = 0;
  // The panel is loading values into its controls.
  virtual bool GetPDEStatus() = 0;
  // A save or print has started (never cleared again).
  virtual bool IsPrintStarted() = 0;
  virtual PPDSliderBarControl *getbrightnessSlider() = 0;

  // The panel's windows and lists the windows follow (none by default).
  virtual PopupWinInPanel *getColorBalanceWnd() { return nullptr; }
  virtual PopupWinInPanel *getImageAdjustmentWnd() { return nullptr; }
  virtual PopupWinInPanel *getImageAdjustmentBlackOverWnd() { return nullptr; }
  virtual BaseControl *getrgbccPopupList() { return nullptr; }
  virtual BaseControl *getcmykccPopupList() { return nullptr; }
  virtual BaseControl *getgraphicsadvanceSetRdioCtrl() { return nullptr; }
  // The panel itself (as a panel of the library).
  virtual BasePrintPanel *GetImagePanelBase() { return nullptr; }
};

// The image panel a control's parent panel or window belongs to; nullptr
// when none.
ImagePanel *FindImagePanel(BasePrintPanel *parent);

// The control with the tag in the panel or window, else in its parent
// panel; nullptr when none.
BaseControl *FindImageControl(BasePrintPanel *parent, int32_t tag);

// Tag of the panel's colour-mode list and of the colour-balance window's
// target-colour list.
constexpr int32_t kColorModeTag = 101;
constexpr int32_t kTargetColorListTag = 3102;

// The print type the accounting and print-type panels remember for the
// current printer is the save-to-mailbox type 5. The key is the printer's
// identifier followed by printTypeKey (the edition's
// "...printsettings.PrintTypeReference"); below 10.7 it is read from the
// preferences, from 10.7 on from the panel's print settings. At most 255
// bytes of the value are read.
bool IsJobTypeMailbox(BasePrintPanel *panel, const char *printTypeKey);

}  // namespace imageoptions
