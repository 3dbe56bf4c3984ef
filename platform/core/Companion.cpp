#include "platform/core/Companion.h"

#include <dlfcn.h>

namespace zor {

void* LoadCompanionSymbol(const void* anchor, const char* library, const char* symbol, std::string* error) {
  constexpr int kMode = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
  void* handle = nullptr;
  Dl_info own{};
  if (dladdr(anchor, &own) && own.dli_fname) {
    const std::string file = own.dli_fname;
    const std::string::size_type slash = file.rfind('/');
    if (slash != std::string::npos) handle = dlopen((file.substr(0, slash + 1) + library).c_str(), kMode);
  }
  // Code linked into a program rather than a library of ours: the program's
  // own run path leads to the private libraries.
  if (!handle) handle = dlopen(library, kMode);
  if (!handle) {
    const char* why = dlerror();
    *error = why ? why : std::string("cannot load ") + library;
    return nullptr;
  }
  void* address = dlsym(handle, symbol);
  if (!address) *error = std::string(library) + " has no " + symbol;
  return address;
}

}  // namespace zor
