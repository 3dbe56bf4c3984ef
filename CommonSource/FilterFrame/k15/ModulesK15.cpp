// Feature-module entry points of the k15 prefilter.
//
// The frame calls each entry at its place in the job flow (JobFlow.h) with
// the job record: start-up, ticket reading, the header in stream order, and
// the hook events of the PostScript copy.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

namespace {

// Start-up: the edition's tables, the fields they fill back to their absent
// state, special-page counts 0, watermark flags 1.
int InializeDescriptionTableFromFilterK15(FilterJob& job) {
  job.tickets = &kTicketsK15;
  job.pjlTables = &kPJLTablesK15;
  ResetOptionRecords(job);
  ResetWatermarkState(job);
  SpecialPageInializeDescriptionTable(job);
  return 0;
}

// Print type, accounting (administrator, then user settings), finishing.
void OutputVQJLCommandFromFilterK15(FilterJob& job) {
  PrintTypeOutputVQJLCommandFromFilter(job);
  JBAOutputVQJLCommandFromFilter(job);
  FeaturesOutputVQJLCommandFromFilter(job);
}

}  // namespace

const FilterModules kModulesK15 = {
    InializeDescriptionTableFromFilterK15,
    GetTicketFromPDE,
    InjectVQIFCommandSP,
    nullptr,  // OutputCodeSetLine (k15 writes none)
    OutputVQJLCommandFromFilterK15,
    OutputVQJLCommandforPerfectBind,
    OutputVQJLCommandforBooklet,
    OutputVQJLCommandOthers,
    OutputVQJLCommandforCommentBegin,
    OutputVQJLCommandforCommentBasic,
    WatermarkOutputPSCommandFromFilter,
    FeaturesOutputPSCommandFromFilter,
};
