#pragma once
// Free functions every dialog plug-in shares: the system version query,
// display widths of texts, small number/text conversions, clock texts, PPD
// attribute lookup by name prefix and the plug-in's bundle and help book.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/core/Status.h"
#include "platform/ppd/PPDModel.h"

namespace pdebase {

// Version thresholds the library and the panels split on.
constexpr int32_t kSysvUpTo106 = 0x106F;  // remembered values in the preferences up to here
constexpr int32_t kSysvUpTo107 = 0x107F;
constexpr int32_t kSysv109 = 0x1090;

// 'sysv' (version code), 'sys1', 'sys2', 'sys3'; 0 and *result. Any other
// selector: "Gestalt_ALT : selector '%x' not supported.\n" on standard
// error and -1, result untouched.
int Gestalt_ALT(uint32_t selector, int32_t *result);
// The version code ('sysv').
int32_t SystemVersionCode();

// Display widths.
int GetStringLength(const std::string &text);      // Shift-JIS rule
int GetUTF8StringLength(const char *utf8);          // UTF-16 unit rule; 0 when invalid
std::string GetShortenString(const std::string &text, int maxWidth);  // UTF-8 byte rule

// Number and text conversions.
void ConvertIntToFloatStr(const int32_t *value, char *buffer, size_t size);
int GetIntegerLength(int value);
int getIntFromString(const char *text, int count);
int GetStringPointCount(const std::string &text);
int GetStringPointIndex(const std::string &text);
int RemoveAllSpaces(const std::u16string &text, char16_t *buffer);
int numCompare(int a, int b, void *context);
// Decimal digits of a non-negative value right-aligned at the end of buffer
// (terminator in the last byte); answers the first digit. 0 gives "".
char *itoa(int value, char *buffer, int size);

// Clock texts.
struct LongDateRec {
  int16_t era, year, month, day, hour, minute, second, dayOfWeek, dayOfYear, weekOfYear, pm;
  int16_t res1, res2, res3;
};
int GetActualDSTSecondOffset();
std::string GetActualTimeZoneString();
// "2001-01-01 HH:MM:00 " + time-zone text into buffer (size bytes with the
// terminating zero). False, with an empty buffer, when it does not fit.
bool ConvertLongDateToNSDate(const LongDateRec *date, char *buffer, size_t size);
// date: seconds since 1970-01-01 UTC.
void ConvertNSDateToLongDate(double date, LongDateRec *out);

// PPD.
extern const char *const KVendorPPDPrefix;  // "ZR"
extern const char *const KVendorPPDValue;   // "ZOR"
ppd_attr_t *ppdFindAttr_ALT(ppd_file_t *ppd, const char *name, const char *spec);
void FixPPDKeywordAccordingToType(ppd_file_t *ppd, const char *keyword, char *buffer);

// Bundle, resources and help.
zor::Bundle *GetAppBundleRef();
std::string GetAppResourceName(const char *text, int which);
std::string GetAppFullResourceName(const std::string &name, int which, const std::string &prefix0,
                                   const std::string &prefix1);
zor::OSStatus RegisterMyHelpBook();
zor::OSStatus GotoHelpPage(zor::Bundle *bundle, const char *pagePath, const char *anchor, const char *titleKey);
// A copy through a 256-byte UTF-8 buffer: texts of 256 bytes or more
// come back empty.
std::string NSStringCreateWithCFString(const std::string &text);
template <class T>
void ReleaseCFString(T **ref) {
  if (ref && *ref) {
    delete *ref;
    *ref = nullptr;
  }
}

// The bundle's text for key in table (default table when empty);
// "no translation" when missing.
std::string LocalizedStringOrNoTranslation(zor::Bundle *bundle, const char *key, const std::string &table);
constexpr const char *kNoTranslation = "no translation";

}  // namespace pdebase
