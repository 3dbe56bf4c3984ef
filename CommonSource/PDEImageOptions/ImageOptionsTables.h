#pragma once
// Static tables of the image-options panel and its windows: the image
// keywords, the product table, the help pages, the view tags and the
// controls' initial and constraint records. Tags that no control of a build
// carries (the CMYK list 108 and its title 208 in edition w15) may stand in
// constraint lists: a listed tag without a control is skipped.

#include <cstdint>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "CommonSource/PDEBase/PPDSliderBarControl.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"
#include "platform/ppd/PPDModel.h"

namespace imageoptions {

// The 26 keywords the panel handles, in order (its supported option keys
// and the keyword list of its constraint hash).
constexpr int kImageKeywordCount = 26;
extern const char *const kImageKeywords[kImageKeywordCount];

// Products: the name before the hyphen of ZRXImageOptionsSettings chooses
// the nib.
struct ProductInfo {
  const char *name;
  int type;
  const char *nib;
};
constexpr int kProductInfoCount = 5;
extern const ProductInfo kProductInfo[kProductInfoCount];

// Help pages: a generic page and the prefix its product page is made from
// (prefix + the part after the hyphen + ".htm").
struct GraphicsHelpString {
  const char *prefix;
  const char *generic;
};
extern const GraphicsHelpString kGraphicsHelpString[3];


// Fills the hash from the PPD's UIConstraints lines that name an image
// keyword (first or second option). Answers 0, also without PPD or hash.
int xSetxppd(ppd_file_t *ppd, ConstraintMultimap *hash);

// ---- Tags ----
namespace image_tags {
// Panel.
constexpr int32_t kColorModeTitle = 201, kBrightnessTitle = 202, kOutputModeTitle = 203, kImageTypeTitle = 206,
                  kRGBTitle = 207, kCMYKTitle = 208, kScreenTitle = 209;
constexpr int32_t kColorMode = 101, kBrightness = 102, kImageSettingsButton = 105, kImageType = 106, kRGB = 107,
                  kCMYK = 108, kScreen = 109, kColorBalanceButton = 110;
constexpr int32_t kOutputMode = 103, kBrightMin = 121, kBrightMax = 122, kProductType = 150,
                  kRestoreDefaultButton = 111, kHelpButton = 112, kVersion = 113;
constexpr int32_t kBasicRadio = 1041, kAdvancedRadio = 1042;
// Adjustment windows.
constexpr int32_t kRGBTitleIA = 511, kInputProfileTitle = 512, kGammaTitle = 513, kTemperatureTitle = 514,
                  kCMYKTitleIA = 515, kTargetPaperTitle = 516;
constexpr int32_t kRGBIA = 501, kInputProfile = 502, kGamma = 503, kTemperature = 504, kCMYKIA = 505,
                  kTargetPaper = 506;
constexpr int32_t kProductTypeIA = 520, kRGBBox = 530, kCMYKBox = 531, kExtraBox = 532, kExtraCheckBox = 540,
                  kOKIA = 550, kCancelIA = 551, kRestoreDefaultIA = 552, kHelpIA = 553;
// Colour-balance window.
constexpr int32_t kGradation = 3000, kAdjust = 3101, kTargetColor = 3102, kTargetColorTitle = 3202;
constexpr int32_t kRestoreDefaultCB = 3700, kHelpCB = 3701, kCancelCB = 3702, kOKCB = 3703;
constexpr int32_t DensityField(int level, int color) { return 3500 + 10 * level + color; }
constexpr int32_t DensityStepper(int level, int color) { return 3600 + 10 * level + color; }
}  // namespace image_tags

// ---- Records of the panel ----
extern ListCtrlIniData colorModeListIniData, outputmodeListIniData, imagetypeListIniData,
    rgbcolorcorrectionListIniData, screenListIniData, cmykcolorcorrectionListIniData, plugintypeListIniData;
extern SliderBarIniData brightnessSliderIniData;
extern RadioButtonIniData basicsettingRdioIniData, advancedsettingRdioIniData;
extern const AccessInfo kEmptyAccessInfo;
extern const ConstrainArray colorModeConstrainInfo, outputmodeConstrainInfo, imagetypeConstrainInfo,
    rgbcolorcorrectionConstrainInfo, basicsettingRdioCnstrnInfo, advancedsettingRdioCnstrnInfo;

// ---- Records of the adjustment windows ----
extern ListCtrlIniData rgbcolorcorrectionListIniDataIA, rgbinputprofileListIniDataIA,
    rgbgammacorrectionListIniDataIA, colortemperatureListIniDataIA, cmykcolorcorrectionListIniDataIA,
    targetpaperListIniDataIA;
extern CheckBoxCtrlIniData blackOverPrintCboxIniData, invalidateColorProfileCboxIniData;
extern const ConstrainArray plugintypeIAListConstrainInfo;
// The CMYK correction list's disable table: empty until the list finds its
// "None" choice, whose row then disables the target paper (506, 516).
extern ConstrainArray cmykcolorcorrectionConstrainInfoIA;
extern ControlIDList cmykcolorcorrectionDisableIA[];
extern const int32_t *const kTargetPaperAndTitle[];
constexpr int kListTableRows = 32;

// ---- Records of the colour-balance window ----
extern ListCtrlIniData trgetcolorListIniData;
extern CheckBoxCtrlIniData adjustColorBalanceCboxIniData;
extern LittleArrayIniData densityIniData[3][4];
extern TextEditIniData densityIniDataText;
extern TextEditFilterData densityFilterData;
extern const ConstrainArray trgetcolorListConstrainInfo, adjustColorBalanceCboxCnstrnInfo;
extern const ConstrainArray densityNumberEditCnstrnInfo[3][4], densityLittleArrayCnstrnInfo[3][4];
extern const char *const kDensityKeywords[3][4];
extern const char *const kDensityLevelTitleKeys[3];

}  // namespace imageoptions
