// Feature-module entry points of the k15 prefilter.
//
// The frame calls each entry at its place in the job flow (JobFlow.h):
// start-up, ticket reading, the header in stream order, and the hook events
// of the PostScript copy.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

namespace {

// Start-up: records back to their absent state, the module tables (static
// data, nothing to fill), special-page counts 0, watermark flags 1.
int InializeDescriptionTableFromFilterK15() {
  SetCurrentTickets(kTicketsK15);
  SetCurrentPJLTables(kPJLTablesK15);
  ResetOptionRecords();
  ResetWatermarkState();
  PrintTypeInializeDescriptionTableFromFilter();
  JBAInializeDescriptionTableFromFilter();
  FeaturesInializeDescriptionTableFromFilter();
  SpecialPageInializeDescriptionTable();
  return 0;
}

// Print type, accounting (administrator, then user settings), finishing.
void OutputVQJLCommandFromFilterK15(int argc, char* argv[]) {
  PrintTypeOutputVQJLCommandFromFilter(argc, argv);
  JBAOutputVQJLCommandFromFilter(argc, argv);
  FeaturesOutputVQJLCommandFromFilter(argc, argv);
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
