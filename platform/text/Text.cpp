/*
 * Checks, decodes, encodes and measures text by hand for UTF-8 and UTF-16, and hands the other
 * encodings to iconv. The strict UTF-8 paths rest on one sequence decoder, and the lenient readers
 * use it too, turning its refusal into a one-byte character. Conversions go through one iconv
 * routine that takes converters cached per thread and appends its bytes only when the whole run
 * succeeded. For the two Shift-JIS encodings ASCII bypasses iconv, so the text is cut into runs
 * first. The width functions at the end find a character's width by encoding it.
 */
#include "platform/text/Text.h"

#include <errno.h>
#include <iconv.h>

#include <map>
#include <memory>
#include <utility>

namespace zor {
namespace text {
namespace {

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// Marks the encodings whose ASCII must not reach iconv: the X0213 table reads 0x5C as yen sign and
// 0x7E as overline, so backslash and tilde would not survive it.
bool IsShiftJIS(Encoding e) { return e == Encoding::ShiftJISX0213 || e == Encoding::ShiftJIS; }

// A value outside the enumeration gives nullptr, which the callers turn into
// kTextUnsupportedEncoding before any converter is opened.
const char* IconvName(Encoding e) {
  switch (e) {
    case Encoding::UTF8: return "UTF-8";
    case Encoding::ShiftJISX0213: return "SHIFT_JISX0213";
    case Encoding::ShiftJIS: return "CP932";
    case Encoding::ISOLatin1: return "ISO-8859-1";
    case Encoding::WindowsLatin1: return "CP1252";
    case Encoding::MacRoman: return "MACINTOSH";
    case Encoding::ISOLatin2: return "ISO-8859-2";
    case Encoding::ISOLatin5: return "ISO-8859-9";
  }
  return nullptr;
}

// Decodes one UTF-8 sequence at s[i]; answers its length (0 when invalid).
size_t DecodeOne(std::string_view s, size_t i, char32_t* cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) { *cp = c; return 1; }
  size_t len;
  char32_t v, min;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII. min is the
  // smallest code point that needs this length and is checked once all bits are in.
  if (c >= 0xC2 && c <= 0xDF) { len = 2; v = c & 0x1F; min = 0x80; }
  else if (c >= 0xE0 && c <= 0xEF) { len = 3; v = c & 0x0F; min = 0x800; }
  else if (c >= 0xF0 && c <= 0xF4) { len = 4; v = c & 0x07; min = 0x10000; }
  else return 0;
  // Must come before the loop, which reads up to s[i + len - 1] without a further bounds check.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    unsigned char t = b(i + k);
    if ((t & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E3 82 BD starts as 0x3, becomes 0xC2 and ends as
    // 0x30BD.
    v = (v << 6) | (t & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
  // surrogate 0xD800; F4 90 80 80 gives 0x110000.
  if (v < min || v > 0x10FFFF || IsSurrogate(v)) return 0;
  *cp = v;
  return len;
}

// One open converter per direction and thread, reset before and after each
// use so no shift or combining state crosses from one conversion to the next.
class ConverterCache {
 public:
  ~ConverterCache() {
    for (auto& kv : map_)
      if (kv.second != reinterpret_cast<iconv_t>(-1)) iconv_close(kv.second);
  }
  // A failed open is cached like a good one, so an unsupported pair is tried once per thread. The
  // value (iconv_t)-1 therefore sits in the map; callers must test for it, and the destructor
  // skips it.
  iconv_t Get(const char* from, const char* to) {
    auto key = std::make_pair(std::string(from), std::string(to));
    auto it = map_.find(key);
    // iconv_open takes the target encoding first, the reverse of this method's parameter order.
    if (it == map_.end()) it = map_.emplace(key, iconv_open(to, from)).first;
    return it->second;
  }
 private:
  std::map<std::pair<std::string, std::string>, iconv_t> map_;
};

// A converter carries state between calls, so threads must not share one. Each thread's converters
// are closed when that thread ends.
thread_local ConverterCache tConverters;

enum class IconvResult { Ok, Illegal, Unsupported };

// Converts all of in, flushes the converter and appends the bytes to out.
IconvResult RunIconv(const char* from, const char* to, std::string_view in, std::string* out) {
  iconv_t cd = tConverters.Get(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) return IconvResult::Unsupported;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // A first guess only, since grow() enlarges it when needed. The 16 extra bytes keep the buffer
  // non-empty for empty input, so &buf[0] is usable and doubling makes progress.
  std::string buf(in.size() * 4 + 16, '\0');
  char* inp = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outp = &buf[0];
  size_t outLeft = buf.size();
  IconvResult result = IconvResult::Ok;
  // resize may move the storage, so outp is rebuilt from the number of bytes already written. That
  // number has to be taken before the resize, while outLeft still matches the old size.
  auto grow = [&]() {
    size_t used = buf.size() - outLeft;
    buf.resize(buf.size() * 2);
    outp = &buf[0] + used;
    outLeft = buf.size() - used;
  };
  while (inLeft > 0) {
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1)) continue;
    // iconv has moved inp and outp past what it finished, so after growing the next call resumes
    // there and repeats nothing.
    if (errno == E2BIG) { grow(); continue; }
    result = IconvResult::Illegal;  // EILSEQ or a truncated sequence (EINVAL)
    break;
  }
  if (result == IconvResult::Ok) {
    // Flush: a stateful converter may still hold a character waiting for a
    // combining mark.
    while (iconv(cd, nullptr, nullptr, &outp, &outLeft) == static_cast<size_t>(-1)) {
      if (errno != E2BIG) { result = IconvResult::Illegal; break; }
      grow();
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Appending only on success lets callers gather several runs in one string and leaves out
  // untouched by a failed run.
  if (result == IconvResult::Ok) out->append(buf.data(), buf.size() - outLeft);
  return result;
}

// The same iconv failure means different things by direction: callers pass kTextUnmappable when
// encoding from checked UTF-8 and kTextMalformedInput when decoding foreign bytes.
OSStatus StatusOf(IconvResult r, OSStatus illegal) {
  switch (r) {
    case IconvResult::Ok: return noErr;
    case IconvResult::Unsupported: return kTextUnsupportedEncoding;
    case IconvResult::Illegal: return illegal;
  }
  return illegal;
}

// The gap from 0xA0 to 0xDF holds the single-byte half-width katakana, which must not swallow the
// byte after them.
bool IsSJISLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

const char* EncodingName(Encoding e) {
  switch (e) {
    case Encoding::UTF8: return "UTF-8";
    case Encoding::ShiftJISX0213: return "Shift-JIS X0213";
    case Encoding::ShiftJIS: return "Shift-JIS";
    case Encoding::ISOLatin1: return "ISO Latin 1";
    case Encoding::WindowsLatin1: return "Windows Latin 1";
    case Encoding::MacRoman: return "Mac Roman";
    case Encoding::ISOLatin2: return "ISO Latin 2";
    case Encoding::ISOLatin5: return "ISO Latin 5";
  }
  return "unknown";
}

// ---- UTF-8 / UTF-16 --------------------------------------------------------

bool IsValidUTF8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = DecodeOne(s, i, &cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool DecodeUTF8(std::string_view s, std::u32string* out) {
  out->clear();
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = DecodeOne(s, i, &cp);
    if (n == 0) { out->clear(); return false; }
    out->push_back(cp);
    i += n;
  }
  return true;
}

// The top bits go into the lead byte and six bits into each byte after it: 0x1F600 becomes F0 9F
// 98 80. Surrogates are refused first because they would otherwise fit the three-byte form.
bool AppendUTF8(char32_t cp, std::string* out) {
  if (IsSurrogate(cp) || cp > 0x10FFFF) return false;
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return true;
}

bool UTF8ToUTF16(std::string_view s, std::u16string* out) {
  out->clear();
  // Enough for any input, since no sequence yields more units than it has bytes; four bytes give
  // two units.
  out->reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = DecodeOne(s, i, &cp);
    if (n == 0) { out->clear(); return false; }
    if (cp >= 0x10000) {
      // The 20 bits left after the subtraction are split in halves of ten: 0x1F600 leaves 0xF600,
      // giving D83D and DE00.
      cp -= 0x10000;
      out->push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out->push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out->push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return true;
}

bool UTF16ToUTF8(std::u16string_view s, std::string* out) {
  out->clear();
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate needs a low one right after it; the length test comes first so s[i + 1]
      // is never read past the end.
      if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) { out->clear(); return false; }
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      out->clear();
      return false;
    }
    // The result needs no check: pairs are already joined, lone halves have returned, and the
    // largest pair gives exactly 0x10FFFF.
    AppendUTF8(cp, out);
  }
  return true;
}

bool DecodeUTF16(std::string_view bytes, bool bigEndian, std::u32string* out) {
  out->clear();
  if (bytes.size() % 2) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  auto unit = [&](size_t i) -> char32_t {
    return bigEndian ? char32_t((p[i] << 8) | p[i + 1]) : char32_t((p[i + 1] << 8) | p[i]);
  };
  for (size_t i = 0; i < bytes.size(); i += 2) {
    char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      char32_t lo = i + 3 < bytes.size() ? unit(i + 2) : 0;
      if (lo < 0xDC00 || lo > 0xDFFF) { out->clear(); return false; }
      out->push_back(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
      // Skips the low half; the loop's own step skips the high one.
      i += 2;
    } else if (IsSurrogate(u)) {
      out->clear();
      return false;
    } else {
      out->push_back(u);
    }
  }
  return true;
}

// The length is at least 1 even for a bad byte, which is what lets the loops below finish. In E3
// 41 the E3 is read as U+00E3 and 41 then as A.
LenientChar LenientUTF8At(std::string_view s, size_t i) {
  char32_t cp;
  size_t n = DecodeOne(s, i, &cp);
  if (n == 0) return {static_cast<unsigned char>(s[i]), 1};
  return {cp, n};
}

std::u32string DecodeUTF8Lenient(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    LenientChar c = LenientUTF8At(s, i);
    out.push_back(c.cp);
    i += c.length;
  }
  return out;
}

size_t LenientUTF8Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += LenientUTF8At(s, i).length) ++count;
  return count;
}

