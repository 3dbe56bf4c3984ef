// Text encoding conversion and name validation.
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/TicketTables.h"

#include <climits>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "platform/cups/Cups.h"
#include "platform/text/Text.h"

using zor::text::Encoding;

const ValidateDataScale userNameValidateDataScale = {
    2, {{0x20, 0x7e}, {0xa1, 0xdf}}, 4, {{0x8140, 0x9f7e}, {0x8180, 0x9ffc}, {0xe040, 0xfc7e}, {0xe080, 0xfcfc}}};
const ValidateDataScale docuNameValidateDataScale = {
    2, {{0x20, 0x7e}, {0xa1, 0xdf}}, 4, {{0x8140, 0x9f7e}, {0x8180, 0x9ffc}, {0xe040, 0xfc7e}, {0xe080, 0xfcfc}}};
const ValidateDataScale docuNameValidateDataScaleForProduct02 = {
    2, {{0x20, 0x7e}, {0xa1, 0xdf}}, 3, {{0x0020, 0x007e}, {0x8160, 0x8160}, {0xff61, 0xff9f}}};
const ValidateDataScale docuNameValidateDataScaleForProduct03 = {
    2, {{0x20, 0x7e}, {0xa1, 0xdf}}, 4, {{0x8140, 0x9f7e}, {0x8180, 0x9ffc}, {0xe040, 0xfc7e}, {0xe080, 0xfcfc}}};
const ValidateDataScale userNameValidateDataScaleForUTF8 = {1, {{0x20, 0xff}}, 1, {{0x0020, 0xffff}}};
const ValidateDataScale docuNameValidateDataScaleForProduct03UTF8 = {1, {{0x20, 0xff}}, 1, {{0x0020, 0xffff}}};

const char* const defaultUserName = "UnknownUser";

static bool IsShiftJISLead(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

int PrinterTextPrefixLength(const char* text, int length, int maxBytes) {
  if (!text || length <= 0 || maxBytes <= 0) return 0;
  if (maxBytes >= length) return length;
  if (CurrentEdition().textMode == PrinterTextMode::UTF8)
    return static_cast<int>(zor::text::UTF8PrefixLength(std::string_view(text, length), maxBytes));
  int i = 0;
  while (i < length) {
    int w = IsShiftJISLead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + w > maxBytes) break;
    i += w;
  }
  return i;
}

// Appends bytes keeping at most limit - 1 in dest; a character that does not
// fit whole leaves its first bytes.
static void AppendLimited(char* dest, int& len, int limit, const std::string& bytes) {
  for (char b : bytes) {
    if (len >= limit - 1) return;
    dest[len++] = b;
  }
}

static int ConvertWalk(const char* utf8, char* dest, int limit, bool keepUTF8) {
  if (!dest || limit <= 0) return 0;
  memset(dest, 0, static_cast<size_t>(limit));
  if (!utf8) return 0;
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(utf8, &units)) return 0;  // invalid UTF-8: stays empty
  int len = 0;
  std::string bytes;
  for (char16_t u : units) {
    if (u >= 0xd800 && u <= 0xdfff) continue;  // halves of a pair have no single form
    bytes.clear();
    if (keepUTF8 || u == 0x5c || u == 0x7e) {
      zor::text::AppendUTF8(u, &bytes);
    } else if (zor::text::EncodeCharacter(u, Encoding::ShiftJISX0213, &bytes) != zor::noErr) {
      continue;  // no representation: dropped
    }
    AppendLimited(dest, len, limit, bytes);
    if (len >= limit - 1) break;
  }
  return len;
}

int ConvertUTF8ToEncoding(const char* utf8, char* dest, int limit) {
  return ConvertWalk(utf8, dest, limit, CurrentEdition().textMode == PrinterTextMode::UTF8);
}

int ConvertUTF8ToEncodingForUTF8(const char* utf8, char* dest, int limit) {
  return ConvertWalk(utf8, dest, limit, true);
}

