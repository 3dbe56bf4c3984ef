#include "FeaturesEdition.h"

#include <cstdio>
#include <cstdlib>

namespace features {

namespace {
const FeaturesEdition* gEdition = nullptr;
}  // namespace

const FeaturesEdition& Edition() {
  // No standard edition to fall back on: keys under another edition's prefix
  // would reach the printer as settings it never reads.
  if (!gEdition) {
    std::fputs("features: the panel's edition was read before the plug-in set it\n", stderr);
    std::abort();
  }
  return *gEdition;
}

void SetEdition(const FeaturesEdition& edition) { gEdition = &edition; }

}  // namespace features
