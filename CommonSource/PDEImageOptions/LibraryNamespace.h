#pragma once
// The image-options family (control family, checker, tables, windows, the
// panel and the common plug-in object) is built once, as an archive that
// every image-options plug-in and test links (a plug-in keeps its copy
// hidden). It lives in namespace imageoptions, on top of the control library
// (namespace pdebase); code in a plug-in's decorated namespace ZOR_PLUGIN_NS
// (an edition's principal object, a test panel) names it without a prefix.
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace imageoptions {
using namespace pdebase;
}  // namespace imageoptions

#ifdef ZOR_PLUGIN_NS
namespace ZOR_PLUGIN_NS {
using namespace imageoptions;
}  // namespace ZOR_PLUGIN_NS
#endif
