// The pdehost script reader: any text parses or is refused with a line
// number, in bounded time and stack; every line tokenizes or is refused.
#include <vector>

#include "FuzzSupport.h"
#include "tools/pdehost/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Bytes(data, size);
  std::vector<pdehost::Command> commands;
  std::string error;
  if (!pdehost::parseScript(text, &commands, &error))
    FUZZ_CHECK(error.compare(0, 5, "line ") == 0, "a refused script without its line");
  std::string rest = text;
  while (!rest.empty()) {
    std::vector<std::string> words;
    std::string why;
    pdehost::tokenize(fuzz::TakeLine(&rest), &words, &why);
  }
  return 0;
}
