// Helpers for declaring the feature modules' PJL template tables as static
// data (TemplateEngine.h gives the row form).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/TemplateEngine.h"

// The parameter list of a row from its array of value pointers.
template <size_t N>
constexpr CmdParaTable Para(const void* const (&values)[N]) {
  return CmdParaTable{static_cast<int>(N), values};
}

// The condition of a row from its array of comparison items.
template <size_t N>
constexpr ComparationTable Cond(const ComparationItem (&items)[N]) {
  return ComparationTable{static_cast<int>(N), items};
}

template <typename T, size_t N>
constexpr int RowCount(const T (&)[N]) {
  return static_cast<int>(N);
}

// A template table and its row count.
struct FmtTableRef {
  const FmtTableItem* rows;
  int count;
};

// A run of template rows given as an array.
template <size_t N>
constexpr FmtTableRef FmtRows(const FmtTableItem (&rows)[N]) {
  return FmtTableRef{rows, static_cast<int>(N)};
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

// The tables the writers use (the running edition's; empty before one is set).
const EditionPJLTables& CurrentPJLTables();
void SetCurrentPJLTables(const EditionPJLTables& tables);
