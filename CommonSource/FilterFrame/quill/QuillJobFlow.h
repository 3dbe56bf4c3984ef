#pragma once
// Job flow of the QuillMark-line prefilter (the whole of its main()):
//   1. argument count 6 or 7, else the usage line and exit status 1;
//   2. logs (QuillLog.h); SIGTERM stops the copy at the next page end; the
//      job opened and read ahead (JobInput.h): nothing is written for a job
//      that cannot be opened or read, or is empty (status 1);
//   3. N-up, user and title, auto-retrieved texts;
//   4. tables: accounting (A), secure print (S), watermark;
//   5. header only when A, S or the PPD's WQPSDecompMode: start line,
//      STRINGCODESET, accounting lines (A), secure-print lines (S),
//      ENTER LANGUAGE (not in decomposition mode, which writes it itself);
//   6. the job: the frame's plain copy, or its two-pass decomposition copy;
//   7. end of job ESC "%-12345X@PJL EOJ" LF, always.
// Exit status 1 for a wrong argument count, when the job could not be
// opened or read or was empty, the temporary file could not be opened, or
// the printer stream could not be written (an "ERROR: " line says which,
// a "DEBUG: " line for the empty job); else 0.
namespace quill {

int RunQuillPrefilter(int argc, char* argv[]);

// SIGTERM: asks the copy to stop at the next page end.
void SignalHandler(int sig);

}  // namespace quill
