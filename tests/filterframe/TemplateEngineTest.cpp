// PJL template engine: expansion, conditions, the line limit and the
// handling of job texts inside PJL lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

namespace {

struct Expansion {
  std::string text;
  int complete;
};

Expansion Expand(const char* format, std::initializer_list<const void*> values) {
  static const void* list[16];
  int n = 0;
  for (const void* v : values) list[n++] = v;
  CmdParaTable para;
  InitializeCmdParaTable(&para, n, list);
  char out[kFmtBufferSize];
  int complete = BuildPrintComand(format, &para, out, sizeof out);
  return {out, complete};
}

const char* DQ = &CTRLSym_DOUBLE;
const char* LF = &CTRLSym_LF;
const char* CR = &CTRLSym_CR;

TEST(TemplateEngine, ExpandsDirectivesByType) {
  SetCurrentEdition(kEditionK15);
  int five = 5, minus = -12;
  struct Case {
    const char* name;
    Expansion got;
    std::string text;
    int complete;
  } cases[] = {
      {"universal exit", Expand("%c%c-12345X", {&CTRLSym_ESC, &CTRLSym_PERCENTAGE}), "\x1b%-12345X", 1},
      {"quoted value", Expand("@PJL SET JOBATTR=%c@TABS=%s%c%c", {DQ, "5", DQ, LF}),
       "@PJL SET JOBATTR=\"@TABS=5\"\n", 1},
      {"empty value stops before its segment", Expand("@PJL SET JOBATTR=%c@TABS=%s%c%c", {DQ, "", DQ, LF}),
       "@PJL SET JOBATTR=\"", 0},
      {"empty first value writes nothing", Expand("@PJL COMMENT DATE=%s%c", {"", LF}), "", 0},
      {"format ending in a directive", Expand("@PJL SET BOXNUMBER=%s", {"12"}), "@PJL SET BOXNUMBER=12", 1},
      {"%% then s is plain %% and a directive", Expand("A%%sB", {"x"}), "A%xB", 1},
      {"integers", Expand("N=%d,%d%c", {&five, &minus, LF}), "N=5,-12\n", 1},
      {"extra values unused", Expand("%c%c-12345X@PJL EOJ\n", {&CTRLSym_ESC, &CTRLSym_PERCENTAGE, CR, LF}),
       "\x1b%-12345X@PJL EOJ\n", 1},
      {"no directive", Expand("@PJL ENTER LANGUAGE=POSTSCRIPT\n", {}), "@PJL ENTER LANGUAGE=POSTSCRIPT\n", 1},
      {"percent before another letter is plain", Expand("100%x %s", {"y"}), "100%x y", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.text, c.text) << c.name;
    EXPECT_EQ(c.got.complete, c.complete) << c.name;
  }
  EXPECT_EQ(Expand("%c%c-12345X", {&CTRLSym_ESC, &CTRLSym_PERCENTAGE}).text.size(), 9u);
}

TEST(TemplateEngine, FindsDirectives) {
  const char* t = "ab%%s%d";
  EXPECT_EQ(GetNextCtrlSym(t), t + 3);
  EXPECT_EQ(GetNextCtrlSym("100% done"), nullptr);
  char out[16];
  EXPECT_EQ(getCtrlSym("%x", "v", out, sizeof out), 0);
}

// Job texts never add or end a PJL command: control bytes and double quotes
// are dropped from every "%s" value.
TEST(TemplateEngine, JobTextCannotBreakOutOfItsLine) {
  Expansion e = Expand("@PJL SET USERNAME=%c%s%c%c%c",
                       {DQ, "bob\"\r\n@PJL SET HOLD=STORE\x01\x7f", DQ, CR, LF});
  EXPECT_EQ(e.text, "@PJL SET USERNAME=\"bob@PJL SET HOLD=STORE\"\r\n");
  // A value made only of such bytes is an empty value.
  EXPECT_EQ(Expand("@PJL SET USERNAME=%c%s%c%c", {DQ, "\"\n", DQ, LF}).complete, 0);
}

// A value that would push the line past 229 characters is shortened; the
// closing quote and the line end stay.
TEST(TemplateEngine, LongValueKeepsTheLineWhole) {
  SetCurrentEdition(kEditionK15);
  std::string value(400, 'v');
  Expansion e = Expand("@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, value.c_str(), DQ, CR, LF});
  ASSERT_EQ(e.text.size(), static_cast<size_t>(kFmtLineMax));
  EXPECT_EQ(e.text.substr(e.text.size() - 3), "\"\r\n");
  EXPECT_EQ(e.text.substr(0, 24), "@PJL SET JOBATTR=\"@ACID=");

  // Shift-JIS value: the cut never splits a two-byte character.
  std::string sjis;
  for (int i = 0; i < 150; ++i) sjis += "\x82\xa0";  // hiragana a
  e = Expand("@PJL SET JOBATTR=%c@JOAU=%s%c%c", {DQ, sjis.c_str(), DQ, LF});
  ASSERT_LE(e.text.size(), static_cast<size_t>(kFmtLineMax));
  EXPECT_EQ(e.text.substr(e.text.size() - 2), "\"\n");
  size_t valueLen = e.text.size() - strlen("@PJL SET JOBATTR=\"@JOAU=") - 2;
  EXPECT_EQ(valueLen % 2, 0u);
  EXPECT_EQ(e.text.size(), static_cast<size_t>(kFmtLineMax) - 1);
}

TEST(TemplateEngine, Predicates) {
  int one = 1, two = 2;
  EXPECT_TRUE(IntCampareFunc(&one, &one));
  EXPECT_FALSE(IntCampareFunc(&one, &two));
  EXPECT_TRUE(IntNoEqualCampareFunc(&one, &two));
  EXPECT_TRUE(StrEqualCampareFunc("true", "true"));
  EXPECT_FALSE(StrEqualCampareFunc("true", "truex"));
  EXPECT_TRUE(StrContainCampareFunc("3Coil", "Coil"));
  EXPECT_FALSE(StrContainCampareFunc("", ""));
  EXPECT_TRUE(StrNotContainCampareFunc("", "Coil"));
  EXPECT_TRUE(StrNotContainCampareFunc("2Hole", "Coil"));
  EXPECT_FALSE(StrNotContainCampareFunc("Coil", "Coil"));
  EXPECT_TRUE(StrNoNULLCampareFunc("x", OptionNULLStr));
  EXPECT_FALSE(StrNoNULLCampareFunc("", OptionNULLStr));
  EXPECT_TRUE(StrIsNULLCampareFunc("", OptionNULLStr));
}

int gCalls = 0;
int CountingFalse(const void*, const void*) {
  ++gCalls;
  return 0;
}
int CountingTrue(const void*, const void*) {
  ++gCalls;
  return 1;
}

TEST(TemplateEngine, ConditionsStopAtFirstFailure) {
  ComparationItem items[] = {{nullptr, nullptr, CountingFalse}, {nullptr, nullptr, CountingTrue}};
  ComparationTable t;
  InitializeComparationTable(&t, 2, items);
  gCalls = 0;
  EXPECT_EQ(ConditionCompare(&t), 0);
  EXPECT_EQ(gCalls, 1);
  EXPECT_EQ(ConditionCompare(nullptr), 1);
  ComparationTable empty;
  InitializeComparationTable(&empty, 0, items);
  EXPECT_EQ(ConditionCompare(&empty), 1);
}

std::string Capture(const FmtTableItem* table, int count) {
  FILE* f = tmpfile();
  SetFilterOut(f);
  OutputVQJLCommandFromArray(0, nullptr, table, count);
  SetFilterOut(nullptr);
  std::string s(static_cast<size_t>(ftell(f)), '\0');
  rewind(f);
  if (!s.empty() && fread(&s[0], 1, s.size(), f) != s.size()) s.clear();
  fclose(f);
  return s;
}

// Rows are written in order when their condition holds; a row that began a
// line and then met an empty value is left out whole, so the next line never
// runs into a line without its end.
TEST(TemplateEngine, TableWritesRowsInOrder) {
  static int type = 2;
  static char user[8] = "abc";
  static char empty[8] = "";
  static const int kTwo = 2, kThree = 3;
  static const void* userValues[] = {&CTRLSym_DOUBLE, user, &CTRLSym_DOUBLE, &CTRLSym_LF};
  static const void* emptyValues[] = {&CTRLSym_DOUBLE, empty, &CTRLSym_DOUBLE, &CTRLSym_LF};
  static const ComparationItem isTwo[] = {{&type, &kTwo, IntCampareFunc}, {user, OptionNULLStr, StrNoNULLCampareFunc}};
  static const ComparationItem isThree[] = {{&type, &kThree, IntCampareFunc}};
  CmdParaTable userPara, emptyPara;
  InitializeCmdParaTable(&userPara, 4, userValues);
  InitializeCmdParaTable(&emptyPara, 4, emptyValues);
  ComparationTable two, three;
  InitializeComparationTable(&two, 2, isTwo);
  InitializeComparationTable(&three, 1, isThree);
  FmtTableItem table[] = {
      {"@PJL SET HOLD=STORE\n", nullptr, &two},
      {"@PJL SET HOLD=PROOF\n", nullptr, &three},
      {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &emptyPara, nullptr},
      {"@PJL SET USERNAME=%c%s%c%c", &userPara, nullptr},
  };
  EXPECT_EQ(Capture(table, 4), "@PJL SET HOLD=STORE\n@PJL SET USERNAME=\"abc\"\n");
  type = 3;
  EXPECT_EQ(Capture(table, 4), "@PJL SET HOLD=PROOF\n@PJL SET USERNAME=\"abc\"\n");
}

TEST(TemplateEngine, FixedTables) {
  InializeDescriptionTable();
  EXPECT_EQ(Capture(prtFmtTableVQJLHead, numFmtTableVQJLHead), "\x1b%-12345X");
  EXPECT_EQ(Capture(prtFmtTableVQJLJobMode, numFmtTableVQJLJobMode), "@PJL JOB MODE=PRINTER\r\n");
  EXPECT_EQ(Capture(prtFmtTableEnterPS, numFmtTableEnterPS), "@PJL ENTER LANGUAGE=POSTSCRIPT\n");
  EXPECT_EQ(Capture(prtFmtTableVQJLTrailer, numFmtTableVQJLTrailer), "\x1b%-12345X@PJL EOJ\n");
}

}  // namespace
