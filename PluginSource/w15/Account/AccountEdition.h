#pragma once
// Edition w15 of the account plug-in (accounting and print-type panels): the
// values that tell this build apart from the m15, k15 and b14 builds. The
// panel sources read nothing else.

#include "CommonSource/PDEPrintJBA/JBAWindowTables.h"
#include "CommonSource/PDEPrintJBA/PrintTypeEdition.h"
#include "CommonSource/PDEPrintJBA/ProductInfo.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"

// Print-settings key prefix, as a literal so key tables join it at compile time.
#define ZOR_ACCOUNT_KEY_PREFIX "com.zor.qoh.printsettings."

namespace account_edition {

constexpr const char* kBundleIdentifier = "com.zor.w15.pde.Account";
constexpr const char* kAccountKind = "com.zor.w15.pde.AccountKind";
constexpr const char* kPrintTypeKind = "com.zor.w15.pde.PrintTypeKind";
constexpr const char* kKeyPrefix = ZOR_ACCOUNT_KEY_PREFIX;

// ZRDeviceModel "Tessane" turns the RUV PDF-driver mode of both panels on.
constexpr bool kKeepsRUVPDFDriverFlag = true;
// ZRXEnableAccounting / ZRXEnablePrintType "False" suppress their panel.
constexpr bool kChecksLoadCondition = true;
// Every printed job carries the print date and time.
constexpr bool kWritesPrintDateAndTime = true;

// No account-information or case list; the windows keep the user identity
// and the print-time choice only, in printable ASCII.
constexpr bool kHasAccountInfoLists = false;
constexpr unsigned kJBAWindowFamilies = ZOR_PLUGIN_NS::kJBAIdentity;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAUserIDCharset = ZOR_PLUGIN_NS::JBACharset::PrintableASCII;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAPasswordCharset = ZOR_PLUGIN_NS::JBACharset::PrintableASCII;

// Window classes and rules that differ between editions: the account-ID
// field with its empty-output rule, the input window's two-state
// authentication radio, the copy between plain and masked input fields only
// when the billing fields exist, and the input window's keyboard order.
constexpr bool kJBAPlainAccountIDField = false;
constexpr bool kJBATwoStateAuthRadio = true;
constexpr bool kJBAInputCopyNeedsBilling = true;
constexpr bool kJBAInputFocusFollowsFormatBoxes = false;

// Product tables: product name of the enabling value, product type, nib.
constexpr ProductInfo JBAProductInfo[] = {
    {"Default00", 0, "ZRPrintJBA_Default00"}, {"Default01", 1, "ZRPrintJBA_Default01"},
    {"Default02", 2, "ZRPrintJBA_Default02"}, {"Tessane00", 3, "ZRPrintJBA_Tessane00"},
    {"Printer00", 4, "ZRPrintJBA_Printer00"},
};
constexpr ProductInfo PTProductInfo[] = {
    {"Default00", 0, "ZRPrintType_Default00"}, {"Default01", 1, "ZRPrintType_Default01"},
    {"Default02", 2, "ZRPrintType_Default02"}, {"Default03", 3, "ZRPrintType_Default03"},
    {"Tessane00", 4, "ZRPrintType_Tessane00"},
};
static_assert(sizeof JBAProductInfo / sizeof JBAProductInfo[0] == 5, "accounting product table has 5 rows");
static_assert(sizeof PTProductInfo / sizeof PTProductInfo[0] == 5, "print-type product table has 5 rows");

// ---------------------------------------------------------------------------
// Print-type panel

namespace pt {
// Printable ASCII, no-break space, copyright sign, trade mark sign,
// ellipsis, U+F87F and half-width katakana: what the w15 name fields of
// product types 0, 1 and 3 take (no accented letters).
constexpr PTCharRange kWestern[] = {{0x20, 0x7e},     {0xa0, 0xa0},     {0xa9, 0xa9},    {0x2122, 0x2122},
                                    {0x2026, 0x2026}, {0xf87f, 0xf87f}, {0xff61, 0xff9f}};
constexpr PTCharRange kASCII[] = {{0x20, 0x7e}};
constexpr int kWesternCount = sizeof kWestern / sizeof kWestern[0];

constexpr PTFieldTable kUserName = {1, 8, kWestern, kWesternCount, "Message43", "Message42"};
constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
constexpr PTFieldTable kUserName04 = {1, 8, kASCII, 1, "Message43c", "Message43c"};
constexpr PTFieldTable kDocumentName = {0, 12, kWestern, kWesternCount, "Message41", nullptr};
constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
constexpr PTFieldTable kDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c", nullptr};
constexpr PTFieldTable kDocumentName04 = {0, 12, kASCII, 1, "Message41b_o", nullptr};
constexpr PTFieldTable kMailBoxDocumentName = {0, 12, kWestern, kWesternCount, "Message41_m", nullptr};
constexpr PTFieldTable kMailBoxDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b_m", nullptr};
constexpr PTFieldTable kMailBoxDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c_m", nullptr};
constexpr PTFieldTable kPasscode = {1, 12, kPTDigits, 1, "Message60", nullptr};

// Three print types: the delayed and mailbox windows exist but no item
// opens them.
constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                {"Job Type Secure", PTWindowKind::Secure},
                                {"Job Type Sample", PTWindowKind::Sample}};
}  // namespace pt

constexpr PrintTypeEdition kPrintType = {
    pt::kMenu,
    3,
    /*availabilityRule=*/true,
    /*passcodeMinimumStart=*/1,
    "ZRPTPasswdLimit",
    /*passcodeMinimumAttribute=*/"ZRPTPasswdLimit",
    /*passcodeOptionLast=*/false,
    PTWidthRule::Latin1,
    {&pt::kUserName, &pt::kUserName, &pt::kUserName02, &pt::kUserName, &pt::kUserName04},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName02, &pt::kDocumentName03, &pt::kDocumentName04},
    {&pt::kMailBoxDocumentName, &pt::kMailBoxDocumentName, &pt::kMailBoxDocumentName02,
     &pt::kMailBoxDocumentName03, &pt::kDocumentName04},
    &pt::kPasscode,
    {false, false, true, false, true},
    /*sharedBlocks=*/true,
    /*mailboxOwnDocumentNameKeys=*/true,
};

}  // namespace account_edition
