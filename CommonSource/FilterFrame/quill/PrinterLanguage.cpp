// Printer language of the QuillMark line: lookup, limits and conversion.
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"

#include <climits>
#include <cstddef>
#include <iterator>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "PluginSource/quill/Edition.h"
#include "platform/unicode/Unicode.h"

namespace quill {

using zor::text::Encoding;

// Turns PPD language keywords into a printer-language index and uses it to write UTF-8 job texts
// in the printer's encoding and within its length limits. Keyword tables give an index, and the
// index picks a row of the first table. The custom attribute is asked first; the PPD's general
// language keywords are a fallback for the encoding, but not for the STRINGCODESET name. Nothing
// is cached, so every query searches the PPD again and writes its outcome to the debug log.
constexpr PrinterLanguageRow WQprinterLanguageEncoding[] = {
    {1, Encoding::UTF8, "UTF8"},
    {2, Encoding::ISOLatin1, "HPROMAN8"},
    {3, Encoding::ShiftJISX0213, "JISX02011976"},
    {4, Encoding::ISOLatin2, "ISO88592"},
    {5, Encoding::MacRoman, "HPROMAN8"},
    {6, Encoding::ISOLatin5, "ISO88595"},
    {7, Encoding::WindowsLatin1, "HPROMAN8"},
};

// Names are compared exactly, case included, so both spellings of UTF-8 need their own row; index
// 0 is reserved for "not found" and may not appear here.
const PPDLanguageRow WQppdLangEncoding[] = {
    {"UTF-8", 1},      {"ISOLatin1", 2}, {"JIS83-RKSJ", 3}, {"ISOLatin2", 4},
    {"MacStandard", 5}, {"ISOLatin5", 6}, {"UTF8", 1},       {"WindowsANSI", 7},
};

// Index 1 reached through this table gives UTF-8 bytes but still a limit counted in bytes, because
// character mode depends on the custom attribute alone.
const PPDLanguageRow WQppdLangVirsion[] = {
    {"English", 2},     {"French", 2},    {"German", 2},      {"Italian", 2},   {"Spanish", 2},
    {"Portuguese", 2},  {"Danish", 2},    {"Dutch", 2},       {"Finnish", 2},   {"Norwegian", 2},
    {"Norwegian", 2},   {"Russian", 2},   {"Swedish", 2},     {"Japanese", 3},  {"SimpChinese", 1},
    {"Korean", 1},      {"TradChinese", 1}, {"Czech", 4},     {"Croatian", 4},  {"Hungarian", 4},
    {"Polish", 4},      {"Slovak", 4},    {"Slovenian", 4},   {"Sorbian", 4},   {"Turkish", 6},
};

#define QUILL_KEY(name) ZOR_QUILL_KEY_PREFIX name
// The macro joins the key prefix to each name as adjacent string literals, so the prefix must be a
// literal. Names without it belong to auto-retrieved texts, and several names may share one limit
// attribute.
const PPDKeynameRow WQPPDKeynameData[] = {
    {QUILL_KEY("PrintTypeUserName"), "ZRPTUserIDLimit"},
    {QUILL_KEY("PrintTypePassword"), "ZRPTPasswdLimit"},
    {QUILL_KEY("DocumentName"), "ZRPTDocNameLimit"},
    {"SecureAutoRetrieveDocName", "ZRPTDocNameLimit"},
    {QUILL_KEY("JBAUserIDTextEditTicket"), "ZRJAUserIDLimit"},
    {QUILL_KEY("JBAAdminUserIDTextEditTicket"), "ZRJAUserIDLimit"},
    {QUILL_KEY("JBAUserPasswordTextEditTicket"), "ZRJAPasswdLimit"},
    {QUILL_KEY("JBAAdminUserPasswordTextEditTicket"), "ZRJAPasswdLimit"},
    {QUILL_KEY("JBAMacHostNameStringTicket"), "ZRJAHostNameLimit"},
    {QUILL_KEY("JBAHostNameStringTicket"), "ZRJAHostNameLimit"},
    {"JBAAutoRetrieveDocName", "ZRJADocNameLimit"},
    {"JBAAutoRetrieveUserName", "ZRJALoginIDLimit"},
    {QUILL_KEY("JBADateStringTicket"), "ZRJADateStringLimit"},
    {QUILL_KEY("JBATimeStringTicket"), "ZRJATimeStringLimit"},
};
#undef QUILL_KEY

namespace {

// N is deduced from the array, so the tables need no terminator, but only a real array can be
// passed, not a pointer. The first matching row wins.
template <size_t N>
int LookUp(const PPDLanguageRow (&rows)[N], const char* name) {
  if (!name) return 0;
  for (const PPDLanguageRow& row : rows)
    if (strcmp(row.name, name) == 0) return row.index;
  return 0;
}

// Row i of the printer languages holds index i + 1.
constexpr bool IndexedByPlace() {
  for (size_t i = 0; i < std::size(WQprinterLanguageEncoding); ++i)
    if (WQprinterLanguageEncoding[i].index != static_cast<int>(i) + 1) return false;
  return true;
}
// Row() goes straight to place index - 1, so a row inserted out of order would select the wrong
// encoding; this stops the build instead.
static_assert(IndexedByPlace(), "WQprinterLanguageEncoding is in index order");

// Index 0 and any index past the table give null, which lets callers pass an unsuccessful lookup
// on without testing it first.
const PrinterLanguageRow* Row(int index) {
  return index >= 1 && index <= RowCount(WQprinterLanguageEncoding) ? &WQprinterLanguageEncoding[index - 1] : nullptr;
}

// Digits from *p on, saturating at INT_MAX.
int ReadNumber(const char** p) {
  long long v = 0;
  while (**p >= '0' && **p <= '9') {
    v = v * 10 + (**p - '0');
    // Clamping after each digit keeps v * 10 + 9 within 64 bits however long the number is:
    // "99999999999" gives 2147483647, and the pointer still moves past all its digits.
    if (v > INT_MAX) v = INT_MAX;
    ++*p;
  }
  return static_cast<int>(v);
}

bool IsSeparator(char c) { return c == ',' || c == ' '; }

// The UTF-16 units of a text for the debug log (at most 256 of them).
void LogUnits(const FilterJob& job, const char* mode, const char* what, const std::u16string& units, bool secret) {
  if (!job.debugLog) return;
  QLog(job, "LOG:%s %s Unicode = ", mode, what);
  if (secret) {
    QLog(job, "%s", kMaskedValue);
  } else {
    size_t n = units.size() < 256 ? units.size() : 256;
    for (size_t i = 0; i < n; ++i) QLog(job, "0x%X ", static_cast<unsigned>(units[i]));
  }
  QLog(job, "\n");
}

// Longest beginning of at most maxBytes that ends on a character boundary
// of the encoding (a double-byte Shift-JIS character is never split).
size_t CharacterPrefix(const std::string& s, size_t maxBytes, Encoding e) {
  if (maxBytes >= s.size()) return s.size();
  if (e == Encoding::UTF8) return zor::text::UTF8PrefixLength(s, maxBytes);
  // The remaining encodings of the language table use one byte per character, so any byte count is
  // a boundary.
  if (e != Encoding::ShiftJISX0213 && e != Encoding::ShiftJIS) return maxBytes;
  size_t k = 0;
  while (k < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[k]);
    // Lead bytes take a second byte with them; 0xA0 to 0xDF count as single. For the bytes 41 82
    // A0 and a maximum of 2, k becomes 1, the pair would reach 3, and the answer is 1.
    size_t n = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
    if (k + n > maxBytes) break;
    k += n;
  }
  return k;
}

}  // namespace

