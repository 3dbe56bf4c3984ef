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
#include "CommonSource/FilterFrame/OptionTables.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/PerfectBinding.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"

// PrintTypeticketData
const TicketDataItem PrintTypeticketData[] = {
    /*  1 */ {kPanelKey, "PrintTypeTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeTicketKey), GetTicketInteger},
    /*  2 */ {kPanelKey, "PrintTypeUserNameTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeUserNameTicketKey), GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "PrintTypePasswordTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypePasswordTicketKey), GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "DocumentNameTypeTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DocumentNameTypeTicketKey), GetTicketInteger},
    /*  5 */ {kPanelKey, "DocumentNameTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DocumentNameTicketKey), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "DelayPrintTicketKey",
            JOB_FIELD(vqjlOptionPrintType.DelayPrintTicketKey), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "PrintTypeMBNTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNTicketKey), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "PrintTypeMBNPasswordTicketKey",
            JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), GetTicketStringConvertedToPrtLang},
};

// FeaturesticketData
const TicketDataItem FeaturesticketData[] = {
    /*  1 */ {kPanelKey, "TabMarginSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.TabMarginSwitchTicket), GetTicketInteger},
    /*  2 */ {kPanelKey, "TrimmerSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.TrimmerSwitchTicket), GetTicketInteger},
    /*  3 */ {kPanelKey, "BookletMarginSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.BookletMarginSwitchTicket), GetTicketInteger},
    /*  4 */ {kPanelKey, "TabMarginMMShiftTicket",
            JOB_FIELD(vqjlOptionFeatures.TabMarginMMShiftTicket), GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "TrimmerMMCuttingSizeTicket",
            JOB_FIELD(vqjlOptionFeatures.TrimmerMMCuttingSizeTicket), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "NumInSequenceSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.NumInSequenceSwitchTicket), GetTicketInteger},
    /*  7 */ {kPanelKey, "NumInSequenceLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.NumInSequenceLArrowTicket), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "OffsetStackingListTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingListTicket), GetTicketInteger},
    /*  9 */ {kPanelKey, "OffsetStackingPagesLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingPagesLArrowTicket), GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPanelKey, "OffsetStackingUnitsLArrowTicket",
            JOB_FIELD(vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket), GetTicketStringConvertedToPrtLang},
    /* 11 */ {kPanelKey, "SeparatorPageListTicket",
            JOB_FIELD(vqjlOptionFeatures.SeparatorPageListTicket), GetTicketInteger},
    /* 12 */ {kPanelKey, "SeparatorPageTicket",
            JOB_FIELD(vqjlOptionFeatures.SeparatorPageTicket), GetTicketStringConvertedToPrtLang},
    /* 13 */ {kPanelKey, "AutoFitSwitchTicket",
            JOB_FIELD(vqjlOptionFeatures.AutoFitSwitchTicket), GetTicketInteger},
    /* 14 */ {kPanelKey, "BookletMarginMMShiftTicket",
            JOB_FIELD(vqjlOptionFeatures.BookletMarginMMShiftTicket), GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPanelKey, "EjectOptionsListTicket",
            JOB_FIELD(vqjlOptionFeatures.EjectOptionsListTicket), GetTicketInteger},
    /* 16 */ {kPPDKey, "ZRNumPunchHoles",
            JOB_FIELD(vqjlOptionFeatures.ZRNumPunchHoles), GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPanelKey, "featuresMediaTypeTabTicket",
            JOB_FIELD(vqjlOptionFeatures.featuresMediaTypeTabTicket), GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "CoilPunchFaceTicket",
            JOB_FIELD(vqjlOptionFeatures.CoilPunchFaceTicket), GetTicketStringConvertedToPrtLang},
    /* 19 */ {kPanelKey, "whetherMediaTypeTabTicket",
            JOB_FIELD(vqjlOptionFeatures.whetherMediaTypeTabTicket), GetTicketInteger},
};

// WatermarkticketData
const TicketDataItem WatermarkticketData[] = {
    /*  1 */ {kPanelKey, "WMARKNameTicket",
            JOB_FIELD(psOptionWatermark.WMARKNameTicket), GetTicketString},
    /*  2 */ {kPanelKey, "WMARKOptionsTicket",
            JOB_FIELD(psOptionWatermark.WMARKOptionsTicket), GetTicketInteger},
    /*  3 */ {kPanelKey, "WMARKOnlyFirstTicket",
            JOB_FIELD(psOptionWatermark.WMARKOnlyFirstTicket), GetTicketInteger},
    /*  4 */ {kPanelKey, "WMARKTextTicket",
            JOB_FIELD(psOptionWatermark.WMARKTextTicket), GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "WMARKOrientationTicket",
            JOB_FIELD(psOptionWatermark.WMARKOrientationTicket), GetTicketInteger},
    /*  6 */ {kPanelKey, "WMARKPaperHeightTicket",
            JOB_FIELD(psOptionWatermark.WMARKPaperHeightTicket), GetTicketInteger},
    /*  7 */ {kPanelKey, "WMARKPaperWidthTicket",
            JOB_FIELD(psOptionWatermark.WMARKPaperWidthTicket), GetTicketInteger},
    /*  8 */ {kPanelKey, "WMARKFilePathTicket",
            JOB_FIELD(psOptionWatermark.WMARKFilePathTicket), GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "WMARKTypeTicket",
            JOB_FIELD(psOptionWatermark.WMARKTypeTicket), GetTicketInteger},
    /* 10 */ {kPanelKey, "WMARKFontTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontTicket), GetTicketString},
    /* 11 */ {kPanelKey, "WMARKFontSizeTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontSizeTicket), GetTicketInteger},
    /* 12 */ {kPanelKey, "WMARKFontTypeTicket",
            JOB_FIELD(psOptionWatermark.WMARKFontTypeTicket), GetTicketInteger},
    /* 13 */ {kPanelKey, "WMARKColorRTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorRTicket), GetTicketFloat},
    /* 14 */ {kPanelKey, "WMARKColorGTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorGTicket), GetTicketFloat},
    /* 15 */ {kPanelKey, "WMARKColorBTicket",
            JOB_FIELD(psOptionWatermark.WMARKColorBTicket), GetTicketFloat},
    /* 16 */ {kPanelKey, "WMARKColorATicket",
            JOB_FIELD(psOptionWatermark.WMARKColorATicket), GetTicketFloat},
    /* 17 */ {kPanelKey, "WMARKAngleTicket",
            JOB_FIELD(psOptionWatermark.WMARKAngleTicket), GetTicketInteger},
    /* 18 */ {kPanelKey, "WMARKDensityTicket",
            JOB_FIELD(psOptionWatermark.WMARKDensityTicket), GetTicketInteger},
    /* 19 */ {kPanelKey, "WMARKScaleTicket",
            JOB_FIELD(psOptionWatermark.WMARKScaleTicket), GetTicketFloat},
    /* 20 */ {kPanelKey, "WMARKPosHorizontalTicket",
            JOB_FIELD(psOptionWatermark.WMARKPosHorizontalTicket), GetTicketFloat},
    /* 21 */ {kPanelKey, "WMARKPosVerticalTicket",
            JOB_FIELD(psOptionWatermark.WMARKPosVerticalTicket), GetTicketFloat},
    /* 22 */ {kPanelKey, "WMARKWidthTicket",
            JOB_FIELD(psOptionWatermark.WMARKWidthTicket), GetTicketFloat},
    /* 23 */ {kPanelKey, "WMARKHeightTicket",
            JOB_FIELD(psOptionWatermark.WMARKHeightTicket), GetTicketFloat},
    /* 24 */ {kPanelKey, "WMARKhOffsetTicket",
            JOB_FIELD(psOptionWatermark.WMARKhOffsetTicket), GetTicketFloat},
    /* 25 */ {kPanelKey, "WMARKvOffsetTicket",
            JOB_FIELD(psOptionWatermark.WMARKvOffsetTicket), GetTicketFloat},
};

// PBindticketData
const TicketDataItem PBindticketData[] = {
    /*  1 */ {kPPDKey, "ZRPBindPosition",
            JOB_FIELD(psoptionpbind.ZRPBindPosition), GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPPDKey, "ZRPBindTrimming",
            JOB_FIELD(psoptionpbind.ZRPBindTrimming), GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPPDKey, "ZRPBindCutPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageSize), GetTicketStringConvertedToPrtLang},
    /*  4 */ {kJobKey, "noZRPBindImagePosition",
            JOB_FIELD(psoptionpbind.noZRPBindImagePosition), GetTicketInteger},
    /*  5 */ {kPPDKey, "ZRPBindCutPositionTop",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionTop), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPPDKey, "ZRPBindCutPositionFore",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionFore), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPPDKey, "ZRPBindPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindPageSize), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPPDKey, "ZRPBindCoverPageSize",
            JOB_FIELD(psoptionpbind.ZRPBindCoverPageSize), GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPPDKey, "ZRPBindCoverMediaType",
            JOB_FIELD(psoptionpbind.ZRPBindCoverMediaType), GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPPDKey, "ZRPBindCoverMediaColor",
            JOB_FIELD(psoptionpbind.ZRPBindCoverMediaColor), GetTicketStringConvertedToPrtLang},
    /* 11 */ {kPPDKey, "ZRPBindCoverPaperTray",
            JOB_FIELD(psoptionpbind.ZRPBindCoverPaperTray), GetTicketStringConvertedToPrtLang},
    /* 12 */ {kPPDKey, "ZRPBindRotationAdjustTop",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustTop), GetTicketStringConvertedToPrtLang},
    /* 13 */ {kPPDKey, "ZRPBindRotationAdjustBot",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustBot), GetTicketStringConvertedToPrtLang},
    /* 14 */ {kPPDKey, "ZRPBindRotationAdjustFore",
            JOB_FIELD(psoptionpbind.ZRPBindRotationAdjustFore), GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPPDKey, "ZRPBindCutPageAdjustmentTB",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageAdjustmentTB), GetTicketStringConvertedToPrtLang},
    /* 16 */ {kPPDKey, "ZRPBindCutPageAdjustmentFore",
            JOB_FIELD(psoptionpbind.ZRPBindCutPageAdjustmentFore), GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPPDKey, "ZRPBindCutPositionAdjustmentTB",
            JOB_FIELD(psoptionpbind.ZRPBindCutPositionAdjustmentTB), GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPPDKey, "ZRPBindCoverAdjustX",
            JOB_FIELD(psoptionpbind.ZRPBindCoverAdjustX), GetTicketStringConvertedToPrtLang},
    /* 19 */ {kPPDKey, "ZRPBindCoverAdjustY",
            JOB_FIELD(psoptionpbind.ZRPBindCoverAdjustY), GetTicketStringConvertedToPrtLang},
};

// CommentticketData
const TicketDataItem CommentticketData[] = {
    /*  1 */ {kCupsKey, "sides",
            JOB_FIELD(psoptioncomment.sides), GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPPDKey, "ZRColorMode",
            JOB_FIELD(psoptioncomment.ZRColorMode), GetTicketStringConvertedToPrtLang},
    /*  3 */ {kCupsKey, "number-up",
            JOB_FIELD(psoptioncomment.numberUp), GetNumberUpTicketStringForComment},
    /*  4 */ {kPPDKey, "ZRStaple",
            JOB_FIELD(psoptioncomment.ZRStaple), GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPPDKey, "ZRPunch",
            JOB_FIELD(psoptioncomment.ZRPunch), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPPDKey, "ZRNumPunchHoles",
            JOB_FIELD(psoptioncomment.ZRNumPunchHoles), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPPDKey, "ZRSignature",
            JOB_FIELD(psoptioncomment.ZRSignature), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPPDKey, "ZRSigVol",
            JOB_FIELD(psoptioncomment.ZRSigVol), GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPPDKey, "ZRLineWeightAdjustment",
            JOB_FIELD(psoptioncomment.ZRLineWeightAdjustment), GetTicketStringConvertedToPrtLang},
    /* 10 */ {kJobKey, "DuplexBindingEdge..n.",
            JOB_FIELD(psoptioncomment.DuplexBindingEdge), GetTicketInteger},
    /* 11 */ {kJobKey, "com.apple.print.PrintSettings.PMCopies..n.",
            JOB_FIELD(psoptioncomment.copies), GetTicketInteger},
    /* 12 */ {kCupsKey, "orientation-requested",
            JOB_FIELD(psoptioncomment.orientation), GetTicketInteger},
    /* 13 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
            JOB_FIELD(psoptioncomment.layoutDirection), GetTicketInteger},
};

// SpecialPageTicketData
const TicketDataItem SpecialPageTicketData[] = {
    /*  1 */ {kPanelKey, "VQIFCoverCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFCoverCountTicket), GetTicketInteger},
    /*  2 */ {kPanelKey, "VQIFInsertionCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFInsertionCountTicket), GetTicketInteger},
    /*  3 */ {kPanelKey, "VQIFExceptionCountTicket",
            JOB_FIELD(psOptionSpecialPage.VQIFExceptionCountTicket), GetTicketInteger},
};

// These refs are views onto the arrays above, not copies. The row count comes from the array
// itself, so a row added to a table is picked up here with no number to adjust; the print-type ref
// covers 8 rows. The job does not read these refs by name: every reader below goes through
// job.tickets, which says which tables the job's edition uses.
const TicketTableRef kPrintTypeTickets = TicketRows(PrintTypeticketData);
const TicketTableRef kFeaturesTickets = TicketRows(FeaturesticketData);
// In this table the watermark's name and font are read with GetTicketString, while its text and
// file path go through the printer-language reader, so a change to one text reader does not reach
// all four fields.
const TicketTableRef kWatermarkTickets = TicketRows(WatermarkticketData);
// The rows do not cover the whole record: bindingDirection and minimumCut have no key of their own
// and are derived afterwards from the position and the trimming.
const TicketTableRef kPBindTickets = TicketRows(PBindticketData);
// The collate field has no row here, so walking this table never fills it. ZRNumPunchHoles is read
// both here and in the features table, each time into a field of its own record.
const TicketTableRef kCommentTickets = TicketRows(CommentticketData);
const TicketTableRef kSpecialPageTickets = TicketRows(SpecialPageTicketData);

// The UTF-8 twin of a table: the same rows, keys and sizes, except that the
// texts of the user IDs, the storage IDs, the print-type user name and the
// document name are read in UTF-8.
namespace {
// Keys are matched by their exact spelling, and a name that matches no row simply changes nothing.
// The last two belong to the print-type table above; the six others are accounting keys, a user ID
// and a storage ID for each of the plain, Input and Admin groups. Passwords, domain names and
// account IDs are not listed, so they keep the converting reader in a twin as well.
const char* const kKeysKeptInUTF8[] = {
    "JBAUserIDTextEditTicket",      "JBAInputUserIDTextEditTicket",    "JBAAdminUserIDTextEditTicket",
    "JBAStorageIDTextEditTicket",   "JBAInputStorageIDTextEditTicket", "JBAAdminStorageIDTextEditTicket",
    "PrintTypeUserNameTicketKey",   "DocumentNameTicketKey",
};
}  // namespace

// Copies the rows and then swaps the reader in those whose key is listed; the source table is left
// untouched, so both forms can be in use side by side. For the print-type table, rows 2 (user
// name) and 5 (document name) change and the other six stay the same. Only the key text is
// compared, not the kind of key.
std::vector<TicketDataItem> UTF8Twin(const TicketTableRef& table) {
  // A table with count 0 gives an empty twin.
  std::vector<TicketDataItem> twin(table.rows, table.rows + table.count);
  for (TicketDataItem& row : twin) {
    // The same key can also stand in a row that only records its presence in an int field. Without
    // this test such a row would be given a text reader, which would write text over the int.
    if (row.reader != GetTicketStringConvertedToPrtLang) continue;  // presence flags stay as they are
    for (const char* key : kKeysKeptInUTF8) {
      if (std::strcmp(row.key, key) == 0) row.reader = GetTicketStringConvertedToPrtLangForUTF8;
    }
  }
  // The rows are returned by value and belong to the caller, who must keep them alive as long as
  // any ref made from them is in use.
  return twin;
}

// The result only points into the vector and owns nothing. The vector must outlive it and must not
// grow or be reassigned meanwhile, as that can move the rows; a temporary vector passed here would
// leave the ref dangling as soon as the caller's statement ends.
TicketTableRef TableRef(const std::vector<TicketDataItem>& rows) {
  return {rows.data(), static_cast<int>(rows.size())};
}

TicketTableRef PrintTypeTicketsForUTF8() {
  // The static keeps the rows alive until the program ends, which is what makes the returned ref
  // valid after this function returns. The twin is built once, on the first call, and later calls
  // return a ref to the same rows.
  static const std::vector<TicketDataItem> twin = UTF8Twin(kPrintTypeTickets);
  return TableRef(twin);
}

namespace {
// Every field a table fills goes back to its absent state.
void ResetTable(FilterJob& job, const TicketTableRef& t) {
  // The rows describe the fields, so this needs no list of its own: the reader tells the field's
  // type, dest finds the field in this job and size gives the length of a text.
  for (int i = 0; i < t.count; ++i) {
    const TicketDataItem& row = t.rows[i];
    // A row may have no destination; there is nothing to reset for it, and calling the null
    // pointer would crash.
    if (!row.dest) continue;
    void* dest = row.dest(job);
    // Both of these readers fill int fields. The value -1 marks an absent key and keeps it apart
    // from an explicit 0, which is a real setting for some keys, such as the accounting items
    // where 0 means none.
    if (row.reader == GetTicketInteger || row.reader == CheckTicketKey) {
      const int v = -1;
      // dest is an untyped pointer, so the value is copied in as bytes. This relies on the field
      // being exactly an int, as it is for TabMarginSwitchTicket.
      std::memcpy(dest, &v, sizeof v);
    } else if (row.reader == GetTicketFloat) {
      // Floats need their own branch because the bytes of the int -1 are not those of -1.0; read
      // as a float they would be a NaN, and a comparison with -1.0 would fail.
      const float v = -1.0f;
      std::memcpy(dest, &v, sizeof v);
    } else {
      // Every other reader is taken to fill a text, including the UTF-8 and number-up ones, and
      // the whole field is cleared, not just its first byte. A new reader for a number must be
      // added to the branches above, or its field would be reset to 0 here instead of -1.
      std::memset(dest, 0, static_cast<size_t>(row.size));
    }
  }
}

// Walks the table with the plain reader, for texts that are not meant for a PJL line. The readers
// for PJL go through GetTicketFromArrayForPJL instead.
int ReadTable(FilterJob& job, const TicketTableRef& t) { return GetTicketFromArray(job, t.rows, t.count); }
}  // namespace

// The table comes from the edition, so it may be the shared one or its UTF-8 twin; the fields
// filled are the same either way.
int PrintTypeGetTicketFromPDE(FilterJob& job) { return GetTicketFromArrayForPJL(job, job.tickets->printType); }

// Accounting is split into two tables, the common rows read first and the admin rows second. Only
// the result of the admin table is returned; that of the common one is dropped.
int JBAGetTicketFromPDE(FilterJob& job) {
  GetTicketFromArrayForPJL(job, job.tickets->jbaCommon);
  return GetTicketFromArrayForPJL(job, job.tickets->jbaAdmin);
}

// The texts go into PJL lines and into one-line PostScript blocks.
int FeaturesGetTicketFromPDE(FilterJob& job) { return GetTicketFromArrayForPJL(job, job.tickets->features); }

// Unlike the three readers above, this one takes the plain walk and not the PJL one.
int WatermarkGetTicketFromPDE(FilterJob& job) {
  // The text is a finished PostScript string from the panel; it is placed
  // into the show line as it stands.
  return ReadTable(job, job.tickets->watermark);
}

int SpecialPageGetTicketFromPDE(FilterJob& job) {
  // An edition without special pages leaves this table empty. That counts as success, and the
  // record keeps what it held before.
  if (job.tickets->specialPage.count == 0) return 1;
  return ReadTable(job, job.tickets->specialPage);
}

// Fills all the option records of one job. job.tickets must already point to the edition's tables,
// since the readers here take their tables from it. The results of the single readers are ignored:
// a module that finds nothing does not keep the later ones from running, and the answer is 1 in
// every case.
int GetTicketFromPDE(FilterJob& job) {
  PrintTypeGetTicketFromPDE(job);
  JBAGetTicketFromPDE(job);
  FeaturesGetTicketFromPDE(job);
  WatermarkGetTicketFromPDE(job);
  // This reader and the next live in their own modules, because their records also hold fields
  // that no table row fills.
  PBindGetTicketFromPDE(job);
  CommentGetTicketFromPDE(job);
  SpecialPageGetTicketFromPDE(job);
  return 1;
}

// Brings the records to their absent state in two passes: first all bytes to zero, then the table
// fields to the value their reader calls for. The order matters, as zeroing last would wipe out
// the -1 marks. The first pass is also what clears the fields without a row, such as collate,
// bindingDirection and minimumCut.
void ResetOptionRecords(FilterJob& job) {
  job.vqjlOptionPrintType = {};
  job.vqjlOptionJBA = {};
  job.vqjlOptionFeatures = {};
  job.psOptionWatermark = {};
  job.psoptioncomment = {};
  job.psoptionpbind = {};
  job.psOptionSpecialPage = {};
  // The second pass follows the edition's own tables, so job.tickets must be set before this is
  // called. An int or float field that has no row in them stays at 0, not -1.
  const EditionTickets& e = *job.tickets;
  // The list holds pointers, so no table is copied. The special-page table is not among them, so
  // its three counts start at 0.
  for (const TicketTableRef* t : {&e.printType, &e.jbaCommon, &e.jbaAdmin, &e.features,
                                  &e.watermark, &e.pbind, &e.comment}) {
    ResetTable(job, *t);
  }
}
