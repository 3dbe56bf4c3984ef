// The decomposition mode's feature table.
#include "CommonSource/FilterFrame/FilterEdition.h"

#define JOBATTR(a) "@PJL SET JOBATTR=\"@" a "\"\n"
#define DENSITY(kw, attr)                                                      \
  {kw, "-3", JOBATTR(attr "=0")}, {kw, "-2", JOBATTR(attr "=1")},              \
      {kw, "-1", JOBATTR(attr "=2")}, {kw, "0", JOBATTR(attr "=3")},           \
      {kw, "+1", JOBATTR(attr "=4")}, {kw, "+2", JOBATTR(attr "=5")},          \
      {kw, "+3", JOBATTR(attr "=6")}

// Printer features that the job's "%%BeginFeature:" lines set, as PJL
// (decomposition mode); the table every edition with that mode uses.
const FeaturePJLRow kFeatureTable[kFeatureTableCount] = {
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
static_assert(sizeof(kFeatureTable) / sizeof(kFeatureTable[0]) == 123,
              "the feature table has 123 rows");

