// PJL template engine: expansion, conditions, the line limit and the
// handling of job texts inside PJL lines.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

namespace {

// Result of one expansion. complete is 0 when the engine stopped at an empty value, and text then
// still holds whatever was written before the stop, so a test has to check both.
struct Expansion {
  std::string text;
  int complete;
};

// A value as the engine takes it: a character, a text or an int.
FmtArg V(char c) {
  FmtArg a;
  a.type = FmtType::Char;
  a.character = c;
  return a;
}
FmtArg V(const char* text) {
  FmtArg a;
  a.type = FmtType::Text;
  a.text = text;
  return a;
}
// Takes a pointer so that an int argument cannot be mistaken for the char overload. The number is
// read during the call, so later changes to the variable have no effect.
FmtArg V(const int* number) {
  FmtArg a;
  a.type = FmtType::Int;
  a.number = *number;
  return a;
}

// A k15 job (Shift-JIS text rules), without options or PPD.
struct K15Job {
  // Six entries, matching the count of 6 passed to FilterJob; change both together.
  std::vector<std::string> args = {"prefilter-k15", "1", "alice", "t", "1", ""};
  std::vector<char*> argv;
  std::unique_ptr<FilterJob> job;
  explicit K15Job(FILE* out = stdout) {
    // The pointers lead into the strings of args, so args must not be resized or reassigned while
    // the job exists. The empty last entry still gives a valid pointer, to its terminating zero.
    // Because job is declared last, it is destroyed before argv and args.
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    job.reset(new FilterJob(kEditionK15, 6, argv.data(), out));
  }
};

// Runs one format through the engine with a fresh job. The result text is a std::string built from
// the local buffer, so it outlives the call but ends at the first zero byte.
Expansion Expand(const char* format, std::initializer_list<FmtArg> values) {
  std::vector<FmtArg> list(values);
  K15Job k15;
  char out[kFmtBufferSize];
  int complete = BuildPrintComand(*k15.job, format, list.data(), static_cast<int>(list.size()), out, sizeof out);
  return {out, complete};
}

const char DQ1 = CTRLSym_DOUBLE;
const char LF1 = CTRLSym_LF;
const char CR1 = CTRLSym_CR;

TEST(TemplateEngine, ExpandsDirectivesByType) {
  int five = 5, minus = -12;
  // The expansions run while this array is being initialised; the loop below only compares. An
  // empty value also suppresses the plain text between it and the previous directive: with an
  // empty @TABS value, the output ends after the opening quote and "@TABS=" is missing. With no
  // earlier directive, nothing is written at all.
  struct Case {
    const char* name;
    Expansion got;
    std::string text;
    int complete;
  } cases[] = {
      {"universal exit", Expand("%c%c-12345X", {V(CTRLSym_ESC), V(CTRLSym_PERCENTAGE)}), "\x1b%-12345X", 1},
      {"quoted value", Expand("@PJL SET JOBATTR=%c@TABS=%s%c%c", {V(DQ1), V("5"), V(DQ1), V(LF1)}),
       "@PJL SET JOBATTR=\"@TABS=5\"\n", 1},
      {"empty value stops before its segment", Expand("@PJL SET JOBATTR=%c@TABS=%s%c%c", {V(DQ1), V(""), V(DQ1), V(LF1)}),
       "@PJL SET JOBATTR=\"", 0},
      {"empty first value writes nothing", Expand("@PJL COMMENT DATE=%s%c", {V(""), V(LF1)}), "", 0},
      {"format ending in a directive", Expand("@PJL SET BOXNUMBER=%s", {V("12")}), "@PJL SET BOXNUMBER=12", 1},
      {"%% then s is plain %% and a directive", Expand("A%%sB", {V("x")}), "A%xB", 1},
      {"integers", Expand("N=%d,%d%c", {V(&five), V(&minus), V(LF1)}), "N=5,-12\n", 1},
      {"extra values unused", Expand("%c%c-12345X@PJL EOJ\n", {V(CTRLSym_ESC), V(CTRLSym_PERCENTAGE), V(CR1), V(LF1)}),
       "\x1b%-12345X@PJL EOJ\n", 1},
      {"no directive", Expand("@PJL ENTER LANGUAGE=POSTSCRIPT\n", {}), "@PJL ENTER LANGUAGE=POSTSCRIPT\n", 1},
      {"percent before another letter is plain", Expand("100%x %s", {V("y")}), "100%x y", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.text, c.text) << c.name;
    EXPECT_EQ(c.got.complete, c.complete) << c.name;
  }
  // One escape byte, one percent sign and the seven characters of "-12345X" make 9.
  EXPECT_EQ(Expand("%c%c-12345X", {V(CTRLSym_ESC), V(CTRLSym_PERCENTAGE)}).text.size(), 9u);
}

TEST(TemplateEngine, FindsDirectives) {
  const char* t = "ab%%s%d";
  // The percent sign at index 2 is followed by another percent sign, so it is plain text; the one
  // at index 3, followed by s, starts the directive.
  EXPECT_EQ(GetNextCtrlSym(t), t + 3);
  EXPECT_EQ(GetNextCtrlSym("100% done"), nullptr);
  char out[16];
  EXPECT_EQ(getCtrlSym("%x", V("v"), out, sizeof out), 0);
}

// Job texts never add or end a PJL command: control bytes and double quotes
// are dropped from every "%s" value.
TEST(TemplateEngine, JobTextCannotBreakOutOfItsLine) {
  // Only the "%s" value is filtered. The quotes, CR and LF passed through "%c" must survive, since
  // they form the line itself. The embedded "@PJL SET HOLD=STORE" stays, but as harmless text
  // between the quotes.
  Expansion e = Expand("@PJL SET USERNAME=%c%s%c%c%c",
                       {V(DQ1), V("bob\"\r\n@PJL SET HOLD=STORE\x01\x7f"), V(DQ1), V(CR1), V(LF1)});
  EXPECT_EQ(e.text, "@PJL SET USERNAME=\"bob@PJL SET HOLD=STORE\"\r\n");
  // A value made only of such bytes is an empty value.
  EXPECT_EQ(Expand("@PJL SET USERNAME=%c%s%c%c", {V(DQ1), V("\"\n"), V(DQ1), V(LF1)}).complete, 0);
}

// A value that would push the line past 229 characters is shortened; the
// closing quote and the line end stay.
TEST(TemplateEngine, LongValueKeepsTheLineWhole) {
  std::string value(400, 'v');
  Expansion e = Expand("@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {V(DQ1), V(value.c_str()), V(DQ1), V(CR1), V(LF1)});
  // The prefix takes 24 characters and the quote, CR and LF take 3, so 202 of the 400 v's remain
  // in a line of 229. The assertion is fatal because the substr calls below need a text of that
  // length.
  ASSERT_EQ(e.text.size(), static_cast<size_t>(kFmtLineMax));
  EXPECT_EQ(e.text.substr(e.text.size() - 3), "\"\r\n");
  EXPECT_EQ(e.text.substr(0, 24), "@PJL SET JOBATTR=\"@ACID=");

  // Shift-JIS value: the cut never splits a two-byte character.
  std::string sjis;
  for (int i = 0; i < 150; ++i) sjis += "\x82\xa0";  // hiragana a
  e = Expand("@PJL SET JOBATTR=%c@JOAU=%s%c%c", {V(DQ1), V(sjis.c_str()), V(DQ1), V(LF1)});
  ASSERT_LE(e.text.size(), static_cast<size_t>(kFmtLineMax));
  EXPECT_EQ(e.text.substr(e.text.size() - 2), "\"\n");
  size_t valueLen = e.text.size() - strlen("@PJL SET JOBATTR=\"@JOAU=") - 2;
  EXPECT_EQ(valueLen % 2, 0u);
  // Prefix and ending take 24 + 2 bytes, leaving 203 for the value. That is odd, so 101 two-byte
  // characters (202 bytes) fit and the line ends one byte short of the limit.
  EXPECT_EQ(e.text.size(), static_cast<size_t>(kFmtLineMax) - 1);
}

TEST(TemplateEngine, Predicates) {
  int one = 1, two = 2;
  EXPECT_TRUE(IntCampareFunc(one, one));
  EXPECT_FALSE(IntCampareFunc(one, two));
  EXPECT_TRUE(IntNoEqualCampareFunc(one, two));
  EXPECT_TRUE(StrEqualCampareFunc("true", "true"));
  EXPECT_FALSE(StrEqualCampareFunc("true", "truex"));
  EXPECT_TRUE(StrContainCampareFunc("3Coil", "Coil"));
  // Unlike strstr, which finds an empty text in any text, an empty first argument contains nothing
  // here.
  EXPECT_FALSE(StrContainCampareFunc("", ""));
  EXPECT_TRUE(StrNotContainCampareFunc("", "Coil"));
  EXPECT_TRUE(StrNotContainCampareFunc("2Hole", "Coil"));
  EXPECT_FALSE(StrNotContainCampareFunc("Coil", "Coil"));
  EXPECT_TRUE(StrNoNULLCampareFunc("x", OptionNULLStr));
  EXPECT_FALSE(StrNoNULLCampareFunc("", OptionNULLStr));
  EXPECT_TRUE(StrIsNULLCampareFunc("", OptionNULLStr));
}

int gCalls = 0;
int CountingFalse(const FilterJob&) {
  ++gCalls;
  return 0;
}
int CountingTrue(const FilterJob&) {
  ++gCalls;
  return 1;
}

TEST(TemplateEngine, ConditionsStopAtFirstFailure) {
  K15Job k15;
  const FmtTableItem failing = {"x", {}, {CountingFalse, CountingTrue}};
  // The counter is shared by both condition functions, so it is reset before the check. Evaluating
  // both conditions would leave it at 2.
  gCalls = 0;
  EXPECT_EQ(ConditionCompare(*k15.job, failing), 0);
  EXPECT_EQ(gCalls, 1);
  // A row without conditions always applies.
  const FmtTableItem always = {"x"};
  EXPECT_EQ(ConditionCompare(*k15.job, always), 1);
}

// Returns the exact bytes a table writes. The inner scope destroys the job before the length is
// taken, so output up to its end is counted. ftell must come before rewind, which also allows the
// switch from writing to reading. A short read yields an empty string.
std::string Capture(const FmtTableItem* table, int count) {
  FILE* f = tmpfile();
  {
    K15Job k15(f);
    OutputVQJLCommandFromArray(*k15.job, table, count);
  }
  std::string s(static_cast<size_t>(ftell(f)), '\0');
  rewind(f);
  if (!s.empty() && fread(&s[0], 1, s.size(), f) != s.size()) s.clear();
  fclose(f);
  return s;
}

// Rows are written in order when their condition holds; a row that began a
// line and then met an empty value is left out whole, so the next line never
// runs into a line without its end.
int gType = 2;
// The row lambdas capture nothing, so they read their inputs from these globals each time the
// table runs.
char gUser[8] = "abc";
char gEmpty[8] = "";
const FmtTableItem kRows[] = {
    {"@PJL SET HOLD=STORE\n", {}, {[](const FilterJob&) { return IntCampareFunc(gType, 2); },
                                   [](const FilterJob&) { return StrNoNULLCampareFunc(gUser, OptionNULLStr); }}},
    {"@PJL SET HOLD=PROOF\n", {}, {[](const FilterJob&) { return IntCampareFunc(gType, 3); }}},
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c",
     {DQ, {FmtTextField(), [](const FilterJob&) -> const char* { return gEmpty; }}, DQ, LF}},
    {"@PJL SET USERNAME=%c%s%c%c", {DQ, {FmtTextField(), [](const FilterJob&) -> const char* { return gUser; }}, DQ, LF}},
};

// With gType 2 the second row fails its condition, with 3 the first one does. The JOBATTR row has
// no condition, yet is missing both times because gEmpty stops it after its opening quote.
TEST(TemplateEngine, TableWritesRowsInOrder) {
  gType = 2;
  EXPECT_EQ(Capture(kRows, 4), "@PJL SET HOLD=STORE\n@PJL SET USERNAME=\"abc\"\n");
  gType = 3;
  EXPECT_EQ(Capture(kRows, 4), "@PJL SET HOLD=PROOF\n@PJL SET USERNAME=\"abc\"\n");
}

// Line ends are compared byte for byte: JOB MODE ends in CR LF, ENTER LANGUAGE and EOJ in LF
// alone, and the head has none, so the next command follows it on the same line.
TEST(TemplateEngine, FixedTables) {
  EXPECT_EQ(Capture(prtFmtTableVQJLHead, numFmtTableVQJLHead), "\x1b%-12345X");
  EXPECT_EQ(Capture(prtFmtTableVQJLJobMode, numFmtTableVQJLJobMode), "@PJL JOB MODE=PRINTER\r\n");
  EXPECT_EQ(Capture(prtFmtTableEnterPS, numFmtTableEnterPS), "@PJL ENTER LANGUAGE=POSTSCRIPT\n");
  EXPECT_EQ(Capture(prtFmtTableVQJLTrailer, numFmtTableVQJLTrailer), "\x1b%-12345X@PJL EOJ\n");
}

}  // namespace
