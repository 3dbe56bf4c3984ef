// The edition's print-features plug-in: the common principal object, given
// this edition's record, under the edition's class name.
#include "CommonSource/PDEPrintFeatures/PlugIn.h"
#include "Edition.h"

namespace ZOR_PLUGIN_NS {
class PrintFeaturesZRPDEPlugin : public features::EditionPlugIn<features_edition::kEdition> {};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PrintFeaturesZRPDEPlugin)
