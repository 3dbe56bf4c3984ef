#pragma once
// The main pane's controls: the watermark list ("None" and the stored
// names), the foreground/background list, the first-page check box, the
// New, Edit, Delete, Restore and help buttons, and the overwrite-question
// window.

#include <string>

#include "CommonSource/PDEBase/CheckBox.h"
#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "WatermarkEdition.h"

namespace watermark {

class WaterMarkPanel;

// A list with a summary title key; the foreground/background list.
class WMListCtrl : public PopupControl {
 public:
  // (view, IniData, constraint table, access record, summary title key, user)
  void CreateControl(zor::ui::View* view, ListCtrlIniData* iniData, const ConstrainArray* constrain,
                     const AccessInfo* access, const char* summaryKey, const char* user);
  using PopupControl::CreateControl;
  virtual bool ToGetSummaryText() { return false; }
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;

 protected:
  WaterMarkPanel* panel() const;
  std::string summarytextRef;
};

// The watermark list: item 0 "None", item i + 1 the stored watermark i.
class WMOptionListCtrl : public WMListCtrl {
 public:
  bool InitializeMenu(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool DoProductTypeUpdate();
  bool addItem(const std::string& name);
  int getCurrentItemCount() const;
  bool deleteCurrentItem();
  bool deleteItemByIndex(int index);
  bool replaceItem(const std::string& name, int index);
  bool ConvertToTickectData(char* buffer) override;
  bool GetValueToPreset() override;
  bool ToGetSummaryText() override;
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  // The committed value: 1 "None", i + 2 the stored watermark i.
  int value() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr->intValue() : 1; }
  // The value on screen.
  int shownValue() const { return ShownValue(); }
};

class WMCheckBox : public CheckBox {
 public:
  virtual bool ToGetSummaryText();
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
};

class WMNewButton : public BaseButton {
 public:
  bool UIEventHandler() override;
  void ShowErrMsg();
};
class WMEditButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class WMDeleteButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class WMDefaultButton : public BaseButton {
 public:
  bool UIEventHandler() override;
};

class WMHelpButton : public BaseButton {
 public:
  void CreateControl(zor::ui::View* view, const char* helpName) override;
  using BaseButton::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;
  const std::string& helpName() const { return helpName_; }

 private:
  std::string helpName_;
};

class WMAboutWindow : public PopupWinInPanel {
 public:
  std::string className() const override { return "WMAboutWindow"; }
  void CreatePanel(zor::ui::Window* window, const char* titleKey);
  using PopupWinInPanel::CreatePanel;
  int RunModel();
};
class WMAboutWndOKBtn : public BaseButton {
 public:
  bool UIEventHandler() override;
};
class WMAboutWndCancelBtn : public BaseButton {
 public:
  bool UIEventHandler() override;
};

// Tags of the pane's views.
enum WMPaneTag : int32_t {
  kWMTagPreview = 1001,
  kWMTagListTitle = 1002,
  kWMTagList = 1003,
  kWMTagEdit = 1004,
  kWMTagDelete = 1005,
  kWMTagNew = 1006,
  kWMTagOptionListTitle = 1007,
  kWMTagOptionList = 1008,
  kWMTagFirstPage = 1009,
  kWMTagHelp = 1010,
  kWMTagRestore = 1011,
  kWMTagVersion = 1012,
};

// Static records of the pane's controls.
extern ListCtrlIniData wmLboxIniData;
extern const ConstrainArray wmLboxCnstrnInfoPtr;
const AccessInfo& wmWndLCtrlAccessInfo();
extern ListCtrlIniData wmWndOptionLCtrlIniDataBlock;
const AccessInfo& wmWndOptionLCtrlAccessInfo();
extern CheckBoxCtrlIniData wmWndCboxIniData;
const AccessInfo& wmWndCboxAcssInfo();

// The library's escaped form ("/" and the decimal value of each byte) read
// back; a text that is not in that form is answered unchanged.
std::string WMUnescapeText(const std::string& text);
// Two lower-case hexadecimal digits per byte, and back (a text that is not
// such digits is answered unchanged).
std::string WMHexText(const std::string& bytes);
std::string WMUnhexText(const std::string& text);

}  // namespace watermark
