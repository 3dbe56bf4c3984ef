#pragma once
// Edition b14 of the account plug-in (accounting and print-type panels):
// the earlier generation, built on the b14 form of the control library; its
// values, as the record its principal object hands to the panel code
// (account::AccountEdition).

#include "CommonSource/PDEPrintJBA/AccountEditionRecord.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
// The edition's key prefix, code and bundle-identifier stem (b14_edition).
#include "PluginSource/b14/Edition.h"

namespace account_edition {
using namespace account;

// Product tables: product name of the enabling value, product type, nib.
inline constexpr ProductInfo JBAProductInfo[] = {
    {"Default00", 0, "ZRPrintJBA_Default00"},
    {"Default01", 1, "ZRPrintJBA_Default01"},
    {"Tessane00", 2, "ZRPrintJBA_Tessane00"},
};
inline constexpr ProductInfo PTProductInfo[] = {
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
inline constexpr PTCharRange kLatin[] = {{0x20, 0x7e}, {0xa0, 0xff}};
constexpr int kLatinCount = sizeof kLatin / sizeof kLatin[0];

inline constexpr PTFieldTable kUserName = {1, 8, kLatin, kLatinCount, "Message43", "Message42"};
inline constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
inline constexpr PTFieldTable kDocumentName = {0, 12, kLatin, kLatinCount, "Message41", nullptr};
inline constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
inline constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message60", nullptr};

// Item 4 is the mailbox, listed only when the PPD has ZRXMailBoxSettings.
inline constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                       {"Job Type Secure", PTWindowKind::Secure},
                                       {"Job Type Sample", PTWindowKind::Sample},
                                       {"Job Type MBN", PTWindowKind::Mailbox}};
}  // namespace pt

inline constexpr PrintTypeEdition kPrintType = {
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

inline constexpr AccountEdition kEdition = [] {
  AccountEdition e;
  e.libraryForm = library_edition::kLibraryForm;
  e.bundleIdentifier = ZOR_B14_BUNDLE_STEM "Account";
  e.accountKind = ZOR_B14_BUNDLE_STEM "AccountKind";
  e.printTypeKind = ZOR_B14_BUNDLE_STEM "PrintTypeKind";
  e.keyPrefix = b14_edition::kKeyPrefix;
  // No RUV PDF-driver mode and no load condition in this generation; a
  // printed job also carries the print date and time.
  e.keepsRUVPDFDriverFlag = false;
  e.checksLoadCondition = false;
  e.writesPrintDateAndTime = true;
  // No account-information or case list (nor the ZRSelectID prompt). The
  // accounting windows: the identity controls, the account-ID label and the
  // input window's billing password (the nib holds no other view of those
  // families); user IDs and passwords in printable ASCII.
  e.hasAccountInfoLists = false;
  e.jbaWindowFamilies = kJBAIdentity | kJBABilling | kJBAAccount;
  e.jbaUserIDCharset = JBACharset::PrintableASCII;
  e.jbaPasswordCharset = JBACharset::PrintableASCII;
  e.earlierGeneration = true;
  e.addressChoice = AddressChoice::FirstIPv4ElseLastIPv6;
  e.jbaProducts = JBAProductInfo;
  e.ptProducts = PTProductInfo;
  e.printType = kPrintType;
  return e;
}();

}  // namespace account_edition
