// The ticket tables every edition shares (print type, finishing, watermark,
// perfect binding, comments, special pages), row by row in the order the
// fields are documented, the option records they fill and the module
// readers that walk an edition's tables. The comment and binding records
// belong to their modules (JobInfo.cpp, PerfectBinding.cpp), whose readers
// this file's GetTicketFromPDE calls in turn. The accounting tables differ
// between editions and live in each edition's folder.
//
// Keys marked kPanelKey are read under the edition's print-settings prefix;
// the others are standard CUPS or macOS keys and PPD option keywords, read
// as they stand.
#include <cstring>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"

VqjlOptionPrintType vqjlOptionPrintType;
VqjlOptionJBA vqjlOptionJBA;
VqjlOptionFeatures vqjlOptionFeatures;
PsOptionWatermark psOptionWatermark;
PsOptionSpecialPage psOptionSpecialPage;

// PrintTypeticketData (8 rows)
const TicketDataItem PrintTypeticketData[] = {
    /*  1 */ {kPanelKey, "PrintTypeTicketKey",
            &vqjlOptionPrintType.PrintTypeTicketKey, 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "PrintTypeUserNameTicketKey",
            vqjlOptionPrintType.PrintTypeUserNameTicketKey, 73, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "PrintTypePasswordTicketKey",
            vqjlOptionPrintType.PrintTypePasswordTicketKey, 17, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "DocumentNameTypeTicketKey",
            &vqjlOptionPrintType.DocumentNameTypeTicketKey, 4, GetTicketInteger},
    /*  5 */ {kPanelKey, "DocumentNameTicketKey",
            vqjlOptionPrintType.DocumentNameTicketKey, 193, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "DelayPrintTicketKey",
            vqjlOptionPrintType.DelayPrintTicketKey, 17, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "PrintTypeMBNTicketKey",
            vqjlOptionPrintType.PrintTypeMBNTicketKey, 5, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "PrintTypeMBNPasswordTicketKey",
            vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey, 30, GetTicketStringConvertedToPrtLang},
};
const int PrintTypeticketDataNum = 8;

// FeaturesticketData (19 rows)
const TicketDataItem FeaturesticketData[] = {
    /*  1 */ {kPanelKey, "TabMarginSwitchTicket",
            &vqjlOptionFeatures.TabMarginSwitchTicket, 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "TrimmerSwitchTicket",
            &vqjlOptionFeatures.TrimmerSwitchTicket, 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "BookletMarginSwitchTicket",
            &vqjlOptionFeatures.BookletMarginSwitchTicket, 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "TabMarginMMShiftTicket",
            vqjlOptionFeatures.TabMarginMMShiftTicket, 5, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "TrimmerMMCuttingSizeTicket",
            vqjlOptionFeatures.TrimmerMMCuttingSizeTicket, 5, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "NumInSequenceSwitchTicket",
            &vqjlOptionFeatures.NumInSequenceSwitchTicket, 4, GetTicketInteger},
    /*  7 */ {kPanelKey, "NumInSequenceLArrowTicket",
            vqjlOptionFeatures.NumInSequenceLArrowTicket, 5, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "OffsetStackingListTicket",
            &vqjlOptionFeatures.OffsetStackingListTicket, 4, GetTicketInteger},
    /*  9 */ {kPanelKey, "OffsetStackingPagesLArrowTicket",
            vqjlOptionFeatures.OffsetStackingPagesLArrowTicket, 6, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPanelKey, "OffsetStackingUnitsLArrowTicket",
            vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket, 6, GetTicketStringConvertedToPrtLang},
    /* 11 */ {kPanelKey, "SeparatorPageListTicket",
            &vqjlOptionFeatures.SeparatorPageListTicket, 4, GetTicketInteger},
    /* 12 */ {kPanelKey, "SeparatorPageTicket",
            vqjlOptionFeatures.SeparatorPageTicket, 100, GetTicketStringConvertedToPrtLang},
    /* 13 */ {kPanelKey, "AutoFitSwitchTicket",
            &vqjlOptionFeatures.AutoFitSwitchTicket, 4, GetTicketInteger},
    /* 14 */ {kPanelKey, "BookletMarginMMShiftTicket",
            vqjlOptionFeatures.BookletMarginMMShiftTicket, 5, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPanelKey, "EjectOptionsListTicket",
            &vqjlOptionFeatures.EjectOptionsListTicket, 4, GetTicketInteger},
    /* 16 */ {kJobKey, "ZRNumPunchHoles",
            vqjlOptionFeatures.ZRNumPunchHoles, 100, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPanelKey, "featuresMediaTypeTabTicket",
            vqjlOptionFeatures.featuresMediaTypeTabTicket, 100, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "CoilPunchFaceTicket",
            vqjlOptionFeatures.CoilPunchFaceTicket, 100, GetTicketStringConvertedToPrtLang},
    /* 19 */ {kPanelKey, "whetherMediaTypeTabTicket",
            &vqjlOptionFeatures.whetherMediaTypeTabTicket, 4, GetTicketInteger},
};
const int FeaturesticketDataNum = 19;

