#pragma once
// Helpers shared by the fuzz targets: a check that stops the run with a
// message (so a broken promise is a finding, as a crash is), splitting one
// input into the parts a target feeds to several readers, and the private
// folder and files a target's readers work on.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define FUZZ_CHECK(cond, what)                                                   \
  do {                                                                           \
    if (!(cond)) {                                                               \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                              \
    }                                                                            \
  } while (0)

namespace fuzz {

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Takes the text up to the next line feed (not included) off the front.
inline std::string TakeLine(std::string* rest) {
  size_t nl = rest->find('\n');
  std::string line = rest->substr(0, nl);
  rest->erase(0, nl == std::string::npos ? rest->size() : nl + 1);
  return line;
}

// The source tree (fixtures the targets build on), fixed at build time so
// the programs run from anywhere.
inline std::string SourceDir() { return ZOR_FUZZ_SOURCE_DIR; }

// A fresh folder zor-fuzz-<name>-XXXXXX of the run, removed at exit: in
// memory (/dev/shm) where there is such a place, so the readers' flushes to
// disk (fsync) cost nothing, else in /tmp.
inline std::string TempDir(const char* name) {
  static std::string dir;
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string tmpl = std::string(base) + "/zor-fuzz-" + name + "-XXXXXX";
  FUZZ_CHECK(mkdtemp(&tmpl[0]) != nullptr, "no temporary folder");
  dir = tmpl;
  std::atexit([] {
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
  });
  return dir;
}

// Remembered values, caches, secrets and help registrations of the panels
// stay inside the run's folder.
inline void UsePrivateRoots(const std::string& dir) {
  setenv("ZOR_PREFS_ROOT", (dir + "/prefs").c_str(), 1);
  setenv("ZOR_PREFS_SYSTEM_ROOT", (dir + "/prefs-any").c_str(), 1);
  setenv("ZOR_CACHE_ROOT", (dir + "/cache").c_str(), 1);
  setenv("ZOR_CACHE_SYSTEM_ROOT", (dir + "/cache-any").c_str(), 1);
  setenv("ZOR_HELP_LIST", (dir + "/help.plist").c_str(), 1);
  setenv("ZOR_SECRETS_BACKEND", "memory", 1);
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline bool WriteFile(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return ok;
}

// A file the input gives, where "*none" stands for no file at all.
constexpr const char* kNoFile = "*none";
inline std::string ReadFileOrNone(const std::string& path) {
  if (access(path.c_str(), F_OK) != 0) return kNoFile;
  return ReadFile(path);
}
inline bool PutFileOrNone(const std::string& path, const std::string& bytes) {
  unlink(path.c_str());
  return bytes == kNoFile || WriteFile(path, bytes);
}

// The small PPD the prefilter targets add the input's lines to.
inline std::string FilterBasePPD() { return ReadFile(SourceDir() + "/tests/fixtures/filterframe/base.ppd"); }

// prefilter-quill's logs stay shut (their switch files do not exist).
inline void SilenceQuillLogs() {
  setenv("ZOR_QUILL_LOG", "/nonexistent/zor-fuzz-log", 1);
  setenv("ZOR_QUILL_ERRLOG", "/nonexistent/zor-fuzz-log", 1);
}

// A prefilter's arguments (job, user, title, copies, options, and the job
// file when one is named) as main gets them.
struct PrefilterArgs {
  explicit PrefilterArgs(const std::string& options, const std::string& user = "alice",
                         const std::string& title = "report", const std::string& file = std::string())
      : args{"prefilter", "7", user, title, "1", options} {
    if (!file.empty()) args.push_back(file);
    for (std::string& a : args) pointers.push_back(&a[0]);
    pointers.push_back(nullptr);
  }
  PrefilterArgs(const PrefilterArgs&) = delete;
  PrefilterArgs& operator=(const PrefilterArgs&) = delete;
  int argc() const { return static_cast<int>(args.size()); }
  char** argv() { return pointers.data(); }

  std::vector<std::string> args;
  std::vector<char*> pointers;
};

}  // namespace fuzz
