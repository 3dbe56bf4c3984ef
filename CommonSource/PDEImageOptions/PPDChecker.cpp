/*
 * Works out a product type number from which of 24 known PPD keywords are present. The constructor
 * turns each row of the type table into a complete presence map, and the shared instance holds one
 * more map for the PPD being examined. Callers reset it with Init, report keywords through
 * AddCheck, then call RunCheck, which looks for a row equal to the collected map. The plug-in type
 * list at the end takes such a number as its default value.
 */
#include "CommonSource/PDEImageOptions/PPDChecker.h"

namespace imageoptions {

// Defines the keywords that count: AddCheck ignores any other. A keyword used in a type's list
// must also be here, or that type can never match.
const char *const arrayAllKeys[] = {
    "ZRColorMode",           "ZROutputMode",           "ZRBrightness",              "ZRRGBImageType",
    "ZRRGBCorrection",       "ZRCMYKCorrectionSTD",    "ZREngineScreen",            "ZRRGBInputProfile",
    "ZRRGBGammaCorrection",  "ZRColorTemperature",     "ZRCMYKCorrectionTarget",    "ZRColorBalanceAdjustment",
    "ZRColorDensityBlackLow",  "ZRColorDensityCyanLow",  "ZRColorDensityMagentaLow",  "ZRColorDensityYellowLow",
    "ZRColorDensityBlackMid",  "ZRColorDensityCyanMid",  "ZRColorDensityMagentaMid",  "ZRColorDensityYellowMid",
    "ZRColorDensityBlackHigh", "ZRColorDensityCyanHigh", "ZRColorDensityMagentaHigh", "ZRColorDensityYellowHigh",
    nullptr};
// Adjacent string literals join silently, so a lost comma would merge two keywords; the count
// catches that.
static_assert(sizeof arrayAllKeys / sizeof arrayAllKeys[0] == 25, "24 keywords and the end mark");

// Has no trailing comma, so each list that uses it writes its own before nullptr.
#define ZOR_DENSITY_KEYS                                                                                     \
  "ZRColorDensityBlackLow", "ZRColorDensityCyanLow", "ZRColorDensityMagentaLow", "ZRColorDensityYellowLow",  \
      "ZRColorDensityBlackMid", "ZRColorDensityCyanMid", "ZRColorDensityMagentaMid", "ZRColorDensityYellowMid", \
      "ZRColorDensityBlackHigh", "ZRColorDensityCyanHigh", "ZRColorDensityMagentaHigh",                       \
      "ZRColorDensityYellowHigh"

// Without the corrections, input profile, colour temperature and target paper.
const char *const arrayType00_1Keys[] = {"ZRColorMode",          "ZROutputMode",   "ZRBrightness",
                                         "ZRRGBImageType",       "ZREngineScreen", "ZRRGBGammaCorrection",
                                         "ZRColorBalanceAdjustment", ZOR_DENSITY_KEYS, nullptr};
// Without the two CMYK keywords.
const char *const arrayType00_2Keys[] = {"ZRColorMode",       "ZROutputMode",         "ZRBrightness",
                                         "ZRRGBImageType",    "ZRRGBCorrection",      "ZREngineScreen",
                                         "ZRRGBInputProfile", "ZRRGBGammaCorrection", "ZRColorTemperature",
                                         "ZRColorBalanceAdjustment", ZOR_DENSITY_KEYS, nullptr};
// Without the target paper.
const char *const arrayType02Keys[] = {"ZRColorMode",          "ZROutputMode",       "ZRBrightness",
                                       "ZRRGBImageType",       "ZRRGBCorrection",    "ZRCMYKCorrectionSTD",
                                       "ZREngineScreen",       "ZRRGBInputProfile",  "ZRRGBGammaCorrection",
                                       "ZRColorTemperature",   "ZRColorBalanceAdjustment", ZOR_DENSITY_KEYS,
                                       nullptr};
#undef ZOR_DENSITY_KEYS
// 7 keywords of its own, 12 density keywords and the end mark make 20.
static_assert(sizeof arrayType00_1Keys / sizeof arrayType00_1Keys[0] == 20, "19 keywords");
static_assert(sizeof arrayType00_2Keys / sizeof arrayType00_2Keys[0] == 23, "22 keywords");
static_assert(sizeof arrayType02Keys / sizeof arrayType02Keys[0] == 24, "23 keywords");

// Every keyword.
const char *const arrayType03Keys[] = {
    "ZRColorMode",           "ZROutputMode",           "ZRBrightness",              "ZRRGBImageType",
    "ZRRGBCorrection",       "ZRCMYKCorrectionSTD",    "ZREngineScreen",            "ZRRGBInputProfile",
    "ZRRGBGammaCorrection",  "ZRColorTemperature",     "ZRCMYKCorrectionTarget",    "ZRColorBalanceAdjustment",
    "ZRColorDensityBlackLow",  "ZRColorDensityCyanLow",  "ZRColorDensityMagentaLow",  "ZRColorDensityYellowLow",
    "ZRColorDensityBlackMid",  "ZRColorDensityCyanMid",  "ZRColorDensityMagentaMid",  "ZRColorDensityYellowMid",
    "ZRColorDensityBlackHigh", "ZRColorDensityCyanHigh", "ZRColorDensityMagentaHigh", "ZRColorDensityYellowHigh",
    nullptr};

// Each keyword set contains the one before it (19, 22, 23, 24), so only an exact comparison tells
// the types apart. The null row ends the constructor's loop.
const ProductTypeList graphicsPTList[] = {
    {arrayType00_1Keys, 1},
    {arrayType00_2Keys, 2},
    {arrayType02Keys, 4},
    {arrayType03Keys, 5},
    {nullptr, 0},
};

// Each row starts from the all-false map, so absent keywords are stored as false and take part in
// the comparison too.
CPPDChecker::CPPDChecker(const char *const *keys, const ProductTypeList *table) {
  for (const char *const *k = keys; k && *k; ++k) presence_[*k] = false;
  for (const ProductTypeList *row = table; row && row->keys; ++row) {
    PresenceMap map = presence_;
    for (const char *const *k = row->keys; *k; ++k) map[*k] = true;
    rows_.emplace_back(row->type, std::move(map));
  }
}

// Built on first use and shared by all callers, so results from one PPD stay until Init clears
// them.
CPPDChecker &CPPDChecker::Instance() {
  static CPPDChecker instance_(arrayAllKeys, graphicsPTList);
  return instance_;
}

// Keeps the keys and clears only the values; RunCheck's comparison needs the full key set.
void CPPDChecker::Init() {
  productType_ = -1;
  for (auto &entry : presence_) entry.second = false;
}

bool CPPDChecker::AddCheck(const char *keyword, bool present) {
  if (!keyword) return true;
  auto it = presence_.find(keyword);
  // Looks up without inserting, since an extra key would make the map differ from every row.
  if (it != presence_.end()) it->second = present;
  return true;
}

bool CPPDChecker::RunCheck() {
  for (const auto &row : rows_) {
    // Absences count as well: type 4's 23 keywords give 4, but with one of them missing, say
    // ZRBrightness, no row matches.
    if (row.second == presence_) {
      productType_ = row.first;
      return true;
    }
  }
  // productType_ is left untouched here, so it is still -1 if Init came first.
  return false;
}

bool PluginTypeListCtrl::SetPluginType(int type) {
  // Numbers below 1, such as Init's -1, leave the default alone; the cast would turn -1 into a
  // huge unsigned value.
  if (type >= 1 && listctrlIniDataPtr) listctrlIniDataPtr->defaultValue = static_cast<uint32_t>(type);
  return true;
}

}  // namespace imageoptions
