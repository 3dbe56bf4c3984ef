#pragma once
// BaseControl: one view of a panel's nib bound to a value, to the panel's
// static records (initial values, constraint table, binding record), to the
// print settings and to the per-printer remembered values. It defines the
// steps the panel template broadcasts, the counted enable/disable/show/hide
// requests and the event path from the view to the constraint steps.
//
// Naming follows BasePrintPanel.h. Operations answering BOOL answer bool.

#include <memory>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/ppd/PPDModel.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace pdebase {

class BasePrintPanel;
class PDEChoice;

class BaseControl {
 public:
  BaseControl();
  virtual ~BaseControl();
  BaseControl(const BaseControl &) = delete;
  BaseControl &operator=(const BaseControl &) = delete;

  // Clears counts, data size, blocks and records; stores the view. Concrete
  // creators call it first, then store their records.
  virtual void CreateControl(zor::ui::View *view);
  void SetControlPtr(zor::ui::View *view) { ControlPtr = view; }
  zor::ui::View *GetControlPtr() const { return ControlPtr; }

  virtual int Open() { return 0; }
  virtual int Close() { return 0; }
  virtual void SetParenetPanel(BasePrintPanel *panel) { ctrlParentPanelPtr = panel; }
  BasePrintPanel *GetParentPanel() const { return ctrlParentPanelPtr; }

  // Makes the view call RequestControlAction on this control.
  virtual void setTargetandAction();

