/*
 * Measures and cuts texts, converts numbers and clock values to strings, looks up PPD attributes
 * and finds the bundle for resources and help. The functions keep no state of their own and ask
 * the platform layer or Form() when called. Three width rules exist side by side and can give
 * different results for one text, so a limit has to be checked with the rule it was set for.
 * Failures come back as plain values such as 0, an empty string or kNoTranslation.
 */
#include "CommonSource/PDEBase/Utility.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "platform/bundle/Bundle.h"
#include "platform/clock/Clock.h"
#include "platform/help/Help.h"
#include "platform/log/Log.h"
#include "platform/osversion/OSVersion.h"
#include "platform/text/Text.h"

namespace pdebase {

const char *const KVendorPPDPrefix = "ZR";
const char *const KVendorPPDValue = "ZOR";

int Gestalt_ALT(uint32_t selector, int32_t *result) {
  using namespace zor::osversion;
  // The selector is tested before the result pointer, so an unsupported one is logged even when
  // result is null.
  if (selector != kSelectorSystemVersion && selector != kSelectorMajor && selector != kSelectorMinor &&
      selector != kSelectorBugFix) {
    zor::logging::StandardError("Gestalt_ALT : selector '%x' not supported.\n", selector);
    return -1;
  }
  if (!result) return -1;
  return Gestalt(selector, result) == zor::noErr ? 0 : -1;
}

int32_t SystemVersionCode() {
  int32_t code = 0;
  // Callers compare the code with thresholds such as kSysvUpTo106, so a failed read also has to
  // yield a number; kUnreadableVersionCode decides which side of them it falls on.
  if (Gestalt_ALT(zor::osversion::kSelectorSystemVersion, &code) != 0) return zor::osversion::kUnreadableVersionCode;
  return code;
}

// ---------------------------------------------------------------------------
// Widths

int GetStringLength(const std::string &text) {
  if (text.empty()) return 0;
  long w = zor::text::ShiftJISDisplayWidth(text);
  // Text that is not valid UTF-8 never comes from a field; count it wide so
  // that a width limit is never passed by it.
  if (w < 0) return static_cast<int>(text.size() * 2);
  return static_cast<int>(w);
}

int GetUTF8StringLength(const char *utf8) {
  if (!utf8 || !*utf8) return 0;
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(utf8, &units)) return 0;
  int width = 0;
  // Units below 0x100 count 1 and the rest 2: "é" is 1, a kana is 2, and a character outside the
  // BMP is 4 because both halves of its surrogate pair count 2.
  for (char16_t u : units) width += u < 0x100 ? 1 : 2;
  return width;
}

namespace {
// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray
// continuation or invalid byte).
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}
}  // namespace

std::string GetShortenString(const std::string &text, int maxWidth) {
  size_t i = 0;
  int sum = 0;
  while (i < text.size()) {
    size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text is clamped to the bytes that remain, which keeps i
    // within the text.
    if (i + n > text.size()) n = text.size() - i;
    int w = n == 1 ? 1 : 2;
    // Stops before the character that would pass the limit, so no complete character is split. For
    // "aé€" and maxWidth 3, "a" takes 1 and "é" takes 2, "€" would make 5, and the result is "aé".
    // A limit of 0 gives "".
    if (sum + w > maxWidth) break;
    sum += w;
    i += n;
  }
  return text.substr(0, i);
}

// ---------------------------------------------------------------------------
// Numbers and texts

void ConvertIntToFloatStr(const int32_t *value, char *buffer, size_t size) {
  if (!value || !buffer || size == 0) return;
  // Widened before the sign is changed, because -INT32_MIN does not fit in 32 bits.
  long long v = *value;
  bool neg = v < 0;
  unsigned long long m = static_cast<unsigned long long>(neg ? -v : v);
  char text[32];
  // The value counts tenths: 125 gives "12.5". The sign is written separately since -5 / 10 is 0
  // and would lose it; -5 gives "-0.5".
  std::snprintf(text, sizeof text, "%s%llu.%llu", neg ? "-" : "", m / 10, m % 10);
  std::snprintf(buffer, size, "%s", text);
}

int GetIntegerLength(int value) {
  char text[16];
  // With size for any 32-bit int, snprintf answers the full length without the terminator; a minus
  // sign counts, so -12 gives 3.
  return std::snprintf(text, sizeof text, "%d", value);
}

