#pragma once
// PJL template engine. A module declares its PJL lines as rows of a template
// table: a format with "%d", "%c" and "%s" directives, the values that fill
// the directives in order, and a condition over the module's option record.
// The engine walks a table in row order and writes every row whose condition
// holds, expanded, through YWfputs to FilterOut().
//
// Declaring a table (values and conditions may be static data or filled at
// start-up with InitializeCmdParaTable / InitializeComparationTable):
//
//   static const void* const kJoauValues[] = {&CTRLSym_DOUBLE, rec.userID,
//                                             &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
//   static const int kOne = 1;
//   static const ComparationItem kJoauIf[] = {
//       {&rec.manageType, &kOne, IntCampareFunc},
//       {rec.userID, OptionNULLStr, StrNoNULLCampareFunc}};
//   static CmdParaTable joauPara;  static ComparationTable joauCond;
//   InitializeCmdParaTable(&joauPara, 5, kJoauValues);
//   InitializeComparationTable(&joauCond, 2, kJoauIf);
//   FmtTableItem table[] = {{"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &joauPara, &joauCond}};
//   OutputVQJLCommandFromArray(argc, argv, table, 1);
//
// A value pointer is read by its directive: "%d" an int, "%c" one char, "%s"
// a zero-terminated text. Values are read at output time, so a row shows the
// record as it stands when the header is written.

#include <string>

// Work limits: a format and a line are at most 229 characters.
constexpr int kFmtBufferSize = 230;
constexpr int kFmtLineMax = kFmtBufferSize - 1;
// The largest line buffer an edition may ask for
// (FilterEdition::templateLineSize): lines of at most 1023 characters.
constexpr int kFmtWideBufferSize = 1024;

using CompareFunc = int (*)(const void* left, const void* right);

struct ComparationItem {
  const void* left;   // field of an option record or per-job text
  const void* right;  // constant (OptionNULLStr for the emptiness tests)
  CompareFunc func;
};

struct ComparationTable {
  int count;
  const ComparationItem* items;
};

struct CmdParaTable {
  int count;
  const void* const* values;  // may hold more values than the format uses
};

struct FmtTableItem {
  const char* format;
  const CmdParaTable* para;       // null: no values
  const ComparationTable* cond;   // null: the row is always written
};

// Directive table.
struct CtrlSym {
  const char* name;  // "%d", "%c", "%s"
  int type;          // 0 int, 1 character, 2 text
};
constexpr int CtrlSymNum = 3;
extern const CtrlSym ctrlSymTalbe[CtrlSymNum];

// Character constants for "%c".
extern const char CTRLSym_ESC;         // 27
extern const char CTRLSym_PERCENTAGE;  // '%'
extern const char CTRLSym_CR;          // 13
extern const char CTRLSym_LF;          // 10
extern const char CTRLSym_DOUBLE;      // '"'
// Right operand of the emptiness tests: a null text.
extern const char* const OptionNULLStr;

// Predicates (left operand first); 1 when they hold.
int IntCampareFunc(const void* left, const void* right);         // ints equal
int IntNoEqualCampareFunc(const void* left, const void* right);  // ints differ
int StrEqualCampareFunc(const void* left, const void* right);    // texts equal
int StrContainCampareFunc(const void* left, const void* right);  // left non-empty and contains right
int StrNotContainCampareFunc(const void* left, const void* right);  // left empty or lacks right
int StrNoNULLCampareFunc(const void* left, const void* right);   // left non-empty
int StrIsNULLCampareFunc(const void* left, const void* right);   // left empty

void InitializeCmdParaTable(CmdParaTable* table, int count, const void* const* values);
void InitializeComparationTable(ComparationTable* table, int count, const ComparationItem* items);

// 1 when every item holds, evaluated in order up to the first that fails;
// a null or empty table holds.
int ConditionCompare(const ComparationTable* table);

// Position of the first "%d", "%c" or "%s" in the text, or null. A "%"
// followed by anything else is plain text ("%%s": the second "%" starts "%s").
const char* GetNextCtrlSym(const char* text);

// Formats one value by its directive name into out; answers the length
// written, 0 for an unknown name. "%s" values lose their control bytes and
// double quotes on the way (PJLSafeText), so no job text can end or add a
// PJL command.
int getCtrlSym(const char* name, const void* value, char* out, int outSize);

// Expands a format into out (outSize normally kFmtBufferSize). Answers 1 when
// the whole format was expanded; 0 when a directive expanded to nothing, in
// which case out holds what was built before that directive's segment (the
// plain text in front of it is not added). A line that would pass 229
// characters keeps its whole frame: the "%s" values are shortened on a
// character boundary of the printer encoding, never the closing quote or the
// line end.
int BuildPrintComand(const char* format, const CmdParaTable* para, char* out, int outSize);

// A PJL line built from a fixed head, a value and a fixed tail (which holds
// the closing quote and the line end), kept within the 229-character line
// limit: the value is shortened on a character boundary of the printer
// encoding, never the head or the tail.
std::string FitPJLLine(const std::string& head, const char* value, const std::string& tail);

// Writes every row whose condition holds, in row order. A row that stopped
// at an empty value after it had begun a line is left out whole, so no line
// without its closing quote or line end reaches the printer. Answers 1.
int OutputVQJLCommandFromArray(int argc, char* argv[], const FmtTableItem* table, int count);

// Fixed one-row tables of the header and trailer.
extern FmtTableItem prtFmtTableVQJLHead[1];     // "%c%c-12345X" ESC '%'
extern const int numFmtTableVQJLHead;
extern FmtTableItem prtFmtTableVQJLJobMode[1];  // "@PJL JOB MODE=PRINTER%c%c" CR LF
extern const int numFmtTableVQJLJobMode;
extern FmtTableItem prtFmtTableVQJLTrailer[1];  // "%c%c-12345X@PJL EOJ\n" ESC '%' (CR LF unused)
extern const int numFmtTableVQJLTrailer;
extern FmtTableItem prtFmtTableEnterPS[1];      // "@PJL ENTER LANGUAGE=POSTSCRIPT\n"
extern const int numFmtTableEnterPS;

// Start-up: fills the fixed tables, then calls the edition's
// InializeDescriptionTableFromFilter (module tables).
void InializeDescriptionTable();
