#pragma once
// The PostScript copy. The job is copied line by line (LineSource.h: a line
// ends at a CR or an LF, each on its own; both pass unchanged); the lines
// that mark the job's structure raise hook events just before or after the
// line, and the feature writers answer them by inserting PostScript. Nothing
// is ever lost: binary data, NUL bytes and a last line without line end go
// through as they are.
//
// How the copy reads the job (JobCopy.h): a comment line is one unit
// whatever its length; other lines longer than kLineLimit bytes pass in
// kLineLimit-byte pieces, the last piece counting as a line of its own.
// - Documents the job embeds ("%%BeginDocument" ... "%%EndDocument") keep
//   their structure to themselves: their prolog, setup and page comments
//   raise no event.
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

#include "CommonSource/FilterFrame/JobForm.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/LineSource.h"

struct FilterEdition;
struct FilterJob;

// The usual hook event codes (an edition chooses its codes in its
// ScannerProfile).
enum HookEvent {
  kEventBeginProlog = 13,     // after "%%BeginProlog"
  kEventEndProlog = 14,       // before the first "%%EndProlog"
  kEventEndSetup = 16,        // before "%%EndSetup"
  kEventSetPageDevice = 21,   // before "userdict/setpagedevice{pop}bind put"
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
  // "%%Page:" line, or, in a job without DSC comments, after its first line
  // (before it, when that line is no "%!" line).
  kEventNoEndSetup = 29,
};

// Direct mode: the job's input, its bytes read ahead first, to its printer
// stream. Answers 1 when the job was copied (also when cancelled), 0 when
// it could not be read or written ("ERROR: " line on stderr, with the cause).
int OutputPSStream(FilterJob& job);

// Decomposition mode: stages the job in a temporary file (cupsTempFd) while
// the job's "%%BeginFeature:" lines become PJL lines on the printer stream
// (Decomposition.h), then writes "@PJL ENTER LANGUAGE=POSTSCRIPT" and copies
// the staged job. A SIGTERM during the staging ends the job's PostScript
// before any of it reaches the printer. Answers 1 on success (or such a
// stop), 0 when the temporary file could not be made or the job could not
// be read or written ("ERROR: " line on stderr).
int OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job);

// Lets the job's watermark writer and then its features writer answer an event.
void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out);

// The copies of the page lines ("PAGE:%d %d\n", PageLog.h): those the job
// says the printer must still make ("%RBINumCopies:"), else the copies
// argument (PageOptions::copies). The number is written, never the
// argument's text: a line end in it would add a line that the printing
// system reads as a command of its own.
int PageLogCopies(const FilterJob& job);

// The PJL line of the edition's feature-table row (of its first
// featureTableCount rows) for the "*"-prefixed keyword and the choice, or
// null. A printer keyword is found under the edition's prefix
// (featureKeywordPrefix): "*ZRBrightness" in an edition whose prefix is "ZR".
const char* GetThePJLCommandfromKeywordsandMarkedValue(const FilterEdition& edition, const char* keyword,
                                                        const char* choice);

// Newly allocated copy of text[first..last] (inclusive); free() it.
char* GetSubString(const char* text, int first, int last);
