// The principal object of edition m15's watermark plug-in.
#include "CommonSource/PDEWaterMark/WaterMarkPlugIn.h"
#include "Edition.h"

namespace ZOR_PLUGIN_NS {
class LayoutZRPlugInm15 : public watermark::WaterMarkPlugIn {
 public:
  LayoutZRPlugInm15() : WaterMarkPlugIn(watermark_edition::kEdition) {}
};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::LayoutZRPlugInm15)
