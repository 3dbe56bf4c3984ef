// The ticket tables every edition shares (print type, finishing, watermark,
// perfect binding, comments, special pages), row by row in the order the
// fields are documented, and the module readers that walk the job's tables.
// The comment and binding records are completed by their modules
// (JobInfo.cpp, PerfectBinding.cpp), whose readers this file's
// GetTicketFromPDE calls in turn. The accounting tables differ between
// editions and live in each edition's folder.
//
// Keys marked kPanelKey are read under the edition's print-settings prefix,
// kJobKey the dialog system's own keys as they stand, kCupsKey CUPS's own
// options in any letter case, kPPDKey a PPD option's choice as CUPS marks it
// (TicketTables.h).
#include <cstring>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"

// PrintTypeticketData
const TicketDataItem PrintTypeticketData[] = {
    /*  1 */ {kPanelKey, "PrintTypeTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeTicketKey), 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "PrintTypeUserNameTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeUserNameTicketKey), 73, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "PrintTypePasswordTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypePasswordTicketKey), 17, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "DocumentNameTypeTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DocumentNameTypeTicketKey), 4, GetTicketInteger},
    /*  5 */ {kPanelKey, "DocumentNameTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DocumentNameTicketKey), 193, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "DelayPrintTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DelayPrintTicketKey), 17, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "PrintTypeMBNTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNTicketKey), 5, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "PrintTypeMBNPasswordTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), 30, GetTicketStringConvertedToPrtLang},
};

// FeaturesticketData
const TicketDataItem FeaturesticketData[] = {
    /*  1 */ {kPanelKey, "TabMarginSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.TabMarginSwitchTicket), 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "TrimmerSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.TrimmerSwitchTicket), 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "BookletMarginSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.BookletMarginSwitchTicket), 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "TabMarginMMShiftTicket",
            JOB_FIELD(vqjlOptionFeatures.TabMarginMMShiftTicket), 5, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "TrimmerMMCuttingSizeTicket",
            JOB_FIELD(vqjlOptionFeatures.TrimmerMMCuttingSizeTicket), 5, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "NumInSequenceSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.NumInSequenceSwitchTicket), 4, GetTicketInteger},
    /*  7 */ {kPanelKey, "NumInSequenceLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.NumInSequenceLArrowTicket), 5, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "OffsetStackingListTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingListTicket), 4, GetTicketInteger},
    /*  9 */ {kPanelKey, "OffsetStackingPagesLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingPagesLArrowTicket), 6, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPanelKey, "OffsetStackingUnitsLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket), 6, GetTicketStringConvertedToPrtLang},
    /* 11 */ {kPanelKey, "SeparatorPageListTicket",
            JOB_FIELD(vqjlOptionFeatures.SeparatorPageListTicket), 4, GetTicketInteger},
    /* 12 */ {kPanelKey, "SeparatorPageTicket",
            JOB_FIELD(vqjlOptionFeatures.SeparatorPageTicket), 100, GetTicketStringConvertedToPrtLang},
    /* 13 */ {kPanelKey, "AutoFitSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.AutoFitSwitchTicket), 4, GetTicketInteger},
    /* 14 */ {kPanelKey, "BookletMarginMMShiftTicket",
            JOB_FIELD(vqjlOptionFeatures.BookletMarginMMShiftTicket), 5, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPanelKey, "EjectOptionsListTicket",
            JOB_FIELD(vqjlOptionFeatures.EjectOptionsListTicket), 4, GetTicketInteger},
    /* 16 */ {kPPDKey, "ZRNumPunchHoles",
            JOB_FIELD(vqjlOptionFeatures.ZRNumPunchHoles), 100, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPanelKey, "featuresMediaTypeTabTicket",
            JOB_FIELD(vqjlOptionFeatures.featuresMediaTypeTabTicket), 100, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "CoilPunchFaceTicket",
            JOB_FIELD(vqjlOptionFeatures.CoilPunchFaceTicket), 100, GetTicketStringConvertedToPrtLang},
    /* 19 */ {kPanelKey, "whetherMediaTypeTabTicket",
            JOB_FIELD(vqjlOptionFeatures.whetherMediaTypeTabTicket), 4, GetTicketInteger},
};

