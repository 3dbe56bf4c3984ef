/*
 * Runs the panel template's steps over a tree of print panels: a step goes over the panel's own
 * controls, and many steps then pass to the child windows through EachChildWindow. On opening,
 * SimulationOpenPDE loads the view, then OpenPanel builds the lists on the first pass, binds the
 * print settings, reads remembered or preset values into the controls, shows them and runs the
 * constraint handlers. The panel owns the controls and windows added to it as raw pointers.
 * CreatePanel must precede both adding them, because it makes the lists, and
 * SetCurrentPrintSettings, because it clears the settings.
 */
#include "CommonSource/PDEBase/BasePrintPanel.h"

#include <algorithm>

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/log/Log.h"

namespace pdebase {

// Shared by the panels: nibs load from it, and LocalizedPanelString falls back to it when a panel
// has no bundle of its own.
std::shared_ptr<zor::Bundle> pluginBundle;

BasePrintPanel::BasePrintPanel() = default;

BasePrintPanel::~BasePrintPanel() { DeleteOwned(); }

// Empties the lists after deleting, so a second call, such as the destructor's after terminate,
// deletes nothing twice. The vectors themselves stay and can be filled again.
void BasePrintPanel::DeleteOwned() {
  if (fCtrlGroupArray) {
    for (BaseControl *c : *fCtrlGroupArray) delete c;
    fCtrlGroupArray->clear();
  }
  if (fCtrlInstallableGroupArray) {
    for (BaseControl *c : *fCtrlInstallableGroupArray) delete c;
    fCtrlInstallableGroupArray->clear();
  }
  if (fWindowGroupArray) {
    for (BasePrintPanel *w : *fWindowGroupArray) delete w;
    fWindowGroupArray->clear();
  }
}

// The answer of f steers the walk: 0 goes on, anything else stops at once and is returned, so
// later siblings are not called. With three windows answering 0, 5 and 0, the third is never
// reached and the result is 5. Null entries are skipped, and no list counts as no children.
template <class F>
int BasePrintPanel::EachChildWindow(F f) {
  if (!fWindowGroupArray) return 0;
  for (BasePrintPanel *w : *fWindowGroupArray) {
    if (!w) continue;
    int r = f(w);
    if (r != 0) return r;
  }
  return 0;
}

BasePrintPanel *BasePrintPanel::initWithCallback(zor::pde::HostCallback *callback) {
  m_pPDECallbackObj = callback;
  thePDEName.clear();
  osVersion = SystemVersionCode();
  // The earlier form knows its PPD from creation; the template may replace it.
  if (Form().panelTakesPPDAtCreation && callback) m_ptCurrentPPD = callback->ppdFile();
  return this;
}

// Drops the lists too, so later broadcasts find nothing to do and a control handed to
// AppendControl is deleted, until CreatePanel makes new lists.
void BasePrintPanel::terminate() {
  DeleteOwned();
  fCtrlGroupArray.reset();
  fCtrlInstallableGroupArray.reset();
  fWindowGroupArray.reset();
  currentPrintString.reset();
  _control_num_item = _installableControl_num_item = _parentPane_num_item = 0;
}

void BasePrintPanel::CreatePanel(zor::ui::Window *window) {
  // Must come before the lists are replaced: they hold raw pointers, so a new vector alone would
  // leak the old controls and windows. The callback is not cleared below, because OpenPanel still
  // needs it after this call.
  DeleteOwned();
  fCtrlGroupArray = std::make_unique<std::vector<BaseControl *>>();
  fCtrlInstallableGroupArray = std::make_unique<std::vector<BaseControl *>>();
  fWindowGroupArray = std::make_unique<std::vector<BasePrintPanel *>>();
  AllGroupNameStrArray = std::make_unique<std::vector<std::string>>();
  GeneralGroupOptionArray = std::make_unique<std::vector<std::string>>();
  windowRef = window;
  pParentPane = nullptr;
  pdeBundleRef = nullptr;
  currentPrintString.reset();
  currentPrintSession = nullptr;
  m_pSettings = nullptr;
  m_ptCurrentPPD = nullptr;
  _control_num_item = _installableControl_num_item = _parentPane_num_item = 0;
}

int BasePrintPanel::Open() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->Open();
  EachChildWindow([](BasePrintPanel *w) { return w->Open(); });
  return 0;
}

