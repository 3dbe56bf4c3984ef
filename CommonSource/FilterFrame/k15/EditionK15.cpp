// Edition data of the k15 prefilter.
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"

#define JOBATTR(a) "@PJL SET JOBATTR=\"@" a "\"\n"
#define DENSITY(kw, attr)                                                      \
  {kw, "-3", JOBATTR(attr "=0")}, {kw, "-2", JOBATTR(attr "=1")},              \
      {kw, "-1", JOBATTR(attr "=2")}, {kw, "0", JOBATTR(attr "=3")},           \
      {kw, "+1", JOBATTR(attr "=4")}, {kw, "+2", JOBATTR(attr "=5")},          \
      {kw, "+3", JOBATTR(attr "=6")}

// Printer features that the job's "%%BeginFeature:" lines set, as PJL
// (decomposition mode).
const FeaturePJLRow kFeatureTableK15[] = {
    {"ZRSetTrapMode", "False", JOBATTR("TRAP=OFF")},
    {"ZRSetTrapMode", "True", JOBATTR("TRAP=ON")},
    {"ZRLetterHeadDuplexMode", "DupAuto", JOBATTR("DDPM=AUTO")},
    {"ZRLetterHeadDuplexMode", "DupOff", JOBATTR("DDPM=OFF")},
    {"ZRLetterHeadDuplexMode", "DupOn", JOBATTR("DDPM=ON")},
    {"ZRGrayBalance", "True", JOBATTR("GRGU=TEXTGRAPHICS")},
    {"ZRGrayBalance", "False", JOBATTR("GRGU=OFF")},
    {"ZROutputMode", "HighSpeed", "@PJL SET BITSPERPIXEL=1\n"},
    {"ZROutputMode", "Standard", "@PJL SET BITSPERPIXEL=8\n"},
    {"ZRBrightness", "Bright5", JOBATTR("PSBR=5")},
    {"ZRBrightness", "Bright4", JOBATTR("PSBR=4")},
    {"ZRBrightness", "Bright3", JOBATTR("PSBR=3")},
    {"ZRBrightness", "Bright2", JOBATTR("PSBR=2")},
    {"ZRBrightness", "Bright1", JOBATTR("PSBR=1")},
    {"ZRBrightness", "Normal", JOBATTR("PSBR=0")},
    {"ZRBrightness", "Dark5", JOBATTR("PSBR=-5")},
    {"ZRBrightness", "Dark4", JOBATTR("PSBR=-4")},
    {"ZRBrightness", "Dark3", JOBATTR("PSBR=-3")},
    {"ZRBrightness", "Dark2", JOBATTR("PSBR=-2")},
    {"ZRBrightness", "Dark1", JOBATTR("PSBR=-1")},
    {"ZRRGBInputProfile", "SRGB", JOBATTR("RGBP=SRGB")},
    {"ZRRGBInputProfile", "AdobeRGB", JOBATTR("RGBP=ADOBERGB")},
    {"ZRRGBBCorrection", "Off", JOBATTR("RGBG=OFF")},
    {"ZRRGBBCorrection", "Lightest", JOBATTR("RGBG=LIGHTEST")},
    {"ZRRGBBCorrection", "Light", JOBATTR("RGBG=LIGHT")},
    {"ZRRGBBCorrection", "Standard", JOBATTR("RGBG=STANDARD")},
    {"ZRRGBBCorrection", "Dark", JOBATTR("RGBG=DARK")},
    {"ZRRGBBCorrection", "Darkest", JOBATTR("RGBG=DARKEST")},
    {"Smoothing", "True", "@PJL SET RET=ON\n"},
    {"Smoothing", "False", "@PJL SET RET=OFF\n"},
    {"ZRTonerSaver", "False", "@PJL SET ECONOMODE=OFF\n"},
    {"ZRTonerSaver", "True", "@PJL SET ECONOMODE=ON\n"},
    {"ZRTonerSaver", "Mode1", "@PJL SET ECONOMODE=MODE1\n"},
    {"ZRTonerSaver", "Mode2", "@PJL SET ECONOMODE=MODE2\n"},
    {"ZRTonerSaver", "Mode3", "@PJL SET ECONOMODE=MODE3\n"},
    {"ZRSaveBlankSheet", "False", JOBATTR("SBKP=OFF")},
    {"ZRSaveBlankSheet", "True", JOBATTR("SBKP=ON")},
    {"ZRMonochromePriority", "False", JOBATTR("BSPM=OFF")},
    {"ZRMonochromePriority", "True", JOBATTR("BSPM=ON")},
    DENSITY("ZRColorDensityCyanLow", "AJCL"),
    DENSITY("ZRColorDensityCyanMid", "AJCM"),
    DENSITY("ZRColorDensityCyanHigh", "AJCH"),
    DENSITY("ZRColorDensityMagentaLow", "AJML"),
    DENSITY("ZRColorDensityMagentaMid", "AJMM"),
    DENSITY("ZRColorDensityMagentaHigh", "AJMH"),
    DENSITY("ZRColorDensityYellowLow", "AJYL"),
    DENSITY("ZRColorDensityYellowMid", "AJYM"),
    DENSITY("ZRColorDensityYellowHigh", "AJYH"),
    DENSITY("ZRColorDensityBlackLow", "AJKL"),
    DENSITY("ZRColorDensityBlackMid", "AJKM"),
    DENSITY("ZRColorDensityBlackHigh", "AJKH"),
};
const size_t kFeatureTableK15Count = sizeof(kFeatureTableK15) / sizeof(kFeatureTableK15[0]);
static_assert(sizeof(kFeatureTableK15) / sizeof(kFeatureTableK15[0]) == 123,
              "the k15 feature table has 123 rows");

// Printer models (codes found in a PPD's PCFileName) that take the
// job-information block although their PPD names no printer-language
// encoding. A setting of the product line; the list is null-terminated and
// holds at most 64 codes.
static const char* const kModelsWithCommentK15[] = {
    "ZK15C01", "ZK15C02", "ZK15M01", nullptr,
};

const ScannerProfile kScannerK15 = {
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

const FilterEdition kEditionK15 = {
    /*name*/ "k15",
    /*keyPrefix*/ "com.zor.qam.printsettings.",
    /*ywfprintfCollapsesPercent*/ true,
    /*writeJobModeLine*/ true,
    /*writeTrailer*/ true,
    /*jobCopy*/ true,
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
    /*featureTable*/ kFeatureTableK15,
    /*featureTableCount*/ sizeof(kFeatureTableK15) / sizeof(kFeatureTableK15[0]),
    /*scanner*/ kScannerK15,
    /*modules*/ &kModulesK15,
};
