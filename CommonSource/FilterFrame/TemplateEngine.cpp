// PJL template engine.
#include "CommonSource/FilterFrame/TemplateEngine.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"

// Turns rows of a template table into printer lines. OutputVQJLCommandFromArray drops rows whose
// condition fails, reads the values of the others and passes them to BuildPrintComand, which
// splits the format at its directives, expands each one through getCtrlSym, shortens long texts
// and joins the pieces. Only a line that expanded completely is written to job.out. The type
// numbers here select the branch in getCtrlSym and index the array in FormatDirectives, so the
// three must change together.
const CtrlSym ctrlSymTalbe[] = {{"%d", 0}, {"%c", 1}, {"%s", 2}};
const int CtrlSymNum = RowCount(ctrlSymTalbe);

// Makes null count as empty, so the text predicates treat both alike and never hand strcmp or
// strstr a null pointer.
static const char* Text(const char* p) { return p ? p : ""; }

int IntCampareFunc(int l, int r) { return l == r; }
int IntNoEqualCampareFunc(int l, int r) { return l != r; }
int StrEqualCampareFunc(const char* l, const char* r) { return strcmp(Text(l), Text(r)) == 0; }
int StrContainCampareFunc(const char* l, const char* r) {
  // The first test matters when both sides are empty: strstr finds an empty text in anything, yet
  // an empty left side must fail.
  return *Text(l) != '\0' && strstr(Text(l), Text(r)) != nullptr;
}
int StrNotContainCampareFunc(const char* l, const char* r) {
  return *Text(l) == '\0' || strstr(Text(l), Text(r)) == nullptr;
}
int StrNoNULLCampareFunc(const char* l, const char*) { return *Text(l) != '\0'; }
int StrIsNULLCampareFunc(const char* l, const char*) { return *Text(l) == '\0'; }

// At a "%" that ends the text, p[1] is the terminating zero, which matches no row, so the "%"
// stays plain text.
static int DirectiveType(const char* p) {
  if (p[0] != '%') return -1;
  for (const CtrlSym& s : ctrlSymTalbe)
    if (p[1] == s.name[1]) return s.type;
  return -1;
}

const char* GetNextCtrlSym(const char* text) {
  if (!text) return nullptr;
  for (const char* p = text; *p; ++p)
    if (DirectiveType(p) >= 0) return p;
  return nullptr;
}

int FormatDirectives(const char* format, FmtType* types, int max) {
  static const FmtType kByType[] = {FmtType::Int, FmtType::Char, FmtType::Text};
  int n = 0;
  for (const char* p = GetNextCtrlSym(format); p; p = GetNextCtrlSym(p + 2)) {
    if (n < max) types[n] = kByType[DirectiveType(p)];
    // Counts on past max, so the answer can be larger than the number of types stored.
    ++n;
  }
  return n;
}

int getCtrlSym(const char* name, const FmtArg& value, char* out, int outSize) {
  if (!name || !out || outSize <= 0) return 0;
  out[0] = '\0';
  int type = DirectiveType(name);
  // Accepts exactly two characters; the tests run left to right, so name[2] is not read in a
  // shorter name.
  if (name[0] == '\0' || name[1] == '\0' || name[2] != '\0') type = -1;
  int n = 0;
  switch (type) {
    case 0:
      if (value.type != FmtType::Int) return 0;
      n = snprintf(out, outSize, "%d", value.number);
      break;
    case 1:
      // A zero character would end the line early, so it counts as no value.
      if (value.type != FmtType::Char || outSize < 2 || value.character == '\0') return 0;
      out[0] = value.character;
      out[1] = '\0';
      n = 1;
      break;
    case 2:
      if (value.type != FmtType::Text || !value.text) return 0;
      PJLSafeText(value.text, out, static_cast<size_t>(outSize));
      // Measured after the filtering, so a text left with no characters answers 0, just like a
      // missing one.
      n = static_cast<int>(strlen(out));
      break;
    default:
      return 0;
  }
  if (n < 0) return 0;
  // snprintf answers the uncut length: 12345 into 4 bytes stores "123" and answers 5, which
  // becomes 3 here.
  return n < outSize ? n : outSize - 1;
}

namespace {
struct Piece {
  const char* plain;  // plain text in front of the directive (in the work copy)
  int plainLen;
  char value[kFmtWideBufferSize];
  int valueLen;
  bool isText;
};

// The edition's line buffer size (kFmtBufferSize unless it asks for more).
int LineBufferSize(const FilterJob& job) {
  int n = job.edition.templateLineSize;
  if (n <= 0) return kFmtBufferSize;
  return n < kFmtWideBufferSize ? n : kFmtWideBufferSize;
}
}  // namespace

