#pragma once
// The PostScript pass's two modes (direct, decomposition) and the hook
// events it raises. The job is copied line by line (LineSource.h: a line
// ends at a CR or an LF, each on its own; both pass unchanged); the lines
// that mark the job's structure raise hook events just before or after the
// line, and the feature writers answer them by inserting PostScript. Nothing
// is ever lost: binary data, NUL bytes and a last line without line end go
// through as they are.
//
// How the copy reads the job (PostScriptPass.h, LineSource.h): a comment line is one unit
// whatever its length; other lines longer than kLineLimit bytes pass in
// kLineLimit-byte pieces, the last piece counting as a line of its own.
// - Documents the job embeds ("%%BeginDocument" ... "%%EndDocument") keep
//   their structure to themselves: their prolog, setup and page comments
//   raise no event.
// - The bytes of a binary-data section ("%%BeginBinary: N", "%%BeginData:
//   N" of binary data) pass unread, as pstops passes them.
// - The job's form (JobForm.h) is known once its prolog and setup are read.
//   In CUPS's form a page is what a "%%Page:" comment opens: each gets its
//   page line when the next one (or "%%Trailer", or the job's end) shows it
//   complete, and a SIGTERM ends the job at that point.
// - The document's first page is found by its place: the first page of
//   each copy CUPS's chain made itself, the last of each copy where it
//   reversed the order. Where that needs a look ahead, the pages are held
//   back (in a temporary file) to their end, as the chain held them.
// - Where the watermark's prolog block depends on the form, the prolog is
//   held back from "%%BeginProlog" until the form is known.
#include <cstdio>

#include "CommonSource/FilterFrame/PassResult.h"

struct FilterJob;

// The hook event codes the feature writers answer (an edition's
// ScannerProfile switches the optional ones on).
enum HookEvent {
  kEventBeginProlog = 13,     // after "%%BeginProlog"
  kEventEndProlog = 14,       // before "%%EndProlog" (the first only: ScannerProfile::endPrologFirstOnly)
  kEventEndSetup = 16,        // before "%%EndSetup"
  kEventSetPageDevice = 21,   // before "userdict/setpagedevice{pop}bind put" (ScannerProfile::setPageDeviceEvent)
  kEventBp = 23,              // after "bp"
  kEventEndPageSetup = 24,    // after a page's first "%%EndPageSetup" (after a "%%Page:" line or a page end)
  kEventEp = 27,              // before "ep" (page counter raised first)
  kEventEndp = 28,            // before "endp" (page counter raised first)
  // CUPS's form, when the copy is asked to mark first pages: before each
  // "%%Page:" line of the job (not of a document it embeds), telling the
  // document's first page, wherever CUPS's chain put it, from the others.
  kEventFirstPageBegins = 25,
  kEventPageBegins = 26,
  // CUPS's form, for a watermark whose drawing goes in at the setup's end,
  // where the job has no "%%EndSetup" of its own: before its first
  // "%%Page:" line or the first code outside its prolog and setup block
  // before it, or, in a job without DSC comments, after its first line
  // (before it, when that line is no "%!" line).
  kEventNoEndSetup = 29,
};

// Direct mode: the job's input, its bytes read ahead first, to its printer
// stream. Says how the copy ended (PassResult.h); the job flow reports it.
PassResult OutputPSStream(FilterJob& job);

// Decomposition mode: stages the job in a temporary file (cupsTempFd) while
// the job's "%%BeginFeature:" lines become PJL lines on the printer stream
// (Decomposition.h), then writes "@PJL ENTER LANGUAGE=POSTSCRIPT" and copies
// the staged job. A SIGTERM during the staging ends the job's PostScript
// before any of it reaches the printer. Says how the copy ended, the
// staging file's failures as such.
PassResult OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job);

// Lets the job's watermark writer and then its features writer answer an event.
void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out);
