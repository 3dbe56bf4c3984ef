#pragma once
// What CUPS's options ask of the job's pages and paper, decoded once when the
// job starts, as CUPS's own PostScript filters decode them: every option is
// found by its name in any letter case (cupsGetOption's rule), a Boolean is
// off only when its value is false, no or off, and a number that pstops
// would refuse reads as pstops reads it. Everything that asks how CUPS's
// chain laid the pages out (the page log's copies, the job information's
// collation, the watermark's turn, the first page's place) reads this
// record, never the options again.
struct FilterJob;

struct PageOptions {
  // Argument 4: a whole number of at least 1 (saturating); anything else 1.
  int copies = 1;

  // Collation asked for: "nocollate", else "collate" (off when its value is
  // false, no or off), else "multiple-document-handling"
  // (separate-documents-collated-copies / -uncollated-copies). Whole option
  // names only: "ZRUncollateSeparator" says nothing.
  enum class Collation { Unset, Collate, NoCollate };
  Collation collation = Collation::Unset;

  // "number-up" as pstops takes it: 1, 2, 4, 6, 9 or 16, anything else 1.
  int numberUp = 1;

  // The pages come last to first: "OutputOrder" is "Reverse" (any letter
  // case), else without that option the PPD's DefaultOutputOrder is.
  bool reverseOrder = false;

  // How pstops turns each page onto the sheet (its orientation 0 to 3):
  // "landscape", when present, decides (turned unless false, no or off),
  // whatever "orientation-requested" says; else "orientation-requested"
  // 3 to 6. A landscape turn goes the way the PPD's *LandscapeOrientation
  // says as libcups reads it: Plus90 a quarter anticlockwise (1), Minus90,
  // Any or none a quarter clockwise (3).
  enum Orientation { kPortrait = 0, kLandscape = 1, kReversePortrait = 2, kReverseLandscape = 3 };
  int orientation = kPortrait;
};

// Fills job.pageOptions from the job's options, arguments and PPD (open the
// PPD first).
void ReadPageOptions(FilterJob& job);
