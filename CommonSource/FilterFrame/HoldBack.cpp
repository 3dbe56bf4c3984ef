// Output held back in a temporary file.
#include "CommonSource/FilterFrame/HoldBack.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "CommonSource/FilterFrame/LineSource.h"
#include "platform/cups/Cups.h"

HoldBack::~HoldBack() {
  if (file_) fclose(file_);
}

bool HoldBack::Begin(CopyOutput& out) {
  if (!file_) {
    char path[1024];
    const int fd = cupsTempFd(path, sizeof path);
    if (fd < 0) return false;
    unlink(path);
    file_ = fdopen(fd, "w+b");
    if (!file_) {
      close(fd);
      return false;
    }
  }
  out.Divert(file_);
  active_ = true;
  marks_.clear();
  return true;
}

void HoldBack::Mark() {
  const off_t at = ftello(file_);
  marks_.push_back(at < 0 ? 0 : at);
}

void HoldBack::Release(CopyOutput& out, const std::function<void(size_t)>& answer) {
  out.Restore();
  active_ = false;
  if (fflush(file_) != 0) out.Failed();
  const off_t size = ftello(file_);
  if (fseeko(file_, 0, SEEK_SET) != 0) out.Failed();
  constexpr size_t kChunk = 1 << 16;
  std::unique_ptr<char[]> chunk(new char[kChunk]);
  off_t at = 0;
  // The bytes up to `to`, in chunks.
  auto copyTo = [&](off_t to) {
    while (at < to) {
      const size_t want = static_cast<size_t>(std::min<off_t>(to - at, static_cast<off_t>(kChunk)));
      const size_t got = fread(chunk.get(), 1, want, file_);
      if (got == 0) {
        out.Failed();
        at = to;
        return;
      }
      out.Write(chunk.get(), got);
      at += static_cast<off_t>(got);
    }
  };
  for (size_t i = 0; i < marks_.size(); ++i) {
    copyTo(marks_[i]);
    answer(i);
    copyTo(i + 1 < marks_.size() ? marks_[i + 1] : size);
  }
  copyTo(size);
  marks_.clear();
  rewind(file_);
  if (ftruncate(fileno(file_), 0) != 0) out.Failed();
}
