// The test panel on the standard form of the control library.
#include "tests/testpanel/plugin/TestPlugIn.h"

namespace ZOR_PLUGIN_NS {
class PPDTestPlugIn : public testpanel::PPDTestPlugIn {};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PPDTestPlugIn)
