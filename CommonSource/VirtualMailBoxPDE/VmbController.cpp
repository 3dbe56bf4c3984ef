/*
 * Stands between the panel's keys and VmbModel: a write passes through a controller key into the
 * model, whose observer then recomputes the dependent flags and announces the matching controller
 * key. The nib fills the outlets after construction, awakeFromNib adds the observer and builds the
 * formatters, and localizeView hands those to the fields. setPPD looks for storage, and while
 * canStore is 0 the printType key reads 0 and ignores writes.
 */
#include "VmbController.h"

#include "platform/osversion/OSVersion.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Color;
using zor::ui::Value;

namespace {
// Field limits (UTF-16 units).
constexpr unsigned kUserNameMaxLength = 8;
constexpr unsigned kPasswordMaxLength = 12;
constexpr unsigned kDocNameMaxLength = 12;
// The job password: digits only.
constexpr CodeRange kPasswordAcceptableRange[] = {{48, 57}, {0, 0}};
}  // namespace

VmbController::VmbController() {
  declareOutlet<BasicPdeView>("vmbView", &vmbView_);
  declareOutlet<VmbModel>("vmbModel", &vmbModel_);
  declareOutlet<zor::ui::TextField>("userNameTextField", &userNameTextField_);
  declareOutlet<zor::ui::TextField>("passwordTextField", &passwordTextField_);
  declareOutlet<zor::ui::TextField>("docNameTextField", &docNameTextField_);
  declareAction("clickDefaults:", [this](zor::ui::View*) { restoreDefaults(); });
  declareAction("showHelpBook:", [this](zor::ui::View*) { showHelpBook(); });

  declareProperty(
      "printType",
      [this] {
        if (!vmbModel_) return Value();
        // The model's own type survives a lack of storage: with printType 4 and canStore 0 the
        // answer is 0, and once canStore becomes 1 it is 4.
        return vmbModel_->canStore ? Value::number(vmbModel_->printType) : Value::number(0);
      },
      [this](const Value& v) {
        // A type set before setPPD has found storage is dropped, not held for later, so setPPD
        // must come first.
        if (vmbModel_ && vmbModel_->canStore) vmbModel_->setValueForKey("printType", v);
      });
  // Keys that pass straight to the model.
  for (const char* key : {"userName", "documentNameType", "documentName"}) {
    const std::string k = key;
    declareProperty(
        k, [this, k] { return vmbModel_ ? vmbModel_->valueForKey(k) : Value(); },
        [this, k](const Value& v) {
          if (vmbModel_) vmbModel_->setValueForKey(k, v);
        });
  }
  declareProperty(
      "password",
      [this] {
        if (!vmbModel_) return Value();
        std::optional<std::string> scrambled =
            CreateEncryptedString(vmbModel_->password, passwordEncoding());
        return scrambled ? Value::text(*scrambled) : Value();
      },
      [this](const Value& v) {
        if (!vmbModel_) return;
        // Nil skips decryption, and text that cannot be decrypted ends the same way: the model
        // gets an empty password.
        std::optional<std::string> plain =
            v.isNil() ? std::nullopt : CreateDecryptedString(v.asText(), passwordEncoding());
        vmbModel_->setValueForKey("password", Value::text(plain.value_or("")));
      });
}

VmbController::~VmbController() {
  // The lock fails once the model is gone, so removal is skipped and the raw vmbModel_ pointer is
  // not touched.
  if (auto model = observedModel_.lock()) model->removeObserver(modelObserver_);
}

void VmbController::awakeFromNib() {
  if (vmbModel_) {
    observedModel_ = vmbModel_->weak_from_this();
    // updateFlags writes isStored, isSecure, isCustomDocName and the colours; none of these keys
    // is tested here, so its writes do not start it again.
    modelObserver_ = vmbModel_->addObserver([this](zor::ui::Object&, const std::string& key) {
      if (key == "printType" || key == "documentNameType" || key == "canStore") updateFlags();
      // The controller's own keys that read these model keys.
      if (key == "printType" || key == "canStore") didChangeValueForKey("printType");
      else if (key == "documentNameType" || key == "userName" || key == "documentName" ||
               key == "password")
        didChangeValueForKey(key);
    });
  }
  userNameFormatter_ = std::make_shared<InputStringChecker>();
  userNameFormatter_->setMaxLength(kUserNameMaxLength);
  userNameFormatter_->setAcceptableCodeRange(kUserNameAcceptableRange);
  passwordFormatter_ = std::make_shared<InputStringChecker>();
  passwordFormatter_->setMaxLength(kPasswordMaxLength);
  passwordFormatter_->setAcceptableCodeRange(kPasswordAcceptableRange);
  docNameFormatter_ = std::make_shared<InputStringChecker>();
  docNameFormatter_->setMaxLength(kDocNameMaxLength);
  docNameFormatter_->setAcceptableCodeRange(kDocNameAcceptableRange);
  // Runs after the observer is added, so that these writes reach updateFlags.
  restoreDefaults();
}

