/*
 * Holds the values the controls are bound to and works out the flags that go with them. Changes go
 * through named properties, so that observers hear of them; writing s_ directly would leave bound
 * controls behind. Waking from the nib sets defaults, checks once for administrator rights and
 * then starts watching the mode. From there isAuthenticated follows each mode change, whether it
 * comes from a control or from setSettings.
 */
#include "TnModel.h"

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "CommonSource/KBWLib/UtilityService.h"
#include "platform/identity/Identity.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Color;
using zor::ui::Value;

// Each name is tied to the address of its field, so setting a property changes s_ and settings()
// sees it at once.
TnModel::TnModel() {
  declareNumberProperty("tintLedgerMode", &s_.tintLedgerMode);
  declareTextProperty("adminGroupID", &s_.adminGroupID);
  declareNumberProperty("adminAccountMode", &s_.adminAccountMode);
  declareTextProperty("adminLoginUserID", &s_.adminLoginUserID);
  declareTextProperty("adminInputUserID", &s_.adminInputUserID);
  declareTextProperty("adminPassword", &s_.adminPassword);
  declareTextProperty("userGroupID", &s_.userGroupID);
  declareNumberProperty("userAccountMode", &s_.userAccountMode);
  declareTextProperty("userLoginUserID", &s_.userLoginUserID);
  declareTextProperty("userInputUserID", &s_.userInputUserID);
  declareTextProperty("userPassword", &s_.userPassword);
  declareNumberProperty("isAdministrator", &isAdministrator_);
  declareNumberProperty("isAuthenticated", &isAuthenticated_);
  declareNumberProperty("isSupportPassword", &isSupportPassword_);
  declareNumberProperty("isSandboxed", &isSandboxed_);
  declareColorProperty("isAdministratorColor", &isAdministratorColor_);
  isAdministratorColor_ = Color::lightGray();
}

TnModel::~TnModel() {
  // An id of 0 means awakeFromNib never ran and there is no observer to remove.
  if (selfObserver_) removeObserver(selfObserver_);
}

void TnModel::awakeFromNib() {
  setSettings(TintLedgerSettings());
  setValueForKey("isAdministrator", Value::number(0));
  setValueForKey("isAuthenticated", Value::number(0));
  setValueForKey("isSupportPassword", Value::number(0));
  setValueForKey("isAdministratorColor", Value::color(Color::lightGray()));
  setValueForKey("isSandboxed", Value::number(0));
  // From minor version 7 on isAdministrator stays 0, so administrator mode leaves isAuthenticated
  // at 0.
  if (getOSMinorVersion() < 7) {
    // The login name is the account of the process's user id, never the
    // session's: a user without an entry is no administrator.
    std::string login;
    const bool admin = zor::loginName(&login) == zor::noErr && UtilityService::checkIfAdminUser(login);
    setValueForKey("isAdministrator", Value::number(admin ? 1 : 0));
    setValueForKey("isAdministratorColor", Value::color(admin ? Color::black() : Color::lightGray()));
  } else {
    setValueForKey("isSandboxed", Value::number(1));
  }
  updateAuthenticated();
  // Added after the defaults are set, hence the direct call above. The test of the key also ends
  // the chain: updateAuthenticated sets a property itself, which would otherwise call it again
  // without end.
  selfObserver_ = addObserver([this](zor::ui::Object&, const std::string& key) {
    if (key == "tintLedgerMode") updateAuthenticated();
  });
}

// The flag is 0 in one case alone: mode 0 for someone who is no administrator. User mode gives 1
// for everybody.
void TnModel::updateAuthenticated() {
  setValueForKey("isAuthenticated",
                 Value::number(s_.tintLedgerMode != 0 || isAdministrator_ != 0 ? 1 : 0));
}

void TnModel::setSettings(const TintLedgerSettings& s) {
  setValueForKey("tintLedgerMode", Value::number(s.tintLedgerMode));
  setValueForKey("adminGroupID", Value::text(s.adminGroupID));
  setValueForKey("adminAccountMode", Value::number(s.adminAccountMode));
  setValueForKey("adminLoginUserID", Value::text(s.adminLoginUserID));
  setValueForKey("adminInputUserID", Value::text(s.adminInputUserID));
  setValueForKey("adminPassword", Value::text(s.adminPassword));
  setValueForKey("userGroupID", Value::text(s.userGroupID));
  setValueForKey("userAccountMode", Value::number(s.userAccountMode));
  setValueForKey("userLoginUserID", Value::text(s.userLoginUserID));
  setValueForKey("userInputUserID", Value::text(s.userInputUserID));
  setValueForKey("userPassword", Value::text(s.userPassword));
}

}  // namespace ZOR_PLUGIN_NS