int GetPrinterLanguageEncodingFromPPDCustomKeyword(const FilterJob& job) {
  ppd_file_t* ppd = job.ppd;
  const char* keyword = "ZRPrinterLanguageEncoding";
  QLog(job, "LOG: ***filter will try to get an encoding from PPD Costom Keyword(%s)***\n", keyword);
  // A value missing from the table does not end the search: a later attribute with the same
  // keyword can still supply the index.
  for (ppd_attr_t* a = ppd ? ppdFindAttr(ppd, keyword, nullptr) : nullptr; a;
       a = ppdFindNextAttr(ppd, keyword, nullptr)) {
    int index = LookUp(WQppdLangEncoding, a->value);
    if (index) {
      QLog(job, "LOG: ***filter can find an encoding keyword***\n");
      QLog(job, "LOG:    KeyWord= %s\n", a->name);
      QLog(job, "LOG:    Value= %s\n", a->value);
      return index;
    }
  }
  QLog(job, "LOG: ***filter can not get an encoding from PPD Costom Keyword***\n");
  return 0;
}

int GetPrinterLanguageEncodingFromPPDKeyword(const FilterJob& job) {
  ppd_file_t* ppd = job.ppd;
  if (ppd) {
    // The keywords as the file states them: the PPD reader reports every
    // file's encoding as UTF-8 (it converts the texts it reads).
    ppd_attr_t* encoding = ppdFindAttr(ppd, "LanguageEncoding", nullptr);
    const char* encodingName = encoding ? encoding->value : nullptr;
    if (int index = LookUp(WQppdLangEncoding, encodingName)) {
      QLog(job, "LOG: ***filter get an encoding from LanguageEncoding***\n");
      QLog(job, "LOG:    KeyWord= %s\n", encodingName);
      return index;
    }
    ppd_attr_t* version = ppdFindAttr(ppd, "LanguageVersion", nullptr);
    // The reader's own lang_version stands in only when the attribute is absent; an attribute with
    // an unknown value ends in 0.
    const char* versionName = version ? version->value : ppd->lang_version;
    if (int index = LookUp(WQppdLangVirsion, versionName)) {
      QLog(job, "LOG: ***filter get an encoding from LanguageVersion***\n");
      QLog(job, "LOG:    KeyWord= %s\n", versionName);
      return index;
    }
  }
  QLog(job, "LOG: ***filter can not get an encoding from PPD Keyword***\n");
  return 0;
}