int getIntFromString(const char *text, int count) {
  if (!text) return 0;
  long long v = 0;
  int digits = 0;
  // count limits the characters looked at, not the digits found. Anything but a digit is skipped,
  // the sign included: "1a2" gives 12 and "-5" gives 5.
  for (int i = 0; i < count && text[i] != '\0' && digits < 255; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
      v = v * 10 + (text[i] - '0');
      if (v > INT32_MAX) v = INT32_MAX;  // saturate rather than wrap
    }
  }
  return static_cast<int>(v);
}

int GetStringPointCount(const std::string &text) {
  int n = 0;
  for (char c : text) n += c == '.';
  return n;
}

int GetStringPointIndex(const std::string &text) {
  std::u16string units;
  // The answer is 1-based and counted in UTF-16 units: "12.5" gives 3, and "125" gives 4, one past
  // the end, because it has no point. Text that cannot be converted is counted in bytes by the
  // same rule.
  if (!zor::text::UTF8ToUTF16(text, &units)) {
    size_t p = text.find('.');
    return static_cast<int>(p == std::string::npos ? text.size() + 1 : p + 1);
  }
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] == u'.') return static_cast<int>(i + 1);
  return static_cast<int>(units.size() + 1);
}

int RemoveAllSpaces(const std::u16string &text, char16_t *buffer) {
  if (!buffer) return 0;
  int n = 0;
  // Drops U+0020 alone; tabs and the wide space U+3000 stay. The buffer needs room for text.size()
  // + 1 units, as nothing may be dropped.
  for (char16_t u : text)
    if (u != u' ') buffer[n++] = u;
  buffer[n] = 0;
  return n;
}

int numCompare(int a, int b, void *context) {
  (void)context;
  // Comparing instead of subtracting avoids overflow for operands far apart.
  return a < b ? -1 : (a > b ? 1 : 0);
}

