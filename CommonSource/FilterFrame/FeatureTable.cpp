// The decomposition mode's feature table.
#include "CommonSource/FilterFrame/FilterEdition.h"

#include <iterator>
#include <string_view>

// Maps a PPD option keyword and its choice to the PJL line it becomes, as constant data whose
// layout is checked while compiling. JOBATTR builds a line by joining adjacent string literals, so
// its argument must be a literal: "TRAP=ON" gives @PJL SET JOBATTR="@TRAP=ON" and a newline. The
// rows that not every printer takes stand last, so an edition can leave them out by taking a
// smaller row count; the two assertions hold that order and both counts.
#define JOBATTR(a) "@PJL SET JOBATTR=\"@" a "\"\n"
// One use makes seven rows, and the value sent is the choice plus 3, so it is never negative: "-3"
// becomes 0, "0" becomes 3 and "+3" becomes 6. The zero choice has no sign. The last row has no
// comma, so each use in the table adds its own.
#define DENSITY(kw, attr)                                                      \
  {kw, "-3", JOBATTR(attr "=0")}, {kw, "-2", JOBATTR(attr "=1")},              \
      {kw, "-1", JOBATTR(attr "=2")}, {kw, "0", JOBATTR(attr "=3")},           \
      {kw, "+1", JOBATTR(attr "=4")}, {kw, "+2", JOBATTR(attr "=5")},          \
      {kw, "+3", JOBATTR(attr "=6")}

// A keyword of the PPD standard (no printer-line prefix).
constexpr bool kStandardKeyword = true;

// Printer features that the job's "%%BeginFeature:" lines set, as PJL
// (decomposition mode); the table every edition with that mode uses, the
// printer keywords without their line's prefix (FilterEdition::featureKeywordPrefix).
constexpr FeaturePJLRow kFeatureTable[] = {
    {"SetTrapMode", "False", JOBATTR("TRAP=OFF")},
    {"SetTrapMode", "True", JOBATTR("TRAP=ON")},
    {"LetterHeadDuplexMode", "DupAuto", JOBATTR("DDPM=AUTO")},
    {"LetterHeadDuplexMode", "DupOff", JOBATTR("DDPM=OFF")},
    {"LetterHeadDuplexMode", "DupOn", JOBATTR("DDPM=ON")},
    {"GrayBalance", "True", JOBATTR("GRGU=TEXTGRAPHICS")},
    {"GrayBalance", "False", JOBATTR("GRGU=OFF")},
    {"OutputMode", "HighSpeed", "@PJL SET BITSPERPIXEL=1\n"},
    {"OutputMode", "Standard", "@PJL SET BITSPERPIXEL=8\n"},
    {"Brightness", "Bright5", JOBATTR("PSBR=5")},
    {"Brightness", "Bright4", JOBATTR("PSBR=4")},
    {"Brightness", "Bright3", JOBATTR("PSBR=3")},
    {"Brightness", "Bright2", JOBATTR("PSBR=2")},
    {"Brightness", "Bright1", JOBATTR("PSBR=1")},
    {"Brightness", "Normal", JOBATTR("PSBR=0")},
    {"Brightness", "Dark5", JOBATTR("PSBR=-5")},
    {"Brightness", "Dark4", JOBATTR("PSBR=-4")},
    {"Brightness", "Dark3", JOBATTR("PSBR=-3")},
    {"Brightness", "Dark2", JOBATTR("PSBR=-2")},
    {"Brightness", "Dark1", JOBATTR("PSBR=-1")},
    {"RGBInputProfile", "SRGB", JOBATTR("RGBP=SRGB")},
    {"RGBInputProfile", "AdobeRGB", JOBATTR("RGBP=ADOBERGB")},
    {"RGBBCorrection", "Off", JOBATTR("RGBG=OFF")},
    {"RGBBCorrection", "Lightest", JOBATTR("RGBG=LIGHTEST")},
    {"RGBBCorrection", "Light", JOBATTR("RGBG=LIGHT")},
    {"RGBBCorrection", "Standard", JOBATTR("RGBG=STANDARD")},
    {"RGBBCorrection", "Dark", JOBATTR("RGBG=DARK")},
    {"RGBBCorrection", "Darkest", JOBATTR("RGBG=DARKEST")},
    {"Smoothing", "True", "@PJL SET RET=ON\n", kStandardKeyword},
    {"Smoothing", "False", "@PJL SET RET=OFF\n", kStandardKeyword},
    {"TonerSaver", "False", "@PJL SET ECONOMODE=OFF\n"},
    {"TonerSaver", "True", "@PJL SET ECONOMODE=ON\n"},
    {"SaveBlankSheet", "False", JOBATTR("SBKP=OFF")},
    {"SaveBlankSheet", "True", JOBATTR("SBKP=ON")},
    {"MonochromePriority", "False", JOBATTR("BSPM=OFF")},
    {"MonochromePriority", "True", JOBATTR("BSPM=ON")},
    DENSITY("ColorDensityCyanLow", "AJCL"),
    DENSITY("ColorDensityCyanMid", "AJCM"),
    DENSITY("ColorDensityCyanHigh", "AJCH"),
    DENSITY("ColorDensityMagentaLow", "AJML"),
    DENSITY("ColorDensityMagentaMid", "AJMM"),
    DENSITY("ColorDensityMagentaHigh", "AJMH"),
    DENSITY("ColorDensityYellowLow", "AJYL"),
    DENSITY("ColorDensityYellowMid", "AJYM"),
    DENSITY("ColorDensityYellowHigh", "AJYH"),
    DENSITY("ColorDensityBlackLow", "AJKL"),
    DENSITY("ColorDensityBlackMid", "AJKM"),
    DENSITY("ColorDensityBlackHigh", "AJKH"),
    // Not every printer line's toner saver has these.
    {"TonerSaver", "Mode1", "@PJL SET ECONOMODE=MODE1\n"},
    {"TonerSaver", "Mode2", "@PJL SET ECONOMODE=MODE2\n"},
    {"TonerSaver", "Mode3", "@PJL SET ECONOMODE=MODE3\n"},
};
// The array takes its length from its rows: 36 written singly, 12 DENSITY uses of 7 rows (84),
// then 3 toner saver modes, 123 in all.
static_assert(std::size(kFeatureTable) == kFeatureTableCount, "kFeatureTableCount is the table's row count");
// The rows past kFeatureTableCommonCount are the toner saver's modes, and only they.
constexpr bool TonerSaverModesFrom(size_t first) {
  for (size_t i = 0; i < std::size(kFeatureTable); ++i) {
    // string_view compares the characters, where == on the two pointers would compare addresses,
    // and it works in a constant expression. A choice shorter than four characters is no problem
    // for substr, which then returns what there is.
    const bool mode = std::string_view(kFeatureTable[i].keyword) == "TonerSaver" &&
                      std::string_view(kFeatureTable[i].choice).substr(0, 4) == "Mode";
    // Comparing the two truths catches both mistakes: a mode row before first, and any other row
    // from first on. With first 120, row 119 is a density row and row 120 is Mode1, so both pass;
    // with 121, row 120 would fail.
    if (mode != (i >= first)) return false;
  }
  return true;
}
// A common row added after the modes fails here even when both counts were raised.
static_assert(TonerSaverModesFrom(kFeatureTableCommonCount), "kFeatureTableCommonCount ends the rows every line takes");

