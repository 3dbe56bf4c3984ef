#pragma once
// How the pass over the job's PostScript ended: one result, made where the
// pass ends (PostScriptPass::Run, or the decomposition mode's staging file
// that could not be made or read back) and completed once by the job flow
// with what the printer stream shows after the end of job (JobResult,
// JobFlow.cpp), which ReportResult then says: its message and the
// program's exit status.

enum class PassOutcome {
  Done,            // copied to the job's end
  Stopped,         // a SIGTERM stopped it at a page end (or the job's pipe stayed silent after one)
  ReadFailed,      // the job could not be read
  WriteFailed,     // the printer stream could not be written
  PipeClosed,      // the printer stream's reader went away (SIGPIPE): no message of its own
  StagingNotMade,  // decomposition mode: no temporary file for the staged job
  StagingFailed,   // decomposition mode: the temporary file would not take the job
};

struct PassResult {
  PassOutcome outcome = PassOutcome::Done;
  int error = 0;  // the failure's errno
};
