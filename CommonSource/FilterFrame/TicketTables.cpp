// Job-option readers and the table walk.
#include "CommonSource/FilterFrame/TicketTables.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/text/Text.h"

namespace {

// Copies at most kTicketValueLimit bytes of a value into a work buffer.
std::string BoundedValue(const char* value) {
  // The scan stops at the limit, so a value of 2000 bytes is read and kept only up to its first
  // 1023.
  size_t len = strnlen(value, kTicketValueLimit);
  return std::string(value, len);
}

// Decodes escapes and converts into the destination (zero-filled first).
void DecodeAndConvert(const FilterJob& job, const char* value, char* dest, int size, bool keepUTF8) {
  // Clearing first leaves an empty text in the field when the conversion writes nothing.
  std::memset(dest, 0, static_cast<size_t>(size));
  std::string work = BoundedValue(value);
  // numstrtochar rewrites its buffer in place, so it gets a writable, terminated copy and the
  // job's option text stays as it was. Decoding comes before conversion because the decoded bytes
  // have to be converted too.
  std::vector<char> buf(work.begin(), work.end());
  buf.push_back('\0');
  numstrtochar(buf.data(), buf.size());
  if (keepUTF8) {
    ConvertUTF8ToEncodingForUTF8(buf.data(), dest, size);
  } else {
    ConvertUTF8ToEncoding(job, buf.data(), dest, size);
  }
}

// The n-up text: the job's number-up text as handed in (CUPS's
// "number-up", quoted as the job wrote it), else the number decided for the
// job (PageOptions::numberUp); "1" for a single page, else "N" and the
// number (the comment variant: the number alone).
int NumberUpText(const FilterJob& job, const char* value, void* dest, int size, bool forComment) {
  char* out = static_cast<char*>(dest);
  std::memset(out, 0, static_cast<size_t>(size));
  const int numberUp = job.pageOptions.numberUp;
  const std::string prefix = forComment ? "" : "N";
  std::string text;
  // The job's own text wins over the decided number. Without it, a numberUp of 4 gives "N4" ("4"
  // for the comment variant), and 0 or 1 gives "1" in both variants.
  if (value)
    text = prefix + BoundedValue(value);
  else
    text = numberUp > 1 ? prefix + std::to_string(numberUp) : "1";
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  numstrtochar(buf.data(), buf.size());
  ConvertUTF8ToEncoding(job, buf.data(), out, size);
  // The answer tells only whether the option was present; the field is filled in either case.
  return value != nullptr;
}

// Tells text fields from numeric ones by the row's reader. A new text reader has to be added here,
// or the PJL cleaning skips its fields; a numeric reader must stay out, since the cleaning would
// treat the bytes of its int or float as characters.
bool IsTextReader(TicketReader r) {
  return r == GetTicketString || r == GetTicketStringConvertedToPrtLang ||
         r == GetTicketStringConvertedToPrtLangForUTF8 || r == GetNumberUpTicketString ||
         r == GetNumberUpTicketStringForComment;
}

}  // namespace

int ParseLeadingInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') {
    neg = *p == '-';
    ++p;
  }
  long long v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + (*p - '0');
    // Clamping at each digit keeps the next multiplication within long long however many digits
    // follow. The bound is one above INT_MAX so that "-2147483648" still comes out exactly; a
    // positive value is brought down to INT_MAX after the loop.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    ++p;
  }
  if (neg) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  return static_cast<int>(v);
}

int GetTicketInteger(const FilterJob&, const char* v, void* dest, int size) {
  if (!dest || size < static_cast<int>(sizeof(int))) return 0;
  // A present value without digits, such as "abc", stores 0, while an absent one stores -1. A job
  // that really sends "-1" stores the same number as an absent option, and only the return value
  // tells them apart.
  int value = v ? ParseLeadingInt(v) : -1;
  std::memcpy(dest, &value, sizeof value);
  return v != nullptr;
}

int GetTicketFloat(const FilterJob&, const char* v, void* dest, int size) {
  if (!dest || size < static_cast<int>(sizeof(float))) return 0;
  float value = -1.0f;
  if (v) {
    // Parsed by hand so the locale's decimal mark never matters.
    std::string s = BoundedValue(v);
    const char* p = s.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool neg = false;
    if (*p == '+' || *p == '-') {
      neg = *p == '-';
      ++p;
    }
    double whole = 0, frac = 0, scale = 1;
    while (*p >= '0' && *p <= '9') {
      // Further digits are consumed but no longer counted, so the decimal point is still found. A
      // whole part this large is beyond kTicketFloatLimit anyway.
      if (whole < 1e9) whole = whole * 10 + (*p - '0');
      ++p;
    }
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') {
        // frac and scale grow together and stop together after twelve digits: "12.345" gives 12 +
        // 345 / 1000. An exponent is not read, so "1e3" gives 1.
        if (scale < 1e12) {
          scale *= 10;
          frac = frac * 10 + (*p - '0');
        }
        ++p;
      }
    }
    double d = whole + frac / scale;
    if (neg) d = -d;
    if (d > kTicketFloatLimit) d = kTicketFloatLimit;
    if (d < -kTicketFloatLimit) d = -kTicketFloatLimit;
    value = static_cast<float>(d);
  }
  std::memcpy(dest, &value, sizeof value);
  return v != nullptr;
}

