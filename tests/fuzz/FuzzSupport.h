#pragma once
// Helpers shared by the fuzz targets: a check that stops the run with a
// message (so a broken promise is a finding, as a crash is), and splitting
// one input into the parts a target feeds to several readers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace fuzz
