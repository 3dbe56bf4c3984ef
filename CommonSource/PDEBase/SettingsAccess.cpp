#include "CommonSource/PDEBase/SettingsAccess.h"

#include <cstring>

#include "CommonSource/PDEBase/LibraryForm.h"

#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/printing/Printing.h"
#include "platform/text/Text.h"

namespace pdebase {

namespace {
constexpr char kBrokenBarFullWidth[] = "\xEF\xBF\xA4";  // U+FFE4
}

zor::OSStatus SetValueToSettingsWithTicketKeyAndLock(const char *text, zor::PrintSettings *settings, const char *key,
                                                     bool lock) {
  if (!text || !settings || !key) return zor::kParamErr;
  std::string value(text);
  if (!zor::text::IsValidUTF8(value)) return zor::kMemFullErr;
  if (Form().keepsFullWidthBrokenBar) return zor::printSettingsSetValue(settings, key, value, lock);
  for (size_t p = value.find(kBrokenBarFullWidth); p != std::string::npos;
       p = value.find(kBrokenBarFullWidth, p + 1))
    value.replace(p, sizeof kBrokenBarFullWidth - 1, "|");
  return zor::printSettingsSetValue(settings, key, value, lock);
}

bool SetCStringToTicket(zor::PrintSettings *settings, const char *text, const char *key, bool lock) {
  // The value travels through a 256-byte buffer: a text that does not fit,
  // or is not valid UTF-8, is replaced by the empty value so no stale or
  // broken text stays behind, and the caller learns that it was not stored.
  bool fits = text && std::strlen(text) < 256 && zor::text::IsValidUTF8(text);
  zor::OSStatus status = SetValueToSettingsWithTicketKeyAndLock(fits ? text : "", settings, key, lock);
  return fits && status == zor::noErr;
}

int SetPrinterString(zor::PrintSession *session, std::string *text) {
  if (!text) return 1;
  const zor::Printer *printer = nullptr;
  if (zor::sessionGetCurrentPrinter(session, &printer) != zor::noErr || !printer) return 1;
  std::string id;
  if (zor::printerGetID(printer, &id) != zor::noErr) return 1;
  text->append(id);
  return 0;
}

int CreateKeyWithCurrentPrinter(const char *prefKey, const std::string *printerID, std::string *out) {
  if (!prefKey || !printerID || !out) return 0;
  out->append(*printerID);
  out->append(prefKey);
  return 1;
}

namespace {
// A failed lookup is logged with the line of its step and answers no; a
// group or user that does not exist answers no without a line.
bool LoggedAdminAnswer(bool answer, zor::AdminLookupFailure failed) {
  const char* step = zor::adminLookupStepName(failed);
  if (!step) return answer;
  zor::logging::SystemLogLine(std::string("UtilityService - ") + step + " failed.");
  return false;
}
}  // namespace

bool IsUserAdmin() {
  zor::AdminLookupFailure failed = zor::AdminLookupFailure::None;
  const bool answer = zor::isAdministrator(&failed);
  return LoggedAdminAnswer(answer, failed);
}

bool checkIfAdminUser(const char *userName) {
  if (!userName || !*userName) return false;
  zor::AdminLookupFailure failed = zor::AdminLookupFailure::None;
  const bool answer = zor::isUserAdministrator(userName, &failed);
  return LoggedAdminAnswer(answer, failed);
}

}  // namespace pdebase