int BasePrintPanel::Close() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->Close();
  EachChildWindow([](BasePrintPanel *w) { return w->Close(); });
  return 0;
}

int BasePrintPanel::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->GetSummaryText(dict, order);
  EachChildWindow([&](BasePrintPanel *w) { return w->GetSummaryText(dict, order); });
  return 0;
}

// ---------------------------------------------------------------------------
// Template steps

int BasePrintPanel::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // A table name that is already set is kept; the PPD only fills an empty one.
  if (Form().controlsUsePPDTable && LocalizeTableName.empty() && ppd)
    LocalizeTableName = LocalizeTableNameFromPPD(ppd, true);
  pdeBundleRef = bundle;
  InitializeUserPaneControl(bundle, ppd);
  SetControlEventHandler();
  InitilaizeChildWindow(bundle, ppd);
  ConstrainPanelControlFromPPD(ppd);
  return 0;
}

int BasePrintPanel::InitializeUserPaneControl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->InitializeCtrl(bundle, ppd);
  return 0;
}

int BasePrintPanel::InitilaizeChildWindow(zor::Bundle *bundle, ppd_file_t *ppd) {
  EachChildWindow([&](BasePrintPanel *w) { return w->InitializeUserPane(bundle, ppd); });
  return 0;
}

int BasePrintPanel::SetControlEventHandler() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->setTargetandAction();
  return 0;
}

// Works on the installable list only. Those controls are kept apart from the ordinary ones and
// take no part in the value, preference and ticket steps.
int BasePrintPanel::ConstrainPanelControlFromPPD(ppd_file_t *ppd) {
  if (fCtrlInstallableGroupArray)
    for (BaseControl *c : *fCtrlInstallableGroupArray)
      if (c) c->ConstrainPanelControlFromPPD(ppd);
  return 0;
}

int BasePrintPanel::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->UpdateConflictsPanelControlFromPPD(ppd);
  return 0;
}

const std::string *BasePrintPanel::GetCurrentPrinterString() const { return currentPrintString.get(); }

bool BasePrintPanel::SetCurrentPrinterString(zor::PrintSession *session) {
  currentPrintSession = session;
  if (!currentPrintString) currentPrintString = std::make_unique<std::string>();
  currentPrintString->clear();
  if (SetPrinterString(session, currentPrintString.get()) != 0) return false;
  // The bool is turned round because EachChildWindow goes on at 0: success becomes 0, and the
  // first child that fails ends the walk and makes the answer false.
  int r = EachChildWindow([&](BasePrintPanel *w) { return w->SetCurrentPrinterString(session) ? 0 : 1; });
  return r == 0;
}

// Looks in the panel's own controls, then the installable ones, then depth first through the child
// windows. The first match wins when a tag occurs twice, and controls without a view are passed
// over.
BaseControl *BasePrintPanel::GetPanelControl(const int32_t *controlID) {
  if (!controlID) return nullptr;
  auto find = [&](std::vector<BaseControl *> *list) -> BaseControl * {
    if (!list) return nullptr;
    for (BaseControl *c : *list)
      if (c && c->GetControlPtr() && c->GetControlPtr()->tag() == *controlID) return c;
    return nullptr;
  };
  if (BaseControl *c = find(fCtrlGroupArray.get())) return c;
  if (BaseControl *c = find(fCtrlInstallableGroupArray.get())) return c;
  if (fWindowGroupArray)
    for (BasePrintPanel *w : *fWindowGroupArray)
      if (w)
        if (BaseControl *c = w->GetPanelControl(controlID)) return c;
  return nullptr;
}

// Takes ownership even when it refuses: a control without a view is deleted, so the caller must
// not use the pointer afterwards. The number alone does not show success: with three controls
// held, a refused one answers 3, and so does the next one accepted.
int BasePrintPanel::RunTimeAddNewControl(BaseControl *control) {
  if (!control) return _control_num_item;
  if (!control->GetControlPtr()) {
    delete control;
    return _control_num_item;
  }
  return AppendControl(control);
}

// Unlike RunTimeAddNewControl, this does not ask for a view. The answer is the index of the new
// control, the count before it was added, so the third control gets 2. Without a list the control
// is deleted and the answer is 0, which is also the first valid index.
int BasePrintPanel::AppendControl(BaseControl *control) {
  if (!fCtrlGroupArray) {
    delete control;
    return 0;
  }
  control->SetParenetPanel(this);
  fCtrlGroupArray->push_back(control);
  return _control_num_item++;
}