// For 61 E3 82 the search passes 82 and stops at E3, which announces three bytes where two remain,
// so the answer is 1. Four continuation bytes in a row show no lead, and the full length is
// returned.
size_t UTF8LengthWithoutCutTail(std::string_view s) {
  const size_t len = s.size();
  size_t lead = len;
  while (lead > 0 && len - lead < 4) {
    --lead;
    unsigned char c = static_cast<unsigned char>(s[lead]);
    if ((c & 0xC0) != 0x80) {
      size_t announced = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
      return lead + announced > len ? lead : len;
    }
  }
  return len;
}

long UTF16Length(std::string_view s) {
  long units = 0;
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = DecodeOne(s, i, &cp);
    if (n == 0) return -1;
    units += cp >= 0x10000 ? 2 : 1;
    i += n;
  }
  return units;
}

// s[cut] is the first byte left out, and it exists because s is longer than maxBytes. With 61 E3
// 82 BD and a limit of 3, cut moves from 3 to 1.
size_t UTF8PrefixLength(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s.size();
  size_t cut = maxBytes;
  // Step back over continuation bytes to the lead byte of the sequence the
  // limit falls in; the cut goes before that lead byte.
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::string CutUTF8(std::string_view s, size_t maxBytes) {
  return std::string(s.substr(0, UTF8PrefixLength(s, maxBytes)));
}

// ---- Conversion ------------------------------------------------------------

OSStatus FromUTF8(std::string_view utf8, Encoding to, std::string* out) {
  if (!out) return kParamErr;
  out->clear();
  if (!IsValidUTF8(utf8)) return kTextMalformedInput;
  if (to == Encoding::UTF8) { out->assign(utf8); return noErr; }
  const char* name = IconvName(to);
  if (!name) return kTextUnsupportedEncoding;
  std::string result;
  if (IsShiftJIS(to)) {
    // ASCII goes across as itself (backslash and tilde one byte each); the
    // runs between go through the converter, each flushed on its own. No
    // Shift-JIS combination starts with an ASCII character, so splitting at
    // ASCII loses nothing.
    size_t i = 0;
    while (i < utf8.size()) {
      size_t j = i;
      if (static_cast<unsigned char>(utf8[i]) < 0x80) {
        while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
        result.append(utf8.substr(i, j - i));
      } else {
        while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) >= 0x80) ++j;
        IconvResult r = RunIconv("UTF-8", name, utf8.substr(i, j - i), &result);
        // The input was validated above, so an illegal result here means a character the encoding
        // lacks.
        if (r != IconvResult::Ok) return StatusOf(r, kTextUnmappable);
      }
      i = j;
    }
  } else {
    IconvResult r = RunIconv("UTF-8", name, utf8, &result);
    if (r != IconvResult::Ok) return StatusOf(r, kTextUnmappable);
  }
  *out = std::move(result);
  return noErr;
}

