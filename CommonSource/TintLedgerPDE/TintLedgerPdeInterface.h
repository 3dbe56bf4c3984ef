#pragma once
// The colour-accounting panel: whom a job is charged to, in administrator
// or user mode. It remembers its values per printer in the preferences up
// to 10.6 (passwords in the secret store) and writes them, with the host's
// name, address, machine name, date and time, into the print settings.

#include <memory>
#include <string>

#include "CommonSource/KBWLib/BasicPdeInterface.h"
#include "CommonSource/KBWLib/KbwUtilities.h"
#include "TnController.h"
#include "TnModel.h"
#include "platform/prefs/Preferences.h"

namespace ZOR_PLUGIN_NS {

class TintLedgerPdeInterface : public BasicPdeInterface {
 public:
  TintLedgerPdeInterface(zor::pde::HostCallback* callback, std::shared_ptr<zor::Bundle> bundle);
  ~TintLedgerPdeInterface() override;

  zor::ui::View* panelView() override;
  bool willShow() override;
  bool shouldShowHelp() override;
  bool restoreValuesAndReturnError(zor::pde::Error* error) override;
  bool saveValuesAndReturnError(zor::pde::Error* error) override;
  zor::pde::SummaryInfo summaryInfo() override;

  bool isTallymonSupported();
  void setModel();
  void retrieveModel();
  void updateView();
  bool restoreFromPreferences();
  bool restoreFromSharedCFPreferences();
  bool restoreFromUserCFPreferences();
  void restoreFromTicket();

  const TintLedgerSettings& settings() const { return s_; }
  static const zor::nib::ClassRegistry& classRegistry();

 private:
  // The remembered value of a name for this printer; nil when none.
  std::optional<std::string> copyPreferenceValueForKey(const char* name, zor::PrefsUser user);
  std::string printerID();
  void writeHostKeys(SettingsWriter* out);

  TnController* tnController_ = nullptr;
  TnModel* tnModel_ = nullptr;
  TintLedgerSettings s_;
};

}  // namespace ZOR_PLUGIN_NS
