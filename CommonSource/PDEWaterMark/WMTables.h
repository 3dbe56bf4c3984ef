#pragma once
// Static tables of the watermark panel: products, fonts, help pages, the
// store's preference suffixes and the print-settings keys.

#include <string>
#include <vector>

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "WatermarkEdition.h"

namespace watermark {

// ---- Products ----
struct WaterMarkProductInfo {
  int32_t type;
  const char* name;
};
constexpr int kWaterMarkProductCount = 2;
extern const WaterMarkProductInfo waterMarkProcuctsInfo[kWaterMarkProductCount];
// The type of a product name; 0 when no row holds it.
int32_t WaterMarkProductType(const std::string& name);

// ---- Fonts ----
enum WaterMarkFontColumn : int {
  kWaterMarkPPDFontName = 0,
  kWaterMarkDisplayFontName = 1,
  kWaterMarkPrintFontName = 2,
  kWaterMarkFontType = 3,
  kWaterMarkFontXRate = 4,
  kWaterMarkFontYRate = 5,
};
constexpr int kWaterMarkFontNameInfoNum = 6;
constexpr const char* kEnglishFont = "0";
constexpr const char* kJapaneseFont = "1";

// One row of each table, the second table's screen font beside it.
struct WaterMarkFontRow {
  const char* columns[kWaterMarkFontNameInfoNum];  // WaterMarkFontNameString
  const char* screenFontName;                      // WaterMarkFontNameStrNew, column 3
};

// The edition's rows (62, or 63 with the SymbolMT row), types filled.
const std::vector<WaterMarkFontRow>& WaterMarkFontTable();
int WaterMarkFontListNum();
// Row of a display name (exact, first hit); -1 when none.
int WaterMarkFontRowForDisplayName(const std::string& display);
// The display name of a PPD font: cut before its first "-", compared with
// the PPD column; the cut name itself when no row holds it.
std::string WaterMarkDisplayNameForPPDFont(const std::string& ppdFont);

// ---- Help pages ----
struct WaterMarkHelpRow {
  const char* prefix;
  const char* genericPage;
};
extern const WaterMarkHelpRow WaterMarkHelpString[2];

// ---- Store ----
constexpr int kWMArrayCount = 18;
// Preference key suffixes of the 18 lists, in load and save order, under
// the edition's prefix.
const std::string& WMArraySuffix(int list);

enum WMArrayIndex : int {
  kWMName = 0,
  kWMText,
  kWMPath,
  kWMType,
  kWMRed,
  kWMGreen,
  kWMBlue,
  kWMAlpha,
  kWMFontName,
  kWMSize,
  kWMAngle,
  kWMDensity,
  kWMScale,
  kWMSizeRadio,
  kWMHOffset,
  kWMVOffset,
  kWMHMMOffset,
  kWMVMMOffset,
};

// ---- Number texts ----
// "%.<precision>f" with "." whatever the process's locale.
std::string WMFixedText(double value, int precision);
// The leading decimal number of a text ("." as the point); 0 when none.
double WMParseDouble(const std::string& text);

// ---- Print-settings keys ----
// The edition's prefix followed by name.
std::string WMTicketKey(const char* name);

}  // namespace watermark
