// How many copies a job makes, and who makes them.
#include "CommonSource/FilterFrame/CopyCounts.h"

#include <climits>

// Reads the copies argument and shares the copies out between CUPS's chain and the printer. Asked
// comes first, since TakeHeader works from its `asked`.
int CopiesArgument(const char* text) {
  if (!text || !*text) return 1;
  long long v = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return 1;
    v = v * 10 + (*p - '0');
    // Clamped at each digit, so v cannot overflow however long the text is.
    if (v > INT_MAX) v = INT_MAX;
  }
  return v < 1 ? 1 : static_cast<int>(v);
}

CopyCounts CopyCounts::Asked(const char* argument) {
  CopyCounts c;
  c.asked = c.printer = CopiesArgument(argument);
  return c;
}

void CopyCounts::TakeHeader(int leftToPrinter) {
  saidByJob = leftToPrinter > 0;
  printer = saidByJob ? leftToPrinter : asked;
  // Asked for 6 with 2 left to the printer, the chain made 3; asked for 5 with 2 left, it counts
  // as 1.
  chain = saidByJob && asked > printer && asked % printer == 0 ? asked / printer : 1;
}
