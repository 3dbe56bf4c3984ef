// Finishing PJL: the template table of the print-features panel's
// finishing settings (tab-paper margin, trimmer, number in sequence, offset
// stacking, eject options), written after the accounting tables.
#include "CommonSource/FilterFrame/FinishingPJL.h"

#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"

const int OptionTabMarginNone = 0;
const int OptionTabMargin = 1;
const int OptionTrimmerNone = 0;
const int OptionTrimmer = 1;
const int OptionNumInSequenceNone = 0;
const int OptionNumInSequence = 1;
const int OptionOffsetStackingEndOfSetPage = 4;
const int OptionOffsetStackingEndOfSetCopy = 5;
const int EjectOptionsOff = 1;
const int EjectOptionsDown = 2;
const int EjectOptionsUp = 3;
const int EjectOptionsDownReverse = 4;
const int EjectOptionsUpReverse = 5;
const int specialPagesMediaNoTab = 0;
const int specialPagesMediaTab = 1;
const char punchHoleCoil[] = "Coil";
const char mediaTypeNoTab[] = "false";
const char mediaTypeIsTab[] = "true";
const char coilPunchFaceOff[] = "false";
const char coilPunchFaceOn[] = "true";

// ---- FeaturesFmtTable (20 rows) ----

// 1: "@PJL SET JOBATTR=%c@TABS=OFF%c%c"
static const void* const kFinishing01Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing01Para = Para(kFinishing01Values);
static const ComparationItem kFinishing01If[] = {
    {&vqjlOptionFeatures.TabMarginSwitchTicket, &OptionTabMarginNone, IntCampareFunc}};
static const ComparationTable kFinishing01Cond = Cond(kFinishing01If);

// 2: "@PJL SET JOBATTR=%c@TABS=%s%c%c"
static const void* const kFinishing02Values[] = {&CTRLSym_DOUBLE, vqjlOptionFeatures.TabMarginMMShiftTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing02Para = Para(kFinishing02Values);
static const ComparationItem kFinishing02If[] = {
    {&vqjlOptionFeatures.TabMarginSwitchTicket, &OptionTabMargin, IntCampareFunc}};
static const ComparationTable kFinishing02Cond = Cond(kFinishing02If);

// 3: "@PJL SET JOBATTR=%c@TRMR=0%c%c"
static const void* const kFinishing03Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing03Para = Para(kFinishing03Values);
static const ComparationItem kFinishing03If[] = {
    {&vqjlOptionFeatures.TrimmerSwitchTicket, &OptionTrimmerNone, IntCampareFunc}};
static const ComparationTable kFinishing03Cond = Cond(kFinishing03If);

// 4: "@PJL SET JOBATTR=%c@TRMR=%s%c%c"
static const void* const kFinishing04Values[] = {&CTRLSym_DOUBLE, vqjlOptionFeatures.TrimmerMMCuttingSizeTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing04Para = Para(kFinishing04Values);
static const ComparationItem kFinishing04If[] = {
    {&vqjlOptionFeatures.TrimmerSwitchTicket, &OptionTrimmer, IntCampareFunc}};
static const ComparationTable kFinishing04Cond = Cond(kFinishing04If);

// 5: "@PJL SET JOBATTR=%c@MDOC=0%c%c"
static const void* const kFinishing05Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing05Para = Para(kFinishing05Values);
static const ComparationItem kFinishing05If[] = {
    {&vqjlOptionFeatures.NumInSequenceSwitchTicket, &OptionNumInSequenceNone, IntCampareFunc}};
static const ComparationTable kFinishing05Cond = Cond(kFinishing05If);

// 6: "@PJL SET JOBATTR=%c@MDOC=%s%c%c"
static const void* const kFinishing06Values[] = {&CTRLSym_DOUBLE, vqjlOptionFeatures.NumInSequenceLArrowTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing06Para = Para(kFinishing06Values);
static const ComparationItem kFinishing06If[] = {
    {&vqjlOptionFeatures.NumInSequenceSwitchTicket, &OptionNumInSequence, IntCampareFunc}};
static const ComparationTable kFinishing06Cond = Cond(kFinishing06If);

// 7: "@PJL SET JOBOFFSET=PAGES%c"
static const void* const kFinishing07Values[] = {&CTRLSym_LF};
static const CmdParaTable kFinishing07Para = Para(kFinishing07Values);
static const ComparationItem kFinishing07If[] = {
    {&vqjlOptionFeatures.OffsetStackingListTicket, &OptionOffsetStackingEndOfSetPage, IntCampareFunc}};
static const ComparationTable kFinishing07Cond = Cond(kFinishing07If);

// 8: "@PJL SET JOBOFFSET=COPIES%c"
static const void* const kFinishing08Values[] = {&CTRLSym_LF};
static const CmdParaTable kFinishing08Para = Para(kFinishing08Values);
static const ComparationItem kFinishing08If[] = {
    {&vqjlOptionFeatures.OffsetStackingListTicket, &OptionOffsetStackingEndOfSetCopy, IntCampareFunc}};
static const ComparationTable kFinishing08Cond = Cond(kFinishing08If);

// 9: "@PJL SET JOBATTR=%c@OCSN=%s%c%c"
static const void* const kFinishing09Values[] = {&CTRLSym_DOUBLE, vqjlOptionFeatures.OffsetStackingPagesLArrowTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing09Para = Para(kFinishing09Values);
static const ComparationItem kFinishing09If[] = {
    {&vqjlOptionFeatures.OffsetStackingListTicket, &OptionOffsetStackingEndOfSetPage, IntCampareFunc}};
static const ComparationTable kFinishing09Cond = Cond(kFinishing09If);

// 10: "@PJL SET JOBATTR=%c@OCSN=%s%c%c"
static const void* const kFinishing10Values[] = {&CTRLSym_DOUBLE, vqjlOptionFeatures.OffsetStackingUnitsLArrowTicket, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing10Para = Para(kFinishing10Values);
static const ComparationItem kFinishing10If[] = {
    {&vqjlOptionFeatures.OffsetStackingListTicket, &OptionOffsetStackingEndOfSetCopy, IntCampareFunc}};
static const ComparationTable kFinishing10Cond = Cond(kFinishing10If);

// 11: "@PJL SET JOBATTR=%c@FACE=OFF%c%c"
static const void* const kFinishing11Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing11Para = Para(kFinishing11Values);
static const ComparationItem kFinishing11If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil, StrContainCampareFunc},
    {vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeNoTab, StrEqualCampareFunc},
    {&vqjlOptionFeatures.whetherMediaTypeTabTicket, &specialPagesMediaNoTab, IntCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn, StrEqualCampareFunc}};
static const ComparationTable kFinishing11Cond = Cond(kFinishing11If);

// 12: "@PJL SET JOBATTR=%c@FACE=OFF%c%c"
static const void* const kFinishing12Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing12Para = Para(kFinishing12Values);
static const ComparationItem kFinishing12If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil, StrNotContainCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn, StrEqualCampareFunc}};
static const ComparationTable kFinishing12Cond = Cond(kFinishing12If);

// 13: "@PJL SET JOBATTR=%c@FACE=OFF%c%c"
static const void* const kFinishing13Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing13Para = Para(kFinishing13Values);
static const ComparationItem kFinishing13If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOff, StrEqualCampareFunc}};
static const ComparationTable kFinishing13Cond = Cond(kFinishing13If);

