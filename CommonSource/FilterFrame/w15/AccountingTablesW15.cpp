// The accounting template tables of edition w15: the administrator settings,
// then the user settings, which open with the print date, time and
// document-name comments. Those three rows have no condition: their value
// is their first directive, so an empty value writes nothing
// (TemplateEngine.h). The two tables write the same lines, each from its
// own side of the settings.
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

// ---- The rows of both sides: the edition's own rows, then the list both
// tables take, joined from them and the shared runs (AccountingRows.h) ----

namespace {

// @JOAU and @JOEP of a user ID entered at print time.
template <class Side>
const FmtTableItem kInputUserRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
};

// Administrator settings rows 1-9, user settings rows 11-19.
template <class Side>
std::vector<FmtTableItem> SideRows() {
  return JoinFmtRows({
      FmtRows(kLoginUserRow<Side>),   //  1 / 11
      FmtRows(kUserIDRows<Side>),     //  2-6 / 12-16
      FmtRows(kInputUserRows<Side>),  //  7-9 / 17-19
  });
}

// The user settings' own rows: the print date, time and document name
// (rows 1-3), @NLPP (row 10).
const FmtTableItem kUserCommentRows[] = {
    {"@PJL COMMENT DATE=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintDateTicketKey), LF}},
    {"@PJL COMMENT TIME=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintTimeTicketKey), LF}},
    {"@PJL COMMENT DNAME=%s%c", {TEXT(PTStdDocumentName), LF}},
};
const FmtTableItem kUserNUpRow[] = {
    {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", {DQ, TEXT(StdNUpInfo), DQ, LF},
     {NOT_EMPTY(StdNUpInfo)}},
};

}  // namespace

static const std::vector<FmtTableItem> JBAFmtTableAdmin = SideRows<AdminSide>();
static const std::vector<FmtTableItem> kUserSideRows = SideRows<UserSide>();
static const std::vector<FmtTableItem> JBAFmtTableCommon =
    JoinFmtRows({FmtRows(kUserCommentRows), kUserHostNameRows, kUserLoginNameRows, kUserHostAddressRows,
                 FmtRows(kUserNUpRow), FmtRef(kUserSideRows)});

// The w15 template tables in header order: no finishing table.
const EditionPJLTables kPJLTablesW15 = {
    PrintTypeFmtTable,
    FmtRef(JBAFmtTableAdmin),
    FmtRef(JBAFmtTableCommon),
    {nullptr, 0},
};
