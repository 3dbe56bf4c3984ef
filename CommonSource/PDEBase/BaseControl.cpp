/*
 * Gives panel controls their shared behaviour: holding a value, remembering it, writing it to the
 * print settings and steering other controls. The value lives in two byte blocks: the preference
 * and ticket methods work on ctrlDataBlkPtr, while the state constraint steps compare the shown
 * state with ctrlUIDataBlkPtr. Constraint tables name other controls by id, and the parent panel
 * finds them. CreateControl clears blocks and records, so AllocateDataBlocks, StoreRecords and
 * setTargetandAction must come after it. Passwords take their own path through the secret store.
 */
#include "CommonSource/PDEBase/BaseControl.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/UtilityService.h"
#include "platform/prefs/Preferences.h"
#include "platform/secrets/Secrets.h"

namespace pdebase {

const char *const kPreferencesCurrentUser = "kCFPreferencesCurrentUser";
const char *const kPreferencesAnyUser = "kCFPreferencesAnyUser";

namespace {

// Any text other than the any-user constant counts as the current user, an empty one included.
zor::PrefsUser PrefsUserOf(const std::string &user) {
  return user == kPreferencesAnyUser ? zor::PrefsUser::Any : zor::PrefsUser::Current;
}

bool IsAnyUser(const std::string &user) { return user == kPreferencesAnyUser; }

}  // namespace

// The escaped form: "/" and the decimal value of every byte.
std::string EscapeText(const std::string &text) {
  std::string out;
  // Four characters per byte cover the longest element, "/255".
  out.reserve(text.size() * 4);
  // The bytes are read unsigned, so 0xE9 becomes "/233" and "a,b" becomes "/97/44/98".
  for (unsigned char c : text) {
    char digits[33];
    out.push_back('/');
    const char *d = itoa(c, digits, sizeof digits);
    // An empty result from the converter is written as 0, so that every slash is followed by a
    // number.
    out.append(*d ? d : "0");
  }
  return out;
}

bool NeedsEscape(const std::string &text) {
  if (text.empty()) return false;
  // A text that begins with a slash would look like an escaped one to a reader. A slash further in
  // does no harm, so "a/b" stays as it is.
  if (text[0] == '/') return true;
  return text.find_first_of("',\\") != std::string::npos;
}

// Accepts one decimal number with optional white space around it: " 12 " gives 12, while "12x", an
// empty text and "2147483648" are refused. The output is written only on success.
bool ParseStrictInt32(const char *text, int32_t *out) {
  if (!text || !out) return false;
  const char *p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (!*p) return false;
  // strtoll sets errno on overflow but does not clear it, so an old ERANGE would otherwise refuse
  // a good number.
  errno = 0;
  char *end = nullptr;
  long long v = std::strtoll(p, &end, 10);
  if (end == p || errno == ERANGE) return false;
  if (!std::isdigit(static_cast<unsigned char>(end[-1]))) return false;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end) return false;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// The shared cell holds the address of the control without owning it; the view's action keeps a
// weak reference to the cell.
BaseControl::BaseControl() : self_(std::make_shared<BaseControl *>(this)) {}

// Once the cell is gone, the weak reference can no longer be locked and a late action from the
// view finds no control.
BaseControl::~BaseControl() { self_.reset(); }

// Returns the control to its unbound state around a new view. The preference user is not touched,
// and no action is set on the view here.
void BaseControl::CreateControl(zor::ui::View *view) {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  ctrlDataSize = 0;
  ctrlDataBlkPtr.reset();
  ctrlUIDataBlkPtr.reset();
  ctrlConstrainControlArray = nullptr;
  ctrlDataAccessInfoPtr = nullptr;
  ControlPtr = view;
  ctrlInWhichGroup = -1;
  m_paPPDChoices.clear();
  m_ptPPDOptions = nullptr;
  LocalizeTableName.clear();
  valueDidChange = false;
}

void BaseControl::setTargetandAction() {
  if (!ControlPtr) return;
  // The view may outlive the control; the action then does nothing.
  std::weak_ptr<BaseControl *> weak = self_;
  ControlPtr->setAction([weak](zor::ui::View &sender) {
    if (auto self = weak.lock()) (*self)->RequestControlAction(&sender);
  });
}

bool BaseControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  (void)bundle;
  // Each control of the earlier form follows the PPD's strings table.
  if (Form().controlsUsePPDTable && ppd) LocalizeTableName = LocalizeTableNameFromPPD(ppd, true);
  return true;
}

