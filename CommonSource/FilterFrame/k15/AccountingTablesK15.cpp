// The accounting template tables of edition k15: the administrator
// settings, then the user settings, each row its line template, the values
// of its directives and the condition items that must all hold
// (AccountingPJL.h gives the constants, TemplateEngine.h the form). The two
// tables write the same lines, each from its own side of the settings.
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

// ---- The rows of both sides: the edition's own rows, then the list both
// tables take, joined from them and the shared runs (AccountingRows.h) ----

namespace {

// @JOAU and @JOEP of a user ID entered at print time.
template <class Side>
const FmtTableItem kInputUserRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
};
// @DAID of an account ID entered at print time.
template <class Side>
const FmtTableItem kInputAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket)}},
};
// An empty @DAID with a storage entered at print time.
template <class Side>
const FmtTableItem kInputStorageNoAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected)}},
};

// Administrator settings rows 1-24, user settings rows 7-30.
template <class Side>
std::vector<FmtTableItem> SideRows() {
  return JoinFmtRows({
      FmtRows(kLoginUserRow<Side>),              //  1 /  7
      FmtRows(kUserIDRows<Side>),                //  2-6 /  8-12
      FmtRows(kDomainAccountRows<Side>),         //  7-10 / 13-16
      FmtRows(kStoragePasswordRows<Side>),       // 11-12 / 17-18
      FmtRows(kInputUserRows<Side>),             // 13-15 / 19-21
      FmtRows(kInputDomainRow<Side>),            // 16 / 22
      FmtRows(kInputAccountRow<Side>),           // 17 / 23
      FmtRows(kInputNoAccountRow<Side>),         // 18 / 24
      FmtRows(kInputStorageNoAccountRow<Side>),  // 19 / 25
      FmtRows(kInputStorageIDRow<Side>),         // 20 / 26
      FmtRows(kInputStorageRows<Side>),          // 21-24 / 27-30
  });
}

}  // namespace

// JBAFmtTableAdmin: the administrator side. JBAFmtTableCommon: the client
// and login lines (rows 1-6), then the user side.
static const std::vector<FmtTableItem> JBAFmtTableAdmin = SideRows<AdminSide>();
static const std::vector<FmtTableItem> kUserSideRows = SideRows<UserSide>();
static const std::vector<FmtTableItem> JBAFmtTableCommon =
    JoinFmtRows({kUserHostNameRows, kUserLoginNameRows, kUserHostAddressRows, FmtRef(kUserSideRows)});

// The k15 template tables, in header order.
const EditionPJLTables kPJLTablesK15 = {
    PrintTypeFmtTable,
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    FeaturesFmtTable,
};
