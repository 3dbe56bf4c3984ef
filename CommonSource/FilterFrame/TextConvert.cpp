// Text encoding conversion and name validation.
#include "CommonSource/FilterFrame/TextConvert.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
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

bool IsUTF8Printer(const FilterJob& job) {
  const char* attr = job.edition.utf8PrinterAttribute;
  if (!attr) return false;
  const char* v = FilterPPDAttrValue(job, attr);
  return v && strcmp(v, "UTF-8") == 0;
}

static bool WholeTextMode(const FilterJob& job) {
  const FilterEdition& e = job.edition;
  return e.textMode == PrinterTextMode::WholeText && e.wholeText;
}

// The printer's encoding of a WholeText edition, and the user-name ranges
// that go with it. The attribute is read anew for each text; the PPD is
// opened once per job, so every text of a job gets the same answer.
static Encoding WholeTextEncoding(const FilterJob& job, const ValidateDataScale** userNameScale = nullptr) {
  const TextEncodingRule& rule = *job.edition.wholeText;
  int encoding = rule.otherEncoding;
  const ValidateDataScale* scale = rule.otherUserNameScale;
  if (const char* v = FilterPPDAttrValue(job, rule.attribute)) {
    for (const TextEncodingName* n = rule.names; n && n->value; ++n)
      if (strcmp(v, n->value) == 0) {
        encoding = n->encoding;
        scale = n->userNameScale;
      }
  }
  if (userNameScale) *userNameScale = scale;
  return static_cast<Encoding>(encoding);
}

bool PrinterTextIsUTF8(const FilterJob& job) {
  if (WholeTextMode(job)) return WholeTextEncoding(job) == Encoding::UTF8;
  return job.edition.textMode == PrinterTextMode::UTF8 || IsUTF8Printer(job);
}

static bool PrinterTextIsSingleByte(const FilterJob& job) {
  return WholeTextMode(job) && WholeTextEncoding(job) == Encoding::ISOLatin1;
}

char* CopyStringUpToByteCount(const char* text, int byteCount, Encoding encoding) {
  if (!text) return nullptr;
  const size_t len = strlen(text);
  if (byteCount < 0) byteCount = 0;
  if (len <= static_cast<size_t>(byteCount)) return strdup(text);
  std::string utf8;
  if (encoding == Encoding::UTF8) {
    if (!zor::text::IsValidUTF8(text)) return strdup("");
    utf8 = text;
  } else if (zor::text::ToUTF8(text, encoding, &utf8) != zor::noErr) {
    return strdup("");
  }
  // The longest beginning of whole characters whose encoded form fits; each
  // beginning is encoded as a whole, as the text itself was.
  std::u32string chars;
  if (!zor::text::DecodeUTF8(utf8, &chars)) return strdup("");
  std::string prefix, encoded, best;
  for (char32_t c : chars) {
    zor::text::AppendUTF8(c, &prefix);
    if (encoding == Encoding::UTF8) {
      encoded = prefix;
    } else if (zor::text::FromUTF8(prefix, encoding, &encoded) != zor::noErr) {
      break;
    }
    if (encoded.size() > static_cast<size_t>(byteCount)) break;
    best = encoded;
  }
  return strdup(best.c_str());
}

int PrinterTextPrefixLength(const FilterJob& job, const char* text, int length, int maxBytes) {
  if (!text || length <= 0 || maxBytes <= 0) return 0;
  if (maxBytes >= length) return length;
  if (PrinterTextIsSingleByte(job)) return maxBytes;
  if (PrinterTextIsUTF8(job))
    return static_cast<int>(zor::text::UTF8PrefixLength(std::string_view(text, length), maxBytes));
  int i = 0;
  while (i < length) {
    int w = IsShiftJISLead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + w > maxBytes) break;
    i += w;
  }
  return i;
}

