// The PJL template engine: any format (first line of the input) with any
// values (one per later line, taken by the directives in order) expands
// within its buffer; a line whose frame fits keeps its whole frame (text
// values are shortened, never the closing quote or the line end); a line
// built by FitPJLLine keeps the 229-character limit. A "%c" value line "\r",
// "\n" or "\e" gives CR, LF or ESC; an empty one a double quote.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "FuzzSupport.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  std::string rest = fuzz::Bytes(data, size);
  // Shift-JIS (k15) or UTF-8 (QuillMark, wide lines) character boundaries.
  fuzz::PrefilterArgs args("");
  const FilterJob job(size % 2 ? kEditionQuill : kEditionK15, args.argc(), args.argv());
  std::string format = fuzz::TakeLine(&rest);
  format = format.substr(0, format.find('\0'));
  if (format.size() > 200) return 0;

  // The values, the texts kept alive while the engine reads them.
  std::deque<std::string> texts;
  std::vector<FmtArg> values;
  std::string frame;  // the line without its text values
  std::string tail;   // the format after its last directive
  for (const char* pos = format.c_str();;) {
    const char* d = GetNextCtrlSym(pos);
    if (!d) {
      tail = pos;
      break;
    }
    frame.append(pos, d);
    std::string v = fuzz::TakeLine(&rest);
    v = v.substr(0, v.find('\0'));
    FmtArg value;
    if (d[1] == 'd') {
      value.type = FmtType::Int;
      value.number = atoi(v.c_str());
      frame += std::to_string(value.number);
    } else if (d[1] == 'c') {
      // "\\r", "\\n" and "\\e" stand for CR, LF and ESC (a value line cannot hold LF).
      char c = v.empty() ? '"' : v[0];
      if (v == "\\r") c = '\r';
      if (v == "\\n") c = '\n';
      if (v == "\\e") c = '\x1b';
      value.type = FmtType::Char;
      value.character = c;
      frame += c;
    } else {
      texts.push_back(v);
      value.type = FmtType::Text;
      value.text = texts.back().c_str();
    }
    values.push_back(value);
    pos = d + 2;
  }
  frame += tail;
  const int lineSize = job.edition.templateLineSize ? job.edition.templateLineSize : kFmtBufferSize;
  for (int outSize : {kFmtWideBufferSize, 1 + static_cast<int>(size % kFmtBufferSize)}) {
    std::unique_ptr<char[]> out(new char[outSize]);
    int complete =
        BuildPrintComand(job, format.c_str(), values.data(), static_cast<int>(values.size()), out.get(), outSize);
    const std::string line(out.get(), strnlen(out.get(), static_cast<size_t>(outSize)));
    FUZZ_CHECK(line.size() < static_cast<size_t>(outSize), "the line ran past its buffer");
    const size_t limit = static_cast<size_t>(std::min(outSize, lineSize) - 1);
    if (complete && frame.size() <= limit && frame.find('\0') == std::string::npos) {
      FUZZ_CHECK(line.size() <= limit, "the line passed its limit");
      FUZZ_CHECK(EndsWith(line, tail), "the line lost its end");
    }
  }

  // FitPJLLine: the first value as head, the second as value, the third as tail.
  std::string head = texts.size() > 0 ? texts[0] : format;
  std::string value = texts.size() > 1 ? texts[1] : rest;
  std::string end = texts.size() > 2 ? texts[2] : "\"\n";
  std::string fitted = FitPJLLine(job, head, value.c_str(), end);
  if (head.size() + end.size() <= static_cast<size_t>(kFmtLineMax)) {
    FUZZ_CHECK(fitted.size() <= static_cast<size_t>(kFmtLineMax), "a fitted line passed 229 characters");
    FUZZ_CHECK(fitted.compare(0, head.size(), head) == 0 && EndsWith(fitted, end), "a fitted line lost its frame");
  }
  return 0;
}
