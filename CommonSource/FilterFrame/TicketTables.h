// Job-option readers and ticket tables.
//
// A ticket table declares, one row per key, which job option fills which
// field of the job record (a module's option record or a per-job text), how
// big that field is and which reader converts the option text. Reading the
// tables once per job, from the options the job parsed once, fills every
// record; the writers then only look at the records.
//
// A row's scope says how the walk finds its option; the reader then only
// converts the value it is handed (null: absent).
// - kPanelKey: a key of the dialog plug-ins, held without the edition's
//   print-settings prefix (FilterEdition::keyPrefix) so one table serves
//   every edition, looked up exactly under the prefix.
// - kJobKey: a print-settings key of the dialog system itself (its layout,
//   paper and copies keys, "DuplexBindingEdge..n."), looked up exactly.
// - kCupsKey: one of CUPS's own options ("number-up", "sides"), its name
//   in any letter case, as CUPS's filters read it (cupsGetOption).
// - kPPDKey: a PPD option keyword ("ZRStaple"): its choice as CUPS marks it
//   for the job (FilterJob::ppdChoices: the PPD's default unless the job
//   chose one of its choices); where the PPD has no such option, the job's
//   value looked up exactly.
#pragma once

#include <cstddef>
#include <vector>

#include "CommonSource/FilterFrame/TextConvert.h"
#include "platform/cups/Cups.h"

struct FilterJob;

enum TicketKeyScope { kJobKey = 0, kPanelKey = 1, kCupsKey = 2, kPPDKey = 3 };

// A reader: the job (its printer's text rules), the row's value as the walk
// found it (null: absent), destination and its size. Answers 1 when the
// value was present, 0 when not (the table walk ignores it).
typedef int (*TicketReader)(const FilterJob &job, const char *value, void *dest, int size);

// Where a row's value goes: a field of the job record.
typedef void *(*TicketField)(FilterJob &job);
#define JOB_FIELD(field) [](FilterJob &job) -> void * { return &job.field; }

struct TicketDataItem {
  TicketKeyScope scope;
  const char *key;
  TicketField dest;
  int size;
  TicketReader reader;
};

// ---- Readers ----------------------------------------------------------------

// Integer: the value's leading decimal number (blanks and a sign allowed),
// saturating at INT_MIN/INT_MAX; 0 when there is no number; -1 when absent.
int GetTicketInteger(const FilterJob &job, const char *value, void *dest, int size);
// Float: the value as a decimal fraction, limited to +-kTicketFloatLimit;
// 0.0 when it is no finite number; -1.0 when absent.
int GetTicketFloat(const FilterJob &job, const char *value, void *dest, int size);
// Text converted to the printer's encoding, without escape decoding.
int GetTicketString(const FilterJob &job, const char *value, void *dest, int size);
// Text: escapes decoded (numstrtochar), then converted.
int GetTicketStringConvertedToPrtLang(const FilterJob &job, const char *value, void *dest, int size);
// Text: escapes decoded, kept in UTF-8 (cut on a character boundary).
int GetTicketStringConvertedToPrtLangForUTF8(const FilterJob &job, const char *value, void *dest, int size);
// Absence flag: 1 when the value is absent, 0 when present.
int CheckTicketKey(const FilterJob &job, const char *value, void *dest, int size);
// N-up texts: "N4" (or "4" for the comment variant), "1" for a single page.
// They read the job's number-up text (PageOptions::numberUpText), else the
// dialog's layout rows and columns; the value handed in is not used.
int GetNumberUpTicketString(const FilterJob &job, const char *value, void *dest, int size);
int GetNumberUpTicketStringForComment(const FilterJob &job, const char *value, void *dest, int size);

constexpr float kTicketFloatLimit = 1000000.0f;
// Longest option value a text reader takes (longer values are cut here).
constexpr size_t kTicketValueLimit = 1023;

// ---- Table walks --------------------------------------------------------------

// Runs every row's reader in row order on the row's value. Always answers
// 1; a missing options argument reads every key but a PPD option's as
// absent.
int GetTicketFromArray(FilterJob &job, const TicketDataItem *table, int rows);

