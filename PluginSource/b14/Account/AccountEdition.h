#pragma once
// Edition b14 of the account plug-in (accounting and print-type panels):
// the earlier generation, built on the b14 form of the control library. The
// panel sources read nothing else.

#include "CommonSource/PDEPrintJBA/AccountSwitchDefaults.h"
#include "CommonSource/PDEPrintJBA/ProductInfo.h"
#include "PluginSource/b14/LibraryForm.h"

// Print-settings key prefix, as a literal so key tables join it at compile time.
#define ZOR_ACCOUNT_KEY_PREFIX "com.zor.qoh.printsettings."

namespace account_edition {

constexpr const char* kBundleIdentifier = "com.zor.b14.pde.Account";
constexpr const char* kAccountKind = "com.zor.b14.pde.AccountKind";
constexpr const char* kPrintTypeKind = "com.zor.b14.pde.PrintTypeKind";
constexpr const char* kKeyPrefix = ZOR_ACCOUNT_KEY_PREFIX;

// No RUV PDF-driver mode and no load condition in this generation.
constexpr bool kKeepsRUVPDFDriverFlag = false;
constexpr bool kChecksLoadCondition = false;

constexpr bool kEarlierGeneration = true;
constexpr AddressChoice kAddressChoice = AddressChoice::FirstIPv4ElseLastIPv6;
constexpr const ZOR_PLUGIN_NS::LibraryForm* kLibraryForm = &library_edition::kLibraryForm;

// Product tables: product name of the enabling value, product type, nib.
constexpr ProductInfo JBAProductInfo[] = {
    {"Default00", 0, "ZRPrintJBA_Default00"},
    {"Default01", 1, "ZRPrintJBA_Default01"},
    {"Tessane00", 2, "ZRPrintJBA_Tessane00"},
};
constexpr ProductInfo PTProductInfo[] = {
    {"Default00", 0, "ZRPrintType_Default00"},
    {"Default01", 1, "ZRPrintType_Default01"},
    {"Default02", 2, "ZRPrintType_Default02"},
    {"Tessane00", 3, "ZRPrintType_Tessane00"},
};
static_assert(sizeof JBAProductInfo / sizeof JBAProductInfo[0] == 3, "accounting product table has 3 rows");
static_assert(sizeof PTProductInfo / sizeof PTProductInfo[0] == 4, "print-type product table has 4 rows");

}  // namespace account_edition