int BasePrintPanel::RunTimeAddNewInstallableControl(BaseControl *control) {
  if (!control) return 0;
  if (!fCtrlInstallableGroupArray) {
    delete control;
    return 0;
  }
  control->SetParenetPanel(this);
  int index = static_cast<int>(fCtrlInstallableGroupArray->size());
  fCtrlInstallableGroupArray->push_back(control);
  ++_installableControl_num_item;
  return index;
}

// The window belongs to this panel from here on and is deleted with it, or at once when there is
// no list. It receives only later broadcasts; the constraint map and print settings already handed
// down do not reach it by themselves.
int BasePrintPanel::RunTimeAddNewWindow(BasePrintPanel *window) {
  if (!window) return 0;
  if (!fWindowGroupArray) {
    delete window;
    return 0;
  }
  window->SetParenetPane(this);
  int index = static_cast<int>(fWindowGroupArray->size());
  fWindowGroupArray->push_back(window);
  ++_parentPane_num_item;
  return index;
}

int BasePrintPanel::SetUIDataToIniData() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->SetUIValueToIniData();
  EachChildWindow([](BasePrintPanel *w) { return w->SetUIDataToIniData(); });
  return 0;
}

// Each control's handler runs straight after its default is shown, so it may run while later
// controls still show old values. SetCurrentValueToUI uses two passes instead.
int BasePrintPanel::SetDefaultValueToUI() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) {
        c->SetDefaultValueToUI();
        c->SimulationUIEventHandler();
      }
  return 0;
}

int BasePrintPanel::GetValueFromPreference() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && !c->GetValueFromPreference()) c->SetControlValueToDefault();
  EachChildWindow([](BasePrintPanel *w) { return w->GetValueFromPreference(); });
  return 0;
}

int BasePrintPanel::GetValueFromPreferenceWithPrinterSettings() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && !c->GetValueFromPreferenceWithPrinterSettings()) c->SetControlValueToDefault();
  EachChildWindow([](BasePrintPanel *w) { return w->GetValueFromPreferenceWithPrinterSettings(); });
  return 0;
}

// Every control is asked; the answer is non-zero when any value of the
// panel or of its child windows was not written, so a caller never takes a
// partial write for a whole one.
int BasePrintPanel::SetValueToPreference() {
  if (!fCtrlGroupArray) return 0;
  int result = 0;
  for (BaseControl *c : *fCtrlGroupArray)
    if (c && !c->SetValueToPreference()) result = 1;
  int child = EachChildWindow([](BasePrintPanel *w) { return w->SetValueToPreference(); });
  // A child's non-zero answer takes precedence over this panel's own 1.
  return child != 0 ? child : result;
}

int BasePrintPanel::SetValueToPreferenceWithPrinterSettings() {
  if (!fCtrlGroupArray) return 0;
  int result = 0;
  for (BaseControl *c : *fCtrlGroupArray)
    if (c && !c->SetValueToPreferenceWithPrinterSettings()) result = 1;
  int child = EachChildWindow([](BasePrintPanel *w) { return w->SetValueToPreferenceWithPrinterSettings(); });
  return child != 0 ? child : result;
}

// A null encrypt selects the plain writer. The controls' answers are dropped and the result is 0
// in any case, so it is no proof that a value was written.
int BasePrintPanel::SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt) {
  if (!fCtrlGroupArray) return 0;
  for (BaseControl *c : *fCtrlGroupArray) {
    if (!c) continue;
    if (encrypt)
      c->SetValueToTicket(settings, lock, encrypt);
    else
      c->SetValueToTicket(settings, lock);
  }
  EachChildWindow([&](BasePrintPanel *w) { return w->SetValueToTicket(settings, lock, encrypt); });
  return 0;
}

int BasePrintPanel::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  if (!fCtrlGroupArray) return 0;
  for (BaseControl *c : *fCtrlGroupArray)
    if (c) c->SetValueToTicket(settings, lock);
  EachChildWindow([&](BasePrintPanel *w) { return w->SetValueToTicket(settings, lock); });
  return 0;
}

int BasePrintPanel::ReInitializeUserPaneControl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) {
        c->ReInitializeCtrl(bundle, ppd);
        c->ResetStatus();
      }
  return 0;
}

