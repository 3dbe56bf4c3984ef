/*
 * Gives a print-dialog panel its base behaviour: it resolves the PPD and strings table once at
 * construction, loads the nib, reports why a view is missing, and collects refused settings. The
 * constructor comes first, since the nib name, panel title and help steps draw on the bundle, PPD
 * or table name it stores. A load failure travels through viewLoadError_, which answerView later
 * keeps or clears. SettingsWriter works apart from the panel and remembers one refusal across a
 * whole save.
 */
#include "CommonSource/KBWLib/BasicPdeInterface.h"

#include "CommonSource/KBWLib/BasicPdeView.h"
#include "CommonSource/KBWLib/KbwUtilities.h"
#include "CommonSource/KBWLib/UtilityService.h"
#include "platform/log/Log.h"
#include "platform/osversion/OSVersion.h"

namespace kbwlib {

BasicPdeInterface::BasicPdeInterface(zor::pde::HostCallback* callback,
                                     std::shared_ptr<zor::Bundle> bundle)
    : pluginBundle_(std::move(bundle)), callback_(callback) {
  // Must precede the next line, which derives the table name from ppd_.
  ppd_ = callback_ ? callback_->ppdFile() : nullptr;
  localizedFileName_ = LocalizedFileNameFromPPD(ppd_);
}

BasicPdeInterface::~BasicPdeInterface() = default;

std::string BasicPdeInterface::panelName() {
  if (!thePDEName_)
    thePDEName_ = ywtssnLocalizedStringForKey(pluginBundle_.get(), "Custom PDE Title", "",
                                              localizedFileName_);
  return *thePDEName_;
}

std::string BasicPdeInterface::panelKind() {
  return pluginBundle_ ? pluginBundle_->identifier() : std::string();
}

zor::PrintSettings* BasicPdeInterface::printSettings() const {
  return callback_ ? callback_->printSettings() : nullptr;
}

bool BasicPdeInterface::loadPanelNib(const char* nibAttribute, const std::string& defaultName,
                                     const zor::nib::ClassRegistry& registry) {
  // A PPD can thus replace the nib without a change to the plug-in.
  const std::string name = CopyPPDAttribute(ppd_, nibAttribute).value_or(defaultName);
  if (!pluginBundle_) {
    viewLoadError_ = "the plug-in has no bundle to load the nib \"" + name + "\" from";
    return false;
  }
  std::string error;
  zor::OSStatus status =
      zor::nib::loadNibNamedOnce(*pluginBundle_, name, this, &topLevelObjs_, &registry, &error);
  if (status != zor::noErr) {
    zor::logging::SystemLogLine("cannot load the panel nib \"" + name + "\": " + error);
    viewLoadError_ = "cannot load the nib: " + error;
    return false;
  }
  return true;
}

zor::ui::View* BasicPdeInterface::answerView(zor::ui::View* view, const char* outlet) {
  // A reason left by loadPanelNib is more exact than the outlet message, so it is not overwritten.
  if (view) viewLoadError_.clear();
  else if (viewLoadError_.empty())
    viewLoadError_ = std::string("the nib loaded, but connected no ") + outlet + " with a view";
  return view;
}

void BasicPdeInterface::finishPanelLoad() {
  if (!pluginBundle_) return;
  const std::string identifier = pluginBundle_->identifier();
  const int32_t version = zor::osversion::VersionCode();
  // Both ends count: 0x1068 drops the cache, 0x1070 does not.
  if (version >= 0x1060 && version <= 0x106F) UtilityService::removeHelpCacheForBundleID(identifier);
  std::shared_ptr<zor::Bundle> found = zor::bundleWithIdentifier(identifier);
  RegisterHelpBook(found.get());
}

void SettingsWriter::set(const std::string& key, const std::string& text) {
  const zor::OSStatus status = settings_->setValue(key, text);
  // Later keys are still written after a refusal, but only the first is reported.
  if (status == zor::noErr || refusal_ != zor::noErr) return;
  refusal_ = status;
  refusedKey_ = key;
}

bool SettingsWriter::succeeded(zor::pde::Error* error) const {
  if (refusal_ == zor::noErr) return true;
  if (error) {
    error->code = refusal_;
    error->message = "the print settings refused " + refusedKey_;
  }
  return false;
}

}  // namespace kbwlib
