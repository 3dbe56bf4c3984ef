#pragma once
// Edition k15's control library: no empty-output step in the ticket writer
// and no print-time validation call; otherwise the standard form.
#include "CommonSource/PDEBase/LibraryForm.h"

namespace library_edition {
constexpr pdebase::LibraryForm kLibraryForm = [] {
  pdebase::LibraryForm f;
  f.hasOutputNullToTicket = false;
  f.hasInvalidateDataOnPrintCommand = false;
  return f;
}();
}  // namespace library_edition
