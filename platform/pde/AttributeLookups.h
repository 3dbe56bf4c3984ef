#pragma once
// The PPD attributes a plug-in looks up are told to the host, so that when
// no plug-in offers a panel it can say what each looked for. Lookups that
// do not go through libcups's ppdFindAttr (the prefix lookups of the
// control library) call NoteAttributeLookup; the host's observer, when one
// is set, receives every call (nullptr found: absent).

#include "platform/cups/Cups.h"

namespace zor {
namespace pde {

using AttributeLookupObserver = void (*)(const char* name, const ppd_attr_t* found);
void SetAttributeLookupObserver(AttributeLookupObserver observer);
void NoteAttributeLookup(const char* name, const ppd_attr_t* found);

}  // namespace pde
}  // namespace zor
