#pragma once
// One job of the QuillMark-line prefilter: the frame's job record (its
// options parsed once, PPD, input, watermark and printer stream) and the
// line's own records and texts, made once by RunQuillPrefilter and handed to
// every phase.
#include <cstdio>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

constexpr int kNUpSize = 24;  // "N" and at most 22 characters

struct QuillJob {
  QuillJob(int argc, char* argv[], FILE* out = stdout);

  // The frame's record: what the stream copy and the watermark writer read
  // (the watermark's settings are its psOptionWatermark).
  FilterJob frame;

  // The option records (QuillTickets.h).
  VqjlOptionJBA vqjlOptionJBA = {};
  VqjlOptionSecure vqjlOptionSecure = {};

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

}  // namespace quill
