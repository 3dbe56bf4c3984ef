#pragma once
// Edition m15 of the account plug-in (accounting and print-type panels): the
// values that tell this edition apart from w15, k15 and b14, as the record
// its principal object hands to the panel code (account::AccountEdition).

#include "CommonSource/PDEPrintJBA/AccountEditionRecord.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
// The edition's key prefix, code and bundle-identifier stem (m15_edition).
#include "PluginSource/m15/Edition.h"

namespace account_edition {
using namespace account;

// Product tables: product name of the enabling value, product type, nib.
inline constexpr ProductInfo JBAProductInfo[] = {
    {"Default00", 0, "ZRPrintJBA_Default00"}, {"Default01", 1, "ZRPrintJBA_Default01"},
    {"Default02", 2, "ZRPrintJBA_Default02"}, {"Tessane00", 3, "ZRPrintJBA_Tessane00"},
    {"Printer00", 4, "ZRPrintJBA_Printer00"}, {"Default03", 5, "ZRPrintJBA_Default03"},
    {"Default04", 6, "ZRPrintJBA_Default04"},
};
inline constexpr ProductInfo PTProductInfo[] = {
    {"Default00", 0, "ZRPrintType_Default00"}, {"Default01", 1, "ZRPrintType_Default01"},
    {"Default02", 2, "ZRPrintType_Default02"}, {"Default03", 3, "ZRPrintType_Default03"},
    {"Tessane00", 4, "ZRPrintType_Tessane00"},
};
static_assert(sizeof JBAProductInfo / sizeof JBAProductInfo[0] == 7, "accounting product table has 7 rows");
static_assert(sizeof PTProductInfo / sizeof PTProductInfo[0] == 5, "print-type product table has 5 rows");

// ---------------------------------------------------------------------------
// Print-type panel

namespace pt {
inline constexpr PTFieldTable kUserName = {1, 24, kPTJapanese, kPTJapaneseCount, "Message43", "Message42"};
inline constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
inline constexpr PTFieldTable kDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41", nullptr};
inline constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
inline constexpr PTFieldTable kDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41_m", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b_m", nullptr};
inline constexpr PTFieldTable kMailBoxDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c_m", nullptr};
inline constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message60", nullptr};

inline constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                       {"Job Type Secure", PTWindowKind::Secure},
                                       {"Job Type Sample", PTWindowKind::Sample},
                                       {"Job Type Time", PTWindowKind::Delayed},
                                       {"Job Type MBN", PTWindowKind::Mailbox}};
}  // namespace pt

inline constexpr PrintTypeEdition kPrintType = {
    pt::kMenu,
    5,
    /*availabilityRule=*/true,
    /*passcodeMinimumStart=*/0,
    "ZRMinDigitPasscode",
    /*passcodeMinimumAttribute=*/nullptr,
    /*passcodeOptionLast=*/false,
    PTWidthRule::ShiftJIS,
    {&pt::kUserName, &pt::kUserName, &pt::kUserName02, &pt::kUserName, &pt::kUserName},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName02, &pt::kDocumentName03, &pt::kDocumentName},
    {&pt::kMailBoxDocumentName, &pt::kMailBoxDocumentName, &pt::kMailBoxDocumentName02,
     &pt::kMailBoxDocumentName03, &pt::kMailBoxDocumentName},
    &pt::kPasscode,
    {false, false, true, false, true},
    /*sharedBlocks=*/true,
    /*mailboxOwnDocumentNameKeys=*/true,
};

inline constexpr AccountEdition kEdition = [] {
  AccountEdition e;
  e.libraryForm = library_edition::kLibraryForm;
  e.bundleIdentifier = ZOR_M15_BUNDLE_STEM "Account";
  e.accountKind = ZOR_M15_BUNDLE_STEM "AccountKind";
  e.printTypeKind = ZOR_M15_BUNDLE_STEM "PrintTypeKind";
  e.keyPrefix = m15_edition::kKeyPrefix;
  // The RUV PDF-driver mode is never active, no load condition is asked,
  // no print date and time.
  e.keepsRUVPDFDriverFlag = false;
  e.checksLoadCondition = false;
  e.writesPrintDateAndTime = false;
  // The account-information and case lists; every window control family.
  e.hasAccountInfoLists = true;
  e.jbaWindowFamilies = kJBAAllFamilies;
  e.jbaUserIDCharset = JBACharset::UserID;
  e.jbaPasswordCharset = JBACharset::PasswordChars;
  e.jbaProducts = JBAProductInfo;
  e.ptProducts = PTProductInfo;
  e.printType = kPrintType;
  return e;
}();

}  // namespace account_edition
