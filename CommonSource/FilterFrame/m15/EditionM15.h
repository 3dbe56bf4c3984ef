#pragma once
// Edition m15: the prefilter of the m15 printers (prefilter-m15). A printer
// whose PPD declares YWPrinterLanguageEncoding "UTF-8" keeps its names in
// UTF-8 and gets a STRINGCODESET line; larger accounting tables; colour
// defaults from the PPD; YWfprintf writes texts literally.
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionTables.h"

extern const FilterEdition kEditionM15;       // EditionM15.cpp
extern const EditionPJLTables kPJLTablesM15;  // AccountingTablesM15.cpp
// The ticket tables (TicketTablesM15.cpp): for other printers, and for a
// UTF-8 printer (the print-type and accounting tables' UTF-8 twins).
extern const EditionTickets kTicketsM15;
extern const EditionTickets kTicketsM15ForUTF8;
