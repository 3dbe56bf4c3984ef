#include "platform/core/RegularFile.h"

#include <unistd.h>

#include <cerrno>

namespace zor {

namespace {

// The status of a failed open: what stands at the path when the kernel
// says so (a folder opened for writing, a FIFO without a reader, a device
// without its driver, a link under noFollow), else whether anything does.
OSStatus StatusOfOpenErrno(int err, const RegularFileOptions& options) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return kNotAFileErr;
    case ELOOP:
      return options.noFollow ? kNotAFileErr : kIOErr;
    default:
      return kIOErr;
  }
}

template <class Buffer>
OSStatus ReadInto(const char* path, Buffer* out, size_t limit, const RegularFileOptions& options) {
  if (!out) return kParamErr;
  out->clear();
  RegularFileOptions reading = options;
  reading.write = false;
  int fd = -1;
  struct stat st;
  if (OSStatus status = OpenRegularFile(path, &fd, reading, &st); status != noErr) return status;
  const auto size = static_cast<unsigned long long>(st.st_size);
  if (size > limit) {
    ::close(fd);
    return kFileTooBigErr;
  }
  out->reserve(static_cast<size_t>(size));
  OSStatus status = noErr;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) status = kIOErr;
    if (n <= 0) break;
    if (static_cast<size_t>(n) > limit - out->size()) {
      status = kFileTooBigErr;
      break;
    }
    out->insert(out->end(), buf, buf + n);
  }
  ::close(fd);
  if (status != noErr) out->clear();
  return status;
}

}  // namespace

OSStatus OpenRegularFile(const char* path, int* fd, const RegularFileOptions& options, struct stat* st) {
  if (fd) *fd = -1;
  if (!path || !fd) return kParamErr;
  const int flags = (options.write ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                    (options.noFollow ? O_NOFOLLOW : 0);
  const int opened = ::openat(options.dirfd, path, flags);
  if (opened < 0) return StatusOfOpenErrno(errno, options);
  struct stat own;
  struct stat* status = st ? st : &own;
  if (::fstat(opened, status) != 0) {
    const int err = errno;
    ::close(opened);
    errno = err;
    return kIOErr;
  }
  if (!S_ISREG(status->st_mode)) {
    ::close(opened);
    return kNotAFileErr;
  }
  // Non-blocking mode means nothing for a regular file, but the descriptor
  // may be handed to code that expects the usual mode (a stdio stream).
  const int mode = ::fcntl(opened, F_GETFL);
  if (mode < 0 || ::fcntl(opened, F_SETFL, mode & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(opened);
    errno = err;
    return kIOErr;
  }
  *fd = opened;
  return noErr;
}

OSStatus ReadRegularFile(const char* path, std::string* out, size_t limit, const RegularFileOptions& options) {
  return ReadInto(path, out, limit, options);
}

OSStatus ReadRegularFile(const char* path, std::vector<uint8_t>* out, size_t limit,
                         const RegularFileOptions& options) {
  return ReadInto(path, out, limit, options);
}

}  // namespace zor
