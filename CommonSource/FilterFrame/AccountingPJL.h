// Print-type and accounting PJL of the header.
#pragma once

#include "CommonSource/FilterFrame/ModuleTables.h"

struct FilterJob;

// Condition constants of the tables.
extern const int JBAModeListAdmin, JBAModeListUser;
extern const int OptionUserInputTypeSelected, OptionUserInputTypeSelectedAdmin;
extern const int OptionComInUserTypeUseLogin, OptionComInUserTypeUseLoginAdmin;
extern const int OptionComInUserTypeEnterName, OptionComInUserTypeEnterNameAdmin;
extern const int OptionSecurePrintNone, OptionSecurePrint, OptionSamplePrint, OptionDelayPrint,
    OptionMBN;
extern const int OptionDocumentNameAutoRetrieve, OptionDocumentNameEnterName;

// The print-type table (static data, in row order) with its row count.
extern const FmtTableRef PrintTypeFmtTable;
// The accounting tables (JBAFmtTableAdmin, JBAFmtTableCommon) differ
// between editions: each edition's folder holds its own.

// Write the job's print-type table; its administrator-settings then its
// user-settings accounting table (FilterJob::pjlTables).
void PrintTypeOutputVQJLCommandFromFilter(FilterJob& job);
void JBAOutputVQJLCommandFromFilter(FilterJob& job);
