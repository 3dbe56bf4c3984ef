/*
 * Moves the job type, user name, password and document name between the print settings and the
 * panel's controls. A restore reads the settings into the fields and pushes these to the
 * controller; a save pulls them back, checks them and then writes. The password keeps its stored
 * form throughout and is unscrambled just to count its stars in the summary. Job and document name
 * types count from 0 here and from 1 in the settings.
 */
#include "VirtualMailboxPdeInterface.h"

#include <climits>
#include <cstdlib>

#include "PluginSource/quill/Edition.h"
#include "platform/modal/Modal.h"
#include "platform/text/Text.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Value;

namespace {

constexpr const char* kDefaultNibName = "SecurePrint";
constexpr const char* kNibAttribute = "ZRJobTypeNibName";

// Job types as the panel counts them (stored + 1).
constexpr int kNormalJob = 0;
constexpr int kPrivateMailbox = 1;
constexpr int kSampleJob = 2;
constexpr int kPublicMailbox = 3;
constexpr int kSecuredJob = 4;

// The two types that need a password; the check before saving and the summary both rely on this.
bool IsSecureType(int type) { return type == kSecuredJob || type == kPrivateMailbox; }

std::string Key(const char* name) { return std::string(quill_edition::kKeyPrefix) + name; }

// A stored number: its leading decimal integer (saturating), 0 when none.
int StoredNumber(const std::string& text) {
  // The limits matter where long is wider than int, since a plain cast would change the number.
  // "12ab" gives 12.
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// Only spaces and tabs count as blanks. Empty text passes too, as no character speaks against it.
bool OnlyBlanks(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\t') return false;
  return true;
}

}  // namespace

// Made on the first call and kept; the names are those by which the nib asks for its custom
// classes.
const zor::nib::ClassRegistry& VirtualMailboxPdeInterface::classRegistry() {
  static const zor::nib::ClassRegistry registry = [] {
    zor::nib::ClassRegistry r;
    r.registerClass<VmbController>("VmbController");
    r.registerClass<VmbModel>("VmbModel");
    r.registerClass<BasicPdeView>("BasicPdeView");
    return r;
  }();
  return registry;
}

VirtualMailboxPdeInterface::VirtualMailboxPdeInterface(zor::pde::HostCallback* callback,
                                                       std::shared_ptr<zor::Bundle> bundle)
    : BasicPdeInterface(callback, std::move(bundle)) {
  declareOutlet<VmbController>("vmbController", &vmbController_);
  std::optional<std::string> allowNull = CopyPPDAttribute(ppd(), "ZRPTAllowNullPassword");
  // An empty password is refused only if the attribute is present and not exactly "True". A
  // missing attribute gives a minimum of 0.
  minPasswordLength_ = allowNull && *allowNull != "True" ? 1 : 0;
}

VirtualMailboxPdeInterface::~VirtualMailboxPdeInterface() {
  // The nib's objects go before the outlet that points at one of them.
  vmbController_ = nullptr;
  topLevelObjs_.reset();
}

// Loads once. The outlet is filled by the load, so a nib without the controller is treated like a
// failed load.
zor::ui::View* VirtualMailboxPdeInterface::panelView() {
  if (vmbController_) return vmbController_->mainView();
  nibFileName_ = CopyPPDAttribute(ppd(), kNibAttribute).value_or(kDefaultNibName);
  if (!loadPanelNib(kNibAttribute, kDefaultNibName, classRegistry()) || !vmbController_)
    return answerView(nullptr, "vmbController");
  vmbController_->setBundle(pluginBundle());
  vmbController_->setPPD(ppd());
  finishPanelLoad();
  return answerView(vmbController_->mainView(), "vmbController");
}

bool VirtualMailboxPdeInterface::willShow() {
  updateView();
  return true;
}

// Does nothing until the nib is loaded, so a restore may come first; willShow then brings the
// controls up to date.
void VirtualMailboxPdeInterface::updateView() {
  if (!vmbController_) return;
  vmbController_->localizeView();
  vmbController_->setValueForKey("printType", Value::number(printType_));
  vmbController_->setValueForKey("userName", Value::text(userName_));
  vmbController_->setValueForKey("password", Value::text(password_));
  vmbController_->setValueForKey("documentNameType", Value::number(documentNameType_));
  vmbController_->setValueForKey("documentName", Value::text(documentName_));
}

bool VirtualMailboxPdeInterface::shouldShowHelp() {
  if (!vmbController_) return false;
  vmbController_->showHelpBook();
  return true;
}

bool VirtualMailboxPdeInterface::restoreValuesAndReturnError(zor::pde::Error*) {
  // Without print settings the fields keep their values, and the view is still refreshed from
  // them.
  if (zor::PrintSettings* settings = printSettings()) {
    const Encoding encoding = GetEncodingInfoFromPPD(ppd());
    std::string v;
    // A stored "5" becomes 4, the secured job; a missing key gives 0, the normal job.
    setPrintType(settings->getValue(Key("PrintType"), &v) == zor::noErr ? StoredNumber(v) - 1 : 0);
    // A missing key clears the field, while text that can't be decoded leaves the earlier value.
    auto decoded = [&](const char* name, std::string* field) {
      std::string stored;
      if (settings->getValue(Key(name), &stored) != zor::noErr) {
        field->clear();
        return;
      }
      if (std::optional<std::string> plain = CopyDecodedString(stored, encoding)) *field = *plain;
    };
    decoded("PrintTypeUserName", &userName_);
    // Taken over without decoding, unlike the two names; the save writes it back in the same form.
    password_ = settings->getValue(Key("PrintTypePassword"), &v) == zor::noErr ? v : std::string();
    // A missing key gives 1, the entered document name.
    documentNameType_ =
        settings->getValue(Key("DocumentNameType"), &v) == zor::noErr ? StoredNumber(v) - 1 : 1;
    decoded("DocumentName", &documentName_);
  }
  updateView();
  return true;
}

// A normal job needs neither name nor password and passes at once. For other types one alert at
// most is shown; the user name is checked last, so its message replaces the password's when both
// fail.
bool VirtualMailboxPdeInterface::validateInputValues() {
  if (printType_ == kNormalJob) return true;
  bool result = true;
  std::string message;
  if (IsSecureType(printType_) && password_.size() < minPasswordLength_) {
    message = "Password Message";
    result = false;
  }
  if (userName_.empty() || OnlyBlanks(userName_)) {
    message = "User Name Message";
    result = false;
  } else if (result) {
    return true;
  }
  // Reached only with result false. The alert is modal, so the save waits here until the user
  // closes it.
  const zor::Bundle* bundle = pluginBundle().get();
  zor::ui::Alert alert;
  alert.setMessageText(ywtssnLocalizedStringForKey(bundle, message, "", ""));
  alert.setMessageKey(message);
  alert.addButtonWithTitle(ywtssnLocalizedStringForKey(bundle, "OK", "", ""));
  alert.setInformativeText("");
  alert.runModal();
  return result;
}

bool VirtualMailboxPdeInterface::saveValuesAndReturnError(zor::pde::Error* error) {
  zor::PrintSettings* settings = printSettings();
  if (!settings) return false;
  // If the panel was never loaded, the values of the last restore are checked and written.
  if (vmbController_) {
    printType_ = static_cast<int>(vmbController_->valueForKey("printType").asNumber());
    userName_ = vmbController_->valueForKey("userName").asText();
    password_ = vmbController_->valueForKey("password").asText();
    documentNameType_ = static_cast<int>(vmbController_->valueForKey("documentNameType").asNumber());
    documentName_ = vmbController_->valueForKey("documentName").asText();
  }
  // Comes before the first write, so refused input leaves the print settings as they were.
  if (!validateInputValues()) return false;
  const Encoding encoding = GetEncodingInfoFromPPD(ppd());
  SettingsWriter out(settings);
  out.set(Key("SecureVersion"), quill_edition::kStoredFormVersion);
  // The inverse of the restore: a public mailbox, 3 here, is written as "4".
  out.set(Key("PrintType"), std::to_string(printType_ + 1));
  // A user name that can't be encoded leaves its key unset and the save goes on.
  if (std::optional<std::string> user = CopyEncodedString(userName_, encoding))
    out.set(Key("PrintTypeUserName"), *user);
  out.set(Key("PrintTypePassword"), password_);
  out.set(Key("DocumentNameType"), std::to_string(documentNameType_ + 1));
  std::optional<std::string> docName = CopyEncodedString(documentName_, encoding);
  // A document name that can't be encoded ends the save with an error, unlike the user name. The
  // caller may pass no error object.
  if (!docName) {
    if (error) {
      error->code = -1;
      error->message = "the document name cannot be written in the printer's encoding";
    }
    return false;
  }
  out.set(Key("DocumentName"), *docName);
  return out.succeeded(error);
}

// Shows the fields as last restored or saved, not what is being typed. A normal job gets the type
// row alone.
zor::pde::SummaryInfo VirtualMailboxPdeInterface::summaryInfo() {
  const zor::Bundle* bundle = pluginBundle().get();
  auto L = [bundle](const std::string& key) { return ywtssnLocalizedStringForKey(bundle, key, "", ""); };
  zor::pde::SummaryInfo info;
  auto add = [&](const std::string& key, const std::string& value) {
    const std::string title = L(key);
    info.values[title] = value;
    info.displayOrder.push_back(title);
  };
  // A type outside the known values is shown as "Job Type None".
  const char* type = IsSecureType(printType_)        ? "Job Type Secure"
                     : printType_ == kSampleJob      ? "Job Type Sample"
                     : printType_ == kPublicMailbox  ? "Job Type Public"
                                                     : "Job Type None";
  add("Job Type Title", L(type));
  if (printType_ != kNormalJob) {
    if (!userName_.empty()) add("User ID Title", userName_);
    if (IsSecureType(printType_) && !password_.empty()) {
      // UTF-8 stands in when there is no PPD to name an encoding.
      const Encoding encoding = ppd() ? GetEncodingInfoFromPPD(ppd()) : Encoding::UTF8;
      // The stars must match the plain password, whose length may differ from the stored form's.
      // If it can't be unscrambled, the row is left out.
      if (std::optional<std::string> plain = CreateDecryptedString(password_, encoding)) {
        long units = zor::text::UTF16Length(*plain);
        add("Password Title", std::string(units > 0 ? static_cast<size_t>(units) : 0, '*'));
      }
    }
    // The name row appears just for type 1 with a name entered; other values are shown as
    // automatic.
    if (documentNameType_ == 1) {
      add("Document Type Title", L("Document Name Type Enter Name"));
      if (!documentName_.empty()) add("Document Name Title", documentName_);
    } else {
      add("Document Type Title", L("Document Name Type Auto"));
    }
  }
  return info;
}

}  // namespace ZOR_PLUGIN_NS
