// The accounting template tables of edition m15: the administrator settings
// (35 rows), then the user settings (43 rows). They are k15's with the
// account-information choice (InfoList) and case (InfoSet) in the
// conditions, an unknown-user fallback, the document name (@ACNA) and the
// n-up value (@NLPP).
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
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

static const FmtTableItem kAdminOwn01[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, OptionComInUserTypeUseLoginAdmin),
               NOT_EMPTY(StdUserName),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
    /*  2 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, OptionComInUserTypeUseLoginAdmin),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListUnknownUser),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /*  3 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, OptionComInUserTypeUseLoginAdmin),
               NOT_EMPTY(StdUserName),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLogin),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /*  4 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, OptionComInUserTypeUseLoginAdmin),
               NOT_EMPTY(StdUserName),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLoginToo),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /*  5 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, OptionComInUserTypeUseLoginAdmin),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};
static const FmtTableItem kAdminOwn15[] = {
    /* 15 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               NOT_EMPTY(StdDocumentName)}},
};
static const FmtTableItem kAdminOwn18[] = {
    /* 18 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 19 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 20 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 21 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 22 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 23 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 24 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};
static const FmtTableItem kAdminOwn26[] = {
    /* 26 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 27 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};
static const FmtTableItem kAdminOwn29[] = {
    /* 29 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
};
static const FmtTableItem kAdminOwn31[] = {
    /* 31 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin),
               INT_IS(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, OptionUserInputTypeSelectedAdmin),
               NOT_EMPTY(StdDocumentName)}},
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

static const FmtTableItem kUserOwn07[] = {
    /*  7 */ {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", {DQ, TEXT(StdNUpInfo), DQ, LF},
              {TEXT_HAS(StdNUpInfo, kNUpMark)}},
    /*  8 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, OptionComInUserTypeUseLogin),
               NOT_EMPTY(StdUserName),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
    /*  9 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, OptionComInUserTypeUseLogin),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListUnknownUser),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 10 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, OptionComInUserTypeUseLogin),
               NOT_EMPTY(StdUserName),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLogin),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 11 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, OptionComInUserTypeUseLogin),
               NOT_EMPTY(StdUserName),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLoginToo),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 12 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, OptionComInUserTypeUseLogin),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 13 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, kKeyAbsent)}},
};
static const FmtTableItem kUserOwn23[] = {
    /* 23 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserSettingRadioBtnTicket, OptionUserInputTypeSelected),
               NOT_EMPTY(StdDocumentName)}},
};
static const FmtTableItem kUserOwn26[] = {
    /* 26 */ {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 27 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 28 */ {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 29 */ {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 30 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 31 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
               NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 32 */ {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};
static const FmtTableItem kUserOwn34[] = {
    /* 34 */ {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
               INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    /* 35 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
               NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
               INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};
static const FmtTableItem kUserOwn37[] = {
    /* 37 */ {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
               INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
};
static const FmtTableItem kUserOwn39[] = {
    /* 39 */ {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
              {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
               INT_IS(vqjlOptionJBA.JBAUserInputRadioBtnTicket, OptionUserInputTypeSelected),
               NOT_EMPTY(StdDocumentName)}},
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
