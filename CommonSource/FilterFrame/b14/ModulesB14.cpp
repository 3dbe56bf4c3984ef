// Feature-module entry points of the b14 prefilter: print type, accounting
// and the features' PostScript blocks; no finishing PJL, perfect binding,
// booklet, line-weight or job-information lines, no watermark, no special
// pages and no job-ticket XML.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/FrameModules.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

namespace {

int InializeDescriptionTableFromFilterB14(FilterJob& job) {
  UseEditionTables(job);
  ResetOptionRecords(job);
  return 0;
}

int GetTicketFromPDEB14(FilterJob& job) {
  PrintTypeGetTicketFromPDE(job);
  JBAGetTicketFromPDE(job);
  FeaturesGetTicketFromPDE(job);
  return 1;
}

// Print type, then accounting (administrator, then user settings).
void OutputVQJLCommandFromFilterB14(FilterJob& job) {
  PrintTypeOutputVQJLCommandFromFilter(job);
  JBAOutputVQJLCommandFromFilter(job);
}

}  // namespace

const FilterModules kModulesB14 = {
    InializeDescriptionTableFromFilterB14,
    GetTicketFromPDEB14,
    nullptr,  // InjectVQIFCommandSP: no job-ticket XML
    nullptr,  // OutputCodeSetLine: the edition's CodeSetRule
    OutputVQJLCommandFromFilterB14,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,  // no watermark
    FeaturesOutputPSCommandFromFilter,
};
