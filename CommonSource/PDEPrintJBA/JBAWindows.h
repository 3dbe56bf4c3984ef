#pragma once
// The accounting panel's three modal windows: administrator settings, user
// settings and the print-time input window. Each is a library window
// (PopupWinInPanel) of the panel's nib whose controls are made from the
// rows of JBAWindowTables (the two settings windows from one table, with
// their tag base, key infix and scope as switches); the panel asks them what
// its rules depend on.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PopupWinInPanel.h"
#include "CommonSource/PDEBase/RadioButton.h"
#include "JBAWindowTables.h"
#include "LibraryNamespace.h"

namespace account {

// The PPD option whose default choice gives the passcode minimum of the
// windows' password fields.
inline constexpr const char *kMinDigitKey = "ZRMinDigitPasscode";

class JBAZRPDE;
class JBAWndRadioButton;
class JBAWndCheckBox;
class JBAWndListCtrl;
class JBAInputWndInfoSetListCtrl;

// What the windows share: the records their controls point at (kept as
// long as the window), the lookups and the modal end.
class JBAWindowBase : public PopupWinInPanel {
 public:
  ~JBAWindowBase() override;
  JBAZRPDE *Panel() const;
  BaseControl *ControlWithTag(int tag);
  void CloseWindow();
  // The job-input radio of this window is selected (settings windows).
  virtual bool JobInputSelected() const { return false; }
  // This window's summary applies (settings window of the account mode).
  virtual bool SummaryApplies() const { return false; }
  virtual bool IsInputWindow() const { return false; }
  bool IsRUV() const { return ruv_; }
  // Only the window's own OK (or silent fill) commits its values; the
  // panel's commit of its on-screen values does not reach into the window.
  int SetValueFromUIToControl() override;
  void Commit();

 protected:
  // A null-terminated tag list (for the library's constraint tables).
  ControlIDList Tags(const std::vector<int> &tags);
  ConstrainArray *Constrain(std::vector<std::vector<int>> disable, std::vector<std::vector<int>> hide,
                            std::vector<std::vector<int>> update, std::vector<std::vector<int>> selfUpdate);
  AccessInfo *Access(uint32_t type, const std::string &ticketKey, const std::string &prefKey);
  TextEditIniData *TextIni(const JBAFieldData &field);
  TextEditFilterData *Filter(const JBAFieldData &field);
  template <class T>
  T *Add(T *control) {
    const bool hasView = control->GetControlPtr() != nullptr;
    RunTimeAddNewControl(control);
    return hasView ? control : nullptr;
  }
  void AddLabel(int tag, const char *key);
  template <class T>
  T *ViewAs(int tag) const {
    return windowRef ? dynamic_cast<T *>(windowRef->viewWithTag(tag)) : nullptr;
  }
  void AddToEncrypt(BaseControl *control);

  bool ruv_ = false;
  bool created_ = false;
  bool committing_ = false;
  std::unique_ptr<RadioGroup> radioGroup_;

 private:
  std::deque<int32_t> tagValues_;
  std::deque<std::vector<const int32_t *>> tagLists_;
  std::deque<std::vector<ControlIDList>> rows_;
  std::deque<ConstrainArray> constrains_;
  std::deque<AccessInfo> access_;
  std::deque<std::string> strings_;
  std::deque<TextEditIniData> textIni_;
  std::deque<TextEditFilterData> filters_;
  std::deque<ListCtrlIniData> listIni_;
  std::deque<RadioButtonIniData> radioIni_;
  std::deque<CheckBoxCtrlIniData> boxIni_;

 protected:
  ListCtrlIniData *ListIni(uint32_t def, const char *const *items);
  RadioButtonIniData *RadioIni(uint32_t def, const char *title, const char *summary);
  CheckBoxCtrlIniData *BoxIni(uint32_t def, const char *title);
  const char *Keep(const std::string &text);
  // A 0-terminated tag list kept with the window.
  const int *IntList(std::vector<int> tags);

 private:
  std::deque<std::vector<int>> intLists_;
};

// The settings windows (administrator, user): one set of rows, the tag
// base (2000, 3000), the key infix ("Admin", "") and the scope differ.
class JBASettingsWindow : public JBAWindowBase {
 public:
  JBASettingsWindow(bool administrator) : admin_(administrator) {}
  std::string className() const override { return "JBASettingsWindow"; }
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;
  int ActivateWindow() override;
  int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) override;

  // The job-input radio is selected: details are entered at print time.
  virtual bool getbEnterUserDetails() const;
  // The last-input box is on (or the window has none).
  virtual bool getbLastInputOn() const { return getbDisplayPrevious(); }
  bool getbDisplayPrevious() const;
  bool getbHideUserID() const;
  bool getbHideAccountID() const;
  bool getbUseLoginNameSelect() const;
  // The format boxes' committed states (-1 without the box).
  int UserFormatState() const;
  int AccountFormatState() const;
  bool getRUVPDFDriver() const { return ruv_; }
  bool JobInputSelected() const override { return getbEnterUserDetails(); }
  bool SummaryApplies() const override;
  bool IsAdministratorWindow() const { return admin_; }

  // The buttons.
  bool OKClicked();
  void CancelClicked();
  void RestoreClicked();
  // Disables the fields of the current case (with the customised prompt).
  void ApplyCase();

 private:
  void CreateControls();
  void CreateRow(const JBARow &row);
  int T(int offset) const { return (admin_ ? 2000 : 3000) + offset; }
  std::vector<int> Ts(std::initializer_list<int> offsets) const;
  bool admin_;
  JBAWndRadioButton *jobInfoRadio_ = nullptr;
  JBAWndRadioButton *jobInputRadio_ = nullptr;
  JBAWndCheckBox *lastInputBox_ = nullptr;
  JBAWndCheckBox *userFormatBox_ = nullptr;
  JBAWndCheckBox *accountFormatBox_ = nullptr;
  JBAWndListCtrl *sourceList_ = nullptr;
};

class JBAInfoAdminWnd : public JBASettingsWindow {
 public:
  JBAInfoAdminWnd() : JBASettingsWindow(true) {}
  std::string className() const override { return "JBAInfoAdminWnd"; }
};

class JBAInfoWnd : public JBASettingsWindow {
 public:
  JBAInfoWnd() : JBASettingsWindow(false) {}
  std::string className() const override { return "JBAInfoWnd"; }
};

class JBAInputWindow : public JBAWindowBase {
 public:
  std::string className() const override { return "JBAInputWindow"; }
  int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) override;
  int ActivateWindow() override;
  int GetSummaryText(SummaryDictionary *, SummaryOrder *) override { return 0; }
  bool IsInputWindow() const override { return true; }

  // Runs the window modally; its OK and Cancel buttons set the panel's job
  // status.
  virtual void Present() { ActivateWindow(); }
  // Fills and commits the window's values without showing it.
  virtual void SimulateWindow();
  // The settings window of the account mode (nullptr in another mode).
  JBASettingsWindow *CurrentSettingsWindow() const;
  // The input fields are remembered: last-input box on (or none), or the
  // customised prompt.
  bool StoreAllowed() const;
  // Copies between plain and masked fields by the format boxes.
  void SycnContents();
  int SetControlDataToDefault();
  void InitializePaneCtrlData();
  void InitializePaneConstrains();
  bool OKClicked();
  void CancelClicked();
  // The case the window applies (1 without the prompt).
  int CurrentCase() const;

 private:
  void CreateControls();
  void Prepare();
  void FocusFieldsInUse(int userFormat, int accountFormat);
  std::vector<int> hiddenByCase_, disabledByCase_;
};

}  // namespace account
