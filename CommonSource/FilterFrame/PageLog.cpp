// The page log.
#include "CommonSource/FilterFrame/PageLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/SystemVersion.h"

namespace {
constexpr size_t kPageLogChunk = 4096;  // PIPE_BUF
}

void PageLog::Page(int number, bool held) {
  if (!enabled_) return;
  char line[64];
  const int n = snprintf(line, sizeof line, "PAGE:%d %d\n", number, copies_);
  if (n < 0 || static_cast<size_t>(n) >= sizeof line) return;
  (held ? held_ : lines_).append(line, static_cast<size_t>(n));
}

void PageLog::ReleaseHeld() {
  lines_ += held_;
  held_.clear();
}

void PageLog::Flush() {
  size_t off = 0;
  while (off < lines_.size()) {
    size_t chunk = lines_.size() - off;
    if (chunk > kPageLogChunk) chunk = lines_.rfind('\n', off + kPageLogChunk - 1) + 1 - off;
    const ssize_t w = write(STDERR_FILENO, lines_.data() + off, chunk);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    off += static_cast<size_t>(w);
  }
  lines_.clear();
}

bool PageLogAllowed(const ScannerProfile& s) {
  if (!s.pageLogNeedsModernSystem) return true;
  int version = 0;
  return Gestalt_ALT(0x73797376u /* 'sysv' */, &version) == 0 && version > 0x106F;
}