// Shows all the panel's values first and runs the event handlers in a second pass, so a constraint
// that looks at another control finds its new value and not the old one.
int BasePrintPanel::SetCurrentValueToUI() {
  if (fCtrlGroupArray) {
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->SetControlValueToUI();
    for (BaseControl *c : *fCtrlGroupArray)
      if (c) c->SimulationUIEventHandler();
  }
  EachChildWindow([](BasePrintPanel *w) { return w->SetCurrentValueToUI(); });
  return 0;
}

int BasePrintPanel::SetValueFromUIToControl() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && c->GetValueFromUI()) c->SetValueFromUIToControl();
  return 0;
}

// Needs the session stored by SetCurrentPrinterString; without it the answer is null even when the
// callback has a PPD. With a session, the callback's PPD comes before the session's own.
ppd_file_t *BasePrintPanel::GetPPDRefFromCurrentPrintSession() {
  if (!currentPrintSession) return nullptr;
  if (m_pPDECallbackObj) return m_pPDECallbackObj->ppdFile();
  return currentPrintSession->ppd();
}

bool BasePrintPanel::GetValueFromPreset() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && !c->GetValueToPreset()) c->SetControlValueToDefault();
  EachChildWindow([](BasePrintPanel *w) { return w->GetValueFromPreset() ? 0 : 1; });
  return true;
}

// The PPD constraints are applied last, after the reset, so that the reset does not undo them.
// ResetCurrentControlStatus does the same without the child windows.
int BasePrintPanel::ResetControlStatus() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && c->GetControlPtr()) c->ResetStatus();
  EachChildWindow([](BasePrintPanel *w) { return w->ResetControlStatus(); });
  if (ppd_file_t *ppd = GetPPDRefFromCurrentPrintSession()) ConstrainPanelControlFromPPD(ppd);
  return 0;
}

int BasePrintPanel::ResetCurrentControlStatus() {
  if (fCtrlGroupArray)
    for (BaseControl *c : *fCtrlGroupArray)
      if (c && c->GetControlPtr()) c->ResetStatus();
  if (ppd_file_t *ppd = GetPPDRefFromCurrentPrintSession()) ConstrainPanelControlFromPPD(ppd);
  return 0;
}

// Hands one borrowed map to the whole tree. The panels never delete it, so it must outlive them.
void BasePrintPanel::SetxppdPtr(ConstraintMultimap *hash) {
  xppd = hash;
  if (fWindowGroupArray)
    for (BasePrintPanel *w : *fWindowGroupArray)
      if (w) w->SetxppdPtr(hash);
}

zor::OSStatus BasePrintPanel::loadNibNamed(const std::string &nibName, zor::ui::Object *owner) {
  // The loaded objects double as the "already loaded" mark, so a repeated call succeeds without
  // making a second set of views.
  if (topLevelObjs) return zor::noErr;
  if (!pluginBundle) {
    viewLoadError = "the plug-in has no bundle to load the nib \"" + nibName + "\" from";
    return zor::kFileNotFound;
  }
  std::string error;
  const zor::OSStatus status =
      zor::nib::loadNibNamedOnce(*pluginBundle, nibName, owner, &topLevelObjs, GetNibClassRegistry(), &error);
  if (status != zor::noErr) NoteNibFailure(error);
  return status;
}

bool BasePrintPanel::SetCurrentPrintSettings(zor::PrintSettings *settings, ppd_file_t *ppd,
                                             zor::pde::HostCallback *callback, zor::PrintSession *session) {
  // The fields are stored before the printer lookup, so they are in place even when the answer is
  // false.
  m_pSettings = settings;
  m_ptCurrentPPD = ppd;
  m_pPDECallbackObj = callback;
  if (!currentPrintString) currentPrintString = std::make_unique<std::string>();
  currentPrintString->clear();
  if (SetPrinterString(session, currentPrintString.get()) != 0) return false;
  int r = EachChildWindow(
      [&](BasePrintPanel *w) { return w->SetCurrentPrintSettings(settings, ppd, callback, session) ? 0 : 1; });
  return r == 0;
}

// ---------------------------------------------------------------------------
// The panel template

