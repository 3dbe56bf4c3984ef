#pragma once
// The ticket tables every edition shares and the module readers that walk
// an edition's set of tables (OptionTables.cpp). The rows' shape, the
// readers and the walks are TicketTables.h; the accounting tables differ
// between editions and sit in each edition's folder (AccountingRows.h holds
// the rows several share).
#include <vector>

#include "CommonSource/FilterFrame/TicketTables.h"

struct FilterJob;

// One edition's ticket tables, read by GetTicketFromPDE in this order (the
// job's set: FilterJob::tickets).
struct EditionTickets {
  TicketTableRef printType;    // PrintTypeticketData
  TicketTableRef jbaCommon;    // JBAticketDataCommon (user settings)
  TicketTableRef jbaAdmin;     // JBAticketDataAdmin (administrator settings)
  TicketTableRef features;     // FeaturesticketData
  TicketTableRef watermark;    // WatermarkticketData
  TicketTableRef pbind;        // PBindticketData
  TicketTableRef comment;      // CommentticketData
  TicketTableRef specialPage;  // SpecialPageTicketData (count 0: not read)
};

// The tables every edition shares (OptionTables.cpp).
extern const TicketTableRef kPrintTypeTickets;    // PrintTypeticketData
extern const TicketTableRef kFeaturesTickets;     // FeaturesticketData
extern const TicketTableRef kWatermarkTickets;    // WatermarkticketData
extern const TicketTableRef kPBindTickets;        // PBindticketData
extern const TicketTableRef kCommentTickets;      // CommentticketData
extern const TicketTableRef kSpecialPageTickets;  // SpecialPageTicketData

// The UTF-8 twin of a table: the same rows, except that the texts of the
// user IDs, the storage IDs, the print-type user name and the document name
// are kept in UTF-8 (for editions that read UTF-8 printers' texts).
std::vector<TicketDataItem> UTF8Twin(const TicketTableRef& table);
TicketTableRef TableRef(const std::vector<TicketDataItem>& rows);
// The print-type table's UTF-8 twin.
TicketTableRef PrintTypeTicketsForUTF8();

// Module readers. Each reads its table(s) of the job's set. The perfect-
// binding and comment readers (PerfectBinding.h, JobInfo.h) zero their
// record first and complete it after.
int PrintTypeGetTicketFromPDE(FilterJob& job);
int JBAGetTicketFromPDE(FilterJob& job);
int FeaturesGetTicketFromPDE(FilterJob& job);
int WatermarkGetTicketFromPDE(FilterJob& job);
int SpecialPageGetTicketFromPDE(FilterJob& job);

// Reads every module's tables in the order of EditionTickets; answers 1.
int GetTicketFromPDE(FilterJob& job);

// Sets every field the job's tables fill to its absent state (ints -1,
// floats -1.0, texts empty), before the tables are read.
void ResetOptionRecords(FilterJob& job);
