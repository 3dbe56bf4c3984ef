// Edition data of the m15 prefilter.
#include "CommonSource/FilterFrame/m15/EditionM15.h"

#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/FrameModules.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "PluginSource/m15/Edition.h"

namespace {

// "@PJL SET STRINGCODESET=UTF8" (no quotes) for a UTF-8 printer only.
const CodeSetName kCodeSetNamesM15[] = {
    {"UTF-8", "UTF8"},
    {nullptr, nullptr},
};
const CodeSetRule kCodeSetM15 = {
    "YWPrinterLanguageEncoding",
    "@PJL SET STRINGCODESET=%s\n",
    nullptr,
    kCodeSetNamesM15,
};

// Printer models (codes in PCFileName) that take the job-information block
// although their PPD names no printer-language encoding; a product-line
// setting, null-terminated.
const char* const kModelsWithCommentM15[] = {
    "ZM15C01", "ZM15C02", "ZM15M01", nullptr,
};

constexpr ScannerProfile kScannerM15 = {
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

const FilterEdition kEditionM15 = {
    /*name*/ m15_edition::kCode,
    /*keyPrefix*/ m15_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ false,
    /*writeJobModeLine*/ true,
    /*writeTrailer*/ true,
    /*keepJobFile*/ true,
    /*handleSigpipe*/ true,
    /*clientHostLookup*/ true,
    /*jobInfoBlock*/ true,
    /*textMode*/ PrinterTextMode::ShiftJISPerCharacter,
    /*userNameScale*/ &userNameValidateDataScale,
    /*docuNameScale*/ &docuNameValidateDataScale,
    /*docuNameScaleProduct02*/ &docuNameValidateDataScaleForProduct02,
    /*docuNameScaleProduct03*/ &docuNameValidateDataScaleForProduct03,
    /*docNameLimitProduct02*/ 12,
    /*docNameLimitProduct03*/ 64,
    /*docNameLimitOther*/ 24,
    /*modelsWithComment*/ kModelsWithCommentM15,
    /*decompAttribute*/ "ZRPSDecompMode",
    /*featureTable*/ kFeatureTable,
    /*featureTableCount*/ kFeatureTableCount,
    /*featureKeywordPrefix*/ "ZR",
    /*scanner*/ kScannerM15,
    /*modules*/ &kFrameModules,
    /*tables*/ {&kTicketsM15, &kTicketsM15ForUTF8, &kPJLTablesM15},
    /*utf8PrinterAttribute*/ "YWPrinterLanguageEncoding",
    /*codeSet*/ &kCodeSetM15,
    /*colorDefaultsFromPPD*/ true,
};
