// The accounting template tables of edition m15: the administrator settings
// (35 rows), then the user settings (43 rows). They are k15's with the
// account-information choice (InfoList) and case (InfoSet) in the
// conditions, an unknown-user fallback, the document name (@ACNA) and the
// n-up value (@NLPP).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"

// Values of the account-information choice and case.
static const int kInfoListNone = 0;         // no customised account information
static const int kInfoListLogin = 1;        // the login name
static const int kInfoListUnknownUser = 2;  // "UnknownUser"
static const int kInfoListLoginToo = 3;     // the login name
static const int kInfoSetInputAtPrint = 8;  // the values are entered at print time
// The user-ID absence flag when the key is absent.
static const int kKeyAbsent = 1;
// The n-up text of a job laid out several pages to a sheet ("N2", "N4"...);
// the single-page text "1" gives no @NLPP line.
static const char kNUpMark[] = "N";

// ---- JBAFmtTableAdmin (35 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 1: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin01Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin01Para = Para(kAdmin01Values);
static const ComparationItem kAdmin01If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntCampareFunc}};
static const ComparationTable kAdmin01Cond = Cond(kAdmin01If);

// 2: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kAdmin02Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin02Para = Para(kAdmin02Values);
static const ComparationItem kAdmin02If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListUnknownUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin02Cond = Cond(kAdmin02If);

// 3: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin03Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin03Para = Para(kAdmin03Values);
static const ComparationItem kAdmin03If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListLogin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin03Cond = Cond(kAdmin03If);

// 4: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin04Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin04Para = Para(kAdmin04Values);
static const ComparationItem kAdmin04If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListLoginToo, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin04Cond = Cond(kAdmin04If);

// 5: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kAdmin05Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin05Para = Para(kAdmin05Values);
static const ComparationItem kAdmin05If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kAdmin05Cond = Cond(kAdmin05If);

// 15: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kAdmin15Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin15Para = Para(kAdmin15Values);
static const ComparationItem kAdmin15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin15Cond = Cond(kAdmin15If);

// 18: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin18Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin18Para = Para(kAdmin18Values);
static const ComparationItem kAdmin18If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin18Cond = Cond(kAdmin18If);

// 19: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c"
static const void* const kAdmin19Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin19Para = Para(kAdmin19Values);
static const ComparationItem kAdmin19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kAdmin19Cond = Cond(kAdmin19If);

// 20: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c"
static const void* const kAdmin20Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin20Para = Para(kAdmin20Values);
static const ComparationItem kAdmin20If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin20Cond = Cond(kAdmin20If);

// 21: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin21Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin21Para = Para(kAdmin21Values);
static const ComparationItem kAdmin21If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin21Cond = Cond(kAdmin21If);

// 22: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin22Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin22Para = Para(kAdmin22Values);
static const ComparationItem kAdmin22If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kAdmin22Cond = Cond(kAdmin22If);

// 23: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin23Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin23Para = Para(kAdmin23Values);
static const ComparationItem kAdmin23If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin23Cond = Cond(kAdmin23If);

// 24: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin24Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin24Para = Para(kAdmin24Values);
static const ComparationItem kAdmin24If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin24Cond = Cond(kAdmin24If);

// 26: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kAdmin26Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin26Para = Para(kAdmin26Values);
static const ComparationItem kAdmin26If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin26Cond = Cond(kAdmin26If);

// 27: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin27Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin27Para = Para(kAdmin27Values);
static const ComparationItem kAdmin27If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kAdmin27Cond = Cond(kAdmin27If);

// 29: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin29Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin29Para = Para(kAdmin29Values);
static const ComparationItem kAdmin29If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin29Cond = Cond(kAdmin29If);

// 31: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kAdmin31Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin31Para = Para(kAdmin31Values);
static const ComparationItem kAdmin31If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin31Cond = Cond(kAdmin31If);

