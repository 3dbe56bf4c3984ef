/*
 * Runs a modal window that edits one mode's group ID, account mode, user ID and password directly
 * in the model. Waking from the nib sets default password limits and formatters, and setPPD then
 * replaces those the printer names, so it has to come second. createPanelWithBundle remembers the
 * four values before the run starts. OK only validates, because the model already holds the edits,
 * while Cancel writes the remembered values back. The two subclasses supply the model keys and the
 * help page.
 */
#include "DetailedSettingController.h"

#include <climits>
#include <cstdlib>

#include "CommonSource/KBWLib/KbwUtilities.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Value;

namespace {

constexpr unsigned kNameMaxLength = 32;
// The characters of an accounting password unless the printer names its
// own (ZRJAPasswdScope): printable ASCII.
constexpr CodeRange kPasswordAcceptableRange[] = {{32, 126}, {0, 0}};

// The decimal numbers of a "," separated list (saturating, never negative).
std::vector<unsigned long> NumberList(const std::string& text) {
  std::vector<unsigned long> numbers;
  size_t start = 0;
  // The test is <= so that an empty last field still counts: "4," gives {4, 0}, and an empty text
  // gives {0}.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // A field without leading digits reads as 0, and one too large for long stops at the limit of
    // long.
    long v = std::strtol(field.c_str(), nullptr, 10);
    numbers.push_back(v < 0 ? 0 : static_cast<unsigned long>(v));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return numbers;
}

// The message with its first two "%d" replaced by the numbers, as text: a
// translated string is never used as a format.
std::string FillNumbers(std::string message, unsigned first, unsigned second) {
  const unsigned numbers[2] = {first, second};
  size_t at = 0;
  for (unsigned n : numbers) {
    at = message.find("%d", at);
    if (at == std::string::npos) break;
    const std::string digits = std::to_string(n);
    message.replace(at, 2, digits);
    // The search resumes behind the inserted digits, so the second number fills the next "%d": "%d
    // to %d" with 4 and 12 becomes "4 to 12". A message with fewer placeholders keeps the rest of
    // its text.
    at += digits.size();
  }
  return message;
}

}  // namespace

// Outlets and actions are registered under the names the nib uses. An outlet pointer stays null
// until it is connected, which is why the methods test each one before use.
DetailedSettingController::DetailedSettingController(const SettingModeKeys& keys) : keys_(keys) {
  declareOutlet<zor::ui::Window>("detailedSettingPanel", &detailedSettingPanel_);
  declareOutlet<BasicPdeView>("detailedSettingView", &detailedSettingView_);
  declareOutlet<TnModel>("tnModel", &tnModel_);
  declareOutlet<zor::ui::TextField>("groupIDTextField", &groupIDTextField_);
  declareOutlet<zor::ui::TextField>("userIDTextField", &userIDTextField_);
  declareOutlet<zor::ui::TextField>("passwordTextField", &passwordTextField_);
  declareAction("saveSettings:", [this](zor::ui::View*) { saveSettings(); });
  declareAction("cancelSettings:", [this](zor::ui::View*) { cancelSettings(); });
  declareAction("restoreDefaults:", [this](zor::ui::View*) { restoreDefaults(); });
  declareAction("showHelpBook:", [this](zor::ui::View*) { showHelpBook(); });
}

void DetailedSettingController::awakeFromNib() {
  // These defaults hold unless the PPD names its own limits. Running this after setPPD would
  // overwrite the printer's limits and accepted characters.
  minPwdLength_ = 4;
  maxPwdLength_ = 12;
  groupNameFormatter_ = std::make_shared<InputStringChecker>();
  groupNameFormatter_->setMaxLength(kNameMaxLength);
  groupNameFormatter_->setAcceptableCodeRange(kGroupNameAcceptableRange);
  userNameFormatter_ = std::make_shared<InputStringChecker>();
  userNameFormatter_->setMaxLength(kNameMaxLength);
  userNameFormatter_->setAcceptableCodeRange(kUserNameAcceptableRange);
  passwordFormatter_ = std::make_shared<InputStringChecker>();
  passwordFormatter_->setMaxLength(maxPwdLength_);
  passwordFormatter_->setAcceptableCodeRange(kPasswordAcceptableRange);
  if (groupIDTextField_) groupIDTextField_->setFormatter(groupNameFormatter_);
  if (userIDTextField_) userIDTextField_->setFormatter(userNameFormatter_);
  attachPasswordFormatter();
}

