// The forms of the feature modules' PJL template rows (TemplateEngine.h)
// and of an edition's set of template tables.
//
// A row is one literal: its format, its values and its condition, over the
// job record (FilterJob.h, or a record of its own such as the QuillMark
// line's). Values: the characters DQ (the double quote), CR, LF, ESC and
// PCT ('%'), and TEXT(field) / INT(field) for a field of the record, read
// when the line is written. Condition items: INT_IS, INT_NOT (an int field
// equals / differs from a constant), TEXT_IS, TEXT_HAS, TEXT_LACKS (a text
// field equals / contains / lacks a constant text), NOT_EMPTY and EMPTY.
// A field of the wrong type for its form does not compile.
//
//   {"@PJL SET JOBATTR=%c@ACNA=%s%c%c%c", {DQ, TEXT(StdDocumentName), DQ, CR, LF},
//    {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, JBAModeListAdmin), NOT_EMPTY(StdDocumentName)}},
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "CommonSource/FilterFrame/TemplateEngine.h"

constexpr char DQ = CTRLSym_DOUBLE;
constexpr char CR = CTRLSym_CR;
constexpr char LF = CTRLSym_LF;
constexpr char ESC = CTRLSym_ESC;
constexpr char PCT = CTRLSym_PERCENTAGE;

// An int field as it stands (no float or char quietly converted).
template <class T>
constexpr int ExactInt(const T& value) {
  static_assert(std::is_same<T, int>::value, "an INT value or condition reads an int field");
  return value;
}

#define TEXT(field) \
  { FmtTextField(), [](const auto& job) -> const char* { return job.field; } }
#define INT(field) \
  { FmtIntField(), [](const auto& job) -> int { return ExactInt(job.field); } }

#define INT_IS(field, value) [](const auto& job) { return IntCampareFunc(ExactInt(job.field), value); }
#define INT_NOT(field, value) [](const auto& job) { return IntNoEqualCampareFunc(ExactInt(job.field), value); }
#define TEXT_IS(field, text) [](const auto& job) { return StrEqualCampareFunc(job.field, text); }
#define TEXT_HAS(field, text) [](const auto& job) { return StrContainCampareFunc(job.field, text); }
#define TEXT_LACKS(field, text) [](const auto& job) { return StrNotContainCampareFunc(job.field, text); }
#define NOT_EMPTY(field) [](const auto& job) { return StrNoNULLCampareFunc(job.field, OptionNULLStr); }
#define EMPTY(field) [](const auto& job) { return StrIsNULLCampareFunc(job.field, OptionNULLStr); }

// A template table and its row count, over the record its rows read: how a
// table defined in one file is handed to another.
template <class Job>
struct FmtTableRefOf {
  const FmtTableItemOf<Job>* rows;
  int count;
};
using FmtTableRef = FmtTableRefOf<FilterJob>;

// A run of template rows given as an array.
template <class Job, size_t N>
constexpr FmtTableRefOf<Job> FmtRows(const FmtTableItemOf<Job> (&rows)[N]) {
  return FmtTableRefOf<Job>{rows, static_cast<int>(N)};
}
// The rows [from, to) of a table, to the table's end when `to` is left out.
inline FmtTableRef FmtSlice(const FmtTableRef& table, int from, int to = -1) {
  if (to < 0 || to > table.count) to = table.count;
  if (from > to) from = to;
  return FmtTableRef{table.rows + from, to - from};
}
// A table whose rows were joined from runs (the editions' accounting tables).
inline FmtTableRef FmtRef(const std::vector<FmtTableItem>& rows) {
  return FmtTableRef{rows.data(), static_cast<int>(rows.size())};
}
// The rows of the runs, one after another (AccountingRows.cpp).
std::vector<FmtTableItem> JoinFmtRows(std::initializer_list<FmtTableRef> runs);

// The module template tables of one edition, written in this order after
// the job-mode line. A table with count 0 is not written.
struct EditionPJLTables {
  FmtTableRef printType;  // PrintTypeFmtTable
  FmtTableRef jbaAdmin;   // JBAFmtTableAdmin
  FmtTableRef jbaCommon;  // JBAFmtTableCommon
  FmtTableRef features;   // FeaturesFmtTable
};
