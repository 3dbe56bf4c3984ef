// The accounting template tables of edition k15: the administrator
// settings (24 rows), then the user settings (30 rows), each row its line
// template, the values of its directives and the condition items that must
// all hold (AccountingPJL.h gives the constants, TemplateEngine.h the form).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

// ---- JBAFmtTableAdmin (24 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 13: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdmin13Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin13Para = Para(kAdmin13Values);
static const ComparationItem kAdmin13If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin13Cond = Cond(kAdmin13If);

// 14: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdmin14Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin14Para = Para(kAdmin14Values);
static const ComparationItem kAdmin14If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin14Cond = Cond(kAdmin14If);

// 15: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdmin15Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin15Para = Para(kAdmin15Values);
static const ComparationItem kAdmin15If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin15Cond = Cond(kAdmin15If);

// 17: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kAdmin17Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin17Para = Para(kAdmin17Values);
static const ComparationItem kAdmin17If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdmin17Cond = Cond(kAdmin17If);

// 19: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdmin19Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdmin19Para = Para(kAdmin19Values);
static const ComparationItem kAdmin19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kAdmin19Cond = Cond(kAdmin19If);

static const FmtTableItem kAdminOwn13[] = {
    /* 13 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin13Para, &kAdmin13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin14Para, &kAdmin14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin15Para, &kAdmin15Cond},
};
static const FmtTableItem kAdminOwn17[] = {
    /* 17 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kAdmin17Para, &kAdmin17Cond},
};
static const FmtTableItem kAdminOwn19[] = {
    /* 19 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdmin19Para, &kAdmin19Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableAdmin = JoinFmtRows({
    FmtRows(kAdminLoginUserRow),  //  1
    FmtRows(kAdminUserIDRows),  //  2-6
    FmtRows(kAdminDomainAccountRows),  //  7-10
    FmtRows(kAdminStoragePasswordRows),  // 11-12
    FmtRows(kAdminOwn13),  // 13-15
    FmtRows(kAdminInputDomainRow),  // 16
    FmtRows(kAdminOwn17),  // 17
    FmtRows(kAdminInputNoAccountRow),  // 18
    FmtRows(kAdminOwn19),  // 19
    FmtRows(kAdminInputStorageIDRow),  // 20
    FmtRows(kAdminInputStorageRows),  // 21-24
});

// ---- JBAFmtTableCommon (30 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 19: "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUser19Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser19Para = Para(kUser19Values);
static const ComparationItem kUser19If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser19Cond = Cond(kUser19If);

// 20: "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUser20Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser20Para = Para(kUser20Values);
static const ComparationItem kUser20If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser20Cond = Cond(kUser20If);

// 21: "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUser21Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser21Para = Para(kUser21Values);
static const ComparationItem kUser21If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {vqjlOptionJBA.JBAInputUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser21Cond = Cond(kUser21If);

// 23: "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kUser23Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser23Para = Para(kUser23Values);
static const ComparationItem kUser23If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser23Cond = Cond(kUser23If);

// 25: "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUser25Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUser25Para = Para(kUser25Values);
static const ComparationItem kUser25If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kUser25Cond = Cond(kUser25If);

static const FmtTableItem kUserOwn19[] = {
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser19Para, &kUser19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser20Para, &kUser20Cond},
    /* 21 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser21Para, &kUser21Cond},
};
static const FmtTableItem kUserOwn23[] = {
    /* 23 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kUser23Para, &kUser23Cond},
};
static const FmtTableItem kUserOwn25[] = {
    /* 25 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUser25Para, &kUser25Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableCommon = JoinFmtRows({
    FmtRows(kUserHostNameRows),  //  1-2
    FmtRows(kUserLoginNameRows),  //  3-4
    FmtRows(kUserHostAddressRows),  //  5-6
    FmtRows(kUserLoginUserRow),  //  7
    FmtRows(kUserUserIDRows),  //  8-12
    FmtRows(kUserDomainAccountRows),  // 13-16
    FmtRows(kUserStoragePasswordRows),  // 17-18
    FmtRows(kUserOwn19),  // 19-21
    FmtRows(kUserInputDomainRow),  // 22
    FmtRows(kUserOwn23),  // 23
    FmtRows(kUserInputNoAccountRow),  // 24
    FmtRows(kUserOwn25),  // 25
    FmtRows(kUserInputStorageIDRow),  // 26
    FmtRows(kUserInputStorageRows),  // 27-30
});

// The k15 template tables, in header order.
const EditionPJLTables kPJLTablesK15 = {
    {PrintTypeFmtTable, PrintTypeFmtTableNum},
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    {FeaturesFmtTable, FeaturesFmtTableNum},
};
