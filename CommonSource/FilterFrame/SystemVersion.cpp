// The system version query of the prefilters.
#include "CommonSource/FilterFrame/SystemVersion.h"

#include <cstdint>

#include "CommonSource/FilterFrame/FilterMessage.h"
#include "platform/osversion/OSVersion.h"

// Hands the selector to the platform query and writes through out only on success, so a failed
// call leaves the caller's variable as it was.
int Gestalt_ALT(unsigned int selector, int* out) {
  int32_t value = 0;
  if (zor::osversion::Gestalt(selector, &value) != zor::noErr) {
    FilterMessage(FilterMessageLevel::Debug, "Gestalt_ALT : selector '%x' not supported.", selector);
    return -1;
  }
  if (out) *out = value;
  return 0;
}