// Character by character into dest, at most limit - 1 bytes. A character
// that does not fit whole ends the text: a cut never leaves the lead bytes of
// a character, which the printer would read together with the closing quote
// of its PJL line.
static int ConvertWalk(const char* utf8, char* dest, int limit, bool keepUTF8) {
  if (!dest || limit <= 0) return 0;
  memset(dest, 0, static_cast<size_t>(limit));
  if (!utf8) return 0;
  std::u32string chars;
  if (!zor::text::DecodeUTF8(utf8, &chars)) return 0;  // invalid UTF-8: stays empty
  int len = 0;
  std::string bytes;
  for (char32_t c : chars) {
    bytes.clear();
    if (keepUTF8 || c == 0x5c || c == 0x7e) {
      zor::text::AppendUTF8(c, &bytes);
    } else if (zor::text::EncodeCharacter(c, Encoding::ShiftJISX0213, &bytes) != zor::noErr) {
      continue;  // no representation: dropped
    }
    if (len + static_cast<int>(bytes.size()) > limit - 1) break;
    memcpy(dest + len, bytes.data(), bytes.size());
    len += static_cast<int>(bytes.size());
  }
  return len;
}

int UTF8PrefixForUnits(const char* utf8, int units) {
  if (!utf8 || units <= 0) return 0;
  std::u32string chars;
  if (!zor::text::DecodeUTF8(utf8, &chars)) return 0;
  int bytes = 0, used = 0;
  std::string one;
  for (char32_t c : chars) {
    int w = c >= 0x10000 ? 2 : 1;  // a pair stays whole
    if (used + w > units) break;
    used += w;
    one.clear();
    zor::text::AppendUTF8(c, &one);
    bytes += static_cast<int>(one.size());
  }
  return bytes;
}

void CopyPrinterTextPrefix(const FilterJob& job, char* dest, int destSize, const char* src, int maxBytes) {
  if (!dest || destSize <= 0) return;
  memset(dest, 0, static_cast<size_t>(destSize));
  if (!src) return;
  if (maxBytes > destSize - 1) maxBytes = destSize - 1;
  int keep = PrinterTextPrefixLength(job, src, static_cast<int>(strlen(src)), maxBytes);
  memcpy(dest, src, static_cast<size_t>(keep));
}

// Whole text at once: the destination keeps the text only when all of it
// converts and fits with its terminating zero.
static int ConvertWhole(const FilterJob& job, const char* utf8, char* dest, int limit) {
  if (!dest || limit <= 0) return 0;
  memset(dest, 0, static_cast<size_t>(limit));
  if (!utf8) return 0;
  std::string out;
  const Encoding enc = WholeTextEncoding(job);
  if (enc == Encoding::UTF8) {
    if (!zor::text::IsValidUTF8(utf8)) return 0;
    out = utf8;
  } else if (zor::text::FromUTF8(utf8, enc, &out) != zor::noErr) {
    return 0;
  }
  if (out.size() + 1 > static_cast<size_t>(limit)) return 0;
  memcpy(dest, out.data(), out.size());
  return static_cast<int>(out.size());
}