  virtual bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual bool ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd);
  virtual int ConstrainPanelControlFromPPD(ppd_file_t *ppd);
  virtual int UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd);

  // ---- Values ----
  virtual UIDataBlk *GetValueFromUI() { return nullptr; }
  virtual bool GetValueToPreset() { return false; }
  virtual DataBlk *GetValueFromControl() { return nullptr; }

  // Validation hooks of text controls.
  virtual bool InvalidateData() { return true; }
  virtual bool InvalidateDataAndReturnError() { return true; }
  virtual bool InvalidateDataOnCancel() { return true; }
  virtual bool PreInvalidateData() { return true; }
  virtual bool PreInvalidateDataOnCancel() { return true; }
  virtual bool InvalidateDataOnPrintCommand();

  virtual void SetValueFromUIToControl();
  virtual bool SetControlValueToUI() { return true; }
  virtual bool SetUIValueToIniData();
  virtual bool SetControlValueToDefault();

  // Render the committed value as text and parse it back. The preference
  // buffer has kPreferenceBufferSize bytes, the ticket buffer
  // kTicketBufferSize bytes, both zeroed by the caller.
  static constexpr size_t kPreferenceBufferSize = 255;
  static constexpr size_t kTicketBufferSize = 256;
  virtual bool ConvertToPreferenceString(char *buffer) { (void)buffer; return true; }
  virtual bool ConvertFromPreferenceString(const char *text) { (void)text; return true; }
  virtual bool ConvertToTickectData(char *buffer) { (void)buffer; return true; }

  // ---- Remembered values (per printer) ----
  virtual bool SetValueToPreference();
  virtual bool GetValueFromPreference();
  virtual bool SetValueToPreferenceWithPrinterSettings();
  virtual bool GetValueFromPreferenceWithPrinterSettings();

  // ---- Settings cache (per printer; user kPreferencesAnyUser or the
  // current user) ----
  // YES when stored, and also when an all-users save by a non-administrator
  // or a password is skipped. NO for a missing key or value, no printer, or
  // a failed write (the file is then unchanged).
  virtual bool SaveToCacheForKey(const char *key, const char *value, const char *user);
  // The stored text; false (nil) for a missing key or user, no printer, no
  // file, no such key or an unreadable file.
  virtual bool RestoreFromCacheForKey(const char *key, const char *user, std::string *out);

  // ---- Print-settings writers ----
  // Scrambled writer when the view's tag is in encrypt, else the plain one.
  virtual bool SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt);
  virtual bool SetValueToTicketWithKBWEnc(zor::PrintSettings *settings, bool lock);
  virtual bool SetValueToTicket(zor::PrintSettings *settings, bool lock);

  virtual int GetSummaryText(SummaryDictionary *dict, SummaryOrder *order);

  // ---- Events and constraint steps ----
  virtual bool UIEventHandler();
  virtual bool SimulationUIEventHandler();
  virtual int DoControlConstrain() { return 0; }
  virtual int DoControlHideConstrain() { return 0; }
  virtual int DoSelfUpdate() { return 0; }
  virtual int DoControlUpdateConstrain();

  void HideControlConstrains(ControlIDList list);
  void EnableControlConstrains(ControlIDList list);
  void ShowControlConstrains(ControlIDList list);
  void DisableControlConstrains(ControlIDList list);

  virtual void ResetStatus();
  virtual bool SetExternalValueToUI(const void *value, int size) { (void)value; (void)size; return true; }
  // type 0: text; type 2: signed 32-bit integer; anything else: nothing.
  virtual bool setExternalValueToData(const void *value, int size, int valueType);
  virtual bool SetDefaultValueToUI();

  virtual const void *GetDefaultDataBlk() { return nullptr; }
  virtual int GetDefaultDataSize() { return 0; }
  virtual const void *GetIniDataBlk() { return nullptr; }
  virtual int GetIniDataSize() { return 0; }

  DataBlk *GetControlBlkPtr() { return ctrlDataBlkPtr.get(); }
  UIDataBlk *GetValueFromUIDataBlk() { return ctrlUIDataBlkPtr.get(); }
  void setDataBlkSize(int size) { ctrlDataSize = size; }
  int GetDataBlkSize() const { return ctrlDataSize; }

  // Counted requests.
  virtual void Enable();
  virtual void Disable();
  virtual void Show();
  virtual void Hide();
  virtual void PPDCtrlShow();
  virtual void PPDCtrlHide();

  virtual int Update() { return 0; }
  virtual int GetCurrentControlArrayNumber() { return 0; }
  virtual bool IsOutputNullToTicket() { return false; }

  // The view's action: UIEventHandler, then GetValueFromUI.
  virtual void RequestControlAction(zor::ui::View *sender);

  // ---- Accessors used by panels and subclasses ----
  int GetConstrainCount() const { return ctrlConstrainCount; }
  int GetHideCount() const { return ctrlHideCount; }
  const ConstrainArray *GetConstrainArray() const { return ctrlConstrainControlArray; }
  const AccessInfo *GetAccessInfo() const { return ctrlDataAccessInfoPtr; }
  const std::string &GetUserNameInPreference() const { return userNameinPreference; }
  int GetCtrlInWhichGroup() const { return ctrlInWhichGroup; }
  void SetCtrlInWhichGroup(int group) { ctrlInWhichGroup = group; }
  bool ValueDidChange() const { return valueDidChange; }
  void SetValueDidChange(bool changed) { valueDidChange = changed; }
  // True for a password control ('pwcf'): its remembered value lives in the
  // secret store only (platform/secrets), never in the preferences or the
  // print settings.
  bool IsPasswordControl() const;

 protected:
  // Integer value blocks (item numbers, states, stepper values) are kept in
  // the preferences as decimal text; a text that is not a whole 32-bit
  // number is refused and leaves the block as it was.
  bool IntBlockToPreferenceString(char *buffer);
  bool IntBlockFromPreferenceString(const char *text);
  // Integer value blocks read from the print settings the same way: the
  // text under the binding's key must be a whole 32-bit number, which the
  // committed block then holds; otherwise the block stays as it was (the
  // control keeps its default).
  bool IntBlockFromTicket(int32_t *value = nullptr);

  // The remembered-value steps: Skip when there is nothing to do (no
  // preference key, a value that is never remembered) and the step answers
  // YES, Fail when it answers NO, Go with the key (and the text to store).
  enum class PreferenceStep { Skip, Fail, Go };
  PreferenceStep PreparePreferenceWrite(std::string *key, std::string *text);
  PreferenceStep PreparePreferenceRead(std::string *key);
  // A stored text as the value; too long for the converter's buffer: NO.
  bool TakePreferenceText(const std::string &value);
  // A password's remembered value in the secret store (see BaseControl.cpp).
  bool StorePasswordSecret(const std::string &key, const std::string &text);
  bool LoadPasswordSecret(const std::string &key, bool fromPrintSettings);
  // Removes a password's clear-text copy of an older release from the
  // print settings, and from the preferences when prefsToo. NO when a copy
  // stays (the preferences could not be written).
  [[nodiscard]] bool RemoveClearPassword(const std::string &key, bool prefsToo);

  // The two-state controls (check box, radio button) index their update,
  // hide and disable lists by state slot; each step runs only when the
  // shown state's slot differs from the one last read from the screen, and
  // takes away (disable, hide) before it gives back (enable, show).
  int DoStateUpdateConstrain(int32_t shownState);
  int DoStateHideConstrain(int32_t shownState);
  int DoStateDisableConstrain(int32_t shownState);
  int DoStateListConstrain(ConstrainIndex which, int32_t shownState, void (BaseControl::*take)(ControlIDList),
                           void (BaseControl::*giveBack)(ControlIDList));

  // Allocates both value blocks of the given size, cleared.
  void AllocateDataBlocks(size_t size);
  // The list in table `which` at `index`; null when the table, the slot or
  // the index (negative or >= limit, when limit >= 0) is missing.
  ControlIDList ConstraintList(ConstrainIndex which, int index, int limit = -1) const;
  bool HasConstraintTable(ConstrainIndex which) const;
  // Stores the records and a copy of the preferences user (may be null).
  void StoreRecords(const ConstrainArray *constrain, const AccessInfo *access, const char *user);
  // Localised text of key from bundle, table LocalizeTableName (default
  // table when empty), "no translation" when missing.
  std::string LocalizedString(zor::Bundle *bundle, const char *key) const;
  // The print-settings text under key of the parent panel's settings;
  // false when there is none.
  bool ReadTicketText(const char *key, std::string *out) const;

  zor::ui::View *ControlPtr = nullptr;
  int ctrlInWhichGroup = -1;
  BasePrintPanel *ctrlParentPanelPtr = nullptr;
  int ctrlDataSize = 0;
  std::unique_ptr<DataBlk> ctrlDataBlkPtr;
  std::unique_ptr<UIDataBlk> ctrlUIDataBlkPtr;
  int ctrlConstrainCount = 0;
  int ctrlHideCount = 0;
  const ConstrainArray *ctrlConstrainControlArray = nullptr;
  const AccessInfo *ctrlDataAccessInfoPtr = nullptr;
  std::string userNameinPreference;
  std::vector<std::shared_ptr<PDEChoice>> m_paPPDChoices;
  ppd_option_t *m_ptPPDOptions = nullptr;
  std::string LocalizeTableName;
  bool valueDidChange = false;

 private:
  // Lets the view's action find out whether the control still exists.
  std::shared_ptr<BaseControl *> self_;
};

// Table slot of a two-state value: 0 or 1, -1 for "none" (negative). A
// value above 1 counts as on, so a state read from elsewhere never indexes
// past the two slots.
inline int StateSlot(int32_t state) { return state < 0 ? -1 : (state == 0 ? 0 : 1); }

// The library's escaped form of a print-settings text: each byte as "/"
// and its decimal value. NeedsEscape: the text begins with "/" or holds an
// apostrophe, a comma or a backslash (the characters the printers' option
// reader splits on).
std::string EscapeText(const std::string &text);
bool NeedsEscape(const std::string &text);

// Parses a whole decimal integer (optional white space and sign around the
// digits, nothing else). False for anything else or a value outside int32.
bool ParseStrictInt32(const char *text, int32_t *out);

}  // namespace pdebase
