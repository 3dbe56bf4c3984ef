#pragma once
// The colour-accounting panel's model: the eleven settings the controls are
// bound to and the flags that enable and colour them.

#include <string>

#include "platform/views/Object.h"

namespace ZOR_PLUGIN_NS {

// The eleven settings, shared by the panel object and the model.
struct TintLedgerSettings {
  double tintLedgerMode = 1;  // 0 administrator mode, 1 user mode
  std::string adminGroupID;
  double adminAccountMode = 0;  // 0 charge the login name, 1 the entered user ID
  std::string adminLoginUserID;
  std::string adminInputUserID = "UnknownUser";
  std::string adminPassword;  // plain
  std::string userGroupID;
  double userAccountMode = 0;
  std::string userLoginUserID;
  std::string userInputUserID = "UnknownUser";
  std::string userPassword;  // plain
};

class TnModel : public zor::ui::Object {
 public:
  TnModel();
  ~TnModel() override;
  std::string className() const override { return "TnModel"; }
  void awakeFromNib() override;

  // Sets every setting through its key (so bound controls follow).
  void setSettings(const TintLedgerSettings& s);
  const TintLedgerSettings& settings() const { return s_; }
  void setSupportsPassword() { setValueForKey("isSupportPassword", zor::ui::Value::number(1)); }
  bool isAdministrator() const { return isAdministrator_ != 0; }

 private:
  void updateAuthenticated();

  TintLedgerSettings s_;
  double isAdministrator_ = 0, isAuthenticated_ = 0, isSupportPassword_ = 0, isSandboxed_ = 0;
  zor::ui::Color isAdministratorColor_;
  ObserverId selfObserver_ = 0;
};

}  // namespace ZOR_PLUGIN_NS
