#pragma once
// Edition b14 of the account plug-in (accounting and print-type panels):
// the earlier generation, built on the b14 form of the control library. The
// panel sources read nothing else.

#include "CommonSource/PDEPrintJBA/AccountSwitchDefaults.h"
#include "CommonSource/PDEPrintJBA/JBAWindowTables.h"
#include "CommonSource/PDEPrintJBA/PrintTypeEdition.h"
#include "CommonSource/PDEPrintJBA/ProductInfo.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"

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
// A printed job also carries the print date and time.
constexpr bool kWritesPrintDateAndTime = true;

// No account-information or case list (nor the ZRSelectID prompt).
constexpr bool kHasAccountInfoLists = false;
// The accounting windows: the identity controls, the account-ID label and
// the input window's billing password (the nib holds no other view of
// those families); user IDs and passwords in printable ASCII.
constexpr unsigned kJBAWindowFamilies =
    ZOR_PLUGIN_NS::kJBAIdentity | ZOR_PLUGIN_NS::kJBABilling | ZOR_PLUGIN_NS::kJBAAccount;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAUserIDCharset = ZOR_PLUGIN_NS::JBACharset::PrintableASCII;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAPasswordCharset = ZOR_PLUGIN_NS::JBACharset::PrintableASCII;
constexpr bool kJBAPlainAccountIDField = false;
constexpr bool kJBATwoStateAuthRadio = true;
constexpr bool kJBAInputCopyNeedsBilling = true;
constexpr bool kJBAInputFocusFollowsFormatBoxes = false;

constexpr bool kEarlierGeneration = true;
constexpr AddressChoice kAddressChoice = AddressChoice::FirstIPv4ElseLastIPv6;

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

// ---------------------------------------------------------------------------
// Print-type panel

namespace pt {
// Printable ASCII and the upper half of ISO Latin-1.
constexpr PTCharRange kLatin[] = {{0x20, 0x7e}, {0xa0, 0xff}};
constexpr int kLatinCount = sizeof kLatin / sizeof kLatin[0];

constexpr PTFieldTable kUserName = {1, 8, kLatin, kLatinCount, "Message43", "Message42"};
constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
constexpr PTFieldTable kDocumentName = {0, 12, kLatin, kLatinCount, "Message41", nullptr};
constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message60", nullptr};

// Item 4 is the mailbox, listed only when the PPD has ZRXMailBoxSettings.
constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                {"Job Type Secure", PTWindowKind::Secure},
                                {"Job Type Sample", PTWindowKind::Sample},
                                {"Job Type MBN", PTWindowKind::Mailbox}};
}  // namespace pt

constexpr PrintTypeEdition kPrintType = {
    pt::kMenu,
    4,
    /*availabilityRule=*/false,
    /*passcodeMinimumStart=*/0,
    "ZRMinDigitPasscode",
    "ZRPTPasswdLimit",
    /*passcodeOptionLast=*/true,
    PTWidthRule::Latin1,
    {&pt::kUserName, &pt::kUserName, &pt::kUserName02, &pt::kUserName, &pt::kUserName},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName02, &pt::kDocumentName, &pt::kDocumentName},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName02, &pt::kDocumentName, &pt::kDocumentName},
    &pt::kPasscode,
    {false, false, true, true, false},
    /*sharedBlocks=*/true,
    /*mailboxOwnDocumentNameKeys=*/false,
};

}  // namespace account_edition