// WatermarkticketData (25 rows)
const TicketDataItem WatermarkticketData[] = {
    /*  1 */ {kPanelKey, "WMARKNameTicket",
            psOptionWatermark.WMARKNameTicket, 256, GetTicketString},
    /*  2 */ {kPanelKey, "WMARKOptionsTicket",
            &psOptionWatermark.WMARKOptionsTicket, 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "WMARKOnlyFirstTicket",
            &psOptionWatermark.WMARKOnlyFirstTicket, 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "WMARKTextTicket",
            psOptionWatermark.WMARKTextTicket, 256, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "WMARKOrientationTicket",
            &psOptionWatermark.WMARKOrientationTicket, 4, GetTicketInteger},
    /*  6 */ {kPanelKey, "WMARKPaperHeightTicket",
            &psOptionWatermark.WMARKPaperHeightTicket, 4, GetTicketInteger},
    /*  7 */ {kPanelKey, "WMARKPaperWidthTicket",
            &psOptionWatermark.WMARKPaperWidthTicket, 4, GetTicketInteger},
    /*  8 */ {kPanelKey, "WMARKFilePathTicket",
            psOptionWatermark.WMARKFilePathTicket, 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "WMARKTypeTicket",
            &psOptionWatermark.WMARKTypeTicket, 4, GetTicketInteger},
    /* 10 */ {kPanelKey, "WMARKFontTicket",
            psOptionWatermark.WMARKFontTicket, 256, GetTicketString},
    /* 11 */ {kPanelKey, "WMARKFontSizeTicket",
            &psOptionWatermark.WMARKFontSizeTicket, 4, GetTicketInteger},
    /* 12 */ {kPanelKey, "WMARKFontTypeTicket",
            &psOptionWatermark.WMARKFontTypeTicket, 4, GetTicketInteger},
    /* 13 */ {kPanelKey, "WMARKColorRTicket",
            &psOptionWatermark.WMARKColorRTicket, 4, GetTicketFloat},
    /* 14 */ {kPanelKey, "WMARKColorGTicket",
            &psOptionWatermark.WMARKColorGTicket, 4, GetTicketFloat},
    /* 15 */ {kPanelKey, "WMARKColorBTicket",
            &psOptionWatermark.WMARKColorBTicket, 4, GetTicketFloat},
    /* 16 */ {kPanelKey, "WMARKColorATicket",
            &psOptionWatermark.WMARKColorATicket, 4, GetTicketFloat},
    /* 17 */ {kPanelKey, "WMARKAngleTicket",
            &psOptionWatermark.WMARKAngleTicket, 4, GetTicketInteger},
    /* 18 */ {kPanelKey, "WMARKDensityTicket",
            &psOptionWatermark.WMARKDensityTicket, 4, GetTicketInteger},
    /* 19 */ {kPanelKey, "WMARKScaleTicket",
            &psOptionWatermark.WMARKScaleTicket, 4, GetTicketFloat},
    /* 20 */ {kPanelKey, "WMARKPosHorizontalTicket",
            &psOptionWatermark.WMARKPosHorizontalTicket, 4, GetTicketFloat},
    /* 21 */ {kPanelKey, "WMARKPosVerticalTicket",
            &psOptionWatermark.WMARKPosVerticalTicket, 4, GetTicketFloat},
    /* 22 */ {kPanelKey, "WMARKWidthTicket",
            &psOptionWatermark.WMARKWidthTicket, 4, GetTicketFloat},
    /* 23 */ {kPanelKey, "WMARKHeightTicket",
            &psOptionWatermark.WMARKHeightTicket, 4, GetTicketFloat},
    /* 24 */ {kPanelKey, "WMARKhOffsetTicket",
            &psOptionWatermark.WMARKhOffsetTicket, 4, GetTicketFloat},
    /* 25 */ {kPanelKey, "WMARKvOffsetTicket",
            &psOptionWatermark.WMARKvOffsetTicket, 4, GetTicketFloat},
};
const int WatermarkticketDataNum = 25;

