#pragma once
// PPD access of the prefilters. The PPD named by the environment variable
// "PPD" is opened once per job and kept; a missing or broken PPD counts as a
// PPD without attributes or options (FilterPPD() answers null and every
// lookup answers "none").
#include "platform/cups/Cups.h"

// The job's PPD, or null. Opened on first use.
ppd_file_t* FilterPPD();
// Closes the PPD (end of the job; tests switch PPDs between runs).
void CloseFilterPPD();

// The first attribute, in the PPD's file order, whose name begins with
// `name` (so "CommentOn" also finds "CommentOnX"); null when there is none
// or no PPD. `spec` is ignored.
ppd_attr_t* ppdFindAttr_ALT(ppd_file_t* ppd, const char* name, const char* spec);

// Value of ppdFindAttr_ALT(FilterPPD(), name) or null (also for a null value).
const char* FilterPPDAttrValue(const char* name);
