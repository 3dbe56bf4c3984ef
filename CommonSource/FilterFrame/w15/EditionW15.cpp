// Edition data of the w15 prefilter.
#include "CommonSource/FilterFrame/w15/EditionW15.h"

#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TextConvert.h"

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

const ScannerProfile kScannerW15 = {
    /*evBeginProlog*/ kEventBeginProlog,
    /*evEndProlog*/ kEventEndProlog,
    /*endPrologFirstOnly*/ true,
    /*evEndSetup*/ kEventEndSetup,
    /*evSetPageDevice*/ kEventSetPageDevice,
    /*evBp*/ kEventBp,
    /*evEndPageSetup*/ kEventEndPageSetup,
    /*evEp*/ kEventEp,
    /*evEndp*/ kEventEndp,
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

FilterEdition MakeEditionW15() {
  FilterEdition e{};
  e.name = "w15";
  e.keyPrefix = "com.zor.qoh.printsettings.";
  e.ywfprintfCollapsesPercent = true;
  e.writeJobModeLine = true;
  e.writeTrailer = true;
  e.jobCopy = true;
  e.handleSigpipe = true;
  e.clientHostLookup = true;
  e.jobInfoBlock = true;
  e.textMode = PrinterTextMode::UTF8;
  e.userNameScale = &kUserNameScaleW15;
  e.docuNameScale = &kDocuNameScaleW15;
  e.docuNameScaleProduct02 = &docuNameValidateDataScaleForProduct02;
  e.docuNameScaleProduct03 = &docuNameValidateDataScaleForProduct03;
  e.docNameLimitProduct02 = 12;
  e.docNameLimitProduct03 = 64;
  e.docNameLimitOther = 12;
  e.modelsWithComment = kModelsWithCommentW15;
  e.decompAttribute = "ZRPSDecompMode";
  e.featureTable = kFeatureTable;
  e.featureTableCount = kFeatureTableCount;
  e.scanner = kScannerW15;
  e.modules = &kModulesW15;
  e.codeSet = &kCodeSetW15;
  return e;
}

}  // namespace

const FilterEdition kEditionW15 = MakeEditionW15();
