#pragma once
// Edition w15 of the account plug-in (accounting and print-type panels): the
// values that tell this edition apart from m15, k15 and b14, as the record
// its principal object hands to the panel code (account::AccountEdition).

#include "CommonSource/PDEPrintJBA/AccountEditionRecord.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
// The edition's key prefix, code and bundle-identifier stem (w15_edition).
#include "PluginSource/w15/Edition.h"

namespace account_edition {
using namespace account;

// Product tables: product name of the enabling value, product type, nib.
inline constexpr ProductInfo JBAProductInfo[] = {
    {"Default00", 0, "ZRPrintJBA_Default00"}, {"Default01", 1, "ZRPrintJBA_Default01"},
    {"Default02", 2, "ZRPrintJBA_Default02"}, {"Tessane00", 3, "ZRPrintJBA_Tessane00"},
    {"Printer00", 4, "ZRPrintJBA_Printer00"},
};
inline constexpr ProductInfo PTProductInfo[] = {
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
inline constexpr PTCharRange kWestern[] = {{0x20, 0x7e},     {0xa0, 0xa0},     {0xa9, 0xa9},    {0x2122, 0x2122},
                                           {0x2026, 0x2026}, {0xf87f, 0xf87f}, {0xff61, 0xff9f}};
inline constexpr PTCharRange kASCII[] = {{0x20, 0x7e}};
constexpr int kWesternCount = sizeof kWestern / sizeof kWestern[0];

inline constexpr PTFieldTable kUserName = {1, 8, kWestern, kWesternCount, "Message43", "Message42"};
inline constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
inline constexpr PTFieldTable kUserName04 = {1, 8, kASCII, 1, "Message43c", "Message43c"};
inline constexpr PTFieldTable kDocumentName = {0, 12, kWestern, kWesternCount, "Message41", nullptr};
inline constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
inline constexpr PTFieldTable kDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c", nullptr};
inline constexpr PTFieldTable kDocumentName04 = {0, 12, kASCII, 1, "Message41b_o", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName = {0, 12, kWestern, kWesternCount, "Message41_m", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b_m", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c_m", nullptr};
inline constexpr PTFieldTable kPasscode = {1, 12, kPTDigits, 1, "Message60", nullptr};

// Three print types: the delayed and mailbox windows exist but no item
// opens them.
inline constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                       {"Job Type Secure", PTWindowKind::Secure},
                                       {"Job Type Sample", PTWindowKind::Sample}};
}  // namespace pt

inline constexpr PrintTypeEdition kPrintType = {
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

inline constexpr AccountEdition kEdition = [] {
  AccountEdition e;
  e.libraryForm = library_edition::kLibraryForm;
  e.bundleIdentifier = ZOR_W15_BUNDLE_STEM "Account";
  e.accountKind = ZOR_W15_BUNDLE_STEM "AccountKind";
  e.printTypeKind = ZOR_W15_BUNDLE_STEM "PrintTypeKind";
  e.keyPrefix = w15_edition::kKeyPrefix;
  // ZRDeviceModel "Tessane" turns the RUV PDF-driver mode of both panels
  // on; ZRXEnableAccounting / ZRXEnablePrintType "False" suppress their
  // panel; every printed job carries the print date and time.
  e.keepsRUVPDFDriverFlag = true;
  e.checksLoadCondition = true;
  e.writesPrintDateAndTime = true;
  // No account-information or case list; the windows keep the user
  // identity and the print-time choice only, in printable ASCII.
  e.hasAccountInfoLists = false;
  e.jbaWindowFamilies = kJBAIdentity;
  e.jbaUserIDCharset = JBACharset::PrintableASCII;
  e.jbaPasswordCharset = JBACharset::PrintableASCII;
  e.jbaProducts = JBAProductInfo;
  e.ptProducts = PTProductInfo;
  e.printType = kPrintType;
  return e;
}();

}  // namespace account_edition
