// Feature-module entry points of the w15 prefilter: those of k15 without
// the finishing template table (the finishing keys are still read and the
// feature PostScript is still inserted) and without special pages (the
// job-ticket step runs and writes nothing, its counts being 0). The code-set
// line comes from the edition's CodeSetRule.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

namespace {

int InializeDescriptionTableFromFilterW15(FilterJob& job) {
  job.tickets = &kTicketsW15;
  job.pjlTables = &kPJLTablesW15;
  ResetOptionRecords(job);
  ResetWatermarkState(job);
  SpecialPageInializeDescriptionTable(job);
  return 0;
}

// Print type, then accounting (administrator, then user settings).
void OutputVQJLCommandFromFilterW15(FilterJob& job) {
  PrintTypeOutputVQJLCommandFromFilter(job);
  JBAOutputVQJLCommandFromFilter(job);
}

}  // namespace

const FilterModules kModulesW15 = {
    InializeDescriptionTableFromFilterW15,
    GetTicketFromPDE,
    InjectVQIFCommandSP,
    nullptr,  // OutputCodeSetLine: the edition's CodeSetRule
    OutputVQJLCommandFromFilterW15,
    OutputVQJLCommandforPerfectBind,
    OutputVQJLCommandforBooklet,
    OutputVQJLCommandOthers,
    OutputVQJLCommandforCommentBegin,
    OutputVQJLCommandforCommentBasic,
    WatermarkOutputPSCommandFromFilter,
    FeaturesOutputPSCommandFromFilter,
};
