#pragma once
// Edition b14 of the print-features panel: the values and tables that tell
// this build apart from the other editions. The panel sources read nothing
// else.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesForm.h"

namespace features_edition {

constexpr const char* kBundleIdentifier = "com.zor.b14.pde.Features";
constexpr const char* kPanelKind = "com.zor.b14.pde.PrintFeaturesKind";
constexpr const char* kKeyPrefix = "com.zor.qoh.printsettings.";
constexpr const char* kEditionName = "b14";
// Unused here: the b14 claim lists below are the edition's own.
constexpr bool kClaimsMixSizeRotation = false;

// ---- Keywords claimed per product mode: head, then body (35), then tail
// (40). The tail repeats ZRStaple and ZRPunch, so every list holds them
// twice; the colour and image keywords are claimed in every mode.
constexpr const char* kMode00Head[] = {"ZRSignature", "ZRSigDrawOutline", "ZRSigSize", "ZRSigVol",
                                       nullptr};
constexpr const char* kMode01Head[] = {"ZROutputMode", "ZRSignature", "ZRSigDrawOutline",
                                       "ZRSigSize", "ZRSigVol", nullptr};
constexpr const char* kMode02Head[] = {nullptr};
constexpr const char* kMode03Head[] = {"ZROutputMode", nullptr};
constexpr const char* kModeBody[] = {
    "MediaType", "OutputBin", "ZRGrayBalance", "ZRHalftone", "Smoothing", "ZRTonerSaver",
    "ZRSaveBlankSheet", "ZRSlipSheet", "ZRSlipSheetMediaType", "ZRSlipSheetPrint", "ZRStaple",
    "ZRPunch", "ZRNumPunchHoles", "ZRIntCoverSheet", "ZRIntCoverSheetPrint",
    "ZRIntBackCoverSheet", "ZRIntSheetMediaType", "ZRFold", "ZRIntTabbedPaper", "Jog",
    "ZRCustomPageSizeCorrection", "ZRMSILeadingEdge", "ZRSubPaperSelection", "ZRTwoRepeatPrint",
    "ZRMixSizePrint", "ZRTabMarginShift", "ZRTabMarginShiftEx", "ZRMTF", "ZRFType", "ZRIntSheet",
    "ZRMediaColor", "ZRInvalidateColorProfile", "ZRUncollateSeparator", "ZRForcedMediaType",
    "ZRTabNumberInSequence", nullptr};
constexpr const char* kModeTail[] = {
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
constexpr features_form::ModeKeywordLists kModeKeys = {
    {kMode00Head, kMode01Head, kMode02Head, kMode03Head}, kModeBody, kModeTail};

// ---- Mailbox lists: disabled (9), set to default and disabled (19).
constexpr const char* kMailboxConstrain[] = {
    "ZRMixSizePrint", "ZRMSILeadingEdge", "ZRSubPaperSelection", "Jog", "ZRSlipSheetPrint",
    "ZRSlipSheetMediaType", "ZRIntTabbedPaper", "Smoothing", "ZRMediaColor", nullptr};
constexpr const char* kMailboxRestore[] = {
    "MediaType", "OutputBin", "ZRSignature", "ZRSigSize", "ZRSigVol", "ZRSigDrawOutline",
    "ZRTabMarginShift", "ZRTabMarginShiftEx", "ZRStaple", "ZRPunch", "ZRNumPunchHoles",
    "ZRSlipSheet", "ZRIntCoverSheet", "ZRIntBackCoverSheet", "ZRIntSheet", "ZRIntSheetMediaType",
    "ZRTwoRepeatPrint", "ZRUncollateSeparator", "ZROutputMode", nullptr};

constexpr features_form::FeaturesForm kForm = [] {
  features_form::FeaturesForm f;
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

}  // namespace features_edition