bool BaseControl::ReInitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) { return InitializeCtrl(bundle, ppd); }

int BaseControl::ConstrainPanelControlFromPPD(ppd_file_t *ppd) {
  (void)ppd;
  return 0;
}

int BaseControl::UpdateConflictsPanelControlFromPPD(ppd_file_t *ppd) {
  (void)ppd;
  return 0;
}

bool BaseControl::InvalidateDataOnPrintCommand() {
  if (!Form().hasInvalidateDataOnPrintCommand) return true;
  // A refusal from the preparing step stops the sequence, so InvalidateData runs only after it has
  // agreed.
  if (!PreInvalidateData()) return false;
  return InvalidateData();
}

// Copies the UI block into the data block. Nothing happens while ctrlDataSize is 0, as it is after
// CreateControl, until a size has been taken.
void BaseControl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || ctrlDataSize == 0) return;
  size_t n = ctrlDataSize < 0 ? 0 : static_cast<size_t>(ctrlDataSize);
  // Limits the copy to what the UI block holds, so a larger recorded size does not read past its
  // end.
  if (n > ctrlUIDataBlkPtr->size()) n = ctrlUIDataBlkPtr->size();
  ctrlDataBlkPtr->copyFrom(ctrlUIDataBlkPtr->bytes(), n);
}

// The copy runs from the initial data into the UI block and takes over its size. The answer is
// true even when there was nothing to copy.
bool BaseControl::SetUIValueToIniData() {
  const void *src = GetIniDataBlk();
  int n = GetIniDataSize();
  if (ctrlUIDataBlkPtr && src && n > 0) {
    ctrlUIDataBlkPtr->copyFrom(src, static_cast<size_t>(n));
    ctrlDataSize = n;
  }
  return true;
}

// Works like SetUIValueToIniData, but fills the data block from the default data and leaves the UI
// block alone.
bool BaseControl::SetControlValueToDefault() {
  const void *src = GetDefaultDataBlk();
  int n = GetDefaultDataSize();
  if (ctrlDataBlkPtr && src && n > 0) {
    ctrlDataBlkPtr->copyFrom(src, static_cast<size_t>(n));
    ctrlDataSize = n;
  }
  return true;
}

bool BaseControl::IsPasswordControl() const {
  return ctrlDataAccessInfoPtr && ctrlDataAccessInfoPtr->typeCode == kAccessTypePassword;
}

// ---------------------------------------------------------------------------
// Remembered values

namespace {

// Builds the remembered-value key from the parent panel's printer text.
bool BuildPreferenceKey(BasePrintPanel *panel, const char *prefKey, std::string *key) {
  // The panel is required here, so callers that got a key may use ctrlParentPanelPtr without
  // testing it again.
  if (!panel) return false;
  const std::string *printer = panel->GetCurrentPrinterString();
  return CreateKeyWithCurrentPrinter(prefKey, printer, key) == 1;
}

// The converter's text, bounded by its buffer.
std::string PreferenceText(const char *buffer) {
  // The bound of one less than the buffer size keeps the length within the buffer even if the
  // converter left no NUL.
  return std::string(buffer, strnlen(buffer, BaseControl::kPreferenceBufferSize - 1));
}

}  // namespace

// Gathers the key and text for a store. Skip means there is nothing to do, which the callers
// report as success; Fail means the value could not be prepared, which they report as false. Both
// outputs are complete only with Go.
BaseControl::PreferenceStep BaseControl::PreparePreferenceWrite(std::string *key, std::string *text) {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->prefKey) return PreferenceStep::Skip;
  if (!ctrlDataBlkPtr) return PreferenceStep::Fail;
  // Tested before the key is built, so a Skip from here leaves the key unset;
  // SetValueToPreferenceWithPrinterSettings relies on building it itself.
  if (IsAnyUser(userNameinPreference) && !IsUserAdmin()) return PreferenceStep::Skip;
  char buffer[kPreferenceBufferSize] = {};
  if (!ConvertToPreferenceString(buffer)) return PreferenceStep::Fail;
  if (!BuildPreferenceKey(ctrlParentPanelPtr, ctrlDataAccessInfoPtr->prefKey, key)) return PreferenceStep::Fail;
  *text = PreferenceText(buffer);
  return PreferenceStep::Go;
}

