// Text watermark as PostScript: a save-state dictionary after the prolog, a
// save at each page setup and, at each page end, a block that restores the
// page, sets colour and font, moves to the start point, rotates and shows
// the text. Only text watermarks (type 0) are drawn.
//
// That page-end block is for the dialog system's PostScript, whose prolog
// defines "ep" with "pgsave" (or "endp" with "pm"). A job that defines
// neither pair (CUPS's pdftops and pstops output) gets the same drawing once,
// before its first "%%EndSetup", as the page device's EndPage procedure, and
// nothing at "%%EndPageSetup", "ep" or "endp".
#pragma once

#include <cstdio>

// Answers a hook event of the stream scanner (StreamScanner.h).
void WatermarkOutputPSCommandFromFilter(int event, int page, FILE* out);

// Start point of the text: the lower-left corner of the text box, centred
// on the page and turned about its centre by the angle. Mode 0 only.
void GetWatermarkPostion(double* x, double* y, int mode, double width, double height,
                         double hOffset, double vOffset);

// Sets the four per-event print flags back to 1 and drops a show text set
// by SetWatermarkShowText (start of a job).
void ResetWatermarkState();

// The finished PostScript string of the show line, for an edition that wraps
// the text itself (the text can be longer than the record's field); null:
// the record's text field, which then holds the string. Kept by pointer.
void SetWatermarkShowText(const char* text);
