#pragma once
// Edition b14 of the print-features panel: the values and tables that tell
// this plug-in apart from the other editions, as one record handed to the
// panel code when the bundle is loaded.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesEdition.h"
// The edition's key prefix, code and bundle-identifier stem (b14_edition).
#include "PluginSource/b14/Edition.h"

namespace features_edition {

// ---- Keywords claimed per product mode: head, then body (35), then tail
// (40). The tail repeats ZRStaple and ZRPunch, so every list holds them
// twice; the colour and image keywords are claimed in every mode.
inline constexpr const char* kMode00Head[] = {"ZRSignature", "ZRSigDrawOutline", "ZRSigSize",
                                              "ZRSigVol", nullptr};
inline constexpr const char* kMode01Head[] = {"ZROutputMode", "ZRSignature", "ZRSigDrawOutline",
                                              "ZRSigSize", "ZRSigVol", nullptr};
inline constexpr const char* kMode02Head[] = {nullptr};
inline constexpr const char* kMode03Head[] = {"ZROutputMode", nullptr};
inline constexpr const char* kModeBody[] = {
    "MediaType", "OutputBin", "ZRGrayBalance", "ZRHalftone", "Smoothing", "ZRTonerSaver",
    "ZRSaveBlankSheet", "ZRSlipSheet", "ZRSlipSheetMediaType", "ZRSlipSheetPrint", "ZRStaple",
    "ZRPunch", "ZRNumPunchHoles", "ZRIntCoverSheet", "ZRIntCoverSheetPrint",
    "ZRIntBackCoverSheet", "ZRIntSheetMediaType", "ZRFold", "ZRIntTabbedPaper", "Jog",
    "ZRCustomPageSizeCorrection", "ZRMSILeadingEdge", "ZRSubPaperSelection", "ZRTwoRepeatPrint",
    "ZRMixSizePrint", "ZRTabMarginShift", "ZRTabMarginShiftEx", "ZRMTF", "ZRFType", "ZRIntSheet",
    "ZRMediaColor", "ZRInvalidateColorProfile", "ZRUncollateSeparator", "ZRForcedMediaType",
    "ZRTabNumberInSequence", nullptr};
inline constexpr const char* kModeTail[] = {
    "ZRSlipSheetTray", "ZRHalftoneMode", "ZRMonochromePriority", "ZRInputSlot", "ZRTurnPage",
    "ZRPDFRasterizedMode", "ZREngineScreen", "ZRColorMode", "ZRBrightness", "ZRRGBImageType",
    "ZRRGBCorrection", "ZRRGBInputProfile", "ZRRGBGammaCorrection", "ZRColorTemperature",
    "ZRColorBalanceAdjustment", "ZRColorDensityCyanLow", "ZRColorDensityCyanMid",
    "ZRColorDensityCyanHigh", "ZRColorDensityMagentaLow", "ZRColorDensityMagentaMid",
    "ZRColorDensityMagentaHigh", "ZRColorDensityYellowLow", "ZRColorDensityYellowMid",
    "ZRColorDensityYellowHigh", "ZRColorDensityBlackLow", "ZRColorDensityBlackMid",
    "ZRColorDensityBlackHigh", "ZRExtMediaTypeTray1", "ZRDocumentType", "ZRSkip",
    "ZRThinInkPrint", "ZRPreferredMediaType", "ZRStaple", "ZRPunch", "ZRRGBBCorrection",
    "ZRRGBCCorrection", "ZRColorAjst", "ZRScreen2", "Resolution", "ZRJog", nullptr};
inline constexpr features::ModeKeywordLists kModeKeys = {
    {kMode00Head, kMode01Head, kMode02Head, kMode03Head}, kModeBody, kModeTail};

// ---- Mailbox lists: disabled (9), set to default and disabled (19).
inline constexpr const char* kMailboxConstrain[] = {
    "ZRMixSizePrint", "ZRMSILeadingEdge", "ZRSubPaperSelection", "Jog", "ZRSlipSheetPrint",
    "ZRSlipSheetMediaType", "ZRIntTabbedPaper", "Smoothing", "ZRMediaColor", nullptr};
inline constexpr const char* kMailboxRestore[] = {
    "MediaType", "OutputBin", "ZRSignature", "ZRSigSize", "ZRSigVol", "ZRSigDrawOutline",
    "ZRTabMarginShift", "ZRTabMarginShiftEx", "ZRStaple", "ZRPunch", "ZRNumPunchHoles",
    "ZRSlipSheet", "ZRIntCoverSheet", "ZRIntBackCoverSheet", "ZRIntSheet", "ZRIntSheetMediaType",
    "ZRTwoRepeatPrint", "ZRUncollateSeparator", "ZROutputMode", nullptr};

inline constexpr features::FeaturesForm kForm = [] {
  features::FeaturesForm f;
  f.panelClassName = "KPRINTFEATURESPDE";
  f.modeKeys = &kModeKeys;
  f.mailboxConstrain = kMailboxConstrain;
  f.mailboxRestore = kMailboxRestore;
  // Item 4 of the b14 print-type list, remembered in the preferences only.
  f.mailboxPrintType = 4;
  f.mailboxFromPreferencesOnly = true;
  f.hasTrimmer = false;
  f.hasEjectOptionsList = false;
  f.specialPageAndWatermarkRules = false;
  f.greysAgainstSettings = false;
  f.writesPanelKeys = false;
  f.exactAttributeNames = true;
  f.needsLayoutMarginsPage = false;
  f.helpPageByLayout = false;
  f.logsNibLoad = false;
  f.printWritesOnce = false;
  f.tellsHostAtEveryWrite = true;
  f.popupWidth = 330;
  f.popupWithButtonWidth = 305;
  f.separatorListWidth = 300;
  f.buttonHoffset = 320;
  f.tabInchTwoDecimals = true;
  f.stepperPlainExternalValue = true;
  return f;
}();

inline constexpr features::FeaturesEdition kEdition = [] {
  features::FeaturesEdition e;
  e.bundleIdentifier = ZOR_B14_BUNDLE_STEM "Features";
  e.panelKind = ZOR_B14_BUNDLE_STEM "PrintFeaturesKind";
  e.keyPrefix = b14_edition::kKeyPrefix;
  e.editionName = b14_edition::kCode;
  // Unused here: the b14 claim lists above are the edition's own.
  e.claimsMixSizeRotation = false;
  e.form = kForm;
  e.libraryForm = library_edition::kLibraryForm;
  return e;
}();

}  // namespace features_edition