// Has no administrator test, unlike the write: every user may read an any-user value.
BaseControl::PreferenceStep BaseControl::PreparePreferenceRead(std::string *key) {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->prefKey) return PreferenceStep::Skip;
  if (!ctrlDataBlkPtr) return PreferenceStep::Fail;
  if (!BuildPreferenceKey(ctrlParentPanelPtr, ctrlDataAccessInfoPtr->prefKey, key)) return PreferenceStep::Fail;
  return PreferenceStep::Go;
}

bool BaseControl::TakePreferenceText(const std::string &value) {
  // The text and its NUL must fit the buffer size used for writing; a longer one is refused rather
  // than cut.
  if (value.size() >= kPreferenceBufferSize) return false;
  return ConvertFromPreferenceString(value.c_str());
}

// ---- Passwords: the secret store ----
//
// A password's remembered value lives only in the secret store, as an item
// named by the same per-printer key in the control's scope. A value an
// older release left in the clear (preferences or print settings) is read
// while no item exists and removed at the next store. Without a reachable
// store nothing is remembered and the store counts as done, and the clear
// copy goes all the same: kept, it would ride along in the print settings
// of every job. A store that refuses (locked) fails and keeps it; a clear
// copy that cannot be removed fails the store too.

namespace {

zor::secrets::Scope SecretScopeOf(const std::string &user) {
  return IsAnyUser(user) ? zor::secrets::Scope::Any : zor::secrets::Scope::User;
}

}  // namespace

// Stores or removes the item first and touches the clear-text copy only afterwards, so a refused
// store does not lose the one copy that exists.
bool BaseControl::StorePasswordSecret(const std::string &key, const std::string &text) {
  const zor::secrets::Scope scope = SecretScopeOf(userNameinPreference);
  // An empty password leaves nothing to remember: the item goes.
  const zor::OSStatus st = text.empty() ? zor::secrets::RemoveSecret(key, scope)
                                        : zor::secrets::StoreSecret(key, scope, text);
  if (st != zor::noErr && !zor::secrets::IsUnavailable(st)) return false;
  // Stored, or nowhere to store it: the clear-text copy of an older release
  // goes.
  return RemoveClearPassword(key, true);
}

bool BaseControl::RemoveClearPassword(const std::string &key, bool prefsToo) {
  std::string old;
  // A copy that is absent counts as gone; only a removal or a write that fails turns this to
  // false. The later steps still run after such a failure, so as much as possible is removed.
  bool gone = true;
  if (prefsToo) {
    const zor::PrefsUser user = PrefsUserOf(userNameinPreference);
    if (zor::prefsCopyString(key, user, &old) == zor::noErr) gone = zor::prefsRemoveValue(key, user) == zor::noErr;
    // Written even when no copy is read here: a removal that an earlier store
    // staged but could not write is written now (nothing staged: no write).
    gone = zor::prefsSynchronize(user) == zor::noErr && gone;
  }
  // A missing panel or missing print settings means there is no copy to remove there.
  zor::PrintSettings *settings = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetCurrentPMPrintSettings() : nullptr;
  if (settings && zor::printSettingsGetValue(settings, key, &old) == zor::noErr && settings->remove(key) != zor::noErr)
    gone = false;
  return gone;
}

bool BaseControl::LoadPasswordSecret(const std::string &key, bool fromPrintSettings) {
  std::string value;
  const zor::OSStatus st = zor::secrets::LookupSecret(key, SecretScopeOf(userNameinPreference), &value);
  // An existing item decides the result, even when its text cannot be converted; the clear-text
  // copy is then not consulted.
  if (st == zor::noErr) return TakePreferenceText(value);
  // Only a missing item or an unreachable store leads on to the older copy. Another error, such as
  // a locked store, fails the load.
  if (st != zor::secrets::kSecretNotFound && !zor::secrets::IsUnavailable(st)) return false;
  // No item: a clear-text value of an older release, where it kept it.
  if (fromPrintSettings) {
    // PreparePreferenceRead has already refused a control without a panel.
    zor::PrintSettings *settings = ctrlParentPanelPtr->GetCurrentPMPrintSettings();
    if (zor::printSettingsGetValue(settings, key, &value) != zor::noErr) return false;
  } else if (zor::prefsCopyString(key, PrefsUserOf(userNameinPreference), &value) != zor::noErr) {
    return false;
  }
  return TakePreferenceText(value);
}

