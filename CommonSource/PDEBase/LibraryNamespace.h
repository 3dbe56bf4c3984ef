#pragma once
// The dialog control library is built once, as an archive that every plug-in
// and test links (a plug-in keeps its copy hidden, so two loaded plug-ins
// never share the library's state). Its classes live in namespace pdebase
// under their plain names. A plug-in's own code is in its decorated
// namespace ZOR_PLUGIN_NS and names the library's classes without a prefix.

namespace pdebase {}

#ifdef ZOR_PLUGIN_NS
namespace ZOR_PLUGIN_NS {
using namespace pdebase;
}  // namespace ZOR_PLUGIN_NS
#endif
