// Edition data of the k15 prefilter.
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/FrameModules.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "PluginSource/k15/Edition.h"

// Printer models (codes found in a PPD's PCFileName) that take the
// job-information block although their PPD names no printer-language
// encoding. A setting of the product line; the list is null-terminated and
// holds at most 64 codes.
static const char* const kModelsWithCommentK15[] = {
    "ZK15C01", "ZK15C02", "ZK15M01", nullptr,
};

constexpr ScannerProfile kScannerK15 = {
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

const FilterEdition kEditionK15 = {
    /*name*/ k15_edition::kCode,
    /*keyPrefix*/ k15_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ true,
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
    /*modelsWithComment*/ kModelsWithCommentK15,
    /*decompAttribute*/ "ZRPSDecompMode",
    /*featureTable*/ kFeatureTable,
    /*featureTableCount*/ kFeatureTableCount,
    /*featureKeywordPrefix*/ "ZR",
    /*scanner*/ kScannerK15,
    /*modules*/ &kFrameModules,
    /*tables*/ {&kTicketsK15, nullptr, &kPJLTablesK15},
};
