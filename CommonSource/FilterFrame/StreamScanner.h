#pragma once
// The PostScript copy. The job is copied line by line (a line ends at a CR
// or an LF, each on its own; both pass unchanged); whole lines that mark the
// job's structure raise hook events just before or after the line, and the
// feature writers answer them by inserting PostScript. Lines longer than
// kLineLimit bytes pass in kLineLimit-byte pieces; the last piece counts as a
// line of its own. Nothing is ever lost: binary data, NUL bytes and a last
// line without line end go through as they are.
#include <cstdio>

#include "CommonSource/FilterFrame/JobInput.h"

struct FilterEdition;
struct FilterJob;

constexpr int kLineBufferSize = 8192;
constexpr int kLineLimit = 8065;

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
};

// The job's structure, as far as the copy tells it apart:
// - Documents the job embeds ("%%BeginDocument" ... "%%EndDocument") keep
//   their structure to themselves: their prolog, setup and page comments
//   raise no event.
// - The job's form (JobFormOfNames) is known once its prolog and setup are
//   read. In CUPS's form a page is what a "%%Page:" comment opens: each gets
//   its page line when the next one (or "%%Trailer", or the job's end)
//   shows it complete, and a SIGTERM ends the job at that point. The
//   "first page" is the page whose label is the stream's first label (so
//   once for each copy pstops made itself) or, where CUPS's chain reversed
//   the order, the page that ends each copy: such a page is held back (in a
//   temporary file) until the next one shows whether it ends its copy.
// - Where the watermark's prolog block depends on the form, the prolog is
//   held back from "%%BeginProlog" until the form is known.

// Direct mode: the job's input, its bytes read ahead first, to its printer
// stream. Answers 1 when the job was copied (also when cancelled), 0 when
// it could not be read or written ("ERROR: " line on stderr, with the cause).
int OutputPSStream(FilterJob& job);

// Decomposition mode: stages the job in a temporary file (cupsTempFd) while
// the job's "%%BeginFeature:" lines become PJL lines on the printer stream,
// then writes "@PJL ENTER LANGUAGE=POSTSCRIPT" and copies the staged job.
// Answers 1 on success, 0 when the temporary file could not be made or the
// job could not be read or written ("ERROR: " line on stderr).
int OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job);

// The page-end procedures and save variables of the dialog system's
// PostScript that the job defines: their literal names ("/ep", "/pgsave",
// "/endp", "/pm") in the code of its prolog and setup, up to the first
// "%%EndProlog", "%%EndSetup", "%%Page:" or page end (within the job's
// first 4 MB), as far as the copy has read. A name in a comment or inside a
// string defines nothing. Kept in the job (FilterJob::pageEndNames), reset
// when a copy begins.
struct JobPageEndNames {
  bool ep = false, pgsave = false, endp = false, pm = false;
};

// Which PostScript a job is: the dialog system's, whose prolog defines the
// page end and its save variable ("ep" with "pgsave", or "endp" with "pm"),
// or CUPS's (pdftops and pstops output, pages ending in showpage).
enum class JobForm { Undecided, Dialog, Cups };
JobForm JobFormOfNames(const JobPageEndNames& names);

// Lets the job's watermark writer and then its features writer answer an event.
void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out);

// The copy reports each page as "PAGE:%d %d\n" with the page number and the
// copies (PageLogCopies) on standard error, when the edition's profile says
// so for this system: it collects the page lines of one read of the job and
// writes them together, whole lines in one write, as soon as that read is
// handled and before it waits for more input.
//
// The copies of the page lines: those the job says the printer must still
// make ("%RBINumCopies:"), else the copies argument (argument 4) read as a
// whole number of at least 1 (saturating), anything else 1. The number is
// written, never the argument's text: a line end in it would add a line that
// the printing system reads as a command of its own.
int PageLogCopies(const FilterJob& job);

// The PJL line of the edition's feature-table row (of its first
// featureTableCount rows) for the "*"-prefixed keyword and the choice, or
// null. A printer keyword is found under the edition's prefix
// (featureKeywordPrefix): "*ZRBrightness" in an edition whose prefix is "ZR".
const char* GetThePJLCommandfromKeywordsandMarkedValue(const FilterEdition& edition, const char* keyword,
                                                        const char* choice);

// Tests: limit the vector width of the line-end scan (0 = widest the
// processor has; 512, 256, 128; 1 = byte by byte).
void SetLineScanWidthForTesting(int bits);

// Newly allocated copy of text[first..last] (inclusive); free() it.
char* GetSubString(const char* text, int first, int last);