bool BaseControl::SetValueToPreference() {
  std::string key, text;
  const PreferenceStep step = PreparePreferenceWrite(&key, &text);
  if (step != PreferenceStep::Go) return step == PreferenceStep::Skip;
  // Comes before the version branches, so a password goes to the secret store on every system
  // version.
  if (IsPasswordControl()) return StorePasswordSecret(key, text);
  // Two rules choose the place. With remembersByMinorVersion, minor version 7 and above uses the
  // cache and 6 falls through to the preferences. Without it, systems beyond kSysvUpTo106 store
  // nothing and still report success.
  if (Form().remembersByMinorVersion) {
    if (getOSMinorVersion() >= 7) return SaveToCacheForKey(key.c_str(), text.c_str(), userNameinPreference.c_str());
  } else if (SystemVersionCode() > kSysvUpTo106) {
    return true;
  }
  zor::PrefsUser user = PrefsUserOf(userNameinPreference);
  if (zor::prefsSetString(key, text, user) != zor::noErr) return false;
  // The value counts as stored only when the synchronising step has succeeded too.
  return zor::prefsSynchronize(user) == zor::noErr;
}

bool BaseControl::GetValueFromPreference() {
  std::string key;
  const PreferenceStep step = PreparePreferenceRead(&key);
  if (step != PreferenceStep::Go) return step == PreferenceStep::Skip;
  // False selects the preferences, not the print settings, as the place of an older clear-text
  // copy.
  if (IsPasswordControl()) return LoadPasswordSecret(key, false);
  std::string value;
  // Follows the same branches as SetValueToPreference, so a value is looked for where it was
  // stored. Where that method stores nothing, this one answers false, as there is no value to
  // take.
  if (Form().remembersByMinorVersion) {
    if (getOSMinorVersion() >= 7) {
      if (!RestoreFromCacheForKey(key.c_str(), userNameinPreference.c_str(), &value)) return false;
      return TakePreferenceText(value);
    }
  } else if (SystemVersionCode() > kSysvUpTo106) {
    return false;
  }
  if (zor::prefsCopyString(key, PrefsUserOf(userNameinPreference), &value) != zor::noErr) return false;
  return TakePreferenceText(value);
}

bool BaseControl::SetValueToPreferenceWithPrinterSettings() {
  std::string key, text;
  const PreferenceStep step = PreparePreferenceWrite(&key, &text);
  // With a preference key present, the administrator test is the only source of Skip. It comes
  // before the key is built, hence the second call to BuildPreferenceKey here.
  if (step == PreferenceStep::Skip && IsPasswordControl() && ctrlDataAccessInfoPtr && ctrlDataAccessInfoPtr->prefKey &&
      BuildPreferenceKey(ctrlParentPanelPtr, ctrlDataAccessInfoPtr->prefKey, &key)) {
    // A value this user may not store (an any-user password of a user who
    // is no administrator) is not remembered, but a clear-text copy of an
    // older release must not travel on in the print settings of the job.
    if (!RemoveClearPassword(key, false)) return false;
  }
  // After a successful clean-up the skipped store still reports success.
  if (step != PreferenceStep::Go) return step == PreferenceStep::Skip;
  if (IsPasswordControl()) return StorePasswordSecret(key, text);
  zor::PrintSettings *settings = ctrlParentPanelPtr->GetCurrentPMPrintSettings();
  // Without print settings there is nowhere to write, which counts as success.
  if (!settings) return true;
  return zor::printSettingsSetValue(settings, key, text, false) == zor::noErr;
}

bool BaseControl::GetValueFromPreferenceWithPrinterSettings() {
  std::string key;
  const PreferenceStep step = PreparePreferenceRead(&key);
  if (step != PreferenceStep::Go) return step == PreferenceStep::Skip;
  if (IsPasswordControl()) return LoadPasswordSecret(key, true);
  std::string value;
  if (zor::printSettingsGetValue(ctrlParentPanelPtr->GetCurrentPMPrintSettings(), key, &value) != zor::noErr)
    return false;
  return TakePreferenceText(value);
}

// ---------------------------------------------------------------------------
// Print-settings writers

