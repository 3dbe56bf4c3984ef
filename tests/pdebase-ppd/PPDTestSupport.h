/*
 * Finds fixture PPDs, writes small PPDs and opens both kinds into owning pointers. A test either
 * names a fixture for OpenFixture, or wraps its option lines with MiniPPD, saves them in a TempDir
 * with WriteText and passes the path to OpenPPD. A PPD that cannot be opened gives an empty
 * pointer, so callers check it before use.
 */
#pragma once
// Opening fixture PPDs and writing small PPDs of a test's own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/cups/Cups.h"

namespace ppdtest {

inline std::string FixturePath(const std::string& name) {
  // Without the environment variable the path is relative to the directory the tests run in.
  const char* dir = std::getenv("ZOR_FIXTURES");
  return std::string(dir ? dir : "tests/fixtures") + "/ppd/" + name;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

struct PPDCloser {
  void operator()(ppd_file_t* p) const {
    if (p) ppdClose(p);
  }
};
using PPDPtr = std::unique_ptr<ppd_file_t, PPDCloser>;

inline PPDPtr OpenPPD(const std::string& path) { return PPDPtr(ppdOpenFile(path.c_str())); }
inline PPDPtr OpenFixture(const std::string& name) { return OpenPPD(FixturePath(name)); }

// A private temporary directory, removed with its files at the end.
class TempDir {
 public:
  TempDir() {
    // An array and not a pointer to a literal, because mkdtemp overwrites the X characters in
    // place.
    char tmpl[] = "/tmp/zorppdtest.XXXXXX";
    const char* d = mkdtemp(tmpl);
    path_ = d ? d : "/tmp";
  }
  ~TempDir() {
    std::error_code ec;
    // If no directory could be made, the path is the shared /tmp itself, which must not be
    // deleted.
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A minimal PPD around the given option and constraint lines.
inline std::string MiniPPD(const std::string& body, const std::string& encoding = "ISOLatin1") {
  return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
         "*LanguageVersion: English\n*LanguageEncoding: " +
         encoding +
         "\n*PCFileName: \"MINI.PPD\"\n*Manufacturer: \"ZOR\"\n*Product: \"(Mini)\"\n"
         "*ModelName: \"Mini\"\n*NickName: \"Mini\"\n*ShortNickName: \"Mini\"\n"
         "*PSVersion: \"(3010.000) 0\"\n" +
         body;
}

}  // namespace ppdtest
