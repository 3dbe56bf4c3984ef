// The accounting template tables of edition w15: the administrator settings
// (9 rows), then the user settings (19 rows), which open with the print
// date, time and document-name comments. Those three rows have no
// condition: their value is their first directive, so an empty value writes
// nothing (TemplateEngine.h).
#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

// ---- JBAFmtTableAdmin (9 rows) ----

// 1: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin01Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin01Para = Para(kAdmin01Values);
static const ComparationItem kAdmin01If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin01Cond = Cond(kAdmin01If);

// 2: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin02Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin02Para = Para(kAdmin02Values);
static const ComparationItem kAdmin02If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin02Cond = Cond(kAdmin02If);

// 3: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin03Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin03Para = Para(kAdmin03Values);
static const ComparationItem kAdmin03If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin03Cond = Cond(kAdmin03If);

// 4: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin04Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin04Para = Para(kAdmin04Values);
static const ComparationItem kAdmin04If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin04Cond = Cond(kAdmin04If);

// 5: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin05Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin05Para = Para(kAdmin05Values);
static const ComparationItem kAdmin05If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin05Cond = Cond(kAdmin05If);

// 6: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin06Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin06Para = Para(kAdmin06Values);
static const ComparationItem kAdmin06If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdmin06Cond = Cond(kAdmin06If);

// 7: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin07Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin07Para = Para(kAdmin07Values);
static const ComparationItem kAdmin07If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin07Cond = Cond(kAdmin07If);

// 8: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin08Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin08Para = Para(kAdmin08Values);
static const ComparationItem kAdmin08If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin08Cond = Cond(kAdmin08If);

// 9: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin09Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin09Para = Para(kAdmin09Values);
static const ComparationItem kAdmin09If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin09Cond = Cond(kAdmin09If);

