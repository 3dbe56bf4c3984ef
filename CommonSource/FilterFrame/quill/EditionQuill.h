#pragma once
// Edition data of the QuillMark-line prefilter: what it takes from the frame
// (stream copy, decomposition table, watermark writer, template lines).
#include "CommonSource/FilterFrame/FilterEdition.h"

extern const FilterEdition kEditionQuill;
extern const ScannerProfile kScannerQuill;
extern const FilterModules kModulesQuill;
