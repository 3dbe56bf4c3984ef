#include "platform/bundle/Bundle.h"

namespace zor {

OSStatus Bundle::open(const std::string&, std::shared_ptr<Bundle>* out) {
  if (out) out->reset();
  return kFileNotFound;
}

std::shared_ptr<Bundle> Bundle::makeVirtual(const PlistValue& info, const std::string& resourcesDir) {
  auto b = std::make_shared<Bundle>();
  b->info_ = info.isDict() ? info : PlistValue::dict();
  b->resources_ = resourcesDir;
  return b;
}

std::string Bundle::contentsPath() const { return path_ + "/Contents"; }
std::string Bundle::executablePath() const { return std::string(); }
std::string Bundle::identifier() const {
  const PlistValue* v = infoValue("CFBundleIdentifier");
  return v ? v->asString() : std::string();
}
const PlistValue* Bundle::infoValue(const std::string& key) const { return info_.find(key); }
OSStatus Bundle::infoString(const std::string& key, std::string* out) const {
  const PlistValue* v = infoValue(key);
  if (!out) return kParamErr;
  if (!v || !v->isString()) return kKeyNotFound;
  *out = v->asString();
  return noErr;
}
OSStatus Bundle::resourcePath(const std::string&, const std::string&, const std::string&,
                              std::string*) const {
  return kFileNotFound;
}
bool Bundle::hasResource(const std::string&, const std::string&, const std::string&) const {
  return false;
}
bool Bundle::findLocalizedString(const std::string&, const std::string&, std::string*) const {
  return false;
}
std::string Bundle::localizedString(const std::string& key, const std::string& value,
                                    const std::string&) const {
  return value.empty() ? key : value;
}
OSStatus Bundle::stringsTableStatus(const std::string&) const { return kFileNotFound; }
const Bundle::StringsTable& Bundle::table(const std::string&) const {
  static const StringsTable empty{kFileNotFound, {}};
  return empty;
}

OSStatus parseStringsTable(const std::string&, std::map<std::string, std::string>*) {
  return kBadFormatErr;
}
OSStatus registerBundle(const std::shared_ptr<Bundle>&) { return kParamErr; }
OSStatus loadBundle(const std::string& path, std::shared_ptr<Bundle>* out) {
  std::shared_ptr<Bundle> b;
  OSStatus s = Bundle::open(path, &b);
  if (out) *out = b;
  return s;
}
std::shared_ptr<Bundle> bundleWithIdentifier(const std::string&) { return nullptr; }
void unregisterBundle(const std::string&) {}
void unregisterAllBundles() {}
std::shared_ptr<Bundle> mainBundle() {
  static std::shared_ptr<Bundle> b = Bundle::makeVirtual(PlistValue::dict());
  return b;
}
void setMainBundle(const std::shared_ptr<Bundle>&) {}

}  // namespace zor
