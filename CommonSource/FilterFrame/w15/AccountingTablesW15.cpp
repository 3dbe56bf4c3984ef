// The accounting template tables of edition w15: the administrator settings
// (9 rows), then the user settings (19 rows), which open with the print
// date, time and document-name comments. Those three rows have no
// condition: their value is their first directive, so an empty value writes
// nothing (TemplateEngine.h).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

// ---- JBAFmtTableAdmin (9 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

static const FmtTableItem kAdminOwn07[] = {
    /*  7 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
};
static const std::vector<FmtTableItem> JBAFmtTableAdmin = JoinFmtRows({
    FmtRows(kAdminLoginUserRow),  //  1
    FmtRows(kAdminUserIDRows),  //  2-6
    FmtRows(kAdminOwn07),  //  7-9
});

// ---- JBAFmtTableCommon (19 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

static const FmtTableItem kUserOwn01[] = {
    /*  1 */ {"@PJL COMMENT DATE=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintDateTicketKey), LF}},
    /*  2 */ {"@PJL COMMENT TIME=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintTimeTicketKey), LF}},
    /*  3 */ {"@PJL COMMENT DNAME=%s%c", {TEXT(PTStdDocumentName), LF}},
};
static const FmtTableItem kUserOwn10[] = {
    /* 10 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", {DQ, TEXT(StdNUpInfo), DQ, LF},
              {NOT_EMPTY(StdNUpInfo)}},
};
static const FmtTableItem kUserOwn17[] = {
    /* 17 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 18 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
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
