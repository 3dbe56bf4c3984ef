#pragma once
// Laid-out PPD controls: made at run time, one row per PPD option inside a
// group box, by a panel whose controls are not known before the PPD is read.
// They make their own views and place them by row index:
//   y = trunc((rows - index) x (distance + 25) + top), every view 25 high.
// With the layout (30, 8, -20, 6), rows 0..6 lie at y 178, 145, ..., -20.

#include <memory>
#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PPDCheckBox.h"
#include "CommonSource/PDEBase/PPDPopupControl.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "platform/views/Views.h"

namespace pdebase {

// One per panel, static, not owned.
struct CtrlPositionData {
  int32_t xOffset;      // left edge of a row's first view (the title)
  int32_t rowDistance;  // space between rows
  int32_t topOffset;
  int32_t rowCount;
};

constexpr double kPPDRowHeight = 25;
constexpr double kPPDCheckBoxWidth = 250;
constexpr size_t kPPDKeyBufferSize = 255;  // a keyword must be shorter

// y of a row by the layout record.
double PPDRowY(const CtrlPositionData *layout, int index);

class PPDStaticTextCtrlExt;

class PPDPopupControlExt : public PPDPopupControl {
 public:
  // (keyword, IniData, constraint table, access record, preferences user,
  // total length, title length, title label, row index, group index, group
  // box, layout record)
  virtual void CreateControl(const char *ppdKey, ListCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user, int totalLength, int titleLength,
                             PPDStaticTextCtrlExt *titleCtrl, int index, int group, zor::ui::View *parentGroup,
                             const CtrlPositionData *positionInfo);
  using PPDPopupControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual void GetControlPosition();
  virtual std::string AddColonToCFStr(const std::string &text);
  bool SetControlValueToDefault() override;
  void ResetStatus() override;

  const zor::ui::Rect &GetBounds() const { return ListCtrlBounds; }
  int32_t GetPPDDefaultValue() const { return defaultValue; }
  PPDStaticTextCtrlExt *GetTitleLabel() const { return titleTextPtr; }

 protected:
  zor::ui::Rect ListCtrlBounds;
  PPDStaticTextCtrlExt *titleTextPtr = nullptr;
  std::shared_ptr<zor::ui::PopUpButton> menuRef;  // the button and its menu
  int indexInPanel = 0;
  int32_t defaultValue = 0;
  char ppdKeyCStr[kPPDKeyBufferSize] = {0};
  zor::ui::View *parentGroupBox = nullptr;
  const CtrlPositionData *ppdCtrlPositionDataPtr = nullptr;
};

class PPDStaticTextCtrlExt : public StaticTextEditControl {
 public:
  // (template view, keyword, IniData, constraint table, access record,
  // preferences user, length, row index, group index, group box, layout)
  virtual void CreateControl(zor::ui::View *templateView, const char *ppdKey, TextEditIniData *iniData,
                             const ConstrainArray *constrain, const AccessInfo *access, const char *user,
                             int controlLength, int index, int group, zor::ui::View *parentGroup,
                             const CtrlPositionData *positionInfo);
  using StaticTextEditControl::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual void GetControlPosition();
  virtual std::string AddColonToCFStr(const std::string &text);
  void PPDCtrlShow() override;
  void PPDCtrlHide() override;
  void ResetStatus() override;

  const zor::ui::Rect &GetBounds() const { return TitleCtrlBounds; }
  zor::ui::StaticText *GetTextField() const { return textCtrlPtr.get(); }

 protected:
  zor::ui::Rect TitleCtrlBounds;
  int indexInPanel = 0;
  char kPPDMainKey[kPPDKeyBufferSize] = {0};
  std::shared_ptr<zor::ui::StaticText> textCtrlPtr;
  zor::ui::View *parentGroupBox = nullptr;
  const CtrlPositionData *ppdCtrlPositionDataPtr = nullptr;
};

class PPDCheckBoxExt : public PPDCheckBox {
 public:
  // (keyword, IniData, constraint table, access record, preferences user,
  // row index, group index, group box, layout record)
  virtual void CreateControl(const char *ppdKey, CheckBoxCtrlIniData *iniData, const ConstrainArray *constrain,
                             const AccessInfo *access, const char *user, int index, int group,
                             zor::ui::View *parentGroup, const CtrlPositionData *positionInfo);
  using PPDCheckBox::CreateControl;

  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  virtual void GetControlPosition();
  // Greys the box while the choice it would switch to is forbidden by a
  // marked choice (not a counted request).
  int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) override;
  // As the PPD check box's Open; the greying then follows the loaded state.
  int Open() override;
  bool SetControlValueToDefault() override;
  void ResetStatus() override;

  const zor::ui::Rect &GetBounds() const { return CheckBoxCtrlBounds; }
  int32_t GetPPDDefaultValue() const { return defaultValue; }

 protected:
  // Enabled unless the choice the box would switch to is forbidden now, by
  // the rows as last built, or a counted request (a rule, another control's
  // disable list) holds the box disabled.
  void ApplyConflictGreying();
  zor::ui::Rect CheckBoxCtrlBounds;
  int indexInPanel = 0;
  int32_t defaultValue = 0;
  char ppdKeyCStr[kPPDKeyBufferSize] = {0};
  zor::ui::View *parentGroupBox = nullptr;
  const CtrlPositionData *ppdCtrlPositionDataPtr = nullptr;
  std::shared_ptr<zor::ui::Button> buttonRef;
};

}  // namespace pdebase
