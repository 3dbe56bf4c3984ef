// Edition data of the w15 prefilter.
#include "CommonSource/FilterFrame/w15/EditionW15.h"

#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/FrameModules.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "PluginSource/w15/Edition.h"

namespace {

// User and document names: printable ASCII only, no double-byte ranges.
const ValidateDataScale kUserNameScaleW15 = {1, {{0x20, 0x7e}}, 0, {}};
const ValidateDataScale kDocuNameScaleW15 = {1, {{0x20, 0x7e}}, 0, {}};

// "@PJL SET STRINGCODESET" by the PPD's ZRPrinterLanguageEncoding; a PPD
// without it is a Shift-JIS printer.
const CodeSetName kCodeSetNamesW15[] = {
    {"UTF-8", "UTF8"},
    {"JIS83-RKSJ", "SJISX0208"},
    {"ISOLatin1", "HPROMAN8"},
    {nullptr, nullptr},
};
const CodeSetRule kCodeSetW15 = {
    "ZRPrinterLanguageEncoding",
    "@PJL SET STRINGCODESET=\"%s\"\n",
    "SJISX0208",
    kCodeSetNamesW15,
};

// Printer models (codes in PCFileName) that take the job-information block
// although their PPD names no printer-language encoding; a product-line
// setting, null-terminated.
const char* const kModelsWithCommentW15[] = {
    "ZW15C01", "ZW15C02", nullptr,
};

constexpr ScannerProfile kScannerW15 = {
    /*endPrologFirstOnly*/ true,
    /*setPageDeviceEvent*/ true,
    /*countShowpage*/ false,
    /*reportEp*/ true,
    /*reportEndp*/ false,
    /*reportShowpage*/ false,
    /*pageLogNeedsModernSystem*/ true,
    /*cancelBeforeLine*/ true,
    /*eotAfterCancel*/ false,
    /*eotUnlessPresent*/ false,
    /*emptyJobNoEot*/ false,
};

}  // namespace

const FilterEdition kEditionW15 = {
    /*name*/ w15_edition::kCode,
    /*keyPrefix*/ w15_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ true,
    /*writeJobModeLine*/ true,
    /*writeTrailer*/ true,
    /*keepJobFile*/ true,
    /*handleSigpipe*/ true,
    /*clientHostLookup*/ true,
    /*jobInfoBlock*/ true,
    /*textMode*/ PrinterTextMode::UTF8,
    /*userNameScale*/ &kUserNameScaleW15,
    /*docuNameScale*/ &kDocuNameScaleW15,
    /*docuNameScaleProduct02*/ &docuNameValidateDataScaleForProduct02,
    /*docuNameScaleProduct03*/ &docuNameValidateDataScaleForProduct03,
    /*docNameLimitProduct02*/ 12,
    /*docNameLimitProduct03*/ 64,
    /*docNameLimitOther*/ 12,
    /*modelsWithComment*/ kModelsWithCommentW15,
    /*decompAttribute*/ "ZRPSDecompMode",
    /*featureTable*/ kFeatureTable,
    /*featureTableCount*/ kFeatureTableCount,
    /*featureKeywordPrefix*/ "ZR",
    /*scanner*/ kScannerW15,
    /*modules*/ &kFrameModules,
    /*tables*/ {&kTicketsW15, nullptr, &kPJLTablesW15},
    /*utf8PrinterAttribute*/ nullptr,
    /*codeSet*/ &kCodeSetW15,
};