bool BaseControl::SetValueToTicket(zor::PrintSettings *settings, bool lock, const EncryptArray *encrypt) {
  bool scramble = false;
  // Controls are matched by the tag of their view, not by identity, so a listed view stands for
  // every control whose view has the same tag. Without a list or a view the plain writer is used.
  if (encrypt && ControlPtr) {
    for (zor::ui::View *v : *encrypt)
      if (v && v->tag() == ControlPtr->tag()) scramble = true;
  }
  return scramble ? SetValueToTicketWithKBWEnc(settings, lock) : SetValueToTicket(settings, lock);
}

// Writes the value scrambled and in Base64. Each failing step returns before the settings are
// touched, so no plain or partial text is written in its place.
bool BaseControl::SetValueToTicketWithKBWEnc(zor::PrintSettings *settings, bool lock) {
  char text[kTicketBufferSize] = {};
  unsigned char work[kTicketBufferSize] = {};
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  if (!ConvertToTickectData(text)) return false;
  text[kTicketBufferSize - 1] = '\0';
  // Every byte of the text is scrambled, so a non-ASCII password reaches
  // the printer whole.
  int len = static_cast<int>(std::strlen(text));
  std::string value;
  // An empty text skips the scrambling and is written as an empty value.
  if (len != 0) {
    int scrambled = 0;
    if (KBWEncrypt(reinterpret_cast<const unsigned char *>(text), len, work, &scrambled, 255) != KBW_OK)
      return false;
    // The same buffer now receives the Base64 text, so the plain text is wiped first.
    std::memset(text, 0, sizeof text);
    int b64 = 0;
    if (KBWBinToB64(work, scrambled, text, &b64, 255) != KBW_OK) return false;
    value.assign(text, static_cast<size_t>(b64));
  }
  // Applied last: the conversion must succeed even when the control then writes an empty value.
  if (Form().hasOutputNullToTicket && IsOutputNullToTicket()) value.clear();
  return SetValueToSettingsWithTicketKeyAndLock(value.c_str(), settings, ctrlDataAccessInfoPtr->ticketKey, lock) ==
         zor::noErr;
}

bool BaseControl::SetValueToTicket(zor::PrintSettings *settings, bool lock) {
  char buffer[kTicketBufferSize] = {};
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  if (!ConvertToTickectData(buffer)) return false;
  // Closes the text even if the converter filled the whole buffer.
  buffer[kTicketBufferSize - 1] = '\0';
  std::string value(buffer);
  // A value such as "a,b" is written as "/97/44/98"; one without special characters goes out
  // unchanged.
  if (NeedsEscape(value)) value = EscapeText(value);
  if (Form().hasOutputNullToTicket && IsOutputNullToTicket()) value.clear();
  return SetValueToSettingsWithTicketKeyAndLock(value.c_str(), settings, ctrlDataAccessInfoPtr->ticketKey, lock) ==
         zor::noErr;
}

int BaseControl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  (void)dict;
  (void)order;
  return 0;
}

// ---------------------------------------------------------------------------
// Events and constraint steps

bool BaseControl::UIEventHandler() {
  // The listed controls are updated before this one updates itself, and the hide and disable steps
  // come last, so they act on the updated state.
  DoControlUpdateConstrain();
  DoSelfUpdate();
  DoControlHideConstrain();
  DoControlConstrain();
  return true;
}

bool BaseControl::SimulationUIEventHandler() {
  DoControlUpdateConstrain();
  DoSelfUpdate();
  DoControlHideConstrain();
  DoControlConstrain();
  return true;
}

bool BaseControl::HasConstraintTable(ConstrainIndex which) const {
  return ctrlConstrainControlArray && ctrlConstrainControlArray->tables[which];
}

ControlIDList BaseControl::ConstraintList(ConstrainIndex which, int index, int limit) const {
  // A null result means that there is no list, which ForEachListed accepts as nothing to do.
  if (!HasConstraintTable(which) || index < 0) return nullptr;
  // A negative limit switches this test off; the caller must then keep the index within the table.
  if (limit >= 0 && index >= limit) return nullptr;
  return ctrlConstrainControlArray->tables[which][static_cast<size_t>(index)];
}

namespace {
template <class F>
void ForEachListed(BasePrintPanel *panel, ControlIDList list, F f) {
  if (!list || !panel) return;
  // The list ends at its first zero id. An id for which the panel has no control is passed over,
  // so one table can name controls that a panel lacks.
  for (ControlIDList p = list; *p; ++p) {
    if (BaseControl *c = panel->GetPanelControl(*p)) f(c);
  }
}
}  // namespace

