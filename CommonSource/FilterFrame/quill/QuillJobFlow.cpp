// The QuillMark-line prefilter's phases on the frame's job flow.
#include "CommonSource/FilterFrame/quill/QuillJobFlow.h"

#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"
#include "CommonSource/FilterFrame/quill/QuillPJL.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

// Ties the frame's job phases to the line's own record, which they reach through the frame's
// editionJob. Initialization comes first, then reading the tickets sets the accounting and secure
// flags, and the header uses these to choose its PJL lines.
QuillJob::QuillJob(FilterJob& job) : frame(job) { SetWatermarkShowText(frame, showText); }

// The cast is unchecked: editionJob must already be set and point to a QuillJob.
QuillJob& QuillOf(FilterJob& job) { return static_cast<QuillJob&>(*job.editionJob); }
const QuillJob& QuillOf(const FilterJob& job) { return static_cast<const QuillJob&>(*job.editionJob); }

// Ownership of the new record passes to the caller.
EditionJob* MakeQuillJob(FilterJob& job) { return new QuillJob(job); }

int InializeQuillJob(FilterJob& frame) {
  QuillJob& job = QuillOf(frame);
  GetNUp(job);
  InializeDescriptionTable(job);
  return 0;
}

// Accounting and secure print are on only when every integer key of their
// table is there; the watermark is read whatever it holds.
int GetQuillTickets(FilterJob& frame) {
  QuillJob& job = QuillOf(frame);
  job.accounting = GetJBATicketFromPDE(job) != 0;
  job.secure = GetSecureTicketFromPDE(job) != 0;
  GetWaterMarkTicketFromPDE(job);
  return 1;
}

void OutputQuillHeader(FilterJob& frame) {
  QuillJob& job = QuillOf(frame);
  const bool decomposition = DecompositionMode(frame);
  if (job.accounting || job.secure || decomposition) {
    OutputVQJLStartCommand(job);
    // The name must be filled in before the encoding line is written from it.
    SetPrinterEncodingStr(frame, job.PrtLanguageEncoding, kQuillTextSize);
    OutputPrtEncodingCommand(job);
  }
  if (job.accounting) OutputJBAVQJLCommand(job);
  if (job.secure) OutputSecureVQJLCommand(job);
  // Decomposition alone gets the start and encoding steps but not this one.
  if (!decomposition && (job.accounting || job.secure)) OutputEnterPSVQJLCommand(job);
}

void OutputQuillTrailer(FilterJob& frame) { OutputVQJLEOJCommand(QuillOf(frame)); }

}  // namespace quill
