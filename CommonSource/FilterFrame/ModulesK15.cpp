// Feature-module entry points of the k15 prefilter.
//
// This file belongs to the feature modules (ticket tables and option
// readers, accounting and print-type PJL, finishing PJL / perfect binding /
// feature PostScript, watermark PostScript, job-information comments,
// special pages and job-ticket XML). The frame calls each entry at its place
// in the job flow (JobFlow.h) and skips the empty ones; the module writers
// fill them in as their code lands.
#include "CommonSource/FilterFrame/FilterEdition.h"

const FilterModules kModulesK15 = {
    nullptr,  // InializeDescriptionTableFromFilter
    nullptr,  // GetTicketFromPDE
    nullptr,  // InjectVQIFCommandSP
    nullptr,  // OutputCodeSetLine (k15 writes none)
    nullptr,  // OutputVQJLCommandFromFilter
    nullptr,  // OutputVQJLCommandforPerfectBind
    nullptr,  // OutputVQJLCommandforBooklet
    nullptr,  // OutputVQJLCommandOthers
    nullptr,  // OutputVQJLCommandforCommentBegin
    nullptr,  // OutputVQJLCommandforCommentBasic
    nullptr,  // WatermarkOutputPSCommandFromFilter
    nullptr,  // FeaturesOutputPSCommandFromFilter
};
