// prefilter-quill: CUPS filter of the QuillMark printers.
//   prefilter-quill job-id user title copies options [file]
// The PPD comes from $PPD, the job from the file or standard input; the
// printer stream goes to standard output, page lines to standard error.
#include "CommonSource/FilterFrame/quill/QuillJobFlow.h"

int main(int argc, char* argv[]) { return quill::RunQuillPrefilter(argc, argv); }