// Each call adds one to the hide count of the listed controls and must be matched by
// ShowControlConstrains on the same list.
void BaseControl::HideControlConstrains(ControlIDList list) {
  ForEachListed(ctrlParentPanelPtr, list, [](BaseControl *c) { c->Hide(); });
}
void BaseControl::EnableControlConstrains(ControlIDList list) {
  ForEachListed(ctrlParentPanelPtr, list, [](BaseControl *c) { c->Enable(); });
}
void BaseControl::ShowControlConstrains(ControlIDList list) {
  ForEachListed(ctrlParentPanelPtr, list, [](BaseControl *c) { c->Show(); });
}
// The counterpart of EnableControlConstrains, with a count separate from that for hiding.
void BaseControl::DisableControlConstrains(ControlIDList list) {
  ForEachListed(ctrlParentPanelPtr, list, [](BaseControl *c) { c->Disable(); });
}

int BaseControl::DoControlUpdateConstrain() {
  int index = GetCurrentControlArrayNumber();
  // The index comes from GetCurrentControlArrayNumber and is tested only for being negative.
  ForEachListed(ctrlParentPanelPtr, ConstraintList(kConstrainUpdate, index), [](BaseControl *c) { c->Update(); });
  return 0;
}

bool BaseControl::IntBlockToPreferenceString(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // The buffer must have room for kPreferenceBufferSize bytes, the size PreparePreferenceWrite
  // provides.
  std::snprintf(buffer, kPreferenceBufferSize, "%d", ctrlDataBlkPtr->intValue());
  return true;
}

bool BaseControl::IntBlockFromPreferenceString(const char *text) {
  int32_t v = 0;
  // The text is parsed before the block is cleared, so a malformed one leaves the old value in
  // place.
  if (!text || !ctrlDataBlkPtr || !ParseStrictInt32(text, &v)) return false;
  // Clearing first removes bytes of an earlier value that lie beyond the integer in a larger
  // block.
  ctrlDataBlkPtr->clear();
  ctrlDataBlkPtr->setIntValue(v);
  return true;
}

bool BaseControl::IntBlockFromTicket(int32_t *value) {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text)) return false;
  int32_t v = 0;
  if (!ctrlDataBlkPtr || !ParseStrictInt32(text.c_str(), &v)) return false;
  ctrlDataBlkPtr->clear();
  ctrlDataBlkPtr->setIntValue(v);
  // The caller's copy is optional and is written only after the block has been set.
  if (value) *value = v;
  return true;
}

int BaseControl::DoStateUpdateConstrain(int32_t shownState) {
  if (!HasConstraintTable(kConstrainUpdate) || !ctrlUIDataBlkPtr) return 0;
  // States are compared by slot, so two values that share a slot cause no update. The qualified
  // call runs this class's step even where a subclass has its own.
  if (StateSlot(shownState) != StateSlot(ctrlUIDataBlkPtr->intValue())) BaseControl::DoControlUpdateConstrain();
  return 0;
}

int BaseControl::DoStateListConstrain(ConstrainIndex which, int32_t shownState,
                                      void (BaseControl::*take)(ControlIDList),
                                      void (BaseControl::*giveBack)(ControlIDList)) {
  // The new slot's list is taken before the old one's is given back. A control in both lists then
  // goes from count 1 to 2 and back to 1 and stays hidden or disabled; in the reverse order it
  // would reach 0 and appear for a moment.
  if (!HasConstraintTable(which) || !ctrlUIDataBlkPtr) return 0;
  int newSlot = StateSlot(shownState);
  int oldSlot = StateSlot(ctrlUIDataBlkPtr->intValue());
  if (newSlot == oldSlot) return 0;
  (this->*take)(ConstraintList(which, newSlot, 2));
  // A negative old slot had no list applied, so there is nothing to give back.
  if (oldSlot >= 0) (this->*giveBack)(ConstraintList(which, oldSlot, 2));
  return 0;
}

int BaseControl::DoStateHideConstrain(int32_t shownState) {
  return DoStateListConstrain(kConstrainHide, shownState, &BaseControl::HideControlConstrains,
                              &BaseControl::ShowControlConstrains);
}

int BaseControl::DoStateDisableConstrain(int32_t shownState) {
  return DoStateListConstrain(kConstrainDisable, shownState, &BaseControl::DisableControlConstrains,
                              &BaseControl::EnableControlConstrains);
}

