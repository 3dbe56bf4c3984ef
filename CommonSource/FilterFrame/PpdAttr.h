#pragma once
// PPD access of the prefilters. The PPD named by the environment variable
// "PPD" is opened once per job, at its start, into the job (FilterJob::ppd).
// A PPD that will not open (none named, missing, not a regular file,
// broken) is reported by a "DEBUG: " line and the job goes on as with a PPD
// without attributes or options: every lookup answers "none".
#include "platform/cups/Cups.h"

struct FilterJob;

void OpenFilterPPD(FilterJob& job);
// Closes the job's PPD (the job's end).
void CloseFilterPPD(FilterJob& job);

// The first attribute of the job's PPD, in the PPD's file order, whose name
// begins with `name` (so "CommentOn" also finds "CommentOnX"), or is `name`
// for an edition that looks attributes up by their exact name
// (FilterEdition::exactAttributeNames); null when there is none or no PPD.
// `spec` is ignored.
ppd_attr_t* ppdFindAttr_ALT(const FilterJob& job, const char* name, const char* spec);

// Value of ppdFindAttr_ALT(job, name) or null (also for a null value).
const char* FilterPPDAttrValue(const FilterJob& job, const char* name);