void DetailedSettingController::attachPasswordFormatter() {
  if (passwordTextField_) passwordTextField_->setFormatter(passwordFormatter_);
}

void DetailedSettingController::setPPD(ppd_file_t* ppd) {
  if (!ppd) return;
  ppd_ = ppd;
  localizedFileName_ = LocalizedFileNameFromPPD(ppd);
  // Only the presence of the attribute counts here; its value is not looked at.
  if (CopyPPDAttribute(ppd, "ZRJAUsePassword") && tnModel_) tnModel_->setSupportsPassword();
  if (std::optional<std::string> limit = CopyPPDAttribute(ppd, "ZRJAPasswdLimit")) {
    std::vector<unsigned long> n = NumberList(*limit);
    // Fewer than two numbers say nothing about the limits: they stay.
    if (n.size() >= 2) {
      auto clamp = [](unsigned long v) { return static_cast<unsigned>(v > UINT_MAX ? UINT_MAX : v); };
      // The last two numbers are taken, whatever precedes them: "4,12" and "1,4,12" both give a
      // minimum of 4 and a maximum of 12.
      minPwdLength_ = clamp(n[n.size() - 2]);
      maxPwdLength_ = clamp(n.back());
      if (maxPwdLength_ != 0 && passwordFormatter_) {
        passwordFormatter_->setMaxLength(maxPwdLength_);
        attachPasswordFormatter();
      }
    }
  }
  if (std::optional<std::string> scope = CopyPPDAttribute(ppd, "ZRJAPasswdScope")) {
    std::vector<unsigned long> n = NumberList(*scope);
    // Starting empty lets a later PPD replace the ranges instead of adding to them.
    passwordScope_.clear();
    // Pairs (first, last); an odd last number has no partner and is dropped.
    for (size_t i = 0; i + 1 < n.size(); i += 2) {
      // Range ends are 16-bit, so larger numbers are held at 0xFFFF rather than wrapping to a
      // small code.
      auto unit = [](unsigned long v) { return static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v); };
      passwordScope_.push_back(CodeRange{unit(n[i]), unit(n[i + 1])});
    }
    // The {0, 0} pair ends the table, as in the default one: "48,57,65" becomes {48, 57}, {0, 0}.
    // The formatter gets a bare pointer without a length, and the table is a member so that it
    // outlives this call.
    passwordScope_.push_back(CodeRange{0, 0});
    if (passwordFormatter_) {
      passwordFormatter_->setAcceptableCodeRange(passwordScope_.data());
      attachPasswordFormatter();
    }
  }
  if (detailedSettingView_) detailedSettingView_->setPPD(ppd);
}

void DetailedSettingController::createPanelWithBundle(std::shared_ptr<zor::Bundle> bundle) {
  // This copy must be taken before the run, since the window's edits go into the model and Cancel
  // has nothing else to restore from.
  if (tnModel_) {
    groupID_ = tnModel_->valueForKey(keys_.groupID);
    accountMode_ = tnModel_->valueForKey(keys_.accountMode);
    userID_ = tnModel_->valueForKey(keys_.userID);
    password_ = tnModel_->valueForKey(keys_.password);
  }
  bundle_ = std::move(bundle);
  if (detailedSettingView_) {
    detailedSettingView_->setBundle(bundle_);
    detailedSettingView_->localizeAllControls();
  }
  if (!detailedSettingPanel_) return;
  // OK and Cancel end the run by stopping it, each after its own work. A
  // window the user closed, or a run that ended without an answer, ends
  // otherwise: that is Cancel, and Cancel's action runs.
  if (zor::ui::runModalForWindow(*detailedSettingPanel_) != zor::ui::kModalResponseStop) cancelSettings();
}

