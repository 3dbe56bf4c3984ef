#pragma once
// The image-options panel's windows and buttons: the image-adjustment
// window (plain, or with an extra check-box group), the colour-balance
// window with its gradation view, the panel's and windows' buttons, and the
// lists that only the adjustment windows carry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEImageOptions/DensityControls.h"
#include "CommonSource/PDEImageOptions/ImageControls.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "platform/views/Views.h"

namespace imageoptions {

// ---- Buttons ----

// Opens the adjustment window the panel built: the one with the extra group
// when the PPD has ZRBlackOverprint or ZRInvalidateColorProfile.
class GImageSettingsButton : public BaseButton {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool UIEventHandler() override;

 private:
  bool bIsBlackOverPrint = false;
  bool bIsInvalidateColorProfile = false;
};

class GColorBalanceButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// OK of the colour-balance window: validates, commits, closes.
class GOKButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// OK of an adjustment window: commits, copies the RGB (and CMYK) correction
// to the panel's lists, refreshes the panel's conflicts, closes.
class GOKButtonIA : public GOKButton {
 public:
  bool UIEventHandler() override;
  virtual void DoPanelControlSync(BasePrintPanel *panel, int32_t syncSrcCtrl, int32_t syncTrgCtrl);
};

// Closes the window without committing.
class GCancelButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// Re-marks the adjustment window's committed choices, then closes it.
class GImageAdjCancelButton : public GCancelButton {
 public:
  bool UIEventHandler() override;
};

class GRestoreDefaultButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// Opens its help page: the generic page, or the product's page made from
// the part of ZRXImageOptionsSettings after the hyphen.
class GHelpButton : public BaseButton {
 public:
  void CreateControl(zor::ui::View *view, const char *helpName) override;
  using BaseButton::CreateControl;
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  bool UIEventHandler() override;
  const std::string &GetHelpFileName() const { return helpfilename; }

 private:
  std::string helpfilename;
};

// ---- Lists of the adjustment windows ----

// Follows the panel's RGB correction list when the window opens; the
// panel's list asks for the choice, this one writes nothing.
class RGBCorrectionListCtrlIA : public RGBCorrectionListCtrl {
 public:
  bool SetControlValueToUI() override;
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using RGBCorrectionListCtrl::SetValueToTicket;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
};

// Its "None" choice disables the target paper. Follows the panel's CMYK
// correction list (where the panel has one).
class CMYKCorrectionListCtrlIA : public GPPDListCtrl {
 public:
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  bool SetControlValueToUI() override;
  bool SetValueToTicket(zor::PrintSettings *settings, bool lock) override;
  using GPPDListCtrl::SetValueToTicket;
};

// Summarised only while shown, with the advanced setting and a panel CMYK
// correction other than "None".
class CMYKTargetMediaListCtrlIA : public GPPDListCtrl {
 public:
  bool ToGetSummaryText() override;
};

// ---- Windows ----

// What the image-options windows share: their views by tag, and their
// title from the strings table the edition's attribute names (as the
// panel's own texts), the default table without the attribute.
class ImageOptionsWindow : public PopupWinInPanel {
 public:
  bool InitializeUserPaneTitle(zor::Bundle *bundle) override;

 protected:
  zor::ui::View *Tagged(int32_t tag) const;
  // The table named by the attribute: the title's, and the controls' unless
  // they have one already.
  void TakeStringsTable(ppd_file_t *ppd);

  std::string localizableAttribute;
  std::string titleTable;
};

// The image-adjustment window. Plain: RGB correction, input profile, gamma,
// colour temperature, CMYK correction and target paper. With the extra
// group: a black-overprint box besides all of them, or (the colour-profile
// form) the four RGB lists and a colour-profile box.
class ImageAdjustmentWnd : public ImageOptionsWindow {
 public:
  enum class ExtraGroup { None, BlackOverprint, InvalidateColorProfile };

  std::string className() const override { return "ImageAdjustmentWnd"; }
  // (nib window, title key, extra group, attribute naming the strings table)
  virtual void CreatePanel(zor::ui::Window *window, const char *titleKey, ExtraGroup extra,
                           const char *localizableAttribute);
  using PopupWinInPanel::CreatePanel;
  void terminate() override;
  int ActivateWindow() override;
  int ReInitializeUserPane() override;
  virtual void InitializePaneConstrains();
  int SycValueFromUI() override;
  virtual void SyncMarkedPPD();
  virtual void RestoreMarkedPPD();
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;
  virtual void DoGroupBoxHideCheck(ppd_file_t *ppd);
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;

 protected:
  ExtraGroup extraGroup = ExtraGroup::None;
  std::unique_ptr<ConstraintMultimap> windowHash;
  std::vector<BaseControl *> lists;  // re-marked by Cancel, in this order
  std::vector<std::unique_ptr<GroupBoxControl>> groupBoxes;
  GroupBoxControl *cmykGroupBox = nullptr;
};

class ImageAdjustmentBlackOverWnd : public ImageAdjustmentWnd {
 public:
  std::string className() const override { return "ImageAdjustmentBlackOverWnd"; }
};

class ColorBalanceWnd : public ImageOptionsWindow {
 public:
  std::string className() const override { return "ColorBalanceWnd"; }
  // (nib window, title key, the target list's binding record, attribute
  // naming the strings table)
  virtual void CreatePanel(zor::ui::Window *window, const char *titleKey, const AccessInfo *targetAccess,
                           const char *localizableAttribute);
  using PopupWinInPanel::CreatePanel;
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual void InitializePaneConstrains();
  int SycValueFromUI() override;
  int ActivateWindow() override;
  ColorTargetListCtrl *getgWndTargetColorLboxCtrl() const { return targetList; }
  GCheckBox *getgraphicWndAdjustCBCboxCtrl() const { return adjustBox; }

 private:
  ColorTargetListCtrl *targetList = nullptr;
  GCheckBox *adjustBox = nullptr;
};

// The strings table "Localizable" followed by the attribute's value; empty
// (the default table) without the attribute.
std::string LocalizeTableNameFromAttribute(ppd_file_t *ppd, const char *attribute);

}  // namespace imageoptions
