#pragma once
// The job as a prefilter reads it. It is opened, and its first bytes read,
// before anything goes to the printer: a job that cannot be opened or is
// empty sends nothing (no header without a job), and the header can say what
// CUPS's chain already did to the job (the copies its pstops made).
#include <sys/types.h>

#include <string>

struct FilterJob;

// The job's input, a member of the job record (FilterJob::input).
struct JobInput {
  int fd = -1;
  bool named = false;   // argument 6, closed by CloseJobInput; else standard input
  std::string ahead;    // the bytes read ahead; the copy handles them first
  // N of the job's last "%RBINumCopies: N" among its header comments: the
  // copies the printer must still make (pstops writes 1 when it repeated the
  // pages itself). 0: the job carries no such comment.
  int chainCopies = 0;
  int error = 0;  // why it could not be read (JobOpenResult::Unreadable)
};

enum class JobOpenResult {
  Opened,      // the job has at least one byte
  Refused,     // cannot be opened: an "ERROR: " line says why
  Unreadable,  // cannot be read: error says why, for the job flow to say (ReportResult)
  Empty,       // no byte at all: "DEBUG: The print file is empty."
  Cancelled,   // SIGTERM came before the first byte
};

// The header comments are read ahead up to "%%EndComments", the first line
// that is no comment, or this many bytes.
constexpr size_t kLookAheadLimit = 64 * 1024;

// Opens the job's input (argument 6 when there are seven arguments, else
// standard input) into job.input and reads its header comments ahead. A
// named job must be a regular file (a FIFO in its place is refused at once
// instead of blocking).
JobOpenResult OpenJobInput(FilterJob& job);
void CloseJobInput(JobInput* input);

// Reads up to `size` bytes, retrying after a signal. A pipe (`waitable`) is
// waited on with poll(), which a signal always interrupts, so a SIGTERM ends
// a wait for a writer that never writes: once cancelled, a pipe that stays
// silent for a second answers kReadCancelled. -1: a read error (errno set).
constexpr ssize_t kReadCancelled = -2;
ssize_t ReadJobBytes(int fd, bool waitable, char* buf, size_t size);
// Whether reads of `fd` may wait (anything but a regular file).
bool JobIsWaitable(int fd);
