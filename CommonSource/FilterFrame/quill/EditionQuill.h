#pragma once
// Edition data of the QuillMark-line prefilter: what it takes from the frame
// (job flow, stream copy, decomposition table, watermark writer, template
// lines) and the module entries of what it does its own way (QuillJobFlow.h).
#include "CommonSource/FilterFrame/FilterEdition.h"

extern const FilterEdition kEditionQuill;
extern const ScannerProfile kScannerQuill;
extern const FilterModules kModulesQuill;
