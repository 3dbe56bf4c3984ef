// Edition data of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/EditionQuill.h"

#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "PluginSource/quill/Edition.h"

#define JOBATTR(a) "@PJL SET JOBATTR=\"@" a "\"\n"
#define DENSITY(kw, attr)                                                      \
  {kw, "-3", JOBATTR(attr "=0")}, {kw, "-2", JOBATTR(attr "=1")},              \
      {kw, "-1", JOBATTR(attr "=2")}, {kw, "0", JOBATTR(attr "=3")},           \
      {kw, "+1", JOBATTR(attr "=4")}, {kw, "+2", JOBATTR(attr "=5")},          \
      {kw, "+3", JOBATTR(attr "=6")}

// Printer features that the job's "%%BeginFeature:" lines set, as PJL
// (decomposition mode).
const FeaturePJLRow kFeatureTableQuill[] = {
    {"WQSetTrapMode", "False", JOBATTR("TRAP=OFF")},
    {"WQSetTrapMode", "True", JOBATTR("TRAP=ON")},
    {"WQLetterHeadDuplexMode", "DupAuto", JOBATTR("DDPM=AUTO")},
    {"WQLetterHeadDuplexMode", "DupOff", JOBATTR("DDPM=OFF")},
    {"WQLetterHeadDuplexMode", "DupOn", JOBATTR("DDPM=ON")},
    {"WQGrayBalance", "True", JOBATTR("GRGU=TEXTGRAPHICS")},
    {"WQGrayBalance", "False", JOBATTR("GRGU=OFF")},
    {"WQOutputMode", "HighSpeed", "@PJL SET BITSPERPIXEL=1\n"},
    {"WQOutputMode", "Standard", "@PJL SET BITSPERPIXEL=8\n"},
    {"WQBrightness", "Bright5", JOBATTR("PSBR=5")},
    {"WQBrightness", "Bright4", JOBATTR("PSBR=4")},
    {"WQBrightness", "Bright3", JOBATTR("PSBR=3")},
    {"WQBrightness", "Bright2", JOBATTR("PSBR=2")},
    {"WQBrightness", "Bright1", JOBATTR("PSBR=1")},
    {"WQBrightness", "Normal", JOBATTR("PSBR=0")},
    {"WQBrightness", "Dark5", JOBATTR("PSBR=-5")},
    {"WQBrightness", "Dark4", JOBATTR("PSBR=-4")},
    {"WQBrightness", "Dark3", JOBATTR("PSBR=-3")},
    {"WQBrightness", "Dark2", JOBATTR("PSBR=-2")},
    {"WQBrightness", "Dark1", JOBATTR("PSBR=-1")},
    {"WQRGBInputProfile", "SRGB", JOBATTR("RGBP=SRGB")},
    {"WQRGBInputProfile", "AdobeRGB", JOBATTR("RGBP=ADOBERGB")},
    {"WQRGBBCorrection", "Off", JOBATTR("RGBG=OFF")},
    {"WQRGBBCorrection", "Lightest", JOBATTR("RGBG=LIGHTEST")},
    {"WQRGBBCorrection", "Light", JOBATTR("RGBG=LIGHT")},
    {"WQRGBBCorrection", "Standard", JOBATTR("RGBG=STANDARD")},
    {"WQRGBBCorrection", "Dark", JOBATTR("RGBG=DARK")},
    {"WQRGBBCorrection", "Darkest", JOBATTR("RGBG=DARKEST")},
    {"Smoothing", "True", "@PJL SET RET=ON\n"},
    {"Smoothing", "False", "@PJL SET RET=OFF\n"},
    {"WQTonerSaver", "False", "@PJL SET ECONOMODE=OFF\n"},
    {"WQTonerSaver", "True", "@PJL SET ECONOMODE=ON\n"},
    {"WQSaveBlankSheet", "False", JOBATTR("SBKP=OFF")},
    {"WQSaveBlankSheet", "True", JOBATTR("SBKP=ON")},
    {"WQMonochromePriority", "False", JOBATTR("BSPM=OFF")},
    {"WQMonochromePriority", "True", JOBATTR("BSPM=ON")},
    DENSITY("WQColorDensityCyanLow", "AJCL"),
    DENSITY("WQColorDensityCyanMid", "AJCM"),
    DENSITY("WQColorDensityCyanHigh", "AJCH"),
    DENSITY("WQColorDensityMagentaLow", "AJML"),
    DENSITY("WQColorDensityMagentaMid", "AJMM"),
    DENSITY("WQColorDensityMagentaHigh", "AJMH"),
    DENSITY("WQColorDensityYellowLow", "AJYL"),
    DENSITY("WQColorDensityYellowMid", "AJYM"),
    DENSITY("WQColorDensityYellowHigh", "AJYH"),
    DENSITY("WQColorDensityBlackLow", "AJKL"),
    DENSITY("WQColorDensityBlackMid", "AJKM"),
    DENSITY("WQColorDensityBlackHigh", "AJKH"),
};
const size_t kFeatureTableQuillCount = sizeof(kFeatureTableQuill) / sizeof(kFeatureTableQuill[0]);
static_assert(sizeof(kFeatureTableQuill) / sizeof(kFeatureTableQuill[0]) == 120,
              "the QuillMark feature table has 120 rows");

