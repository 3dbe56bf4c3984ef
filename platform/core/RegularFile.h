#pragma once
// Opening a regular file without blocking. Readers of paths that come from
// outside (a PPD, a job, a preferences or cache folder, a picture the user
// chose) must not stall on what stands in a file's place: open() of a FIFO
// waits for a writer, a device may never end, a folder fails only at the
// first read. So the file is opened with O_NONBLOCK, checked on the open
// descriptor (no window between a check and the open), refused unless it is
// a regular file, and handed back in blocking mode as any other descriptor.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace zor {

struct RegularFileOptions {
  // Opened for writing (O_WRONLY) in place of reading; never created nor
  // truncated here.
  bool write = false;
  // A symbolic link as the last part of the path is refused (O_NOFOLLOW):
  // for files that a less trusted user could replace by a link.
  bool noFollow = false;
  // The folder a relative path is taken from (openat).
  int dirfd = AT_FDCWD;
};

// No bound on what ReadRegularFile reads.
constexpr size_t kNoFileSizeLimit = SIZE_MAX;

// Opens the regular file at path. noErr: *fd is the descriptor
// (close-on-exec, blocking), and *st its status when st is given.
// kFileNotFound: nothing at path (or an empty path). kNotAFileErr: something else than a
// regular file (a folder, a FIFO, a device; with noFollow a symbolic link).
// kParamErr: no path or no fd. kIOErr: any other failure. errno says why
// when the open itself failed. *fd is -1 whenever the answer is not noErr.
[[nodiscard]] OSStatus OpenRegularFile(const char* path, int* fd, const RegularFileOptions& options = {},
                                       struct stat* st = nullptr);

// Reads the whole regular file at path (opened as above, for reading) into
// *out. kFileTooBigErr when it holds more than limit bytes, told from its
// size before reading and checked again while reading (a file that grows);
// kIOErr on a read error. *out is empty whenever the answer is not noErr.
[[nodiscard]] OSStatus ReadRegularFile(const char* path, std::string* out, size_t limit = kNoFileSizeLimit,
                                       const RegularFileOptions& options = {});
[[nodiscard]] OSStatus ReadRegularFile(const char* path, std::vector<uint8_t>* out,
                                       size_t limit = kNoFileSizeLimit, const RegularFileOptions& options = {});

}  // namespace zor
