// The accounting ticket tables of edition k15 (user settings and
// administrator settings) and the k15 set of ticket tables; the other tables
// are the shared ones (OptionTables.cpp).
#include <vector>

#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

// JBAticketDataCommon
static const std::vector<TicketDataItem> JBAticketDataCommon = JoinTicketRows({
    kTicketClientRows,  //  1-2
    kTicketLayoutAndUserRows,  //  3-21
    kTicketDomainRows,  // 22-23
    kTicketAccountRows,  // 24-34
});

// JBAticketDataAdmin
static const std::vector<TicketDataItem> JBAticketDataAdmin = JoinTicketRows({
    kTicketAdminUserRows,  //  1-3
    kTicketAdminDomainRow,  //  4
    kTicketAdminAccountRows,  //  5-9
});

const EditionTickets kTicketsK15 =
    TicketsWithAccounting(TableRef(JBAticketDataCommon), TableRef(JBAticketDataAdmin));

// The same tables with the UTF-8 twins in place of the print-type and
// accounting tables, for printers whose texts are UTF-8. Edition k15 does
// not use them.
const EditionTickets kTicketsK15ForUTF8 = TicketsForUTF8(kTicketsK15);
