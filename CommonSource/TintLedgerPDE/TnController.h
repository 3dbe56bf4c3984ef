#pragma once
// The colour-accounting panel's controller: localises the view, opens the
// settings window of the current mode, remembers the model's values per
// printer (up to 10.6) and opens the help page.

#include <memory>
#include <string>

#include "CommonSource/KBWLib/BasicPdeView.h"
#include "DetailedSettingController.h"
#include "TnModel.h"

namespace ZOR_PLUGIN_NS {

class TnController : public zor::ui::Object {
 public:
  TnController();
  std::string className() const override { return "TnController"; }

  BasicPdeView* mainView() const { return tnView_; }
  void localizeView();
  void setBundle(std::shared_ptr<zor::Bundle> bundle) { bundle_ = std::move(bundle); }
  void setPrinterID(const std::string& id) { printerID_ = id; }
  void setPPD(ppd_file_t* ppd);
  void setDetailedSettings();
  // Up to 10.6 both domains below; a domain that refuses is logged.
  void saveToPreferences();
  // Any-user values: only when the process user is an administrator. Every
  // value is staged and the domain written even when one is refused; the
  // answer is the first refusal (noErr when nothing was to be saved).
  [[nodiscard]] zor::OSStatus saveSharedCFPreferences();
  [[nodiscard]] zor::OSStatus saveUserCFPreferences();
  void showHelpBook();

 private:
  BasicPdeView* tnView_ = nullptr;
  TnModel* tnModel_ = nullptr;
  AdminSettingController* adminController_ = nullptr;
  UserSettingController* userController_ = nullptr;
  std::shared_ptr<zor::Bundle> bundle_;
  std::string printerID_;
  ppd_file_t* ppd_ = nullptr;
};

}  // namespace ZOR_PLUGIN_NS
