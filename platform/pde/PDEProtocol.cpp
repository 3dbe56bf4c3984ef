#include "platform/pde/PDEProtocol.h"

namespace zor {
namespace pde {

// Out of line so the classes' type information lives in the platform library
// only, shared by the host and every plug-in.
HostCallback::~HostCallback() = default;
Panel::~Panel() = default;
PlugIn::~PlugIn() = default;

}  // namespace pde
}  // namespace zor