// WatermarkticketData
const TicketDataItem WatermarkticketData[] = {
    /*  1 */ {kPanelKey, "WMARKNameTicket",
            JOB_FIELD(psOptionWatermark.WMARKNameTicket), 256, GetTicketString},
    /*  2 */ {kPanelKey, "WMARKOptionsTicket",
            JOB_FIELD(psOptionWatermark.WMARKOptionsTicket), 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "WMARKOnlyFirstTicket",
            JOB_FIELD(psOptionWatermark.WMARKOnlyFirstTicket), 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "WMARKTextTicket",
            JOB_FIELD(psOptionWatermark.WMARKTextTicket), 256, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "WMARKOrientationTicket",
            JOB_FIELD(psOptionWatermark.WMARKOrientationTicket), 4, GetTicketInteger},
    /*  6 */ {kPanelKey, "WMARKPaperHeightTicket",
            JOB_FIELD(psOptionWatermark.WMARKPaperHeightTicket), 4, GetTicketInteger},
    /*  7 */ {kPanelKey, "WMARKPaperWidthTicket",
            JOB_FIELD(psOptionWatermark.WMARKPaperWidthTicket), 4, GetTicketInteger},
    /*  8 */ {kPanelKey, "WMARKFilePathTicket",
            JOB_FIELD(psOptionWatermark.WMARKFilePathTicket), 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "WMARKTypeTicket",
            JOB_FIELD(psOptionWatermark.WMARKTypeTicket), 4, GetTicketInteger},
    /* 10 */ {kPanelKey, "WMARKFontTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontTicket), 256, GetTicketString},
    /* 11 */ {kPanelKey, "WMARKFontSizeTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontSizeTicket), 4, GetTicketInteger},
    /* 12 */ {kPanelKey, "WMARKFontTypeTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontTypeTicket), 4, GetTicketInteger},
    /* 13 */ {kPanelKey, "WMARKColorRTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorRTicket), 4, GetTicketFloat},
    /* 14 */ {kPanelKey, "WMARKColorGTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorGTicket), 4, GetTicketFloat},
    /* 15 */ {kPanelKey, "WMARKColorBTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorBTicket), 4, GetTicketFloat},
    /* 16 */ {kPanelKey, "WMARKColorATicket",
            JOB_FIELD(psOptionWatermark.WMARKColorATicket), 4, GetTicketFloat},
    /* 17 */ {kPanelKey, "WMARKAngleTicket",
            JOB_FIELD(psOptionWatermark.WMARKAngleTicket), 4, GetTicketInteger},
    /* 18 */ {kPanelKey, "WMARKDensityTicket",
            JOB_FIELD(psOptionWatermark.WMARKDensityTicket), 4, GetTicketInteger},
    /* 19 */ {kPanelKey, "WMARKScaleTicket",
            JOB_FIELD(psOptionWatermark.WMARKScaleTicket), 4, GetTicketFloat},
    /* 20 */ {kPanelKey, "WMARKPosHorizontalTicket",
            JOB_FIELD(psOptionWatermark.WMARKPosHorizontalTicket), 4, GetTicketFloat},
    /* 21 */ {kPanelKey, "WMARKPosVerticalTicket",
            JOB_FIELD(psOptionWatermark.WMARKPosVerticalTicket), 4, GetTicketFloat},
    /* 22 */ {kPanelKey, "WMARKWidthTicket",
            JOB_FIELD(psOptionWatermark.WMARKWidthTicket), 4, GetTicketFloat},
    /* 23 */ {kPanelKey, "WMARKHeightTicket",
            JOB_FIELD(psOptionWatermark.WMARKHeightTicket), 4, GetTicketFloat},
    /* 24 */ {kPanelKey, "WMARKhOffsetTicket",
            JOB_FIELD(psOptionWatermark.WMARKhOffsetTicket), 4, GetTicketFloat},
    /* 25 */ {kPanelKey, "WMARKvOffsetTicket",
            JOB_FIELD(psOptionWatermark.WMARKvOffsetTicket), 4, GetTicketFloat},
};

// PBindticketData
const TicketDataItem PBindticketData[] = {
    /*  1 */ {kPPDKey, "ZRPBindPosition",
            JOB_FIELD(psoptionpbind.ZRPBindPosition), 256, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPPDKey, "ZRPBindTrimming",
            JOB_FIELD(psoptionpbind.ZRPBindTrimming), 256, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPPDKey, "ZRPBindCutPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageSize), 256, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kJobKey, "noZRPBindImagePosition",
            JOB_FIELD(psoptionpbind.noZRPBindImagePosition), 4, GetTicketInteger},
    /*  5 */ {kPPDKey, "ZRPBindCutPositionTop",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionTop), 256, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPPDKey, "ZRPBindCutPositionFore",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionFore), 256, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPPDKey, "ZRPBindPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindPageSize), 256, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPPDKey, "ZRPBindCoverPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindCoverPageSize), 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPPDKey, "ZRPBindCoverMediaType",
            JOB_FIELD(psoptionpbind.ZRPBindCoverMediaType), 256, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPPDKey, "ZRPBindCoverMediaColor",
            JOB_FIELD(psoptionpbind.ZRPBindCoverMediaColor), 256, GetTicketStringConvertedToPrtLang},
    /* 11 */ {kPPDKey, "ZRPBindCoverPaperTray",
            JOB_FIELD(psoptionpbind.ZRPBindCoverPaperTray), 256, GetTicketStringConvertedToPrtLang},
    /* 12 */ {kPPDKey, "ZRPBindRotationAdjustTop",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustTop), 256, GetTicketStringConvertedToPrtLang},
    /* 13 */ {kPPDKey, "ZRPBindRotationAdjustBot",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustBot), 256, GetTicketStringConvertedToPrtLang},
    /* 14 */ {kPPDKey, "ZRPBindRotationAdjustFore",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustFore), 256, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPPDKey, "ZRPBindCutPageAdjustmentTB",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageAdjustmentTB), 256, GetTicketStringConvertedToPrtLang},
    /* 16 */ {kPPDKey, "ZRPBindCutPageAdjustmentFore",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageAdjustmentFore), 256, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPPDKey, "ZRPBindCutPositionAdjustmentTB",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionAdjustmentTB), 256, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPPDKey, "ZRPBindCoverAdjustX",
            JOB_FIELD(psoptionpbind.ZRPBindCoverAdjustX), 256, GetTicketStringConvertedToPrtLang},
    /* 19 */ {kPPDKey, "ZRPBindCoverAdjustY",
            JOB_FIELD(psoptionpbind.ZRPBindCoverAdjustY), 256, GetTicketStringConvertedToPrtLang},
};

