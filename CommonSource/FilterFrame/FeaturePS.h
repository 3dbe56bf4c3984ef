// Feature PostScript of the print-features panel's settings: the
// separator-pages block and the booklet image-shift and auto-fit blocks,
// inserted into the job at setup time.
#pragma once

#include <cstdio>

struct FilterJob;

// Answers a hook event of the PostScript pass (PassModes.h). With p the
// dialog's layout, rows times columns (PageOptions::layoutGrid, 0 unless
// the job gives both):
//   p 0 or 1: separator pages before the first "%%EndProlog", auto-fit
//             before each "%%EndSetup";
//   p above 1: both, in that order, before the "setpagedevice" line;
//   p negative, or any other event: nothing.
void FeaturesOutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out);

// The blocks themselves. Lines are composed whole, whatever their length.
void FeaturesOutputSeparatorPages(FilterJob& job, FILE* out);
void FeaturesOutputAutoFit(FilterJob& job, FILE* out);