static const FmtTableItem JBAFmtTableAdmin[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin01Para, &kAdmin01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin02Para, &kAdmin02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin03Para, &kAdmin03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin04Para, &kAdmin04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin05Para, &kAdmin05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin06Para, &kAdmin06Cond},
    /*  7 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin07Para, &kAdmin07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin08Para, &kAdmin08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin09Para, &kAdmin09Cond},
};
static const int JBAFmtTableAdminNum = 9;
static_assert(sizeof(JBAFmtTableAdmin) / sizeof(JBAFmtTableAdmin[0]) == 9, "JBAFmtTableAdmin has 9 rows");

// ---- JBAFmtTableCommon (19 rows) ----

// 1: "@PJL COMMENT DATE=%s%c"
static const void* const kUser01Values[] = {vqjlOptionJBA.JBATssnPrintDateTicketKey, &CTRLSym_LF};
static const CmdParaTable kUser01Para = Para(kUser01Values);

// 2: "@PJL COMMENT TIME=%s%c"
static const void* const kUser02Values[] = {vqjlOptionJBA.JBATssnPrintTimeTicketKey, &CTRLSym_LF};
static const CmdParaTable kUser02Para = Para(kUser02Values);

// 3: "@PJL COMMENT DNAME=%s%c"
static const void* const kUser03Values[] = {PTStdDocumentName, &CTRLSym_LF};
static const CmdParaTable kUser03Para = Para(kUser03Values);

// 4: "@PJL SET JOBATTR=%c@CNAM=%s%c%c"
static const void* const kUser04Values[] = {&CTRLSym_DOUBLE, HostNameStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser04Para = Para(kUser04Values);
static const ComparationItem kUser04If[] = {
    {HostNameStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser04Cond = Cond(kUser04If);

// 5: "@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n"
static const void* const kUser05Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser05Para = Para(kUser05Values);
static const ComparationItem kUser05If[] = {
    {HostNameStr, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser05Cond = Cond(kUser05If);

// 6: "@PJL SET JOBATTR=%c@LUNA=%s%c%c"
static const void* const kUser06Values[] = {&CTRLSym_DOUBLE, StdUserName, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser06Para = Para(kUser06Values);
static const ComparationItem kUser06If[] = {
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser06Cond = Cond(kUser06If);

// 7: "@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n"
static const void* const kUser07Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUser07Para = Para(kUser07Values);
static const ComparationItem kUser07If[] = {
    {StdUserName, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser07Cond = Cond(kUser07If);

// 8: "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUser08Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser08Para = Para(kUser08Values);
static const ComparationItem kUser08If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser08Cond = Cond(kUser08If);

// 9: "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUser09Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser09Para = Para(kUser09Values);
static const ComparationItem kUser09If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {IPAddressStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser09Cond = Cond(kUser09If);

// 10: "@PJL SET JOBATTR=%c@NLPP=%s%c%c"
static const void* const kUser10Values[] = {&CTRLSym_DOUBLE, StdNUpInfo, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser10Para = Para(kUser10Values);
static const ComparationItem kUser10If[] = {
    {StdNUpInfo, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser10Cond = Cond(kUser10If);

// 11: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser11Values[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser11Para = Para(kUser11Values);
static const ComparationItem kUser11If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser11Cond = Cond(kUser11If);

// 12: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser12Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser12Para = Para(kUser12Values);
static const ComparationItem kUser12If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser12Cond = Cond(kUser12If);

// 13: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser13Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser13Para = Para(kUser13Values);
static const ComparationItem kUser13If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser13Cond = Cond(kUser13If);

// 14: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser14Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser14Para = Para(kUser14Values);
static const ComparationItem kUser14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser14Cond = Cond(kUser14If);

// 15: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser15Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser15Para = Para(kUser15Values);
static const ComparationItem kUser15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser15Cond = Cond(kUser15If);

// 16: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser16Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser16Para = Para(kUser16Values);
static const ComparationItem kUser16If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUser16Cond = Cond(kUser16If);

// 17: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser17Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser17Para = Para(kUser17Values);
static const ComparationItem kUser17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser17Cond = Cond(kUser17If);

// 18: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser18Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser18Para = Para(kUser18Values);
static const ComparationItem kUser18If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser18Cond = Cond(kUser18If);

// 19: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser19Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser19Para = Para(kUser19Values);
static const ComparationItem kUser19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser19Cond = Cond(kUser19If);

static const FmtTableItem JBAFmtTableCommon[] = {
    /*  1 */ {"@PJL COMMENT DATE=%s%c", &kUser01Para, nullptr},
    /*  2 */ {"@PJL COMMENT TIME=%s%c", &kUser02Para, nullptr},
    /*  3 */ {"@PJL COMMENT DNAME=%s%c", &kUser03Para, nullptr},
    /*  4 */ {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &kUser04Para, &kUser04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", &kUser05Para, &kUser05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@LUNA=%s%c%c", &kUser06Para, &kUser06Cond},
    /*  7 */ {"@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n", &kUser07Para, &kUser07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUser08Para, &kUser08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUser09Para, &kUser09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", &kUser10Para, &kUser10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser11Para, &kUser11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser12Para, &kUser12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser13Para, &kUser13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser14Para, &kUser14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser15Para, &kUser15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser16Para, &kUser16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser17Para, &kUser17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser18Para, &kUser18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser19Para, &kUser19Cond},
};
static const int JBAFmtTableCommonNum = 19;
static_assert(sizeof(JBAFmtTableCommon) / sizeof(JBAFmtTableCommon[0]) == 19, "JBAFmtTableCommon has 19 rows");

// The w15 template tables in header order: no finishing table.
const EditionPJLTables kPJLTablesW15 = {
    {PrintTypeFmtTable, PrintTypeFmtTableNum},
    {JBAFmtTableAdmin, JBAFmtTableAdminNum},
    {JBAFmtTableCommon, JBAFmtTableCommonNum},
    {nullptr, 0},
};
