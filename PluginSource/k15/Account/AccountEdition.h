#pragma once
// Edition k15 of the account plug-in (accounting and print-type panels): the
// values that tell this build apart from the m15, w15 and b14 builds. The
// panel sources read nothing else.

#include "CommonSource/PDEPrintJBA/JBAWindowTables.h"
#include "CommonSource/PDEPrintJBA/PrintTypeEdition.h"
#include "CommonSource/PDEPrintJBA/ProductInfo.h"
// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"

// Print-settings key prefix, as a literal so key tables join it at compile time.
#define ZOR_ACCOUNT_KEY_PREFIX "com.zor.qam.printsettings."

namespace account_edition {

constexpr const char* kBundleIdentifier = "com.zor.k15.pde.Account";
constexpr const char* kAccountKind = "com.zor.k15.pde.AccountKind";
constexpr const char* kPrintTypeKind = "com.zor.k15.pde.PrintTypeKind";
constexpr const char* kKeyPrefix = ZOR_ACCOUNT_KEY_PREFIX;

// The panels are offered as in edition m15: no enabling switches, the RUV
// PDF-driver mode never on, no print date and time.
constexpr bool kKeepsRUVPDFDriverFlag = false;
constexpr bool kChecksLoadCondition = false;
constexpr bool kWritesPrintDateAndTime = false;

// No account-information or case list and no billing fields; the settings
// windows show the domain-name label without its field.
constexpr bool kHasAccountInfoLists = false;
constexpr unsigned kJBAWindowFamilies = ZOR_PLUGIN_NS::kJBAIdentity | ZOR_PLUGIN_NS::kJBADomainLabel |
                                        ZOR_PLUGIN_NS::kJBAAccount | ZOR_PLUGIN_NS::kJBABoxes |
                                        ZOR_PLUGIN_NS::kJBAInputExtra | ZOR_PLUGIN_NS::kJBAInputAuth;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAUserIDCharset = ZOR_PLUGIN_NS::JBACharset::UserID;
constexpr ZOR_PLUGIN_NS::JBACharset kJBAPasswordCharset = ZOR_PLUGIN_NS::JBACharset::PasswordChars;

// The account ID is a plain accounting field; the input window's
// authentication radio is a plain radio; the user ID and domain name are
// copied between plain and masked fields without billing fields; the
// keyboard order follows the format boxes.
constexpr bool kJBAPlainAccountIDField = true;
constexpr bool kJBATwoStateAuthRadio = false;
constexpr bool kJBAInputCopyNeedsBilling = false;
constexpr bool kJBAInputFocusFollowsFormatBoxes = true;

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
// Print-type panel: every setting on the panel, in one group box.

namespace pt {
constexpr PTFieldTable kUserName = {1, 24, kPTJapanese, kPTJapaneseCount, "Message43", "Message42"};
constexpr PTFieldTable kDocumentName = {0, 24, kPTJapanese, kPTJapaneseCount, "Message41", nullptr};
constexpr PTFieldTable kPasscode = {0, 12, kPTDigits, 1, "Message39", nullptr};

constexpr PTMenuItem kMenu[] = {{"Job Type None", PTWindowKind::None},
                                {"Job Type Secure", PTWindowKind::Secure},
                                {"Job Type Sample", PTWindowKind::Sample},
                                {"Job Type Time", PTWindowKind::Delayed}};
}  // namespace pt

constexpr PrintTypeEdition kPrintType = {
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

}  // namespace account_edition
