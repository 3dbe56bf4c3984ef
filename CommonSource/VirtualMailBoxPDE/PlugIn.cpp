// The principal object of jobtype-quill: always offers the job-type panel.

#include "CommonSource/KBWLib/BasicPdeInterface.h"
#include "VirtualMailboxPdeInterface.h"

namespace ZOR_PLUGIN_NS {
using VirtualMailboxPdePlugin = BasicPdePlugin<VirtualMailboxPdeInterface>;
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::VirtualMailboxPdePlugin)
