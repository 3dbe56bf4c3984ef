// Replays a corpus through a fuzz target without libFuzzer: every file named
// on the command line, and every file in every folder named, in name order.
// A crash or a sanitizer report ends the program as it would end a fuzzing
// run; a folder without inputs is an error too (a corpus must not vanish).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

std::vector<std::string> Inputs(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode)) return {path};
  std::vector<std::string> files;
  if (DIR* d = opendir(path.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      std::vector<std::string> more = Inputs(path + "/" + name);
      files.insert(files.end(), more.begin(), more.end());
    }
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  size_t total = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<std::string> files = Inputs(argv[i]);
    if (files.empty()) {
      std::fprintf(stderr, "no inputs in %s\n", argv[i]);
      return 1;
    }
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::fprintf(stderr, "input %s (%zu bytes)\n", f.c_str(), bytes.size());
      // An empty vector's data() may be null; libFuzzer hands a valid pointer.
      static const uint8_t kNone = 0;
      LLVMFuzzerTestOneInput(bytes.empty() ? &kNone : bytes.data(), bytes.size());
      ++total;
    }
  }
  std::fprintf(stderr, "%zu inputs replayed\n", total);
  return 0;
}
