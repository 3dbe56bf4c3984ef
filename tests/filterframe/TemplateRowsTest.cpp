// Every template row of every edition, checked against its own format: as
// many values as the format has directives, each of the type its directive
// takes ("%d" an int, "%c" a character, "%s" a text), and conditions and
// values without gaps. A row that a later edit breaks this way would write
// a line cut short or a value of another field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FinishingPJL.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "CommonSource/FilterFrame/quill/QuillPJL.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

namespace {

const char* TypeName(FmtType t) {
  switch (t) {
    case FmtType::Int: return "int (%d)";
    case FmtType::Char: return "character (%c)";
    case FmtType::Text: return "text (%s)";
    default: return "none";
  }
}

// What is wrong with the rows of one table, one text per fault; `looked`
// counts the rows looked at.
template <class Job>
std::vector<std::string> RowProblems(const std::string& table, const FmtTableItemOf<Job>* rows, int count,
                                     int* looked = nullptr) {
  std::vector<std::string> problems;
  for (int i = 0; i < count; ++i) {
    const FmtTableItemOf<Job>& row = rows[i];
    const std::string where = table + " row " + std::to_string(i + 1) + " \"" + (row.format ? row.format : "") + "\": ";
    if (!row.format) {
      problems.push_back(where + "no format");
      continue;
    }
    FmtType directives[kFmtValuesMax + 8];
    const int wanted = FormatDirectives(row.format, directives, kFmtValuesMax + 8);
    int values = 0;
    while (values < kFmtValuesMax && row.para[values].type != FmtType::None) ++values;
    if (values != wanted)
      problems.push_back(where + std::to_string(values) + " values for " + std::to_string(wanted) + " directives");
    for (int k = values; k < kFmtValuesMax; ++k)
      if (row.para[k].type != FmtType::None) problems.push_back(where + "a value after a gap");
    for (int k = 0; k < values && k < wanted; ++k) {
      const FmtValueOf<Job>& v = row.para[k];
      if (v.type != directives[k])
        problems.push_back(where + "value " + std::to_string(k + 1) + " is a " + TypeName(v.type) +
                           ", its directive takes a " + TypeName(directives[k]));
      if ((v.type == FmtType::Text && !v.text) || (v.type == FmtType::Int && !v.number))
        problems.push_back(where + "value " + std::to_string(k + 1) + " reads no field");
    }
    bool ended = false;
    for (ComparationItemOf<Job> item : row.cond) {
      if (ended && item) problems.push_back(where + "a condition item after a gap");
      if (!item) ended = true;
    }
  }
  if (looked) *looked += count;
  return problems;
}

template <class Job>
void Check(const std::string& table, const FmtTableItemOf<Job>* rows, int count, int* looked) {
  for (const std::string& p : RowProblems(table, rows, count, looked)) ADD_FAILURE() << p;
}

void CheckTables(const std::string& edition, const EditionPJLTables& t, int* looked) {
  Check(edition + " PrintTypeFmtTable", t.printType.rows, t.printType.count, looked);
  Check(edition + " JBAFmtTableAdmin", t.jbaAdmin.rows, t.jbaAdmin.count, looked);
  Check(edition + " JBAFmtTableCommon", t.jbaCommon.rows, t.jbaCommon.count, looked);
  Check(edition + " FeaturesFmtTable", t.features.rows, t.features.count, looked);
}

TEST(TemplateRows, EveryRowOfEveryEditionMatchesItsFormat) {
  int rows = 0;
  Check("prtFmtTableVQJLHead", prtFmtTableVQJLHead, numFmtTableVQJLHead, &rows);
  Check("prtFmtTableVQJLJobMode", prtFmtTableVQJLJobMode, numFmtTableVQJLJobMode, &rows);
  Check("prtFmtTableVQJLTrailer", prtFmtTableVQJLTrailer, numFmtTableVQJLTrailer, &rows);
  Check("prtFmtTableEnterPS", prtFmtTableEnterPS, numFmtTableEnterPS, &rows);
  CheckTables("k15", kPJLTablesK15, &rows);
  CheckTables("m15", kPJLTablesM15, &rows);
  CheckTables("w15", kPJLTablesW15, &rows);
  CheckTables("b14", kPJLTablesB14, &rows);
  Check("quill prtStartFmtTable", quill::prtStartFmtTable.rows, quill::prtStartFmtTable.count, &rows);
  Check("quill prtEncodingFmtTable", quill::prtEncodingFmtTable.rows, quill::prtEncodingFmtTable.count, &rows);
  Check("quill prtJBAFmtTable", quill::prtJBAFmtTable.rows, quill::prtJBAFmtTable.count, &rows);
  Check("quill prtSecureFmtTable", quill::prtSecureFmtTable.rows, quill::prtSecureFmtTable.count, &rows);
  Check("quill enterPSFmtTable", quill::enterPSFmtTable.rows, quill::enterPSFmtTable.count, &rows);
  Check("quill prtEOJFmtTable", quill::prtEOJFmtTable.rows, quill::prtEOJFmtTable.count, &rows);
  // The tables are there: k15's 12 + 24 + 30 + 20 rows alone are 86.
  EXPECT_GT(rows, 86);
}

// Every table holds the rows its edition writes: a table joined from runs
// (the rows both accounting sides take, the shared print-type rows around
// b14's mailbox rows) loses none of them.
TEST(TemplateRows, EveryTableHoldsItsRows) {
  struct Case {
    const char* edition;
    const EditionPJLTables& tables;
    int printType, admin, common, features;
  } cases[] = {
      {"k15", kPJLTablesK15, 12, 24, 30, 20},
      {"m15", kPJLTablesM15, 12, 35, 43, 20},
      {"w15", kPJLTablesW15, 12, 9, 19, 0},
      // The shared print-type rows and b14's four mailbox rows of print type 4.
      {"b14", kPJLTablesB14, 16, 17, 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    EXPECT_EQ(c.tables.printType.count, c.printType);
    EXPECT_EQ(c.tables.jbaAdmin.count, c.admin);
    EXPECT_EQ(c.tables.jbaCommon.count, c.common);
    EXPECT_EQ(c.tables.features.count, c.features);
  }
  EXPECT_EQ(quill::prtJBAFmtTable.count, 21);
  EXPECT_EQ(quill::prtSecureFmtTable.count, 10);
}

// The checker sees a row that does not match its format.
TEST(TemplateRows, MismatchesAreSeen) {
  struct Case {
    const char* name;
    FmtTableItem row;
  } cases[] = {
      {"a text for %c", {"@PJL SET X=%c%s\n", {TEXT(StdUserName), TEXT(StdUserName)}}},
      {"a value too few", {"@PJL SET X=%c%s%c\n", {DQ, TEXT(StdUserName)}}},
      {"a value too many", {"@PJL SET X=%s\n", {TEXT(StdUserName), LF}}},
      {"an int for %s", {"@PJL SET X=%s\n", {INT(psoptioncomment.copies)}}},
      {"a condition after a gap", {"@PJL SET X\n", {}, {NOT_EMPTY(StdUserName), nullptr, EMPTY(StdUserName)}}},
  };
  for (const Case& c : cases) EXPECT_FALSE(RowProblems(c.name, &c.row, 1).empty()) << c.name;
  const FmtTableItem good = {"@PJL SET X=%c%s%c%d\n", {DQ, TEXT(StdUserName), DQ, INT(psoptioncomment.copies)}};
  EXPECT_TRUE(RowProblems("good", &good, 1).empty());
}

}  // namespace
