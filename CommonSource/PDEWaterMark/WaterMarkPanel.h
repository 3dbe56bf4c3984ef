#pragma once
// The watermark panel: a per-printer list of named watermarks (the store),
// the main pane's controls and the print-settings keys the prefilters read.
// One class for every edition; reports name it by the edition's record
// (LayoutZRKRUVPDEm15 in w15, LayoutZRPDEm15 in m15).

#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "WMTables.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/printing/Printing.h"

namespace watermark {

class WMOptionListCtrl;
class WMHelpButton;
class WatermarkEditPanel;
class WMAboutWindow;

// One watermark as the edit window hands it to the store.
struct WMRecord {
  std::string name;
  std::string text;       // picture: the picture's shown name
  std::string imagePath;  // empty for a text watermark
  int32_t type = 0;       // 0 text, 1 picture
  double red = 0, green = 0, blue = 0, alpha = 1;
  std::string fontName;   // display name; empty for a picture
  float fontSize = 72;
  int32_t angle = 45;
  int32_t density = 25;
  int32_t scale = 100;
  int32_t sizeRadio = 0;  // 0 inches, 1 millimetres
  int32_t hOffset = 0;    // tenths of an inch
  int32_t vOffset = 0;
  int32_t hMMOffset = 0;  // millimetres
  int32_t vMMOffset = 0;
};

using WMArray = std::vector<std::string>;

// Value types of addValueToWMArray / updateValueToWMArray.
enum WMValueType : int { kWMValueText = 0, kWMValueFloat = 1, kWMValueInt = 2 };

// Paper rectangle {top, left, bottom, right} in points.
struct WMPaperRect {
  double top = 0, left = 0, bottom = 0, right = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// Paper clamps of the pane and of the ticket.
constexpr double kWMMaxPaperHeight = 1383.3;
constexpr double kWMMaxPaperWidth = 935.44;

// The watermark panel. One class for every edition: className() answers the
// edition's own class name (WatermarkEdition::panelClassName).
class WaterMarkPanel : public zor::pde::Panel, public BasePrintPanel {
 public:
  explicit WaterMarkPanel(zor::pde::HostCallback* host);
  ~WaterMarkPanel() override;
  std::string className() const override { return Edition().panelClassName; }

  // ---- Print dialog side ----
  zor::ui::View* panelView() override;
  std::string panelViewError() override { return ViewLoadError(); }
  std::string panelName() override;
  std::string panelKind() override { return Edition().panelKind; }
  std::vector<std::string> supportedPPDOptionKeys() override { return {}; }
  bool willShow() override;
  bool shouldHide() override;
  bool shouldPrint() override;
  bool shouldShowHelp() override;
  bool saveValuesAndReturnError(zor::pde::Error* error) override;
  bool restoreValuesAndReturnError(zor::pde::Error* error) override;
  zor::pde::SummaryInfo summaryInfo() override;

  // ---- Panel operations ----
  void SetFirstInitialize(bool flag) { bFirstInitialzePDE = flag; }
  bool getPDEModeAndType(ppd_file_t* ppd);
  void SetProductsType(int32_t type) { iProductsType = type; }
  int32_t GetProductsType() const { return iProductsType; }
  WatermarkEditPanel* getWatermarkEditWnd() const { return waterMarkEditPanel; }
  WMOptionListCtrl* getOptionListCtrlPtr() const { return watermarkListPtr; }
  unsigned getOrientation();
  void PMGetPhysicalPaperSize(WMPaperRect* rect);
  zor::Bundle* bundle() const;
  // The bundle's default strings table; "no translation" when missing.
  std::string localized(const std::string& key) const;
  zor::pde::HostCallback* host() const { return host_; }

