// The principal object of jobaccount-quill: always offers the
// colour-accounting panel.

#include "CommonSource/KBWLib/BasicPdeInterface.h"
#include "TintLedgerPdeInterface.h"

namespace ZOR_PLUGIN_NS {
using TintLedgerPdePlugin = BasicPdePlugin<TintLedgerPdeInterface>;
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::TintLedgerPdePlugin)
