// The PostScript copy's two modes, and what the feature writers share.
#include "CommonSource/FilterFrame/StreamScanner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/JobCopy.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "platform/cups/Cups.h"

namespace {

// Reports how a copy ended; false when it failed (read or write error).
bool ReportCopy(const JobCopy& copy, const char* what) {
  if (copy.readErrno()) {
    FilterMessage(FilterMessageLevel::Error, "Unable to read print data: %s", strerror(copy.readErrno()));
    return false;
  }
  if (copy.writeFailed()) {
    FilterMessage(FilterMessageLevel::Error, "Unable to write %s: %s", what, strerror(copy.writeErrno()));
    return false;
  }
  return true;
}

}  // namespace

int PageLogCopies(const FilterJob& job) {
  return job.input.chainCopies > 0 ? job.input.chainCopies : job.pageOptions.copies;
}

void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out) {
  const FilterModules* m = job.edition.modules;
  if (!m) return;
  if (m->WatermarkOutputPSCommandFromFilter) m->WatermarkOutputPSCommandFromFilter(job, event, page, out);
  if (m->FeaturesOutputPSCommandFromFilter) m->FeaturesOutputPSCommandFromFilter(job, event, page, out);
}

char* GetSubString(const char* text, int first, int last) {
  if (!text || first < 0 || last < first) return nullptr;
  size_t len = strlen(text);
  if (static_cast<size_t>(first) >= len) return nullptr;
  size_t end = static_cast<size_t>(last) + 1 < len ? static_cast<size_t>(last) + 1 : len;
  char* s = static_cast<char*>(malloc(end - first + 1));
  if (!s) return nullptr;
  memcpy(s, text + first, end - first);
  s[end - first] = '\0';
  return s;
}

int OutputPSStream(FilterJob& job) {
  JobCopy copy(job, CopyPass::Direct, job.out);
  copy.Run(job.input.fd, job.input.ahead);
  // A broken pipe is reported by its own status, without an error line.
  if (copy.writeFailed() && CancelJobForPipe) return 1;
  return ReportCopy(copy, "print data") ? 1 : 0;
}

int OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job) {
  char tempPath[255];
  int tfd = cupsTempFd(tempPath, sizeof tempPath);
  FILE* temp = tfd >= 0 ? fdopen(tfd, "w+b") : nullptr;
  if (!temp) {
    FilterMessage(FilterMessageLevel::Error, "Unable to create temporary file: %s", strerror(errno));
    if (tfd >= 0) {
      close(tfd);
      unlink(tempPath);
    }
    return 0;
  }
  setvbuf(temp, nullptr, _IOFBF, 1 << 18);

  // First pass: the job into the staging file, the features' PJL lines to
  // the printer. Only what goes to the printer goes to the job copy.
  bool finished, staged;
  {
    JobCopy staging(job, CopyPass::Staging, temp);
    finished = staging.Run(job.input.fd, job.input.ahead);
    staged = ReportCopy(staging, "temporary file");
  }
  if (staged && fflush(temp) != 0) {
    FilterMessage(FilterMessageLevel::Error, "Unable to write temporary file: %s", strerror(errno));
    staged = false;
  }

  // Second pass, for a job staged whole (a SIGTERM during the staging ends
  // the job's PostScript before any of it reaches the printer; the end of
  // job still follows): the staged job to the printer, through the output
  // routines, each page reported as it is sent.
  bool sent = true;
  if (staged && finished) {
    OutputVQJLCommandFromArray(job, prtFmtTableEnterPS, numFmtTableEnterPS);
    if (lseek(tfd, 0, SEEK_SET) == 0) {
      JobCopy sending(job, CopyPass::Sending, job.out);
      sending.Run(tfd, std::string());
      sent = (sending.writeFailed() && CancelJobForPipe) || ReportCopy(sending, "print data");
    }
  }
  fclose(temp);
  unlink(tempPath);
  return staged && sent ? 1 : 0;
}
