#pragma once
// A row of a panel's product table: the product part of the enabling PPD
// value, the product type the panel's rules depend on, and the nib the
// panel loads for it.

#include <cstdint>

namespace account {

struct ProductInfo {
  const char* productName;
  int32_t productType;
  const char* nibName;
};

}  // namespace account
