#pragma once
// The controls of the print-features panel: the library's laid-out PPD
// controls, pop-up and check box, with the panel's cross-feature rules
// (mailbox, special pages, watermark, conflict arrays, interposer), the
// switches of the finishing features, the page selector and the Setup
// buttons that open the finishing windows.
//
// Values live in the library's value blocks, print-settings keys are named
// by the controls' binding records and written by the library's writer, and
// the fixed controls' constraint tables are the static records below.

#include <string>
#include <vector>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PPDLaidOutControls.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "FeaturesTables.h"
#include "platform/ppd/PPDModel.h"
#include "platform/views/Views.h"

namespace features {

class PrintFeaturesZRPDE;

// ---------------------------------------------------------------------------
// Static records.

// Rows of the feature group box: title x 30, row distance 8, top -20, six
// rows per page.
extern const CtrlPositionData pfCtrlPositionData;

// Lists: default 1, nothing shown yet, items from the PPD.
extern ListCtrlIniData PFListIniData;
// The PPD-bound switches take their default from the PPD.
extern CheckBoxCtrlIniData TabMarginCheckboxIniData;
extern CheckBoxCtrlIniData NumInSequenceCheckboxIniData;
extern CheckBoxCtrlIniData TrimmerCheckboxIniData;
extern CheckBoxCtrlIniData BookletMarginCheckboxIniData;

// Per value, the tags to disable (a list's row 0 is its first item, a check
// box's row 0 its off state).
extern const ConstrainArray* const BookletSelectionListCnstrnInfoPtr;
extern const ConstrainArray* const BookletMarginShiftListCnstrnInfoPtr;
extern const ConstrainArray* const SeparatorListCtrlCnstrnInfoPtr;
extern const ConstrainArray* const OffsetStackingListCtrlCnstrnInfoPtr;
extern const ConstrainArray* const TabMarginShiftListCnstrnInfoPtr;
extern const ConstrainArray* const NumInSequenceCnstrnInfoPtr;
extern const ConstrainArray* const TrimmerCnstrnInfoPtr;
// Rows of the list tables: a list with more PPD choices than this has none.
constexpr int kListCnstrnRows = 256;

// Bindings (print-settings keys under the edition's prefix).
extern const TicketAccess separatorPageListAccessInfo;
extern const TicketAccess EjectOptionsListAccessInfo;
extern const TicketAccess OffsetStackingListAccessInfo;
extern const TicketAccess TabMarginCheckBoxCtrlAccessInfo;
extern const TicketAccess NumInSequenceCheckBoxCtrlAccessInfo;
extern const TicketAccess TrimmerCheckBoxCtrlAccessInfo;
extern const TicketAccess BookletMarginCheckBoxCtrlAccessInfo;

// Title width of a PPD option's list: its text's width plus 15.
double GetListTitleLength(const std::string& text, const zor::ui::View* modelTitle);

// The panel a control stands on, directly or through its finishing window;
// nullptr for none.
PrintFeaturesZRPDE* PanelOf(const BaseControl* control);
// The restore rules whose flag is set hold this keyword: the control shows
// and stores its default.
bool RestoreRuleActive(const PrintFeaturesZRPDE* panel, const std::string& keyword);

// ---------------------------------------------------------------------------
// Pop-ups.

// The PPD choice of the committed value goes to the host at a write when the
// value changed; no print-settings key.
class PFBasePPDPopupListExt : public PPDPopupControlExt {
 public:
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PPDPopupControlExt::SetValueToTicket;

  std::string keyword() const { return ppdKeyCStr; }
  zor::ui::PopUpButton* popup() const { return GetPopUpButton(); }
  int row() const { return indexInPanel; }
};

// Every PickOne option of the generic pages and of the Layout page.
class PFList : public PFBasePPDPopupListExt {
 public:
  bool GetValueToPreset() override;
  void SetValueFromUIToControl() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  // The host refusing a choice puts the list back; a shown value that did
  // not change is not a change.
  bool UIEventHandler() override;

  // Title text (the PPD option's text) and the committed value (0: none).
  std::string title() const { return titleTextRef.value_or(""); }
  int32_t committedValue() const;

 protected:
  // Counted disable on the list and on its title.
  void DisableWithTitle();
  PrintFeaturesZRPDE* panel() const { return PanelOf(this); }
};

// Front and back cover lists: the pop-up carries the list's tag.
class PFCoverList : public PFList {
 public:
  void setControlTag(int32_t tag) { controlTag = tag; }
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;

