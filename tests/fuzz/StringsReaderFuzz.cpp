// The .strings reader (text, UTF-16 and property-list forms): any bytes are
// read or refused whole; a refused file leaves the table as it was.
#include <map>

#include "FuzzSupport.h"
#include "platform/bundle/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> table = {{"untouched", "yes"}};
  zor::OSStatus rc = zor::parseStringsTable(fuzz::Bytes(data, size), &table);
  if (rc != zor::noErr) {
    FUZZ_CHECK(table.size() == 1 && table["untouched"] == "yes", "a refused table changed its output");
  }
  return 0;
}
