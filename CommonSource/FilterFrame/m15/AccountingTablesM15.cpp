// The accounting template tables of edition m15: the administrator settings
// (35 rows), then the user settings (43 rows). They are k15's with the
// account-information choice (InfoList) and case (InfoSet) in the
// conditions, an unknown-user fallback, the document name (@ACNA) and the
// n-up value (@NLPP).
#include "CommonSource/FilterFrame/AccountingPJL.h"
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

// ---- JBAFmtTableAdmin (35 rows) ----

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

// 6: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin06Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin06Para = Para(kAdmin06Values);
static const ComparationItem kAdmin06If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin06Cond = Cond(kAdmin06If);

// 7: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin07Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin07Para = Para(kAdmin07Values);
static const ComparationItem kAdmin07If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin07Cond = Cond(kAdmin07If);

// 8: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin08Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin08Para = Para(kAdmin08Values);
static const ComparationItem kAdmin08If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin08Cond = Cond(kAdmin08If);

// 9: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin09Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin09Para = Para(kAdmin09Values);
static const ComparationItem kAdmin09If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin09Cond = Cond(kAdmin09If);

// 10: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin10Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin10Para = Para(kAdmin10Values);
static const ComparationItem kAdmin10If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin10Cond = Cond(kAdmin10If);

// 11: "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kAdmin11Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin11Para = Para(kAdmin11Values);
static const ComparationItem kAdmin11If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin11Cond = Cond(kAdmin11If);

// 12: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kAdmin12Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin12Para = Para(kAdmin12Values);
static const ComparationItem kAdmin12If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin12Cond = Cond(kAdmin12If);

// 13: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin13Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin13Para = Para(kAdmin13Values);
static const ComparationItem kAdmin13If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin13Cond = Cond(kAdmin13If);

// 14: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdmin14Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin14Para = Para(kAdmin14Values);
static const ComparationItem kAdmin14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin14Cond = Cond(kAdmin14If);

// 15: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kAdmin15Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin15Para = Para(kAdmin15Values);
static const ComparationItem kAdmin15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin15Cond = Cond(kAdmin15If);

// 16: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdmin16Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin16Para = Para(kAdmin16Values);
static const ComparationItem kAdmin16If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin16Cond = Cond(kAdmin16If);

// 17: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdmin17Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin17Para = Para(kAdmin17Values);
static const ComparationItem kAdmin17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin17Cond = Cond(kAdmin17If);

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

// 25: "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kAdmin25Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin25Para = Para(kAdmin25Values);
static const ComparationItem kAdmin25If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin25Cond = Cond(kAdmin25If);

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

// 28: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin28Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin28Para = Para(kAdmin28Values);
static const ComparationItem kAdmin28If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin28Cond = Cond(kAdmin28If);

// 29: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin29Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin29Para = Para(kAdmin29Values);
static const ComparationItem kAdmin29If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc}};
static const ComparationTable kAdmin29Cond = Cond(kAdmin29If);

// 30: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdmin30Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin30Para = Para(kAdmin30Values);
static const ComparationItem kAdmin30If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin30Cond = Cond(kAdmin30If);

// 31: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kAdmin31Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin31Para = Para(kAdmin31Values);
static const ComparationItem kAdmin31If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin31Cond = Cond(kAdmin31If);

// 32: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kAdmin32Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin32Para = Para(kAdmin32Values);
static const ComparationItem kAdmin32If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kAdmin32Cond = Cond(kAdmin32If);

// 33: "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kAdmin33Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdmin33Para = Para(kAdmin33Values);
static const ComparationItem kAdmin33If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kAdmin33Cond = Cond(kAdmin33If);

// 34: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdmin34Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin34Para = Para(kAdmin34Values);
static const ComparationItem kAdmin34If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin34Cond = Cond(kAdmin34If);

// 35: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdmin35Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin35Para = Para(kAdmin35Values);
static const ComparationItem kAdmin35If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin35Cond = Cond(kAdmin35If);

