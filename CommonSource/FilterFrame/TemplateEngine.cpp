// PJL template engine.
#include "CommonSource/FilterFrame/TemplateEngine.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "CommonSource/FilterFrame/ClientAddress.h"
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"

const CtrlSym ctrlSymTalbe[CtrlSymNum] = {{"%d", 0}, {"%c", 1}, {"%s", 2}};

const char CTRLSym_ESC = 27;
const char CTRLSym_PERCENTAGE = '%';
const char CTRLSym_CR = 13;
const char CTRLSym_LF = 10;
const char CTRLSym_DOUBLE = '"';
const char* const OptionNULLStr = nullptr;

static const char* Text(const void* p) { return p ? static_cast<const char*>(p) : ""; }

int IntCampareFunc(const void* l, const void* r) {
  return l && r && *static_cast<const int*>(l) == *static_cast<const int*>(r);
}
int IntNoEqualCampareFunc(const void* l, const void* r) {
  return l && r && *static_cast<const int*>(l) != *static_cast<const int*>(r);
}
int StrEqualCampareFunc(const void* l, const void* r) { return strcmp(Text(l), Text(r)) == 0; }
int StrContainCampareFunc(const void* l, const void* r) {
  return *Text(l) != '\0' && strstr(Text(l), Text(r)) != nullptr;
}
int StrNotContainCampareFunc(const void* l, const void* r) {
  return *Text(l) == '\0' || strstr(Text(l), Text(r)) == nullptr;
}
int StrNoNULLCampareFunc(const void* l, const void*) { return *Text(l) != '\0'; }
int StrIsNULLCampareFunc(const void* l, const void*) { return *Text(l) == '\0'; }

void InitializeCmdParaTable(CmdParaTable* table, int count, const void* const* values) {
  if (!table) return;
  table->count = count;
  table->values = values;
}

void InitializeComparationTable(ComparationTable* table, int count, const ComparationItem* items) {
  if (!table) return;
  table->count = count;
  table->items = items;
}

int ConditionCompare(const ComparationTable* table) {
  if (!table || !table->items) return 1;
  for (int i = 0; i < table->count; ++i) {
    const ComparationItem& it = table->items[i];
    ResolveIfDeferred(it.left);
    ResolveIfDeferred(it.right);
    if (!it.func || !it.func(it.left, it.right)) return 0;
  }
  return 1;
}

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

int getCtrlSym(const char* name, const void* value, char* out, int outSize) {
  if (!name || !out || outSize <= 0) return 0;
  out[0] = '\0';
  if (!value) return 0;
  int type = DirectiveType(name);
  if (name[0] == '\0' || name[1] == '\0' || name[2] != '\0') type = -1;
  int n = 0;
  switch (type) {
    case 0:
      n = snprintf(out, outSize, "%d", *static_cast<const int*>(value));
      break;
    case 1:
      if (outSize < 2 || *static_cast<const char*>(value) == '\0') return 0;
      out[0] = *static_cast<const char*>(value);
      out[1] = '\0';
      n = 1;
      break;
    case 2:
      PJLSafeText(static_cast<const char*>(value), out, static_cast<size_t>(outSize));
      n = static_cast<int>(strlen(out));
      break;
    default:
      return 0;
  }
  if (n < 0) return 0;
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
int LineBufferSize() {
  int n = CurrentEdition().templateLineSize;
  if (n <= 0) return kFmtBufferSize;
  return n < kFmtWideBufferSize ? n : kFmtWideBufferSize;
}
}  // namespace

