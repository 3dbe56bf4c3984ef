// The PJL template tables of edition b14: the print type (the shared rows,
// with the b14 mailbox read from print type 4), the administrator settings
// (17 rows) and the user settings (25 rows, opened by the print date, time
// and document-name comments and the computer name, login name and address
// the account panel stored). No finishing table is written.
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

static const int kValue1 = 1;
static const int kValue2 = 2;
// The b14 print-type panel stores its mailbox item as print type 4 with a
// box number; a delayed job is print type 4 with a delay time.
static const int kValue4 = 4;

// ---- PrintTypeFmtTable: the b14 mailbox rows ----

// The shared rows in their order, the b14 mailbox rows before the shared
// mailbox rows (print type 5, which the b14 panel never stores).
static const FmtTableItem PrintTypeFmtTableB14[] = {
    PrintTypeFmtTable[0],  // HOLD=STORE
    PrintTypeFmtTable[1],  // HOLDTYPE=PRIVATE
    PrintTypeFmtTable[2],  // HOLD=PROOF
    {"@PJL SET HOLD=BOXSTORE\n", {},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey)}},
    {"@PJL SET HOLDTYPE=PRIVATE\n", {},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
    {"@PJL SET BOXNUMBER=%s%c%c", {TEXT(vqjlOptionPrintType.PrintTypeMBNTicketKey), CR, LF},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey)}},
    {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", {DQ, TEXT(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), DQ, CR, LF},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
    PrintTypeFmtTable[3],  // print type 5: HOLD=BOXSTORE
    PrintTypeFmtTable[4],
    PrintTypeFmtTable[5],
    PrintTypeFmtTable[6],
    PrintTypeFmtTable[7],   // USERNAME
    PrintTypeFmtTable[8],   // HOLDENCRYPTKEY
    PrintTypeFmtTable[9],   // JOBNAME (from the title)
    PrintTypeFmtTable[10],  // JOBNAME (entered)
    PrintTypeFmtTable[11],  // @PRTM (delayed job)
};

// ---- JBAFmtTableAdmin (17 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

static const FmtTableItem kAdminOwn01[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName)}},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminUserIDTextEditTicket)}},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket)}},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName),
               EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket)}},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket)}},
    /*  6 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminUserIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket)}},
    /*  7 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket)}},
    /*  8 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket)}},
    /*  9 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket)}},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, kValue1),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 13 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket)}},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    /* 16 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
    /* 17 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue1),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
};
static const std::vector<FmtTableItem> JBAFmtTableAdminB14 = JoinFmtRows({
    FmtRows(kAdminOwn01),  //  1-17
});

// ---- JBAFmtTableCommon (25 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

static const FmtTableItem kUserOwn01[] = {
    /*  1 */ {"@PJL COMMENT DATE=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintDateTicketKey), LF},
              {NOT_EMPTY(vqjlOptionJBA.JBATssnPrintDateTicketKey)}},
    /*  2 */ {"@PJL COMMENT TIME=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintTimeTicketKey), LF},
              {NOT_EMPTY(vqjlOptionJBA.JBATssnPrintTimeTicketKey)}},
    /*  3 */ {"@PJL COMMENT DNAME=%s%c", {TEXT(StdDocumentName), LF},
              {NOT_EMPTY(StdDocumentName)}},
    /*  4 */ {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAMacHostNameStringTicket), DQ, LF},
              {NOT_EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket)}},
    /*  5 */ {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", {DQ, DQ},
              {EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket)}},
};
static const FmtTableItem kUserOwn08[] = {
    /*  8 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAIPAddressStringTicket), DQ, LF},
              {NOT_EMPTY(vqjlOptionJBA.JBAIPAddressStringTicket)}},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName)}},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAUserIDTextEditTicket)}},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName),
               NOT_EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket)}},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue1),
               NOT_EMPTY(StdUserName),
               EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket)}},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket)}},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kValue2),
               NOT_EMPTY(vqjlOptionJBA.JBAUserIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket)}},
    /* 15 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAStorageIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAStorageIDTextEditTicket)}},
    /* 16 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAStoragePasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAStorageIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAStoragePasswordTextEditTicket)}},
    /* 17 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAStorageIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAStoragePasswordTextEditTicket)}},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, kValue1),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 21 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket)}},
    /* 22 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    /* 23 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    /* 24 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
    /* 25 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kValue2),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, kValue1),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
               NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
               EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
};
static const std::vector<FmtTableItem> JBAFmtTableCommonB14 = JoinFmtRows({
    FmtRows(kUserOwn01),  //  1-5
    FmtRows(kUserLoginNameRows),  //  6-7
    FmtRows(kUserOwn08),  //  8-25
});
// The b14 template tables in header order: no finishing table.
const EditionPJLTables kPJLTablesB14 = {
    {PrintTypeFmtTableB14, RowCount(PrintTypeFmtTableB14)},
    FmtRef(JBAFmtTableAdminB14),
    FmtRef(JBAFmtTableCommonB14),
    {nullptr, 0},
};
