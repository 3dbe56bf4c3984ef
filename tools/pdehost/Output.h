#pragma once
// Standard output of a run, and the files it writes, with the cause of a
// write that fails.
//
// Everything pdehost writes on standard output (the report, the options
// line, --describe's list, --help) goes through std::cout. With the C
// library's buffer under it, a long text that fails half way (a full disk,
// a device that refuses bytes) leaves only the stream's error flag: the
// cause (errno) is lost long before the end of the run, where the failure
// is told. StandardOutput takes std::cout's place with a buffer over
// descriptor 1 that keeps the cause of the first write that failed.

#include <functional>
#include <streambuf>
#include <string>

namespace pdehost {

class StandardOutput : public std::streambuf {
 public:
  // Takes std::cout's place while it lives.
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes what is still held; answers 0, or the errno of the first write
  // that failed (bytes after it are dropped, the stream is bad).
  int finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool drain();

  char buffer_[1 << 16];
  std::streambuf* previous_;
  int error_ = 0;
};

// Writes all of bytes to the descriptor (again after a signal or a partial
// write); answers 0 or the errno of the failure.
int writeAll(int fd, const char* bytes, size_t size);

// Writes a file through write, which makes the whole file at the path it is
// given and answers whether it could (a drawing library's PNG writer, which
// tells no cause). The file is made in memory first and copied to path by
// our own writes, so a file that cannot be written (a full disk, a missing
// folder) is told with its cause: false with *why the C library's text of
// errno. False with *why empty when write itself failed in memory.
bool writeFileTellingWhy(const std::string& path, const std::function<bool(const std::string&)>& write,
                         std::string* why);

}  // namespace pdehost
