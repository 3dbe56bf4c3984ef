// The principal object of edition w15's watermark plug-in.
#include "CommonSource/PDEWaterMark/WaterMarkPlugIn.h"
#include "Edition.h"

namespace ZOR_PLUGIN_NS {
class LayoutZRKRUVPlugInm15 : public watermark::WaterMarkPlugIn {
 public:
  LayoutZRKRUVPlugInm15() : WaterMarkPlugIn(watermark_edition::kEdition) {}
};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::LayoutZRKRUVPlugInm15)
