#pragma once
// The watermark PostScript of the prefilters, as the watermark targets read
// and check it: the blocks a writer gives at the stream's four events, plain
// lines without a control byte that could end the printer language, whose
// show line holds one well-formed PostScript string.
#include <cstdio>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"
#include "FuzzSupport.h"

namespace fuzz {

// The blocks of the job's writer at every event, once through; empty
// without a writer.
inline std::string WatermarkBlocks(FilterJob& job, void (*writer)(FilterJob& job, int event, int page, FILE* out)) {
  if (!writer) return std::string();
  FILE* out = tmpfile();
  FUZZ_CHECK(out, "no temporary file");
  for (int event : {kEventBeginProlog, kEventEndPageSetup, kEventEp, kEventEndp}) writer(job, event, 1, out);
  fflush(out);
  rewind(out);
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
  fclose(out);
  return text;
}

inline void CheckWatermarkBlocks(const std::string& ps) {
  FUZZ_CHECK(ps.empty() || ps.back() == '\n', "a block does not end its line");
  for (unsigned char c : ps) FUZZ_CHECK(c == '\n' || (c >= 0x20 && c != 0x7F), "a control byte in a block");
  const std::string show = " show";
  size_t start = 0;
  for (size_t end; (end = ps.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = ps.substr(start, end - start);
    if (line.size() > show.size() && line.compare(line.size() - show.size(), show.size(), show) == 0)
      FUZZ_CHECK(quill::IsPostScriptString(line.substr(0, line.size() - show.size()).c_str()),
                 "the show line is no single string");
  }
}

}  // namespace fuzz
