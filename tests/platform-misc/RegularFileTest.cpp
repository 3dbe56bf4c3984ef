/*
 * Checks opening and reading of paths that may name something other than a regular file. The
 * fixture lays out a file, an empty file, a FIFO, a folder and two links, and the tables run the
 * open and read functions over them. Opening hands back a descriptor in the requested mode or -1,
 * and reading fills a string or byte vector or leaves it empty. Reads also take a size limit,
 * which has to hold even where the file reports no size.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/RegularFile.h"

using namespace zor;

namespace {

class RegularFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zor-regular-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // The text is exactly 12 bytes long; the size check and the limit cases below depend on that
    // number.
    write("file", "twelve bytes");
    write("empty", "");
    ASSERT_EQ(0, mkfifo(path("fifo").c_str(), 0600));
    ASSERT_EQ(0, mkdir(path("folder").c_str(), 0700));
    ASSERT_EQ(0, symlink(path("file").c_str(), path("link").c_str()));
    ASSERT_EQ(0, symlink(path("fifo").c_str(), path("fifo-link").c_str()));
  }
  // Links are removed as links, so nothing they point to is touched through them.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string dir_;
};

// Every case answers at once: a FIFO without a writer (or, for writing,
// without a reader) would block a plain open for ever.
TEST_F(RegularFile, OpensOnlyRegularFilesAndNeverBlocks) {
  struct Case {
    const char* name;
    std::string path;
    bool write;
    // Applies to the last path component: with it set, a link is refused even when its target is a
    // regular file.
    bool noFollow;
    OSStatus status;
  };
  const Case cases[] = {
      {"regular file", path("file"), false, false, noErr},
      {"regular file for writing", path("file"), true, true, noErr},
      {"link to a regular file", path("link"), false, false, noErr},
      {"link refused when not followed", path("link"), false, true, kNotAFileErr},
      {"link written through when not followed", path("link"), true, true, kNotAFileErr},
      {"FIFO", path("fifo"), false, false, kNotAFileErr},
      {"FIFO for writing", path("fifo"), true, false, kNotAFileErr},
      {"link to a FIFO", path("fifo-link"), false, false, kNotAFileErr},
      {"folder", path("folder"), false, false, kNotAFileErr},
      {"folder for writing", path("folder"), true, false, kNotAFileErr},
      {"endless device", "/dev/zero", false, false, kNotAFileErr},
      {"missing", path("missing"), false, false, kFileNotFound},
      {"missing folder on the way", path("missing/file"), false, false, kFileNotFound},
      {"empty path", "", false, false, kFileNotFound},
  };
  for (const Case& c : cases) {
    RegularFileOptions options;
    options.write = c.write;
    options.noFollow = c.noFollow;
    // A value other than -1 shows that a failed open really overwrites the output.
    int fd = 42;
    struct stat st;
    EXPECT_EQ(c.status, OpenRegularFile(c.path.c_str(), &fd, options, &st)) << c.name;
    if (c.status != noErr) {
      EXPECT_EQ(-1, fd) << c.name;
      continue;
    }
    ASSERT_GE(fd, 0) << c.name;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.name;
    // The successful cases all reach the same file. It still has 12 bytes after being opened for
    // writing, so opening must not truncate it.
    EXPECT_EQ(12, st.st_size) << c.name;
    // Handed back as any descriptor: blocking, closed on exec, in the mode asked.
    const int flags = fcntl(fd, F_GETFL);
    // A leftover non-blocking flag would change how later reads and writes behave for the caller.
    EXPECT_EQ(0, flags & O_NONBLOCK) << c.name;
    EXPECT_EQ(c.write ? O_WRONLY : O_RDONLY, flags & O_ACCMODE) << c.name;
    // Close-on-exec is a descriptor flag and is read with F_GETFD, apart from the status flags
    // above.
    EXPECT_NE(0, fcntl(fd, F_GETFD) & FD_CLOEXEC) << c.name;
    close(fd);
  }
  int fd = 42;
  EXPECT_EQ(kParamErr, OpenRegularFile(nullptr, &fd));
  // The output is set to -1 even when the path is rejected before any open.
  EXPECT_EQ(-1, fd);
  EXPECT_EQ(kParamErr, OpenRegularFile(path("file").c_str(), nullptr));
}

TEST_F(RegularFile, RelativeToAFolder) {
  const int folder = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  RegularFileOptions options;
  // Plain names now resolve against this folder instead of the working directory, where "file"
  // would not be found.
  options.dirfd = folder;
  options.noFollow = true;
  std::string bytes;
  EXPECT_EQ(noErr, ReadRegularFile("file", &bytes, kNoFileSizeLimit, options));
  EXPECT_EQ("twelve bytes", bytes);
  EXPECT_EQ(kNotAFileErr, ReadRegularFile("link", &bytes, kNoFileSizeLimit, options));
  EXPECT_EQ(kFileNotFound, ReadRegularFile("missing", &bytes, kNoFileSizeLimit, options));
  // The descriptor belongs to the test; the read calls borrow it through the options, so it stays
  // open until the last one.
  close(folder);
}

TEST_F(RegularFile, ReadsWholeFilesUpToALimit) {
  struct Case {
    const char* name;
    std::string path;
    // The limit is inclusive: 12 bytes pass a limit of 12 and fail a limit of 11. An empty file
    // passes even a limit of 0.
    size_t limit;
    OSStatus status;
    std::string bytes;
  };
  const Case cases[] = {
      {"no limit", path("file"), kNoFileSizeLimit, noErr, "twelve bytes"},
      {"exactly the limit", path("file"), 12, noErr, "twelve bytes"},
      {"one byte over", path("file"), 11, kFileTooBigErr, ""},
      {"empty", path("empty"), 0, noErr, ""},
      {"FIFO", path("fifo"), kNoFileSizeLimit, kNotAFileErr, ""},
      {"folder", path("folder"), kNoFileSizeLimit, kNotAFileErr, ""},
      {"missing", path("missing"), kNoFileSizeLimit, kFileNotFound, ""},
  };
  for (const Case& c : cases) {
    // Old content makes two things visible: success replaces it instead of appending, and failure
    // clears it.
    std::string text = "old";
    EXPECT_EQ(c.status, ReadRegularFile(c.path.c_str(), &text, c.limit)) << c.name;
    EXPECT_EQ(c.bytes, text) << c.name;
    // The vector overload has to give the same status and bytes as the string one.
    std::vector<uint8_t> data{1, 2, 3};
    EXPECT_EQ(c.status, ReadRegularFile(c.path.c_str(), &data, c.limit)) << c.name;
    EXPECT_EQ(c.bytes, std::string(data.begin(), data.end())) << c.name;
  }
}

// A file whose size says nothing (the kernel's own files say 0) is still
// held to the limit while it is read.
TEST_F(RegularFile, LimitHoldsForFilesThatDoNotTellTheirSize) {
  struct stat st;
  ASSERT_EQ(0, stat("/proc/self/status", &st));
  // If this file ever reported a size, the test would no longer cover the limit check made during
  // reading.
  ASSERT_EQ(0, st.st_size);
  std::string bytes;
  EXPECT_EQ(noErr, ReadRegularFile("/proc/self/status", &bytes));
  EXPECT_NE(std::string::npos, bytes.find("Name:"));
  // The string still holds the full text from the read before, so the empty result shows that a
  // partial read isn't handed out.
  EXPECT_EQ(kFileTooBigErr, ReadRegularFile("/proc/self/status", &bytes, 16));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
