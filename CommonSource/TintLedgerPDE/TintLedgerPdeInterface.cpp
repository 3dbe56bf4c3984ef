/*
 * Keeps one settings record, s_, in step with three places: the remembered per-printer values, the
 * print settings (the ticket) and the model behind the controls. Construction fills s_ from the
 * preferences, or from the ticket when they give nothing, and writes it back to the ticket at
 * once. Before the panel shows, s_ is pushed into the model; a save pulls the model back into s_
 * before writing. Modes are numbers counted from 0 here and stored as text counted from 1.
 * Remembering new values is left to the controller; this code just reads them.
 */
#include "TintLedgerPdeInterface.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "TintLedgerKeys.h"
#include "TintLedgerRemembered.h"
#include "platform/clock/Clock.h"
#include "platform/identity/Identity.h"
#include "platform/net/Net.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

using namespace tintledger_keys;
using zor::PrefsUser;

namespace {

constexpr const char* kDefaultNibName = "JobAuthentication";
constexpr const char* kNibAttribute = "ZRTintLedgerNibName";
// Same text as the default input IDs in TintLedgerSettings; change them together, or a ticket
// without the key and a fresh model would disagree.
constexpr const char* kUnknownUser = "UnknownUser";
constexpr size_t kHostNameLimit = 128;

// A stored mode: its leading decimal integer (saturating) less 1.
double StoredMode(const std::string& text) {
  // "2" gives 1 and "1" gives 0; text without a leading number reads as 0 and gives -1. The limits
  // keep the result within int, so StoredModeText can later add the 1 back without overflow.
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN + 1) v = INT_MIN + 1;
  return static_cast<double>(v - 1);
}

}  // namespace

// Built once, on first use, and shared by later calls. The nib's custom objects are made by these
// names, so a class added to the nib needs an entry here.
const zor::nib::ClassRegistry& TintLedgerPdeInterface::classRegistry() {
  static const zor::nib::ClassRegistry registry = [] {
    zor::nib::ClassRegistry r;
    r.registerClass<TnController>("TnController");
    r.registerClass<TnModel>("TnModel");
    r.registerClass<AdminSettingController>("AdminSettingController");
    r.registerClass<UserSettingController>("UserSettingController");
    r.registerClass<BasicPdeView>("BasicPdeView");
    return r;
  }();
  return registry;
}

// The login names come from the account and from nowhere else: neither restore path touches them,
// so they must be set before the save below. That save runs while no model exists yet, so
// retrieveModel leaves s_ alone and the restored values reach the ticket even if the panel is
// never opened.
TintLedgerPdeInterface::TintLedgerPdeInterface(zor::pde::HostCallback* callback,
                                               std::shared_ptr<zor::Bundle> bundle)
    : BasicPdeInterface(callback, std::move(bundle)) {
  declareOutlet<TnController>("tnController", &tnController_);
  declareOutlet<TnModel>("tnModel", &tnModel_);
  std::string shortName;
  if (zor::shortUserName(&shortName) == zor::noErr) {
    s_.adminLoginUserID = shortName;
    s_.userLoginUserID = shortName;
  }
  if (!restoreFromPreferences()) restoreFromTicket();
  saveValuesAndReturnError(nullptr);
}

// The outlets are cleared before the nib's objects are let go, so neither is left pointing at a
// destroyed object.
TintLedgerPdeInterface::~TintLedgerPdeInterface() {
  tnController_ = nullptr;
  tnModel_ = nullptr;
  topLevelObjs_.reset();
}

// An empty answer stands for every failure: no host, no current printer or no identifier. Callers
// take it as "nothing is remembered".
std::string TintLedgerPdeInterface::printerID() {
  zor::pde::HostCallback* host = callback();
  if (!host) return std::string();
  const zor::Printer* printer = nullptr;
  std::string id;
  if (zor::sessionGetCurrentPrinter(host->printSession(), &printer) != zor::noErr ||
      zor::printerGetID(printer, &id) != zor::noErr)
    return std::string();
  return id;
}

