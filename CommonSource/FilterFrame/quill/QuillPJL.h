#pragma once
// PJL of the QuillMark-line prefilter: the job-wide texts, the template
// tables (start, code set, accounting, secure print, ENTER LANGUAGE, end of
// job) and their emitters. Rows are the frame's template rows
// (TemplateEngine.h), expanded into lines of up to 1023 bytes.
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

constexpr int kNUpSize = 24;  // "N" and at most 22 characters

extern char StdUserName[kQuillTextSize];               // argument 2, unchanged
extern char StdDocumentName[kQuillTextSize];           // argument 3, unchanged
extern char JBAAutoRetrieveUserName[kQuillTextSize];   // user for @JOAU, limit 32, cut
extern char JBADocumentName[kQuillTextSize];           // title for DNAME, limit 32, cut
extern char AutoRetrieveDocumentName[kQuillTextSize];  // title for JOBNAME, limit 12, emptied
extern char PrtLanguageEncoding[kQuillTextSize];       // STRINGCODESET name, or empty
extern char NUp[kNUpSize];                             // "1" or "N" + number-up

extern FmtTableItem prtStartFmtTable[1];
extern FmtTableItem prtEncodingFmtTable[1];
extern FmtTableItem prtJBAFmtTable[21];
extern FmtTableItem prtSecureFmtTable[10];
extern FmtTableItem enterPSFmtTable[1];
extern FmtTableItem prtEOJFmtTable[1];

// Condition: the PPD has an attribute `left` (a keyword), with the value
// `right` when that is given.
int FindPPDKeywordFunc(const void* left, const void* right);

// Fills NUp from the options text: "1" when "number-up" is absent or 1,
// else "N" followed by the option's text (at most 22 characters of it).
void GetNUp(const char* options);

// Copies user and title (arguments 2 and 3) and converts the auto-retrieved
// texts for the printer.
void InializeDescriptionTable(const char* user, const char* title, ppd_file_t* ppd);

// Each writes its table to the printer stream.
void OutputVQJLStartCommand();
void OutputPrtEncodingCommand();
void OutputJBAVQJLCommand();
void OutputSecureVQJLCommand();
void OutputEnterPSVQJLCommand();
void OutputVQJLEOJCommand();

// Writes the rows whose condition holds, logging each expansion (lines that
// carry a password are logged masked).
void OutputQuillTable(const FmtTableItem* table, int count);

void ResetQuillTexts();

}  // namespace quill
