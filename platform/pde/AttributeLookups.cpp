/*
 * Keeps one observer pointer and passes each noted lookup straight to it; while none is set, a
 * lookup is dropped.
 */
#include "platform/pde/AttributeLookups.h"

namespace zor {
namespace pde {

namespace {
AttributeLookupObserver attributeLookupObserver = nullptr;
}  // namespace

void SetAttributeLookupObserver(AttributeLookupObserver observer) { attributeLookupObserver = observer; }

void NoteAttributeLookup(const char* name, const ppd_attr_t* found) {
  if (attributeLookupObserver) attributeLookupObserver(name, found);
}

}  // namespace pde
}  // namespace zor
