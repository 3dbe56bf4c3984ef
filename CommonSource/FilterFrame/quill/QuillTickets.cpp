// Ticket tables and readers of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "PluginSource/m15/Edition.h"
#include "PluginSource/quill/Edition.h"
#include "platform/text/Text.h"

namespace quill {

namespace {

// Copies plug-in settings from the job's options into the job record and prepares the watermark
// string. A table row names an option key, a destination field, its limits and a reader; ReadTable
// calls the readers in row order through one common signature. Text bound for the printer is
// bounded, decoded from its slash-number form when the stored version is 200 or more, and
// converted to the printer's language. The accounting and secure-print tables stop at the first
// reader that answers 0, whereas the watermark table is read to its end before showText is filled.
#define QK(name) ZOR_QUILL_KEY_PREFIX name
#define WK(name) ZOR_M15_KEY_PREFIX name
// A row's field of the job record, and its size.
#define QUILL_FIELD(field, type, member) \
  [](QuillJob& job) -> void* { return &job.field; }, static_cast<int>(sizeof(type::member))
// Expands to two entries of a row: a captureless lambda that returns the field's address, and the
// field's size. Both come from one member name, so the size a reader gets belongs to its
// destination. JI, SI and WN do the same and mark the number fields.
#define J(field) QUILL_FIELD(vqjlOptionJBA.field, VqjlOptionJBA, field)
#define S(field) QUILL_FIELD(vqjlOptionSecure.field, VqjlOptionSecure, field)
#define W(field) QUILL_FIELD(frame.psOptionWatermark.field, PsOptionWatermark, field)
#define JI(field) J(field)
#define SI(field) S(field)
#define WN(field) W(field)

const char kJBAVersionKey[] = QK("JBAVersion");
const char kSecureVersionKey[] = QK("SecureVersion");
const char kWaterMarkVersionKey[] = WK("WaterMarkVersion");

// A text option as the readers take it: at most 1023 bytes, cut on a UTF-8
// character boundary.
std::string OptionText(const char* value) {
  std::string v = value ? value : "";
  return v.substr(0, zor::text::UTF8PrefixLength(v, kQuillTextSize - 1));
}

void LogOptions(const FilterJob& job) {
  const JobOptions& options = job.options;
  const cups_option_t* o = options.options();
  QLog(job, "LOG: num_options = %d\n", options.count());
  for (int i = 0; i < options.count(); ++i) {
    QLog(job, "LOG: options%d.name = %s\n", i, o[i].name);
    // The key's name decides the masking, ignoring case, so JBAUserPasswordTextEditTicket is
    // caught by the word password. A new secret option needs one of the words that
    // IsSecretOptionKey looks for.
    QLog(job, "LOG: options%d.value = %s\n", i, IsSecretOptionKey(o[i].name) ? kMaskedValue : o[i].value);
  }
}

// Runs the rows in order; with stopAtFailure the walk ends at the first
// reader that answers 0 and answers 0.
int ReadTable(QuillJob& job, const LimitTicketDataItem* rows, int count, const char* versionKey,
              bool stopAtFailure) {
  for (int i = 0; i < count; ++i) {
    const LimitTicketDataItem& r = rows[i];
    int ok = r.reader(job, r.key, r.dest(job), r.size, r.limit, r.force, versionKey, r.password);
    // Stopping here leaves the fields of the later rows as they were before the call.
    if (!ok && stopAtFailure) return 0;
  }
  return 1;
}

// Bytes of a decoded text that are not UTF-8 were escaped from the printer's
// encoding: read them in it (nothing to do for a UTF-8 printer, whose
// conversion then finds the text invalid and empties it).
void ReadInPrinterEncoding(const FilterJob& job, char* work) {
  if (zor::text::IsValidUTF8(work)) return;
  zor::text::Encoding e = PrinterTextEncoding(job);
  if (e == zor::text::Encoding::UTF8) return;
  std::string utf8;
  if (zor::text::ToUTF8(work, e, &utf8) != zor::noErr) return;
  // Bounded again, since the UTF-8 form can be longer than the bytes it replaces. The caller's
  // buffer must hold kQuillTextSize bytes. When the conversion above fails, the bytes stay as they
  // are.
  std::string kept = OptionText(utf8.c_str());
  memcpy(work, kept.c_str(), kept.size() + 1);
}

}  // namespace

// ---- Tables -----------------------------------------------------------------

const LimitTicketDataItem JBAticketData[] = {
    {QK("JBADateStringTicket"), J(JBADateStringTicket), 10, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBATimeStringTicket"), J(JBATimeStringTicket), 8, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAMacHostNameStringTicket"), J(JBAMacHostNameStringTicket), 32, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAHostNameStringTicket"), J(JBAHostNameStringTicket), 32, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAIPAddressStringTicket"), J(JBAIPAddressStringTicket), 9, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAManageTypeListTicketKey"), JI(JBAManageTypeListTicketKey), 0, 0, GetTicketInteger, 0},
    {QK("JBAUserIDListCtrlTicket"), JI(JBAUserIDListCtrlTicket), 0, 0, GetTicketInteger, 0},
    {QK("JBAUserIDTextEditTicket"), J(JBAUserIDTextEditTicket), 32, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAUserPasswordTextEditTicket"), J(JBAUserPasswordTextEditTicket), 16, 1, GetTicketStringConvertedToPrtLang, 1},
    {QK("JBAGroupIDTextEditTicket"), J(JBAGroupIDTextEditTicket), 32, 0, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAAdminUserIDListCtrlTicket"), JI(JBAAdminUserIDListCtrlTicket), 0, 0, GetTicketInteger, 0},
    {QK("JBAAdminUserIDTextEditTicket"), J(JBAAdminUserIDTextEditTicket), 32, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("JBAAdminUserPasswordTextEditTicket"), J(JBAAdminUserPasswordTextEditTicket), 16, 1, GetTicketStringConvertedToPrtLang, 1},
    {QK("JBAAdminGroupIDTextEditTicket"), J(JBAAdminGroupIDTextEditTicket), 32, 0, GetTicketStringConvertedToPrtLang, 0},
};
// The text reader answers 1 even for an absent option, so in this table the integer rows alone can
// end the walk. Without JBAManageTypeListTicketKey, the sixth row, the five texts before it have
// been read and the eight rows after it are not.
const int JBATicketDataNum = RowCount(JBAticketData);
static_assert(RowCount(JBAticketData) == 14, "the accounting table has 14 rows");

// PrintType is the first row and its reader answers 0 when the option is absent, so a job without
// it has none of the other four rows read.
const LimitTicketDataItem secureTicketData[] = {
    {QK("PrintType"), SI(PrintType), 0, 0, GetTicketInteger, 0},
    {QK("PrintTypeUserName"), S(PrintTypeUserName), 8, 1, GetTicketStringConvertedToPrtLang, 0},
    {QK("PrintTypePassword"), S(PrintTypePassword), 16, 1, GetTicketStringConvertedToPrtLang, 1},
    {QK("DocumentNameType"), SI(DocumentNameType), 0, 0, GetTicketInteger, 0},
    {QK("DocumentName"), S(DocumentName), 12, 0, GetTicketStringConvertedToPrtLang, 0},
};
const int secureTicketDataNum = RowCount(secureTicketData);
static_assert(RowCount(secureTicketData) == 5, "the job-type table has 5 rows");

// The name and font rows use the plain reader, so they are neither unescaped nor converted for the
// printer. Absent integers end up as 0 and absent floats as -1.
const LimitTicketDataItem waterMarkTicketData[] = {
    {WK("WMARKNameTicket"), W(WMARKNameTicket), 256, 0, GetTicketString, 0},
    {WK("WMARKOptionsTicket"), WN(WMARKOptionsTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKOnlyFirstTicket"), WN(WMARKOnlyFirstTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKTextTicket"), W(WMARKTextTicket), 256, 1, GetTicketStringConvertedToPrtLang, 0},
    {WK("WMARKOrientationTicket"), WN(WMARKOrientationTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKPaperHeightTicket"), WN(WMARKPaperHeightTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKPaperWidthTicket"), WN(WMARKPaperWidthTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKFilePathTicket"), W(WMARKFilePathTicket), 256, 1, GetTicketStringConvertedToPrtLang, 0},
    {WK("WMARKTypeTicket"), WN(WMARKTypeTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKFontTicket"), W(WMARKFontTicket), 256, 0, GetTicketString, 0},
    {WK("WMARKFontSizeTicket"), WN(WMARKFontSizeTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKFontTypeTicket"), WN(WMARKFontTypeTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKColorRTicket"), WN(WMARKColorRTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKColorGTicket"), WN(WMARKColorGTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKColorBTicket"), WN(WMARKColorBTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKColorATicket"), WN(WMARKColorATicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKAngleTicket"), WN(WMARKAngleTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKDensityTicket"), WN(WMARKDensityTicket), 0, 0, GetTicketInteger, 0},
    {WK("WMARKScaleTicket"), WN(WMARKScaleTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKPosHorizontalTicket"), WN(WMARKPosHorizontalTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKPosVerticalTicket"), WN(WMARKPosVerticalTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKWidthTicket"), WN(WMARKWidthTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKHeightTicket"), WN(WMARKHeightTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKhOffsetTicket"), WN(WMARKhOffsetTicket), 0, 0, GetTicketFloat, 0},
    {WK("WMARKvOffsetTicket"), WN(WMARKvOffsetTicket), 0, 0, GetTicketFloat, 0},
};
const int waterMarkTicketDataNum = RowCount(waterMarkTicketData);
static_assert(RowCount(waterMarkTicketData) == 25, "the watermark table has 25 rows");

// ---- Readers ----------------------------------------------------------------

int GetTicketInteger(const QuillJob& job, const char* key, void* dest, int, int, int, const char*, int) {
  const char* v = job.frame.options.Find(key);
  if (!v) {
    // Stored as 0, which equals none of the values 1 to 5 that the PJL rows compare with.
    if (dest) *static_cast<int*>(dest) = 0;
    QLog(job.frame, "LOG(error): %s ticketDataPtr = NULL in GetTicketInteger\n", key);
    QErr(job.frame, "ERR: %s ticketDataPtr = NULL in GetTicketInteger\n", key);
    return 0;
  }
  if (dest) *static_cast<int*>(dest) = ParseLeadingInt(v);
  QLog(job.frame, "LOG: %s ticketData = %s in GetTicketInteger\n", key, v);
  return 1;
}

// An absent option stores -1 and answers 0, without a log line.
int GetTicketFloat(const QuillJob& job, const char* key, void* dest, int, int, int, const char*, int) {
  const char* v = job.frame.options.Find(key);
  float* f = static_cast<float*>(dest);
  if (!v) {
    if (f) *f = -1.0f;
    return 0;
  }
  // Bounded like every float of the frame, so a value can never blow up the
  // colour or position lines.
  double d = strtod(v, nullptr);
  // strtod accepts nan and inf, and turns an overflow such as 1e999 into infinity; these become 0.
  // A text without a number gives 0 as well.
  if (!std::isfinite(d)) d = 0.0;
  if (d > kTicketFloatLimit) d = kTicketFloatLimit;
  if (d < -kTicketFloatLimit) d = -kTicketFloatLimit;
  if (f) *f = static_cast<float>(d);
  return 1;
}

// With the option absent the field is left as it was and the answer is 0. A null destination or a
// size of 0 or less writes nothing and answers 1.
int GetTicketString(const QuillJob& job, const char* key, void* dest, int size, int limit, int, const char*,
                    int) {
  const char* v = job.frame.options.Find(key);
  if (!v) {
    QLog(job.frame, "LOG(error): %s ticketDataPtr = NULL in GetTicketString\n", key);
    QErr(job.frame, "ERR: %s ticketDataPtr = NULL in GetTicketString\n", key);
    return 0;
  }
  if (!dest || size <= 0) return 1;
  memset(dest, 0, static_cast<size_t>(size));
  QLog(job.frame, "LOG: %s ticketData = %s in GetTicketString\n", key, v);
  std::string text = OptionText(v);
  // The length becomes the smallest of the text, the limit (a negative one means none) and size -
  // 1, and is then lowered to a character boundary. For café, five bytes in UTF-8, a limit of 4
  // would split the é, so 3 bytes are kept. The memset above provides the terminator.
  size_t keep = text.size();
  if (limit >= 0 && keep > static_cast<size_t>(limit)) keep = static_cast<size_t>(limit);
  if (keep > static_cast<size_t>(size) - 1) keep = static_cast<size_t>(size) - 1;
  keep = zor::text::UTF8PrefixLength(text, keep);
  memcpy(dest, text.data(), keep);
  return 1;
}

// Answers 1 for an absent option too and leaves the field alone, so a missing text does not stop a
// table. The text is unescaped and brought to UTF-8 in a local buffer first, and the destination
// is touched only by the clearing and the final conversion.
int GetTicketStringConvertedToPrtLang(const QuillJob& job, const char* key, void* dest, int size, int limit,
                                      int force, const char* versionKey, int password) {
  const char* v = job.frame.options.Find(key);
  if (!v) {
    QLog(job.frame, "LOG(error): %s ticketDataPtr = NULL in GetTicketStringConvertedToPrtLangt\n", key);
    QErr(job.frame, "ERR: %s ticketDataPtr = NULL in GetTicketStringConvertedToPrtLangt\n", key);
    return 1;
  }
  const char* shown = password ? kMaskedValue : v;
  QLog(job.frame, "LOG: %s ticketData(UTF-8) = %s in GetTicketStringConvertedToPrtLangt\n", key, shown);
  char work[kQuillTextSize];
  std::string text = OptionText(v);
  memcpy(work, text.c_str(), text.size() + 1);
  // A version of 199 or less means plain text, 200 or more the escaped form. The encoding step
  // comes second because it judges the decoded bytes, not the digits and slashes.
  if (GetPDEVersion(job.frame, versionKey) > 199) {
    numstrtochar(job.frame, work, kQuillTextSize, key, password != 0);
    ReadInPrinterEncoding(job.frame, work);
  }
  QLog(job.frame, "LOG: ticketData(UTF-8 converted) = %s \n", password ? kMaskedValue : work);
  if (!dest || size <= 0) return 1;
  memset(dest, 0, static_cast<size_t>(size));
  ConvertToPrinterLanguageStr(key, work, static_cast<char*>(dest), size, limit, job.frame, force, password);
  QLog(job.frame, "LOG: %s ticketData(Converted) = %s in GetTicketStringConvertedToPrtLangt\n", key,
       password ? kMaskedValue : static_cast<char*>(dest));
  return 1;
}

// No key or no such option counts as version 0, hence as text that is not escaped.
int GetPDEVersion(const FilterJob& job, const char* versionKey) {
  const char* v = versionKey ? job.options.Find(versionKey) : nullptr;
  int version = v ? ParseLeadingInt(v) : 0;
  QLog(job, "LOG: GetPDEVersion Get %s version = %d\n", versionKey ? versionKey : "", version);
  return version;
}

// Decodes a text of slash-led numbers in place and logs around the global function of the same
// name, which does the work. A text that does not begin with a slash stays unchanged and leaves an
// error line.
void numstrtochar(const FilterJob& job, char* text, int size, const char* key, bool secret) {
  if (!text || size <= 0) return;
  if (text[0] != '/') {
    QErr(job, "ERR: numstrtochar char does not start / charactor\n");
    return;
  }
  if (secret) {
    // No byte of a password reaches the log, not even as a number.
    ::numstrtochar(text, static_cast<size_t>(size));
    QLog(job, "LOG: numstrtochar %s decoded\n", key ? key : "");
    return;
  }
  QLog(job, "LOG: numstrtochar source char = %s\n", text);
  if (job.debugLog) {
    // For the log alone, and before the decode because that overwrites text. For /72/105 rest is
    // 72/105: the first pass logs 72 and moves at to 3, the second finds no slash, logs 105 and
    // ends. The <= in the loop lets the empty piece after a trailing slash be logged too.
    std::string rest(text + 1);
    size_t at = 0;
    while (at <= rest.size()) {
      size_t slash = rest.find('/', at);
      std::string piece = rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
      QLog(job, "LOG: numstrtochar char = %s\n", piece.c_str());
      QLog(job, "LOG: numstrtochar atoi val = %d\n", ParseLeadingInt(piece.c_str()));
      if (slash == std::string::npos) break;
      at = slash + 1;
    }
  }
  ::numstrtochar(text, static_cast<size_t>(size));
  QLog(job, "LOG: numstrtochar dest char = %s\n", text);
}

// ---- Table reads ------------------------------------------------------------

int GetJBATicketFromPDE(QuillJob& job) {
  QLog(job.frame, "LOG: *** Get tichet from JobAccount plugin. ***\n");
  LogOptions(job.frame);
  return ReadTable(job, JBAticketData, JBATicketDataNum, kJBAVersionKey, true);
}

int GetSecureTicketFromPDE(QuillJob& job) {
  QLog(job.frame, "LOG: *** Get tichet from SecurePrint plugin. ***\n");
  LogOptions(job.frame);
  return ReadTable(job, secureTicketData, secureTicketDataNum, kSecureVersionKey, true);
}

// Answers 1 whatever the readers found. The table has to be read first, because the wrapping at
// the end uses the converted text and the font type it stores.
int GetWaterMarkTicketFromPDE(QuillJob& job) {
  const JobOptions& options = job.frame.options;
  LogOptions(job.frame);
  ReadTable(job, waterMarkTicketData, waterMarkTicketDataNum, kWaterMarkVersionKey, false);
  // A stored text that already is a PostScript string is shown as it
  // stands; any other text is wrapped here, into room for the longest. An
  // escaped text (from version 200 on) is tested as its decoded bytes.
  const char* key = WK("WMARKTextTicket");
  const char* option = options.Find(key);
  std::string stored = option ? option : "";
  if (option && option[0] == '/' && GetPDEVersion(job.frame, kWaterMarkVersionKey) > 199) {
    // The decode overwrites its argument, so it works on a copy as long as the option plus a
    // terminator; the 1023-byte cut of the readers does not apply here.
    std::vector<char> decoded(stored.begin(), stored.end());
    decoded.push_back('\0');
    numstrtochar(job.frame, decoded.data(), static_cast<int>(decoded.size()), key, false);
    stored = decoded.data();
  }
  char (&showText)[kQuillTextSize] = job.showText;
  const PsOptionWatermark& w = job.frame.psOptionWatermark;
  // A ready string is copied without conversion for the printer. One too long for showText is not
  // cut but goes the other way, where the field's text is wrapped.
  if (option && stored.size() < sizeof showText && IsPostScriptString(stored.c_str()))
    snprintf(showText, sizeof showText, "%s", stored.c_str());
  else
    getWMOuputText(showText, w.WMARKTextTicket, sizeof showText, w.WMARKFontTypeTicket);
  return 1;
}

// ---- Watermark text ---------------------------------------------------------

void getWMOuputText(char* out, const char* text, int outSize, int fontType) {
  if (!out || outSize <= 0) return;
  std::string s;
  const char* t = text ? text : "";
  // Font type 0 makes a literal string with a backslash before the three special characters: a(b
  // becomes (a\(b). Type 1 writes two hex digits for a byte, so Hi becomes <4869> and needs no
  // escapes. Other types give the empty string ().
  if (fontType == 0) {
    s += '(';
    for (const char* p = t; *p; ++p) {
      if (*p == '\\' || *p == '(' || *p == ')') s += '\\';
      s += *p;
    }
    s += ')';
  } else if (fontType == 1) {
    static const char kHex[] = "0123456789abcdef";
    s += '<';
    // Read as unsigned, so that bytes from 0x80 up give an index of 0 to 15 instead of a negative
    // one.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t); *p; ++p) {
      s += kHex[*p >> 4];
      s += kHex[*p & 15];
    }
    s += '>';
  } else {
    s = "()";
  }
  size_t n = s.size() < static_cast<size_t>(outSize) - 1 ? s.size() : static_cast<size_t>(outSize) - 1;
  memcpy(out, s.data(), n);
  out[n] = '\0';
}

// True when the text is one complete hex or literal string. The shortest accepted are <> and (); a
// dictionary opening such as << fails because the second < is no hex digit.
bool IsPostScriptString(const char* text) {
  if (!text) return false;
  size_t n = strlen(text);
  if (n < 2) return false;
  if (text[0] == '<') {
    if (text[n - 1] != '>') return false;
    for (size_t i = 1; i + 1 < n; ++i) {
      char c = text[i];
      bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      if (!hex && c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
  }
  if (text[0] != '(') return false;
  // One literal: the parenthesis that closes the first one is the last byte.
  int depth = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    // The character after a backslash is skipped, so \( and \) do not change the depth.
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '(') ++depth;
    // The first return to depth 0 decides. In (a)(b) that happens at index 2 while the last index
    // is 5, so the answer is false; (a(b)) returns to 0 at index 5, its last byte, and passes. A
    // text whose parentheses do not close falls through to false.
    if (c == ')' && --depth == 0) return i == n - 1;
  }
  return false;
}

}  // namespace quill