// Page ends by "ep", "endp" and "showpage" all count and are reported on
// every system, before the stop check; no 0x04 after a stop, none added
// after a job's own final 0x04, and an empty job gives no output.
constexpr ScannerProfile kScannerQuill = {
    /*evBeginProlog*/ kEventBeginProlog,
    /*evEndProlog*/ kEventEndProlog,
    /*endPrologFirstOnly*/ true,
    /*evEndSetup*/ kEventEndSetup,
    /*evSetPageDevice*/ 0,
    /*evBp*/ kEventBp,
    /*evEndPageSetup*/ kEventEndPageSetup,
    /*evEp*/ kEventEp,
    /*evEndp*/ kEventEndp,
    /*countShowpage*/ true,
    /*reportEp*/ true,
    /*reportEndp*/ true,
    /*reportShowpage*/ true,
    /*pageLogNeedsModernSystem*/ false,
    /*cancelBeforeLine*/ true,
    /*eotAfterCancel*/ false,
    /*eotUnlessPresent*/ true,
    /*emptyJobNoEot*/ true,
    /*reportBeforeCancel*/ true,
    /*lastLineIsALine*/ true,
};

// Only the watermark answers the stream's events; the header is the
// program's own (QuillJobFlow.cpp).
const FilterModules kModulesQuill = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
    WatermarkOutputPSCommandFromFilter,
    nullptr,
};

const FilterEdition kEditionQuill = {
    /*name*/ quill_edition::kCode,
    /*keyPrefix*/ quill_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ false,
    /*writeJobModeLine*/ false,
    /*writeTrailer*/ true,
    /*jobCopy*/ false,
    /*handleSigpipe*/ false,
    /*clientHostLookup*/ false,
    /*jobInfoBlock*/ false,
    /*textMode*/ PrinterTextMode::UTF8,
    /*userNameScale*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScale*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScaleProduct02*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScaleProduct03*/ &docuNameValidateDataScaleForProduct03UTF8,
    /*docNameLimitProduct02*/ 0,
    /*docNameLimitProduct03*/ 0,
    /*docNameLimitOther*/ 0,
    /*modelsWithComment*/ nullptr,
    /*decompAttribute*/ "WQPSDecompMode",
    /*featureTable*/ kFeatureTableQuill,
    /*featureTableCount*/ sizeof(kFeatureTableQuill) / sizeof(kFeatureTableQuill[0]),
    /*scanner*/ kScannerQuill,
    /*modules*/ &kModulesQuill,
    /*utf8PrinterAttribute*/ nullptr,
    /*codeSet*/ nullptr,
    /*colorDefaultsFromPPD*/ false,
    /*templateLineSize*/ 1024,
    /*decompFirstFeatureLine*/ "@PJL SET RESOLUTION=600\n",
    /*decompNoPageLines*/ true,
};