char *itoa(int value, char *buffer, int size) {
  if (!buffer || size <= 0) return buffer;
  char *p = buffer + size - 1;
  *p = '\0';
  if (value <= 0) return p;
  unsigned v = static_cast<unsigned>(value);
  // Digits are written backwards from the terminator, so the text starts at the returned pointer
  // and usually not at buffer. When the room runs out the low digits are kept: 1234 in 3 bytes
  // gives "34".
  while (v != 0 && p > buffer) {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return p;
}

// ---------------------------------------------------------------------------
// Clock texts

int GetActualDSTSecondOffset() { return zor::wallclock::DaylightSavingShift(); }

std::string GetActualTimeZoneString() {
  double now = zor::wallclock::Now();
  int s = zor::wallclock::OffsetFromGMT(now);
  // The daylight-saving shift is taken out, so the text names the zone's standard offset all year
  // round.
  if (zor::wallclock::IsDaylightSavingTime(now)) s -= GetActualDSTSecondOffset();
  float h = static_cast<float>(s) / 3600.0f;
  float H = std::trunc(h);
  // Packs hours and minutes into one decimal number: 19800 s is 5.5 h, so 500 + 30 gives 530 and
  // "+0530". Truncation toward zero gives both parts the same sign: -12600 s is -3.5 h, so -300 -
  // 30 gives "-0330".
  int v = static_cast<int>(H * 100.0f + (h - H) * 60.0f);
  char text[16];
  if (v < 0)
    std::snprintf(text, sizeof text, "-%04d", -v);
  else if (v > 0)
    std::snprintf(text, sizeof text, "+%04d", v);
  else
    std::snprintf(text, sizeof text, "+0000");
  return text;
}

bool ConvertLongDateToNSDate(const LongDateRec *date, char *buffer, size_t size) {
  if (!date || !buffer || size == 0) return false;
  char hour[16], minute[16];
  std::snprintf(hour, sizeof hour, date->hour < 10 ? "0%d:" : "%d:", date->hour);
  std::snprintf(minute, sizeof minute, date->minute < 10 ? "0%d" : "%d", date->minute);
  // The date is fixed and only hour and minute come from the record: 9 and 5 in a +0900 zone give
  // "2001-01-01 09:05:00 +0900", 25 characters and the terminator.
  std::string text = std::string("2001-01-01 ") + hour + minute + ":00 " + GetActualTimeZoneString();
  // A time-zone text longer than five characters does not fit the usual
  // 26 bytes: fail rather than hand on a cut date.
  if (text.size() >= size) {
    buffer[0] = '\0';
    return false;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

void ConvertNSDateToLongDate(double date, LongDateRec *out) {
  if (!out) return;
  zor::wallclock::GregorianDate local;
  // On failure the record stays untouched, and on success only hour and minute are written, so the
  // other fields keep what the caller put there.
  if (!zor::wallclock::LocalDate(date, &local)) return;
  out->hour = static_cast<int16_t>(local.hour);
  out->minute = static_cast<int16_t>(local.minute);
}

// ---------------------------------------------------------------------------
// PPD

ppd_attr_t *ppdFindAttr_ALT(ppd_file_t *ppd, const char *name, const char *spec) {
  (void)spec;
  return zor::ppd::FindAttributeByPrefix(ppd, name);
}

void FixPPDKeywordAccordingToType(ppd_file_t *ppd, const char *keyword, char *buffer) {
  if (!keyword || !buffer) return;
  size_t n = std::strlen(keyword);
  std::memcpy(buffer, keyword, n);
  size_t prefixLen = std::strlen(KVendorPPDPrefix);
  // The prefix matches in any letter case and is then put into capitals, provided the PPD's
  // Manufacturer is exactly KVendorPPDValue: "zrTray" becomes "ZRTray". For another maker the
  // keyword keeps its spelling.
  if (n < prefixLen || strncasecmp(keyword, KVendorPPDPrefix, prefixLen) != 0) return;
  ppd_attr_t *maker = ppdFindAttr_ALT(ppd, "Manufacturer", nullptr);
  if (maker && maker->value && std::strcmp(maker->value, KVendorPPDValue) == 0)
    std::memcpy(buffer, KVendorPPDPrefix, prefixLen);
}

// ---------------------------------------------------------------------------
// Bundle, resources and help

zor::Bundle *GetAppBundleRef() {
  // The form's own bundle goes first; without an identifier, or when no bundle is found for it,
  // the plug-in's bundle is used, which may be null.
  if (const char *identifier = Form().bundleIdentifier)
    if (auto b = zor::bundleWithIdentifier(identifier)) return b.get();
  return pluginBundle.get();
}

std::string GetAppResourceName(const char *text, int which) {
  if (!text) return std::string();
  std::string s(text);
  // The first dash splits the text: "A-B-C" gives "A" for which 0 and "B-C" for any other value.
  size_t dash = s.find('-');
  // Without a "-" the whole text is the first part and the second is empty.
  std::string part = dash == std::string::npos ? (which == 0 ? s : std::string())
                                               : (which == 0 ? s.substr(0, dash) : s.substr(dash + 1));
  if (part.size() > 254) part.resize(zor::text::UTF8PrefixLength(part, 254));
  return part;
}

std::string GetAppFullResourceName(const std::string &name, int which, const std::string &prefix0,
                                   const std::string &prefix1) {
  if (which == 0) return prefix0 + name;
  if (which == 1) return prefix1 + name;
  return name;
}

zor::OSStatus RegisterMyHelpBook() {
  zor::Bundle *bundle = GetAppBundleRef();
  if (!bundle || bundle->path().empty()) return zor::kFileNotFound;
  std::string book;
  (void)bundle->infoString("CFBundleHelpBookName", &book);  // without a name the book registers unnamed
  return zor::help::RegisterHelpBook(bundle->path(), book);
}

zor::OSStatus GotoHelpPage(zor::Bundle *bundle, const char *pagePath, const char *anchor, const char *titleKey) {
  if (!bundle) return zor::kFileNotFound;
  std::string name = LocalizedStringOrNoTranslation(bundle, titleKey, std::string());
  if (name.empty()) return zor::kFileNotFound;
  return zor::help::GotoPage(name, pagePath ? pagePath : "", anchor ? anchor : "");
}

std::string NSStringCreateWithCFString(const std::string &text) {
  if (text.size() >= 256) return std::string();
  return text;
}

std::string LocalizedStringOrNoTranslation(zor::Bundle *bundle, const char *key, const std::string &table) {
  std::string out;
  // An entry that exists but is empty comes back empty, so it can be told from a missing one; a
  // null bundle or key counts as missing.
  if (bundle && key && bundle->findLocalizedString(key, table, &out)) return out;
  return kNoTranslation;
}

}  // namespace pdebase
