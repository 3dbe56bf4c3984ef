/*
 * Supplies the watermark code's fixed tables and the conversions between numbers and stored text.
 * The font table and the list suffixes are built once, at first use, from constant rows and the
 * edition's settings, so the edition must be settled before then. Font lookups scan the table in
 * row order and take the first match, which matters because several rows share a display name.
 * WMFixedText and WMParseDouble work as a pair that does not depend on the locale.
 */
#include "WMTables.h"

#include <charconv>
#include <cmath>

namespace watermark {

const WaterMarkProductInfo waterMarkProcuctsInfo[kWaterMarkProductCount] = {
    {0, "Default00"},
    {1, "Default01"},
};

// The name must match exactly, case included. An unknown name gives 0, which is also Default00's
// type, so the caller cannot tell the two apart.
int32_t WaterMarkProductType(const std::string& name) {
  for (const auto& row : waterMarkProcuctsInfo)
    if (name == row.name) return row.type;
  return 0;
}

const WaterMarkHelpRow WaterMarkHelpString[2] = {
    {"WatermarkMain_", "WatermarkMain.htm"},
    {"Watermark_", "Watermark.htm"},
};

namespace {

// {PPD font, display name, printer font, screen font, X rate, Y rate}; the
// type column is filled at start-up. Row order is the tables' own.
struct SourceRow {
  // The lookup cuts a font name at its first hyphen before comparing, so a name in this column
  // must not contain one.
  const char* ppd;
  const char* display;
  const char* print;
  const char* screen;
  // Both rates stay text and are passed on to the row unconverted.
  const char* xRate;
  const char* yRate;
};

// PPD names are unique here but display names are not: Arial and ArialMT both show ArialMT. Row
// order therefore decides which one a search by display name finds.
constexpr SourceRow kLatinRows[] = {
    {"AlbertusMT", "AlbertusMT", "AlbertusMT", "Albertus MT", "1.0495", "1.2065"},
    {"AntiqueOlive", "AntiqueOlive-Roman", "AntiqueOlive-Roman", "Antique Olive Roman", "1.1958", "1.5680"},
    {"Apple", "Apple-Chancery", "Apple-Chancery", "Apple Chancery", "1.0184", "2.0765"},
    {"Arial", "ArialMT", "ArialMT", "Arial Round MT Bold", "1.0897", "1.8985"},
    {"ArialMT", "ArialMT", "ArialMT", "Arial Round MT Bold", "1.0897", "1.8985"},
    {"AvantGarde", "AvantGarde-Book", "AvantGarde-Book", "ITC Avant Garde Gothic Book", "1.1807", "1.5817"},
    {"Bodoni", "Bodoni", "Bodoni", "Bodoni Roman", "0.9747", "1.5568"},
    {"Bookman", "Bookman-Demi", "Bookman-Demi", "ITC Bookman Demi", "1.1419", "1.6038"},
    {"Carta", "Carta", "Carta", "Carta", "1.1955", "4.7079"},
    {"Chicago", "Chicago", "Chicago", "Chicago", "1.0320", "2.0328"},
    {"Clarendon", "Clarendon", "Clarendon", "Clarendon Roman", "1.1578", "1.4861"},
    {"CooperBlack", "CooperBlack", "CooperBlack", "Cooper Black", "1.1453", "2.3294"},
    {"Copperplate", "Copperplate-ThirtyThreeBC", "Copperplate-ThirtyThreeBC", "Copperplate Gothic Thirty-Three BC",
     "1.1769", "0.8820"},
    {"Coronet", "Coronet-Regular", "Coronet-Regular", "Coronet Regular", "0.6622", "1.4721"},
    {"Courier", "Courier", "Courier", "Courier", "1.0320", "2.0328"},
    {"CGTimes", "CGTimes", "CGTimes", "CGTimes", "0.9412", "2.0328"},
    {"CGOmega", "CGOmega", "CGOmega", "CGOmega", "1.1686", "2.1029"},
    {"Garamond", "Garamond", "Garamond", "Garamond", "1.0774", "2.3599"},
    {"Albertus", "Albertus", "Albertus", "Albertus", "0.9556", "1.9160"},
    {"TimesNewRoman", "TimesNewRoman", "TimesNewRoman", "TimesNewRoman", "1.0893", "2.0328"},
    {"SymbolPS", "SymbolPS", "SymbolPS", "SymbolPS", "1.0463", "2.0328"},
    {"ITCBookman", "Bookman-Demi", "Bookman-Demi", "ITC Bookman Demi", "1.1419", "1.6038"},
    {"NewCenturySchoolbook", "NewCenturySchlbk-Roman", "NewCenturySchlbk-Roman", "New Century Schoolbook Roman",
     "1.1368", "1.5984"},
    {"ITCAvantGardeGothic", "AvantGarde-Book", "AvantGarde-Book", "ITC Avant Garde Gothic Book", "1.1807", "1.5817"},
    {"ITCZapfChancery", "ZapfChancery-MediumItalic", "ZapfChancery-MediumItalic", "ITC Zapf Chancery Medium Italic",
     "0.9493", "1.7435"},
    {"ITCZapfDingbats", "ZapfDingbats", "ZapfDingbats", "ITC Zapf Dingbats", "1.2576", "1.9584"},
    {"Eurostile", "Eurostile", "Eurostile", "Eurostile", "1.0320", "2.0328"},
    {"Geneva", "Geneva", "Geneva", "Geneva", "1.0368", "1.6254"},
    {"GillSans", "GillSans", "GillSans", "Gill Sans", "1.0362", "2.0028"},
    {"Goudy", "Goudy", "Goudy", "Goudy Old Style", "1.0665", "1.6151"},
    {"Helvetica", "Helvetica", "Helvetica", "Helvetica", "1.0067", "1.6393"},
    {"HoeflerText", "HoeflerText", "HoeflerText", "Hoefler Text", "1.0107", "1.7005"},
    {"JoannaMT", "JoannaMT", "JoannaMT", "Joanna MT", "1.0902", "1.5316"},
    {"LetterGothic", "LetterGothic", "LetterGothic", "Letter Gothic", "1.0318", "1.6187"},
    {"LubalinGraph", "LetterGothic", "LetterGothic", "Letter Gothic", "1.0318", "1.6187"},
    {"Marigold", "Marigold", "Marigold", "Marigold", "1.0702", "1.6342"},
    {"MonaLisa", "MonaLisa-Recut", "MonaLisa-Recut", "ITC Mona Lisa Recut", "1.0241", "1.1213"},
    {"Monaco", "Monaco", "Monaco", "Monaco", "1.0223", "1.6251"},
    {"NewCenturySchlbk", "NewCenturySchlbk-Roman", "NewCenturySchlbk-Roman", "New Century Schoolbook Roman",
     "1.1368", "1.5984"},
    {"NewYork", "NewYork", "NewYork", "NewYork", "1.0320", "2.0328"},
    {"OCRBLetM", "OCRBLetM", "OCRBLetM", "OCRBLetM", "1.0320", "2.0328"},
    {"Optima", "Optima", "Optima", "Optima Regular", "1.0296", "1.4474"},
    {"Oxford", "Oxford", "Oxford", "Oxford", "0.8283", "1.6860"},
    {"Palatino", "Palatino-Roman", "Palatino-Roman", "Palatino Roman", "1.1542", "1.7081"},
    {"StempelGaramond", "StempelGaramond-Roman", "StempelGaramond-Roman", "Stempel Garamon", "1.1387", "1.7734"},
    {"Symbol", "Symbol", "Symbol", "Symbol", "1.1279", "1.3694"},
    {"Tekton", "Tekton", "Tekton", "Tekton Regular", "0.9369", "1.6372"},
    {"Times", "Times-Roman", "Times-Roman", "Times Roman", "1.0132", "1.7843"},
    {"TimesNewRomanPS", "TimesNewRomanPSMT", "TimesNewRomanPSMT", "Times New Roman", "1.0136", "1.6445"},
    {"TimesNewRomanPSMT", "TimesNewRomanPSMT", "TimesNewRomanPSMT", "Times New Roman", "1.0136", "1.6445"},
    {"Univers", "Univers", "Univers", "Univers 55 Roman", "1.1470", "1.5514"},
    {"Wingdings", "Wingdings-Regular", "Wingdings-Regular", "Wingdings", "0.9435", "1.4200"},
    {"ZapfChancery", "ZapfChancery-MediumItalic", "ZapfChancery-MediumItalic", "ITC Zapf Chancery Medium Italic",
     "0.9493", "1.7435"},
    {"ZapfDingbats", "ZapfDingbats", "ZapfDingbats", "ITC Zapf Dingbats", "1.2576", "1.9584"},
};
// Fails the build when a row is added or removed, a reminder that kSymbolRow below and the row
// numbers depend on this count.
static_assert(sizeof kLatinRows / sizeof kLatinRows[0] == 54, "rows 0 to 53 are Latin");

// Inserted after "Symbol" in the editions that have it.
constexpr SourceRow kSymbolMTRow = {"SymbolMT", "SymbolMT", "SymbolMT", "SymbolMT", "1.1279", "1.3694"};
// Index of Symbol in kLatinRows, counted from 0. It must be changed when a row is inserted or
// removed above Symbol.
constexpr int kSymbolRow = 45;

constexpr SourceRow kJapaneseRows[] = {
    {"HeiseiKakuGo", "HeiseiKakuGo-W5-78-RKSJ-H", "HeiseiKakuGo-W5-78-RKSJ-H", "HeiseiKakuGo-W5-78-RKSJ-H", "1.0351",
     "1.6115"},
    {"HeiseiMaruGo", "HeiseiMaruGo-W4-78-RKSJ-H", "HeiseiMaruGo-W4-78-RKSJ-H", "HeiseiMaruGo-W4-78-RKSJ-H", "1.0351",
     "1.6115"},
    // Measured with another screen font than it prints with; the second
    // table names it W3-80.
    {"HeiseiMin", "HeiseiMin-W3-78-RKSJ-H", "HeiseiMin-W3-78-RKSJ-H", "HeiseiMaruGo-W4-80-RKSJ-H", "1.0351", "1.6115"},
    {"GothicBBB", "GothicBBB-Medium-78-RKSJ-H", "GothicBBB-Medium-78-RKSJ-H", "GothicBBB-Medium-78-RKSJ-H", "1.0351",
     "1.6115"},
    {"Ryumin", "Ryumin-Light-78-RKSJ-H", "Ryumin-Light-78-RKSJ-H", "Ryumin-Light-78-RKSJ-H", "1.0351", "1.6115"},
    {"FutoGoB101", "FutoGoB101-Bold-78-RKSJ-H", "FutoGoB101-Bold-78-RKSJ-H", "FutoGoB101-Bold-78-RKSJ-H", "1.0351",
     "1.6115"},
    {"FutoMinA101", "FutoMinA101-Bold-78ms-RKSJ-H", "FutoMinA101-Bold-78ms-RKSJ-H", "FutoMinA101-Bold-78ms-RKSJ-H",
     "1.0351", "1.6115"},
    {"Jun101", "Jun101-Light-78-RKSJ-H", "Jun101-Light-78-RKSJ-H", "Jun101-Light-78-RKSJ-H", "1.0351", "1.6115"},
};
// These numbers hold without the SymbolMT row; with it the Japanese rows are 55 to 62.
static_assert(sizeof kJapaneseRows / sizeof kJapaneseRows[0] == 8, "rows 54 to 61 are Japanese");

// The type goes in between the printer font and the rates, and the order has to agree with the
// column constants used by the lookups. The screen font is kept outside the columns.
WaterMarkFontRow Row(const SourceRow& s, const char* type) {
  return WaterMarkFontRow{{s.ppd, s.display, s.print, type, s.xRate, s.yRate}, s.screen};
}

// Gives 62 rows, or 63 in an edition with SymbolMT.
std::vector<WaterMarkFontRow> BuildTable() {
  std::vector<WaterMarkFontRow> rows;
  for (int i = 0; i < static_cast<int>(sizeof kLatinRows / sizeof kLatinRows[0]); ++i) {
    rows.push_back(Row(kLatinRows[i], kEnglishFont));
    // SymbolMT becomes row 46 and moves every later row down by one, so a row number is valid only
    // within one edition.
    if (Edition().hasSymbolMTRow && i == kSymbolRow) rows.push_back(Row(kSymbolMTRow, kEnglishFont));
  }
  for (const auto& r : kJapaneseRows) rows.push_back(Row(r, kJapaneseFont));
  return rows;
}

// The order is that of the record's fields and of the list constants, since one index serves them
// all. The spelling is part of the preference keys, so a changed name would no longer find lists
// already stored. An entry left out at the end would be a null pointer, which WMArraySuffix cannot
// append.
const char* const kSuffixNames[kWMArrayCount] = {
    "WMARKNAMEARRAYReference",    "WMARKTEXTARRAYReference",     "WMARKPATHARRAYReference",
    "WMARKTYPEARRAYReference",    "WMARKREDARRAYReference",      "WMARKGREENARRAYReference",
    "WMARKBLUEARRAYReference",    "WMARKALPHAARRAYReference",    "WMARKFONTNAMEARRAYReference",
    "WMARKSIZEARRAYReference",    "WMARKANGELARRAYReference",    "WMARKDENSITYARRAYReference",
    "WMARKSCALEARRAYReference",   "WMARKSIZERADIOARRAYReference", "WMARKHOFFSETARRAYReference",
    "WMARKVOFFSETARRAYReference", "WMARKHMMOFFSETARRAYReference", "WMARKVMMOFFSETARRAYReference",
};

}  // namespace

const std::vector<WaterMarkFontRow>& WaterMarkFontTable() {
  // Initialised once, on the first call, even if threads race for it. The reference stays valid
  // until the program ends, and a later change of edition is not seen.
  static const std::vector<WaterMarkFontRow> table = BuildTable();
  return table;
}

int WaterMarkFontListNum() { return static_cast<int>(WaterMarkFontTable().size()); }

// Returns the first matching row, or -1 if there is none: ArialMT gives 3, although row 4 shows
// the same name.
int WaterMarkFontRowForDisplayName(const std::string& display) {
  const auto& t = WaterMarkFontTable();
  for (size_t i = 0; i < t.size(); ++i)
    if (display == t[i].columns[kWaterMarkDisplayFontName]) return static_cast<int>(i);
  return -1;
}

std::string WaterMarkDisplayNameForPPDFont(const std::string& ppdFont) {
  // Drops the style: Times-Roman is looked up as Times and gives the display name Times-Roman, and
  // Helvetica-Bold gives Helvetica. Without a hyphen, find returns npos and the whole name is
  // kept.
  const std::string cut = ppdFont.substr(0, ppdFont.find('-'));
  for (const auto& row : WaterMarkFontTable())
    if (cut == row.columns[kWaterMarkPPDFontName]) return row.columns[kWaterMarkDisplayFontName];
  // An unknown font is shown under its cut name, so the result is empty only for a name that is
  // empty or begins with a hyphen.
  return cut;
}

const std::string& WMArraySuffix(int list) {
  // The edition's prefix is put before each name once, and callers share the resulting strings by
  // reference.
  static const std::vector<std::string> suffixes = [] {
    std::vector<std::string> v;
    for (const char* n : kSuffixNames) v.push_back(std::string(Edition().keyPrefix) + n);
    return v;
  }();
  // An index outside the lists throws std::out_of_range; a negative one becomes a huge size_t and
  // is caught the same way.
  return suffixes.at(static_cast<size_t>(list));
}

std::string WMFixedText(double value, int precision) {
  // Infinity and NaN would be written as words, so they are stored as zero.
  if (!std::isfinite(value)) value = 0;
  // The largest double has 309 digits before the point; with sign and point that leaves room for
  // 89 decimals. A longer result makes to_chars fail and gives 0.
  char buf[400];
  // to_chars writes a point as the decimal mark in any locale, so 1.0 with precision 6 is
  // 1.000000. It adds no terminating null, hence the string built from the range.
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

double WMParseDouble(const std::string& text) {
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
  if (*p == '+') ++p;
  double v = 0;
  auto r = std::from_chars(p, text.c_str() + text.size(), v);
  // Text after the number is ignored, so 12.5pt gives 12.5. Text that is no number, a value out of
  // range and a written infinity or NaN all give 0, which cannot be told from a stored zero.
  return r.ec == std::errc() && std::isfinite(v) ? v : 0;
}

// Uses the same edition prefix as the list suffixes, so the names of two editions differ when
// their prefixes do.
std::string WMTicketKey(const char* name) { return std::string(Edition().keyPrefix) + name; }

}  // namespace watermark
