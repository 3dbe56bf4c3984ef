/*
 * Text for std::cout gathers in a 64 KiB buffer, and drain() hands it to descriptor 1 when the
 * buffer fills, on a flush and at the end. The first errno stays in error_, and from then on
 * nothing more is written. writeFileTellingWhy shares the writeAll loop, so a signal or a partial
 * write is handled the same way for files.
 */
#include "Output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace pdehost {

int writeAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // a write that takes nothing would never end
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this)) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

StandardOutput::~StandardOutput() {
  (void)finish();
  // The old buffer goes back only after the last flush; without this, std::cout would keep a
  // pointer to a destroyed object.
  std::cout.rdbuf(previous_);
}

bool StandardOutput::drain() {
  const size_t held = static_cast<size_t>(pptr() - pbase());
  if (held > 0 && error_ == 0) error_ = writeAll(STDOUT_FILENO, pbase(), held);
  // The buffer is emptied after a failed write too, so its bytes are dropped rather than sent
  // twice.
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // Called with end-of-file there is no character to store, only the flush; not_eof keeps that
  // from reading as a failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n) {
  if (error_ != 0) return 0;
  // A text that just fits is copied: 65536 bytes into an empty buffer stay held, 65537 go straight
  // to the descriptor.
  if (n <= epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  // More than the buffer holds: what it holds, then the text itself.
  if (!drain()) return 0;
  error_ = writeAll(STDOUT_FILENO, s, static_cast<size_t>(n));
  return error_ == 0 ? n : 0;
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

int StandardOutput::finish() {
  (void)drain();
  return error_;
}

bool writeFileTellingWhy(const std::string& path, const std::function<bool(const std::string&)>& write,
                         std::string* why) {
  why->clear();
  const int memory = ::memfd_create("pdehost-file", MFD_CLOEXEC);
  const std::string inMemory = "/proc/self/fd/" + std::to_string(memory);
  // No file in memory, or no path to it (no /proc): the writer writes the
  // file itself.
  if (memory < 0 || ::access(inMemory.c_str(), W_OK) != 0) {
    if (memory >= 0) ::close(memory);
    return write(path);
  }
  bool written = write(inMemory);
  int error = 0;
  if (written) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) error = errno;
    char bytes[1 << 16];
    // pread takes its own offset, so the copy starts at byte 0 wherever the descriptor's position
    // is.
    for (off_t at = 0; fd >= 0 && error == 0;) {
      const ssize_t n = ::pread(memory, bytes, sizeof bytes, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) error = errno;
        break;
      }
      error = writeAll(fd, bytes, static_cast<size_t>(n));
      at += n;
    }
    // A file system may tell a failed write only when the file closes.
    if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
    written = error == 0;
  }
  ::close(memory);
  if (error != 0) *why = std::strerror(error);
  return written;
}

}  // namespace pdehost
