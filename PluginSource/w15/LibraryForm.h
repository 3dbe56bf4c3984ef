#pragma once
// Edition w15 builds its account plug-in on the standard form of the control
// library.
#include "CommonSource/PDEBase/LibraryForm.h"

namespace library_edition {
constexpr pdebase::LibraryForm kLibraryForm{};
}  // namespace library_edition
