// Print-type and accounting PJL: the template tables of the print-type
// panel's and the accounting panel's settings, written by the template
// engine in the header (print type, then the administrator settings, then
// the user settings).
//
// Each row is its line template, the values of its directives in order and
// the condition items that must all hold. Rows are static data; their
// values are read through the pointers when the header is written, so they
// show the option records as the ticket tables filled them.
#include "CommonSource/FilterFrame/AccountingPJL.h"

#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"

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

// ---- PrintTypeFmtTable (12 rows) ----

// 1: "@PJL SET HOLD=STORE\n"
static const ComparationItem kPrintType01If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrint, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeUserNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType01Cond = Cond(kPrintType01If);

// 2: "@PJL SET HOLDTYPE=PRIVATE\n"
static const ComparationItem kPrintType02If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrint, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeUserNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionPrintType.PrintTypePasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionPrintType.PrintTypePasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType02Cond = Cond(kPrintType02If);

// 3: "@PJL SET HOLD=PROOF\n"
static const ComparationItem kPrintType03If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSamplePrint, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeUserNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType03Cond = Cond(kPrintType03If);

// 4: "@PJL SET HOLD=BOXSTORE\n"
static const ComparationItem kPrintType04If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionMBN, IntCampareFunc}};
static const ComparationTable kPrintType04Cond = Cond(kPrintType04If);

// 5: "@PJL SET HOLDTYPE=PRIVATE\n"
static const ComparationItem kPrintType05If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionMBN, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType05Cond = Cond(kPrintType05If);

// 6: "@PJL SET BOXNUMBER=%s%c%c"
static const void* const kPrintType06Values[] = {vqjlOptionPrintType.PrintTypeMBNTicketKey, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kPrintType06Para = Para(kPrintType06Values);
static const ComparationItem kPrintType06If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionMBN, IntCampareFunc}};
static const ComparationTable kPrintType06Cond = Cond(kPrintType06If);

// 7: "@PJL SET BOXENCRYPTKEY=%c%s%c%c%c"
static const void* const kPrintType07Values[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kPrintType07Para = Para(kPrintType07Values);
static const ComparationItem kPrintType07If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionMBN, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType07Cond = Cond(kPrintType07If);

// 8: "@PJL SET USERNAME=%c%s%c%c%c"
static const void* const kPrintType08Values[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.PrintTypeUserNameTicketKey, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kPrintType08Para = Para(kPrintType08Values);
static const ComparationItem kPrintType08If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrintNone, IntNoEqualCampareFunc},
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionDelayPrint, IntNoEqualCampareFunc},
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionMBN, IntNoEqualCampareFunc},
    {vqjlOptionPrintType.PrintTypeUserNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType08Cond = Cond(kPrintType08If);

// 9: "@PJL SET HOLDENCRYPTKEY=%c%s%c%c%c"
static const void* const kPrintType09Values[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.PrintTypePasswordTicketKey, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kPrintType09Para = Para(kPrintType09Values);
static const ComparationItem kPrintType09If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrint, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeUserNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionPrintType.PrintTypePasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType09Cond = Cond(kPrintType09If);

// 10: "@PJL SET JOBNAME=%c%s%c\r\n"
static const void* const kPrintType10Values[] = {&CTRLSym_DOUBLE, PTStdDocumentName, &CTRLSym_DOUBLE};
static const CmdParaTable kPrintType10Para = Para(kPrintType10Values);
static const ComparationItem kPrintType10If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrintNone, IntNoEqualCampareFunc},
    {&vqjlOptionPrintType.DocumentNameTypeTicketKey, &OptionDocumentNameAutoRetrieve, IntCampareFunc},
    {PTStdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType10Cond = Cond(kPrintType10If);

// 11: "@PJL SET JOBNAME=%c%s%c\r\n"
static const void* const kPrintType11Values[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.DocumentNameTicketKey, &CTRLSym_DOUBLE};
static const CmdParaTable kPrintType11Para = Para(kPrintType11Values);
static const ComparationItem kPrintType11If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionSecurePrintNone, IntNoEqualCampareFunc},
    {&vqjlOptionPrintType.DocumentNameTypeTicketKey, &OptionDocumentNameEnterName, IntCampareFunc},
    {vqjlOptionPrintType.DocumentNameTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType11Cond = Cond(kPrintType11If);

// 12: "@PJL SET JOBATTR=%c@PRTM=%s%c\r\n"
static const void* const kPrintType12Values[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.DelayPrintTicketKey, &CTRLSym_DOUBLE};
static const CmdParaTable kPrintType12Para = Para(kPrintType12Values);
static const ComparationItem kPrintType12If[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &OptionDelayPrint, IntCampareFunc},
    {vqjlOptionPrintType.DelayPrintTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kPrintType12Cond = Cond(kPrintType12If);

const FmtTableItem PrintTypeFmtTable[] = {
    /*  1 */ {"@PJL SET HOLD=STORE\n", nullptr, &kPrintType01Cond},
    /*  2 */ {"@PJL SET HOLDTYPE=PRIVATE\n", nullptr, &kPrintType02Cond},
    /*  3 */ {"@PJL SET HOLD=PROOF\n", nullptr, &kPrintType03Cond},
    /*  4 */ {"@PJL SET HOLD=BOXSTORE\n", nullptr, &kPrintType04Cond},
    /*  5 */ {"@PJL SET HOLDTYPE=PRIVATE\n", nullptr, &kPrintType05Cond},
    /*  6 */ {"@PJL SET BOXNUMBER=%s%c%c", &kPrintType06Para, &kPrintType06Cond},
    /*  7 */ {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", &kPrintType07Para, &kPrintType07Cond},
    /*  8 */ {"@PJL SET USERNAME=%c%s%c%c%c", &kPrintType08Para, &kPrintType08Cond},
    /*  9 */ {"@PJL SET HOLDENCRYPTKEY=%c%s%c%c%c", &kPrintType09Para, &kPrintType09Cond},
    /* 10 */ {"@PJL SET JOBNAME=%c%s%c\r\n", &kPrintType10Para, &kPrintType10Cond},
    /* 11 */ {"@PJL SET JOBNAME=%c%s%c\r\n", &kPrintType11Para, &kPrintType11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@PRTM=%s%c\r\n", &kPrintType12Para, &kPrintType12Cond},
};
const int PrintTypeFmtTableNum = 12;

int PrintTypeInializeDescriptionTableFromFilter() { return 0; }
int JBAInializeDescriptionTableFromFilter() { return 0; }

void PrintTypeOutputVQJLCommandFromFilter(int argc, char* argv[]) {
  const FmtTableRef& t = CurrentPJLTables().printType;
  if (t.count > 0) OutputVQJLCommandFromArray(argc, argv, t.rows, t.count);
}

void JBAOutputVQJLCommandFromFilter(int argc, char* argv[]) {
  const FmtTableRef& admin = CurrentPJLTables().jbaAdmin;
  const FmtTableRef& common = CurrentPJLTables().jbaCommon;
  if (admin.count > 0) OutputVQJLCommandFromArray(argc, argv, admin.rows, admin.count);
  if (common.count > 0) OutputVQJLCommandFromArray(argc, argv, common.rows, common.count);
}

namespace {
const EditionPJLTables kNoPJLTables = {};
const EditionPJLTables* gPJLTables = &kNoPJLTables;
}

const EditionPJLTables& CurrentPJLTables() { return *gPJLTables; }
void SetCurrentPJLTables(const EditionPJLTables& tables) { gPJLTables = &tables; }
