#pragma once
// BasePrintPanel: the spine of every dialog plug-in. A panel of the print
// dialog and every modal sub-window of a panel (PopupWinInPanel) derive from
// it. It owns the panel's controls and child windows, keeps the job's print
// settings, the printer's PPD, the host callback and the constraint hash, and
// broadcasts the template steps to every control (in the order added) and
// then to every child window (in the order added), where a child-window loop
// stops at the first window whose answer is non-zero.
//
// Naming. The library's operations keep their historical selector names:
// an Objective-C selector becomes a C++ member named by its first keyword,
// with every argument in order as a parameter and the later keywords dropped
// (`InitializeUserPane:withPPD:` -> InitializeUserPane(bundle, ppd),
// `SetValueToTicket:withParam:encryptArray:` -> SetValueToTicket(settings,
// lock, encrypt)); selectors that differ only in later keywords become
// overloads. Spellings are kept as they are (InitilaizeChildWindow,
// SetParenetPane, ConvertToTickectData). A creator selector whose first
// keyword is the class's own name becomes CreateControl (controls),
// CreateWindow (PopupWinInPanel) or InitGroup (RadioGroup). BOOL answers
// are bool, int answers int, nil is nullptr.
//
// Ownership. Adding hands a control or window over to the panel: the panel
// deletes every control of fCtrlGroupArray and fCtrlInstallableGroupArray
// and every child window of fWindowGroupArray when it is destroyed. A
// control that RunTimeAddNewControl refuses is deleted at once.

#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/bundle/Bundle.h"
#include "platform/nib/Nib.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace pdebase {

// The plug-in's own bundle, set by the plug-in object when the host creates
// it; nibs and help pages are loaded from it.
extern std::shared_ptr<zor::Bundle> pluginBundle;

class BasePrintPanel : public zor::ui::Object {
 public:
  BasePrintPanel();
  ~BasePrintPanel() override;
  std::string className() const override { return "BasePrintPanel"; }

  // Base initialisation; keeps the callback; name empty.
  virtual BasePrintPanel *initWithCallback(zor::pde::HostCallback *callback);
  virtual void terminate();

  virtual bool willShow() { return true; }
  virtual bool shouldHide() { return true; }