static const FmtTableItem kAdminOwn01[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin01Para, &kAdmin01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin02Para, &kAdmin02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin03Para, &kAdmin03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin04Para, &kAdmin04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin05Para, &kAdmin05Cond},
};
static const FmtTableItem kAdminOwn15[] = {
    /* 15 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kAdmin15Para, &kAdmin15Cond},
};
static const FmtTableItem kAdminOwn18[] = {
    /* 18 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin18Para, &kAdmin18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kAdmin19Para, &kAdmin19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kAdmin20Para, &kAdmin20Cond},
    /* 21 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin21Para, &kAdmin21Cond},
    /* 22 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin22Para, &kAdmin22Cond},
    /* 23 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin23Para, &kAdmin23Cond},
    /* 24 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin24Para, &kAdmin24Cond},
};
static const FmtTableItem kAdminOwn26[] = {
    /* 26 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kAdmin26Para, &kAdmin26Cond},
    /* 27 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin27Para, &kAdmin27Cond},
};
static const FmtTableItem kAdminOwn29[] = {
    /* 29 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin29Para, &kAdmin29Cond},
};
static const FmtTableItem kAdminOwn31[] = {
    /* 31 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kAdmin31Para, &kAdmin31Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableAdmin = JoinFmtRows({
    FmtRows(kAdminOwn01),  //  1-5
    FmtRows(kAdminUserIDRows),  //  6-10
    FmtRows(kAdminDomainAccountRows),  // 11-14
    FmtRows(kAdminOwn15),  // 15
    FmtRows(kAdminStoragePasswordRows),  // 16-17
    FmtRows(kAdminOwn18),  // 18-24
    FmtRows(kAdminInputDomainRow),  // 25
    FmtRows(kAdminOwn26),  // 26-27
    FmtRows(kAdminInputNoAccountRow),  // 28
    FmtRows(kAdminOwn29),  // 29
    FmtRows(kAdminInputStorageIDRow),  // 30
    FmtRows(kAdminOwn31),  // 31
    FmtRows(kAdminInputStorageRows),  // 32-35
});

// ---- JBAFmtTableCommon (43 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 7: "@PJL SET JOBATTR=%c@NLPP=%s%c%c"
static const void* const kUser07Values[] = {&CTRLSym_DOUBLE, StdNUpInfo, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser07Para = Para(kUser07Values);
static const ComparationItem kUser07If[] = {
    {StdNUpInfo, kNUpMark, StrContainCampareFunc}};
static const ComparationTable kUser07Cond = Cond(kUser07If);

// 8: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser08Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser08Para = Para(kUser08Values);
static const ComparationItem kUser08If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntCampareFunc}};
static const ComparationTable kUser08Cond = Cond(kUser08If);

// 9: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kUser09Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser09Para = Para(kUser09Values);
static const ComparationItem kUser09If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListUnknownUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser09Cond = Cond(kUser09If);

// 10: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser10Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser10Para = Para(kUser10Values);
static const ComparationItem kUser10If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListLogin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser10Cond = Cond(kUser10If);

// 11: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser11Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser11Para = Para(kUser11Values);
static const ComparationItem kUser11If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListLoginToo, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser11Cond = Cond(kUser11If);

// 12: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kUser12Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser12Para = Para(kUser12Values);
static const ComparationItem kUser12If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kUser12Cond = Cond(kUser12If);

// 13: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser13Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser13Para = Para(kUser13Values);
static const ComparationItem kUser13If[] = {
    {&vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, &kKeyAbsent, IntCampareFunc}};
static const ComparationTable kUser13Cond = Cond(kUser13If);

// 23: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kUser23Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser23Para = Para(kUser23Values);
static const ComparationItem kUser23If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser23Cond = Cond(kUser23If);

// 26: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser26Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser26Para = Para(kUser26Values);
static const ComparationItem kUser26If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser26Cond = Cond(kUser26If);

// 27: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c"
static const void* const kUser27Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser27Para = Para(kUser27Values);
static const ComparationItem kUser27If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kUser27Cond = Cond(kUser27If);

// 28: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c"
static const void* const kUser28Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser28Para = Para(kUser28Values);
static const ComparationItem kUser28If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser28Cond = Cond(kUser28If);

// 29: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser29Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser29Para = Para(kUser29Values);
static const ComparationItem kUser29If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser29Cond = Cond(kUser29If);

// 30: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser30Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser30Para = Para(kUser30Values);
static const ComparationItem kUser30If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kUser30Cond = Cond(kUser30If);

// 31: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser31Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser31Para = Para(kUser31Values);
static const ComparationItem kUser31If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser31Cond = Cond(kUser31If);

// 32: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser32Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser32Para = Para(kUser32Values);
static const ComparationItem kUser32If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser32Cond = Cond(kUser32If);

// 34: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kUser34Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser34Para = Para(kUser34Values);
static const ComparationItem kUser34If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntNoEqualCampareFunc}};
static const ComparationTable kUser34Cond = Cond(kUser34If);

// 35: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser35Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser35Para = Para(kUser35Values);
static const ComparationItem kUser35If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {&vqjlOptionJBA.JBAInfoSetListTicketKey, &kInfoSetInputAtPrint, IntCampareFunc}};
static const ComparationTable kUser35Cond = Cond(kUser35If);

// 37: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser37Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser37Para = Para(kUser37Values);
static const ComparationItem kUser37If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc}};
static const ComparationTable kUser37Cond = Cond(kUser37If);

// 39: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kUser39Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser39Para = Para(kUser39Values);
static const ComparationItem kUser39If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser39Cond = Cond(kUser39If);

static const FmtTableItem kUserOwn07[] = {
    /*  7 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", &kUser07Para, &kUser07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser08Para, &kUser08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUser09Para, &kUser09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser10Para, &kUser10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser11Para, &kUser11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUser12Para, &kUser12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser13Para, &kUser13Cond},
};
static const FmtTableItem kUserOwn23[] = {
    /* 23 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kUser23Para, &kUser23Cond},
};
static const FmtTableItem kUserOwn26[] = {
    /* 26 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser26Para, &kUser26Cond},
    /* 27 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kUser27Para, &kUser27Cond},
    /* 28 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kUser28Para, &kUser28Cond},
    /* 29 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser29Para, &kUser29Cond},
    /* 30 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser30Para, &kUser30Cond},
    /* 31 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser31Para, &kUser31Cond},
    /* 32 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser32Para, &kUser32Cond},
};
static const FmtTableItem kUserOwn34[] = {
    /* 34 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kUser34Para, &kUser34Cond},
    /* 35 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser35Para, &kUser35Cond},
};
static const FmtTableItem kUserOwn37[] = {
    /* 37 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser37Para, &kUser37Cond},
};
static const FmtTableItem kUserOwn39[] = {
    /* 39 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kUser39Para, &kUser39Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableCommon = JoinFmtRows({
    FmtRows(kUserHostNameRows),  //  1-2
    FmtRows(kUserLoginNameRows),  //  3-4
    FmtRows(kUserHostAddressRows),  //  5-6
    FmtRows(kUserOwn07),  //  7-13
    FmtRows(kUserUserIDRows),  // 14-18
    FmtRows(kUserDomainAccountRows),  // 19-22
    FmtRows(kUserOwn23),  // 23
    FmtRows(kUserStoragePasswordRows),  // 24-25
    FmtRows(kUserOwn26),  // 26-32
    FmtRows(kUserInputDomainRow),  // 33
    FmtRows(kUserOwn34),  // 34-35
    FmtRows(kUserInputNoAccountRow),  // 36
    FmtRows(kUserOwn37),  // 37
    FmtRows(kUserInputStorageIDRow),  // 38
    FmtRows(kUserOwn39),  // 39
    FmtRows(kUserInputStorageRows),  // 40-43
});

// The m15 template tables in header order.
const EditionPJLTables kPJLTablesM15 = {
    {PrintTypeFmtTable, PrintTypeFmtTableNum},
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    {FeaturesFmtTable, FeaturesFmtTableNum},
};