// PBindticketData (19 rows)
const TicketDataItem PBindticketData[] = {
    /*  1 */ {kJobKey, "ZRPBindPosition",
            psoptionpbind.ZRPBindPosition, 256, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kJobKey, "ZRPBindTrimming",
            psoptionpbind.ZRPBindTrimming, 256, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kJobKey, "ZRPBindCutPageSize",
            psoptionpbind.ZRPBindCutPageSize, 256, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kJobKey, "noZRPBindImagePosition",
            &psoptionpbind.noZRPBindImagePosition, 4, GetTicketInteger},
    /*  5 */ {kJobKey, "ZRPBindCutPositionTop",
            psoptionpbind.ZRPBindCutPositionTop, 256, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kJobKey, "ZRPBindCutPositionFore",
            psoptionpbind.ZRPBindCutPositionFore, 256, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kJobKey, "ZRPBindPageSize",
            psoptionpbind.ZRPBindPageSize, 256, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kJobKey, "ZRPBindCoverPageSize",
            psoptionpbind.ZRPBindCoverPageSize, 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kJobKey, "ZRPBindCoverMediaType",
            psoptionpbind.ZRPBindCoverMediaType, 256, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kJobKey, "ZRPBindCoverMediaColor",
            psoptionpbind.ZRPBindCoverMediaColor, 256, GetTicketStringConvertedToPrtLang},
    /* 11 */ {kJobKey, "ZRPBindCoverPaperTray",
            psoptionpbind.ZRPBindCoverPaperTray, 256, GetTicketStringConvertedToPrtLang},
    /* 12 */ {kJobKey, "ZRPBindRotationAdjustTop",
            psoptionpbind.ZRPBindRotationAdjustTop, 256, GetTicketStringConvertedToPrtLang},
    /* 13 */ {kJobKey, "ZRPBindRotationAdjustBot",
            psoptionpbind.ZRPBindRotationAdjustBot, 256, GetTicketStringConvertedToPrtLang},
    /* 14 */ {kJobKey, "ZRPBindRotationAdjustFore",
            psoptionpbind.ZRPBindRotationAdjustFore, 256, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kJobKey, "ZRPBindCutPageAdjustmentTB",
            psoptionpbind.ZRPBindCutPageAdjustmentTB, 256, GetTicketStringConvertedToPrtLang},
    /* 16 */ {kJobKey, "ZRPBindCutPageAdjustmentFore",
            psoptionpbind.ZRPBindCutPageAdjustmentFore, 256, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kJobKey, "ZRPBindCutPositionAdjustmentTB",
            psoptionpbind.ZRPBindCutPositionAdjustmentTB, 256, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kJobKey, "ZRPBindCoverAdjustX",
            psoptionpbind.ZRPBindCoverAdjustX, 256, GetTicketStringConvertedToPrtLang},
    /* 19 */ {kJobKey, "ZRPBindCoverAdjustY",
            psoptionpbind.ZRPBindCoverAdjustY, 256, GetTicketStringConvertedToPrtLang},
};
const int PBindticketDataNum = 19;

// CommentticketData (13 rows)
const TicketDataItem CommentticketData[] = {
    /*  1 */ {kJobKey, "sides",
            psoptioncomment.sides, 256, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kJobKey, "ZRColorMode",
            psoptioncomment.ZRColorMode, 256, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kJobKey, "number-up",
            psoptioncomment.numberUp, 256, GetNumberUpTicketStringForComment},
    /*  4 */ {kJobKey, "ZRStaple",
            psoptioncomment.ZRStaple, 256, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kJobKey, "ZRPunch",
            psoptioncomment.ZRPunch, 256, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kJobKey, "ZRNumPunchHoles",
            psoptioncomment.ZRNumPunchHoles, 256, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kJobKey, "ZRSignature",
            psoptioncomment.ZRSignature, 256, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kJobKey, "ZRSigVol",
            psoptioncomment.ZRSigVol, 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kJobKey, "ZRLineWeightAdjustment",
            psoptioncomment.ZRLineWeightAdjustment, 256, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kJobKey, "DuplexBindingEdge..n.",
            &psoptioncomment.DuplexBindingEdge, 4, GetTicketInteger},
    /* 11 */ {kJobKey, "com.apple.print.PrintSettings.PMCopies..n.",
            &psoptioncomment.copies, 4, GetTicketInteger},
    /* 12 */ {kJobKey, "orientation-requested",
            &psoptioncomment.orientation, 4, GetTicketInteger},
    /* 13 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
            &psoptioncomment.layoutDirection, 4, GetTicketInteger},
};
const int CommentticketDataNum = 13;

// SpecialPageTicketData (3 rows)
const TicketDataItem SpecialPageTicketData[] = {
    /*  1 */ {kPanelKey, "VQIFCoverCountTicket",
            &psOptionSpecialPage.VQIFCoverCountTicket, 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "VQIFInsertionCountTicket",
            &psOptionSpecialPage.VQIFInsertionCountTicket, 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "VQIFExceptionCountTicket",
            &psOptionSpecialPage.VQIFExceptionCountTicket, 4, GetTicketInteger},
};
const int SpecialPageTicketDataNum = 3;

