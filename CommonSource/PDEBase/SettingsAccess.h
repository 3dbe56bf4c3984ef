#pragma once
// Writing texts into the print settings, the printer identifier, the
// per-printer remembered-value key and the administrator test.

#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/core/Status.h"

namespace pdebase {

// Stores text under key with the lock flag, every U+FFE4 (full-width broken
// bar) replaced by "|". 0; -50 (missing argument); -108 (not valid UTF-8);
// else the settings' status.
zor::OSStatus SetValueToSettingsWithTicketKeyAndLock(const char *text, zor::PrintSettings *settings, const char *key,
                                                     bool lock);
// Stores text (at most 255 bytes of valid UTF-8). A text that is longer or
// not valid UTF-8 is stored as the empty value and the answer is false.
bool SetCStringToTicket(zor::PrintSettings *settings, const char *text, const char *key, bool lock);
// Appends the session's current printer identifier; 0, or 1 when the text
// is missing or there is no current printer.
int SetPrinterString(zor::PrintSession *session, std::string *text);
// Appends printer identifier then preference key; 1, or 0 when an argument
// is missing.
int CreateKeyWithCurrentPrinter(const char *prefKey, const std::string *printerID, std::string *out);
bool IsUserAdmin();
bool checkIfAdminUser(const char *userName);

}  // namespace pdebase
