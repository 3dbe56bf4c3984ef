// The property-list reader (bundles' Info.plist, preferences domains,
// strings tables in plist form): any bytes are read or refused; a value read
// writes out as XML that reads back to the same value.
#include "FuzzSupport.h"
#include "platform/bundle/PlistValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zor::PlistValue value;
  if (zor::parsePlist(fuzz::Bytes(data, size), &value) != zor::noErr) return 0;
  std::string xml;
  if (zor::plistToXML(value, &xml) != zor::noErr) return 0;
  zor::PlistValue again;
  FUZZ_CHECK(zor::parsePlist(xml, &again) == zor::noErr, "our own XML was refused");
  FUZZ_CHECK(again == value, "a value changed through its XML form");
  return 0;
}