// The value of a row's option as its scope finds it (see above); null when
// absent. `key` is the row's key (a panel key without its prefix).
const char *TicketValue(const FilterJob &job, TicketKeyScope scope, const char *key);

// The print-settings prefix of kPanelKey rows: the job's edition's.
const char *TicketKeyPrefix(const FilterJob &job);

// Job-derived text bound for a PJL line, cleaned in place with PJLSafeText
// (YWOutput.h): control bytes and double quotes dropped. Done right after
// reading, so a row's non-empty test sees the text the row will write.
void DropPJLUnsafeBytes(char *text, size_t size);
// The same for every text field a table fills.
void DropPJLUnsafeBytesInTable(FilterJob &job, const TicketDataItem *table, int rows);

// Integer of a text as the integer reader reads it (saturating, 0 when none).
int ParseLeadingInt(const char *text);

// ---- The tables of an edition ---------------------------------------------------

struct TicketTableRef {
  const TicketDataItem *rows;
  int count;
};

// A table (or a run of rows) given as an array, its rows counted by the
// compiler.
template <size_t N>
constexpr TicketTableRef TicketRows(const TicketDataItem (&rows)[N]) {
  return TicketTableRef{rows, static_cast<int>(N)};
}

// Reads a table whose texts go into PJL lines: GetTicketFromArray, then
// DropPJLUnsafeBytesInTable, so a row's non-empty test sees the text the
// row will write. Answers 1.
int GetTicketFromArrayForPJL(FilterJob &job, const TicketTableRef &table);

// One edition's ticket tables, read by GetTicketFromPDE in this order (the
// job's set: FilterJob::tickets).
struct EditionTickets {
  TicketTableRef printType;    // PrintTypeticketData
  TicketTableRef jbaCommon;    // JBAticketDataCommon (user settings)
  TicketTableRef jbaAdmin;     // JBAticketDataAdmin (administrator settings)
  TicketTableRef features;     // FeaturesticketData
  TicketTableRef watermark;    // WatermarkticketData
  TicketTableRef pbind;        // PBindticketData
  TicketTableRef comment;      // CommentticketData
  TicketTableRef specialPage;  // SpecialPageTicketData (count 0: not read)
};

// The tables every edition shares (OptionTables.cpp).
extern const TicketTableRef kPrintTypeTickets;    // PrintTypeticketData
extern const TicketTableRef kFeaturesTickets;     // FeaturesticketData
extern const TicketTableRef kWatermarkTickets;    // WatermarkticketData
extern const TicketTableRef kPBindTickets;        // PBindticketData
extern const TicketTableRef kCommentTickets;      // CommentticketData
extern const TicketTableRef kSpecialPageTickets;  // SpecialPageTicketData

// The UTF-8 twin of a table: the same rows, except that the texts of the
// user IDs, the storage IDs, the print-type user name and the document name
// are kept in UTF-8 (for editions that read UTF-8 printers' texts).
std::vector<TicketDataItem> UTF8Twin(const TicketTableRef &table);
TicketTableRef TableRef(const std::vector<TicketDataItem> &rows);
// The print-type table's UTF-8 twin.
TicketTableRef PrintTypeTicketsForUTF8();

// Module readers. Each reads its table(s) of the job's set; the perfect-
// binding and comment readers zero their record first and complete it after.
int PrintTypeGetTicketFromPDE(FilterJob &job);
int JBAGetTicketFromPDE(FilterJob &job);
int FeaturesGetTicketFromPDE(FilterJob &job);
int WatermarkGetTicketFromPDE(FilterJob &job);
int PBindGetTicketFromPDE(FilterJob &job);     // PerfectBinding.cpp
int CommentGetTicketFromPDE(FilterJob &job);   // JobInfo.cpp
int SpecialPageGetTicketFromPDE(FilterJob &job);

// Reads every module's tables in the order above; answers 1.
int GetTicketFromPDE(FilterJob &job);

// Sets every field the job's tables fill to its absent state (ints -1,
// floats -1.0, texts empty), before the tables are read.
void ResetOptionRecords(FilterJob &job);