void VmbController::restoreDefaults() {
  setValueForKey("printType", Value::number(0));
  setValueForKey("userName", Value::text(""));
  // Nil takes the setter's path without decryption and stores an empty password.
  setValueForKey("password", Value());
  setValueForKey("documentNameType", Value::number(1));
  setValueForKey("documentName", Value::text(""));
}

// Call after setBundle and awakeFromNib: the bundle is handed on to the view here, and the
// formatters are null pointers until awakeFromNib makes them.
void VmbController::localizeView() {
  if (!vmbView_) return;
  vmbView_->setBundle(bundle_);
  vmbView_->localizeAllControls();
  if (userNameTextField_) userNameTextField_->setFormatter(userNameFormatter_);
  if (passwordTextField_) passwordTextField_->setFormatter(passwordFormatter_);
  if (docNameTextField_) docNameTextField_->setFormatter(docNameFormatter_);
}

// A null PPD leaves the earlier one in place. Only the pointer is kept, so the PPD must outlive
// its use by passwordEncoding and showHelpBook.
void VmbController::setPPD(ppd_file_t* ppd) {
  if (!ppd) return;
  ppd_ = ppd;
  // Storage: the marked choice of Option2, else of ZRHardDisk. Nothing ever
  // takes it back.
  ppd_choice_t* choice = zor::ppd::MarkedChoice(ppd, "Option2");
  // ZRHardDisk is consulted only when Option2 has no marked choice: Option2 marked None leaves
  // canStore as it was, whatever ZRHardDisk says.
  if (!choice) choice = zor::ppd::MarkedChoice(ppd, "ZRHardDisk");
  if (!choice || !vmbModel_) return;
  const std::string keyword = choice->choice;
  if (keyword != "False" && keyword != "None") vmbModel_->setValueForKey("canStore", Value::number(1));
}

void VmbController::updateFlags() {
  VmbModel* m = vmbModel_;
  if (!m) return;
  if (!m->canStore) {
    m->setValueForKey("isStored", Value::number(0));
    m->setValueForKey("isSecure", Value::number(0));
    m->setValueForKey("isCustomDocName", Value::number(0));
    return;
  }
  const int type = static_cast<int>(m->printType);
  if (type == 0) {
    m->setValueForKey("isStored", Value::number(0));
    m->setValueForKey("isSecure", Value::number(0));
    m->setValueForKey("isCustomDocName", Value::number(0));
  } else {
    m->setValueForKey("isStored", Value::number(1));
    // Type 4 gives isStored 1 and isSecure 1; type 2 with documentNameType 0 gives isStored 1,
    // isSecure 0 and isCustomDocName 0.
    m->setValueForKey("isSecure", Value::number(type == 4 || type == 1 ? 1 : 0));
    m->setValueForKey("isCustomDocName", Value::number(m->documentNameType != 0 ? 1 : 0));
  }
  auto colour = [](double flag) {
    return Value::color(flag ? Color::black() : Color::lightGray());
  };
  // The colours are read back from the model's flags, so they must come after the flag writes
  // above.
  m->setValueForKey("canStoreColor", colour(m->canStore));
  m->setValueForKey("isStoredColor", colour(m->isStored));
  m->setValueForKey("isSecureColor", colour(m->isSecure));
  m->setValueForKey("isCustomDocNameColor", colour(m->isCustomDocName));
}

Encoding VmbController::passwordEncoding() const {
  return ppd_ ? GetEncodingInfoFromPPD(ppd_) : Encoding::UTF8;
}

void VmbController::showHelpBook() {
  if (zor::osversion::VersionCode() < 0x1060)
    GotoHelpPage2_105(ppd_, "ZRPTHelpBookName", bundle_.get(), "SecureJobType.html", "");
  else
    GotoHelpPage2_106(ppd_, "ZRPTHelpFolderName", bundle_.get(), "ZORSecurePrintHelp",
                      "SecureJobType.html", "");
}

}  // namespace ZOR_PLUGIN_NS
