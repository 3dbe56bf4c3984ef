// The job record of a prefilter.
#include "CommonSource/FilterFrame/FilterJob.h"

#include "CommonSource/FilterFrame/PpdAttr.h"

// Builds the job record from the program's arguments, with the page options decoded before the
// edition makes its own record from it, and closes the PPD and logs at the end.
volatile sig_atomic_t CancelJob = 0;
volatile sig_atomic_t CancelJobForPipe = 0;

FilterJob::FilterJob(const FilterEdition& e, int count, char* args[], FILE* stream)
    : edition(e),
      argc(count),
      argv(args),
      options(count > 5 && args ? args[5] : nullptr),
      copies(CopyCounts::Asked(count > 4 && args ? args[4] : nullptr)),
      out(stream) {
  ReadPageOptions(*this);
  if (e.modules && e.modules->MakeEditionJob) editionJob.reset(e.modules->MakeEditionJob(*this));
}

FilterJob::~FilterJob() {
  CloseFilterPPD(*this);
  // editionJob is destroyed after this body, so its destructor must not write to these logs.
  for (FILE* log : {debugLog, errorLog})
    if (log) fclose(log);
}
