// Print-type and accounting PJL of the header.
#pragma once

#include "CommonSource/FilterFrame/TemplateEngine.h"

struct FilterJob;

// Condition constants of the tables.
extern const int JBAModeListAdmin, JBAModeListUser;
extern const int OptionUserInputTypeSelected, OptionUserInputTypeSelectedAdmin;
extern const int OptionComInUserTypeUseLogin, OptionComInUserTypeUseLoginAdmin;
extern const int OptionComInUserTypeEnterName, OptionComInUserTypeEnterNameAdmin;
extern const int OptionSecurePrintNone, OptionSecurePrint, OptionSamplePrint, OptionDelayPrint,
    OptionMBN;
extern const int OptionDocumentNameAutoRetrieve, OptionDocumentNameEnterName;

// The tables (static data, in row order).
extern const FmtTableItem PrintTypeFmtTable[];
extern const int PrintTypeFmtTableNum;   // 12
// The accounting tables (JBAFmtTableAdmin, JBAFmtTableCommon) differ
// between editions: each edition's folder holds its own.

// The tables are static; kept for the start-up sequence. Answer 0.
int PrintTypeInializeDescriptionTableFromFilter();
int JBAInializeDescriptionTableFromFilter();

// Write the job's print-type table; its administrator-settings then its
// user-settings accounting table (FilterJob::pjlTables).
void PrintTypeOutputVQJLCommandFromFilter(FilterJob& job);
void JBAOutputVQJLCommandFromFilter(FilterJob& job);
