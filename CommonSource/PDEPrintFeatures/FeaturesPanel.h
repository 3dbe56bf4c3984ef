#pragma once
// The print-features panel (PrintFeaturesZRPDE): built at its first restore
// from the PPD's groups and options, with fixed pages for covers and
// separators, booklet layout and the advanced finishing features, and the
// modal finishing windows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "FeaturesControls.h"
#include "platform/bundle/Bundle.h"
#include "platform/nib/Nib.h"
#include "platform/pde/PDEProtocol.h"

namespace features {

class FinishingWindow;
class PFSeparatorWnd;
class PFTabMarginWnd;
class PFBookletMarginWnd;
class PFNumInSequenceWnd;
class OffsetWindow;
class PFTrimmerWnd;

class PrintFeaturesZRPDE : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit PrintFeaturesZRPDE(zor::pde::HostCallback* host);
  ~PrintFeaturesZRPDE() override;

  // ---- Print dialog side ----
  zor::ui::View* panelView() override;
  std::string panelViewError() override { return ViewLoadError(); }
  std::string panelName() override;
  std::string panelKind() override;
  std::vector<std::string> supportedPPDOptionKeys() override;
  // The same with "nil" told apart from an empty claim.
  std::optional<std::vector<std::string>> supportedKeys();
  bool willShow() override;
  bool shouldPrint() override;
  bool saveValuesAndReturnError(zor::pde::Error* error) override;
  bool restoreValuesAndReturnError(zor::pde::Error* error) override;
  zor::pde::SummaryInfo summaryInfo() override;
  std::string className() const override { return Edition().form.panelClassName; }

  // ---- Accessors for controls and windows ----
  zor::pde::HostCallback* host() const { return host_; }
  ppd_file_t* ppd() const { return host_ ? host_->ppdFile() : nullptr; }
  zor::PrintSettings* settings() const { return host_ ? host_->printSettings() : nullptr; }
  zor::Bundle* bundle() const;
  std::string localized(const std::string& key) const;  // default table
  const ConstraintMultimap* constraintHash() const { return hash_.get(); }
  zor::ui::View* GetFeaturesGroupBox() const { return groupBox_; }
  zor::ui::StaticText* modelTitleField() const { return modelTitle_; }

  bool getPrintTypeMailbox() const { return isPrintTypeSavetoMailbox_; }
  bool getSpecialPage() const { return isSpecialPage_; }
  bool getWatermark() const { return isWatermark_; }
  bool IsJobTypeMailbox() const;
  bool IsSpecialPage() const;
  bool IsWatermark() const;
  void refreshFlags();

  bool IsSeparatorOff() const;
  bool IsTabMarginShift() const;
  bool IsTrimmer() const;
  bool IsBookletMarginShift() const;
  bool IsNumberInSequence() const;
  int getOffsetStackingValue() const;

  PFSeparatorWnd* getSepWnd() const { return sepWnd_; }
  PFTabMarginWnd* getTabMarginWnd() const { return tabWnd_; }
  PFTrimmerWnd* getTrimmerWnd() const { return trimWnd_; }
  PFBookletMarginWnd* getBookletMarginWnd() const { return bookletWnd_; }
  PFNumInSequenceWnd* getNumInSeqWnd() const { return numWnd_; }
  OffsetWindow* getOffsetStackingPagesWnd() const { return offPagesWnd_; }
  OffsetWindow* getOffsetStackingUnitsWnd() const { return offUnitsWnd_; }

  // The panel's controls in the order added (the panel owns them).
  std::vector<BaseControl*> controls() const;
  // The panel's own control whose view has the tag; nullptr for none.
  BaseControl* controlWithTag(int tag) const;
  PFList* listForKeyword(const std::string& keyword) const;
  PFCheckBox* checkBoxForKeyword(const std::string& keyword) const;
  std::vector<std::string> groupNames() const {
    return AllGroupNameStrArray ? *AllGroupNameStrArray : std::vector<std::string>();
  }
  const std::vector<std::string>& keywordList() const { return keywords_; }
  // The finishing windows, in the order they were added; none while they
  // are not initialised (a PPD whose options are all on fixed pages stops
  // the build before the windows): such windows restore, write and sum up
  // nothing.
  std::vector<FinishingWindow*> windows() const;
  bool isBuilt() const { return !bFirstInitialzePDE; }
  int buildResult() const { return buildResult_; }
  const std::string& productMode() const { return PrintFeaturesMode_; }