const TicketTableRef kPrintTypeTickets = {PrintTypeticketData, PrintTypeticketDataNum};
const TicketTableRef kFeaturesTickets = {FeaturesticketData, FeaturesticketDataNum};
const TicketTableRef kWatermarkTickets = {WatermarkticketData, WatermarkticketDataNum};
const TicketTableRef kPBindTickets = {PBindticketData, PBindticketDataNum};
const TicketTableRef kCommentTickets = {CommentticketData, CommentticketDataNum};
const TicketTableRef kSpecialPageTickets = {SpecialPageTicketData, SpecialPageTicketDataNum};

// The UTF-8 twin of a table: the same rows, keys and sizes, except that the
// texts of the user IDs, the storage IDs, the print-type user name and the
// document name are read in UTF-8.
namespace {
const char* const kKeysKeptInUTF8[] = {
    "JBAUserIDTextEditTicket",      "JBAInputUserIDTextEditTicket",    "JBAAdminUserIDTextEditTicket",
    "JBAStorageIDTextEditTicket",   "JBAInputStorageIDTextEditTicket", "JBAAdminStorageIDTextEditTicket",
    "PrintTypeUserNameTicketKey",   "DocumentNameTicketKey",
};
}  // namespace

std::vector<TicketDataItem> UTF8Twin(const TicketDataItem* rows, int count) {
  std::vector<TicketDataItem> twin(rows, rows + count);
  for (TicketDataItem& row : twin) {
    if (row.reader != GetTicketStringConvertedToPrtLang) continue;  // presence flags stay as they are
    for (const char* key : kKeysKeptInUTF8) {
      if (std::strcmp(row.key, key) == 0) row.reader = GetTicketStringConvertedToPrtLangForUTF8;
    }
  }
  return twin;
}

TicketTableRef TableRef(const std::vector<TicketDataItem>& rows) {
  return {rows.data(), static_cast<int>(rows.size())};
}

TicketTableRef PrintTypeTicketsForUTF8() {
  static const std::vector<TicketDataItem> twin = UTF8Twin(PrintTypeticketData, PrintTypeticketDataNum);
  return TableRef(twin);
}

