// Job-information comments and the computed PJL lines of the header:
// booklet lines (printers whose printer-language encoding is UTF-8), line
// weight and render mode, and the "@PJL COMMENT YWJOBINFO" lines.
#pragma once

struct FilterJob;

// Zero-fills the comment record, reads its ticket table and completes it:
// copies (the job record's, CopyCounts.h: those the job says the printer must
// make, else the dialog's key, else CUPS's copies argument, so the job
// information describes the stream as it reaches the printer), collate from
// whole option names, sides, orientation and layout direction.
int CommentGetTicketFromPDE(FilterJob& job);

void OutputVQJLCommandforCommentBegin(FilterJob& job);
void OutputVQJLCommandforCommentBasic(FilterJob& job);
void OutputVQJLCommandforBooklet(FilterJob& job);
// Line weight and render mode (the colour decided once: JobColor.h).
void OutputVQJLCommandOthers(FilterJob& job);
