#pragma once
// A row of a panel's product table: the product part of the enabling PPD
// value, the product type the panel's rules depend on, and the nib the
// panel loads for it.

#include <cstddef>
#include <cstdint>

namespace account {

struct ProductInfo {
  const char* productName;
  int32_t productType;
  const char* nibName;
};

// A whole product table: its rows and how many there are.
struct ProductTable {
  const ProductInfo* rows = nullptr;
  int count = 0;
  constexpr ProductTable() = default;
  template <size_t N>
  constexpr ProductTable(const ProductInfo (&table)[N]) : rows(table), count(static_cast<int>(N)) {}
};

}  // namespace account