int ConvertUTF8ToEncoding(const FilterJob& job, const char* utf8, char* dest, int limit) {
  if (WholeTextMode(job)) return ConvertWhole(job, utf8, dest, limit);
  return ConvertWalk(utf8, dest, limit, job.edition.textMode == PrinterTextMode::UTF8);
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

int IsAllSpace(const FilterJob& job, const char* text) {
  if (!text) return 1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const bool utf8 = PrinterTextIsUTF8(job);
  while (*p) {
    if (*p == ' ') {
      ++p;
    } else if (utf8 && p[0] == 0xe3 && p[1] == 0x80 && p[2] == 0x80) {  // U+3000
      p += 3;
    } else if (!utf8 && p[0] == 0x81 && p[1] == 0x40) {
      p += 2;
    } else {
      return 0;
    }
  }
  return 1;
}

// A UTF-8 printer's user name: an empty or all-space name makes both texts
// "UnknownUser"; a name of 256 or more UTF-16 units keeps its first 255; the
// login part is the first 32 units of a longer name. Every cut keeps whole
// characters (a surrogate pair counts two units and is never split).
static void InvalidateStdUserNameForUTF8(FilterJob& job) {
  char (&StdUserName)[kStdUserNameUTF8Size + 1] = job.StdUserName;
  char (&StdJBAUserName)[kStdJBAUserNameUTF8Size + 1] = job.StdJBAUserName;
  if (StdUserName[0] == '\0' || IsAllSpace(job, StdUserName) ||
      !ValidateDada(StdUserName, &userNameValidateDataScaleForUTF8)) {
    snprintf(StdUserName, sizeof StdUserName, "%s", defaultUserName);
    snprintf(StdJBAUserName, sizeof StdJBAUserName, "%s", defaultUserName);
    return;
  }
  const long units = zor::text::UTF16Length(StdUserName);
  if (units > kUserNameUnits) {
    int keep = UTF8PrefixForUnits(StdUserName, kUserNameUnits);
    memset(StdUserName + keep, 0, sizeof StdUserName - static_cast<size_t>(keep));
  }
  if (units > kJBAUserNameUnits) {
    int keep = UTF8PrefixForUnits(StdUserName, kJBAUserNameUnits);
    memset(StdJBAUserName, 0, sizeof StdJBAUserName);
    memcpy(StdJBAUserName, StdUserName, static_cast<size_t>(keep));
  }
}

void ConvertStdUserName(FilterJob& job, const char* user) {
  if (IsUTF8Printer(job)) {
    ConvertUTF8ToEncodingForUTF8(user, job.StdUserName, kStdUserNameUTF8Size);
    CopyPrinterTextPrefix(job, job.StdJBAUserName, sizeof job.StdJBAUserName, job.StdUserName,
                          kStdJBAUserNameUTF8Size);
  } else {
    ConvertUTF8ToEncoding(job, user, job.StdUserName, kStdNameSize);
    CopyPrinterTextPrefix(job, job.StdJBAUserName, sizeof job.StdJBAUserName, job.StdUserName,
                          kStdJBAUserNameSize);
  }
}

void InvalidateStdUserName(FilterJob& job) {
  if (IsUTF8Printer(job)) {
    InvalidateStdUserNameForUTF8(job);
    return;
  }
  const ValidateDataScale* scale = job.edition.userNameScale;
  if (WholeTextMode(job)) WholeTextEncoding(job, &scale);
  char (&StdUserName)[kStdUserNameUTF8Size + 1] = job.StdUserName;
  if (StdUserName[0] == '\0' || !ValidateDada(StdUserName, scale) || IsAllSpace(job, StdUserName)) {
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

// The product type's value (option <prefix>PrintTypeProductTypeTicketKey):
// false when the option is absent.
static bool ProductType(const FilterJob& job, int* type) {
  const std::string key = std::string(job.edition.keyPrefix) + "PrintTypeProductTypeTicketKey";
  const char* value = job.options.Find(key.c_str());
  if (value) *type = LeadingInt(value);
  return value != nullptr;
}

static void CutAt(char (&text)[kStdNameSize + 1], int keep) {
  if (keep < 0) keep = 0;
  if (keep > kStdNameSize) keep = kStdNameSize;
  memset(text + keep, 0, sizeof text - static_cast<size_t>(keep));
}

// A UTF-8 printer: both names hold the title in UTF-8; with a product type
// both are cut to its limit in UTF-16 units (whole characters), and the
// print-type name is validated (the UTF-8 ranges for type 3, the general
// ranges otherwise; an invalid name is emptied).
static void InvalidateStdDocumentNameForUTF8Printer(FilterJob& job) {
  const FilterEdition& e = job.edition;
  char (&StdDocumentName)[kStdNameSize + 1] = job.StdDocumentName;
  char (&PTStdDocumentName)[kStdNameSize + 1] = job.PTStdDocumentName;
  int type = 0;
  const ValidateDataScale* scale = e.docuNameScale;
  if (ProductType(job, &type)) {
    int n = type == 2 ? e.docNameLimitProduct02 : type == 3 ? e.docNameLimitProduct03 : e.docNameLimitOther;
    CutAt(StdDocumentName, UTF8PrefixForUnits(StdDocumentName, n));
    if (type == 3) scale = &docuNameValidateDataScaleForProduct03UTF8;
  }
  memcpy(PTStdDocumentName, StdDocumentName, sizeof PTStdDocumentName);
  if (!ValidateDada(PTStdDocumentName, scale)) memset(PTStdDocumentName, 0, sizeof PTStdDocumentName);
}

// The edition's byte cut of the document name (FilterEdition::docNameByteLimit):
// the longest beginning of whole characters; a name that does not read back
// in the printer's encoding becomes empty.
void InvalidateStdDocumentName(FilterJob& job) {
  const int limit = job.edition.docNameByteLimit;
  if (limit <= 0 || strlen(job.StdDocumentName) <= static_cast<size_t>(limit)) return;
  const Encoding enc = WholeTextMode(job)       ? WholeTextEncoding(job)
                       : PrinterTextIsUTF8(job) ? Encoding::UTF8
                                                : Encoding::ShiftJISX0213;
  char* prefix = CopyStringUpToByteCount(job.StdDocumentName, limit, enc);
  const size_t keep = prefix ? strlen(prefix) : 0;
  free(prefix);
  CutAt(job.StdDocumentName, static_cast<int>(keep));
}

void ConvertStdDocumentName(FilterJob& job, const char* title) {
  if (IsUTF8Printer(job)) {
    ConvertUTF8ToEncodingForUTF8(title, job.StdDocumentName, kStdNameSize);
  } else {
    ConvertUTF8ToEncoding(job, title, job.StdDocumentName, kStdNameSize);
  }
  InvalidateStdDocumentName(job);
}

// An edition with a byte cut: product types 2 and 3 take the name only when
// it fits their limit whole and is valid; others, or no product type, take
// the name as it is.
static void InvalidateStdDocumentNameByBytes(FilterJob& job) {
  const FilterEdition& e = job.edition;
  char (&StdDocumentName)[kStdNameSize + 1] = job.StdDocumentName;
  char (&PTStdDocumentName)[kStdNameSize + 1] = job.PTStdDocumentName;
  int type = 0;
  if (ProductType(job, &type) && (type == 2 || type == 3)) {
    const int n = type == 2 ? e.docNameLimitProduct02 : e.docNameLimitProduct03;
    const ValidateDataScale* scale = type == 2 ? e.docuNameScaleProduct02 : e.docuNameScaleProduct03;
    if (strlen(StdDocumentName) <= static_cast<size_t>(n) && ValidateDada(StdDocumentName, scale))
      memcpy(PTStdDocumentName, StdDocumentName, sizeof PTStdDocumentName);
    return;
  }
  memcpy(PTStdDocumentName, StdDocumentName, sizeof PTStdDocumentName);
}

void InvalidateStdDocumentNameForProductType(FilterJob& job) {
  const FilterEdition& e = job.edition;
  char (&StdDocumentName)[kStdNameSize + 1] = job.StdDocumentName;
  char (&PTStdDocumentName)[kStdNameSize + 1] = job.PTStdDocumentName;
  memset(PTStdDocumentName, 0, sizeof PTStdDocumentName);
  if (IsUTF8Printer(job)) {
    InvalidateStdDocumentNameForUTF8Printer(job);
    return;
  }
  if (e.docNameByteLimit > 0) {
    InvalidateStdDocumentNameByBytes(job);
    return;
  }
  int type = 0;
  if (!ProductType(job, &type)) return;  // no product type: no print-type document name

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
      // The display-width walk picks the cut after byte n or n - 1; the cut
      // itself backs up to a character boundary, so a multi-byte character
      // that straddles it is left out whole.
      int total = 0;
      for (char16_t u : units) {
        total += NameUnitWidth(u);
        if (total == n) {
          CutAt(StdDocumentName, PrinterTextPrefixLength(job, StdDocumentName, len, n));
          break;
        }
        if (total == n + 1) {
          CutAt(StdDocumentName, PrinterTextPrefixLength(job, StdDocumentName, len, n - 1));
          break;
        }
      }
    } else {
      // A name that does not read back: cut it on a character boundary.
      CutAt(StdDocumentName, PrinterTextPrefixLength(job, StdDocumentName, len, n));
    }
  }
  len = static_cast<int>(strlen(StdDocumentName));
  const int keep = PrinterTextPrefixLength(job, StdDocumentName, len, n);
  memcpy(PTStdDocumentName, StdDocumentName, static_cast<size_t>(keep));
  PTStdDocumentName[keep] = '\0';

  const ValidateDataScale* scale =
      type == 2 ? e.docuNameScaleProduct02 : type == 3 ? e.docuNameScaleProduct03 : e.docuNameScale;
  if (!ValidateDada(PTStdDocumentName, scale)) memset(PTStdDocumentName, 0, sizeof PTStdDocumentName);
}
