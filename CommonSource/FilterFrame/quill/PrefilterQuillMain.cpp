// prefilter-quill: CUPS filter of the QuillMark printers.
//   prefilter-quill job-id user title copies options [file]
// The PPD comes from $PPD, the job from the file or standard input; the
// printer stream goes to standard output, page lines to standard error.
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"

int main(int argc, char* argv[]) { return RunPrefilter(argc, argv, kEditionQuill); }