 protected:
  int32_t controlTag = 0;
};

// The separator list (ZRIntSheet): choosing a separator item opens the
// separator-pages window; SeparatorPageListTicket follows an accepted choice.
class PFListExt : public PFCoverList {
 public:
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PFCoverList::SetValueToTicket;
  bool UIEventHandler() override;
};

// ZRIntSheetMediaType: usable only while a cover or separator list selects
// its "MSI" choice; otherwise it shows and marks its default.
class PFCoverTypeList : public PFList {
 public:
  void setBringConsArray(std::vector<int32_t> tags) { ctrlBringConsArray = std::move(tags); }
  bool isDisabledAndRestoreDefault() const;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  bool GetValueToPreset() override;

 private:
  std::vector<int32_t> ctrlBringConsArray;
};

// ZREjectOptions: its key first; the PPD choice only after the key went in.
class PFEjectOptionsListCtrl : public PFList {
 public:
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PFList::SetValueToTicket;
};

// ZRJog: the same order of writes; items 4 and 5 open their windows.
class PFOffsetStackingListCtrl : public PFList {
 public:
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PFList::SetValueToTicket;
  bool UIEventHandler() override;
};

// ---------------------------------------------------------------------------
// Check boxes.

// Every Boolean option. The state 1 stands for the choice that is not the
// off one ("False" or "Off" first: state = choice index).
class PFCheckBox : public PPDCheckBoxExt {
 public:
  bool GetValueToPreset() override;
  void SetValueFromUIToControl() override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PPDCheckBoxExt::SetValueToTicket;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;

  std::string keyword() const { return ppdKeyCStr; }
  zor::ui::Button* button() const { return GetButton(); }
  int row() const { return indexInPanel; }
  int32_t committedValue() const;

 protected:
  PrintFeaturesZRPDE* panel() const { return PanelOf(this); }
};

// The tab-margin, number-in-sequence and trimmer switches: their key follows
// an accepted PPD choice.
class PFCheckBoxExt : public PFCheckBox {
 public:
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using PFCheckBox::SetValueToTicket;
};

// The booklet-margin switch: bound to a print-settings key only.
class PFNonPPDCheckBox : public CheckBox {
 public:
  // (IniData, constraint table, binding, preferences user, row, page, group
  // box, layout record, tag)
  void CreateControl(CheckBoxCtrlIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* user, int index, int group,
                     zor::ui::View* parentGroup, const CtrlPositionData* positionInfo,
                     int32_t tag);
  using CheckBox::CreateControl;
  void GetControlPosition();
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool ToGetSummaryText() const { return ctrlConstrainCount <= 0 && ctrlHideCount <= 0; }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  bool SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using CheckBox::SetValueToTicket;

  zor::ui::Button* button() const { return GetButton(); }

 private:
  zor::ui::Rect CheckBoxCtrlBounds;
  int indexInPanel = 0;
  zor::ui::View* parentGroupBox = nullptr;
  const CtrlPositionData* ppdCtrlPositionDataPtr = nullptr;
  int32_t controlTag = 0;
  std::shared_ptr<zor::ui::Button> buttonRef;
};

// ---------------------------------------------------------------------------
// Page selector and Setup buttons.

// Lists the pages by title and shows the controls of the selected one.
class PFGroupList : public PopupControl {
 public:
  // The menu only: the selected page is no value of the print job, so the
  // selector has no value blocks.
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override { return InitializeMenu(bundle, ppd); }
  bool InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) override;
  int DoControlHideConstrain() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  void PPDCtrlShow() override {}
  void PPDCtrlHide() override {}
};

// A nib button beside its feature's control that opens a finishing window.
class PFSetupButton : public BaseButton {
 public:
  enum class Opens { Separator, TabMargin, NumInSeq, Booklet, Offset, Trimmer };
  // (nib button, title key, row, page, window it opens, tag to give the
  // button or 0 to keep the nib's)
  void CreateControl(zor::ui::View* button, const char* titleKey, int index, int group, Opens opens,
                     int32_t tag);
  using BaseButton::CreateControl;
  void GetControlPosition();
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;

  zor::ui::Button* button() const { return dynamic_cast<zor::ui::Button*>(ControlPtr); }

 private:
  int indexInPanel = 0;
  zor::ui::Rect ControlBounds;
  Opens opens_ = Opens::Separator;
  int32_t controlTag = 0;
};

}  // namespace features
