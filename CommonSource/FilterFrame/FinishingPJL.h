// Finishing PJL of the header.
#pragma once

#include "CommonSource/FilterFrame/ModuleTables.h"

struct FilterJob;

extern const int OptionTabMarginNone, OptionTabMargin, OptionTrimmerNone, OptionTrimmer,
    OptionNumInSequenceNone, OptionNumInSequence, OptionOffsetStackingEndOfSetPage,
    OptionOffsetStackingEndOfSetCopy, EjectOptionsOff, EjectOptionsDown, EjectOptionsUp,
    EjectOptionsDownReverse, EjectOptionsUpReverse, specialPagesMediaNoTab, specialPagesMediaTab;
extern const char punchHoleCoil[], mediaTypeNoTab[], mediaTypeIsTab[], coilPunchFaceOff[],
    coilPunchFaceOn[];

// The finishing table (static data, in row order) with its row count.
extern const FmtTableRef FeaturesFmtTable;

// Writes the job's finishing table (FeaturesFmtTable).
void FeaturesOutputVQJLCommandFromFilter(FilterJob& job);