static const FmtTableItem JBAFmtTableAdmin[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin01Para, &kAdmin01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin02Para, &kAdmin02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin03Para, &kAdmin03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin04Para, &kAdmin04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin05Para, &kAdmin05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin06Para, &kAdmin06Cond},
    /*  7 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin07Para, &kAdmin07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin08Para, &kAdmin08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin09Para, &kAdmin09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin10Para, &kAdmin10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kAdmin11Para, &kAdmin11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kAdmin12Para, &kAdmin12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin13Para, &kAdmin13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdmin14Para, &kAdmin14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kAdmin15Para, &kAdmin15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdmin16Para, &kAdmin16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdmin17Para, &kAdmin17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin18Para, &kAdmin18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kAdmin19Para, &kAdmin19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kAdmin20Para, &kAdmin20Cond},
    /* 21 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin21Para, &kAdmin21Cond},
    /* 22 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin22Para, &kAdmin22Cond},
    /* 23 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin23Para, &kAdmin23Cond},
    /* 24 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin24Para, &kAdmin24Cond},
    /* 25 */ {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kAdmin25Para, &kAdmin25Cond},
    /* 26 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kAdmin26Para, &kAdmin26Cond},
    /* 27 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin27Para, &kAdmin27Cond},
    /* 28 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin28Para, &kAdmin28Cond},
    /* 29 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin29Para, &kAdmin29Cond},
    /* 30 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdmin30Para, &kAdmin30Cond},
    /* 31 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kAdmin31Para, &kAdmin31Cond},
    /* 32 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdmin32Para, &kAdmin32Cond},
    /* 33 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kAdmin33Para, &kAdmin33Cond},
    /* 34 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdmin34Para, &kAdmin34Cond},
    /* 35 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdmin35Para, &kAdmin35Cond},
};
static const int JBAFmtTableAdminNum = 35;
static_assert(sizeof(JBAFmtTableAdmin) / sizeof(JBAFmtTableAdmin[0]) == 35, "JBAFmtTableAdmin has 35 rows");

// ---- JBAFmtTableCommon (43 rows) ----

// 1: "@PJL SET JOBATTR=%c@CNAM=%s%c%c"
static const void* const kUser01Values[] = {&CTRLSym_DOUBLE, HostNameStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser01Para = Para(kUser01Values);
static const ComparationItem kUser01If[] = {
    {HostNameStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser01Cond = Cond(kUser01If);

// 2: "@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n"
static const void* const kUser02Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser02Para = Para(kUser02Values);
static const ComparationItem kUser02If[] = {
    {HostNameStr, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser02Cond = Cond(kUser02If);

// 3: "@PJL SET JOBATTR=%c@LUNA=%s%c%c"
static const void* const kUser03Values[] = {&CTRLSym_DOUBLE, StdUserName, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser03Para = Para(kUser03Values);
static const ComparationItem kUser03If[] = {
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser03Cond = Cond(kUser03If);

// 4: "@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n"
static const void* const kUser04Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser04Para = Para(kUser04Values);
static const ComparationItem kUser04If[] = {
    {StdUserName, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser04Cond = Cond(kUser04If);

// 5: "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUser05Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser05Para = Para(kUser05Values);
static const ComparationItem kUser05If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser05Cond = Cond(kUser05If);

// 6: "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUser06Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser06Para = Para(kUser06Values);
static const ComparationItem kUser06If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {IPAddressStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser06Cond = Cond(kUser06If);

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

// 14: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser14Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser14Para = Para(kUser14Values);
static const ComparationItem kUser14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser14Cond = Cond(kUser14If);

// 15: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser15Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser15Para = Para(kUser15Values);
static const ComparationItem kUser15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser15Cond = Cond(kUser15If);

// 16: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser16Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser16Para = Para(kUser16Values);
static const ComparationItem kUser16If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser16Cond = Cond(kUser16If);

// 17: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser17Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser17Para = Para(kUser17Values);
static const ComparationItem kUser17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser17Cond = Cond(kUser17If);

// 18: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser18Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser18Para = Para(kUser18Values);
static const ComparationItem kUser18If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser18Cond = Cond(kUser18If);

// 19: "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kUser19Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBADomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser19Para = Para(kUser19Values);
static const ComparationItem kUser19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBADomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser19Cond = Cond(kUser19If);

// 20: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kUser20Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser20Para = Para(kUser20Values);
static const ComparationItem kUser20If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser20Cond = Cond(kUser20If);

// 21: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser21Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser21Para = Para(kUser21Values);
static const ComparationItem kUser21If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser21Cond = Cond(kUser21If);

// 22: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kUser22Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser22Para = Para(kUser22Values);
static const ComparationItem kUser22If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser22Cond = Cond(kUser22If);

// 23: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kUser23Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser23Para = Para(kUser23Values);
static const ComparationItem kUser23If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser23Cond = Cond(kUser23If);

// 24: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kUser24Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser24Para = Para(kUser24Values);
static const ComparationItem kUser24If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser24Cond = Cond(kUser24If);

// 25: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kUser25Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser25Para = Para(kUser25Values);
static const ComparationItem kUser25If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser25Cond = Cond(kUser25If);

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

// 33: "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kUser33Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser33Para = Para(kUser33Values);
static const ComparationItem kUser33If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser33Cond = Cond(kUser33If);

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

// 36: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser36Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser36Para = Para(kUser36Values);
static const ComparationItem kUser36If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser36Cond = Cond(kUser36If);

// 37: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser37Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser37Para = Para(kUser37Values);
static const ComparationItem kUser37If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInfoListTicketKey, &kInfoListNone, IntNoEqualCampareFunc}};
static const ComparationTable kUser37Cond = Cond(kUser37If);

// 38: "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kUser38Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser38Para = Para(kUser38Values);
static const ComparationItem kUser38If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser38Cond = Cond(kUser38If);

// 39: "@PJL SET JOBATTR=%c@ACNA=%s%c%c%c"
static const void* const kUser39Values[] = {&CTRLSym_DOUBLE, StdDocumentName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser39Para = Para(kUser39Values);
static const ComparationItem kUser39If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {StdDocumentName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser39Cond = Cond(kUser39If);

// 40: "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kUser40Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser40Para = Para(kUser40Values);
static const ComparationItem kUser40If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kUser40Cond = Cond(kUser40If);

// 41: "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kUser41Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser41Para = Para(kUser41Values);
static const ComparationItem kUser41If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kUser41Cond = Cond(kUser41If);

// 42: "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kUser42Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser42Para = Para(kUser42Values);
static const ComparationItem kUser42If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser42Cond = Cond(kUser42If);

// 43: "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kUser43Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser43Para = Para(kUser43Values);
static const ComparationItem kUser43If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser43Cond = Cond(kUser43If);

static const FmtTableItem JBAFmtTableCommon[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &kUser01Para, &kUser01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", &kUser02Para, &kUser02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@LUNA=%s%c%c", &kUser03Para, &kUser03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n", &kUser04Para, &kUser04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUser05Para, &kUser05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUser06Para, &kUser06Cond},
    /*  7 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", &kUser07Para, &kUser07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser08Para, &kUser08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUser09Para, &kUser09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser10Para, &kUser10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser11Para, &kUser11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUser12Para, &kUser12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser13Para, &kUser13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser14Para, &kUser14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser15Para, &kUser15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser16Para, &kUser16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser17Para, &kUser17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser18Para, &kUser18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kUser19Para, &kUser19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kUser20Para, &kUser20Cond},
    /* 21 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser21Para, &kUser21Cond},
    /* 22 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kUser22Para, &kUser22Cond},
    /* 23 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kUser23Para, &kUser23Cond},
    /* 24 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kUser24Para, &kUser24Cond},
    /* 25 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kUser25Para, &kUser25Cond},
    /* 26 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser26Para, &kUser26Cond},
    /* 27 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kUser27Para, &kUser27Cond},
    /* 28 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", &kUser28Para, &kUser28Cond},
    /* 29 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser29Para, &kUser29Cond},
    /* 30 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser30Para, &kUser30Cond},
    /* 31 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser31Para, &kUser31Cond},
    /* 32 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser32Para, &kUser32Cond},
    /* 33 */ {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kUser33Para, &kUser33Cond},
    /* 34 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kUser34Para, &kUser34Cond},
    /* 35 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser35Para, &kUser35Cond},
    /* 36 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser36Para, &kUser36Cond},
    /* 37 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser37Para, &kUser37Cond},
    /* 38 */ {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kUser38Para, &kUser38Cond},
    /* 39 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", &kUser39Para, &kUser39Cond},
    /* 40 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUser40Para, &kUser40Cond},
    /* 41 */ {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kUser41Para, &kUser41Cond},
    /* 42 */ {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kUser42Para, &kUser42Cond},
    /* 43 */ {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kUser43Para, &kUser43Cond},
};
static const int JBAFmtTableCommonNum = 43;
static_assert(sizeof(JBAFmtTableCommon) / sizeof(JBAFmtTableCommon[0]) == 43, "JBAFmtTableCommon has 43 rows");

// The m15 template tables in header order.
const EditionPJLTables kPJLTablesM15 = {
    {PrintTypeFmtTable, PrintTypeFmtTableNum},
    {JBAFmtTableAdmin, JBAFmtTableAdminNum},
    {JBAFmtTableCommon, JBAFmtTableCommonNum},
    {FeaturesFmtTable, FeaturesFmtTableNum},
};
