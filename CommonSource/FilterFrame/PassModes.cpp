// The PostScript copy's two modes, and what the feature writers share.
#include "CommonSource/FilterFrame/PassModes.h"

#include <unistd.h>

#include <cerrno>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PostScriptPass.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "platform/cups/Cups.h"

void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out) {
  const FilterModules* m = job.edition.modules;
  if (!m) return;
  if (m->WatermarkOutputPSCommandFromFilter) m->WatermarkOutputPSCommandFromFilter(job, event, page, out);
  if (m->FeaturesOutputPSCommandFromFilter) m->FeaturesOutputPSCommandFromFilter(job, event, page, out);
}

PassResult OutputPSStream(FilterJob& job) {
  PostScriptPass pass(job, PassKind::Direct, job.out);
  return pass.Run(job.input.fd, job.input.ahead);
}

PassResult OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job) {
  char tempPath[255];
  const int tfd = cupsTempFd(tempPath, sizeof tempPath);
  FILE* temp = tfd >= 0 ? fdopen(tfd, "w+b") : nullptr;
  if (!temp) {
    const int error = errno;
    if (tfd >= 0) {
      close(tfd);
      unlink(tempPath);
    }
    return {PassOutcome::StagingNotMade, error};
  }
  unlink(tempPath);
  setvbuf(temp, nullptr, _IOFBF, 1 << 18);

  // First pass: the job into the staging file, the features' PJL lines to
  // the printer. Only what goes to the printer goes to the job copy.
  PassResult staged;
  {
    PostScriptPass staging(job, PassKind::Staging, temp);
    staged = staging.Run(job.input.fd, job.input.ahead);
  }

  // Second pass, for a job staged whole (a SIGTERM during the staging ends
  // the job's PostScript before any of it reaches the printer; the end of
  // job still follows): the staged job to the printer, through the output
  // routines, each page reported as it is sent.
  PassResult result = staged;
  if (staged.outcome == PassOutcome::Done) {
    OutputVQJLCommandFromArray(job, prtFmtTableEnterPS, numFmtTableEnterPS);
    if (lseek(tfd, 0, SEEK_SET) == 0) {
      PostScriptPass sending(job, PassKind::Sending, job.out);
      result = sending.Run(tfd, std::string());
    } else {
      result = {PassOutcome::StagingFailed, errno};
    }
  }
  fclose(temp);
  return result;
}
