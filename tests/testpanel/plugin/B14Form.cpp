// The test panel on the b14 form of the control library, with the b14
// decoration.
#include "PluginSource/b14/LibraryForm.h"
#include "tests/testpanel/plugin/TestPlugIn.h"

namespace ZOR_PLUGIN_NS {
class PPDTestPlugIn : public testpanel::PPDTestPlugIn {
 public:
  PPDTestPlugIn() : testpanel::PPDTestPlugIn(&library_edition::kLibraryForm) {}
};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PPDTestPlugIn)
