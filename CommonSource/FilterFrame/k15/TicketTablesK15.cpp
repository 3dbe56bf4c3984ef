// The accounting ticket tables of edition k15 (user settings and
// administrator settings) and the k15 set of ticket tables; the other tables
// are the shared ones (OptionTables.cpp).
#include <vector>

#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

// JBAticketDataCommon (34 rows)
static const std::vector<TicketDataItem> JBAticketDataCommon = JoinTicketRows({
    TicketRows(kTicketClientRows),  //  1-2
    TicketRows(kTicketLayoutAndUserRows),  //  3-21
    TicketRows(kTicketDomainRows),  // 22-23
    TicketRows(kTicketAccountRows),  // 24-34
});

// JBAticketDataAdmin (9 rows)
static const std::vector<TicketDataItem> JBAticketDataAdmin = JoinTicketRows({
    TicketRows(kTicketAdminUserRows),  //  1-3
    TicketRows(kTicketAdminDomainRow),  //  4
    TicketRows(kTicketAdminAccountRows),  //  5-9
});

const EditionTickets kTicketsK15 =
    TicketsWithAccounting(TableRef(JBAticketDataCommon), TableRef(JBAticketDataAdmin));

// The same tables with the UTF-8 twins in place of the print-type and
// accounting tables, for printers whose texts are UTF-8. Edition k15 does
// not use them.
const EditionTickets kTicketsK15ForUTF8 = TicketsForUTF8(kTicketsK15);
