#pragma once
// The PostScript copy. The job is copied line by line (a line ends at a CR
// or an LF, each on its own; both pass unchanged); whole lines that mark the
// job's structure raise hook events just before or after the line, and the
// feature writers answer them by inserting PostScript. Lines longer than
// kLineLimit bytes pass in kLineLimit-byte pieces; the last piece counts as a
// line of its own. Nothing is ever lost: binary data, NUL bytes and a last
// line without line end go through as they are.
#include <cstdio>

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
};

// Direct mode: the job (argument 6 when argc is 7, else standard input) to
// FilterOut(). Answers 1 when the job was copied (also when cancelled), 0
// when the job file could not be opened ("ERROR: " line on stderr).
int OutputPSStream(int argc, char* argv[]);

// Decomposition mode: stages the job in a temporary file (cupsTempFd) while
// the job's "%%BeginFeature:" lines become PJL lines on FilterOut(), then
// writes "@PJL ENTER LANGUAGE=POSTSCRIPT" and copies the staged job. Answers
// 1 on success, 0 when the job or the temporary file could not be opened
// ("ERROR: " line on stderr).
int OutputPSStreamtoFileandInsertPJLforFeaturePDE(int argc, char* argv[]);

// The page-end procedures and save variables of the dialog system's
// PostScript that the job names as literals ("/ep", "/pgsave", "/endp",
// "/pm") in its prolog: up to the first "%%EndProlog", "%%EndSetup",
// "%%Page:" or page end (within the job's first 4 MB), as far as the copy
// has read. Reset when a copy with hook events begins.
struct JobPageEndNames {
  bool ep = false, pgsave = false, endp = false, pm = false;
};
const JobPageEndNames& JobPageEndDefinitions();
// Tests: the names as if a job had defined them.
void SetJobPageEndNamesForTesting(const JobPageEndNames& names);

// Lets the watermark writer and then the features writer answer an event.
void OutputPSCommandFromFilter(int event, int page, FILE* out);

// "PAGE:%d %d\n" with the page number and the copies (PageLogCopies) on
// standard error, when the edition's profile says so for this system.
// (The copy itself collects the page lines of one read of the job and
// writes them together, whole lines in one write, as soon as that read is
// handled and before it waits for more input.)
void OutputPageLogCommand(int page, char* argv[]);

// The copies of the page lines: the copies argument (argument 4) read as a
// whole number of at least 1 (saturating), anything else 1. The number is
// written, never the argument's text: a line end in it would add a line
// that the printing system reads as a command of its own.
int PageLogCopies(char* argv[]);

// The PJL line of the first feature-table row whose "*"-prefixed keyword
// equals `keyword` and whose choice equals `choice`, or null.
const char* GetThePJLCommandfromKeywordsandMarkedValue(const char* keyword, const char* choice);

// Tests: limit the vector width of the line-end scan (0 = widest the
// processor has; 512, 256, 128; 1 = byte by byte).
void SetLineScanWidthForTesting(int bits);

// Newly allocated copy of text[first..last] (inclusive); free() it.
char* GetSubString(const char* text, int first, int last);
