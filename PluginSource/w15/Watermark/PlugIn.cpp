// The edition's watermark plug-in: the common principal object, given this
// edition's record, under the edition's class name.
#include "CommonSource/PDEWaterMark/WaterMarkPlugIn.h"
#include "Edition.h"

namespace ZOR_PLUGIN_NS {
class LayoutZRKRUVPlugInm15 : public watermark::EditionPlugIn<watermark_edition::kEdition> {};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::LayoutZRKRUVPlugInm15)
