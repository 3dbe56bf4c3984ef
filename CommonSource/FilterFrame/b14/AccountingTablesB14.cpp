// The PJL template tables of edition b14: the print type (the shared rows,
// with the b14 mailbox read from print type 4), the administrator settings
// (17 rows) and the user settings (25 rows, opened by the print date, time
// and document-name comments and the computer name, login name and address
// the account panel stored). No finishing table is written.
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

static const int kValue1 = 1;
static const int kValue2 = 2;
// The b14 print-type panel stores its mailbox item as print type 4 with a
// box number; a delayed job is print type 4 with a delay time.
static const int kValue4 = 4;

// ---- PrintTypeFmtTable: the b14 mailbox rows ----

static const ComparationItem kMailboxIf[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &kValue4, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeMBNTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kMailboxCond = Cond(kMailboxIf);

static const ComparationItem kMailboxPrivateIf[] = {
    {&vqjlOptionPrintType.PrintTypeTicketKey, &kValue4, IntCampareFunc},
    {vqjlOptionPrintType.PrintTypeMBNTicketKey, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kMailboxPrivateCond = Cond(kMailboxPrivateIf);

static const void* const kBoxNumberValues[] = {vqjlOptionPrintType.PrintTypeMBNTicketKey, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kBoxNumberPara = Para(kBoxNumberValues);
static const void* const kBoxKeyValues[] = {&CTRLSym_DOUBLE, vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey,
                                            &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kBoxKeyPara = Para(kBoxKeyValues);

// The shared rows in their order, the b14 mailbox rows before the shared
// mailbox rows (print type 5, which the b14 panel never stores).
static const FmtTableItem PrintTypeFmtTableB14[] = {
    PrintTypeFmtTable[0],  // HOLD=STORE
    PrintTypeFmtTable[1],  // HOLDTYPE=PRIVATE
    PrintTypeFmtTable[2],  // HOLD=PROOF
    {"@PJL SET HOLD=BOXSTORE\n", nullptr, &kMailboxCond},
    {"@PJL SET HOLDTYPE=PRIVATE\n", nullptr, &kMailboxPrivateCond},
    {"@PJL SET BOXNUMBER=%s%c%c", &kBoxNumberPara, &kMailboxCond},
    {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", &kBoxKeyPara, &kMailboxPrivateCond},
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

// 1: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin01Values[] = {&CTRLSym_DOUBLE, StdUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin01Para = Para(kAdmin01Values);
static const ComparationItem kAdmin01If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin01Cond = Cond(kAdmin01If);

// 2: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin02Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin02Para = Para(kAdmin02Values);
static const ComparationItem kAdmin02If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin02Cond = Cond(kAdmin02If);

// 3: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin03Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin03Para = Para(kAdmin03Values);
static const ComparationItem kAdmin03If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin03Cond = Cond(kAdmin03If);

// 4: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin04Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin04Para = Para(kAdmin04Values);
static const ComparationItem kAdmin04If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin04Cond = Cond(kAdmin04If);

// 5: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin05Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin05Para = Para(kAdmin05Values);
static const ComparationItem kAdmin05If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin05Cond = Cond(kAdmin05If);

// 6: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin06Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin06Para = Para(kAdmin06Values);
static const ComparationItem kAdmin06If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin06Cond = Cond(kAdmin06If);

// 7: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdmin07Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin07Para = Para(kAdmin07Values);
static const ComparationItem kAdmin07If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin07Cond = Cond(kAdmin07If);

// 8: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdmin08Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin08Para = Para(kAdmin08Values);
static const ComparationItem kAdmin08If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin08Cond = Cond(kAdmin08If);

// 9: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdmin09Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin09Para = Para(kAdmin09Values);
static const ComparationItem kAdmin09If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin09Cond = Cond(kAdmin09If);

// 10: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin10Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin10Para = Para(kAdmin10Values);
static const ComparationItem kAdmin10If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin10Cond = Cond(kAdmin10If);

// 11: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin11Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin11Para = Para(kAdmin11Values);
static const ComparationItem kAdmin11If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin11Cond = Cond(kAdmin11If);

// 12: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin12Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin12Para = Para(kAdmin12Values);
static const ComparationItem kAdmin12If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin12Cond = Cond(kAdmin12If);

// 13: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdmin13Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin13Para = Para(kAdmin13Values);
static const ComparationItem kAdmin13If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin13Cond = Cond(kAdmin13If);

// 14: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kAdmin14Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin14Para = Para(kAdmin14Values);
static const ComparationItem kAdmin14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc}};
static const ComparationTable kAdmin14Cond = Cond(kAdmin14If);

// 15: "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kAdmin15Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin15Para = Para(kAdmin15Values);
static const ComparationItem kAdmin15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc}};
static const ComparationTable kAdmin15Cond = Cond(kAdmin15If);

// 16: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdmin16Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin16Para = Para(kAdmin16Values);
static const ComparationItem kAdmin16If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin16Cond = Cond(kAdmin16If);

// 17: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdmin17Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin17Para = Para(kAdmin17Values);
static const ComparationItem kAdmin17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin17Cond = Cond(kAdmin17If);

static const FmtTableItem kAdminOwn01[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin01Para, &kAdmin01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin02Para, &kAdmin02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin03Para, &kAdmin03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin04Para, &kAdmin04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin05Para, &kAdmin05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin06Para, &kAdmin06Cond},
    /*  7 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdmin07Para, &kAdmin07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdmin08Para, &kAdmin08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdmin09Para, &kAdmin09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin10Para, &kAdmin10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin11Para, &kAdmin11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin12Para, &kAdmin12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdmin13Para, &kAdmin13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin14Para, &kAdmin14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kAdmin15Para, &kAdmin15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdmin16Para, &kAdmin16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdmin17Para, &kAdmin17Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableAdminB14 = JoinFmtRows({
    FmtRows(kAdminOwn01),  //  1-17
});

// ---- JBAFmtTableCommon (25 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 1: "@PJL COMMENT DATE=%s%c"
static const void* const kCommon01Values[] = {vqjlOptionJBA.JBATssnPrintDateTicketKey, &CTRLSym_LF};
static const CmdParaTable kCommon01Para = Para(kCommon01Values);
static const ComparationItem kCommon01If[] = {
    {vqjlOptionJBA.JBATssnPrintDateTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon01Cond = Cond(kCommon01If);

// 2: "@PJL COMMENT TIME=%s%c"
static const void* const kCommon02Values[] = {vqjlOptionJBA.JBATssnPrintTimeTicketKey, &CTRLSym_LF};
static const CmdParaTable kCommon02Para = Para(kCommon02Values);
static const ComparationItem kCommon02If[] = {
    {vqjlOptionJBA.JBATssnPrintTimeTicketKey, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon02Cond = Cond(kCommon02If);

// 3: "@PJL COMMENT DNAME=%s%c"
static const void* const kCommon03Values[] = {StdDocumentName, &CTRLSym_LF};
static const CmdParaTable kCommon03Para = Para(kCommon03Values);
static const ComparationItem kCommon03If[] = {
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon03Cond = Cond(kCommon03If);

// 4: "@PJL SET JOBATTR=%c@CNAM=%s%c%c"
static const void* const kCommon04Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAMacHostNameStringTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kCommon04Para = Para(kCommon04Values);
static const ComparationItem kCommon04If[] = {
    {vqjlOptionJBA.JBAMacHostNameStringTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon04Cond = Cond(kCommon04If);

// 5: "@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n"
static const void* const kCommon05Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kCommon05Para = Para(kCommon05Values);
static const ComparationItem kCommon05If[] = {
    {vqjlOptionJBA.JBAMacHostNameStringTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kCommon05Cond = Cond(kCommon05If);

// 8: "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kCommon08Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAIPAddressStringTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kCommon08Para = Para(kCommon08Values);
static const ComparationItem kCommon08If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon08Cond = Cond(kCommon08If);

// 9: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kCommon09Values[] = {&CTRLSym_DOUBLE, StdUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon09Para = Para(kCommon09Values);
static const ComparationItem kCommon09If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon09Cond = Cond(kCommon09If);

// 10: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kCommon10Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon10Para = Para(kCommon10Values);
static const ComparationItem kCommon10If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon10Cond = Cond(kCommon10If);

// 11: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kCommon11Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon11Para = Para(kCommon11Values);
static const ComparationItem kCommon11If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon11Cond = Cond(kCommon11If);

// 12: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kCommon12Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon12Para = Para(kCommon12Values);
static const ComparationItem kCommon12If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue1, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kCommon12Cond = Cond(kCommon12If);

// 13: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kCommon13Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon13Para = Para(kCommon13Values);
static const ComparationItem kCommon13If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon13Cond = Cond(kCommon13If);

// 14: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kCommon14Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon14Para = Para(kCommon14Values);
static const ComparationItem kCommon14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &kValue2, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kCommon14Cond = Cond(kCommon14If);

// 15: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kCommon15Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon15Para = Para(kCommon15Values);
static const ComparationItem kCommon15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon15Cond = Cond(kCommon15If);

// 16: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kCommon16Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon16Para = Para(kCommon16Values);
static const ComparationItem kCommon16If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon16Cond = Cond(kCommon16If);

// 17: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kCommon17Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon17Para = Para(kCommon17Values);
static const ComparationItem kCommon17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kCommon17Cond = Cond(kCommon17If);

// 18: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kCommon18Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon18Para = Para(kCommon18Values);
static const ComparationItem kCommon18If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon18Cond = Cond(kCommon18If);

// 19: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kCommon19Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon19Para = Para(kCommon19Values);
static const ComparationItem kCommon19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon19Cond = Cond(kCommon19If);

// 20: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kCommon20Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon20Para = Para(kCommon20Values);
static const ComparationItem kCommon20If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon20Cond = Cond(kCommon20If);

// 21: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kCommon21Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon21Para = Para(kCommon21Values);
static const ComparationItem kCommon21If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon21Cond = Cond(kCommon21If);

// 22: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kCommon22Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kCommon22Para = Para(kCommon22Values);
static const ComparationItem kCommon22If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc}};
static const ComparationTable kCommon22Cond = Cond(kCommon22If);

// 23: "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kCommon23Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kCommon23Para = Para(kCommon23Values);
static const ComparationItem kCommon23If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc}};
static const ComparationTable kCommon23Cond = Cond(kCommon23If);

// 24: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kCommon24Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon24Para = Para(kCommon24Values);
static const ComparationItem kCommon24If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kCommon24Cond = Cond(kCommon24If);

// 25: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kCommon25Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kCommon25Para = Para(kCommon25Values);
static const ComparationItem kCommon25If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &kValue2, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &kValue1, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &kValue1, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kCommon25Cond = Cond(kCommon25If);

static const FmtTableItem kUserOwn01[] = {
    /*  1 */ {"@PJL COMMENT DATE=%s%c", &kCommon01Para, &kCommon01Cond},
    /*  2 */ {"@PJL COMMENT TIME=%s%c", &kCommon02Para, &kCommon02Cond},
    /*  3 */ {"@PJL COMMENT DNAME=%s%c", &kCommon03Para, &kCommon03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &kCommon04Para, &kCommon04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", &kCommon05Para, &kCommon05Cond},
};
static const FmtTableItem kUserOwn08[] = {
    /*  8 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kCommon08Para, &kCommon08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kCommon09Para, &kCommon09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kCommon10Para, &kCommon10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kCommon11Para, &kCommon11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kCommon12Para, &kCommon12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kCommon13Para, &kCommon13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kCommon14Para, &kCommon14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kCommon15Para, &kCommon15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kCommon16Para, &kCommon16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kCommon17Para, &kCommon17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kCommon18Para, &kCommon18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kCommon19Para, &kCommon19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kCommon20Para, &kCommon20Cond},
    /* 21 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kCommon21Para, &kCommon21Cond},
    /* 22 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kCommon22Para, &kCommon22Cond},
    /* 23 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kCommon23Para, &kCommon23Cond},
    /* 24 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kCommon24Para, &kCommon24Cond},
    /* 25 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kCommon25Para, &kCommon25Cond},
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
