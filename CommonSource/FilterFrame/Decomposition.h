#pragma once
// Decomposition mode's first pass: the printer features the job's
// PostScript sets become PJL lines on the printer stream, ahead of
// "@PJL ENTER LANGUAGE=POSTSCRIPT". Each line of the job is looked at once
// (PostScriptPass.cpp hands them over): a line longer than a piece by the
// piece that ends it (the full pieces before it go out unexamined), a
// comment line by its start:
// - a "%%BeginFeature: *Keyword Choice" line gives its row of the
//   edition's feature table (and, in editions without their own first
//   line, the resolution lines of an output mode and the halftone lines of
//   a monochrome printer);
// - a line naming the six screen and curve attributes (or the three
//   colour-profile ones) gives one attribute line per number it holds.
#include <cstddef>

struct FilterEdition;
struct FilterJob;

class Decomposer {
 public:
  explicit Decomposer(FilterJob& job) : job_(job) {}
  void Line(const char* p, size_t n);

 private:
  void Feature(const char* p, size_t n);
  void Numbers(const char* p, size_t n);

  FilterJob& job_;
  int resolution_ = 0;
  bool resolutionWritten_ = false;
};

// The PJL line of the edition's feature-table row (of its first
// featureTableCount rows) for the "*"-prefixed keyword and the choice, or
// null. A printer keyword is found under the edition's prefix
// (featureKeywordPrefix): "*ZRBrightness" in an edition whose prefix is "ZR".
const char* GetThePJLCommandfromKeywordsandMarkedValue(const FilterEdition& edition, const char* keyword,
                                                        const char* choice);
