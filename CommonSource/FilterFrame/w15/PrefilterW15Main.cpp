// prefilter-w15: CUPS filter of the w15 printers.
//   prefilter-w15 job-id user title copies options [file]
// The PPD comes from $PPD, the job from the file or standard input; the
// printer stream goes to standard output, page lines to standard error.
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

int main(int argc, char* argv[]) { return RunPrefilter(argc, argv, kEditionW15); }
