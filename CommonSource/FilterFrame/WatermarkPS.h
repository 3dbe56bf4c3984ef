// Text watermark as PostScript: a save-state dictionary after the prolog, a
// save at each page setup and, at each page end, a block that restores the
// page, sets colour and font, moves to the start point, rotates and shows
// the text. Only text watermarks (type 0) are drawn, and never with a font
// size the drawing cannot take (0 or below): the panel's smallest stands in.
//
// That page-end block is for the dialog system's PostScript, whose prolog
// defines "ep" with "pgsave" (or "endp" with "pm"); its lines stand as they
// always have, the prolog block once, in the job's own prolog. A job that
// defines neither pair (CUPS's pdftops and pstops output) gets no prolog
// block and nothing at "%%EndPageSetup", "ep" or "endp": the same drawing
// goes in once, before its first "%%EndSetup", as the page device's EndPage
// procedure, turned as CUPS's chain turned the page (job.pageOptions) or
// else as the stored orientation says; with first page only, a line before
// each page says whether it is the document's first page. Those lines run
// with systemdict on top of the dictionary stack and the procedure is bound
// there, so no operator the job redefined in userdict (as psnup does
// initgraphics) moves or stops the drawing. Where pstops turned the page of
// a job that keeps its own matrix from before its pages (JobForm.h), the
// drawing also learns, page by page, whether the page set a matrix that
// undid that turn (psnup's sheets do), and then lies as the stored
// orientation says.
#pragma once

#include <cstdio>

#include "CommonSource/FilterFrame/PassModes.h"

struct FilterJob;

// The watermark's state for one job (FilterJob::watermark); its settings are
// the job's psOptionWatermark record.
struct WatermarkJob {
  // The show line's string when an edition wrapped the text itself.
  const char* showText = nullptr;
  // One flag per page event kind: a block is written while its flag is 1.
  int printFlagEndPageSetup = 1;
  int printFlagEp = 1;
  int printFlagEndp = 1;
  bool prologBlockWritten = false;  // the prolog block goes into the job's prolog once
  bool endPageInstalled = false;
};

// Answers a hook event of the PostScript pass (PassModes.h).
void WatermarkOutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out);

// Start point of the text on a page of the given orientation (1 or 3
// portrait, 2 or 4 landscape, as the dialog stores it): the lower-left
// corner of the text box (width by height), centred on the page and turned
// about its centre by the watermark's angle, then moved by the offsets. An
// orientation the dialog never stores centres the box on the origin; an
// angle outside 0 to 360 puts the corner at the offsets. The drawing
// computes its start point here, for the frame it draws in.
void GetWatermarkPostion(const FilterJob& job, int orientation, double* x, double* y, double width, double height,
                         double hOffset, double vOffset);

// Sets the per-event print flags back to 1 and forgets a show text set by
// SetWatermarkShowText (start of a job).
void ResetWatermarkState(FilterJob& job);

// What the watermark asks of the PostScript pass (PostScriptPass.h): whether its prolog
// block depends on the job's form (a text watermark is drawn), and whether
// it needs the document's first page marked (first page only).
bool WatermarkPrologDependsOnForm(const FilterJob& job);
bool WatermarkMarksFirstPages(const FilterJob& job);

// The finished PostScript string of the show line, for an edition that wraps
// the text itself (the text can be longer than the record's field); null:
// the record's text field, which then holds the string. Kept by pointer.
void SetWatermarkShowText(FilterJob& job, const char* text);
