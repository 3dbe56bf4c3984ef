#pragma once
// PJL template engine. A module declares its PJL lines as rows of a template
// table, each row one literal: a format with "%d", "%c" and "%s" directives,
// the values that fill the directives in order, and the condition items
// that must all hold. The engine walks a table in row order and writes every
// row whose condition holds, expanded, to the job's printer stream.
//
// A value is a character constant or a field of the job record, read when
// the line is written (so a row shows the record as the ticket tables
// filled it); a condition item is a predicate over the record. Both are
// typed: a "%s" value reads a text, a "%d" value an int, and the compiler
// refuses a field of another type (ModuleTables.h has the row forms):
//
//   const FmtTableItem kRows[] = {
//       {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserIDTextEditTicket), DQ, CR, LF},
//        {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListUser),
//         NOT_EMPTY(vqjlOptionJBA.JBAUserIDTextEditTicket)}},
//   };
//   OutputVQJLCommandFromArray(job, kRows, 1);
//
// The rows are templates over the record they read (FmtTableItemOf<Job>):
// the frame's tables read the FilterJob, the QuillMark line's its own.

#include <cstddef>
#include <string>

struct FilterJob;

// Work limits: a format and a line are at most 229 characters.
constexpr int kFmtBufferSize = 230;
constexpr int kFmtLineMax = kFmtBufferSize - 1;
// The largest line buffer an edition may ask for
// (FilterEdition::templateLineSize): lines of at most 1023 characters.
constexpr int kFmtWideBufferSize = 1024;

// The number of rows of a table, as the compiler counted them: no table
// carries a count kept by hand beside it (a row added without its count
// would never be written).
template <typename T, size_t N>
constexpr int RowCount(const T (&)[N]) {
  return static_cast<int>(N);
}

// Directive table.
struct CtrlSym {
  const char* name;  // "%d", "%c", "%s"
  int type;          // 0 int, 1 character, 2 text
};
extern const CtrlSym ctrlSymTalbe[];
extern const int CtrlSymNum;  // its rows, counted from it

// Character constants for "%c".
constexpr char CTRLSym_ESC = 27;
constexpr char CTRLSym_PERCENTAGE = '%';
constexpr char CTRLSym_CR = 13;
constexpr char CTRLSym_LF = 10;
constexpr char CTRLSym_DOUBLE = '"';
// Right operand of the emptiness tests: a null text.
constexpr const char* OptionNULLStr = nullptr;

// Predicates (left operand first); 1 when they hold.
int IntCampareFunc(int left, int right);                           // ints equal
int IntNoEqualCampareFunc(int left, int right);                    // ints differ
int StrEqualCampareFunc(const char* left, const char* right);      // texts equal
int StrContainCampareFunc(const char* left, const char* right);    // left non-empty and contains right
int StrNotContainCampareFunc(const char* left, const char* right); // left empty or lacks right
int StrNoNULLCampareFunc(const char* left, const char* right);     // left non-empty
int StrIsNULLCampareFunc(const char* left, const char* right);     // left empty

// What a value is, by the directive that takes it.
enum class FmtType { None, Int, Char, Text };  // None ends a row's values

// One directive's value as the engine expands it.
struct FmtArg {
  FmtType type = FmtType::None;
  int number = 0;
  char character = '\0';
  const char* text = nullptr;
};

// One value of a row: a character, or an accessor of a text or int field of
// the job record `Job` (the tag says which).
struct FmtTextField {};
struct FmtIntField {};
template <class Job>
struct FmtValueOf {
  FmtType type = FmtType::None;
  char character = '\0';
  int (*number)(const Job&) = nullptr;
  const char* (*text)(const Job&) = nullptr;

  constexpr FmtValueOf() = default;
  constexpr FmtValueOf(char c) : type(FmtType::Char), character(c) {}
  constexpr FmtValueOf(FmtTextField, const char* (*field)(const Job&)) : type(FmtType::Text), text(field) {}
  constexpr FmtValueOf(FmtIntField, int (*field)(const Job&)) : type(FmtType::Int), number(field) {}

  FmtArg Read(const Job& job) const {
    FmtArg a;
    a.type = type;
    if (type == FmtType::Char) a.character = character;
    if (type == FmtType::Int) a.number = number(job);
    if (type == FmtType::Text) a.text = text(job);
    return a;
  }
};