void SetPrinterEncodingStr(const FilterJob& job, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  memset(buffer, 0, static_cast<size_t>(size));
  // Only the custom attribute counts here, so a printer known just by its general language
  // keywords leaves the buffer empty.
  const PrinterLanguageRow* row = Row(GetPrinterLanguageEncodingFromPPDCustomKeyword(job));
  if (row) snprintf(buffer, static_cast<size_t>(size), "%s", row->codeSetName);
}

// Follows the same order of lookups as ConvertToPrinterLanguageStr, so the two must be changed
// together to keep agreeing on the encoding.
Encoding PrinterTextEncoding(const FilterJob& job) {
  int index = GetPrinterLanguageEncodingFromPPDCustomKeyword(job);
  if (index == 1) return Encoding::UTF8;
  if (index == 0) index = GetPrinterLanguageEncodingFromPPDKeyword(job);
  const PrinterLanguageRow* row = Row(index);
  return row ? row->encoding : Encoding::ISOLatin1;
}

// "1,12" gives 1 and 12, while "12" and "8,4" fail. The outputs are written only on success,
// either may be null, and text after the second number is ignored.
bool scopekeywordatoi(const char* text, int* minimum, int* maximum) {
  if (!text || !(*text >= '0' && *text <= '9')) return false;
  const char* p = text;
  int lo = ReadNumber(&p);
  while (IsSeparator(*p)) ++p;
  if (!(*p >= '0' && *p <= '9')) return false;
  int hi = ReadNumber(&p);
  if (lo > hi) return false;
  if (minimum) *minimum = lo;
  if (maximum) *maximum = hi;
  return true;
}

int PrinterTextLimit(const char* conversionName, int defaultLimit, const FilterJob& job, int password) {
  ppd_file_t* ppd = job.ppd;
  const char* keyword = nullptr;
  for (const PPDKeynameRow& r : WQPPDKeynameData)
    if (conversionName && strcmp(r.conversionName, conversionName) == 0) keyword = r.limitKeyword;
  ppd_attr_t* a = keyword && ppd ? ppdFindAttr(ppd, keyword, nullptr) : nullptr;
  if (!a || !a->value) return defaultLimit;
  QLog(job, "LOG: ConvertToPrinterLanguageStr key.value = %s\n", a->value);
  const char* v = a->value;
  size_t token = strcspn(v, ", ");
  if (v[token] == '\0') return defaultLimit;
  std::string kind(v, token);
  // The kind must be one of these words for the attribute to count, but it does not choose the
  // unit; the printer's mode does that during conversion.
  if (kind != "Byte" && kind != "Char" && kind != "1" && kind != "2") return defaultLimit;
  const char* p = v + token;
  while (IsSeparator(*p)) ++p;
  int lo = 0, hi = 0;
  if (!scopekeywordatoi(p, &lo, &hi)) return defaultLimit;
  if (!password) return hi;
  // "Byte,1,12" yields 12, and for a password 4 * ((12 + 2) / 3) = 16. The sum is done in 64 bits
  // because a saturated maximum would overflow an int.
  long long base64 = 4LL * ((static_cast<long long>(hi) + 2) / 3);
  return base64 > INT_MAX ? INT_MAX : static_cast<int>(base64);
}

