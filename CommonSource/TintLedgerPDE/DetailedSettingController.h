#pragma once
// The two settings windows of the colour-accounting panel: one controller
// class working on one mode's four keys of the model (group ID, account
// mode, entered user ID, password). The administrator and user windows are
// its two subclasses.

#include <memory>
#include <string>

#include "CommonSource/KBWLib/BasicPdeView.h"
#include "CommonSource/KBWLib/InputStringChecker.h"
#include "TnModel.h"
#include "platform/bundle/Bundle.h"
#include "platform/ppd/PPDModel.h"

namespace ZOR_PLUGIN_NS {

// The model keys and help page of one mode.
struct SettingModeKeys {
  const char* groupID;
  const char* accountMode;
  const char* userID;
  const char* password;
  const char* helpPage;
};

class DetailedSettingController : public zor::ui::Object {
 public:
  explicit DetailedSettingController(const SettingModeKeys& keys);
  void awakeFromNib() override;

  // Keeps the PPD: strings table, password support, limits and accepted
  // characters of the password.
  void setPPD(ppd_file_t* ppd);
  // Remembers the mode's four values and runs the window modally. Closing
  // the window (or a run without an answer) runs Cancel's action.
  void createPanelWithBundle(std::shared_ptr<zor::Bundle> bundle);
  // True when the mode's values may be kept; otherwise the last failing
  // message was shown.
  bool validateInputValues();
  // OK: when the values are valid, the window goes and its run stops
  // (response Stop); else it stays open.
  void saveSettings();
  // Cancel: the four values the window opened with go back into the model,
  // the window goes and its run stops.
  void cancelSettings();
  void restoreDefaults();
  void showHelpBook();

  unsigned minPwdLength() const { return minPwdLength_; }
  unsigned maxPwdLength() const { return maxPwdLength_; }

 private:
  std::string localized(const std::string& key) const;
  // The four values the window opened with, back into the model.
  void putSavedValuesBack();
  // Takes the window off the screen and stops its modal run.
  void endModalRun();
  void attachPasswordFormatter();

  SettingModeKeys keys_;
  zor::ui::Window* detailedSettingPanel_ = nullptr;
  BasicPdeView* detailedSettingView_ = nullptr;
  TnModel* tnModel_ = nullptr;
  zor::ui::TextField* groupIDTextField_ = nullptr;
  zor::ui::TextField* userIDTextField_ = nullptr;
  zor::ui::TextField* passwordTextField_ = nullptr;
  // The values saved when the window opened.
  zor::ui::Value groupID_, accountMode_, userID_, password_;
  std::shared_ptr<zor::Bundle> bundle_;
  ppd_file_t* ppd_ = nullptr;
  std::string localizedFileName_;
  std::shared_ptr<InputStringChecker> groupNameFormatter_, userNameFormatter_, passwordFormatter_;
  std::vector<CodeRange> passwordScope_;
  unsigned minPwdLength_ = 4, maxPwdLength_ = 12;
};

class AdminSettingController : public DetailedSettingController {
 public:
  AdminSettingController();
  std::string className() const override { return "AdminSettingController"; }
};

class UserSettingController : public DetailedSettingController {
 public:
  UserSettingController();
  std::string className() const override { return "UserSettingController"; }
};

}  // namespace ZOR_PLUGIN_NS
