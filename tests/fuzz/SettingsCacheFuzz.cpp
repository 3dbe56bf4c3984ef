// The b14 settings cache: any file in the cache folder is read through a
// control's restore, and a save either keeps every other text of the file
// and adds its own, or leaves the file as it was.
// Input, line by line: key, value; the rest is the printer's cache file of
// the current user ("*none" alone: no file).
#include <unistd.h>

#include <cstdlib>

#include "CommonSource/PDEBase/BaseControl.h"
#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "FuzzSupport.h"
#include "platform/bundle/PlistValue.h"
#include "platform/cache/SettingsCache.h"
#include "platform/identity/Identity.h"
#include "platform/printing/Printing.h"

using namespace pdebase;

namespace {

std::string gDir;
std::string gFile;  // the user's file of printer "Office"

// The file's texts; false when it is no dictionary.
bool Texts(const std::string& bytes, zor::PlistValue::Dict* out) {
  out->clear();
  if (bytes == fuzz::kNoFile || bytes.empty()) return true;
  zor::PlistValue value;
  if (zor::parsePlist(bytes, &value) != zor::noErr || !value.isDict()) return false;
  for (const auto& entry : value.asDict())
    if (entry.second.isString()) out->insert(entry);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("cache");
  setenv("ZOR_CACHE_ROOT", (gDir + "/user").c_str(), 1);
  setenv("ZOR_CACHE_SYSTEM_ROOT", (gDir + "/system").c_str(), 1);
  zor::overrideShortUserName("alice");
  zor::overrideAdministrators({});
  FUZZ_CHECK(zor::cache::PrepareCacheFolder(zor::cache::CacheDomain::CurrentUser) == zor::noErr,
             "the cache folder cannot be made");
  gFile = gDir + "/user/Office-alice";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string rest = fuzz::Bytes(data, size);
  // The controls hand C texts: a NUL ends the key and the value.
  std::string key = fuzz::TakeLine(&rest);
  std::string value = fuzz::TakeLine(&rest);
  key = key.substr(0, key.find('\0'));
  value = value.substr(0, value.find('\0'));
  const std::string& file = rest;
  if (!fuzz::PutFileOrNone(gFile, file)) return 0;

  zor::PrintSession session;
  zor::Printer printer;
  printer.id = "Office";
  session.setCurrentPrinter(printer);
  BasePrintPanel panel;
  FUZZ_CHECK(panel.SetCurrentPrinterString(&session), "the printer was not taken");
  BaseControl control;
  control.SetParenetPanel(&panel);

  zor::PlistValue::Dict before;
  const bool isDict = Texts(file, &before);
  std::string restored;
  if (control.RestoreFromCacheForKey(key.c_str(), kPreferencesCurrentUser, &restored)) {
    FUZZ_CHECK(isDict && before.count(key) && before.at(key).asString() == restored,
               "a restored value the file does not hold");
  }

  if (control.SaveToCacheForKey(key.c_str(), value.c_str(), kPreferencesCurrentUser)) {
    zor::PlistValue::Dict after;
    FUZZ_CHECK(Texts(fuzz::ReadFileOrNone(gFile), &after), "a saved file is no dictionary");
    before[key] = zor::PlistValue::string(value);
    FUZZ_CHECK(after == before, "a save lost or changed another text");
  } else {
    FUZZ_CHECK(fuzz::ReadFileOrNone(gFile) == file, "a refused save changed the file");
  }
  unlink(gFile.c_str());
  return 0;
}
