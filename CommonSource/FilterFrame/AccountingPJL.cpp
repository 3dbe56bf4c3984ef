// Print-type and accounting PJL: the template tables of the print-type
// panel's and the accounting panel's settings, written by the template
// engine in the header (print type, then the administrator settings, then
// the user settings).
//
// Each row is one literal: its line template, the values of its directives
// in order and the condition items that must all hold (ModuleTables.h).
// The values are read from the job when the header is written, so they
// show the option records as the ticket tables filled them.
#include "CommonSource/FilterFrame/AccountingPJL.h"

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"

// Manage type: administrator settings or user settings.
const int JBAModeListAdmin = 1;
const int JBAModeListUser = 2;
// A radio button chosen.
const int OptionUserInputTypeSelected = 1;
const int OptionUserInputTypeSelectedAdmin = 1;
// Source of the user ID: the login name or the entered ID.
const int OptionComInUserTypeUseLogin = 1;
const int OptionComInUserTypeUseLoginAdmin = 1;
const int OptionComInUserTypeEnterName = 2;
const int OptionComInUserTypeEnterNameAdmin = 2;
// Print types.
const int OptionSecurePrintNone = 1;
const int OptionSecurePrint = 2;
const int OptionSamplePrint = 3;
const int OptionDelayPrint = 4;
const int OptionMBN = 5;
// Document name taken from the job's title or entered.
const int OptionDocumentNameAutoRetrieve = 1;
const int OptionDocumentNameEnterName = 2;

// ---- PrintTypeFmtTable ----

static const FmtTableItem kPrintTypeRows[] = {
    /*  1 */ {"@PJL SET HOLD=STORE\n", {},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrint),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeUserNameTicketKey)}},
    /*  2 */ {"@PJL SET HOLDTYPE=PRIVATE\n", {},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrint),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeUserNameTicketKey),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypePasswordTicketKey),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypePasswordTicketKey)}},
    /*  3 */ {"@PJL SET HOLD=PROOF\n", {},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionSamplePrint),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeUserNameTicketKey)}},
    /*  4 */ {"@PJL SET HOLD=BOXSTORE\n", {},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionMBN)}},
    /*  5 */ {"@PJL SET HOLDTYPE=PRIVATE\n", {},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionMBN),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
    /*  6 */ {"@PJL SET BOXNUMBER=%s%c%c", {TEXT(vqjlOptionPrintType.PrintTypeMBNTicketKey), CR, LF},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionMBN)}},
    /*  7 */ {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", {DQ, TEXT(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), DQ, CR, LF},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionMBN),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
    /*  8 */ {"@PJL SET USERNAME=%c%s%c%c%c", {DQ, TEXT(vqjlOptionPrintType.PrintTypeUserNameTicketKey), DQ, CR, LF},
              {INT_NOT(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrintNone),
               INT_NOT(vqjlOptionPrintType.PrintTypeTicketKey, OptionDelayPrint),
               INT_NOT(vqjlOptionPrintType.PrintTypeTicketKey, OptionMBN),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeUserNameTicketKey)}},
    /*  9 */ {"@PJL SET HOLDENCRYPTKEY=%c%s%c%c%c", {DQ, TEXT(vqjlOptionPrintType.PrintTypePasswordTicketKey), DQ, CR, LF},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrint),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypeUserNameTicketKey),
               NOT_EMPTY(vqjlOptionPrintType.PrintTypePasswordTicketKey)}},
    /* 10 */ {"@PJL SET JOBNAME=%c%s%c\r\n", {DQ, TEXT(PTStdDocumentName), DQ},
              {INT_NOT(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrintNone),
               INT_IS(vqjlOptionPrintType.DocumentNameTypeTicketKey, OptionDocumentNameAutoRetrieve),
               NOT_EMPTY(PTStdDocumentName)}},
    /* 11 */ {"@PJL SET JOBNAME=%c%s%c\r\n", {DQ, TEXT(vqjlOptionPrintType.DocumentNameTicketKey), DQ},
              {INT_NOT(vqjlOptionPrintType.PrintTypeTicketKey, OptionSecurePrintNone),
               INT_IS(vqjlOptionPrintType.DocumentNameTypeTicketKey, OptionDocumentNameEnterName),
               NOT_EMPTY(vqjlOptionPrintType.DocumentNameTicketKey)}},
    /* 12 */ {"@PJL SET JOBATTR=%c@PRTM=%s%c\r\n", {DQ, TEXT(vqjlOptionPrintType.DelayPrintTicketKey), DQ},
              {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, OptionDelayPrint),
               NOT_EMPTY(vqjlOptionPrintType.DelayPrintTicketKey)}},
};
const FmtTableRef PrintTypeFmtTable = FmtRows(kPrintTypeRows);

void PrintTypeOutputVQJLCommandFromFilter(FilterJob& job) {
  const FmtTableRef& t = job.pjlTables->printType;
  if (t.count > 0) OutputVQJLCommandFromArray(job, t.rows, t.count);
}

void JBAOutputVQJLCommandFromFilter(FilterJob& job) {
  const FmtTableRef& admin = job.pjlTables->jbaAdmin;
  const FmtTableRef& common = job.pjlTables->jbaCommon;
  if (admin.count > 0) OutputVQJLCommandFromArray(job, admin.rows, admin.count);
  if (common.count > 0) OutputVQJLCommandFromArray(job, common.rows, common.count);
}
