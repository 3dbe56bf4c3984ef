#pragma once
// Edition k15 of the account plug-in (accounting and print-type panels): the
// values that tell this edition apart from m15, w15 and b14, as the record
// its principal object hands to the panel code (account::AccountEdition).

#include "CommonSource/PDEPrintJBA/AccountEditionRecord.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
// The edition's key prefix, code and bundle-identifier stem (k15_edition).
#include "PluginSource/k15/Edition.h"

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
// Print-type panel: every setting on the panel, in one group box.

namespace pt {
inline constexpr PTFieldTable kUserName = {1, 24, kPTJapanese, kPTJapaneseCount, "Message43", "Message42"};
inline constexpr PTFieldTable kDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41", nullptr};
inline constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message39", nullptr};

inline constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                       {"Job Type Secure", PTWindowKind::Secure},
                                       {"Job Type Sample", PTWindowKind::Sample},
                                       {"Job Type Time", PTWindowKind::Delayed}};
}  // namespace pt

inline constexpr PrintTypeEdition kPrintType = {
    pt::kMenu,
    4,
    /*availabilityRule=*/false,
    /*passcodeMinimumStart=*/0,
    /*passcodeMinimumOption=*/nullptr,
    /*passcodeMinimumAttribute=*/nullptr,
    /*passcodeOptionLast=*/false,
    PTWidthRule::ShiftJIS,
    {&pt::kUserName, &pt::kUserName, &pt::kUserName, &pt::kUserName, &pt::kUserName},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName},
    {&pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName, &pt::kDocumentName},
    &pt::kPasscode,
    {false, false, false, false, false},
    /*sharedBlocks=*/false,
    /*mailboxOwnDocumentNameKeys=*/false,
    /*controlsOnPanel=*/true,
};

inline constexpr AccountEdition kEdition = [] {
  AccountEdition e;
  e.libraryForm = library_edition::kLibraryForm;
  e.bundleIdentifier = ZOR_K15_BUNDLE_STEM "Account";
  e.accountKind = ZOR_K15_BUNDLE_STEM "AccountKind";
  e.printTypeKind = ZOR_K15_BUNDLE_STEM "PrintTypeKind";
  e.keyPrefix = k15_edition::kKeyPrefix;
  // The panels are offered as in edition m15: no enabling switches, the
  // RUV PDF-driver mode never on, no print date and time.
  e.keepsRUVPDFDriverFlag = false;
  e.checksLoadCondition = false;
  e.writesPrintDateAndTime = false;
  // No account-information or case list and no billing fields; the
  // settings windows show the domain-name label without its field.
  e.hasAccountInfoLists = false;
  e.jbaWindowFamilies = kJBAIdentity | kJBADomainLabel | kJBAAccount | kJBABoxes | kJBAInputExtra | kJBAInputAuth;
  e.jbaUserIDCharset = JBACharset::UserID;
  e.jbaPasswordCharset = JBACharset::PasswordChars;
  // The account ID is a plain accounting field; the input window's
  // authentication radio is a plain radio; the user ID and domain name are
  // copied between plain and masked fields without billing fields; the
  // keyboard order follows the format boxes.
  e.jbaPlainAccountIDField = true;
  e.jbaTwoStateAuthRadio = false;
  e.jbaInputCopyNeedsBilling = false;
  e.jbaInputFocusFollowsFormatBoxes = true;
  e.jbaProducts = JBAProductInfo;
  e.ptProducts = PTProductInfo;
  e.printType = kPrintType;
  return e;
}();

}  // namespace account_edition
