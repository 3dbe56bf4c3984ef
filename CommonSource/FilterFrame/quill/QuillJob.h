#pragma once
// One job of the QuillMark-line prefilter: the line's own records and texts,
// made with the frame's job record (FilterJob, whose options are parsed
// once and which holds the PPD, the input, the watermark, the logs and the
// printer stream) and kept on it (FilterJob::editionJob). Every phase of the
// line reaches it from the frame's record (QuillOf).
#include <cstdio>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

constexpr int kNUpSize = 24;  // "N" and at most 22 characters

struct QuillJob : EditionJob {
  // The line's record of `frame`'s job; the watermark's show line is read
  // from showText.
  explicit QuillJob(FilterJob& frame);

  // The frame's record: what the stream copy and the watermark writer read
  // (the watermark's settings are its psOptionWatermark).
  FilterJob& frame;

  // The option records (QuillTickets.h), and whether their modules are on
  // (every integer key of the table present).
  VqjlOptionJBA vqjlOptionJBA = {};
  VqjlOptionSecure vqjlOptionSecure = {};
  bool accounting = false;
  bool secure = false;

  // The job-wide texts of the PJL lines.
  char StdUserName[kQuillTextSize] = {};               // argument 2, unchanged
  char StdDocumentName[kQuillTextSize] = {};           // argument 3, unchanged
  char JBAAutoRetrieveUserName[kQuillTextSize] = {};   // user for @JOAU, limit 32, cut
  char JBADocumentName[kQuillTextSize] = {};           // title for DNAME, limit 32, cut
  char AutoRetrieveDocumentName[kQuillTextSize] = {};  // title for JOBNAME, limit 12, emptied
  char PrtLanguageEncoding[kQuillTextSize] = {};       // STRINGCODESET name, or empty
  char NUp[kNUpSize] = {};                             // "1" or "N" + number-up

  // The watermark's show-line string (a PostScript string): the stored text
  // as it stands when it already is one, else the text wrapped.
  char showText[kQuillTextSize] = {};
};

// The line's record of a job made for the QuillMark edition.
QuillJob& QuillOf(FilterJob& job);
const QuillJob& QuillOf(const FilterJob& job);

}  // namespace quill
