/*
 * Holds the records from which the panel and its windows build their controls: start values, menu
 * items, and the tables that say which other controls a choice disables, hides or updates. A
 * constraint table has one row per choice, and a row is either null or a null-ended list of tag
 * addresses. Colour tables share the order black, cyan, magenta, yellow, and level tables the
 * order low, middle, high, so one pair of indexes fits tags, keywords and records alike. The start
 * records are writable, as is the CMYK disable table, which is completed at run time.
 */
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"

#include <string>
#include <vector>

#include "CommonSource/PDEBase/ConstraintHash.h"

namespace imageoptions {

using namespace image_tags;

// The count in the header must match the entries: a count set too high leaves null pointers at the
// end, and xSetxppd makes a string from each one.
const char *const kImageKeywords[kImageKeywordCount] = {
    "ZRColorMode",           "ZROutputMode",           "ZRBrightness",              "ZRRGBImageType",
    "ZRRGBCorrection",       "ZRCMYKCorrectionSTD",    "ZREngineScreen",            "ZRRGBInputProfile",
    "ZRRGBGammaCorrection",  "ZRColorTemperature",     "ZRCMYKCorrectionTarget",    "ZRColorBalanceAdjustment",
    "ZRColorDensityBlackLow",  "ZRColorDensityCyanLow",  "ZRColorDensityMagentaLow",  "ZRColorDensityYellowLow",
    "ZRColorDensityBlackMid",  "ZRColorDensityCyanMid",  "ZRColorDensityMagentaMid",  "ZRColorDensityYellowMid",
    "ZRColorDensityBlackHigh", "ZRColorDensityCyanHigh", "ZRColorDensityMagentaHigh", "ZRColorDensityYellowHigh",
    "ZRBlackOverprint",      "ZRInvalidateColorProfile"};

// PDEPanelsForType compares the first member with the product name exactly and hands the second to
// setPDEType, which takes 0 to 4 and turns any other number into 0. A new type therefore needs
// that range widened too.
const ProductInfo kProductInfo[kProductInfoCount] = {
    {"Default00", 0, "ZRImageOptions_Default00"}, {"Default01", 1, "ZRImageOptions_Default01"},
    {"Default02", 2, "ZRImageOptions_Default02"}, {"Default03", 3, "ZRImageOptions_Default03"},
    {"Tessane00", 4, "ZRImageOptions_Tessane00"},
};

// GHelpButton compares its page name with the second member, so these names must equal the ones
// the windows pass to CreateControl.
const GraphicsHelpString kGraphicsHelpString[3] = {
    {"Graphics_", "Graphics.htm"}, {"ColorBalance_", "ColorBalance.htm"}, {"ImageAdj_", "ImageAdj.htm"}};


// The library's loop counts the PPD's constraint lines with the PPD's own
// count type, so a PPD of more than 65,535 lines is read to its end.
int xSetxppd(ppd_file_t *ppd, ConstraintMultimap *hash) {
  // Without a PPD or a hash nothing is filled, and the answer is the same 0 as after a full run,
  // so a caller can't tell the two apart.
  if (!ppd || !hash) return 0;
  BuildConstraintHashFromPPD(ppd, hash, std::vector<std::string>(kImageKeywords, kImageKeywords + kImageKeywordCount));
  return 0;
}

// ---------------------------------------------------------------------------
// Panel

ListCtrlIniData colorModeListIniData = {1, 1, 0, nullptr};
// The PPD lists have null as their last member because their choices come with a keyword; only
// lists with fixed items name an item array there.
ListCtrlIniData outputmodeListIniData = {1, 1, 0, nullptr};
ListCtrlIniData imagetypeListIniData = {1, 1, 0, nullptr};
ListCtrlIniData rgbcolorcorrectionListIniData = {1, 1, 0, nullptr};
ListCtrlIniData screenListIniData = {1, 1, 0, nullptr};
ListCtrlIniData cmykcolorcorrectionListIniData = {1, 1, 0, nullptr};
namespace {
// The order counts: an item's position selects the row of kProductTypeHide, so a new item needs a
// row there as well.
const char *const kProductTypeItems[] = {"Type00-1", "Type00-2", "Type01", "Type02", "Type03", nullptr};
}
ListCtrlIniData plugintypeListIniData = {0, 1, -1, kProductTypeItems};
SliderBarIniData brightnessSliderIniData = {0, 0, 0, -5, 5};
RadioButtonIniData basicsettingRdioIniData = {1, 1, -1, "Basic Setting Radio Button", nullptr};
RadioButtonIniData advancedsettingRdioIniData = {0, 0, -1, "Advanced Setting Radio Button", nullptr};
const AccessInfo kEmptyAccessInfo = {kAccessTypeNumber, 0, nullptr, nullptr};

namespace {
// Lists hold addresses, not numbers, so a tag must be a named object that lives as long as the
// program. The null at the end stops the walk.
const int32_t *const kScreenOnly[] = {&kScreen, nullptr};

// The second colour mode switches off both setting radios, the image type, the two corrections
// with their titles, and the button to the adjustment window. Brightness, screen and the
// colour-balance button are not listed and stay usable.
const int32_t *const kColorModeSecondDisables[] = {&kBasicRadio, &kAdvancedRadio, &kImageType,      &kRGB,
                                                   &kCMYK,       &kImageTypeTitle, &kRGBTitle,      &kCMYKTitle,
                                                   &kImageSettingsButton,        nullptr};
// The array has 32 rows and the ones not written out are null, so the first choice and any choice
// after the second disable nothing.
const ControlIDList kColorModeDisable[kListTableRows] = {nullptr, kColorModeSecondDisables};
const ControlIDList kColorModeUpdate[kListTableRows] = {kScreenOnly, kScreenOnly};
const ControlIDList kOutputModeUpdate[kListTableRows] = {kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly};
// Thirteen rows are filled. A PPD with a fourteenth image type would reach a null row, and the
// screen list would no longer follow that choice.
const ControlIDList kImageTypeUpdate[kListTableRows] = {
    kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly,
    kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly};
// The RGB correction list sends its first update list on every change.
const ControlIDList kRGBUpdate[kListTableRows] = {kScreenOnly};

// In the radio tables row 0 stands for off and row 1 for on. Turning the basic radio off hides the
// image type with its title; on hides nothing.
const int32_t *const kBasicOffHides[] = {&kImageTypeTitle, &kImageType, nullptr};
const int32_t *const kBasicUpdates[] = {&kAdvancedRadio, nullptr};
const ControlIDList kBasicHide[2] = {kBasicOffHides, nullptr};
const ControlIDList kBasicUpdate[2] = {kBasicUpdates, kBasicUpdates};
// The counterpart of the basic radio's list: with basic on and advanced off, the image type shows
// and the RGB and CMYK lists are hidden; with the two swapped, the reverse holds.
const int32_t *const kAdvancedOffHides[] = {&kRGBTitle, &kRGB, &kCMYKTitle, &kCMYK, nullptr};
// The adjustment window's lists but gamma, with their titles.
const int32_t *const kAdvancedOffDisables[] = {&kRGBTitleIA,       &kRGBIA,       &kInputProfileTitle, &kInputProfile,
                                               &kTemperatureTitle, &kTemperature, &kCMYKTitleIA,       &kCMYKIA,
                                               &kTargetPaperTitle, &kTargetPaper, nullptr};
// Each radio names the other one in both rows, so a change of either brings its partner up to
// date.
const int32_t *const kAdvancedUpdates[] = {&kBasicRadio, nullptr};
const ControlIDList kAdvancedHide[2] = {kAdvancedOffHides, nullptr};
const ControlIDList kAdvancedDisable[2] = {kAdvancedOffDisables, nullptr};
const ControlIDList kAdvancedUpdate[2] = {kAdvancedUpdates, kAdvancedUpdates};
}  // namespace

// The four places are the disable, hide and update tables and one that stays null throughout these
// records. A null table means the control has no effect of that kind.
const ConstrainArray colorModeConstrainInfo = {{kColorModeDisable, nullptr, kColorModeUpdate, nullptr}};
const ConstrainArray outputmodeConstrainInfo = {{nullptr, nullptr, kOutputModeUpdate, nullptr}};
const ConstrainArray imagetypeConstrainInfo = {{nullptr, nullptr, kImageTypeUpdate, nullptr}};
const ConstrainArray rgbcolorcorrectionConstrainInfo = {{nullptr, nullptr, kRGBUpdate, nullptr}};
const ConstrainArray basicsettingRdioCnstrnInfo = {{nullptr, kBasicHide, kBasicUpdate, nullptr}};
// The advanced radio is the one panel control here that reaches into the adjustment window: its
// disable table lists that window's tags, while its hide table lists the panel's.
const ConstrainArray advancedsettingRdioCnstrnInfo = {{kAdvancedDisable, kAdvancedHide, kAdvancedUpdate, nullptr}};

// ---------------------------------------------------------------------------
// Adjustment windows

ListCtrlIniData rgbcolorcorrectionListIniDataIA = {1, 1, 0, nullptr};
// The windows have records of their own even where they show the same keyword as the panel, so
// each control works on separate start data.
ListCtrlIniData rgbinputprofileListIniDataIA = {1, 1, 0, nullptr};
ListCtrlIniData rgbgammacorrectionListIniDataIA = {1, 1, 0, nullptr};
ListCtrlIniData colortemperatureListIniDataIA = {1, 1, 0, nullptr};
ListCtrlIniData cmykcolorcorrectionListIniDataIA = {1, 1, 0, nullptr};
ListCtrlIniData targetpaperListIniDataIA = {1, 1, 0, nullptr};
CheckBoxCtrlIniData blackOverPrintCboxIniData = {0, 0, -1, "Black Over Print Text"};
CheckBoxCtrlIniData invalidateColorProfileCboxIniData = {0, 0, -1, "Invalidate Color Profile Print Text"};

// Defined outside the unnamed namespace because the CMYK list in the window code also needs it, to
// fill its disable row.
const int32_t *const kTargetPaperAndTitle[] = {&kTargetPaper, &kTargetPaperTitle, nullptr};
namespace {
// "Type02" (value 4) hides the target paper.
const ControlIDList kProductTypeHide[5] = {nullptr, nullptr, nullptr, kTargetPaperAndTitle, nullptr};
}  // namespace
// The row is the value less one: the fourth item has value 4 and uses row 3, the only one filled.
const ConstrainArray plugintypeIAListConstrainInfo = {{nullptr, kProductTypeHide, nullptr, nullptr}};
// Starts with 32 null rows and must stay writable: CMYKCorrectionListCtrlIA::InitializeCtrl enters
// the target paper in the row of the "None" choice, whose position depends on the PPD.
ControlIDList cmykcolorcorrectionDisableIA[kListTableRows] = {};
ConstrainArray cmykcolorcorrectionConstrainInfoIA = {{cmykcolorcorrectionDisableIA, nullptr, nullptr, nullptr}};

// ---------------------------------------------------------------------------
// Colour-balance window

namespace {
// The position of a colour here is the colour index used everywhere below; kTargetHide must keep
// the same order, or choosing one colour would show the fields of another.
const char *const kTargetColorItems[] = {"Target Color Black Text", "Target Color Cyan Text",
                                         "Target Color Magenta Text", "Target Color Yellow Text", nullptr};

#define ZOR_F(l, c) &kDensityFieldTags[l][c]
#define ZOR_S(l, c) &kDensityStepperTags[l][c]
// These numbers must equal DensityField and DensityStepper in the header, for example 3500 + 10 *
// 2 + 3 = 3523. CreatePanel finds the views through those functions, while the lists point into
// these tables.
const int32_t kDensityFieldTags[3][4] = {{3500, 3501, 3502, 3503}, {3510, 3511, 3512, 3513}, {3520, 3521, 3522, 3523}};
const int32_t kDensityStepperTags[3][4] = {
    {3600, 3601, 3602, 3603}, {3610, 3611, 3612, 3613}, {3620, 3621, 3622, 3623}};
// CreatePanel computes the same tags as 3301 + level and 3401 + level, so the three levels must
// stay consecutive.
const int32_t kLowDensityTitle = 3301, kMidDensityTitle = 3302, kHighDensityTitle = 3303, kLowScope = 3401,
              kMidScope = 3402, kHighScope = 3403;

// Adjustment off disables the 33 colour-balance controls.
const int32_t *const kAdjustOffDisables[] = {
    &kTargetColorTitle, &kTargetColor, &kGradation,  &kLowDensityTitle, &kLowScope,   ZOR_F(0, 0), ZOR_S(0, 0),
    ZOR_F(0, 1),        ZOR_S(0, 1),   ZOR_F(0, 2),  ZOR_S(0, 2),       ZOR_F(0, 3),  ZOR_S(0, 3), &kMidDensityTitle,
    &kMidScope,         ZOR_F(1, 0),   ZOR_S(1, 0),  ZOR_F(1, 1),       ZOR_S(1, 1),  ZOR_F(1, 2), ZOR_S(1, 2),
    ZOR_F(1, 3),        ZOR_S(1, 3),   &kHighDensityTitle, &kHighScope, ZOR_F(2, 0),  ZOR_S(2, 0), ZOR_F(2, 1),
    ZOR_S(2, 1),        ZOR_F(2, 2),   ZOR_S(2, 2),  ZOR_F(2, 3),       ZOR_S(2, 3),  nullptr};
// Three general controls plus, for each of three levels, a title, a scope label and four field and
// stepper pairs make 3 + 3 * 10 = 33; the null end is the 34th entry. A control added to the list
// must be counted here.
static_assert(sizeof kAdjustOffDisables / sizeof kAdjustOffDisables[0] == 34, "33 controls");
const ControlIDList kAdjustDisable[2] = {kAdjustOffDisables, nullptr};

// A target colour hides the other colours' fields and steppers.
#define ZOR_PAIRS(c) ZOR_F(0, c), ZOR_S(0, c), ZOR_F(1, c), ZOR_S(1, c), ZOR_F(2, c), ZOR_S(2, c)
// Each list names 18 controls, that is three colours on three levels with a field and a stepper
// each, and leaves the six of the chosen colour visible.
const int32_t *const kHideButBlack[] = {ZOR_PAIRS(1), ZOR_PAIRS(2), ZOR_PAIRS(3), nullptr};
const int32_t *const kHideButCyan[] = {ZOR_PAIRS(0), ZOR_PAIRS(2), ZOR_PAIRS(3), nullptr};
const int32_t *const kHideButMagenta[] = {ZOR_PAIRS(0), ZOR_PAIRS(1), ZOR_PAIRS(3), nullptr};
const int32_t *const kHideButYellow[] = {ZOR_PAIRS(0), ZOR_PAIRS(1), ZOR_PAIRS(2), nullptr};
#undef ZOR_PAIRS
// The gradation view is redrawn for the new target; the density numbers themselves don't change
// with it.
const int32_t *const kGradationOnly[] = {&kGradation, nullptr};
const ControlIDList kTargetHide[4] = {kHideButBlack, kHideButCyan, kHideButMagenta, kHideButYellow};
const ControlIDList kTargetUpdate[4] = {kGradationOnly, kGradationOnly, kGradationOnly, kGradationOnly};

// A field updates its stepper and the view; a stepper its field and the view.
#define ZOR_PAIR_LISTS(l, c)                                           \
  const int32_t *const kFieldList##l##c[] = {ZOR_S(l, c), &kGradation, nullptr}; \
  const int32_t *const kStepperList##l##c[] = {ZOR_F(l, c), &kGradation, nullptr}; \
  const ControlIDList kFieldUpdate##l##c[1] = {kFieldList##l##c};     \
  const ControlIDList kStepperUpdate##l##c[1] = {kStepperList##l##c};
// Makes the lists of four colours for one level. For level 1 and colour 2, field 3512 names
// stepper 3612 and view 3000, and stepper 3612 names field 3512 and the same view. The level is
// pasted into the array names, so it must be a literal digit.
#define ZOR_LEVEL_LISTS(l) ZOR_PAIR_LISTS(l, 0) ZOR_PAIR_LISTS(l, 1) ZOR_PAIR_LISTS(l, 2) ZOR_PAIR_LISTS(l, 3)
ZOR_LEVEL_LISTS(0)
ZOR_LEVEL_LISTS(1)
ZOR_LEVEL_LISTS(2)
#undef ZOR_LEVEL_LISTS
#undef ZOR_PAIR_LISTS
#undef ZOR_F
#undef ZOR_S
}  // namespace

ListCtrlIniData trgetcolorListIniData = {0, 0, 0, kTargetColorItems};
CheckBoxCtrlIniData adjustColorBalanceCboxIniData = {0, 0, -1, nullptr};
// Twelve separate records, one for each stepper, each with the range -3 to 3 and step 1. The
// numbers fields have no such range record and rely on the filter below.
LittleArrayIniData densityIniData[3][4] = {
    {{0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}},
    {{0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}},
    {{0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}, {0, 0, 0, -3, 3, 1}}};
// All twelve fields are created with this one record and the one filter, so a change here affects
// every density field.
TextEditIniData densityIniDataText = {"", "", 1, 2};
// The pairs are ranges of character codes: 45 is the minus sign and 48 to 51 are the digits 0 to
// 3, the characters needed to write -3 to 3. The 2 before them is the number of pairs and must
// follow if one is added.
TextEditFilterData densityFilterData = {{2, {{45, 45}, {48, 51}}}, {2, {{45, 45}, {48, 51}}}, "Message??"};

const ConstrainArray trgetcolorListConstrainInfo = {{nullptr, kTargetHide, kTargetUpdate, nullptr}};
// Only a disable table: with the box off the controls stay in view but can't be used.
const ConstrainArray adjustColorBalanceCboxCnstrnInfo = {{kAdjustDisable, nullptr, nullptr, nullptr}};

// Builds one level's row of four colours from the names that ZOR_LEVEL_LISTS made, taking Field or
// Stepper as the middle part of the name.
#define ZOR_ROW(l, field)                                                                           \
  {{{nullptr, nullptr, k##field##Update##l##0, nullptr}}, {{nullptr, nullptr, k##field##Update##l##1, nullptr}}, \
   {{nullptr, nullptr, k##field##Update##l##2, nullptr}}, {{nullptr, nullptr, k##field##Update##l##3, nullptr}}}
const ConstrainArray densityNumberEditCnstrnInfo[3][4] = {ZOR_ROW(0, Field), ZOR_ROW(1, Field), ZOR_ROW(2, Field)};
const ConstrainArray densityLittleArrayCnstrnInfo[3][4] = {ZOR_ROW(0, Stepper), ZOR_ROW(1, Stepper),
                                                           ZOR_ROW(2, Stepper)};
#undef ZOR_ROW

// Must keep the layout of the tag tables, since CreatePanel uses one index pair for both: level 2
// and colour 1 give ZRColorDensityCyanHigh and stepper 3621.
const char *const kDensityKeywords[3][4] = {
    {"ZRColorDensityBlackLow", "ZRColorDensityCyanLow", "ZRColorDensityMagentaLow", "ZRColorDensityYellowLow"},
    {"ZRColorDensityBlackMid", "ZRColorDensityCyanMid", "ZRColorDensityMagentaMid", "ZRColorDensityYellowMid"},
    {"ZRColorDensityBlackHigh", "ZRColorDensityCyanHigh", "ZRColorDensityMagentaHigh",
     "ZRColorDensityYellowHigh"}};
const char *const kDensityLevelTitleKeys[3] = {"Low Density Scope Statics Text", "Mid Density Scope Statics Text",
                                               "High Density Scope Statics Text"};

}  // namespace imageoptions
