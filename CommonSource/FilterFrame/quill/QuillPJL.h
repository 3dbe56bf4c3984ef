#pragma once
// PJL of the QuillMark-line prefilter: the job-wide texts (QuillJob.h), the
// template tables (start, code set, accounting, secure print, ENTER
// LANGUAGE, end of job) and their emitters. Rows are the frame's template
// rows (TemplateEngine.h) over the line's job record, expanded into lines of
// up to 1023 bytes.
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"

namespace quill {

using QuillFmtTableItem = FmtTableItemOf<QuillJob>;
using QuillFmtTableRef = FmtTableRefOf<QuillJob>;

// The tables, each with its row count.
extern const QuillFmtTableRef prtStartFmtTable;
extern const QuillFmtTableRef prtEncodingFmtTable;
extern const QuillFmtTableRef prtJBAFmtTable;
extern const QuillFmtTableRef prtSecureFmtTable;
extern const QuillFmtTableRef enterPSFmtTable;
extern const QuillFmtTableRef prtEOJFmtTable;

// Condition: the job's PPD has an attribute `keyword`, with the value
// `value` when that is given (logged in the job's debug log).
int FindPPDKeywordFunc(const FilterJob& job, const char* keyword, const char* value);

// Fills the job's NUp from CUPS's number-up as decided once
// (PageOptions): "1" when the job has none or its number is 1, else "N"
// followed by the job's text (at most 22 characters of it). The dialog's
// layout does not count here.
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
void OutputQuillTable(QuillJob& job, const QuillFmtTableRef& table);

}  // namespace quill
