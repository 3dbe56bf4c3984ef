#include "TnController.h"

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "TintLedgerKeys.h"
#include "TintLedgerRemembered.h"
#include "platform/identity/Identity.h"
#include "platform/prefs/Preferences.h"

namespace ZOR_PLUGIN_NS {

using namespace tintledger_keys;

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

void TnController::setPPD(ppd_file_t* ppd) {
  if (!ppd) return;
  ppd_ = ppd;
  if (tnView_) tnView_->setPPD(ppd);
}

void TnController::setDetailedSettings() {
  if (!tnModel_) return;
  DetailedSettingController* window = nullptr;
  if (tnModel_->settings().tintLedgerMode == 0) window = adminController_;
  else window = userController_;
  if (!window) return;
  window->setPPD(ppd_);
  window->createPanelWithBundle(bundle_);
}

void TnController::saveToPreferences() {
  if (getOSMinorVersion() > 6) return;
  saveSharedCFPreferences();
  saveUserCFPreferences();
}

void TnController::saveSharedCFPreferences() {
  if (!tnModel_ || printerID_.empty()) return;
  // The any-user values are an administrator's to write: asked of the
  // identity module here, whatever the controls allowed.
  if (!zor::isAdministrator()) return;
  const TintLedgerSettings& s = tnModel_->settings();
  const zor::PrefsUser any = zor::PrefsUser::Any;
  zor::prefsSetString(RememberedKey(printerID_, kManageType), std::to_string(static_cast<int>(s.tintLedgerMode) + 1), any);
  zor::prefsSetString(RememberedKey(printerID_, kAdminGroupID), s.adminGroupID, any);
  zor::prefsSetString(RememberedKey(printerID_, kAdminAccountMode), std::to_string(static_cast<int>(s.adminAccountMode) + 1), any);
  zor::prefsSetString(RememberedKey(printerID_, kAdminUserID), s.adminInputUserID, any);
  StoreRememberedPassword(printerID_, kAdminPassword, any, s.adminPassword);
  zor::prefsSynchronize(any);
}

void TnController::saveUserCFPreferences() {
  if (!tnModel_ || printerID_.empty()) return;
  const TintLedgerSettings& s = tnModel_->settings();
  const zor::PrefsUser user = zor::PrefsUser::Current;
  zor::prefsSetString(RememberedKey(printerID_, kUserGroupID), s.userGroupID, user);
  zor::prefsSetString(RememberedKey(printerID_, kUserAccountMode), std::to_string(static_cast<int>(s.userAccountMode) + 1), user);
  zor::prefsSetString(RememberedKey(printerID_, kUserUserID), s.userInputUserID, user);
  StoreRememberedPassword(printerID_, kUserPassword, user, s.userPassword);
  zor::prefsSynchronize(user);
}

void TnController::showHelpBook() { GotoHelpPage(bundle_.get(), "JBA.html", ""); }

}  // namespace ZOR_PLUGIN_NS
