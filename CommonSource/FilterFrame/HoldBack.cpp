// Output held back in a temporary file.
#include "CommonSource/FilterFrame/HoldBack.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "CommonSource/FilterFrame/LineSource.h"
#include "platform/cups/Cups.h"

namespace {

// A stdio stream with its own writer hands the diverted bytes to Take, which puts them in a
// temporary file and, after the first refusal, in memory. Mark records offsets counted over both
// stores. Release restores the output and replays the bytes in order around the answers, then
// empties the file so that one object can serve several holds in turn.
ssize_t WriteToHold(void* hold, const char* p, size_t n) { return static_cast<HoldBack*>(hold)->Take(p, n); }

}  // namespace

HoldBack::~HoldBack() {
  // Closing the stream flushes its buffer through Take, which still needs fd_, so the descriptor
  // is closed second.
  if (file_) fclose(file_);
  if (fd_ >= 0) close(fd_);
}

bool HoldBack::Open() {
  char path[1024];
  const int fd = cupsTempFd(path, sizeof path);
  if (fd < 0) {
    errno_ = errno;
    return false;
  }
  // The name goes at once, while the open descriptor keeps the data until it is closed.
  unlink(path);
  path_ = path;
  cookie_io_functions_t io = {nullptr, WriteToHold, nullptr, nullptr};
  file_ = fopencookie(this, "w", io);
  if (!file_) {
    errno_ = errno;
    close(fd);
    return false;
  }
  setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  fd_ = fd;
  return true;
}

bool HoldBack::Begin(CopyOutput& out, Purpose purpose) {
  if (failed_ || (!file_ && !Open())) return false;
  out.Divert(file_);
  purpose_ = purpose;
  marks_.clear();
  return true;
}

ssize_t HoldBack::Take(const char* p, size_t n) {
  size_t done = 0;
  while (!failed_ && done < n) {
    const ssize_t w = write(fd_, p + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      failed_ = true;
      errno_ = w < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(w);
    inFile_ += w;
  }
  spilled_.append(p + done, n - done);
  return static_cast<ssize_t>(n);
}

void HoldBack::Mark() {
  fflush(file_);  // never fails: the writer takes every byte
  // With 1000 bytes in the file and 24 spilled, the place is 1024.
  marks_.push_back(inFile_ + static_cast<off_t>(spilled_.size()));
}

void HoldBack::Release(CopyOutput& out, const std::function<void(size_t)>& answer) {
  fflush(file_);
  // Restored before any copying, or the held bytes would run back into the hold.
  out.Restore();
  purpose_ = Purpose::None;
  const off_t size = inFile_ + static_cast<off_t>(spilled_.size());
  constexpr size_t kChunk = 1 << 16;
  std::unique_ptr<char[]> chunk(new char[kChunk]);
  off_t at = 0;
  // The held bytes up to `to`: the file's, then those it would not take.
  auto copyTo = [&](off_t to) {
    while (at < to && at < inFile_) {
      const size_t want = static_cast<size_t>(std::min<off_t>(std::min(to, inFile_) - at, off_t(kChunk)));
      const ssize_t got = pread(fd_, chunk.get(), want, at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        out.Failed();
        at = to;
        return;
      }
      out.Write(chunk.get(), static_cast<size_t>(got));
      at += got;
    }
    if (at < to) {
      // The spill begins where the file ends: with inFile_ at 1000, offset 1000 is spilled_[0].
      out.Write(spilled_.data() + (at - inFile_), static_cast<size_t>(to - at));
      at = to;
    }
  };
  for (size_t i = 0; i < marks_.size(); ++i) {
    copyTo(marks_[i]);
    answer(i);
    copyTo(i + 1 < marks_.size() ? marks_[i + 1] : size);
  }
  copyTo(size);
  marks_.clear();
  spilled_.clear();
  spilled_.shrink_to_fit();
  inFile_ = 0;
  // Take writes at the descriptor's own position, so truncating without the seek would start the
  // next hold after a gap.
  if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) {
    failed_ = true;  // not used again
    errno_ = errno;
  }
}
