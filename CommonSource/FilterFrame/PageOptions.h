#pragma once
// What CUPS's options ask of the job's pages and paper, decoded once when the
// job starts, as CUPS's own PostScript filters decode them: every option is
// found by its name in any letter case (cupsGetOption's rule), a Boolean is
// off only when its value is false, no or off, and a number that pstops
// would refuse reads as pstops reads it. Everything that asks how CUPS's
// chain laid the pages out (the job information's collation and n-up, the
// watermark's turn, the first page's place) reads this record, never the
// options again. The number-up is decided here once, with the dialog's own
// layout keys where CUPS's option is absent. The copies are the job
// record's (CopyCounts.h).
#include <optional>
#include <string>

struct FilterJob;

struct PageOptions {
  // Collation asked for: "nocollate", else "collate" (off when its value is
  // false, no or off), else "multiple-document-handling"
  // (separate-documents-collated-copies / -uncollated-copies). Whole option
  // names only: "ZRUncollateSeparator" says nothing.
  enum class Collation { Unset, Collate, NoCollate };
  Collation collation = Collation::Unset;

  // Number-up, decided once for every reader. CUPS's "number-up" decides
  // when the job has it (its name in any letter case): `numberUpText` is its
  // text as the job wrote it, for the lines that quote it (the job
  // information's NUP, the accounting n-up, the QuillMark line's NLPP), and
  // `numberUp` its leading number (as the ticket readers read an integer,
  // 0 when none). Without it the dialog's layout decides: rows times columns
  // (a missing one counts 1, saturating), 1 when the product is below 2 or
  // neither is given.
  std::optional<std::string> numberUpText;
  int numberUp = 1;
  // The dialog's own layout, rows times columns where it gives both (0
  // otherwise): where the separator-page and booklet blocks go in the job
  // (FeaturePS.h). Kept apart from the number-up on purpose: the blocks go
  // before the dialog's "setpagedevice" line only for the dialog's layout; a
  // job CUPS's number-up laid out keeps them at its prolog's and setup's end.
  long long layoutGrid = 0;

  // The pages come last to first: "OutputOrder" is "Reverse" (any letter
  // case), else without that option the PPD's DefaultOutputOrder is.
  bool reverseOrder = false;

  // How pstops turns each page onto the sheet (its orientation 0 to 3, in
  // quarter turns anticlockwise): "landscape", when present, decides
  // (turned unless false, no or off), whatever "orientation-requested"
  // says; else "orientation-requested" 4 (1), 5 (3) or 6 (2, a half turn);
  // any other value none. A landscape turn goes the printer's way
  // (landscapeTurn).
  enum Orientation { kPortrait = 0, kLandscape = 1, kReversePortrait = 2, kReverseLandscape = 3 };
  int orientation = kPortrait;
  // The printer's way of turning a landscape page, the PPD's
  // *LandscapeOrientation as libcups reads it: Plus90 a quarter
  // anticlockwise (kLandscape); Minus90, Any, none or no PPD a quarter
  // clockwise (kReverseLandscape). pstops turns "landscape" so, and
  // pdftopdf also turns a page wider than tall onto the sheet so.
  int landscapeTurn = kReverseLandscape;

  // Which of CUPS's filters laid the document's pages onto the sheet before
  // the prefilter, told by the type of the document CUPS was handed
  // (CONTENT_TYPE, which cupsd and cupsfilter give every filter of the
  // chain), as CUPS's conversion rules route that type to PostScript. The
  // job itself does not tell reliably: pdftops's output has been through
  // pstops too (given none of these options), and the renderer its creator
  // comment names also makes PostScript files that are sent as such.
  //   Pstops: PostScript (and any type not below, and a run without
  //     CONTENT_TYPE: the prefilter run by hand on PostScript); the page is
  //     turned by `orientation`, else the application turned it itself.
  //   Pdftopdf: a type whose path runs through pdftopdf as a PDF of its own
  //     shape: a PDF, a banner (bannertopdf), a raster (rastertopdf).
  //     pdftopdf turns the page by `orientation`, then turns a page that
  //     then stands wider than tall onto the sheet by `landscapeTurn` (so
  //     `-o landscape` turns a portrait page half round).
  //   Texttopdf: a text, which texttopdf lays out as a PDF in the turn asked
  //     (wider than tall exactly where a quarter turn is asked), so that
  //     pdftopdf turns it by `orientation` alone; nothing else turns it.
  //   Unturned: CUPS's own PostScript (application/vnd.cups-postscript):
  //     no filter ran before the prefilter and nothing turned the page.
  enum class Layout { Pstops, Pdftopdf, Texttopdf, Unturned };
  Layout layout = Layout::Pstops;
};

// Fills job.pageOptions from the job's options, arguments, PPD (open the
// PPD first) and CONTENT_TYPE.
void ReadPageOptions(FilterJob& job);