void DetailedSettingController::putSavedValuesBack() {
  if (!tnModel_) return;
  tnModel_->setValueForKey(keys_.groupID, groupID_);
  tnModel_->setValueForKey(keys_.accountMode, accountMode_);
  tnModel_->setValueForKey(keys_.userID, userID_);
  tnModel_->setValueForKey(keys_.password, password_);
}

std::string DetailedSettingController::localized(const std::string& key) const {
  return ywtssnLocalizedStringForKey(bundle_.get(), key, "", localizedFileName_);
}

bool DetailedSettingController::validateInputValues() {
  // Without a model there is nothing to check, so OK may close the window.
  if (!tnModel_) return true;
  const std::string group = tnModel_->valueForKey(keys_.groupID).asText();
  const std::string password = tnModel_->valueForKey(keys_.password).asText();
  const int accountMode = static_cast<int>(tnModel_->valueForKey(keys_.accountMode).asNumber());
  const std::string userID = tnModel_->valueForKey(keys_.userID).asText();
  std::string message, messageKey;
  // The three checks run in order and each failure overwrites the message before it, so a missing
  // user ID wins over a bad password length, and that over a blank group. An empty group ID is
  // accepted; one made only of spaces is not.
  if (!group.empty() && group.find_first_not_of(' ') == std::string::npos) {
    messageKey = "Warning35";
    message = localized(messageKey);
  }
  // An empty password means none is set and skips the length check. Otherwise the length is
  // counted in UTF-16 units, both limits included: with 4 and 12, three units fail and four pass.
  if (!password.empty()) {
    const long units = zor::text::UTF16Length(password);
    if (units < static_cast<long>(minPwdLength_) || units > static_cast<long>(maxPwdLength_)) {
      messageKey = "Warning33";
      message = FillNumbers(localized(messageKey), minPwdLength_, maxPwdLength_);
    }
  }
  // The user ID is required only in account mode 1.
  if (accountMode == 1 && userID.empty()) {
    messageKey = "Warning32";
    message = localized(messageKey);
  }
  if (messageKey.empty()) return true;
  zor::ui::Alert alert;
  alert.setMessageText(message);
  alert.setMessageKey(messageKey);
  alert.addButtonWithTitle(localized("OK"));
  alert.setInformativeText("");
  alert.runModal();
  return false;
}

void DetailedSettingController::saveSettings() {
  // On failure the alert has already been shown, and returning here keeps the window and its run
  // going so the user can correct the entry.
  if (!validateInputValues()) return;
  endModalRun();
}

void DetailedSettingController::cancelSettings() {
  // The values go back before the run stops, so the code waiting on the run finds the model
  // already restored.
  putSavedValuesBack();
  endModalRun();
}

void DetailedSettingController::endModalRun() {
  if (!detailedSettingPanel_) return;
  detailedSettingPanel_->orderOut();
  // Only this window's own run: after a close Cancel's action runs when the
  // window's run has ended, and the innermost run, if any, is another's.
  if (zor::ui::modalWindow() == detailedSettingPanel_) zor::ui::stopModal();
}

// The defaults go straight into the model while the remembered values stay untouched, so Cancel
// can still undo this.
void DetailedSettingController::restoreDefaults() {
  if (!tnModel_) return;
  tnModel_->setValueForKey(keys_.groupID, Value::text(""));
  tnModel_->setValueForKey(keys_.accountMode, Value::number(0));
  tnModel_->setValueForKey(keys_.userID, Value::text("UnknownUser"));
  tnModel_->setValueForKey(keys_.password, Value::text(""));
}

void DetailedSettingController::showHelpBook() { GotoHelpPage(bundle_.get(), keys_.helpPage, ""); }

// The strings follow the member order of SettingModeKeys: group ID, account mode, user ID,
// password, help page. All are const char*, so swapped entries would still compile.
AdminSettingController::AdminSettingController()
    : DetailedSettingController({"adminGroupID", "adminAccountMode", "adminInputUserID",
                                 "adminPassword", "AdminModeDialog.html"}) {}

UserSettingController::UserSettingController()
    : DetailedSettingController({"userGroupID", "userAccountMode", "userInputUserID",
                                 "userPassword", "UserModeDialog.html"}) {}

}  // namespace ZOR_PLUGIN_NS