OSStatus ToUTF8(std::string_view bytes, Encoding from, std::string* out) {
  if (!out) return kParamErr;
  out->clear();
  if (from == Encoding::UTF8) {
    if (!IsValidUTF8(bytes)) return kTextMalformedInput;
    out->assign(bytes);
    return noErr;
  }
  const char* name = IconvName(from);
  if (!name) return kTextUnsupportedEncoding;
  std::string result;
  if (IsShiftJIS(from)) {
    // Bytes below 0x80 outside a double-byte character are ASCII (0x5C is
    // backslash, 0x7E tilde); everything else goes through the converter.
    size_t i = 0;
    while (i < bytes.size()) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c < 0x80) { result.push_back(static_cast<char>(c)); ++i; continue; }
      size_t j = i;
      while (j < bytes.size()) {
        unsigned char d = static_cast<unsigned char>(bytes[j]);
        if (d < 0x80) break;
        // A trail byte can be below 0x80: in 83 5C the 5C belongs to the character and is no
        // backslash, so both are stepped over together. A lead byte at the very end counts as one,
        // and the converter then reports it as truncated.
        j += (IsSJISLead(d) && j + 1 < bytes.size()) ? 2 : 1;
      }
      IconvResult r = RunIconv(name, "UTF-8", bytes.substr(i, j - i), &result);
      if (r != IconvResult::Ok) return StatusOf(r, kTextMalformedInput);
      i = j;
    }
  } else {
    IconvResult r = RunIconv(name, "UTF-8", bytes, &result);
    if (r != IconvResult::Ok) return StatusOf(r, kTextMalformedInput);
  }
  *out = std::move(result);
  return noErr;
}

