#pragma once
// Edition k15: the prefilter of the k15 printers (prefilter-k15).
#include <cstddef>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionTables.h"

// The edition value the program runs (EditionK15.cpp).
extern const FilterEdition kEditionK15;
extern const ScannerProfile kScannerK15;

// The template tables in header order (AccountingTablesK15.cpp).
extern const EditionPJLTables kPJLTablesK15;

// The ticket tables (TicketTablesK15.cpp), and the same with the UTF-8
// twins of the print-type and accounting tables.
extern const EditionTickets kTicketsK15;
extern const EditionTickets kTicketsK15ForUTF8;