// Drops every pending hide and disable at once. A list applied earlier must not be given back
// after this, or the counts would fall below zero.
void BaseControl::ResetStatus() {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (!ControlPtr) return;
  if (!ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
  if (ControlPtr->isHidden()) ControlPtr->setHidden(false);
}

bool BaseControl::setExternalValueToData(const void *value, int size, int valueType) {
  if (!ctrlDataBlkPtr || !value) return true;
  // Type 0 copies raw bytes and type 2 takes one 32-bit integer; other types change nothing and
  // still answer true.
  if (valueType == 0) {
    ctrlDataBlkPtr->clear();
    size_t n = size < 0 ? 0 : static_cast<size_t>(size);
    ctrlDataBlkPtr->copyFrom(value, n);
  } else if (valueType == 2) {
    int32_t v = 0;
    // Type 2 ignores the size, so the value must point to at least four bytes. Copying them avoids
    // any demand on its alignment.
    std::memcpy(&v, value, sizeof v);
    ctrlDataBlkPtr->setIntValue(v);
  }
  return true;
}

bool BaseControl::SetDefaultValueToUI() {
  const void *def = GetDefaultDataBlk();
  // The data block serves only as a condition here; the default goes to the UI and the block keeps
  // its content.
  if (ctrlDataBlkPtr && def) SetExternalValueToUI(def, GetDefaultDataSize());
  return true;
}

// Counts one reason to be disabled as gone. After two Disable calls the first Enable leaves the
// count at 1 and the view disabled; the second frees it.
void BaseControl::Enable() {
  --ctrlConstrainCount;
  if (ctrlConstrainCount <= 0 && ControlPtr && !ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
}

// Calls must pair with Enable. An Enable without a Disable takes the count to -1, and the next
// Disable then only reaches 0 and leaves the view enabled.
void BaseControl::Disable() {
  ++ctrlConstrainCount;
  if (ctrlConstrainCount > 0 && ControlPtr && ControlPtr->isEnabled()) ControlPtr->setEnabled(false);
}

// Works on the hide count as Enable does on the other one: the view appears once every Hide has
// been matched.
void BaseControl::Show() {
  --ctrlHideCount;
  if (ctrlHideCount < 1 && ControlPtr) ControlPtr->setHidden(false);
}

void BaseControl::Hide() {
  ++ctrlHideCount;
  if (ctrlHideCount > 0 && ControlPtr) ControlPtr->setHidden(true);
}

// Sets the view directly and leaves the hide count alone, so a later Show or Hide can override it.
void BaseControl::PPDCtrlShow() {
  if (ControlPtr) ControlPtr->setHidden(false);
}

void BaseControl::PPDCtrlHide() {
  if (ControlPtr) ControlPtr->setHidden(true);
}

void BaseControl::RequestControlAction(zor::ui::View *sender) {
  (void)sender;
  // The constraint steps must run before the UI value is read: they compare the shown state with
  // the one in ctrlUIDataBlkPtr, and if that already held the new state, they would see no change.
  UIEventHandler();
  GetValueFromUI();
}

// ---------------------------------------------------------------------------
// Helpers for subclasses

void BaseControl::AllocateDataBlocks(size_t size) {
  // Both blocks get the same size and replace any earlier ones. ctrlDataSize is not set here.
  ctrlDataBlkPtr = std::make_unique<DataBlk>(size);
  ctrlUIDataBlkPtr = std::make_unique<UIDataBlk>(size);
}

void BaseControl::StoreRecords(const ConstrainArray *constrain, const AccessInfo *access, const char *user) {
  // Only the pointers are kept, so both records must outlive the control or its next
  // CreateControl.
  ctrlConstrainControlArray = constrain;
  ctrlDataAccessInfoPtr = access;
  // A null user keeps the scope set before.
  if (user) userNameinPreference = user;
}

std::string BaseControl::LocalizedString(zor::Bundle *bundle, const char *key) const {
  return LocalizedStringOrNoTranslation(bundle, key, LocalizeTableName);
}

bool BaseControl::ReadTicketText(const char *key, std::string *out) const {
  if (!ctrlParentPanelPtr || !key) return false;
  zor::PrintSettings *settings = ctrlParentPanelPtr->GetCurrentPMPrintSettings();
  // Missing settings read as false, the same answer as for a key that cannot be read.
  if (!settings) return false;
  return zor::printSettingsGetValue(settings, key, out) == zor::noErr;
}

}  // namespace pdebase