int ConvertToPrinterLanguageStr(const char* conversionName, const char* utf8, char* output,
                                int outputSize, int defaultLimit, const FilterJob& job, int force,
                                int password) {
  QLog(job, "LOG: ConvertToPrinterLanguageStr ticketKeyName = %s, forceMakeData = %d\n",
       conversionName ? conversionName : "", force);
  if (!output || outputSize <= 0) return 0;
  memset(output, 0, static_cast<size_t>(outputSize));
  const std::string in = utf8 ? utf8 : "";
  const size_t room = static_cast<size_t>(outputSize) - 1;
  const int limit = PrinterTextLimit(conversionName, defaultLimit, job, password);
  // A limit of zero or less becomes 0, which leaves no text at all, with or without force.
  const size_t cap = limit > 0 ? static_cast<size_t>(limit) : 0;

  int index = GetPrinterLanguageEncodingFromPPDCustomKeyword(job);
  const bool characterMode = index == 1;
  if (!characterMode && index == 0) index = GetPrinterLanguageEncodingFromPPDKeyword(job);
  const Encoding encoding = Row(index) ? Row(index)->encoding : Encoding::ISOLatin1;

  std::u16string units, normalized;
  std::string nfkc;
  // Limits apply to the normalized text: the single ligature U+FB01 becomes "fi" and counts as
  // two. If any step fails, normalized is cleared and both branches below leave the result empty.
  bool valid = zor::text::UTF8ToUTF16(in, &units) && zor::text::NormalizeNFKC(in, &nfkc) &&
               zor::text::UTF8ToUTF16(nfkc, &normalized);
  if (!valid) normalized.clear();
  const char* shown = password ? kMaskedValue : in.c_str();
  std::string result;
  int limitType = 0;

  auto logStart = [&](const char* mode) {
    QLog(job, "LOG:%s in UTF8 String = %s  string Length = %d\n", mode, shown, static_cast<int>(in.size()));
    QLog(job, "LOG:%s original Unicode Length = %d\n", mode, static_cast<int>(units.size()));
    LogUnits(job, mode, "original", units, password);
    QLog(job, "LOG:%s normalized Unicode Length = %d \n", mode, static_cast<int>(normalized.size()));
    LogUnits(job, mode, "normalized", normalized, password);
    QLog(job, "LOG:%s Limit Length = %d \n", mode, limit);
  };

  bool done = false;
  if (characterMode) {
    logStart("CHAR");
    if (!normalized.empty()) {
      done = true;
      limitType = 1;
      std::u16string kept = normalized;
      if (kept.size() > cap) {
        if (force) {
          // With a cap of 3, "ab" plus an emoji is four units; the cut leaves a lone high half,
          // which is then dropped, giving "ab".
          kept.resize(cap);
          // A cut between the halves of a pair would leave a text that
          // cannot be converted at all: the whole character goes.
          if (!kept.empty() && kept.back() >= 0xD800 && kept.back() <= 0xDBFF) kept.pop_back();
        } else {
          kept.clear();
        }
      }
      // The cap counts UTF-16 units, and one unit can take three UTF-8 bytes, so the field size
      // needs its own check after the cut.
      if (!kept.empty() && (!zor::text::UTF16ToUTF8(kept, &result) || result.size() > room))
        result.clear();
    }
  }
  // Character mode also comes here when the normalized text is empty; that only adds the BYTE log
  // lines, as the result stays empty.
  if (!done) {
    logStart("BYTE");
    if (!normalized.empty()) {
      std::string bytes;
      // The field size is checked before the limit, so a text too long for the field is emptied
      // even with force. A character the encoding lacks also empties it.
      if (zor::text::FromUTF8(nfkc, encoding, &bytes) == zor::noErr && bytes.size() <= room) {
        if (bytes.size() > cap) {
          if (force)
            bytes.resize(CharacterPrefix(bytes, cap, encoding));
          else
            bytes.clear();
        }
        result = bytes;
      }
    }
  }
  // Both branches hold the result to at most room bytes, so the last cleared byte remains as the
  // terminator that the log line below relies on.
  memcpy(output, result.data(), result.size());
  QLog(job, "LOG: ConvertToPrinterLanguageStr inString = %s LimitType = %d, length = %d string = %s\n", shown,
       limitType, static_cast<int>(result.size()), password ? kMaskedValue : output);
  return static_cast<int>(result.size());
}

}  // namespace quill