// The nib is loaded on the first call, and later calls answer the same view. Loading fills
// tnController_ through its outlet, which is why it is tested again after the load.
zor::ui::View* TintLedgerPdeInterface::panelView() {
  if (tnController_) return tnController_->mainView();
  if (!loadPanelNib(kNibAttribute, kDefaultNibName, classRegistry()) || !tnController_)
    return answerView(nullptr, "tnController");
  // The controller needs the bundle for its texts, the printer identifier for its preference keys
  // and the PPD for its windows, so all three are handed over before the load is finished.
  tnController_->setBundle(pluginBundle());
  tnController_->setPrinterID(printerID());
  tnController_->setPPD(ppd());
  finishPanelLoad();
  return answerView(tnController_->mainView(), "tnController");
}

// Model values that no save has pulled into s_ are replaced here by those of s_.
bool TintLedgerPdeInterface::willShow() {
  setModel();
  updateView();
  return true;
}

void TintLedgerPdeInterface::updateView() {
  if (tnController_) tnController_->localizeView();
}

bool TintLedgerPdeInterface::shouldShowHelp() {
  if (!tnController_) return false;
  tnController_->showHelpBook();
  return true;
}

// The presence of the attribute decides; its value is not looked at.
bool TintLedgerPdeInterface::isTallymonSupported() {
  return CopyPPDAttribute(ppd(), "ZRJAUsePassword").has_value();
}

void TintLedgerPdeInterface::setModel() {
  if (tnModel_) tnModel_->setSettings(s_);
}

// Without a model s_ stands as it is, which lets a save work before the panel has been loaded.
void TintLedgerPdeInterface::retrieveModel() {
  if (tnModel_) s_ = tnModel_->settings();
}

bool TintLedgerPdeInterface::restoreValuesAndReturnError(zor::pde::Error*) {
  if (!restoreFromPreferences()) restoreFromTicket();
  setModel();
  return true;
}

std::optional<std::string> TintLedgerPdeInterface::copyPreferenceValueForKey(const char* name,
                                                                            PrefsUser user) {
  const std::string id = printerID();
  // Without an identifier the key would be the bare name, the same for every printer, so nothing
  // is looked up.
  if (id.empty()) return std::nullopt;
  std::string value;
  if (zor::prefsCopyString(RememberedKey(id, name), user, &value) != zor::noErr) return std::nullopt;
  return value;
}

// False sends the caller to the ticket. The user's values are read only after the any-user domain
// has given at least one value.
bool TintLedgerPdeInterface::restoreFromPreferences() {
  if (getOSMinorVersion() > 6) return false;
  if (!restoreFromSharedCFPreferences()) return false;
  return restoreFromUserCFPreferences();
}

// One value found is enough for true; fields without a remembered value keep what they held. With
// just the group ID remembered, the mode stays at its earlier value and the ticket is not
// consulted.
bool TintLedgerPdeInterface::restoreFromSharedCFPreferences() {
  bool found = false;
  if (auto v = copyPreferenceValueForKey(kManageType, PrefsUser::Any)) {
    s_.tintLedgerMode = StoredMode(*v);
    found = true;
  }
  if (auto v = copyPreferenceValueForKey(kAdminGroupID, PrefsUser::Any)) {
    s_.adminGroupID = *v;
    found = true;
  }
  if (auto v = copyPreferenceValueForKey(kAdminAccountMode, PrefsUser::Any)) {
    s_.adminAccountMode = StoredMode(*v);
    found = true;
  }
  if (auto v = copyPreferenceValueForKey(kAdminUserID, PrefsUser::Any)) {
    s_.adminInputUserID = *v;
    found = true;
  }
  if (auto v = LookupRememberedPassword(printerID(), kAdminPassword, PrefsUser::Any,
                                        GetEncodingInfoFromPPD(ppd()))) {
    s_.adminPassword = *v;
    found = true;
  }
  return found;
}

