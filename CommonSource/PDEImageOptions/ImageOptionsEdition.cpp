#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"

#include <cstdio>
#include <cstdlib>

namespace imageoptions {

namespace {
const ImageOptionsEdition *gEdition = nullptr;
}  // namespace

const ImageOptionsEdition &Edition() {
  // No standard edition to fall back on: a panel of the wrong edition would
  // write another product's keys without a word.
  if (!gEdition) {
    std::fputs("imageoptions: the edition is asked for before the plug-in set it\n", stderr);
    std::abort();
  }
  return *gEdition;
}

void SetEdition(const ImageOptionsEdition &edition) { gEdition = &edition; }

}  // namespace imageoptions
