// The accounting ticket tables of edition m15: the user settings (36 rows:
// k15's with the account-information choice and case as rows 3 and 4) and
// the administrator settings (k15's 9 rows), each with its UTF-8 twin for
// UTF-8 printers. The other tables are the shared ones.
#include <vector>

#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"

// JBAticketDataCommon
static const std::vector<TicketDataItem> JBAticketDataCommon = JoinTicketRows({
    kTicketClientRows,  //  1-2
    kTicketInfoRows,  //  3-4
    kTicketLayoutAndUserRows,  //  5-23
    kTicketDomainRows,  // 24-25
    kTicketAccountRows,  // 26-36
});

// JBAticketDataAdmin
static const std::vector<TicketDataItem> JBAticketDataAdmin = JoinTicketRows({
    kTicketAdminUserRows,  //  1-3
    kTicketAdminDomainRow,  //  4
    kTicketAdminAccountRows,  //  5-9
});

const EditionTickets kTicketsM15 =
    TicketsWithAccounting(TableRef(JBAticketDataCommon), TableRef(JBAticketDataAdmin));

const EditionTickets kTicketsM15ForUTF8 = TicketsForUTF8(kTicketsM15);
