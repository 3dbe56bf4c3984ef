// Messages of a prefilter to the printing system.
#include "CommonSource/FilterFrame/FilterMessage.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void FilterMessage(FilterMessageLevel level, const char* format, ...) {
  static const char* const kPrefix[] = {"ERROR: ", "WARNING: ", "DEBUG: "};
  va_list ap;
  va_start(ap, format);
  va_list again;
  va_copy(again, ap);
  const int n = vsnprintf(nullptr, 0, format, ap);
  va_end(ap);
  // Composed whole and written at once, so a reader of the log never sees
  // half a line.
  std::string line = kPrefix[static_cast<int>(level)];
  if (n > 0) {
    std::string text(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&text[0], text.size(), format, again);
    text.resize(static_cast<size_t>(n));
    line += text;
  }
  va_end(again);
  line += '\n';
  fputs(line.c_str(), stderr);
  fflush(stderr);
}

int FilterUsage(const char* program) {
  fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", program && *program ? program : "prefilter");
  return 1;
}
