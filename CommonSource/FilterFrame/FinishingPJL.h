// Finishing PJL of the header.
#pragma once

#include "CommonSource/FilterFrame/TemplateEngine.h"

struct FilterJob;

extern const int OptionTabMarginNone, OptionTabMargin, OptionTrimmerNone, OptionTrimmer,
    OptionNumInSequenceNone, OptionNumInSequence, OptionOffsetStackingEndOfSetPage,
    OptionOffsetStackingEndOfSetCopy, EjectOptionsOff, EjectOptionsDown, EjectOptionsUp,
    EjectOptionsDownReverse, EjectOptionsUpReverse, specialPagesMediaNoTab, specialPagesMediaTab;
extern const char punchHoleCoil[], mediaTypeNoTab[], mediaTypeIsTab[], coilPunchFaceOff[],
    coilPunchFaceOn[];

extern const FmtTableItem FeaturesFmtTable[];
extern const int FeaturesFmtTableNum;  // 20

// The table is static; kept for the start-up sequence. Answers 0.
int FeaturesInializeDescriptionTableFromFilter();
// Writes the job's finishing table (FeaturesFmtTable).
void FeaturesOutputVQJLCommandFromFilter(FilterJob& job);