// Appends and does not clear out, unlike the whole-text conversions, so calls can build up one
// string.
OSStatus EncodeCharacter(char32_t cp, Encoding to, std::string* out) {
  if (!out) return kParamErr;
  std::string utf8;
  if (!AppendUTF8(cp, &utf8)) return kTextUnmappable;
  if (to == Encoding::UTF8 || (cp < 0x80 && IsShiftJIS(to))) {
    out->append(utf8);
    return noErr;
  }
  const char* name = IconvName(to);
  if (!name) return kTextUnsupportedEncoding;
  return StatusOf(RunIconv("UTF-8", name, utf8, out), kTextUnmappable);
}

// Each character is converted and flushed alone, so a base and its combining mark are never
// joined, while FromUTF8 may pass both in one run.
OSStatus EncodeEachCharacter(std::string_view utf8, Encoding to, std::string* out, size_t* dropped) {
  if (!out) return kParamErr;
  if (dropped) *dropped = 0;
  std::u32string cps;
  if (!DecodeUTF8(utf8, &cps)) return kTextMalformedInput;
  for (char32_t cp : cps) {
    OSStatus st = EncodeCharacter(cp, to, out);
    // Ends the walk, as this is no fault of a single character and is not counted as dropped.
    // Bytes appended before it stay in out.
    if (st == kTextUnsupportedEncoding) return st;
    if (st != noErr && dropped) ++*dropped;
  }
  return noErr;
}

// ---- Widths ----------------------------------------------------------------

int ShiftJISWidth(char32_t cp) {
  if (cp < 0x80) return 1;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;
  std::string bytes;
  if (EncodeCharacter(cp, Encoding::ShiftJISX0213, &bytes) == noErr && bytes.size() == 1) return 1;
  return 2;
}

// One ASCII letter followed by U+30BD gives 1 + 2 = 3; the empty text gives 0, distinct from the
// -1 for invalid input.
long ShiftJISDisplayWidth(std::string_view utf8) {
  std::u32string cps;
  if (!DecodeUTF8(utf8, &cps)) return -1;
  long width = 0;
  for (char32_t cp : cps) width += ShiftJISWidth(cp);
  return width;
}

}  // namespace text
}  // namespace zor