int BuildPrintComand(const FilterJob& job, const char* format, const FmtArg* values, int count, char* out,
                     int outSize) {
  if (!out || outSize <= 0) return 0;
  out[0] = '\0';
  if (!format) return 0;
  const int lineBuffer = LineBufferSize(job);
  char work[kFmtWideBufferSize];
  snprintf(work, static_cast<size_t>(lineBuffer), "%s", format);

  // Split into pieces: plain text + expanded directive, then the tail.
  std::vector<Piece> pieces(1);
  int built = 0;
  int index = 0;
  bool complete = true;
  const char* pos = work;
  const char* tail = nullptr;
  for (;;) {
    const char* d = GetNextCtrlSym(pos);
    if (!d) {
      tail = pos;
      break;
    }
    // Grow before taking the reference below, since growing the vector may move its pieces.
    if (static_cast<size_t>(built) == pieces.size()) pieces.emplace_back();
    Piece& p = pieces[built];
    p.plain = pos;
    p.plainLen = static_cast<int>(d - pos);
    char name[3] = {d[0], d[1], '\0'};
    // A directive without a value gets an FmtArg of type None, which getCtrlSym refuses, so the
    // row ends as incomplete.
    const FmtArg value = values && index < count ? values[index] : FmtArg();
    p.valueLen = getCtrlSym(name, value, p.value, lineBuffer);
    p.isText = d[1] == 's';
    if (p.valueLen == 0) {
      complete = false;  // the line ends before this segment
      break;
    }
    ++built;
    ++index;
    pos = d + 2;
    if (*pos == '\0') {
      tail = pos;
      break;
    }
  }
  int tailLen = tail ? static_cast<int>(strlen(tail)) : 0;

  // The tighter of the two buffers rules, less the terminating zero: a 1024-byte out with a
  // 230-byte line buffer gives 229.
  int limit = outSize - 1 < lineBuffer - 1 ? outSize - 1 : lineBuffer - 1;
  int total = tailLen;
  for (int i = 0; i < built; ++i) total += pieces[i].plainLen + pieces[i].valueLen;

  // Too long: shorten the text values (longest first) on a character
  // boundary, so the frame of the line (closing quote, line end) stays whole.
  while (total > limit) {
    int longest = -1;
    for (int i = 0; i < built; ++i)
      if (pieces[i].isText && pieces[i].valueLen > 0 &&
          (longest < 0 || pieces[i].valueLen > pieces[longest].valueLen))
        longest = i;
    // No text is left to shorten; append then clips the line at the limit.
    if (longest < 0) break;
    Piece& p = pieces[longest];
    // With limit 229, total 240 and a longest text of 50 bytes, want is 39. If byte 39 would split
    // a two-byte character, keep is 38 and total becomes 228. Since keep stays below the old
    // length, each pass makes progress.
    int want = p.valueLen - (total - limit);
    if (want < 0) want = 0;
    int keep = PrinterTextPrefixLength(job, p.value, p.valueLen, want);
    total -= p.valueLen - keep;
    p.valueLen = keep;
    p.value[keep] = '\0';
  }

  int o = 0;
  auto append = [&](const char* s, int n) {
    if (n > limit - o) n = limit - o;
    if (n <= 0) return;
    memcpy(out + o, s, static_cast<size_t>(n));
    o += n;
  };
  for (int i = 0; i < built; ++i) {
    append(pieces[i].plain, pieces[i].plainLen);
    append(pieces[i].value, pieces[i].valueLen);
  }
  if (complete && tail) append(tail, tailLen);
  out[o] = '\0';
  return complete ? 1 : 0;
}

std::string FitPJLLine(const FilterJob& job, const std::string& head, const char* value, const std::string& tail) {
  if (!value) value = "";
  // A head of 20 and a tail of 3 leave 206 bytes for the value; when head and tail fill the line
  // alone, the value is dropped whole.
  int room = kFmtLineMax - static_cast<int>(head.size() + tail.size());
  if (room < 0) room = 0;
  int keep = PrinterTextPrefixLength(job, value, static_cast<int>(strlen(value)), room);
  return head + std::string(value, static_cast<size_t>(keep)) + tail;
}

int OutputVQJLCommandFromArray(FilterJob& job, const FmtTableItem* table, int count) {
  if (!table) return 1;
  char line[kFmtWideBufferSize];
  FmtArg values[kFmtValuesMax];
  for (int i = 0; i < count; ++i) {
    // Tested before the values are read, so a row's accessors run only when its condition holds.
    if (!ConditionCompare(job, table[i])) continue;
    const int n = ReadRowValues(job, table[i], values);
    // A row that stopped at an empty value is left out whole: a begun line
    // without its closing quote and line end would run into the next one.
    if (!BuildPrintComand(job, table[i].format, values, n, line, sizeof line)) continue;
    YWfputs(job, line, job.out);
  }
  return 1;
}

// ---- Fixed tables -------------------------------------------------------------

const FmtTableItem prtFmtTableVQJLHead[] = {{"%c%c-12345X", {CTRLSym_ESC, CTRLSym_PERCENTAGE}}};
const int numFmtTableVQJLHead = RowCount(prtFmtTableVQJLHead);
const FmtTableItem prtFmtTableVQJLJobMode[] = {{"@PJL JOB MODE=PRINTER%c%c", {CTRLSym_CR, CTRLSym_LF}}};
const int numFmtTableVQJLJobMode = RowCount(prtFmtTableVQJLJobMode);
const FmtTableItem prtFmtTableVQJLTrailer[] = {{"%c%c-12345X@PJL EOJ\n", {CTRLSym_ESC, CTRLSym_PERCENTAGE}}};
const int numFmtTableVQJLTrailer = RowCount(prtFmtTableVQJLTrailer);
// With no directives the whole format becomes the tail, so the row counts as complete without any
// values.
const FmtTableItem prtFmtTableEnterPS[] = {{"@PJL ENTER LANGUAGE=POSTSCRIPT\n"}};
const int numFmtTableEnterPS = RowCount(prtFmtTableEnterPS);

void InializeDescriptionTable(FilterJob& job) {
  const FilterModules* m = job.edition.modules;
  // Both the module table and this entry are optional; without either, nothing is set up here.
  if (m && m->InializeDescriptionTableFromFilter) m->InializeDescriptionTableFromFilter(job);
}
