// Edition data of the b14 prefilter.
#include "CommonSource/FilterFrame/b14/EditionB14.h"

#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "PluginSource/b14/Edition.h"
#include "platform/text/Text.h"

namespace {

using zor::text::Encoding;

// "@PJL SET STRINGCODESET" by the PPD's ZRPrinterLanguageEncoding; a PPD
// without it is a Shift-JIS printer, another value gives no line.
const CodeSetName kCodeSetNamesB14[] = {
    {"UTF-8", "UTF8"},
    {"JIS83-RKSJ", "SJISX0208"},
    {"ISOLatin1", "HPROMAN8"},
    {nullptr, nullptr},
};
const CodeSetRule kCodeSetB14 = {
    "ZRPrinterLanguageEncoding",
    "@PJL SET STRINGCODESET=\"%s\"\n",
    "SJISX0208",
    kCodeSetNamesB14,
};

// User names valid in ISO Latin 1: the printable characters.
const ValidateDataScale kUserNameScaleLatin1 = {2, {{0x20, 0x7e}, {0xa0, 0xff}}, 0, {}};

// The encoding of every converted text, by the same attribute; Shift-JIS
// X0213 for any other value, without the attribute and without a PPD.
const TextEncodingName kTextEncodingsB14[] = {
    {"UTF-8", static_cast<int>(Encoding::UTF8), &userNameValidateDataScaleForUTF8},
    {"JIS83-RKSJ", static_cast<int>(Encoding::ShiftJISX0213), &userNameValidateDataScale},
    {"ISOLatin1", static_cast<int>(Encoding::ISOLatin1), &kUserNameScaleLatin1},
    {nullptr, 0, nullptr},
};
const TextEncodingRule kTextEncodingB14 = {
    "ZRPrinterLanguageEncoding",
    kTextEncodingsB14,
    static_cast<int>(Encoding::ShiftJISX0213),
    &userNameValidateDataScale,
};

// Every "%%EndProlog" takes the separator block; "showpage" ends a page;
// every page end is reported on every system; a cancellation stops after
// the page line and the stream still ends in 0x04.
constexpr ScannerProfile kScannerB14 = {
    /*endPrologFirstOnly*/ false,
    /*setPageDeviceEvent*/ false,
    /*countShowpage*/ true,
    /*reportEp*/ true,
    /*reportEndp*/ true,
    /*reportShowpage*/ true,
    /*pageLogNeedsModernSystem*/ false,
    /*cancelBeforeLine*/ false,
    /*eotAfterCancel*/ true,
    /*eotUnlessPresent*/ false,
    /*emptyJobNoEot*/ false,
};

}  // namespace

const FilterEdition kEditionB14 = {
    /*name*/ b14_edition::kCode,
    /*keyPrefix*/ b14_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ true,
    /*writeJobModeLine*/ false,
    /*writeTrailer*/ false,
    /*keepJobFile*/ false,
    /*handleSigpipe*/ false,
    /*clientHostLookup*/ false,
    /*jobInfoBlock*/ false,
    /*textMode*/ PrinterTextMode::WholeText,
    /*userNameScale*/ &userNameValidateDataScale,
    /*docuNameScale*/ &docuNameValidateDataScale,
    // Product types 2 and 3 both take names valid for type 2, at most 12 bytes.
    /*docuNameScaleProduct02*/ &docuNameValidateDataScaleForProduct02,
    /*docuNameScaleProduct03*/ &docuNameValidateDataScaleForProduct02,
    /*docNameLimitProduct02*/ 12,
    /*docNameLimitProduct03*/ 12,
    /*docNameLimitOther*/ 32,
    /*modelsWithComment*/ nullptr,
    /*decompAttribute*/ nullptr,
    /*featureTable*/ nullptr,
    /*featureTableCount*/ 0,
    /*featureKeywordPrefix*/ nullptr,
    /*scanner*/ kScannerB14,
    /*modules*/ &kModulesB14,
    /*tables*/ {&kTicketsB14, nullptr, &kPJLTablesB14},
    /*utf8PrinterAttribute*/ nullptr,
    /*codeSet*/ &kCodeSetB14,
    /*colorDefaultsFromPPD*/ false,
    /*templateLineSize*/ 0,
    /*decompFirstFeatureLine*/ nullptr,
    /*decompNoPageLines*/ false,
    /*exactAttributeNames*/ true,
    /*wholeText*/ &kTextEncodingB14,
    /*singlePercentFeatureComments*/ true,
    /*docNameByteLimit*/ 32,
};
