#pragma once
// Program entry and job flow of a prefilter.
//
// RunPrefilter(argc, argv, edition), the whole of a program's main():
//   1. user name (converted, StdJBAUserName = first 32 bytes, validated);
//      signals (SIGTERM -> CancelJob; SIGPIPE -> CancelJobForPipe);
//      the job opened and its header comments read ahead (JobInput.h):
//      nothing is written for a job that cannot be opened or read, or is
//      empty (status 1); document names; InializeDescriptionTable(); job
//      copy; client host name and address; stderr unbuffered;
//      modules->GetTicketFromPDE; the copies CUPS's chain left to the
//      printer ("%RBINumCopies:") into the job information.
//   2. Header, OutputVQJLCommand:
//        modules->InjectVQIFCommandSP          job-ticket XML
//        universal exit                        ESC "%-12345X"
//        modules->OutputCodeSetLine            (editions with a code set)
//        job-mode line                         "@PJL JOB MODE=PRINTER" CR LF
//        modules->OutputVQJLCommandFromFilter  print type, accounting, finishing
//        modules->OutputVQJLCommandforPerfectBind
//        modules->OutputVQJLCommandforBooklet
//        modules->OutputVQJLCommandOthers      line weight, render mode
//        job-information block (when JobInfoBlockWanted()):
//          "@PJL COMMENT YWJOBINFO VERSION=1.3.0\n",
//          modules->OutputVQJLCommandforCommentBegin, ...CommentBasic,
//          "@PJL COMMENT YWJOBINFO END\n"
//        "@PJL ENTER LANGUAGE=POSTSCRIPT\n"    (not in decomposition mode)
//   3. Copy: decomposition mode when the PPD's decomposition attribute is
//      "1", else direct mode (StreamScanner.h); hook events go to
//      modules->WatermarkOutputPSCommandFromFilter then
//      modules->FeaturesOutputPSCommandFromFilter.
//   4. Trailer ESC "%-12345X@PJL EOJ" LF (also after a cancelled or failed
//      copy); job copy closed.
//   Exit status: 1 when SIGPIPE came, the job could not be opened or read or
//   was empty, or the temporary file could not be opened, else 0 (also for
//   a SIGTERM before the job's first byte, which writes nothing).
#include "CommonSource/FilterFrame/FilterEdition.h"

int RunPrefilter(int argc, char* argv[], const FilterEdition& edition);

// Writes everything that comes before the PostScript job.
void OutputVQJLCommand(int argc, char* argv[]);

// The edition's code-set line (FilterEdition::codeSet), after the universal exit.
void OutputCodeSetLine(const CodeSetRule& rule);

// Whether the job-information block is written (PPD attributes
// YWPrinterLanguageEncoding, CommentOn, PCFileName and the edition's model list).
bool JobInfoBlockWanted();

// System version query ('sysv', 'sys1', 'sys2', 'sys3'); 0, or -1 with a
// message on standard error for any other selector.
int Gestalt_ALT(unsigned int selector, int* out);

void SignalHandler(int sig);
void SignalPipeHandler(int sig);
