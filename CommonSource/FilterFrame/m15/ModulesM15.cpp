// Feature-module entry points of the m15 prefilter: those of k15, with the
// ticket tables chosen by the printer (the UTF-8 twins of the print-type and
// accounting tables for a UTF-8 printer). The code-set line comes from the
// edition's CodeSetRule.
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FeaturePS.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobTicketXML.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"

namespace {

const EditionTickets& TicketsForPrinter() { return IsUTF8Printer() ? kTicketsM15ForUTF8 : kTicketsM15; }

int InializeDescriptionTableFromFilterM15() {
  SetCurrentTickets(TicketsForPrinter());
  SetCurrentPJLTables(kPJLTablesM15);
  ResetOptionRecords();
  ResetWatermarkState();
  PrintTypeInializeDescriptionTableFromFilter();
  JBAInializeDescriptionTableFromFilter();
  FeaturesInializeDescriptionTableFromFilter();
  SpecialPageInializeDescriptionTable();
  return 0;
}

// The printer is asked again when the tickets are read.
int GetTicketFromPDEM15(int argc, char* argv[]) {
  SetCurrentTickets(TicketsForPrinter());
  return GetTicketFromPDE(argc, argv);
}

// Print type, accounting (administrator, then user settings), finishing.
void OutputVQJLCommandFromFilterM15(int argc, char* argv[]) {
  PrintTypeOutputVQJLCommandFromFilter(argc, argv);
  JBAOutputVQJLCommandFromFilter(argc, argv);
  FeaturesOutputVQJLCommandFromFilter(argc, argv);
}

}  // namespace

const FilterModules kModulesM15 = {
    InializeDescriptionTableFromFilterM15,
    GetTicketFromPDEM15,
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
