#pragma once
// The feature modules of an edition that writes the frame's whole header:
// job-ticket XML, print type, accounting and finishing tables, perfect
// binding, booklet, line weight and render mode, the job information, and
// the watermark and feature PostScript in the copy. Such an edition differs
// from another by its data only: its tables (FilterEdition::tables), its
// code-set rule and its switches.
#include "CommonSource/FilterFrame/FilterEdition.h"

struct FilterJob;

extern const FilterModules kFrameModules;

// Sets the edition's tables into the job (FilterEdition::tables): the
// UTF-8 printer's ticket tables where the printer is one and the edition
// has them, else its tickets; its template tables.
void UseEditionTables(FilterJob& job);
