// The user's help registration list: any file at the list's place is read,
// and a registration recorded or a stale one dropped, or the call refused
// with the file left as it was. A list written keeps its shape and says
// what the call did.
// Input, line by line: bundle identifier, book url; the rest is the list
// file ("*none" alone: no file).
#include <unistd.h>

#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/help/HelpList.h"

namespace {

using namespace zor;

std::string gDir;
std::string gList;

// The list as written: a dictionary whose books are a dictionary and whose
// order is an array.
const PlistValue::Dict* Written(PlistValue* list) {
  FUZZ_CHECK(readPlistFile(gList, list) == noErr && list->isDict(), "a written list does not read back");
  const PlistValue* books = list->find(help::kRegisteredBooksKey);
  const PlistValue* order = list->find(help::kRegistrationOrderKey);
  FUZZ_CHECK(!books || books->isDict(), "written books are not a dictionary");
  FUZZ_CHECK(!order || order->isArray(), "a written order is not an array");
  return books ? &books->asDict() : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("help");
  gList = gDir + "/HelpRegistrations.plist";
  setenv("ZOR_HELP_LIST", gList.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string rest = fuzz::Bytes(data, size);
  const std::string id = fuzz::TakeLine(&rest);
  const std::string url = fuzz::TakeLine(&rest);
  const std::string& file = rest;

  // Dropping a stale registration.
  if (!fuzz::PutFileOrNone(gList, file)) return 0;
  OSStatus s = help::RemoveStaleHelpListEntry(id);
  if (s == noErr) {
    PlistValue list;
    const PlistValue::Dict* books = Written(&list);
    FUZZ_CHECK(!books || books->count(id) == 0, "a dropped registration stayed");
  } else {
    FUZZ_CHECK(fuzz::ReadFileOrNone(gList) == file, "a refused or idle drop changed the list");
  }

  // Recording a registration.
  if (!fuzz::PutFileOrNone(gList, file)) return 0;
  s = help::RecordHelpListEntry(id, url);
  if (s == noErr) {
    PlistValue list;
    const PlistValue::Dict* books = Written(&list);
    FUZZ_CHECK(books && books->count(id) == 1, "a recorded registration is missing");
    const PlistValue* first = books->at(id).at(0);
    const PlistValue* written = first ? first->find("url") : nullptr;
    FUZZ_CHECK(written && written->asString() == url, "a recorded registration lost its url");
    size_t listed = 0;
    for (const PlistValue& item : list.find(help::kRegistrationOrderKey)->asArray())
      listed += item.isString() && item.asString() == id;
    FUZZ_CHECK(listed >= 1, "a recorded registration is not in the order");
  } else {
    FUZZ_CHECK(fuzz::ReadFileOrNone(gList) == file, "a refused record changed the list");
  }
  unlink(gList.c_str());
  return 0;
}
