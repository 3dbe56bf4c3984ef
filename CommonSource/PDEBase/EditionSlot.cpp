/*
 * Reports a broken edition rule on standard error, flushing before abort ends the process.
 */
#include "CommonSource/PDEBase/EditionSlot.h"

#include <cstdio>
#include <cstdlib>

namespace pdebase {

void EditionFault(const char* family, const char* what) {
  std::fprintf(stderr, "%s: %s\n", family, what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace pdebase
