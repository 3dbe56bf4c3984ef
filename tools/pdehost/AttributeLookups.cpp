/*
 * Collects attribute lookups from two sources, the platform's observer and the exported
 * ppdFindAttr below, which both report to note(). Lookups are kept only between the start and stop
 * calls.
 */
#include "AttributeLookups.h"

#include <dlfcn.h>

#include "platform/cups/Cups.h"
#include "platform/pde/AttributeLookups.h"

namespace pdehost {

namespace {

bool recording = false;
std::vector<AttributeLookup>& lookups() {
  static std::vector<AttributeLookup> list;
  return list;
}

void note(const char* name, const ppd_attr_t* attr) {
  if (!recording || !name) return;
  // The first lookup of a name wins: a later one with another spec that succeeds does not change
  // an entry recorded as not found.
  for (const auto& l : lookups())
    if (l.name == name) return;
  lookups().push_back(AttributeLookup{name, attr != nullptr, attr && attr->value ? attr->value : ""});
}

}  // namespace

void startRecordingAttributeLookups() {
  lookups().clear();
  recording = true;
  zor::pde::SetAttributeLookupObserver(&note);
}

std::vector<AttributeLookup> stopRecordingAttributeLookups() {
  recording = false;
  zor::pde::SetAttributeLookupObserver(nullptr);
  std::vector<AttributeLookup> out;
  // The swap hands the list over and leaves the shared one empty.
  out.swap(lookups());
  return out;
}

}  // namespace pdehost

// Exported from the program (see CMakeLists.txt), so every plug-in's call
// comes here first; the lookup itself is the next definition's, libcups's.
extern "C" __attribute__((visibility("default"))) ppd_attr_t* ppdFindAttr(ppd_file_t* ppd, const char* name,
                                                                           const char* spec) {
  using Lookup = ppd_attr_t* (*)(ppd_file_t*, const char*, const char*);
  // Resolved once, on the first call. RTLD_NEXT skips this definition, which would otherwise call
  // itself.
  static const Lookup next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "ppdFindAttr"));
  ppd_attr_t* attr = next ? next(ppd, name, spec) : nullptr;
  pdehost::note(name, attr);
  return attr;
}
