// The accounting template tables of edition k15: the administrator
// settings (24 rows), then the user settings (30 rows), each row its line
// template, the values of its directives and the condition items that must
// all hold (AccountingPJL.h gives the constants, TemplateEngine.h the form).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

// ---- JBAFmtTableAdmin (24 rows): the edition's own rows, then the table in row
// order, joined from them and the shared runs (AccountingRows.h) ----

static const FmtTableItem kAdminOwn13[] = {
    /* 13 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 14 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /* 15 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
};
static const FmtTableItem kAdminOwn17[] = {
    /* 17 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket)}},
};
static const FmtTableItem kAdminOwn19[] = {
    /* 19 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected)}},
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

static const FmtTableItem kUserOwn19[] = {
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    /* 21 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
};
static const FmtTableItem kUserOwn23[] = {
    /* 23 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket)}},
};
static const FmtTableItem kUserOwn25[] = {
    /* 25 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected)}},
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
