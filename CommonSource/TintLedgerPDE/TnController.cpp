/*
 * Connects the main view, the model and the two settings windows, and writes the model's values to
 * the preferences when asked. The owner hands over the bundle, printer identifier and PPD after
 * the nib is loaded; the actions then work from these. Saving takes the model's current values,
 * not the panel object's copy, and treats the any-user and current-user domains separately, so a
 * refusal in one doesn't stop the other.
 */
#include "TnController.h"

#include <initializer_list>
#include <utility>

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "TintLedgerKeys.h"
#include "TintLedgerRemembered.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

namespace ZOR_PLUGIN_NS {

using namespace tintledger_keys;

// The outlet and action names must match those in the nib, colons included.
TnController::TnController() {
  declareOutlet<BasicPdeView>("tnView", &tnView_);
  declareOutlet<TnModel>("tnModel", &tnModel_);
  declareOutlet<AdminSettingController>("adminController", &adminController_);
  declareOutlet<UserSettingController>("userController", &userController_);
  declareAction("setDetailedSettings:", [this](zor::ui::View*) { setDetailedSettings(); });
  declareAction("saveToPreferences:", [this](zor::ui::View*) { saveToPreferences(); });
  declareAction("showHelpBook:", [this](zor::ui::View*) { showHelpBook(); });
}

void TnController::localizeView() {
  if (!tnView_) return;
  tnView_->setBundle(bundle_);
  tnView_->localizeAllControls();
}

// A null PPD is ignored, so one set earlier stays in use.
void TnController::setPPD(ppd_file_t* ppd) {
  if (!ppd) return;
  ppd_ = ppd;
  if (tnView_) tnView_->setPPD(ppd);
}

void TnController::setDetailedSettings() {
  if (!tnModel_) return;
  DetailedSettingController* window = nullptr;
  // Mode 0 opens the administrator's window and any other mode the user's, the same split as in
  // the panel's summary.
  if (tnModel_->settings().tintLedgerMode == 0) window = adminController_;
  else window = userController_;
  if (!window) return;
  // The window gets the PPD before its panel is created.
  window->setPPD(ppd_);
  window->createPanelWithBundle(bundle_);
}

void TnController::saveToPreferences() {
  // The same limit as in restoreFromPreferences: where values aren't read back, they aren't
  // written either.
  if (getOSMinorVersion() > 6) return;
  // An action answers no one: a refusal is told in the log (status, never a value).
  if (const zor::OSStatus status = saveSharedCFPreferences(); status != zor::noErr)
    zor::logging::SystemLog("the any-user settings for %s could not be saved (%d)", printerID_.c_str(), status);
  if (const zor::OSStatus status = saveUserCFPreferences(); status != zor::noErr)
    zor::logging::SystemLog("the user's settings for %s could not be saved (%d)", printerID_.c_str(), status);
}

namespace {

// Stages each text and the password of one domain, then writes the domain
// (after a refusal too: the other values are not lost); the first refusal.
zor::OSStatus SaveDomain(const std::string& printerID, zor::PrefsUser domain,
                         std::initializer_list<std::pair<const char*, std::string>> texts,
                         const char* passwordName, const std::string& password) {
  zor::OSStatus first = zor::noErr;
  auto keep = [&first](zor::OSStatus status) {
    if (first == zor::noErr) first = status;
  };
  // Synchronizing comes last because storing the password may also stage the removal of an old
  // value. If the second text is refused with -50 and synchronizing fails with -1, the answer is
  // -50.
  for (const auto& [name, text] : texts) keep(zor::prefsSetString(RememberedKey(printerID, name), text, domain));
  keep(StoreRememberedPassword(printerID, passwordName, domain, password));
  keep(zor::prefsSynchronize(domain));
  return first;
}

}  // namespace

zor::OSStatus TnController::saveSharedCFPreferences() {
  // Nothing to save is no refusal, so the caller logs nothing.
  if (!tnModel_ || printerID_.empty()) return zor::noErr;
  // The any-user values are an administrator's to write: asked of the
  // identity module here, whatever the controls allowed.
  if (!zor::isAdministrator()) return zor::noErr;
  const TintLedgerSettings& s = tnModel_->settings();
  // The login name is left out: it is taken from the account each time the panel object is made.
  // Modes go in as one-based text, which StoredMode turns back.
  return SaveDomain(printerID_, zor::PrefsUser::Any,
                    {{kManageType, StoredModeText(s.tintLedgerMode)},
                     {kAdminGroupID, s.adminGroupID},
                     {kAdminAccountMode, StoredModeText(s.adminAccountMode)},
                     {kAdminUserID, s.adminInputUserID}},
                    kAdminPassword, s.adminPassword);
}

zor::OSStatus TnController::saveUserCFPreferences() {
  if (!tnModel_ || printerID_.empty()) return zor::noErr;
  const TintLedgerSettings& s = tnModel_->settings();
  return SaveDomain(printerID_, zor::PrefsUser::Current,
                    {{kUserGroupID, s.userGroupID},
                     {kUserAccountMode, StoredModeText(s.userAccountMode)},
                     {kUserUserID, s.userInputUserID}},
                    kUserPassword, s.userPassword);
}

void TnController::showHelpBook() { GotoHelpPage(bundle_.get(), "JBA.html", ""); }

}  // namespace ZOR_PLUGIN_NS