// CommentticketData
const TicketDataItem CommentticketData[] = {
    /*  1 */ {kCupsKey, "sides",
            JOB_FIELD(psoptioncomment.sides), 256, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPPDKey, "ZRColorMode",
            JOB_FIELD(psoptioncomment.ZRColorMode), 256, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kCupsKey, "number-up",
            JOB_FIELD(psoptioncomment.numberUp), 256, GetNumberUpTicketStringForComment},
    /*  4 */ {kPPDKey, "ZRStaple",
            JOB_FIELD(psoptioncomment.ZRStaple), 256, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPPDKey, "ZRPunch",
            JOB_FIELD(psoptioncomment.ZRPunch), 256, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPPDKey, "ZRNumPunchHoles",
            JOB_FIELD(psoptioncomment.ZRNumPunchHoles), 256, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPPDKey, "ZRSignature",
            JOB_FIELD(psoptioncomment.ZRSignature), 256, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPPDKey, "ZRSigVol",
            JOB_FIELD(psoptioncomment.ZRSigVol), 256, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPPDKey, "ZRLineWeightAdjustment",
            JOB_FIELD(psoptioncomment.ZRLineWeightAdjustment), 256, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kJobKey, "DuplexBindingEdge..n.",
            JOB_FIELD(psoptioncomment.DuplexBindingEdge), 4, GetTicketInteger},
    /* 11 */ {kJobKey, "com.apple.print.PrintSettings.PMCopies..n.",
            JOB_FIELD(psoptioncomment.copies), 4, GetTicketInteger},
    /* 12 */ {kCupsKey, "orientation-requested",
            JOB_FIELD(psoptioncomment.orientation), 4, GetTicketInteger},
    /* 13 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
            JOB_FIELD(psoptioncomment.layoutDirection), 4, GetTicketInteger},
};

// SpecialPageTicketData
const TicketDataItem SpecialPageTicketData[] = {
    /*  1 */ {kPanelKey, "VQIFCoverCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFCoverCountTicket), 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "VQIFInsertionCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFInsertionCountTicket), 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "VQIFExceptionCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFExceptionCountTicket), 4, GetTicketInteger},
};

