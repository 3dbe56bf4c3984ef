#pragma once
// Printer language of the QuillMark line: which text encoding the printer
// reads, the PJL code-set name of its STRINGCODESET line, the per-value
// length limits a PPD may set, and the one conversion every printer text
// passes through (NFKC, then the printer's encoding, then the limit).
//
// A UTF-8 printer counts lengths in characters (UTF-16 units after NFKC);
// every other printer in bytes of its encoding. Texts are converted whole:
// one that is not valid UTF-8, holds a character the printer's encoding
// lacks, or does not fit its field becomes empty; one over its limit is cut
// (force) or emptied.
#include "platform/cups/Cups.h"
#include "platform/text/Text.h"

struct FilterJob;

namespace quill {

// Printer-language index, from 1 (0 when none was found).
struct PrinterLanguageRow {
  int index;
  zor::text::Encoding encoding;
  const char* codeSetName;  // PJL STRINGCODESET name
};
extern const PrinterLanguageRow WQprinterLanguageEncoding[];  // row i holds index i + 1

struct PPDLanguageRow {
  const char* name;  // PPD encoding or language-version keyword
  int index;
};
extern const PPDLanguageRow WQppdLangEncoding[];
extern const PPDLanguageRow WQppdLangVirsion[];

// Conversion name (full ticket key, or the name of an auto-retrieved text)
// and the PPD attribute that may set its limit.
struct PPDKeynameRow {
  const char* conversionName;
  const char* limitKeyword;
};
extern const PPDKeynameRow WQPPDKeynameData[];

// Each reads the job's PPD (FilterJob::ppd; none: no attribute) and logs
// what it found in the job's debug log.

// Index named by the PPD attribute ZRPrinterLanguageEncoding; 0 when none.
int GetPrinterLanguageEncodingFromPPDCustomKeyword(const FilterJob& job);
// Index of the PPD's LanguageEncoding, else of its LanguageVersion, else 0.
int GetPrinterLanguageEncodingFromPPDKeyword(const FilterJob& job);
// The STRINGCODESET name of the ZRPrinterLanguageEncoding index; empty for 0.
void SetPrinterEncodingStr(const FilterJob& job, char* buffer, int size);

// The encoding printer texts are written in (UTF-8 for a character-mode
// printer, ISO Latin 1 when no language is known).
zor::text::Encoding PrinterTextEncoding(const FilterJob& job);

// Parses "<min>{ ,}<max>"; true when both numbers are there and min <= max.
bool scopekeywordatoi(const char* text, int* minimum, int* maximum);

// The limit of a value: the default, or the maximum of the PPD's limit
// attribute for this conversion name (for a password 4 x ceil(max / 3), the
// length of the Base64 text of that many bytes).
int PrinterTextLimit(const char* conversionName, int defaultLimit, const FilterJob& job, int password);

// Converts a UTF-8 text for the printer into output (cleared first, at most
// outputSize - 1 bytes) and answers its length in bytes.
int ConvertToPrinterLanguageStr(const char* conversionName, const char* utf8, char* output,
                                int outputSize, int defaultLimit, const FilterJob& job, int force,
                                int password);

}  // namespace quill