int ValidateDada(const char* text, const ValidateDataScale* scale) {
  if (!text || !scale) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (scale->wordCount > 0 && p[1] != '\0') {
      int v = p[0] * 256 + p[1];
      bool hit = false;
      for (int i = 0; i < scale->wordCount && i < 10; ++i)
        if (v >= scale->words[i].low && v <= scale->words[i].high) hit = true;
      if (hit) {
        p += 2;
        continue;
      }
    }
    if (scale->byteCount <= 0) return 0;
    bool hit = false;
    for (int i = 0; i < scale->byteCount && i < 10; ++i)
      if (*p >= scale->bytes[i].low && *p <= scale->bytes[i].high) hit = true;
    if (!hit) return 0;
    ++p;
  }
  return 1;
}

int IsAllSpace(const char* text) {
  if (!text) return 1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (*p == ' ') {
      ++p;
    } else if (p[0] == 0x81 && p[1] == 0x40) {
      p += 2;
    } else {
      return 0;
    }
  }
  return 1;
}

void InvalidateStdUserName() {
  const FilterEdition& e = CurrentEdition();
  if (StdUserName[0] == '\0' || !ValidateDada(StdUserName, e.userNameScale) || IsAllSpace(StdUserName)) {
    memset(StdUserName, 0, sizeof StdUserName);
    snprintf(StdUserName, sizeof StdUserName, "%s", defaultUserName);
  }
}

// Leading decimal number of an option value, saturating; 0 when none.
static int LeadingInt(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  bool neg = false;
  if (*s == '+' || *s == '-') neg = *s++ == '-';
  long long v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    v = v * 10 + (*s - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (neg) return v > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-v);
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// Display width of a character for the name limit: 2 when the high byte of
// its UTF-16 code has bit 0 or bit 4 set.
static int NameUnitWidth(char16_t u) { return ((u >> 8) & 0x11) ? 2 : 1; }

void InvalidateStdDocumentNameForProductType(int argc, char* argv[]) {
  const FilterEdition& e = CurrentEdition();
  memset(PTStdDocumentName, 0, sizeof PTStdDocumentName);
  if (argc < 6 || !argv || !argv[5]) return;

  cups_option_t* options = nullptr;
  int count = cupsParseOptions(argv[5], 0, &options);
  std::string key = std::string(e.keyPrefix) + "PrintTypeProductTypeTicketKey";
  const char* value = FindOption(key.c_str(), count, options);
  if (!value) {
    cupsFreeOptions(count, options);
    return;  // no product type: no print-type document name
  }
  int type = LeadingInt(value);
  cupsFreeOptions(count, options);

  int n = type == 2 ? e.docNameLimitProduct02 : type == 3 ? e.docNameLimitProduct03 : e.docNameLimitOther;
  if (n > kStdNameSize) n = kStdNameSize;
  int len = static_cast<int>(strlen(StdDocumentName));
  if (len > n) {
    std::string utf8;
    bool decoded;
    if (e.textMode == PrinterTextMode::UTF8) {
      utf8.assign(StdDocumentName, len);
      decoded = zor::text::IsValidUTF8(utf8);
    } else {
      decoded = zor::text::ToUTF8(std::string_view(StdDocumentName, len), Encoding::ShiftJISX0213, &utf8) ==
                zor::noErr;
    }
    std::u16string units;
    if (decoded && zor::text::UTF8ToUTF16(utf8, &units)) {
      int total = 0;
      for (char16_t u : units) {
        total += NameUnitWidth(u);
        if (total == n) {
          memset(StdDocumentName + n, 0, sizeof StdDocumentName - n);
          break;
        }
        if (total == n + 1) {
          memset(StdDocumentName + n - 1, 0, sizeof StdDocumentName - (n - 1));
          break;
        }
      }
    } else {
      // A name that does not read back: cut it on a character boundary.
      int keep = PrinterTextPrefixLength(StdDocumentName, len, n);
      memset(StdDocumentName + keep, 0, sizeof StdDocumentName - keep);
    }
  }
  memcpy(PTStdDocumentName, StdDocumentName, static_cast<size_t>(n));
  PTStdDocumentName[n] = '\0';

  const ValidateDataScale* scale =
      type == 2 ? e.docuNameScaleProduct02 : type == 3 ? e.docuNameScaleProduct03 : e.docuNameScale;
  if (!ValidateDada(PTStdDocumentName, scale)) memset(PTStdDocumentName, 0, sizeof PTStdDocumentName);
}