const TicketTableRef kPrintTypeTickets = TicketRows(PrintTypeticketData);
const TicketTableRef kFeaturesTickets = TicketRows(FeaturesticketData);
const TicketTableRef kWatermarkTickets = TicketRows(WatermarkticketData);
const TicketTableRef kPBindTickets = TicketRows(PBindticketData);
const TicketTableRef kCommentTickets = TicketRows(CommentticketData);
const TicketTableRef kSpecialPageTickets = TicketRows(SpecialPageTicketData);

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

std::vector<TicketDataItem> UTF8Twin(const TicketTableRef& table) {
  std::vector<TicketDataItem> twin(table.rows, table.rows + table.count);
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
  static const std::vector<TicketDataItem> twin = UTF8Twin(kPrintTypeTickets);
  return TableRef(twin);
}

// Every row's size is the size of the field it fills.
static_assert(sizeof(FilterJob::StdAdobePaperInfoRectHeightKey) >= 20, "StdAdobePaperInfoRectHeightKey");
static_assert(sizeof(FilterJob::StdAdobePaperInfoRectOriginXKey) >= 20, "StdAdobePaperInfoRectOriginXKey");
static_assert(sizeof(FilterJob::StdAdobePaperInfoRectOriginYKey) >= 20, "StdAdobePaperInfoRectOriginYKey");
static_assert(sizeof(FilterJob::StdAdobePaperInfoRectWidthKey) >= 20, "StdAdobePaperInfoRectWidthKey");
static_assert(sizeof(FilterJob::StdLayoutColumnInfo) >= 10, "StdLayoutColumnInfo");
static_assert(sizeof(FilterJob::StdLayoutDirectionInfo) >= 10, "StdLayoutDirectionInfo");
static_assert(sizeof(FilterJob::StdLayoutInfo) >= 10, "StdLayoutInfo");
static_assert(sizeof(FilterJob::StdLayoutRowInfo) >= 10, "StdLayoutRowInfo");
static_assert(sizeof(FilterJob::StdNUpInfo) >= 10, "StdNUpInfo");
static_assert(sizeof(FilterJob::StdPaperInfoRectHeightKey) >= 20, "StdPaperInfoRectHeightKey");
static_assert(sizeof(FilterJob::StdPaperInfoRectOriginXKey) >= 20, "StdPaperInfoRectOriginXKey");
static_assert(sizeof(FilterJob::StdPaperInfoRectOriginYKey) >= 20, "StdPaperInfoRectOriginYKey");
static_assert(sizeof(FilterJob::StdPaperInfoRectWidthKey) >= 20, "StdPaperInfoRectWidthKey");
static_assert(sizeof(PsOptionSpecialPage::VQIFCoverCountTicket) == 4, "psOptionSpecialPage.VQIFCoverCountTicket");
static_assert(sizeof(PsOptionSpecialPage::VQIFExceptionCountTicket) == 4, "psOptionSpecialPage.VQIFExceptionCountTicket");
static_assert(sizeof(PsOptionSpecialPage::VQIFInsertionCountTicket) == 4, "psOptionSpecialPage.VQIFInsertionCountTicket");
static_assert(sizeof(PsOptionWatermark::WMARKAngleTicket) == 4, "psOptionWatermark.WMARKAngleTicket");
static_assert(sizeof(PsOptionWatermark::WMARKColorATicket) == 4, "psOptionWatermark.WMARKColorATicket");
static_assert(sizeof(PsOptionWatermark::WMARKColorBTicket) == 4, "psOptionWatermark.WMARKColorBTicket");
static_assert(sizeof(PsOptionWatermark::WMARKColorGTicket) == 4, "psOptionWatermark.WMARKColorGTicket");
static_assert(sizeof(PsOptionWatermark::WMARKColorRTicket) == 4, "psOptionWatermark.WMARKColorRTicket");
static_assert(sizeof(PsOptionWatermark::WMARKDensityTicket) == 4, "psOptionWatermark.WMARKDensityTicket");
static_assert(sizeof(PsOptionWatermark::WMARKFilePathTicket) == 256, "psOptionWatermark.WMARKFilePathTicket");
static_assert(sizeof(PsOptionWatermark::WMARKFontSizeTicket) == 4, "psOptionWatermark.WMARKFontSizeTicket");
static_assert(sizeof(PsOptionWatermark::WMARKFontTicket) == 256, "psOptionWatermark.WMARKFontTicket");
static_assert(sizeof(PsOptionWatermark::WMARKFontTypeTicket) == 4, "psOptionWatermark.WMARKFontTypeTicket");
static_assert(sizeof(PsOptionWatermark::WMARKHeightTicket) == 4, "psOptionWatermark.WMARKHeightTicket");
static_assert(sizeof(PsOptionWatermark::WMARKNameTicket) == 256, "psOptionWatermark.WMARKNameTicket");
static_assert(sizeof(PsOptionWatermark::WMARKOnlyFirstTicket) == 4, "psOptionWatermark.WMARKOnlyFirstTicket");
static_assert(sizeof(PsOptionWatermark::WMARKOptionsTicket) == 4, "psOptionWatermark.WMARKOptionsTicket");
static_assert(sizeof(PsOptionWatermark::WMARKOrientationTicket) == 4, "psOptionWatermark.WMARKOrientationTicket");
static_assert(sizeof(PsOptionWatermark::WMARKPaperHeightTicket) == 4, "psOptionWatermark.WMARKPaperHeightTicket");
static_assert(sizeof(PsOptionWatermark::WMARKPaperWidthTicket) == 4, "psOptionWatermark.WMARKPaperWidthTicket");
static_assert(sizeof(PsOptionWatermark::WMARKPosHorizontalTicket) == 4, "psOptionWatermark.WMARKPosHorizontalTicket");
static_assert(sizeof(PsOptionWatermark::WMARKPosVerticalTicket) == 4, "psOptionWatermark.WMARKPosVerticalTicket");
static_assert(sizeof(PsOptionWatermark::WMARKScaleTicket) == 4, "psOptionWatermark.WMARKScaleTicket");
static_assert(sizeof(PsOptionWatermark::WMARKTextTicket) == 256, "psOptionWatermark.WMARKTextTicket");
static_assert(sizeof(PsOptionWatermark::WMARKTypeTicket) == 4, "psOptionWatermark.WMARKTypeTicket");
static_assert(sizeof(PsOptionWatermark::WMARKWidthTicket) == 4, "psOptionWatermark.WMARKWidthTicket");
static_assert(sizeof(PsOptionWatermark::WMARKhOffsetTicket) == 4, "psOptionWatermark.WMARKhOffsetTicket");
static_assert(sizeof(PsOptionWatermark::WMARKvOffsetTicket) == 4, "psOptionWatermark.WMARKvOffsetTicket");
static_assert(sizeof(PsOptionComment::DuplexBindingEdge) == 4, "psoptioncomment.DuplexBindingEdge");
static_assert(sizeof(PsOptionComment::ZRColorMode) == 256, "psoptioncomment.ZRColorMode");
static_assert(sizeof(PsOptionComment::ZRLineWeightAdjustment) == 256, "psoptioncomment.ZRLineWeightAdjustment");
static_assert(sizeof(PsOptionComment::ZRNumPunchHoles) == 256, "psoptioncomment.ZRNumPunchHoles");
static_assert(sizeof(PsOptionComment::ZRPunch) == 256, "psoptioncomment.ZRPunch");
static_assert(sizeof(PsOptionComment::ZRSigVol) == 256, "psoptioncomment.ZRSigVol");
static_assert(sizeof(PsOptionComment::ZRSignature) == 256, "psoptioncomment.ZRSignature");
static_assert(sizeof(PsOptionComment::ZRStaple) == 256, "psoptioncomment.ZRStaple");
static_assert(sizeof(PsOptionComment::copies) == 4, "psoptioncomment.copies");
static_assert(sizeof(PsOptionComment::layoutDirection) == 4, "psoptioncomment.layoutDirection");
static_assert(sizeof(PsOptionComment::numberUp) == 256, "psoptioncomment.numberUp");
static_assert(sizeof(PsOptionComment::orientation) == 4, "psoptioncomment.orientation");
static_assert(sizeof(PsOptionComment::sides) == 256, "psoptioncomment.sides");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverAdjustX) == 256, "psoptionpbind.ZRPBindCoverAdjustX");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverAdjustY) == 256, "psoptionpbind.ZRPBindCoverAdjustY");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverMediaColor) == 256, "psoptionpbind.ZRPBindCoverMediaColor");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverMediaType) == 256, "psoptionpbind.ZRPBindCoverMediaType");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverPageSize) == 256, "psoptionpbind.ZRPBindCoverPageSize");
static_assert(sizeof(PsOptionPBind::ZRPBindCoverPaperTray) == 256, "psoptionpbind.ZRPBindCoverPaperTray");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPageAdjustmentFore) == 256, "psoptionpbind.ZRPBindCutPageAdjustmentFore");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPageAdjustmentTB) == 256, "psoptionpbind.ZRPBindCutPageAdjustmentTB");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPageSize) == 256, "psoptionpbind.ZRPBindCutPageSize");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPositionAdjustmentTB) == 256, "psoptionpbind.ZRPBindCutPositionAdjustmentTB");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPositionFore) == 256, "psoptionpbind.ZRPBindCutPositionFore");
static_assert(sizeof(PsOptionPBind::ZRPBindCutPositionTop) == 256, "psoptionpbind.ZRPBindCutPositionTop");
static_assert(sizeof(PsOptionPBind::ZRPBindPageSize) == 256, "psoptionpbind.ZRPBindPageSize");
static_assert(sizeof(PsOptionPBind::ZRPBindPosition) == 256, "psoptionpbind.ZRPBindPosition");
static_assert(sizeof(PsOptionPBind::ZRPBindRotationAdjustBot) == 256, "psoptionpbind.ZRPBindRotationAdjustBot");
static_assert(sizeof(PsOptionPBind::ZRPBindRotationAdjustFore) == 256, "psoptionpbind.ZRPBindRotationAdjustFore");
static_assert(sizeof(PsOptionPBind::ZRPBindRotationAdjustTop) == 256, "psoptionpbind.ZRPBindRotationAdjustTop");
static_assert(sizeof(PsOptionPBind::ZRPBindTrimming) == 256, "psoptionpbind.ZRPBindTrimming");
static_assert(sizeof(PsOptionPBind::noZRPBindImagePosition) == 4, "psoptionpbind.noZRPBindImagePosition");
static_assert(sizeof(VqjlOptionFeatures::AutoFitSwitchTicket) == 4, "vqjlOptionFeatures.AutoFitSwitchTicket");
static_assert(sizeof(VqjlOptionFeatures::BookletMarginMMShiftTicket) == 5, "vqjlOptionFeatures.BookletMarginMMShiftTicket");
static_assert(sizeof(VqjlOptionFeatures::BookletMarginSwitchTicket) == 4, "vqjlOptionFeatures.BookletMarginSwitchTicket");
static_assert(sizeof(VqjlOptionFeatures::CoilPunchFaceTicket) == 100, "vqjlOptionFeatures.CoilPunchFaceTicket");
static_assert(sizeof(VqjlOptionFeatures::EjectOptionsListTicket) == 4, "vqjlOptionFeatures.EjectOptionsListTicket");
static_assert(sizeof(VqjlOptionFeatures::NumInSequenceLArrowTicket) == 5, "vqjlOptionFeatures.NumInSequenceLArrowTicket");
static_assert(sizeof(VqjlOptionFeatures::NumInSequenceSwitchTicket) == 4, "vqjlOptionFeatures.NumInSequenceSwitchTicket");
static_assert(sizeof(VqjlOptionFeatures::OffsetStackingListTicket) == 4, "vqjlOptionFeatures.OffsetStackingListTicket");
static_assert(sizeof(VqjlOptionFeatures::OffsetStackingPagesLArrowTicket) == 6, "vqjlOptionFeatures.OffsetStackingPagesLArrowTicket");
static_assert(sizeof(VqjlOptionFeatures::OffsetStackingUnitsLArrowTicket) == 6, "vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket");
static_assert(sizeof(VqjlOptionFeatures::SeparatorPageListTicket) == 4, "vqjlOptionFeatures.SeparatorPageListTicket");
static_assert(sizeof(VqjlOptionFeatures::SeparatorPageTicket) == 100, "vqjlOptionFeatures.SeparatorPageTicket");
static_assert(sizeof(VqjlOptionFeatures::TabMarginMMShiftTicket) == 5, "vqjlOptionFeatures.TabMarginMMShiftTicket");
static_assert(sizeof(VqjlOptionFeatures::TabMarginSwitchTicket) == 4, "vqjlOptionFeatures.TabMarginSwitchTicket");
static_assert(sizeof(VqjlOptionFeatures::TrimmerMMCuttingSizeTicket) == 5, "vqjlOptionFeatures.TrimmerMMCuttingSizeTicket");
static_assert(sizeof(VqjlOptionFeatures::TrimmerSwitchTicket) == 4, "vqjlOptionFeatures.TrimmerSwitchTicket");
static_assert(sizeof(VqjlOptionFeatures::ZRNumPunchHoles) == 100, "vqjlOptionFeatures.ZRNumPunchHoles");
static_assert(sizeof(VqjlOptionFeatures::featuresMediaTypeTabTicket) == 100, "vqjlOptionFeatures.featuresMediaTypeTabTicket");
static_assert(sizeof(VqjlOptionFeatures::whetherMediaTypeTabTicket) == 4, "vqjlOptionFeatures.whetherMediaTypeTabTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAAccountIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAAdminAccountIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminDomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBAAdminDomainNameTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAAdminStorageIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminUserIDListCtrlTicket) == 4, "vqjlOptionJBA.JBAAdminUserIDListCtrlTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAAdminUserIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminUserInputRadioBtnTicket) == 4, "vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAAdminUserSettingRadioBtnTicket) == 4, "vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket");
static_assert(sizeof(VqjlOptionJBA::JBADomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBADomainNameTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAIPAddressStringTicket) == 46, "vqjlOptionJBA.JBAIPAddressStringTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputAccountIDTextEditTicket) == 33, "vqjlOptionJBA.JBAInputAccountIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputAuthRadioBtnTicketKey) == 4, "vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey");
static_assert(sizeof(VqjlOptionJBA::JBAInputDomainNameTextEditTicket) == 65, "vqjlOptionJBA.JBAInputDomainNameTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAInputStorageIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputStrgRadioBtnTicketKey) == 4, "vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey");
static_assert(sizeof(VqjlOptionJBA::JBAInputUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAInputUserIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAInputUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAInputUserPasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAMacHostNameStringTicket) == 33, "vqjlOptionJBA.JBAMacHostNameStringTicket");
static_assert(sizeof(VqjlOptionJBA::JBAManageTypeListTicketKey) == 4, "vqjlOptionJBA.JBAManageTypeListTicketKey");
static_assert(sizeof(VqjlOptionJBA::JBAStorageIDTextEditTicket) == 73, "vqjlOptionJBA.JBAStorageIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAStoragePasswordTextEditTicket) == 17, "vqjlOptionJBA.JBAStoragePasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAUserIDListCtrlTicket) == 4, "vqjlOptionJBA.JBAUserIDListCtrlTicket");
static_assert(sizeof(VqjlOptionJBA::JBAUserIDTextEditTicket) == 97, "vqjlOptionJBA.JBAUserIDTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAUserIDTextEditTicketAbsent) == 4, "vqjlOptionJBA.JBAUserIDTextEditTicketAbsent");
static_assert(sizeof(VqjlOptionJBA::JBAUserInputRadioBtnTicket) == 4, "vqjlOptionJBA.JBAUserInputRadioBtnTicket");
static_assert(sizeof(VqjlOptionJBA::JBAUserPasswordTextEditTicket) == 255, "vqjlOptionJBA.JBAUserPasswordTextEditTicket");
static_assert(sizeof(VqjlOptionJBA::JBAUserSettingRadioBtnTicket) == 4, "vqjlOptionJBA.JBAUserSettingRadioBtnTicket");
static_assert(sizeof(VqjlOptionPrintType::DelayPrintTicketKey) == 17, "vqjlOptionPrintType.DelayPrintTicketKey");
static_assert(sizeof(VqjlOptionPrintType::DocumentNameTicketKey) == 193, "vqjlOptionPrintType.DocumentNameTicketKey");
static_assert(sizeof(VqjlOptionPrintType::DocumentNameTypeTicketKey) == 4, "vqjlOptionPrintType.DocumentNameTypeTicketKey");
static_assert(sizeof(VqjlOptionPrintType::PrintTypeMBNPasswordTicketKey) == 30, "vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey");
static_assert(sizeof(VqjlOptionPrintType::PrintTypeMBNTicketKey) == 5, "vqjlOptionPrintType.PrintTypeMBNTicketKey");
static_assert(sizeof(VqjlOptionPrintType::PrintTypePasswordTicketKey) == 17, "vqjlOptionPrintType.PrintTypePasswordTicketKey");
static_assert(sizeof(VqjlOptionPrintType::PrintTypeTicketKey) == 4, "vqjlOptionPrintType.PrintTypeTicketKey");
static_assert(sizeof(VqjlOptionPrintType::PrintTypeUserNameTicketKey) == 73, "vqjlOptionPrintType.PrintTypeUserNameTicketKey");

namespace {
// Every field a table fills goes back to its absent state.
void ResetTable(FilterJob& job, const TicketTableRef& t) {
  for (int i = 0; i < t.count; ++i) {
    const TicketDataItem& row = t.rows[i];
    if (!row.dest) continue;
    void* dest = row.dest(job);
    if (row.reader == GetTicketInteger || row.reader == CheckTicketKey) {
      const int v = -1;
      std::memcpy(dest, &v, sizeof v);
    } else if (row.reader == GetTicketFloat) {
      const float v = -1.0f;
      std::memcpy(dest, &v, sizeof v);
    } else {
      std::memset(dest, 0, static_cast<size_t>(row.size));
    }
  }
}

int ReadTable(FilterJob& job, const TicketTableRef& t) { return GetTicketFromArray(job, t.rows, t.count); }
}  // namespace

int PrintTypeGetTicketFromPDE(FilterJob& job) { return GetTicketFromArrayForPJL(job, job.tickets->printType); }

int JBAGetTicketFromPDE(FilterJob& job) {
  GetTicketFromArrayForPJL(job, job.tickets->jbaCommon);
  return GetTicketFromArrayForPJL(job, job.tickets->jbaAdmin);
}

// The texts go into PJL lines and into one-line PostScript blocks.
int FeaturesGetTicketFromPDE(FilterJob& job) { return GetTicketFromArrayForPJL(job, job.tickets->features); }

int WatermarkGetTicketFromPDE(FilterJob& job) {
  // The text is a finished PostScript string from the panel; it is placed
  // into the show line as it stands.
  return ReadTable(job, job.tickets->watermark);
}

int SpecialPageGetTicketFromPDE(FilterJob& job) {
  if (job.tickets->specialPage.count == 0) return 1;
  return ReadTable(job, job.tickets->specialPage);
}

int GetTicketFromPDE(FilterJob& job) {
  PrintTypeGetTicketFromPDE(job);
  JBAGetTicketFromPDE(job);
  FeaturesGetTicketFromPDE(job);
  WatermarkGetTicketFromPDE(job);
  PBindGetTicketFromPDE(job);
  CommentGetTicketFromPDE(job);
  SpecialPageGetTicketFromPDE(job);
  return 1;
}

void ResetOptionRecords(FilterJob& job) {
  job.vqjlOptionPrintType = {};
  job.vqjlOptionJBA = {};
  job.vqjlOptionFeatures = {};
  job.psOptionWatermark = {};
  job.psoptioncomment = {};
  job.psoptionpbind = {};
  job.psOptionSpecialPage = {};
  const EditionTickets& e = *job.tickets;
  for (const TicketTableRef* t : {&e.printType, &e.jbaCommon, &e.jbaAdmin, &e.features,
                                  &e.watermark, &e.pbind, &e.comment}) {
    ResetTable(job, *t);
  }
}