  // ---- Store ----
  void GetWMArrayValue();
  void SetWMArrayValue();
  WMArray getArrayFromPreference(const std::string& suffix);
  bool setArrayToPreference(const WMArray* list, const std::string& suffix);
  static WMArray addValueToWMArray(const WMArray& list, const void* value, int valueType);
  static WMArray updateValueToWMArray(const WMArray& list, size_t index, const void* value, int valueType);
  static WMArray removeValueFromArray(const WMArray& list, size_t index);
  void setWMArrayFromData(const WMRecord& record);
  void updateWMArrayFromData(const WMRecord& record, size_t index);
  void removeWMRecord(int index);
  // The record at index, read back from the 18 lists.
  bool WMRecordAtIndex(size_t index, WMRecord* out) const;
  const WMArray& WMList(int list) const { return wmArrays[list]; }
  size_t WMCount() const { return wmArrays[kWMName].size(); }
  const WMArray& getWaterMarkNameArrayRef() const { return wmArrays[kWMName]; }
  const WMArray& getWaterMarkImagePathArrayRef() const { return wmArrays[kWMPath]; }
  const WMArray& getWaterMarkTypeArrayRef() const { return wmArrays[kWMType]; }

  // ---- Print settings ----
  int SetValueToTicket(zor::PrintSettings* settings, bool lock) override;
  using BasePrintPanel::SetValueToTicket;
  bool SetValueToTicketForWatermarkCtrl(zor::PrintSettings* settings, bool lock);

 private:
  zor::ui::View* PanelView() const override { return waterMarkView; }
  void LoadPanelNib() override;
  const char* PanelLogName() const override { return "WaterMarkPDE"; }
  void CreatePanel(zor::ui::Window* window) override;
  int InitializeUserPane(zor::Bundle* bundle, ppd_file_t* ppd) override;
  void CreatePanelForCommentCtrl();
  void CreatePanelForWatermarkCtrl();
  template <class T>
  T* addControl(T* control);
  void writeKeys();

  // Key writers; each answers whether its key was stored.
  bool setCStringToTicket(const std::string& value, const char* keyName, zor::PrintSettings* settings, bool lock);
  bool setWaterMarkImagePathParamToTicket(size_t index, const char* keyName, zor::PrintSettings* settings,
                                          bool lock);
  bool setWaterMarkParamToTicket(int list, size_t index, const char* keyName, zor::PrintSettings* settings,
                                 bool lock);
  bool SetWaterMarkOrientationAndSizeToTicket(const char* keyName, zor::PrintSettings* settings, bool lock,
                                              int value);
  bool setWaterMarkFontNameAndTypeToTicket(size_t index, zor::PrintSettings* settings, bool lock);
  bool setWaterMarkPositonToTicket(size_t index, zor::PrintSettings* settings, bool lock);

  zor::pde::HostCallback* host_;
  std::optional<std::string> name_;
  WMPaperRect curPaperSize;
  unsigned orientation = 1;
  std::string currentProductMode;
  std::string currentProductType;
  std::string currentPDENibFileName;
  int32_t iProductsType = 0;

  // Outlets (nib objects; the nib's list owns them).
  zor::ui::View* waterMarkView = nullptr;
  zor::ui::View* defaultsBut = nullptr;
  zor::ui::View* helpBut = nullptr;
  zor::ui::View* versionString = nullptr;
  zor::ui::View* newBut = nullptr;
  zor::ui::View* editBut = nullptr;
  zor::ui::View* deleteBut = nullptr;
  zor::ui::View* printToFirstPageCBox = nullptr;
  zor::ui::View* watermarkListTitle = nullptr;
  zor::ui::View* watermarkList = nullptr;
  zor::ui::View* watermarkOptionListTitle = nullptr;
  zor::ui::View* watermarkOptionList = nullptr;
  zor::ui::Window* waterMarkEditPanelRef = nullptr;
  zor::ui::Window* wmAboutWindow = nullptr;

  // Controls and windows (the panel owns them through the library lists).
  WMHelpButton* helpButCtrl = nullptr;
  WMOptionListCtrl* watermarkListPtr = nullptr;
  WatermarkEditPanel* waterMarkEditPanel = nullptr;
  WMAboutWindow* wmAboutWindowPtr = nullptr;

  WMArray wmArrays[kWMArrayCount];
};

}  // namespace watermark