int BuildPrintComand(const char* format, const CmdParaTable* para, char* out, int outSize) {
  if (!out || outSize <= 0) return 0;
  out[0] = '\0';
  if (!format) return 0;
  const int lineBuffer = LineBufferSize();
  char work[kFmtWideBufferSize];
  snprintf(work, static_cast<size_t>(lineBuffer), "%s", format);

  // Split into pieces: plain text + expanded directive, then the tail.
  std::vector<Piece> pieces(1);
  int count = 0;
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
    if (static_cast<size_t>(count) == pieces.size()) pieces.emplace_back();
    Piece& p = pieces[count];
    p.plain = pos;
    p.plainLen = static_cast<int>(d - pos);
    char name[3] = {d[0], d[1], '\0'};
    const void* value = (para && para->values && index < para->count) ? para->values[index] : nullptr;
    ResolveIfDeferred(value);
    p.valueLen = getCtrlSym(name, value, p.value, lineBuffer);
    p.isText = d[1] == 's';
    if (p.valueLen == 0) {
      complete = false;  // the line ends before this segment
      break;
    }
    ++count;
    ++index;
    pos = d + 2;
    if (*pos == '\0') {
      tail = pos;
      break;
    }
  }
  int tailLen = tail ? static_cast<int>(strlen(tail)) : 0;

  int limit = outSize - 1 < lineBuffer - 1 ? outSize - 1 : lineBuffer - 1;
  int total = tailLen;
  for (int i = 0; i < count; ++i) total += pieces[i].plainLen + pieces[i].valueLen;

  // Too long: shorten the text values (longest first) on a character
  // boundary, so the frame of the line (closing quote, line end) stays whole.
  while (total > limit) {
    int longest = -1;
    for (int i = 0; i < count; ++i)
      if (pieces[i].isText && pieces[i].valueLen > 0 &&
          (longest < 0 || pieces[i].valueLen > pieces[longest].valueLen))
        longest = i;
    if (longest < 0) break;
    Piece& p = pieces[longest];
    int want = p.valueLen - (total - limit);
    if (want < 0) want = 0;
    int keep = PrinterTextPrefixLength(p.value, p.valueLen, want);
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
  for (int i = 0; i < count; ++i) {
    append(pieces[i].plain, pieces[i].plainLen);
    append(pieces[i].value, pieces[i].valueLen);
  }
  if (complete && tail) append(tail, tailLen);
  out[o] = '\0';
  return complete ? 1 : 0;
}

std::string FitPJLLine(const std::string& head, const char* value, const std::string& tail) {
  if (!value) value = "";
  int room = kFmtLineMax - static_cast<int>(head.size() + tail.size());
  if (room < 0) room = 0;
  int keep = PrinterTextPrefixLength(value, static_cast<int>(strlen(value)), room);
  return head + std::string(value, static_cast<size_t>(keep)) + tail;
}

int OutputVQJLCommandFromArray(int, char*[], const FmtTableItem* table, int count) {
  if (!table) return 1;
  char line[kFmtWideBufferSize];
  for (int i = 0; i < count; ++i) {
    if (!ConditionCompare(table[i].cond)) continue;
    // A row that stopped at an empty value is left out whole: a begun line
    // without its closing quote and line end would run into the next one.
    if (!BuildPrintComand(table[i].format, table[i].para, line, sizeof line)) continue;
    YWfputs(line, FilterOut());
  }
  return 1;
}

// ---- Fixed tables -------------------------------------------------------------

static const void* const cmdParaListVQJLHead[] = {&CTRLSym_ESC, &CTRLSym_PERCENTAGE};
static const void* const cmdParaListVQJLJobMode[] = {&CTRLSym_CR, &CTRLSym_LF};
static const void* const cmdParaListVQJLTrailer[] = {&CTRLSym_ESC, &CTRLSym_PERCENTAGE, &CTRLSym_CR,
                                                     &CTRLSym_LF};
static CmdParaTable cmdParaTableVQJLHead;
static CmdParaTable cmdParaTableVQJLJobMode;
static CmdParaTable cmdParaTableVQJLTrailer;

FmtTableItem prtFmtTableVQJLHead[1] = {{"%c%c-12345X", &cmdParaTableVQJLHead, nullptr}};
const int numFmtTableVQJLHead = 1;
FmtTableItem prtFmtTableVQJLJobMode[1] = {{"@PJL JOB MODE=PRINTER%c%c", &cmdParaTableVQJLJobMode, nullptr}};
const int numFmtTableVQJLJobMode = 1;
FmtTableItem prtFmtTableVQJLTrailer[1] = {{"%c%c-12345X@PJL EOJ\n", &cmdParaTableVQJLTrailer, nullptr}};
const int numFmtTableVQJLTrailer = 1;
FmtTableItem prtFmtTableEnterPS[1] = {{"@PJL ENTER LANGUAGE=POSTSCRIPT\n", nullptr, nullptr}};
const int numFmtTableEnterPS = 1;

void InializeDescriptionTable() {
  InitializeCmdParaTable(&cmdParaTableVQJLHead, 2, cmdParaListVQJLHead);
  InitializeCmdParaTable(&cmdParaTableVQJLJobMode, 2, cmdParaListVQJLJobMode);
  InitializeCmdParaTable(&cmdParaTableVQJLTrailer, 4, cmdParaListVQJLTrailer);
  const FilterModules* m = CurrentEdition().modules;
  if (m && m->InializeDescriptionTableFromFilter) m->InializeDescriptionTableFromFilter();
}
