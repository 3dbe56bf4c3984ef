// The accounting template tables of edition m15: the administrator
// settings, then the user settings. They are k15's with the
// account-information choice (InfoList) and case (InfoSet) in the
// conditions, an unknown-user fallback, the document name (@ACNA) and the
// n-up value (@NLPP). The two tables write the same lines, each from its
// own side of the settings.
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

// ---- The rows of both sides: the edition's own rows, then the lists both
// tables take, joined from them and the shared runs (AccountingRows.h) ----

namespace {

// @JOAU from the login name, by the account-information choice and case.
template <class Side>
const FmtTableItem kLoginRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName),
      INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
      INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListUnknownUser),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName),
      INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
      INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLogin),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName),
      INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
      INT_IS(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListLoginToo),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone),
      INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};

// @ACNA of the side's settings.
template <class Side>
const FmtTableItem kSettingsDocumentRow[] = {
    {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      NOT_EMPTY(StdDocumentName)}},
};

// @JOAU and @JOEP of a user ID entered at print time.
template <class Side>
const FmtTableItem kInputUserRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};

// @DAID of an account ID entered at print time.
template <class Side>
const FmtTableItem kInputAccountRows[] = {
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
      INT_NOT(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket),
      INT_IS(vqjlOptionJBA.JBAInfoSetListTicketKey, kInfoSetInputAtPrint)}},
};

// An empty @DAID with a storage entered at print time.
template <class Side>
const FmtTableItem kInputStorageNoAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
      INT_NOT(vqjlOptionJBA.JBAInfoListTicketKey, kInfoListNone)}},
};

// @ACNA of the values entered at print time.
template <class Side>
const FmtTableItem kInputDocumentRow[] = {
    {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      NOT_EMPTY(StdDocumentName)}},
};

// Administrator settings rows 6-35, user settings rows 14-43.
template <class Side>
std::vector<FmtTableItem> SideRows() {
  return JoinFmtRows({
      FmtRows(kUserIDRows<Side>),                //  6-10 / 14-18
      FmtRows(kDomainAccountRows<Side>),         // 11-14 / 19-22
      FmtRows(kSettingsDocumentRow<Side>),       // 15 / 23
      FmtRows(kStoragePasswordRows<Side>),       // 16-17 / 24-25
      FmtRows(kInputUserRows<Side>),             // 18-24 / 26-32
      FmtRows(kInputDomainRow<Side>),            // 25 / 33
      FmtRows(kInputAccountRows<Side>),          // 26-27 / 34-35
      FmtRows(kInputNoAccountRow<Side>),         // 28 / 36
      FmtRows(kInputStorageNoAccountRow<Side>),  // 29 / 37
      FmtRows(kInputStorageIDRow<Side>),         // 30 / 38
      FmtRows(kInputDocumentRow<Side>),          // 31 / 39
      FmtRows(kInputStorageRows<Side>),          // 32-35 / 40-43
  });
}

// The user settings' own rows: @NLPP of a job laid out several pages to a
// sheet, and @JOAU of the login name when the user-ID key is absent.
const FmtTableItem kUserNUpRow[] = {
    {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", {DQ, TEXT(StdNUpInfo), DQ, LF},
     {TEXT_HAS(StdNUpInfo, kNUpMark)}},
};
const FmtTableItem kUserIDAbsentRow[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
     {INT_IS(vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, kKeyAbsent)}},
};

}  // namespace

// JBAFmtTableAdmin: the administrator side (rows 1-5 the login rows).
static const std::vector<FmtTableItem> kAdminSideRows = SideRows<AdminSide>();
static const std::vector<FmtTableItem> JBAFmtTableAdmin =
    JoinFmtRows({FmtRows(kLoginRows<AdminSide>), FmtRef(kAdminSideRows)});

// JBAFmtTableCommon: the client and login lines (1-6), @NLPP (7), the user
// side's login rows (8-12), @JOAU without a user-ID key (13), the user side.
static const std::vector<FmtTableItem> kUserSideRows = SideRows<UserSide>();
static const std::vector<FmtTableItem> JBAFmtTableCommon =
    JoinFmtRows({kUserHostNameRows, kUserLoginNameRows, kUserHostAddressRows, FmtRows(kUserNUpRow),
                 FmtRows(kLoginRows<UserSide>), FmtRows(kUserIDAbsentRow), FmtRef(kUserSideRows)});

// The m15 template tables in header order.
const EditionPJLTables kPJLTablesM15 = {
    PrintTypeFmtTable,
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    FeaturesFmtTable,
};
