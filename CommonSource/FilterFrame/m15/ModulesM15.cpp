// Feature-module entry points of the m15 prefilter: those of k15, with the
// ticket tables chosen by the printer (the UTF-8 twins of the print-type and
// accounting tables for a UTF-8 printer). The code-set line comes from the
// edition's CodeSetRule.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"

namespace {

const EditionTickets& TicketsForPrinter(const FilterJob& job) {
  return IsUTF8Printer(job) ? kTicketsM15ForUTF8 : kTicketsM15;
}

int InializeDescriptionTableFromFilterM15(FilterJob& job) {
  job.tickets = &TicketsForPrinter(job);
  job.pjlTables = &kPJLTablesM15;
  ResetOptionRecords(job);
  ResetWatermarkState(job);
  SpecialPageInializeDescriptionTable(job);
  return 0;
}

// Print type, accounting (administrator, then user settings), finishing.
void OutputVQJLCommandFromFilterM15(FilterJob& job) {
  PrintTypeOutputVQJLCommandFromFilter(job);
  JBAOutputVQJLCommandFromFilter(job);
  FeaturesOutputVQJLCommandFromFilter(job);
}

}  // namespace

const FilterModules kModulesM15 = {
    InializeDescriptionTableFromFilterM15,
    GetTicketFromPDE,
    InjectVQIFCommandSP,
    nullptr,  // OutputCodeSetLine: the edition's CodeSetRule
    OutputVQJLCommandFromFilterM15,
    OutputVQJLCommandforPerfectBind,
    OutputVQJLCommandforBooklet,
    OutputVQJLCommandOthers,
    OutputVQJLCommandforCommentBegin,
    OutputVQJLCommandforCommentBasic,
    WatermarkOutputPSCommandFromFilter,
    FeaturesOutputPSCommandFromFilter,
};
