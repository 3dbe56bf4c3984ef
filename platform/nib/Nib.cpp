#include "platform/nib/Nib.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/nib/NibLoader.h"

namespace zor {
namespace nib {

// ---------------------------------------------------------------------------
// ClassRegistry / TopLevelObjects

void ClassRegistry::registerClass(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool ClassRegistry::hasClass(const std::string& name) const { return factories_.count(name) != 0; }

std::shared_ptr<ui::Object> ClassRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second();
}

ui::Object* TopLevelObjects::objectWithIdentifier(const std::string& id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void TopLevelObjects::clear() {
  byId_.clear();
  objects_.clear();
}

// ---------------------------------------------------------------------------
// Loader

OSStatus Loader::load(const std::string& text, TopLevelObjects* list, std::string* error) {
  if (!list) {
    if (error) *error = "no list for the top-level objects";
    return kParamErr;
  }
  list->clear();
  json root = json::parse(text, nullptr, false);
  OSStatus status = noErr;
  if (root.is_discarded()) {
    fail("", "not valid JSON");
    status = kBadFormatErr;
  } else if (!root.is_object()) {
    fail("", "the nib must be a JSON object");
    status = kBadFormatErr;
  } else {
    bool ok = checkKeys(root, {"format", "objects", "owner"}, {}, "nib");
    int format = 1;
    if (ok) ok = getInt(root, "format", &format, "nib");
    if (ok && format != 1) ok = fail("nib", "unsupported format " + std::to_string(format));
    auto objects = root.find("objects");
    if (ok && objects != root.end() && !objects->is_array()) ok = fail("nib", "\"objects\" must be a list");
    if (ok && objects != root.end()) {
      for (size_t i = 0; ok && i < objects->size(); ++i) {
        topWhere_ = "objects[" + std::to_string(i) + "]";
        auto o = makeObject((*objects)[i], topWhere_);
        if (!o) ok = false;
        else top_.push_back(o);
      }
    }
    auto owner = root.find("owner");
    if (ok && owner != root.end()) {
      if (!owner->is_object()) ok = fail("owner", "must be an object");
      else if (!checkKeys(*owner, {"outlets"}, {}, "owner")) ok = false;
      else ownerDesc_ = &*owner;
    }
    if (ok) ok = connect();
    if (!ok) status = kBadFormatErr;
  }
  if (status != noErr) {
    if (error) *error = error_;
    return status;
  }
  list->objects_ = top_;
  list->byId_ = ids_;
  for (const Made& m : made_) m.object->awakeFromNib();
  if (owner_) owner_->awakeFromNib();
  return noErr;
}

// ---------------------------------------------------------------------------

OSStatus loadNibFromString(const std::string& json, ui::Object* owner, TopLevelObjects* list,
                           const ClassRegistry* registry, std::string* error) {
  Loader loader(owner, registry, std::string());
  return loader.load(json, list, error);
}

namespace {
OSStatus readFile(const std::string& path, std::string* out, std::string* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "no nib at " + path;
    return kFileNotFound;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return kIOErr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return noErr;
}

std::string dirName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

OSStatus loadNibFile(const std::string& path, ui::Object* owner, TopLevelObjects* list,
                     const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string text;
  OSStatus st = readFile(path, &text, error);
  if (st != noErr) return st;
  Loader loader(owner, registry, dirName(path));
  std::string err;
  st = loader.load(text, list, &err);
  if (st != noErr && error) *error = path + ": " + err;
  return st;
}

OSStatus loadNibNamed(const Bundle& bundle, const std::string& name, ui::Object* owner,
                      TopLevelObjects* list, const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string path;
  OSStatus st = bundle.resourcePath(name + ".nib", "json", "", &path);
  if (st != noErr) {
    if (error) *error = "no nib \"" + name + "\" in " + bundle.resourcesPath();
    return st == kParamErr ? kParamErr : kFileNotFound;
  }
  return loadNibFile(path, owner, list, registry, error);
}

OSStatus loadNibNamedOnce(const Bundle& bundle, const std::string& name, ui::Object* owner,
                          std::unique_ptr<TopLevelObjects>* list, const ClassRegistry* registry,
                          std::string* error) {
  if (!list) return kParamErr;
  if (*list) return noErr;
  auto fresh = std::make_unique<TopLevelObjects>();
  OSStatus st = loadNibNamed(bundle, name, owner, fresh.get(), registry, error);
  if (st == noErr) *list = std::move(fresh);
  return st;
}

}  // namespace nib
}  // namespace zor