// One item of a row's condition: a predicate over the job record.
template <class Job>
using ComparationItemOf = int (*)(const Job&);

// The most values and condition items a row holds.
constexpr int kFmtValuesMax = 6;
constexpr int kFmtConditionsMax = 8;

// One row: its format, its parameter table (the values in directive order,
// ended by the first empty one) and its comparison table (the items that
// must all hold, ended by the first empty one; none: always written).
template <class Job>
struct FmtTableItemOf {
  const char* format;
  FmtValueOf<Job> para[kFmtValuesMax] = {};
  ComparationItemOf<Job> cond[kFmtConditionsMax] = {};
};

using FmtValue = FmtValueOf<FilterJob>;
using ComparationItem = ComparationItemOf<FilterJob>;
using FmtTableItem = FmtTableItemOf<FilterJob>;

// 1 when every item holds, evaluated in order up to the first that fails;
// an empty condition holds.
template <class Job>
int ConditionCompare(const Job& job, const FmtTableItemOf<Job>& row) {
  for (ComparationItemOf<Job> item : row.cond) {
    if (!item) break;
    if (!item(job)) return 0;
  }
  return 1;
}

// The values of a row, read from the job; answers their count.
template <class Job>
int ReadRowValues(const Job& job, const FmtTableItemOf<Job>& row, FmtArg (&args)[kFmtValuesMax]) {
  int n = 0;
  for (const FmtValueOf<Job>& v : row.para) {
    if (v.type == FmtType::None) break;
    args[n++] = v.Read(job);
  }
  return n;
}

// The number of directives of a format, and the type each takes (at most
// `max` of them are stored).
int FormatDirectives(const char* format, FmtType* types, int max);

// Position of the first "%d", "%c" or "%s" in the text, or null. A "%"
// followed by anything else is plain text ("%%s": the second "%" starts "%s").
const char* GetNextCtrlSym(const char* text);

// Formats one value by its directive name into out; answers the length
// written, 0 for an unknown name or a value of another type. "%s" values
// lose their control bytes and double quotes on the way (PJLSafeText), so
// no job text can end or add a PJL command.
int getCtrlSym(const char* name, const FmtArg& value, char* out, int outSize);

// Expands a format with the values into out (outSize normally
// kFmtBufferSize). Answers 1 when the whole format was expanded; 0 when a
// directive expanded to nothing, in which case out holds what was built
// before that directive's segment (the plain text in front of it is not
// added). A line that would pass the edition's line limit (229 characters
// unless FilterEdition::templateLineSize says more) keeps its whole frame:
// the "%s" values are shortened on a character boundary of the job's
// printer encoding, never the closing quote or the line end.
int BuildPrintComand(const FilterJob& job, const char* format, const FmtArg* values, int count, char* out,
                     int outSize);

// A PJL line built from a fixed head, a value and a fixed tail (which holds
// the closing quote and the line end), kept within the 229-character line
// limit: the value is shortened on a character boundary of the job's
// printer encoding, never the head or the tail.
std::string FitPJLLine(const FilterJob& job, const std::string& head, const char* value, const std::string& tail);

// Writes every row whose condition holds, in row order, to the job's
// printer stream. A row that stopped at an empty value after it had begun a
// line is left out whole, so no line without its closing quote or line end
// reaches the printer. Answers 1.
int OutputVQJLCommandFromArray(FilterJob& job, const FmtTableItem* table, int count);

// Fixed one-row tables of the header and trailer, each with its row count
// (counted by the compiler from the table).
extern const FmtTableItem prtFmtTableVQJLHead[];     // "%c%c-12345X" ESC '%'
extern const int numFmtTableVQJLHead;
extern const FmtTableItem prtFmtTableVQJLJobMode[];  // "@PJL JOB MODE=PRINTER%c%c" CR LF
extern const int numFmtTableVQJLJobMode;
extern const FmtTableItem prtFmtTableVQJLTrailer[];  // "%c%c-12345X@PJL EOJ\n" ESC '%'
extern const int numFmtTableVQJLTrailer;
extern const FmtTableItem prtFmtTableEnterPS[];      // "@PJL ENTER LANGUAGE=POSTSCRIPT\n"
extern const int numFmtTableEnterPS;

// Start-up: the fixed tables are static data; calls the edition's
// InializeDescriptionTableFromFilter (the module tables of this job).
void InializeDescriptionTable(FilterJob& job);