  // Creates the empty lists, stores the window, clears the rest.
  virtual void CreatePanel(zor::ui::Window *window);
  virtual int Open();
  virtual int Close();
  virtual int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order);
  virtual void SetPanelControlPtr(zor::ui::Window *window) { windowRef = window; }

  // ---- Template steps ----
  virtual int InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual int InitializeUserPaneControl(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual int InitilaizeChildWindow(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual int SetControlEventHandler();
  virtual int ConstrainPanelControlFromPPD(ppd_file_t *ppd);
  virtual int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd);

  void SetCurrentPrintSession(zor::PrintSession *session) { currentPrintSession = session; }
  zor::PrintSession *GetCurrentPrintSession() const { return currentPrintSession; }
  // The printer identifier; nullptr before the settings were handed over.
  virtual const std::string *GetCurrentPrinterString() const;
  virtual bool SetCurrentPrinterString(zor::PrintSession *session);

  BaseControl *GetPanelControl(const int32_t *controlID);
  virtual int RunTimeAddNewControl(BaseControl *control);
  virtual int RunTimeAddNewInstallableControl(BaseControl *control);
  virtual int RunTimeAddNewWindow(BasePrintPanel *window);

  virtual int SetUIDataToIniData();
  virtual int SetDefaultValueToUI();
  virtual int GetValueFromPreference();
  virtual int GetValueFromPreferenceWithPrinterSettings();
  virtual int SetValueToPreference();
  virtual int SetValueToPreferenceWithPrinterSettings();
  virtual int SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt);
  virtual int SetValueToTicket(zor::PrintSettings *settings, bool lock);
  virtual int ReInitializeUserPaneControl(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual int SetCurrentValueToUI();
  virtual int SetValueFromUIToControl();

  virtual void SetParenetPane(BasePrintPanel *parent) { pParentPane = parent; }
  BasePrintPanel *GetParentWnd() const { return pParentPane; }

  // nullptr when no session is stored; else the PPD the host opened.
  ppd_file_t *GetPPDRefFromCurrentPrintSession();
  virtual bool GetValueFromPreset();
  virtual int ResetControlStatus();
  virtual int ResetCurrentControlStatus();

  ConstraintMultimap *Getxppd() const { return xppd; }
  virtual void SetxppdPtr(ConstraintMultimap *hash);

  zor::Bundle *GetPDEBundleRef() const { return pdeBundleRef; }
  std::vector<std::string> *getGroupNameStrArrayRef() { return AllGroupNameStrArray.get(); }
  std::vector<BaseControl *> *getCtrlGroupArrayRef() { return fCtrlGroupArray.get(); }

  void SetCurrentPMPrintSettings(zor::PrintSettings *settings) { m_pSettings = settings; }
  zor::PrintSettings *GetCurrentPMPrintSettings() const { return m_pSettings; }
  void SetCurrentPPD(ppd_file_t *ppd) { m_ptCurrentPPD = ppd; }
  ppd_file_t *GetCurrentPPD() const { return m_ptCurrentPPD; }
  // The 'sysv' code read when the panel was created (initWithCallback).
  int32_t GetOSVersion() const { return osVersion; }
  void SetCurrentPDECallbackObj(zor::pde::HostCallback *callback) { m_pPDECallbackObj = callback; }
  zor::pde::HostCallback *GetCurrentPDECallbackObj() const { return m_pPDECallbackObj; }

  // Loads the nib once from pluginBundle with owner; noErr when loaded now
  // or earlier. On failure the loader's reason is kept (ViewLoadError).
  virtual zor::OSStatus loadNibNamed(const std::string &nibName, zor::ui::Object *owner);
  // Why the panel has no view after its nib was to be loaded: the nib
  // loader's reason (the nib, the line, the fault), or that the nib gave no
  // view. Empty while there is a view, or before any load.
  const std::string &ViewLoadError() const { return viewLoadError; }
  // Class registry for custom classes of the panel's nibs (none by default).
  virtual const zor::nib::ClassRegistry *GetNibClassRegistry() const { return nullptr; }

  virtual bool SetCurrentPrintSettings(zor::PrintSettings *settings, ppd_file_t *ppd,
                                       zor::pde::HostCallback *callback, zor::PrintSession *session);

  // ---- Accessors ----
  const std::string &GetPDEName() const { return thePDEName; }
  const std::string &GetLocalizeTableName() const { return LocalizeTableName; }
  void SetLocalizeTableName(const std::string &name) { LocalizeTableName = name; }
  zor::ui::Window *GetWindowRef() const { return windowRef; }
  std::vector<BaseControl *> *getInstallableCtrlArrayRef() { return fCtrlInstallableGroupArray.get(); }
  std::vector<BasePrintPanel *> *getWindowGroupArrayRef() { return fWindowGroupArray.get(); }
  std::vector<std::string> *getGeneralGroupOptionArrayRef() { return GeneralGroupOptionArray.get(); }
  zor::nib::TopLevelObjects *GetTopLevelObjects() const { return topLevelObjs.get(); }
  // The panel's text for key from the panel's table (LocalizeTableName, the
  // default table when empty); "no translation" when missing.
  std::string LocalizedPanelString(const char *key) const;

 protected:
  // ---- The panel template ----
  // How a panel of the print dialog opens (its SimulationOpenPDE), at the
  // host's restore, or at print or save when the host never restored it:
  //  1. without a PPD from the host callback nothing is done;
  //  2. without a view the panel's nib is loaded (LoadPanelView);
  //  3. the first time only (bFirstInitialzePDE): CreatePanel with the
  //     view's window, RegisterMyHelpBook, SetxppdPtr with the panel's
  //     constraint hash, InitializeUserPane with the panel's bundle and the
  //     PPD;
  //  4. every time: SetCurrentPrintSettings with the callback's print
  //     settings, the PPD, the callback and its print session;
  //  5. the first time only: SetUIDataToIniData;
  //  6. every time: GetValueFromPreset, then SetCurrentValueToUI;
  //  7. every time but the first: UpdateConflictsPanelControlFromPPD;
  //  8. bFirstInitialzePDE cleared.
  // A panel of remembered values (remembersValues) starts every pass from
  // the initial data (step 5 every time, then ResetControlStatus after the
  // first), loads in step 6 what was remembered for the printer
  // (GetRememberedValues) and leaves out step 7.
  // Answers false when the first pass could not register the help book;
  // error, when given, then says so. caller names the step in the log line
  // of the nib.
  bool SimulationOpenPDE(const char *caller, zor::pde::Error *error = nullptr);
  // Steps 3 to 8 with the PPD.
  bool OpenPanel(ppd_file_t *ppd);
  // Step 2: the panel's view, its nib loaded first when there is none yet,
  // with the log line "<PanelLogName> : <caller> - <top-level objects>".
  zor::ui::View *LoadPanelView(const char *caller);
  // After a load: with no view, says why when the loader has not.
  void NoteMissingView(const zor::ui::View *view);

  // Remembered values where the system keeps them: in the preferences up
  // to 10.6 (GetValueFromPreference, SetValueToPreference), in the print
  // settings from 10.7 on (the forms WithPrinterSettings). The store answers
  // non-zero when a value was not written.
  int GetRememberedValues();
  int SetRememberedValues();

  // What the panel template asks of a panel: its view (nullptr before its
  // nib is loaded), the loading of its nib, the name its log lines carry
  // (nullptr: no log line), the bundle its controls are initialised with
  // and its constraint hash (nullptr: none).
  virtual zor::ui::View *PanelView() const { return nullptr; }
  virtual void LoadPanelNib() {}
  virtual const char *PanelLogName() const { return nullptr; }
  virtual zor::Bundle *PanelBundle() const { return pluginBundle.get(); }
  virtual ConstraintMultimap *PanelConstraintHash() { return xppd; }
  // Registers the help book of the plug-in's bundle.
  virtual zor::OSStatus RegisterMyHelpBook();

  // True until the panel template has built the panel.
  bool bFirstInitialzePDE = true;
  // The panel keeps its values per printer between dialogs rather than in
  // the job's print settings (see the panel template).
  bool remembersValues = false;

  std::string thePDEName;
  std::unique_ptr<std::string> currentPrintString;
  std::unique_ptr<std::vector<BaseControl *>> fCtrlGroupArray;
  std::unique_ptr<std::vector<BaseControl *>> fCtrlInstallableGroupArray;
  std::unique_ptr<std::vector<BasePrintPanel *>> fWindowGroupArray;
  std::unique_ptr<std::vector<std::string>> AllGroupNameStrArray;
  std::unique_ptr<std::vector<std::string>> GeneralGroupOptionArray;
  BasePrintPanel *pParentPane = nullptr;
  zor::ui::Window *windowRef = nullptr;
  zor::Bundle *pdeBundleRef = nullptr;
  int _control_num_item = 0;
  int _installableControl_num_item = 0;
  int _parentPane_num_item = 0;
  zor::PrintSession *currentPrintSession = nullptr;
  ConstraintMultimap *xppd = nullptr;
  zor::PrintSettings *m_pSettings = nullptr;
  ppd_file_t *m_ptCurrentPPD = nullptr;
  zor::pde::HostCallback *m_pPDECallbackObj = nullptr;
  std::string LocalizeTableName;  // empty: the default table "Localizable"
  int32_t osVersion = 0;
  std::unique_ptr<zor::nib::TopLevelObjects> topLevelObjs;
  // See ViewLoadError; a panel that loads its nib itself sets it with
  // NoteNibFailure.
  std::string viewLoadError;
  void NoteNibFailure(const std::string &loaderError) { viewLoadError = "cannot load the nib: " + loaderError; }

  // Hands a control over to the panel (its parent from now on) and answers
  // its index; without a control list the control is deleted and 0 answered.
  int AppendControl(BaseControl *control);

 private:
  void DeleteOwned();
  // Broadcast to child windows; stops at the first non-zero answer.
  template <class F>
  int EachChildWindow(F f);
};

// "Localizable" followed by the value of the PPD's ZRLocalizableFileIndex
// attribute (found by name prefix); empty (the default table) without it.
// The strings table the PPD names: "Localizable" + ZRLocalizableFileIndex,
// found by name prefix, or by its full name only when fullName; empty (the
// default table) without the attribute.
std::string LocalizeTableNameFromPPD(ppd_file_t *ppd, bool fullName = false);

}  // namespace pdebase
