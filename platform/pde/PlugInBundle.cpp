/*
 * Turns a bundle directory into a live plug-in object and takes it down again in reverse order.
 * load opens the bundle, loads its shared object, calls the entry point, registers the bundle and
 * lets the plug-in accept it, each stage needing the one before. A failure on the way undoes the
 * earlier stages and leaves *out empty. On success the PlugInBundle owns both the library handle
 * and the plug-in object.
 */
#include "platform/pde/PlugInBundle.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace zor {
namespace pde {

namespace {
void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}
}  // namespace

OSStatus PlugInBundle::load(const std::string& bundlePath, std::unique_ptr<PlugInBundle>* out,
                            std::string* error) {
  if (!out) return kParamErr;
  // Whatever *out held is destroyed before loading starts, so a failed load does not leave the
  // earlier plug-in in place.
  out->reset();
  std::shared_ptr<Bundle> bundle;
  OSStatus st = Bundle::open(bundlePath, &bundle);
  if (st != noErr || !bundle) {
    setError(error, st == kFileNotFound    ? "no bundle at " + bundlePath
                    : st == kBadFormatErr ? "bundle " + bundlePath + " has a malformed Info.plist"
                                          : "bundle " + bundlePath + " cannot be read (Info.plist)");
    // A null bundle counts as a failure even when the status was noErr.
    return st != noErr ? st : kFileNotFound;
  }
  std::string exe = bundle->executablePath();
  struct stat sb;
  if (::stat(exe.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) {
    setError(error, "bundle " + bundlePath + " has no code at " + exe);
    return kFileNotFound;
  }
  // RTLD_LOCAL: each plug-in keeps its own symbols; the platform library it
  // links is shared with the host.
  void* handle = ::dlopen(exe.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves functions at load time, so a missing one is reported here and not at its
  // first call.
  if (!handle) {
    const char* why = ::dlerror();
    setError(error, "cannot load " + exe + ": " + (why ? why : "unknown error"));
    return kBadFormatErr;
  }
  ::dlerror();
  void* sym = ::dlsym(handle, ZOR_PDE_ENTRY_POINT);
  if (!sym) {
    ::dlclose(handle);
    setError(error, exe + " exports no " ZOR_PDE_ENTRY_POINT);
    return kBadFormatErr;
  }
  auto create = reinterpret_cast<ZorPDECreatePlugInFn>(sym);
  PlugIn* plugIn = create(kProtocolVersion);
  if (!plugIn) {
    ::dlclose(handle);
    setError(error, exe + " made no plug-in object (protocol version " +
                        std::to_string(kProtocolVersion) + " not supported)");
    return kBadFormatErr;
  }
  // A bundle with an identifier always registers.
  if (!bundle->identifier().empty()) (void)registerBundle(bundle);
  if (!plugIn->initWithBundle(bundle)) {
    delete plugIn;
    if (!bundle->identifier().empty()) unregisterBundle(bundle->identifier());
    ::dlclose(handle);
    setError(error, "the plug-in in " + bundlePath + " refused its bundle");
    return -1;
  }
  std::unique_ptr<PlugInBundle> loaded(new PlugInBundle());
  loaded->handle_ = handle;
  loaded->plugIn_ = plugIn;
  loaded->bundle_ = bundle;
  loaded->executable_ = exe;
  *out = std::move(loaded);
  return noErr;
}

PlugInBundle::~PlugInBundle() {
  // The plug-in's destructor is code inside the shared object, so it has to finish before dlclose
  // may unmap it.
  delete plugIn_;
  plugIn_ = nullptr;
  if (handle_) ::dlclose(handle_);
}

}  // namespace pde
}  // namespace zor
