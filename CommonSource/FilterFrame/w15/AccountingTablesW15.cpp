// The accounting template tables of edition w15: the administrator settings
// (9 rows), then the user settings (19 rows), which open with the print
// date, time and document-name comments. Those three rows have no
// condition: their value is their first directive, so an empty value writes
// nothing (TemplateEngine.h).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

// ---- JBAFmtTableAdmin (9 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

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

static const FmtTableItem kAdminOwn07[] = {
    /*  7 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdmin07Para, &kAdmin07Cond},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdmin08Para, &kAdmin08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdmin09Para, &kAdmin09Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableAdmin = JoinFmtRows({
    FmtRows(kAdminLoginUserRow),  //  1
    FmtRows(kAdminUserIDRows),  //  2-6
    FmtRows(kAdminOwn07),  //  7-9
});

// ---- JBAFmtTableCommon (19 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

// 1: "@PJL COMMENT DATE=%s%c"
static const void* const kUser01Values[] = {vqjlOptionJBA.JBATssnPrintDateTicketKey, &CTRLSym_LF};
static const CmdParaTable kUser01Para = Para(kUser01Values);

// 2: "@PJL COMMENT TIME=%s%c"
static const void* const kUser02Values[] = {vqjlOptionJBA.JBATssnPrintTimeTicketKey, &CTRLSym_LF};
static const CmdParaTable kUser02Para = Para(kUser02Values);

// 3: "@PJL COMMENT DNAME=%s%c"
static const void* const kUser03Values[] = {PTStdDocumentName, &CTRLSym_LF};
static const CmdParaTable kUser03Para = Para(kUser03Values);

// 10: "@PJL SET JOBATTR=%c@NLPP=%s%c%c"
static const void* const kUser10Values[] = {&CTRLSym_DOUBLE, StdNUpInfo, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUser10Para = Para(kUser10Values);
static const ComparationItem kUser10If[] = {
    {StdNUpInfo, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUser10Cond = Cond(kUser10If);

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

static const FmtTableItem kUserOwn01[] = {
    /*  1 */ {"@PJL COMMENT DATE=%s%c", &kUser01Para, nullptr},
    /*  2 */ {"@PJL COMMENT TIME=%s%c", &kUser02Para, nullptr},
    /*  3 */ {"@PJL COMMENT DNAME=%s%c", &kUser03Para, nullptr},
};
static const FmtTableItem kUserOwn10[] = {
    /* 10 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", &kUser10Para, &kUser10Cond},
};
static const FmtTableItem kUserOwn17[] = {
    /* 17 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUser17Para, &kUser17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUser18Para, &kUser18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUser19Para, &kUser19Cond},
};
static const std::vector<FmtTableItem> JBAFmtTableCommon = JoinFmtRows({
    FmtRows(kUserOwn01),  //  1-3
    FmtRows(kUserHostNameRows),  //  4-5
    FmtRows(kUserLoginNameRows),  //  6-7
    FmtRows(kUserHostAddressRows),  //  8-9
    FmtRows(kUserOwn10),  // 10
    FmtRows(kUserLoginUserRow),  // 11
    FmtRows(kUserUserIDRows),  // 12-16
    FmtRows(kUserOwn17),  // 17-19
});

// The w15 template tables in header order: no finishing table.
const EditionPJLTables kPJLTablesW15 = {
    {PrintTypeFmtTable, PrintTypeFmtTableNum},
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    {nullptr, 0},
};