// Every row's size is the size of the field it fills.
static_assert(sizeof(StdAdobePaperInfoRectHeightKey) >= 20, "StdAdobePaperInfoRectHeightKey");
static_assert(sizeof(StdAdobePaperInfoRectOriginXKey) >= 20, "StdAdobePaperInfoRectOriginXKey");
static_assert(sizeof(StdAdobePaperInfoRectOriginYKey) >= 20, "StdAdobePaperInfoRectOriginYKey");
static_assert(sizeof(StdAdobePaperInfoRectWidthKey) >= 20, "StdAdobePaperInfoRectWidthKey");
static_assert(sizeof(StdLayoutColumnInfo) >= 10, "StdLayoutColumnInfo");
static_assert(sizeof(StdLayoutDirectionInfo) >= 10, "StdLayoutDirectionInfo");
static_assert(sizeof(StdLayoutInfo) >= 10, "StdLayoutInfo");
static_assert(sizeof(StdLayoutRowInfo) >= 10, "StdLayoutRowInfo");
static_assert(sizeof(StdNUpInfo) >= 10, "StdNUpInfo");
static_assert(sizeof(StdPaperInfoRectHeightKey) >= 20, "StdPaperInfoRectHeightKey");
static_assert(sizeof(StdPaperInfoRectOriginXKey) >= 20, "StdPaperInfoRectOriginXKey");
static_assert(sizeof(StdPaperInfoRectOriginYKey) >= 20, "StdPaperInfoRectOriginYKey");
static_assert(sizeof(StdPaperInfoRectWidthKey) >= 20, "StdPaperInfoRectWidthKey");
static_assert(sizeof(psOptionSpecialPage.VQIFCoverCountTicket) == 4, "psOptionSpecialPage.VQIFCoverCountTicket");
static_assert(sizeof(psOptionSpecialPage.VQIFExceptionCountTicket) == 4, "psOptionSpecialPage.VQIFExceptionCountTicket");
static_assert(sizeof(psOptionSpecialPage.VQIFInsertionCountTicket) == 4, "psOptionSpecialPage.VQIFInsertionCountTicket");
static_assert(sizeof(psOptionWatermark.WMARKAngleTicket) == 4, "psOptionWatermark.WMARKAngleTicket");
static_assert(sizeof(psOptionWatermark.WMARKColorATicket) == 4, "psOptionWatermark.WMARKColorATicket");
static_assert(sizeof(psOptionWatermark.WMARKColorBTicket) == 4, "psOptionWatermark.WMARKColorBTicket");
static_assert(sizeof(psOptionWatermark.WMARKColorGTicket) == 4, "psOptionWatermark.WMARKColorGTicket");
static_assert(sizeof(psOptionWatermark.WMARKColorRTicket) == 4, "psOptionWatermark.WMARKColorRTicket");
static_assert(sizeof(psOptionWatermark.WMARKDensityTicket) == 4, "psOptionWatermark.WMARKDensityTicket");
static_assert(sizeof(psOptionWatermark.WMARKFilePathTicket) == 256, "psOptionWatermark.WMARKFilePathTicket");
static_assert(sizeof(psOptionWatermark.WMARKFontSizeTicket) == 4, "psOptionWatermark.WMARKFontSizeTicket");
static_assert(sizeof(psOptionWatermark.WMARKFontTicket) == 256, "psOptionWatermark.WMARKFontTicket");
static_assert(sizeof(psOptionWatermark.WMARKFontTypeTicket) == 4, "psOptionWatermark.WMARKFontTypeTicket");
static_assert(sizeof(psOptionWatermark.WMARKHeightTicket) == 4, "psOptionWatermark.WMARKHeightTicket");
static_assert(sizeof(psOptionWatermark.WMARKNameTicket) == 256, "psOptionWatermark.WMARKNameTicket");
static_assert(sizeof(psOptionWatermark.WMARKOnlyFirstTicket) == 4, "psOptionWatermark.WMARKOnlyFirstTicket");
static_assert(sizeof(psOptionWatermark.WMARKOptionsTicket) == 4, "psOptionWatermark.WMARKOptionsTicket");
static_assert(sizeof(psOptionWatermark.WMARKOrientationTicket) == 4, "psOptionWatermark.WMARKOrientationTicket");
static_assert(sizeof(psOptionWatermark.WMARKPaperHeightTicket) == 4, "psOptionWatermark.WMARKPaperHeightTicket");
static_assert(sizeof(psOptionWatermark.WMARKPaperWidthTicket) == 4, "psOptionWatermark.WMARKPaperWidthTicket");
static_assert(sizeof(psOptionWatermark.WMARKPosHorizontalTicket) == 4, "psOptionWatermark.WMARKPosHorizontalTicket");
static_assert(sizeof(psOptionWatermark.WMARKPosVerticalTicket) == 4, "psOptionWatermark.WMARKPosVerticalTicket");
static_assert(sizeof(psOptionWatermark.WMARKScaleTicket) == 4, "psOptionWatermark.WMARKScaleTicket");
static_assert(sizeof(psOptionWatermark.WMARKTextTicket) == 256, "psOptionWatermark.WMARKTextTicket");
static_assert(sizeof(psOptionWatermark.WMARKTypeTicket) == 4, "psOptionWatermark.WMARKTypeTicket");
static_assert(sizeof(psOptionWatermark.WMARKWidthTicket) == 4, "psOptionWatermark.WMARKWidthTicket");
static_assert(sizeof(psOptionWatermark.WMARKhOffsetTicket) == 4, "psOptionWatermark.WMARKhOffsetTicket");
static_assert(sizeof(psOptionWatermark.WMARKvOffsetTicket) == 4, "psOptionWatermark.WMARKvOffsetTicket");
static_assert(sizeof(psoptioncomment.DuplexBindingEdge) == 4, "psoptioncomment.DuplexBindingEdge");
static_assert(sizeof(psoptioncomment.ZRColorMode) == 256, "psoptioncomment.ZRColorMode");
static_assert(sizeof(psoptioncomment.ZRLineWeightAdjustment) == 256, "psoptioncomment.ZRLineWeightAdjustment");
static_assert(sizeof(psoptioncomment.ZRNumPunchHoles) == 256, "psoptioncomment.ZRNumPunchHoles");
static_assert(sizeof(psoptioncomment.ZRPunch) == 256, "psoptioncomment.ZRPunch");
static_assert(sizeof(psoptioncomment.ZRSigVol) == 256, "psoptioncomment.ZRSigVol");
static_assert(sizeof(psoptioncomment.ZRSignature) == 256, "psoptioncomment.ZRSignature");
static_assert(sizeof(psoptioncomment.ZRStaple) == 256, "psoptioncomment.ZRStaple");
static_assert(sizeof(psoptioncomment.copies) == 4, "psoptioncomment.copies");
static_assert(sizeof(psoptioncomment.layoutDirection) == 4, "psoptioncomment.layoutDirection");
static_assert(sizeof(psoptioncomment.numberUp) == 256, "psoptioncomment.numberUp");
static_assert(sizeof(psoptioncomment.orientation) == 4, "psoptioncomment.orientation");
static_assert(sizeof(psoptioncomment.sides) == 256, "psoptioncomment.sides");
static_assert(sizeof(psoptionpbind.ZRPBindCoverAdjustX) == 256, "psoptionpbind.ZRPBindCoverAdjustX");
static_assert(sizeof(psoptionpbind.ZRPBindCoverAdjustY) == 256, "psoptionpbind.ZRPBindCoverAdjustY");
static_assert(sizeof(psoptionpbind.ZRPBindCoverMediaColor) == 256, "psoptionpbind.ZRPBindCoverMediaColor");
static_assert(sizeof(psoptionpbind.ZRPBindCoverMediaType) == 256, "psoptionpbind.ZRPBindCoverMediaType");
static_assert(sizeof(psoptionpbind.ZRPBindCoverPageSize) == 256, "psoptionpbind.ZRPBindCoverPageSize");
static_assert(sizeof(psoptionpbind.ZRPBindCoverPaperTray) == 256, "psoptionpbind.ZRPBindCoverPaperTray");
static_assert(sizeof(psoptionpbind.ZRPBindCutPageAdjustmentFore) == 256, "psoptionpbind.ZRPBindCutPageAdjustmentFore");
static_assert(sizeof(psoptionpbind.ZRPBindCutPageAdjustmentTB) == 256, "psoptionpbind.ZRPBindCutPageAdjustmentTB");
static_assert(sizeof(psoptionpbind.ZRPBindCutPageSize) == 256, "psoptionpbind.ZRPBindCutPageSize");
static_assert(sizeof(psoptionpbind.ZRPBindCutPositionAdjustmentTB) == 256, "psoptionpbind.ZRPBindCutPositionAdjustmentTB");
static_assert(sizeof(psoptionpbind.ZRPBindCutPositionFore) == 256, "psoptionpbind.ZRPBindCutPositionFore");
static_assert(sizeof(psoptionpbind.ZRPBindCutPositionTop) == 256, "psoptionpbind.ZRPBindCutPositionTop");
static_assert(sizeof(psoptionpbind.ZRPBindPageSize) == 256, "psoptionpbind.ZRPBindPageSize");
static_assert(sizeof(psoptionpbind.ZRPBindPosition) == 256, "psoptionpbind.ZRPBindPosition");
static_assert(sizeof(psoptionpbind.ZRPBindRotationAdjustBot) == 256, "psoptionpbind.ZRPBindRotationAdjustBot");
static_assert(sizeof(psoptionpbind.ZRPBindRotationAdjustFore) == 256, "psoptionpbind.ZRPBindRotationAdjustFore");
static_assert(sizeof(psoptionpbind.ZRPBindRotationAdjustTop) == 256, "psoptionpbind.ZRPBindRotationAdjustTop");
static_assert(sizeof(psoptionpbind.ZRPBindTrimming) == 256, "psoptionpbind.ZRPBindTrimming");
static_assert(sizeof(psoptionpbind.noZRPBindImagePosition) == 4, "psoptionpbind.noZRPBindImagePosition");
static_assert(sizeof(vqjlOptionFeatures.AutoFitSwitchTicket) == 4, "vqjlOptionFeatures.AutoFitSwitchTicket");
static_assert(sizeof(vqjlOptionFeatures.BookletMarginMMShiftTicket) == 5, "vqjlOptionFeatures.BookletMarginMMShiftTicket");
static_assert(sizeof(vqjlOptionFeatures.BookletMarginSwitchTicket) == 4, "vqjlOptionFeatures.BookletMarginSwitchTicket");
static_assert(sizeof(vqjlOptionFeatures.CoilPunchFaceTicket) == 100, "vqjlOptionFeatures.CoilPunchFaceTicket");
static_assert(sizeof(vqjlOptionFeatures.EjectOptionsListTicket) == 4, "vqjlOptionFeatures.EjectOptionsListTicket");
static_assert(sizeof(vqjlOptionFeatures.NumInSequenceLArrowTicket) == 5, "vqjlOptionFeatures.NumInSequenceLArrowTicket");
static_assert(sizeof(vqjlOptionFeatures.NumInSequenceSwitchTicket) == 4, "vqjlOptionFeatures.NumInSequenceSwitchTicket");
static_assert(sizeof(vqjlOptionFeatures.OffsetStackingListTicket) == 4, "vqjlOptionFeatures.OffsetStackingListTicket");
static_assert(sizeof(vqjlOptionFeatures.OffsetStackingPagesLArrowTicket) == 6, "vqjlOptionFeatures.OffsetStackingPagesLArrowTicket");
static_assert(sizeof(vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket) == 6, "vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket");
static_assert(sizeof(vqjlOptionFeatures.SeparatorPageListTicket) == 4, "vqjlOptionFeatures.SeparatorPageListTicket");
static_assert(sizeof(vqjlOptionFeatures.SeparatorPageTicket) == 100, "vqjlOptionFeatures.SeparatorPageTicket");
static_assert(sizeof(vqjlOptionFeatures.TabMarginMMShiftTicket) == 5, "vqjlOptionFeatures.TabMarginMMShiftTicket");
static_assert(sizeof(vqjlOptionFeatures.TabMarginSwitchTicket) == 4, "vqjlOptionFeatures.TabMarginSwitchTicket");
static_assert(sizeof(vqjlOptionFeatures.TrimmerMMCuttingSizeTicket) == 5, "vqjlOptionFeatures.TrimmerMMCuttingSizeTicket");
static_assert(sizeof(vqjlOptionFeatures.TrimmerSwitchTicket) == 4, "vqjlOptionFeatures.TrimmerSwitchTicket");
static_assert(sizeof(vqjlOptionFeatures.ZRNumPunchHoles) == 100, "vqjlOptionFeatures.ZRNumPunchHoles");
static_assert(sizeof(vqjlOptionFeatures.featuresMediaTypeTabTicket) == 100, "vqjlOptionFeatures.featuresMediaTypeTabTicket");
static_assert(sizeof(vqjlOptionFeatures.whetherMediaTypeTabTicket) == 4, "vqjlOptionFeatures.whetherMediaTypeTabTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAAccountIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAAdminAccountIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminDomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBAAdminDomainNameTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAAdminStorageIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket) == 4, "vqjlOptionJBA.JBAAdminUserIDListCtrlTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAAdminUserIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket) == 4, "vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket) == 4, "vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket");
static_assert(sizeof(vqjlOptionJBA.JBADomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBADomainNameTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAIPAddressStringTicket) == 46, "vqjlOptionJBA.JBAIPAddressStringTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAInputAccountIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey) == 4, "vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey");
static_assert(sizeof(vqjlOptionJBA.JBAInputDomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBAInputDomainNameTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAInputStorageIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey) == 4, "vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey");
static_assert(sizeof(vqjlOptionJBA.JBAInputUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAInputUserIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAInputUserPasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAMacHostNameStringTicket) == 33, "vqjlOptionJBA.JBAMacHostNameStringTicket");
static_assert(sizeof(vqjlOptionJBA.JBAManageTypeListTicketKey) == 4, "vqjlOptionJBA.JBAManageTypeListTicketKey");
static_assert(sizeof(vqjlOptionJBA.JBAStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAStorageIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAStoragePasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAUserIDListCtrlTicket) == 4, "vqjlOptionJBA.JBAUserIDListCtrlTicket");
static_assert(sizeof(vqjlOptionJBA.JBAUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAUserIDTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAUserIDTextEditTicketAbsent) == 4, "vqjlOptionJBA.JBAUserIDTextEditTicketAbsent");
static_assert(sizeof(vqjlOptionJBA.JBAUserInputRadioBtnTicket) == 4, "vqjlOptionJBA.JBAUserInputRadioBtnTicket");
static_assert(sizeof(vqjlOptionJBA.JBAUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAUserPasswordTextEditTicket");
static_assert(sizeof(vqjlOptionJBA.JBAUserSettingRadioBtnTicket) == 4, "vqjlOptionJBA.JBAUserSettingRadioBtnTicket");
static_assert(sizeof(vqjlOptionPrintType.DelayPrintTicketKey) == 17, "vqjlOptionPrintType.DelayPrintTicketKey");
static_assert(sizeof(vqjlOptionPrintType.DocumentNameTicketKey) == 193, "vqjlOptionPrintType.DocumentNameTicketKey");
static_assert(sizeof(vqjlOptionPrintType.DocumentNameTypeTicketKey) == 4, "vqjlOptionPrintType.DocumentNameTypeTicketKey");
static_assert(sizeof(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey) == 30, "vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey");
static_assert(sizeof(vqjlOptionPrintType.PrintTypeMBNTicketKey) == 5, "vqjlOptionPrintType.PrintTypeMBNTicketKey");
static_assert(sizeof(vqjlOptionPrintType.PrintTypePasswordTicketKey) == 17, "vqjlOptionPrintType.PrintTypePasswordTicketKey");
static_assert(sizeof(vqjlOptionPrintType.PrintTypeTicketKey) == 4, "vqjlOptionPrintType.PrintTypeTicketKey");
static_assert(sizeof(vqjlOptionPrintType.PrintTypeUserNameTicketKey) == 73, "vqjlOptionPrintType.PrintTypeUserNameTicketKey");

namespace {
// Every field a table fills goes back to its absent state.
void ResetTable(const TicketTableRef& t) {
  for (int i = 0; i < t.count; ++i) {
    const TicketDataItem& row = t.rows[i];
    if (!row.dest) continue;
    if (row.reader == GetTicketInteger || row.reader == CheckTicketKey) {
      const int v = -1;
      std::memcpy(row.dest, &v, sizeof v);
    } else if (row.reader == GetTicketFloat) {
      const float v = -1.0f;
      std::memcpy(row.dest, &v, sizeof v);
    } else {
      std::memset(row.dest, 0, static_cast<size_t>(row.size));
    }
  }
}

int ReadTable(int argc, char* argv[], const TicketTableRef& t) {
  return GetTicketFromArray(argc, argv, t.rows, t.count);
}
}  // namespace

int PrintTypeGetTicketFromPDE(int argc, char* argv[]) {
  const TicketTableRef& t = CurrentTickets().printType;
  ReadTable(argc, argv, t);
  DropPJLUnsafeBytesInTable(t.rows, t.count);
  return 1;
}

int JBAGetTicketFromPDE(int argc, char* argv[]) {
  ReadTable(argc, argv, CurrentTickets().jbaCommon);
  ReadTable(argc, argv, CurrentTickets().jbaAdmin);
  DropPJLUnsafeBytesInTable(CurrentTickets().jbaCommon.rows, CurrentTickets().jbaCommon.count);
  DropPJLUnsafeBytesInTable(CurrentTickets().jbaAdmin.rows, CurrentTickets().jbaAdmin.count);
  return 1;
}

int FeaturesGetTicketFromPDE(int argc, char* argv[]) {
  const TicketTableRef& t = CurrentTickets().features;
  ReadTable(argc, argv, t);
  // The texts go into PJL lines and into one-line PostScript blocks.
  DropPJLUnsafeBytesInTable(t.rows, t.count);
  return 1;
}

int WatermarkGetTicketFromPDE(int argc, char* argv[]) {
  WatermarkReadPageTurn(argc, argv);
  // The text is a finished PostScript string from the panel; it is placed
  // into the show line as it stands.
  return ReadTable(argc, argv, CurrentTickets().watermark);
}

int SpecialPageGetTicketFromPDE(int argc, char* argv[]) {
  if (CurrentTickets().specialPage.count == 0) return 1;
  return ReadTable(argc, argv, CurrentTickets().specialPage);
}

int GetTicketFromPDE(int argc, char* argv[]) {
  PrintTypeGetTicketFromPDE(argc, argv);
  JBAGetTicketFromPDE(argc, argv);
  FeaturesGetTicketFromPDE(argc, argv);
  WatermarkGetTicketFromPDE(argc, argv);
  PBindGetTicketFromPDE(argc, argv);
  CommentGetTicketFromPDE(argc, argv);
  SpecialPageGetTicketFromPDE(argc, argv);
  return 1;
}

void ResetOptionRecords() {
  std::memset(&vqjlOptionPrintType, 0, sizeof vqjlOptionPrintType);
  std::memset(&vqjlOptionJBA, 0, sizeof vqjlOptionJBA);
  std::memset(&vqjlOptionFeatures, 0, sizeof vqjlOptionFeatures);
  std::memset(&psOptionWatermark, 0, sizeof psOptionWatermark);
  std::memset(&psoptioncomment, 0, sizeof psoptioncomment);
  std::memset(&psoptionpbind, 0, sizeof psoptionpbind);
  std::memset(&psOptionSpecialPage, 0, sizeof psOptionSpecialPage);
  const EditionTickets& e = CurrentTickets();
  for (const TicketTableRef* t : {&e.printType, &e.jbaCommon, &e.jbaAdmin, &e.features,
                                  &e.watermark, &e.pbind, &e.comment}) {
    ResetTable(*t);
  }
}

