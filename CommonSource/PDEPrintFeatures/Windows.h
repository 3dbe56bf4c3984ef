#pragma once
// The finishing windows: separator pages, tab-paper margin, booklet margin
// and auto fit, number in sequence, offset stacking per pages / per copies,
// and the trimmer.

#include <memory>
#include <string>

#include "FinishingWindow.h"
#include "NumberEntry.h"

namespace features {

class PFSeparatorWnd : public FinishingWindow {
 public:
  using FinishingWindow::FinishingWindow;
  void create() override;
  bool featureOn() const override;
  SeparatorField* field() const { return field_; }

 private:
  SeparatorField* field_ = nullptr;
};

// The records of a unit radio.
struct RadioRecords {
  int tag;
  RadioButtonIniData* ini;
  const ConstrainArray* constrain;
  const AccessInfo* access;
  const int32_t* const* validate;  // the field of the unit the radio leaves
};

// The windows of a length in two units: tab margin, booklet margin, trimmer.
class LengthWindow : public FinishingWindow {
 public:
  using FinishingWindow::FinishingWindow;
  // 0 inches shown, 1 millimetres shown, -1 otherwise.
  int displayStyle() const;
  std::string unitLabel() const override;

 protected:
  // The unit and side labels "<prefix> MM Static Text", "<prefix> Inch
  // Static Text", "<prefix> MM Side Static Text", "<prefix> Inch Side Static
  // Text"; the side texts name the shown unit in the summary.
  void addUnitLabels(const std::string& prefix, int mmLabel, int inchLabel, int mmSide,
                     int inchSide);
  // Both entries (fields, then steppers) and the unit radios.
  void addLengthEntries(const EntryRecords& mm, const EntryRecords& inch,
                        const RadioRecords& inchRadio, const RadioRecords& mmRadio);
  // The unit radios (inches first), which a radio group pairs.
  void addUnitRadios(const RadioRecords& inchRadio, const RadioRecords& mmRadio);
  int inchRadioTag_ = 0, mmRadioTag_ = 0;
  std::string inchSideKey_, mmSideKey_;
  std::unique_ptr<RadioGroup> unitGroup_;
};

class PFTabMarginWnd : public LengthWindow {
 public:
  using LengthWindow::LengthWindow;
  void create() override;
  bool featureOn() const override;
  int getTabMarginShiftValueDisplayStyle() const { return displayStyle(); }
};

class PFBookletMarginWnd : public LengthWindow {
 public:
  using LengthWindow::LengthWindow;
  void create() override;
  bool featureOn() const override;
  int getBookletShiftValueDisplayStyle() const { return displayStyle(); }
};

class PFNumInSequenceWnd : public FinishingWindow {
 public:
  using FinishingWindow::FinishingWindow;
  void create() override;
  bool featureOn() const override;
};

class OffsetWindow : public FinishingWindow {
 public:
  OffsetWindow(PrintFeaturesZRPDE* panel, zor::ui::Window* window, const std::string& titleKey,
               bool perCopies)
      : FinishingWindow(panel, window, titleKey), perCopies_(perCopies) {}
  void create() override;
  bool featureOn() const override;
  bool perCopies() const { return perCopies_; }

 private:
  bool perCopies_;
};

// Offset stacking per pages / per copies (the list's last two choices).
class PFOffsetStackingPagesWnd : public OffsetWindow {
 public:
  PFOffsetStackingPagesWnd(PrintFeaturesZRPDE* panel, zor::ui::Window* window, const std::string& titleKey)
      : OffsetWindow(panel, window, titleKey, false) {}
};
class PFOffsetStackingUnitsWnd : public OffsetWindow {
 public:
  PFOffsetStackingUnitsWnd(PrintFeaturesZRPDE* panel, zor::ui::Window* window, const std::string& titleKey)
      : OffsetWindow(panel, window, titleKey, true) {}
};

// The trimmer window (Trimmer.cpp).
class PFTrimmerWnd : public LengthWindow {
 public:
  using LengthWindow::LengthWindow;
  void create() override;
  int ActivateWindow() override;
  int SetDefaultValueToUI() override;
  bool cancelClicked() override;
  void restore() override;
  bool featureOn() const override;

  // Base long side L, its limits and halves.
  void GetTrimmerPaperSize();
  void UpdateTrimmerIniDate();
  double longSide() const { return L_; }
  int32_t mmMin() const { return mmMin_; }
  int32_t mmMax() const { return mmMax_; }
  int32_t inchMin() const { return inchMin_; }
  int32_t inchMax() const { return inchMax_; }
  int32_t halfMM() const;
  int32_t halfInch() const;
  int32_t defaultInch() const;  // D_in
  int getTrimmerShiftValueDisplayStyle() const { return displayStyle(); }
  std::string rangeText(bool inches) const;

 private:
  void ReInitializeCtrl();
  void SetCancelRestoreValue();
  double L_ = 0;
  int32_t mmMin_ = 0, mmMax_ = 9999, inchMin_ = 0, inchMax_ = 99;
  // The window's own copies of the value controls' records.
  TextEditIniData mmText_{}, inchText_{};
  EditValueRangeData mmRange_{0, 9999}, inchRange_{0, 99};
  LittleArrayIniData mmStep_{}, inchStep_{};
};

// Window tags.
enum WindowTags {
  kSepLabel = 401, kSepField = 402, kSepSideLabel = 403,
  kSepOK = 404, kSepCancel = 405, kSepDefault = 406, kSepHelp = 407,
  kTabInchLabel = 201, kTabInchSide = 202, kTabMMLabel = 203, kTabMMSide = 204,
  kTabInchField = 211, kTabInchStepper = 212, kTabMMField = 213, kTabMMStepper = 214,
  kTabMMRadio = 215, kTabInchRadio = 216,
  kTabOK = 221, kTabCancel = 222, kTabDefault = 223, kTabHelp = 224,
  kBookInchLabel = 301, kBookInchSide = 302, kBookMMLabel = 303, kBookMMSide = 304,
  kBookAutoFit = 310, kBookInchField = 311, kBookInchStepper = 312, kBookMMField = 313,
  kBookMMStepper = 314, kBookMMRadio = 315, kBookInchRadio = 316,
  kBookOK = 321, kBookCancel = 322, kBookDefault = 323, kBookHelp = 324,
  kNumLabel = 611, kNumField = 612, kNumStepper = 613, kNumHelp = 614, kNumDefault = 615,
  kNumCancel = 616, kNumOK = 617,
  kOffPagesLabel = 601, kOffPagesField = 602, kOffPagesStepper = 603, kOffPagesOK = 604,
  kOffPagesCancel = 605, kOffPagesDefault = 606, kOffPagesHelp = 607,
  kOffUnitsLabel = 701, kOffUnitsField = 702, kOffUnitsStepper = 703, kOffUnitsOK = 704,
  kOffUnitsCancel = 705, kOffUnitsDefault = 706, kOffUnitsHelp = 707,
  kTrimInchRange = 8001, kTrimInchSide = 8002, kTrimInchField = 8003, kTrimInchStepper = 8004,
  kTrimInchRadio = 8005, kTrimMMRange = 8006, kTrimMMSide = 8007, kTrimMMField = 8008,
  kTrimMMStepper = 8009, kTrimMMRadio = 8010, kTrimOK = 8011, kTrimCancel = 8012,
  kTrimDefault = 8013, kTrimHelp = 8014,
};

}  // namespace features
