// prefilter-k15: CUPS filter of the k15 printers.
//   prefilter-k15 job-id user title copies options [file]
// The PPD comes from $PPD, the job from the file or standard input; the
// printer stream goes to standard output, page lines to standard error.
#include <cstdio>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

int main(int argc, char* argv[]) {
  // Standard output keeps the C library's small buffer: the copy hands it
  // large spans, which then go out in direct writes instead of through the
  // buffer.
  return RunPrefilter(argc, argv, kEditionK15);
}