// True even when nothing is found: a false here would make the caller read the ticket over the
// any-user values just restored.
bool TintLedgerPdeInterface::restoreFromUserCFPreferences() {
  if (auto v = copyPreferenceValueForKey(kUserGroupID, PrefsUser::Current)) s_.userGroupID = *v;
  if (auto v = copyPreferenceValueForKey(kUserAccountMode, PrefsUser::Current))
    s_.userAccountMode = StoredMode(*v);
  if (auto v = copyPreferenceValueForKey(kUserUserID, PrefsUser::Current)) s_.userInputUserID = *v;
  if (auto v = LookupRememberedPassword(printerID(), kUserPassword, PrefsUser::Current,
                                        GetEncodingInfoFromPPD(ppd())))
    s_.userPassword = *v;
  return true;
}

// Covers the nine settings that can be restored and leaves the two login names alone. Without
// print settings no field changes.
void TintLedgerPdeInterface::restoreFromTicket() {
  zor::PrintSettings* settings = printSettings();
  if (!settings) return;
  const Encoding encoding = GetEncodingInfoFromPPD(ppd());
  auto mode = [&](const char* name, double* field, double fallback) {
    std::string v;
    *field = settings->getValue(TicketKey(name), &v) == zor::noErr ? StoredMode(v) : fallback;
  };
  // A missing key and an unreadable value differ: the first sets the fallback, the second leaves
  // the field as it was.
  auto text = [&](const char* name, std::string* field, const char* fallback) {
    std::string v;
    if (settings->getValue(TicketKey(name), &v) != zor::noErr) {
      *field = fallback;
      return;
    }
    if (auto plain = CopyDecodedString(v, encoding)) *field = *plain;
  };
  // Follows the same rule for passwords, with empty as the fallback and unscrambling in place of
  // decoding.
  auto password = [&](const char* name, std::string* field) {
    std::string v;
    if (settings->getValue(TicketKey(name), &v) != zor::noErr) {
      field->clear();
      return;
    }
    if (auto plain = CreateDecryptedString(v, encoding)) *field = *plain;
  };
  // The fallbacks are given in the 0-based form: 1 is user mode, and an account mode of 0 charges
  // the login name.
  mode(kManageType, &s_.tintLedgerMode, 1);
  text(kAdminGroupID, &s_.adminGroupID, "");
  mode(kAdminAccountMode, &s_.adminAccountMode, 0);
  text(kAdminUserID, &s_.adminInputUserID, kUnknownUser);
  password(kAdminPassword, &s_.adminPassword);
  text(kUserGroupID, &s_.userGroupID, "");
  mode(kUserAccountMode, &s_.userAccountMode, 0);
  text(kUserUserID, &s_.userInputUserID, kUnknownUser);
  password(kUserPassword, &s_.userPassword);
}

// Describes the host at the moment of saving, so these keys are made anew by each save and never
// read back into s_.
void TintLedgerPdeInterface::writeHostKeys(SettingsWriter* out) {
  out->set(TicketKey(kVersion), quill_edition::kStoredFormVersion);
  std::string host;
  if (zor::net::HostName(&host) != zor::noErr) host.clear();
  // Cut before the lookup, so the address belongs to the very name that is written.
  host = zor::text::CutUTF8(host, kHostNameLimit);
  out->set(TicketKey(kHostName), host);
  std::string address;
  std::vector<zor::net::Address> found;
  // Only the first address found is considered. If it is not a four-byte IPv4 one, or the host has
  // no name, the address key is still written, with empty text.
  if (!host.empty() && zor::net::LookupHost(host, &found) == zor::noErr && !found.empty() &&
      found.front().family == zor::net::Family::IPv4 && found.front().bytes.size() == 4) {
    const unsigned char bytes[4] = {found.front().bytes[0], found.front().bytes[1],
                                    found.front().bytes[2], found.front().bytes[3]};
    address = AddressTicketText(bytes);
  }
  out->set(TicketKey(kAddress), address);
  std::string machine;
  // Unlike the host name and address, this key is not set at all when the name can't be had or
  // encoded.
  if (zor::machineName(&machine) == zor::noErr) {
    if (auto escaped = CopyEncodedString(machine, GetEncodingInfoFromPPD(ppd())))
      out->set(TicketKey(kMachineName), *escaped);
  }
  zor::wallclock::GregorianDate d;
  char date[32] = "", time[32] = "";
  // Month comes first and numbers are padded with zeros; 9 hours, 7 minutes and 2.8 seconds give
  // "09:07:02". Both buffers start empty, so a failed conversion writes empty texts.
  if (zor::wallclock::LocalDate(zor::wallclock::Now(), &d)) {
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.month, d.day, d.year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", d.hour, d.minute, static_cast<int>(d.second));
  }
  out->set(TicketKey(kDate), date);
  out->set(TicketKey(kTime), time);
}