  // A control's choice changed on screen: refresh every control's conflicts
  // and the panel's own rules.
  void controlChanged(BaseControl* source);
  // Re-applies the PPD's conflicts to every control (and the rules); nothing
  // while the panel is not built.
  void updateConflicts();
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  // Adds a control even before it has a view: the run-time controls make
  // theirs when they are initialised.
  int RunTimeAddNewControl(BaseControl* control) override;
  // Refreshes the cross-feature flags first: the controls read them.
  int SetValueFromUIToControl() override;
  // Without initialised windows only the panel's own controls sum up.
  int GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) override;
  // Refreshes the cross-feature flags, then every control's Open.
  int Open() override;
  // Selects a page of the group selector.
  void selectPage(int page);

 private:
  zor::ui::View* PanelView() const override { return view_; }
  void LoadPanelNib() override;
  const char* PanelLogName() const override;
  zor::Bundle* PanelBundle() const override { return bundle(); }
  ConstraintMultimap* PanelConstraintHash() override;
  zor::OSStatus RegisterMyHelpBook() override;
  void CreatePanel(zor::ui::Window* window) override;
  int InitializeUserPane(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetValueFromPreset() override;
  int SetCurrentValueToUI() override;
  int AddUserPaneControl();
  int AddPPDOptionToUserPane(const std::string& title, const std::vector<ppd_option_t*>& options,
                             const std::vector<std::string>* support,
                             const std::vector<std::string>* noSupport, int groupNo,
                             int realCount, bool generalGroup);
  int GetGroupRealPPDKeyCount(const std::vector<ppd_option_t*>& options,
                              const std::vector<std::string>& support,
                              const std::vector<std::string>* noSupport) const;
  void CreateCoversSepControl(int page);
  void CreateLayoutControl(int page);
  void CreateAdvancedFeaturesControl(int page);
  // Adds a control; run-time PPD controls (not their titles) get view tags
  // from 1000 up by the order they were added, so scripts can name them.
  template <class T>
  T* addControl(std::unique_ptr<T> control, bool runtimeTag = false);
  // A PickOne option's title control and list on a row.
  template <class List>
  List* addList(const std::string& keyword, int row, int page, double width,
                const ConstrainArray* constrain = nullptr, const AccessInfo* access = nullptr);
  template <class Box>
  Box* addCheckBox(const std::string& keyword, int row, int page, CheckBoxCtrlIniData* iniData,
                   const ConstrainArray* constrain, const AccessInfo* access);
  void addButton(zor::ui::Button* button, const char* titleKey, int row, int page,
                 PFSetupButton::Opens opens, int32_t tag);
  void giveRuntimeTags();
  std::vector<FinishingWindow*> allWindows() const;
  void writeTickets();

  zor::pde::HostCallback* host_;
  std::unique_ptr<ConstraintMultimap> hash_;
  bool hashFromCache_ = false;
  std::vector<std::string> keywords_;  // ywPPDKeywordList, one per panel
  std::optional<std::string> name_;

  // Outlets.
  zor::ui::View* view_ = nullptr;
  zor::ui::StaticText* setTitle_ = nullptr;
  zor::ui::PopUpButton* groupPopup_ = nullptr;
  zor::ui::Box* groupBox_ = nullptr;
  zor::ui::StaticText* modelTitle_ = nullptr;
  zor::ui::Button* sepButton_ = nullptr;
  zor::ui::Button* tabButton_ = nullptr;
  zor::ui::Button* trimButton_ = nullptr;
  zor::ui::Button* bookletButton_ = nullptr;
  zor::ui::Button* offsetButton_ = nullptr;
  zor::ui::Button* numButton_ = nullptr;
  zor::ui::Window* sepWindow_ = nullptr;
  zor::ui::Window* tabWindow_ = nullptr;
  zor::ui::Window* trimWindow_ = nullptr;
  zor::ui::Window* bookletWindow_ = nullptr;
  zor::ui::Window* numWindow_ = nullptr;
  zor::ui::Window* offPagesWindow_ = nullptr;
  zor::ui::Window* offUnitsWindow_ = nullptr;

  std::vector<std::pair<BaseControl*, int>> runtimeTags_;
  int addedCount_ = 0;
  PFGroupList* groupList_ = nullptr;
  PFListExt* separatorList_ = nullptr;
  PFCheckBoxExt* tabCheck_ = nullptr;
  PFCheckBoxExt* trimCheck_ = nullptr;
  PFCheckBoxExt* numCheck_ = nullptr;
  PFNonPPDCheckBox* bookletCheck_ = nullptr;
  PFOffsetStackingListCtrl* offsetList_ = nullptr;
  PFSeparatorWnd* sepWnd_ = nullptr;
  PFTabMarginWnd* tabWnd_ = nullptr;
  PFTrimmerWnd* trimWnd_ = nullptr;
  PFBookletMarginWnd* bookletWnd_ = nullptr;
  PFNumInSequenceWnd* numWnd_ = nullptr;
  OffsetWindow* offPagesWnd_ = nullptr;
  OffsetWindow* offUnitsWnd_ = nullptr;

  bool isPrintTypeSavetoMailbox_ = false;
  bool isSpecialPage_ = false;
  bool isWatermark_ = false;
  bool isLayoutPanelExist_ = false;
  std::string PrintFeaturesMode_;
  std::string currentProductMode_;
  bool windowsInitialised_ = false;
  bool isShouldPrintCalled_ = false;
  int buildResult_ = 0;
};

}  // namespace features
