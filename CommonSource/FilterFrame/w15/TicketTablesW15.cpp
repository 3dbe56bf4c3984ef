// The accounting ticket tables of edition w15: the user settings (36 rows:
// k15's without the two domain names, with the account-information choice
// and case after the client address and the print date and time last) and
// the administrator settings (8 rows: k15's without the domain name). The
// other tables are the shared ones; the special pages are not read.
#include <vector>

#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

// JBAticketDataCommon
static const TicketDataItem kCommonOwn35[] = {
    /* 35 */ {kPanelKey, "JBATssnPrintDateTicketKey",
            JOB_FIELD(vqjlOptionJBA.JBATssnPrintDateTicketKey), GetTicketStringConvertedToPrtLang},
    /* 36 */ {kPanelKey, "JBATssnPrintTimeTicketKey",
            JOB_FIELD(vqjlOptionJBA.JBATssnPrintTimeTicketKey), GetTicketStringConvertedToPrtLang},
};
static const std::vector<TicketDataItem> JBAticketDataCommon = JoinTicketRows({
    kTicketClientRows,  //  1-2
    kTicketInfoRows,  //  3-4
    kTicketLayoutAndUserRows,  //  5-23
    kTicketAccountRows,  // 24-34
    TicketRows(kCommonOwn35),  // 35-36
});

// JBAticketDataAdmin
static const std::vector<TicketDataItem> JBAticketDataAdmin = JoinTicketRows({
    kTicketAdminUserRows,  //  1-3
    kTicketAdminAccountRows,  //  4-8
});

const EditionTickets kTicketsW15 =
    TicketsWithAccounting(TableRef(JBAticketDataCommon), TableRef(JBAticketDataAdmin), kPrintTypeTickets, {nullptr, 0}  /* special pages: not read */);