bool TintLedgerPdeInterface::saveValuesAndReturnError(zor::pde::Error* error) {
  zor::PrintSettings* settings = printSettings();
  if (!settings) return false;
  SettingsWriter out(settings);
  writeHostKeys(&out);
  // Must come before the first use of s_ below, or the save would write the values from before the
  // user's edits.
  retrieveModel();
  const Encoding encoding = GetEncodingInfoFromPPD(ppd());
  // A value that the printer's encoding can't express is skipped, leaving its key untouched.
  auto escaped = [&](const char* name, const std::string& value) {
    if (auto e = CopyEncodedString(value, encoding)) out.set(TicketKey(name), *e);
  };
  // A password that can't be scrambled is written as empty text, so its key is set in either case.
  auto scrambled = [&](const char* name, const std::string& value) {
    out.set(TicketKey(name), CreateEncryptedString(value, encoding).value_or(""));
  };
  out.set(TicketKey(kManageType), StoredModeText(s_.tintLedgerMode));
  escaped(kAdminGroupID, s_.adminGroupID);
  out.set(TicketKey(kAdminAccountMode), StoredModeText(s_.adminAccountMode));
  escaped(kAdminLogin, s_.adminLoginUserID);
  escaped(kAdminUserID, s_.adminInputUserID);
  scrambled(kAdminPassword, s_.adminPassword);
  escaped(kUserGroupID, s_.userGroupID);
  out.set(TicketKey(kUserAccountMode), StoredModeText(s_.userAccountMode));
  escaped(kUserLogin, s_.userLoginUserID);
  escaped(kUserUserID, s_.userInputUserID);
  scrambled(kUserPassword, s_.userPassword);
  // The results of the single writes are not looked at above; the writer answers for them together
  // here.
  return out.succeeded(error);
}

// Reads s_ and not the model, so it shows the values of the last restore or save.
zor::pde::SummaryInfo TintLedgerPdeInterface::summaryInfo() {
  const zor::Bundle* bundle = pluginBundle().get();
  const std::string table = localizedFileName();
  auto L = [&](const std::string& key) { return ywtssnLocalizedStringForKey(bundle, key, "", table); };
  zor::pde::SummaryInfo info;
  // The localised title is both the key of the value and the entry in the display order, so the
  // two must come from the same lookup.
  auto add = [&](const std::string& key, const std::string& value) {
    const std::string title = L(key);
    info.values[title] = value;
    info.displayOrder.push_back(title);
  };
  // Any mode other than 0 counts as user mode, and all the rows below follow this one choice.
  const bool admin = s_.tintLedgerMode == 0;
  const std::string& group = admin ? s_.adminGroupID : s_.userGroupID;
  const int accountMode = static_cast<int>(admin ? s_.adminAccountMode : s_.userAccountMode);
  const std::string& login = admin ? s_.adminLoginUserID : s_.userLoginUserID;
  const std::string& input = admin ? s_.adminInputUserID : s_.userInputUserID;
  const std::string& password = admin ? s_.adminPassword : s_.userPassword;
  add("JBA Account Mode", L(admin ? "JBA Admin Mode" : "JBA User Mode"));
  if (!group.empty()) add("JBA Group Name", group);
  add("JBA Job Owner Type", L(accountMode == 0 ? "JBA Login Name" : "JBA Input Name"));
  const std::string& name = accountMode == 0 ? login : input;
  if (!name.empty()) add("JBA Specify Name", name);
  if (!password.empty()) {
    // One star per UTF-16 unit: a password of "a" and "é" takes three bytes but shows two stars.
    // The byte count serves when no positive length is given.
    const long units = zor::text::UTF16Length(password);
    add("JBA Password", std::string(units > 0 ? static_cast<size_t>(units) : password.size(), '*'));
  }
  return info;
}

}  // namespace ZOR_PLUGIN_NS
