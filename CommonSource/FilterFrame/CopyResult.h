#pragma once
// How a copy of the job's PostScript ended: one result, which the job flow
// (JobFlow.cpp) turns into its message and the program's exit status.

enum class CopyOutcome {
  Done,            // copied to the job's end
  Stopped,         // a SIGTERM stopped it at a page end (or the job's pipe stayed silent after one)
  ReadFailed,      // the job could not be read
  WriteFailed,     // the printer stream could not be written
  PipeClosed,      // the printer stream's reader went away (SIGPIPE): no message of its own
  StagingNotMade,  // decomposition mode: no temporary file for the staged job
  StagingFailed,   // decomposition mode: the temporary file would not take the job
};

struct CopyResult {
  CopyOutcome outcome = CopyOutcome::Done;
  int error = 0;  // the failure's errno
};
