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
#include <utility>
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

// A row's field and its size, in that order (the row's `dest` and `size`),
// the size taken from the field itself.
#define JOB_FIELD(field)                                    \
  [](FilterJob &job) -> void * { return &job.field; },     \
      static_cast<int>(sizeof(std::declval<FilterJob &>().field))
// A field of which the row fills only the first `limit` bytes: a text the
// printer takes shorter than the record's field, which is sized for its
// widest use (a UTF-8 printer's text, another edition's, or the common size
// of the per-job texts). The limit must fit the field.
#define JOB_FIELD_CUT(field, limit)                         \
  [](FilterJob &job) -> void * { return &job.field; },     \
      TicketFieldLimit<sizeof(std::declval<FilterJob &>().field), limit>()

template <size_t FieldSize, int Limit>
constexpr int TicketFieldLimit() {
  static_assert(Limit > 0 && static_cast<size_t>(Limit) <= FieldSize, "a row's limit fits its field");
  return Limit;
}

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
// The value is CUPS's "number-up", quoted as the job wrote it; absent, the
// number decided for the job from the dialog's layout (PageOptions::numberUp).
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

// ---- Tables ----------------------------------------------------------------------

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
