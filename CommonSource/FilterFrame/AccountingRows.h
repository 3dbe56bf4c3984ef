// The accounting rows that several editions share, once each: ticket rows
// (which job option fills which field) and template rows (which PJL line
// is written when).
//
// An edition's accounting tables (<edition>/TicketTables*.cpp and
// AccountingTables*.cpp) are runs of these rows and of the edition's own rows, joined in the edition's row
// order (JoinFmtRows, ModuleTables.h). Each run here is a stretch of rows
// that stands unchanged, in this order, in every edition that uses it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/TicketTables.h"

// Administrator settings (JBAFmtTableAdmin).
extern const FmtTableItem kAdminLoginUserRow[1];
extern const FmtTableItem kAdminUserIDRows[5];
extern const FmtTableItem kAdminDomainAccountRows[4];
extern const FmtTableItem kAdminStoragePasswordRows[2];
extern const FmtTableItem kAdminInputDomainRow[1];
extern const FmtTableItem kAdminInputNoAccountRow[1];
extern const FmtTableItem kAdminInputStorageIDRow[1];
extern const FmtTableItem kAdminInputStorageRows[4];

// User settings (JBAFmtTableCommon).
extern const FmtTableItem kUserHostNameRows[2];
extern const FmtTableItem kUserLoginNameRows[2];
extern const FmtTableItem kUserHostAddressRows[2];
extern const FmtTableItem kUserLoginUserRow[1];
extern const FmtTableItem kUserUserIDRows[5];
extern const FmtTableItem kUserDomainAccountRows[4];
extern const FmtTableItem kUserStoragePasswordRows[2];
extern const FmtTableItem kUserInputDomainRow[1];
extern const FmtTableItem kUserInputNoAccountRow[1];
extern const FmtTableItem kUserInputStorageIDRow[1];
extern const FmtTableItem kUserInputStorageRows[4];

// ---- Ticket rows ----

// A run of ticket rows given as an array.
template <size_t N>
constexpr TicketTableRef TicketRows(const TicketDataItem (&rows)[N]) {
  return TicketTableRef{rows, static_cast<int>(N)};
}
// The rows of the runs, one after another.
std::vector<TicketDataItem> JoinTicketRows(std::initializer_list<TicketTableRef> runs);

// An edition's ticket set: its accounting tables among the tables every
// edition shares (features, watermark, perfect binding, comments), with the
// shared print-type and special-page tables unless it names its own.
EditionTickets TicketsWithAccounting(TicketTableRef common, TicketTableRef admin,
                                     TicketTableRef printType = kPrintTypeTickets,
                                     TicketTableRef specialPage = kSpecialPageTickets);
// The same set with the UTF-8 twins (UTF8Twin) of its print-type and
// accounting tables, for printers whose texts are UTF-8. The twins are kept
// for the life of the program.
EditionTickets TicketsForUTF8(const EditionTickets& tickets);

// User settings (JBAticketDataCommon).
extern const TicketDataItem kTicketClientRows[2];
extern const TicketDataItem kTicketLayoutAndUserRows[19];
extern const TicketDataItem kTicketDomainRows[2];
extern const TicketDataItem kTicketAccountRows[11];
extern const TicketDataItem kTicketInfoRows[2];
// Administrator settings (JBAticketDataAdmin).
extern const TicketDataItem kTicketAdminUserRows[3];
extern const TicketDataItem kTicketAdminDomainRow[1];
extern const TicketDataItem kTicketAdminAccountRows[5];
