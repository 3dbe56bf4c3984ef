// The job as a prefilter reads it: opened and read ahead before the header.
#include "CommonSource/FilterFrame/JobInput.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CommonSource/FilterFrame/DscReader.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "platform/core/RegularFile.h"

namespace {

// After a SIGTERM the copy still runs to the next page end while the job
// keeps coming; a pipe that stays silent this long ends it.
constexpr int kCancelGraceMs = 1000;

// Opens the named job without blocking and refuses anything but a regular
// file; standard input may be a file or a pipe, not a closed descriptor or a
// folder. -1 when refused: with an "ERROR: " line for a named job, else
// with the cause in *unreadable (EISDIR for a folder) for the job flow to say.
int OpenJobDescriptor(int argc, char* argv[], int* unreadable) {
  struct stat st;
  if (argc == 7 && argv[6]) {
    int fd = -1;
    const zor::OSStatus opened = zor::OpenRegularFile(argv[6], &fd);
    if (opened == zor::kNotAFileErr) {
      FilterMessage(FilterMessageLevel::Error, "Print file \"%s\" is not a regular file", argv[6]);
      return -1;
    }
    if (opened != zor::noErr) {
      FilterMessage(FilterMessageLevel::Error, "Unable to open print file \"%s\": %s", argv[6], strerror(errno));
      return -1;
    }
    return fd;
  }
  if (fstat(STDIN_FILENO, &st) != 0) {
    *unreadable = errno;
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    *unreadable = EISDIR;
    return -1;
  }
  return STDIN_FILENO;
}

}  // namespace

bool JobIsWaitable(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && !S_ISREG(st.st_mode);
}

ssize_t ReadJobBytes(int fd, bool waitable, char* buf, size_t size) {
  for (;;) {
    if (waitable) {
      pollfd p = {fd, POLLIN, 0};
      int r = poll(&p, 1, CancelJob ? kCancelGraceMs : -1);
      if (r == 0) return kReadCancelled;
      if (r < 0) {
        if (errno != EINTR) return -1;
        continue;  // a signal: wait again, within the grace time once cancelled
      }
    }
    ssize_t n = read(fd, buf, size);
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

JobOpenResult OpenJobInput(FilterJob& filterJob) {
  JobInput* job = &filterJob.input;
  *job = JobInput();
  job->fd = OpenJobDescriptor(filterJob.argc, filterJob.argv, &job->error);
  if (job->fd < 0) return job->error ? JobOpenResult::Unreadable : JobOpenResult::Refused;
  job->named = filterJob.argc == 7;
  const bool waitable = JobIsWaitable(job->fd);
  size_t scanned = 0;
  while (job->ahead.size() < kLookAheadLimit) {
    const size_t have = job->ahead.size();
    job->ahead.resize(kLookAheadLimit);
    const ssize_t n = ReadJobBytes(job->fd, waitable, &job->ahead[have], kLookAheadLimit - have);
    job->ahead.resize(have + (n > 0 ? static_cast<size_t>(n) : 0));
    // A job cut short after its first byte is still sent, ended as usual
    // (the copy meets the failure again and reports it).
    if (n < 0 && have > 0) break;
    if (n == kReadCancelled) {
      CloseJobInput(job);
      return JobOpenResult::Cancelled;
    }
    if (n < 0) {
      job->error = errno ? errno : EIO;
      CloseJobInput(job);
      return JobOpenResult::Unreadable;
    }
    if (n == 0 || ReadHeaderComments(job->ahead.data(), job->ahead.size(), &scanned, &job->chainCopies)) break;
  }
  if (job->ahead.empty()) {
    // As pstops ends on an empty file: nothing for the printer.
    FilterMessage(FilterMessageLevel::Debug, "The print file is empty.");
    CloseJobInput(job);
    return JobOpenResult::Empty;
  }
  return JobOpenResult::Opened;
}

void CloseJobInput(JobInput* job) {
  if (job->named && job->fd >= 0) close(job->fd);
  job->fd = -1;
  job->named = false;
}
