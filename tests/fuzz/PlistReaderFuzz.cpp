// The property-list reader (bundles' Info.plist, preferences domains,
// strings tables in plist form): any bytes are read or refused; a value read
// writes out as XML (or is refused) and reads back as the same value, its
// dates to the whole second the XML form keeps.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/bundle/PlistValue.h"

namespace {

// The value as the XML form can hold it: a date there is whole seconds.
zor::PlistValue AsXMLHoldsIt(const zor::PlistValue& v) {
  switch (v.type()) {
    case zor::PlistValue::Type::Date:
      return zor::PlistValue::date(std::trunc(v.asReal()));
    case zor::PlistValue::Type::Array: {
      zor::PlistValue::Array items;
      for (const auto& item : v.asArray()) items.push_back(AsXMLHoldsIt(item));
      return zor::PlistValue::array(std::move(items));
    }
    case zor::PlistValue::Type::Dict: {
      zor::PlistValue::Dict entries;
      for (const auto& [key, item] : v.asDict()) entries[key] = AsXMLHoldsIt(item);
      return zor::PlistValue::dict(std::move(entries));
    }
    default:
      return v;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zor::PlistValue value;
  if (zor::parsePlist(fuzz::Bytes(data, size), &value) != zor::noErr) return 0;
  std::string xml;
  if (zor::plistToXML(value, &xml) != zor::noErr) return 0;
  zor::PlistValue again;
  FUZZ_CHECK(zor::parsePlist(xml, &again) == zor::noErr, "our own XML was refused");
  FUZZ_CHECK(again == AsXMLHoldsIt(value), "a value changed through its XML form");
  return 0;
}