// 14: "@PJL SET JOBATTR=%c@FACE=DOWN%c%c"
static const void* const kFinishing14Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing14Para = Para(kFinishing14Values);
static const ComparationItem kFinishing14If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsDown, IntCampareFunc}};
static const ComparationTable kFinishing14Cond = Cond(kFinishing14If);

// 15: "@PJL SET JOBATTR=%c@FACE=UP%c%c"
static const void* const kFinishing15Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing15Para = Para(kFinishing15Values);
static const ComparationItem kFinishing15If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsUp, IntCampareFunc}};
static const ComparationTable kFinishing15Cond = Cond(kFinishing15If);

// 16: "@PJL SET JOBATTR=%c@FACE=DOWN_REVERSE%c%c"
static const void* const kFinishing16Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing16Para = Para(kFinishing16Values);
static const ComparationItem kFinishing16If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsDownReverse, IntCampareFunc}};
static const ComparationTable kFinishing16Cond = Cond(kFinishing16If);

// 17: "@PJL SET JOBATTR=%c@FACE=UP_REVERSE%c%c"
static const void* const kFinishing17Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing17Para = Para(kFinishing17Values);
static const ComparationItem kFinishing17If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsUpReverse, IntCampareFunc}};
static const ComparationTable kFinishing17Cond = Cond(kFinishing17If);

// 18: "@PJL SET JOBATTR=%c@FACE=UP%c%c"
static const void* const kFinishing18Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing18Para = Para(kFinishing18Values);
static const ComparationItem kFinishing18If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil, StrContainCampareFunc},
    {vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeIsTab, StrEqualCampareFunc},
    {&vqjlOptionFeatures.whetherMediaTypeTabTicket, &specialPagesMediaNoTab, IntCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn, StrEqualCampareFunc}};
