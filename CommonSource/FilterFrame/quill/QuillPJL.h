#pragma once
// PJL of the QuillMark-line prefilter: the job-wide texts (QuillJob.h), the
// template tables (start, code set, accounting, secure print, ENTER
// LANGUAGE, end of job) and their emitters. Rows are the frame's template
// rows (TemplateEngine.h) over the line's job record, expanded into lines of
// up to 1023 bytes.
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"

namespace quill {

using QuillFmtTableItem = FmtTableItemOf<QuillJob>;

extern const QuillFmtTableItem prtStartFmtTable[1];
extern const QuillFmtTableItem prtEncodingFmtTable[1];
extern const QuillFmtTableItem prtJBAFmtTable[21];
extern const QuillFmtTableItem prtSecureFmtTable[10];
extern const QuillFmtTableItem enterPSFmtTable[1];
extern const QuillFmtTableItem prtEOJFmtTable[1];

// Condition: the PPD has an attribute `keyword`, with the value `value`
// when that is given.
int FindPPDKeywordFunc(ppd_file_t* ppd, const char* keyword, const char* value);

// Fills the job's NUp from its options: "1" when "number-up" is absent or
// 1, else "N" followed by the option's text (at most 22 characters of it).
void GetNUp(QuillJob& job);

// Copies user and title (arguments 2 and 3) and converts the auto-retrieved
// texts for the printer.
void InializeDescriptionTable(QuillJob& job);

// Each writes its table to the printer stream.
void OutputVQJLStartCommand(QuillJob& job);
void OutputPrtEncodingCommand(QuillJob& job);
void OutputJBAVQJLCommand(QuillJob& job);
void OutputSecureVQJLCommand(QuillJob& job);
void OutputEnterPSVQJLCommand(QuillJob& job);
void OutputVQJLEOJCommand(QuillJob& job);

// Writes the rows whose condition holds, logging each expansion (lines that
// carry a password are logged masked).
void OutputQuillTable(QuillJob& job, const QuillFmtTableItem* table, int count);

}  // namespace quill
