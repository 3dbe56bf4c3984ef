#pragma once
// Edition b14: the prefilter of the b14 printers (prefilter-b14). Every
// text is converted whole into the printer language the PPD names; a short
// header (code set, print type, accounting) and the job with separator-page,
// booklet image-shift and auto-fit blocks, ended by 0x04.
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionTables.h"

extern const FilterEdition kEditionB14;       // EditionB14.cpp
extern const FilterModules kModulesB14;       // ModulesB14.cpp
extern const EditionPJLTables kPJLTablesB14;  // AccountingTablesB14.cpp
extern const EditionTickets kTicketsB14;      // TicketTablesB14.cpp
