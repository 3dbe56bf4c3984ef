#pragma once
// Edition m15 of the account plug-in (accounting and print-type panels): the
// values that tell this build apart from the w15, k15 and b14 builds. The
// panel sources read nothing else.

#include "CommonSource/PDEPrintJBA/JBAWindowTables.h"
#include "CommonSource/PDEPrintJBA/ProductInfo.h"
#include "CommonSource/PDEPrintJBA/PrintTypeEdition.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"

// Print-settings key prefix, as a literal so key tables join it at compile time.
#define ZOR_ACCOUNT_KEY_PREFIX "com.zor.qet.printsettings."

namespace account_edition {

constexpr const char* kBundleIdentifier = "com.zor.m15.pde.Account";
constexpr const char* kAccountKind = "com.zor.m15.pde.AccountKind";
constexpr const char* kPrintTypeKind = "com.zor.m15.pde.PrintTypeKind";
constexpr const char* kKeyPrefix = ZOR_ACCOUNT_KEY_PREFIX;

// The RUV PDF-driver mode is never active in this edition: the offering
// hands NO to the panels and the accounting panel keeps no flag.
constexpr bool kKeepsRUVPDFDriverFlag = false;
// Whether the offering asks CheckLoadCondition before offering a panel.
constexpr bool kChecksLoadCondition = false;
// Whether a printed job also carries the print date and time.
constexpr bool kWritesPrintDateAndTime = false;

// The accounting panel's account-information list and case list (and with
// them the customised user prompt of ZRSelectID).
constexpr bool kHasAccountInfoLists = true;
// The accounting windows' control families, and the characters the user-ID
// and password fields take.
constexpr unsigned kJBAWindowFamilies = ZOR_PLUGIN_NS::kJBAAllFamilies;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAUserIDCharset = ZOR_PLUGIN_NS::JBACharset::UserID;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAPasswordCharset = ZOR_PLUGIN_NS::JBACharset::PasswordChars;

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
    {"Printer00", 4, "ZRPrintJBA_Printer00"}, {"Default03", 5, "ZRPrintJBA_Default03"},
    {"Default04", 6, "ZRPrintJBA_Default04"},
};
constexpr ProductInfo PTProductInfo[] = {
    {"Default00", 0, "ZRPrintType_Default00"}, {"Default01", 1, "ZRPrintType_Default01"},
    {"Default02", 2, "ZRPrintType_Default02"}, {"Default03", 3, "ZRPrintType_Default03"},
    {"Tessane00", 4, "ZRPrintType_Tessane00"},
};
static_assert(sizeof JBAProductInfo / sizeof JBAProductInfo[0] == 7, "accounting product table has 7 rows");
static_assert(sizeof PTProductInfo / sizeof PTProductInfo[0] == 5, "print-type product table has 5 rows");

// ---------------------------------------------------------------------------
// Print-type panel

namespace pt {
constexpr PTFieldTable kUserName = {1, 24, kPTJapanese, kPTJapaneseCount, "Message43", "Message42"};
constexpr PTFieldTable kUserName02 = {1, 8, kPTHalfWidthKana, kPTKanaCount, "Message43b", "Message42b"};
constexpr PTFieldTable kDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41", nullptr};
constexpr PTFieldTable kDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b", nullptr};
constexpr PTFieldTable kDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c", nullptr};
constexpr PTFieldTable kMailBoxDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41_m", nullptr};
constexpr PTFieldTable kMailBoxDocumentName02 = {0, 12, kPTHalfWidthKana, kPTKanaCount, "Message41b_m", nullptr};
constexpr PTFieldTable kMailBoxDocumentName03 = {0, 64, kPTJapanese, kPTJapaneseCount, "Message41c_m", nullptr};
constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message60", nullptr};

constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                {"Job Type Secure", PTWindowKind::Secure},
                                {"Job Type Sample", PTWindowKind::Sample},
                                {"Job Type Time", PTWindowKind::Delayed},
                                {"Job Type MBN", PTWindowKind::Mailbox}};
}  // namespace pt

constexpr PrintTypeEdition kPrintType = {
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

}  // namespace account_edition
