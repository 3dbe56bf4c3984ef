// Finishing PJL: the template table of the print-features panel's
// finishing settings (tab-paper margin, trimmer, number in sequence, offset
// stacking, eject options), written after the accounting tables.
#include "CommonSource/FilterFrame/FinishingPJL.h"

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"

// Supplies a table of finishing lines for the PJL header and the routine that writes the job's own
// such table. Each row joins a line format and its arguments to the ticket values it is meant for,
// and the constants here are the values those conditions compare with. The routine takes its table
// from the job, where start-up put the edition's choice, so UseEditionTables has to run first.
// Changing a constant changes which ticket value selects a row, not the text that is written.
const int OptionTabMarginNone = 0;
const int OptionTabMargin = 1;
// The trimmer's off state is written as well, as @TRMR=0, where the tab margin writes the word
// OFF. Switched on, row 4 puts the ticket's cutting size in the same attribute.
const int OptionTrimmerNone = 0;
const int OptionTrimmer = 1;
// 0 selects row 5 (@MDOC=0) and 1 selects row 6, which takes its value from the ticket's text.
const int OptionNumInSequenceNone = 0;
const int OptionNumInSequence = 1;
// Each stacking value selects two rows: 4 gives JOBOFFSET=PAGES (row 7) and then @OCSN with the
// pages count (row 9), 5 gives JOBOFFSET=COPIES (row 8) and then @OCSN with the units count (row
// 10). No row here names another value, so one such as 0 has no offset line in this table.
const int OptionOffsetStackingEndOfSetPage = 4;
const int OptionOffsetStackingEndOfSetCopy = 5;
// Off does not by itself mean FACE=OFF. With the coil punch face "true", a coil punch and a tab
// medium in either tab field, rows 18 to 20 say FACE=UP instead; rows 11 to 13 keep OFF for the
// other cases.
const int EjectOptionsOff = 1;
// From here on the eject value alone picks the row: 2 gives FACE=DOWN (row 14) whatever the punch
// and tab fields hold.
const int EjectOptionsDown = 2;
const int EjectOptionsUp = 3;
const int EjectOptionsDownReverse = 4;
const int EjectOptionsUpReverse = 5;
// The special pages' tab state is a number, while the main medium's is the text "false" or "true".
// Rows 11 and 18 to 20 spell out the four pairs of the two: "false" with 0 stays OFF, and the
// other three turn UP.
const int specialPagesMediaNoTab = 0;
const int specialPagesMediaTab = 1;
// Tested with TEXT_HAS and TEXT_LACKS rather than TEXT_IS, so row 12 can take the jobs whose punch
// setting does not name a coil.
const char punchHoleCoil[] = "Coil";
const char mediaTypeNoTab[] = "false";
const char mediaTypeIsTab[] = "true";
// With eject off, "false" leads straight to row 13, which asks nothing about punch or tabs.
const char coilPunchFaceOff[] = "false";
const char coilPunchFaceOn[] = "true";

// ---- FeaturesFmtTable ----

static const FmtTableItem kFeaturesRows[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@TABS=OFF%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.TabMarginSwitchTicket, OptionTabMarginNone)}},
    /*  2 */ {"@PJL SET JOBATTR=%c@TABS=%s%c%c", {DQ, TEXT(vqjlOptionFeatures.TabMarginMMShiftTicket), DQ, LF},
              {INT_IS(vqjlOptionFeatures.TabMarginSwitchTicket, OptionTabMargin)}},
    /*  3 */ {"@PJL SET JOBATTR=%c@TRMR=0%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.TrimmerSwitchTicket, OptionTrimmerNone)}},
    /*  4 */ {"@PJL SET JOBATTR=%c@TRMR=%s%c%c", {DQ, TEXT(vqjlOptionFeatures.TrimmerMMCuttingSizeTicket), DQ, LF},
              {INT_IS(vqjlOptionFeatures.TrimmerSwitchTicket, OptionTrimmer)}},
    /*  5 */ {"@PJL SET JOBATTR=%c@MDOC=0%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.NumInSequenceSwitchTicket, OptionNumInSequenceNone)}},
    /*  6 */ {"@PJL SET JOBATTR=%c@MDOC=%s%c%c", {DQ, TEXT(vqjlOptionFeatures.NumInSequenceLArrowTicket), DQ, LF},
              {INT_IS(vqjlOptionFeatures.NumInSequenceSwitchTicket, OptionNumInSequence)}},
    /*  7 */ {"@PJL SET JOBOFFSET=PAGES%c", {LF},
              {INT_IS(vqjlOptionFeatures.OffsetStackingListTicket, OptionOffsetStackingEndOfSetPage)}},
    /*  8 */ {"@PJL SET JOBOFFSET=COPIES%c", {LF},
              {INT_IS(vqjlOptionFeatures.OffsetStackingListTicket, OptionOffsetStackingEndOfSetCopy)}},
    /*  9 */ {"@PJL SET JOBATTR=%c@OCSN=%s%c%c", {DQ, TEXT(vqjlOptionFeatures.OffsetStackingPagesLArrowTicket), DQ, LF},
              {INT_IS(vqjlOptionFeatures.OffsetStackingListTicket, OptionOffsetStackingEndOfSetPage)}},
    /* 10 */ {"@PJL SET JOBATTR=%c@OCSN=%s%c%c", {DQ, TEXT(vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket), DQ, LF},
              {INT_IS(vqjlOptionFeatures.OffsetStackingListTicket, OptionOffsetStackingEndOfSetCopy)}},
    /* 11 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_HAS(vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil),
               TEXT_IS(vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeNoTab),
               INT_IS(vqjlOptionFeatures.whetherMediaTypeTabTicket, specialPagesMediaNoTab),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn)}},
    /* 12 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_LACKS(vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn)}},
    /* 13 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOff)}},
    /* 14 */ {"@PJL SET JOBATTR=%c@FACE=DOWN%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsDown)}},
    /* 15 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsUp)}},
    /* 16 */ {"@PJL SET JOBATTR=%c@FACE=DOWN_REVERSE%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsDownReverse)}},
    /* 17 */ {"@PJL SET JOBATTR=%c@FACE=UP_REVERSE%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsUpReverse)}},
    /* 18 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_HAS(vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil),
               TEXT_IS(vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeIsTab),
               INT_IS(vqjlOptionFeatures.whetherMediaTypeTabTicket, specialPagesMediaNoTab),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn)}},
    /* 19 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_HAS(vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil),
               TEXT_IS(vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeNoTab),
               INT_IS(vqjlOptionFeatures.whetherMediaTypeTabTicket, specialPagesMediaTab),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn)}},
    /* 20 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", {DQ, DQ, LF},
              {INT_IS(vqjlOptionFeatures.EjectOptionsListTicket, EjectOptionsOff),
               TEXT_HAS(vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil),
               TEXT_IS(vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeIsTab),
               INT_IS(vqjlOptionFeatures.whetherMediaTypeTabTicket, specialPagesMediaTab),
               TEXT_IS(vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn)}},
};
// The row count comes from the array itself, so a row added above needs no second edit. The
// reference stays usable because the rows are static.
const FmtTableRef FeaturesFmtTable = FmtRows(kFeaturesRows);

void FeaturesOutputVQJLCommandFromFilter(FilterJob& job) {
  // This is the table of the job's edition, which need not be FeaturesFmtTable.
  const FmtTableRef& t = job.pjlTables->features;
  // A count of 0 stands for an edition without finishing lines, and nothing is written for it.
  if (t.count > 0) OutputVQJLCommandFromArray(job, t.rows, t.count);
}
