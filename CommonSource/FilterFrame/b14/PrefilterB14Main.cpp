// prefilter-b14: CUPS filter of the b14 printers.
//   prefilter-b14 job-id user title copies options [file]
// The PPD comes from $PPD, the job from the file or standard input; the
// printer stream goes to standard output, page lines to standard error.
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

int main(int argc, char* argv[]) { return RunPrefilter(argc, argv, kEditionB14); }