static const ComparationTable kFinishing18Cond = Cond(kFinishing18If);

// 19: "@PJL SET JOBATTR=%c@FACE=UP%c%c"
static const void* const kFinishing19Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing19Para = Para(kFinishing19Values);
static const ComparationItem kFinishing19If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil, StrContainCampareFunc},
    {vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeNoTab, StrEqualCampareFunc},
    {&vqjlOptionFeatures.whetherMediaTypeTabTicket, &specialPagesMediaTab, IntCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn, StrEqualCampareFunc}};
static const ComparationTable kFinishing19Cond = Cond(kFinishing19If);

// 20: "@PJL SET JOBATTR=%c@FACE=UP%c%c"
static const void* const kFinishing20Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kFinishing20Para = Para(kFinishing20Values);
static const ComparationItem kFinishing20If[] = {
    {&vqjlOptionFeatures.EjectOptionsListTicket, &EjectOptionsOff, IntCampareFunc},
    {vqjlOptionFeatures.ZRNumPunchHoles, punchHoleCoil, StrContainCampareFunc},
    {vqjlOptionFeatures.featuresMediaTypeTabTicket, mediaTypeIsTab, StrEqualCampareFunc},
    {&vqjlOptionFeatures.whetherMediaTypeTabTicket, &specialPagesMediaTab, IntCampareFunc},
    {vqjlOptionFeatures.CoilPunchFaceTicket, coilPunchFaceOn, StrEqualCampareFunc}};
static const ComparationTable kFinishing20Cond = Cond(kFinishing20If);

const FmtTableItem FeaturesFmtTable[] = {
    /*  1 */ {"@PJL SET JOBATTR=%c@TABS=OFF%c%c", &kFinishing01Para, &kFinishing01Cond},
    /*  2 */ {"@PJL SET JOBATTR=%c@TABS=%s%c%c", &kFinishing02Para, &kFinishing02Cond},
    /*  3 */ {"@PJL SET JOBATTR=%c@TRMR=0%c%c", &kFinishing03Para, &kFinishing03Cond},
    /*  4 */ {"@PJL SET JOBATTR=%c@TRMR=%s%c%c", &kFinishing04Para, &kFinishing04Cond},
    /*  5 */ {"@PJL SET JOBATTR=%c@MDOC=0%c%c", &kFinishing05Para, &kFinishing05Cond},
    /*  6 */ {"@PJL SET JOBATTR=%c@MDOC=%s%c%c", &kFinishing06Para, &kFinishing06Cond},
    /*  7 */ {"@PJL SET JOBOFFSET=PAGES%c", &kFinishing07Para, &kFinishing07Cond},
    /*  8 */ {"@PJL SET JOBOFFSET=COPIES%c", &kFinishing08Para, &kFinishing08Cond},
    /*  9 */ {"@PJL SET JOBATTR=%c@OCSN=%s%c%c", &kFinishing09Para, &kFinishing09Cond},
    /* 10 */ {"@PJL SET JOBATTR=%c@OCSN=%s%c%c", &kFinishing10Para, &kFinishing10Cond},
    /* 11 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", &kFinishing11Para, &kFinishing11Cond},
    /* 12 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", &kFinishing12Para, &kFinishing12Cond},
    /* 13 */ {"@PJL SET JOBATTR=%c@FACE=OFF%c%c", &kFinishing13Para, &kFinishing13Cond},
    /* 14 */ {"@PJL SET JOBATTR=%c@FACE=DOWN%c%c", &kFinishing14Para, &kFinishing14Cond},
    /* 15 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", &kFinishing15Para, &kFinishing15Cond},
    /* 16 */ {"@PJL SET JOBATTR=%c@FACE=DOWN_REVERSE%c%c", &kFinishing16Para, &kFinishing16Cond},
    /* 17 */ {"@PJL SET JOBATTR=%c@FACE=UP_REVERSE%c%c", &kFinishing17Para, &kFinishing17Cond},
    /* 18 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", &kFinishing18Para, &kFinishing18Cond},
    /* 19 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", &kFinishing19Para, &kFinishing19Cond},
    /* 20 */ {"@PJL SET JOBATTR=%c@FACE=UP%c%c", &kFinishing20Para, &kFinishing20Cond},
};
const int FeaturesFmtTableNum = 20;

int FeaturesInializeDescriptionTableFromFilter() { return 0; }

void FeaturesOutputVQJLCommandFromFilter(int argc, char* argv[]) {
  const FmtTableRef& t = CurrentPJLTables().features;
  if (t.count > 0) OutputVQJLCommandFromArray(argc, argv, t.rows, t.count);
}
