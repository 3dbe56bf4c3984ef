// The job record of a prefilter.
#include "CommonSource/FilterFrame/FilterJob.h"

#include <strings.h>

#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TextConvert.h"

volatile sig_atomic_t CancelJob = 0;
volatile sig_atomic_t CancelJobForPipe = 0;

JobOptions::JobOptions(const char* text) {
  if (text) count_ = cupsParseOptions(text, 0, &options_);
}

JobOptions::~JobOptions() { cupsFreeOptions(count_, options_); }

const char* JobOptions::Find(const char* key) const { return FindOption(key, count_, options_); }

const char* JobOptions::Get(const char* name) const { return cupsGetOption(name, count_, options_); }

bool JobOptions::MeansFalse(const char* value) {
  return strcasecmp(value, "false") == 0 || strcasecmp(value, "no") == 0 || strcasecmp(value, "off") == 0;
}

FilterJob::FilterJob(const FilterEdition& e, int count, char* args[], FILE* stream)
    : edition(e),
      argc(count),
      argv(args),
      options(count > 5 && args ? args[5] : nullptr),
      copies(JobCopies::Asked(count > 4 && args ? args[4] : nullptr)),
      out(stream) {
  ReadPageOptions(*this);
  if (e.modules && e.modules->MakeEditionJob) editionJob.reset(e.modules->MakeEditionJob(*this));
}

FilterJob::~FilterJob() {
  CloseFilterPPD(*this);
  for (FILE* log : {debugLog, errorLog})
    if (log) fclose(log);
}
