#pragma once
// The QuillMark-line base layer is built once, as an archive that every
// QuillMark plug-in and test links (a plug-in keeps its copy hidden). Its
// classes live in namespace kbwlib under their plain names; a plug-in's own
// code, in its decorated namespace ZOR_PLUGIN_NS, names them without a prefix.

namespace kbwlib {}

#ifdef ZOR_PLUGIN_NS
namespace ZOR_PLUGIN_NS {
using namespace kbwlib;
}  // namespace ZOR_PLUGIN_NS
#endif