int GetTicketString(const FilterJob& job, const char* v, void* dest, int size) {
  if (!dest || size <= 0) return 0;
  char* out = static_cast<char*>(dest);
  // The field is cleared before the null test, so an absent option leaves an empty text and not an
  // earlier value.
  std::memset(out, 0, static_cast<size_t>(size));
  if (!v) return 0;
  std::string s = BoundedValue(v);
  ConvertUTF8ToEncoding(job, s.c_str(), out, size);
  return 1;
}

int GetTicketStringConvertedToPrtLang(const FilterJob& job, const char* v, void* dest, int size) {
  if (!dest || size <= 0) return 0;
  if (!v) {
    std::memset(dest, 0, static_cast<size_t>(size));
    return 0;
  }
  DecodeAndConvert(job, v, static_cast<char*>(dest), size, false);
  return 1;
}

int GetTicketStringConvertedToPrtLangForUTF8(const FilterJob& job, const char* v, void* dest, int size) {
  if (!dest || size <= 0) return 0;
  if (!v) {
    std::memset(dest, 0, static_cast<size_t>(size));
    return 0;
  }
  DecodeAndConvert(job, v, static_cast<char*>(dest), size, true);
  return 1;
}

int CheckTicketKey(const FilterJob&, const char* v, void* dest, int size) {
  if (!dest || size < static_cast<int>(sizeof(int))) return 0;
  // The stored flag is the opposite of the return value: an absent option stores 1 and answers 0.
  int absent = v ? 0 : 1;
  std::memcpy(dest, &absent, sizeof absent);
  return v != nullptr;
}

int GetNumberUpTicketString(const FilterJob& job, const char* v, void* dest, int size) {
  if (!dest || size <= 0) return 0;
  return NumberUpText(job, v, dest, size, false);
}

int GetNumberUpTicketStringForComment(const FilterJob& job, const char* v, void* dest, int size) {
  if (!dest || size <= 0) return 0;
  return NumberUpText(job, v, dest, size, true);
}

const char* TicketKeyPrefix(const FilterJob& job) {
  const char* p = job.edition.keyPrefix;
  return p ? p : "";
}

const char* TicketValue(const FilterJob& job, TicketKeyScope scope, const char* key) {
  if (!key) return nullptr;
  switch (scope) {
    // The joined key is a temporary that lasts only until this statement ends.
    case kPanelKey: return job.options.Find((std::string(TicketKeyPrefix(job)) + key).c_str());
    case kCupsKey: return job.options.Get(key);
    case kPPDKey: {
      const MarkedChoices::Choice marked = job.ppdChoices.Find(key);
      // Once the PPD has the option, its marked choice is final, even a null one; the job's raw
      // value is not consulted.
      if (marked.inPPD) return marked.choice;
      return job.options.Find(key);
    }
    case kJobKey: break;
  }
  return job.options.Find(key);
}

// Rows run in order, so where two rows share a field the later one decides, even when its option
// is absent. Number-up rows read PageOptions::numberUp, which therefore has to be decided before
// the walk.
int GetTicketFromArray(FilterJob& job, const TicketDataItem* table, int rows) {
  for (int i = 0; i < rows; ++i) {
    const TicketDataItem& row = table[i];
    if (!row.reader || !row.dest || !row.key) continue;
    row.reader(job, TicketValue(job, row.scope, row.key), row.dest(job), row.size);
  }
  return 1;
}

void DropPJLUnsafeBytes(char* text, size_t size) {
  if (!text || size == 0) return;
  std::vector<char> clean(size, '\0');
  PJLSafeText(text, clean.data(), size);
  // The whole field is copied back, not just the cleaned text, so no tail of a longer original
  // remains behind a shortened one.
  std::memcpy(text, clean.data(), size);
  text[size - 1] = '\0';
}

int GetTicketFromArrayForPJL(FilterJob& job, const TicketTableRef& table) {
  GetTicketFromArray(job, table.rows, table.count);
  DropPJLUnsafeBytesInTable(job, table.rows, table.count);
  return 1;
}

void DropPJLUnsafeBytesInTable(FilterJob& job, const TicketDataItem* table, int rows) {
  for (int i = 0; i < rows; ++i) {
    // The row's own size is used, so a field cut with JOB_FIELD_CUT is cleaned only within its
    // limit.
    if (table[i].dest && table[i].size > 0 && IsTextReader(table[i].reader)) {
      DropPJLUnsafeBytes(static_cast<char*>(table[i].dest(job)), static_cast<size_t>(table[i].size));
    }
  }
}
