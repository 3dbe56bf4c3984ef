#pragma once
// Edition w15: the prefilter of the w15 printers (prefilter-w15). Texts stay
// in UTF-8, the header announces the printer's code set and carries the
// print date, time and document name as comments; no finishing template
// table, no job-ticket XML, no special pages.
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionTables.h"

extern const FilterEdition kEditionW15;     // EditionW15.cpp
extern const EditionPJLTables kPJLTablesW15;  // AccountingTablesW15.cpp
extern const EditionTickets kTicketsW15;    // TicketTablesW15.cpp
