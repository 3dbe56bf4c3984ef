#pragma once
// The QuillMark-line prefilter on the frame's job flow (RunJob, JobFlow.h):
// its program is RunPrefilter(argc, argv, kEditionQuill), and what the line
// does its own way is the edition's data (EditionQuill.cpp) and these
// module entries, each at its place in RunJob:
//   MakeQuillJob       with the job record: the line's record (QuillJob.h)
//   OpenQuillLogs      first of all: the debug and error logs (QuillLog.h)
//   InializeQuillJob   after the job was opened: N-up, user and title, the
//                      auto-retrieved texts
//   GetQuillTickets    the tables: accounting (A), secure print (S),
//                      watermark
//   OutputQuillHeader  only when A, S or the PPD's WQPSDecompMode: start
//                      line, STRINGCODESET, accounting lines (A),
//                      secure-print lines (S), ENTER LANGUAGE (not in
//                      decomposition mode, whose copy writes it itself)
//   OutputQuillTrailer after the copy, always: ESC "%-12345X@PJL EOJ" LF
// The frame does the rest as for every edition: the PPD, SIGTERM (the copy
// stops at the next page end), the job opened and read ahead (nothing is
// written for a job that cannot be opened or read, or is empty: status 1),
// the copy (plain, or two-pass in decomposition mode, with the debug log
// taking the copied stream), the exit status (1 also when the temporary
// file could not be opened or the printer stream could not be written).
struct FilterJob;
struct EditionJob;

namespace quill {

EditionJob* MakeQuillJob(FilterJob& job);
int InializeQuillJob(FilterJob& job);
int GetQuillTickets(FilterJob& job);
void OutputQuillHeader(FilterJob& job);
void OutputQuillTrailer(FilterJob& job);

}  // namespace quill
