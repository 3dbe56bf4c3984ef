#pragma once
// The image-options control family, checker, tables and windows are built
// once, as an archive that every image-options plug-in and test links (a
// plug-in keeps its copy hidden). They live in namespace imageoptions, on
// top of the control library (namespace pdebase); the panel and plug-in
// object of an edition, in its decorated namespace ZOR_PLUGIN_NS, name them
// without a prefix.
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace imageoptions {
using namespace pdebase;
}  // namespace imageoptions

#ifdef ZOR_PLUGIN_NS
namespace ZOR_PLUGIN_NS {
using namespace imageoptions;
}  // namespace ZOR_PLUGIN_NS
#endif
