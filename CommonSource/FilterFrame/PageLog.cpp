// The page log.
#include "CommonSource/FilterFrame/PageLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/SystemVersion.h"

namespace {
constexpr size_t kPageLogChunk = 4096;  // PIPE_BUF

// Writes whole lines in writes of at most PIPE_BUF bytes.
void WriteLines(const std::string& lines) {
  size_t off = 0;
  while (off < lines.size()) {
    size_t chunk = lines.size() - off;
    // The search starts at the last byte that fits, so the chunk ends just after a newline;
    // Flush's lines are under 64 bytes, so one is found.
    if (chunk > kPageLogChunk) chunk = lines.rfind('\n', off + kPageLogChunk - 1) + 1 - off;
    const ssize_t w = write(STDERR_FILENO, lines.data() + off, chunk);
    if (w < 0 && errno == EINTR) continue;
    // The remaining lines are lost, as Flush has already taken them off its queue.
    if (w <= 0) break;
    off += static_cast<size_t>(w);
  }
}
}  // namespace

void PageLog::Page(int number, uint64_t end) {
  if (enabled_) lines_.push_back({number, end});
}

void PageLog::Held(int number) {
  if (enabled_) held_.push_back(number);
}

void PageLog::Released(size_t pages, uint64_t end) {
  // The count carries over between calls: after Released(2, a), Released(5, b) moves three more
  // pages, with b as their end.
  for (; releasedOfHold_ < pages && !held_.empty(); ++releasedOfHold_) {
    lines_.push_back({held_.front(), end});
    held_.pop_front();
  }
  if (pages == kAllHeld) releasedOfHold_ = 0;
}

void PageLog::Flush(uint64_t taken) {
  // Lines stand in the order of their ends, so the front one decides.
  if (lines_.empty() || lines_.front().end > taken) return;
  std::string text;
  while (!lines_.empty() && lines_.front().end <= taken) {
    char line[64];
    const int n = snprintf(line, sizeof line, "PAGE:%d %d\n", lines_.front().number, copies_);
    if (n > 0 && static_cast<size_t>(n) < sizeof line) text.append(line, static_cast<size_t>(n));
    lines_.pop_front();
  }
  WriteLines(text);
}

bool PageLogAllowed(const ScannerProfile& s) {
  if (!s.pageLogNeedsModernSystem) return true;
  int version = 0;
  // The version reads in hex digits: 10.6.8 is 0x1068 and fails, 10.7 is 0x1070 and passes. A
  // failed query answers false.
  return Gestalt_ALT(0x73797376u /* 'sysv' */, &version) == 0 && version > 0x106F;
}
