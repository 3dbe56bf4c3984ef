// Edition data of the m15 prefilter.
#include "CommonSource/FilterFrame/m15/EditionM15.h"

#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TextConvert.h"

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

const ScannerProfile kScannerM15 = {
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

FilterEdition MakeEditionM15() {
  FilterEdition e{};
  e.name = "m15";
  e.keyPrefix = "com.zor.qet.printsettings.";
  e.ywfprintfCollapsesPercent = false;
  e.writeJobModeLine = true;
  e.writeTrailer = true;
  e.jobCopy = true;
  e.handleSigpipe = true;
  e.clientHostLookup = true;
  e.jobInfoBlock = true;
  e.textMode = PrinterTextMode::ShiftJISPerCharacter;
  e.userNameScale = &userNameValidateDataScale;
  e.docuNameScale = &docuNameValidateDataScale;
  e.docuNameScaleProduct02 = &docuNameValidateDataScaleForProduct02;
  e.docuNameScaleProduct03 = &docuNameValidateDataScaleForProduct03;
  e.docNameLimitProduct02 = 12;
  e.docNameLimitProduct03 = 64;
  e.docNameLimitOther = 24;
  e.modelsWithComment = kModelsWithCommentM15;
  e.decompAttribute = "ZRPSDecompMode";
  e.featureTable = kFeatureTable;
  e.featureTableCount = kFeatureTableCount;
  e.scanner = kScannerM15;
  e.modules = &kModulesM15;
  e.utf8PrinterAttribute = "YWPrinterLanguageEncoding";
  e.codeSet = &kCodeSetM15;
  e.colorDefaultsFromPPD = true;
  return e;
}

}  // namespace

const FilterEdition kEditionM15 = MakeEditionM15();
