#include "WatermarkEdition.h"

#include <cstdio>
#include <cstdlib>

namespace watermark {

namespace {
const WatermarkEdition* gEdition = nullptr;
}  // namespace

const WatermarkEdition& Edition() {
  // No edition is a sensible default: a panel built on a guessed one would
  // write another edition's keys.
  if (!gEdition) {
    std::fputs("watermark: the panel's edition was read before the plug-in set it\n", stderr);
    std::abort();
  }
  return *gEdition;
}

void SetEdition(const WatermarkEdition& edition) { gEdition = &edition; }

}  // namespace watermark
