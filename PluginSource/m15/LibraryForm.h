#pragma once
// Edition m15 builds its plug-ins on the standard form of the control library.
#include "CommonSource/PDEBase/LibraryForm.h"

namespace library_edition {
constexpr pdebase::LibraryForm kLibraryForm{};
}  // namespace library_edition