bool BasePrintPanel::SimulationOpenPDE(const char *caller, zor::pde::Error *error) {
  ppd_file_t *ppd = m_pPDECallbackObj ? m_pPDECallbackObj->ppdFile() : nullptr;
  // Without a PPD nothing is loaded or opened, yet the answer is true: this is not reported as an
  // error. It also guarantees OpenPanel a non-null callback.
  if (!ppd) return true;
  LoadPanelView(caller);
  if (OpenPanel(ppd)) return true;
  // The panel works all the same; the host hears why the restore failed.
  if (error) {
    error->code = zor::kFileNotFound;
    error->message = "the help book could not be registered";
  }
  return false;
}

// The first opening creates and initialises the controls; later ones keep them and refresh their
// values. The answer reports only the help book registration, which is tried on the first opening
// alone, so later openings answer true.
bool BasePrintPanel::OpenPanel(ppd_file_t *ppd) {
  const bool first = bFirstInitialzePDE;
  bool registered = true;
  if (first) {
    zor::ui::View *view = PanelView();
    CreatePanel(view ? view->window() : nullptr);
    registered = RegisterMyHelpBook() == zor::noErr;
    // Comes after CreatePanel and before the controls initialise, so the map is in place when they
    // do.
    SetxppdPtr(PanelConstraintHash());
    InitializeUserPane(PanelBundle(), ppd);
  }
  zor::pde::HostCallback *host = m_pPDECallbackObj;
  // Has to follow CreatePanel, which sets the settings and PPD to null.
  SetCurrentPrintSettings(host->printSettings(), ppd, host, host->printSession());
  if (remembersValues) {
    // The initial values are taken from the screen before any remembered value is read. A panel
    // that remembers values does this on each opening, the other kind only on the first, while the
    // screen still shows the nib's values.
    SetUIDataToIniData();
    if (!first) ResetControlStatus();
    GetRememberedValues();
  } else {
    if (first) SetUIDataToIniData();
    GetValueFromPreset();
  }
  SetCurrentValueToUI();
  if (!first && !remembersValues) UpdateConflictsPanelControlFromPPD(ppd);
  bFirstInitialzePDE = false;
  return registered;
}

zor::ui::View *BasePrintPanel::LoadPanelView(const char *caller) {
  if (!PanelView()) {
    LoadPanelNib();
    if (const char *name = PanelLogName())
      zor::logging::SystemLog("%s : %s - %d", name, caller,
                              topLevelObjs ? static_cast<int>(topLevelObjs->count()) : 0);
  }
  // Runs whether or not a load was needed, so an old error text goes away once a view exists.
  NoteMissingView(PanelView());
  return PanelView();
}

// An error already noted, such as the nib loader's, is kept because it says more. Otherwise the
// text tells a nib that loaded without connecting a view from one that never loaded.
void BasePrintPanel::NoteMissingView(const zor::ui::View *view) {
  if (view) viewLoadError.clear();
  else if (viewLoadError.empty())
    viewLoadError = topLevelObjs ? "the nib loaded, but connected no view to the panel" : "no nib was loaded";
}

// The namespace qualifier is needed: without it the member would call itself without end.
zor::OSStatus BasePrintPanel::RegisterMyHelpBook() { return pdebase::RegisterMyHelpBook(); }

// Must make the same version test as SetRememberedValues, or values would be read through a
// different route from the one that stored them.
int BasePrintPanel::GetRememberedValues() {
  return SystemVersionCode() <= kSysvUpTo106 ? GetValueFromPreference() : GetValueFromPreferenceWithPrinterSettings();
}

int BasePrintPanel::SetRememberedValues() {
  return SystemVersionCode() <= kSysvUpTo106 ? SetValueToPreference() : SetValueToPreferenceWithPrinterSettings();
}

std::string BasePrintPanel::LocalizedPanelString(const char *key) const {
  zor::Bundle *bundle = pdeBundleRef ? pdeBundleRef : pluginBundle.get();
  return LocalizedStringOrNoTranslation(bundle, key, LocalizeTableName);
}

// The attribute's value is appended as it stands, so "2" gives "Localizable2". A missing attribute
// or value gives an empty name, which callers treat as the default table. fullName only selects
// which lookup is used.
std::string LocalizeTableNameFromPPD(ppd_file_t *ppd, bool fullName) {
  ppd_attr_t *attr = fullName ? (ppd ? zor::ppd::FindAttribute(ppd, "ZRLocalizableFileIndex") : nullptr)
                              : ppdFindAttr_ALT(ppd, "ZRLocalizableFileIndex", nullptr);
  if (!attr || !attr->value) return std::string();
  return std::string("Localizable") + attr->value;
}

}  // namespace pdebase
