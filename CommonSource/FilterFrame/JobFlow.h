#pragma once
// Program entry and job flow of a prefilter.
//
// RunPrefilter(argc, argv, edition), the whole of a program's main(): the
// arguments checked (else the usage line, status 1), the job record made
// (FilterJob.h: the options parsed once, and the edition's own record,
// modules->MakeEditionJob) and run by RunJob, phase by phase, each phase
// handed the record. Where an edition does a phase its own way, its
// module entry stands in for the frame's (FilterEdition.h):
//   0. the printer stream counted as the system takes it (job.out becomes a
//      CountedStream in front of the stream given, YWOutput.h; the page log
//      reads what it took), the given stream back at the end
//   1. the edition's logs (modules->OpenLogs); the PPD opened (a "DEBUG: "
//      line when it will not open; the job goes on without it); user name
//      (converted, StdJBAUserName = first 32 bytes, validated; with
//      stdJobTexts); signals (SIGTERM -> CancelJob; SIGPIPE ->
//      CancelJobForPipe); the job opened and its header comments read ahead
//      (JobInput.h): nothing is written for a job that cannot be opened or
//      read, or is empty (status 1); document names (with stdJobTexts);
//      InializeDescriptionTable; job copy; client host name and address;
//      stderr unbuffered; modules->GetTicketFromPDE. The copies CUPS's
//      chain left to the printer ("%RBINumCopies:") complete the job's
//      copies (CopyCounts.h) as soon as the job is opened.
//   2. Header, modules->OutputHeader, else OutputVQJLCommand:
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
//   3. Copy: decomposition mode when DecompositionMode says so, else direct
//      mode (PassModes.h); hook events go to
//      modules->WatermarkOutputPSCommandFromFilter then
//      modules->FeaturesOutputPSCommandFromFilter; with debugLogTakesCopy
//      the edition's debug log takes the copied stream too.
//   4. Trailer, modules->OutputTrailer, else ESC "%-12345X@PJL EOJ" LF
//      (also after a cancelled or failed copy); job copy closed. The
//      edition's logs close with the job record.
//   Exit status: 1 when SIGPIPE came, the job could not be opened or read or
//   was empty, the temporary file could not be opened or the printer stream
//   could not be written (an "ERROR: " line says why, but for SIGPIPE and
//   the empty job), else 0 (also for a SIGTERM before the job's first byte,
//   which writes nothing). How the pass ended is one result (PassResult.h),
//   completed once after the end of job (the printer stream's reader gone,
//   the end of job unwritten) and said by ReportResult, which also says a
//   job that could not be read before the pass.
#include <cstdio>

#include "CommonSource/FilterFrame/PassResult.h"
#include "CommonSource/FilterFrame/FilterEdition.h"

struct FilterJob;

// The program's main: the printer stream is `out`.
int RunPrefilter(int argc, char* argv[], const FilterEdition& edition, FILE* out = stdout);
// Runs a job made from a valid argument list, from its PPD to its end;
// answers the exit status.
int RunJob(FilterJob& job);

// Says how the job ended (an "ERROR: " line for a failure but a closed
// pipe) and answers the exit status it gives: the one place each failure's
// message is written.
int ReportResult(const PassResult& result);

// Writes everything that comes before the PostScript job.
void OutputVQJLCommand(FilterJob& job);

// The edition's code-set line (FilterEdition::codeSet), after the universal exit.
void OutputCodeSetLine(FilterJob& job, const CodeSetRule& rule);

// Whether the job-information block is written (PPD attributes
// YWPrinterLanguageEncoding, CommentOn, PCFileName and the edition's model list).
bool JobInfoBlockWanted(const FilterJob& job);

// Whether the job is copied in decomposition mode: the PPD's attribute
// FilterEdition::decompAttribute is "1" (with decompWhenPresent: is there).
bool DecompositionMode(const FilterJob& job);

void SignalHandler(int sig);
void SignalPipeHandler(int sig);
