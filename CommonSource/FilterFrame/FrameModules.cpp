// The feature modules of the editions that write the frame's whole header.
//
// The frame calls each entry at its place in the job flow (JobFlow.h) with
// the job record: start-up, ticket reading, the header in stream order, and
// the hook events of the PostScript pass.
#include "CommonSource/FilterFrame/FrameModules.h"

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"

void UseEditionTables(FilterJob& job) {
  const FilterEdition::Tables& t = job.edition.tables;
  job.tickets = t.ticketsForUTF8 && IsUTF8Printer(job) ? t.ticketsForUTF8 : t.tickets;
  job.pjlTables = t.pjl;
}

namespace {

// Start-up: the edition's tables, the fields they fill back to their absent
// state, special-page counts 0, watermark flags 1.
int InializeDescriptionTableFromFilterFrame(FilterJob& job) {
  UseEditionTables(job);
  ResetOptionRecords(job);
  ResetWatermarkState(job);
  SpecialPageInializeDescriptionTable(job);
  return 0;
}

// Print type, accounting (administrator, then user settings), finishing
// (an edition without a finishing template table writes none).
void OutputVQJLCommandFromFilterFrame(FilterJob& job) {
  PrintTypeOutputVQJLCommandFromFilter(job);
  JBAOutputVQJLCommandFromFilter(job);
  FeaturesOutputVQJLCommandFromFilter(job);
}

}  // namespace

const FilterModules kFrameModules = {
    InializeDescriptionTableFromFilterFrame,
    GetTicketFromPDE,
    InjectVQIFCommandSP,
    nullptr,  // OutputCodeSetLine: the edition's CodeSetRule (none: no line)
    OutputVQJLCommandFromFilterFrame,
    OutputVQJLCommandforPerfectBind,
    OutputVQJLCommandforBooklet,
    OutputVQJLCommandOthers,
    OutputVQJLCommandforCommentBegin,
    OutputVQJLCommandforCommentBasic,
    WatermarkOutputPSCommandFromFilter,
    FeaturesOutputPSCommandFromFilter,
};
