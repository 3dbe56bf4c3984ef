#pragma once
// The account panels' sources (accounting and print-type panels, their
// controls, windows and tables, the plug-in's offering) are built once, as
// an archive that every account plug-in and test links (a plug-in keeps its
// copy hidden). They live in namespace account, on top of the control
// library (namespace pdebase), and read what differs between editions from
// the edition's record (AccountEditionRecord.h). An edition's principal
// object, in its decorated namespace ZOR_PLUGIN_NS, names them without a
// prefix.
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace account {
using namespace pdebase;
}  // namespace account

#ifdef ZOR_PLUGIN_NS
namespace ZOR_PLUGIN_NS {
using namespace account;
}  // namespace ZOR_PLUGIN_NS
#endif
