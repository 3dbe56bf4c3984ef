#pragma once
// Text encodings, validation and widths.
//
// Conversions go through glibc iconv and are strict: a character the target
// encoding lacks, or input that is not valid in its source encoding, fails the
// call (never a substitution character, never a byte-order mark). Converters
// are reset and flushed after every conversion, so a per-character
// conversion never leaks shift state into the next one. NFKC and
// composed-character (grapheme) boundaries, on ICU, are in platform/unicode.
//
// Shift-JIS output always writes backslash (U+005C) as 0x5C and tilde
// (U+007E) as 0x7E, one byte each; decoding reads 0x5C and 0x7E back as
// backslash and tilde.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Status.h"

namespace zor {
namespace text {

enum class Encoding {
  UTF8,
  ShiftJISX0213,  // Shift-JIS with the JIS X 0213 repertoire
  ShiftJIS,       // Shift-JIS as the system's "Mac Japanese"/code page 932
  ISOLatin1,      // ISO 8859-1
  WindowsLatin1,  // Windows-1252
  MacRoman,
  ISOLatin2,      // ISO 8859-2
  ISOLatin5,      // ISO 8859-9
};

// Short name for logs ("UTF-8", "Shift-JIS X0213", ...).
const char* EncodingName(Encoding e);

// ---- UTF-8 / UTF-16 --------------------------------------------------------

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no
// truncated sequence. The empty text is valid.
bool IsValidUTF8(std::string_view s);

// Decodes valid UTF-8 into code points; false (out cleared) when invalid.
bool DecodeUTF8(std::string_view s, std::u32string* out);
// Appends the UTF-8 form of one code point; false for a surrogate or a value
// above U+10FFFF (nothing appended).
bool AppendUTF8(char32_t cp, std::string* out);

// UTF-8 <-> UTF-16 (native order, no byte-order mark). False on invalid input
// (unpaired surrogates included); out cleared.
bool UTF8ToUTF16(std::string_view s, std::u16string* out);
bool UTF16ToUTF8(std::u16string_view s, std::string* out);
// Number of UTF-16 units of a UTF-8 text; -1 when the text is not valid UTF-8.
long UTF16Length(std::string_view s);

// Byte length of the longest beginning of s that is at most maxBytes long and
// does not end inside a UTF-8 sequence. For invalid input the cut is still
// made before any lead byte whose sequence would cross the limit.
size_t UTF8PrefixLength(std::string_view s, size_t maxBytes);
// The same as a copy.
std::string CutUTF8(std::string_view s, size_t maxBytes);

// UTF-16 given as bytes in one byte order (no byte-order mark) into code
// points. False for an odd byte count or an unpaired surrogate; out cleared.
bool DecodeUTF16(std::string_view bytes, bool bigEndian, std::u32string* out);

// ---- Reading UTF-8 leniently -------------------------------------------------
// For showing, measuring and editing text that may not be valid: a valid
// sequence (as IsValidUTF8 judges) is its character; any other byte is a
// character of its own whose code point is the byte's value (read as Latin-1).

struct LenientChar {
  char32_t cp;
  size_t length;  // bytes, at least 1
};
// The character that begins at s[i]; i must be below s.size().
LenientChar LenientUTF8At(std::string_view s, size_t i);
// The whole text read so.
std::u32string DecodeUTF8Lenient(std::string_view s);
// Number of characters of the text read so.
size_t LenientUTF8Length(std::string_view s);

// Byte length of s without a last character whose bytes were cut off: the
// last byte that is not a continuation byte, within the last four, counts as
// a lead whose high bits give the length it announces (0xxxxxxx one,
// 110xxxxx two, 1110xxxx three, anything else four); when fewer bytes follow
// than it announces, s ends before it.
size_t UTF8LengthWithoutCutTail(std::string_view s);

// ---- Conversion ------------------------------------------------------------

// Whole-text conversion from UTF-8. noErr; kTextMalformedInput (input not
// valid UTF-8); kTextUnmappable (a character the encoding lacks);
// kTextUnsupportedEncoding. out is cleared on failure.
[[nodiscard]] OSStatus FromUTF8(std::string_view utf8, Encoding to, std::string* out);
// Whole-text conversion to UTF-8; kTextMalformedInput for bytes that are not
// valid in the source encoding.
[[nodiscard]] OSStatus ToUTF8(std::string_view bytes, Encoding from, std::string* out);

// One character: appends the bytes of code point cp in the encoding (UTF-8
// gives its UTF-8 form). kTextUnmappable (nothing appended) when the encoding
// lacks it; a surrogate code point is never mappable, so callers that walk
// UTF-16 units drop the halves of a pair, as the system does.
[[nodiscard]] OSStatus EncodeCharacter(char32_t cp, Encoding to, std::string* out);

// Walks the UTF-8 text character by character and appends each character's
// bytes (EncodeCharacter); characters the encoding lacks are skipped and
// counted in *dropped (may be null). kTextMalformedInput (nothing appended)
// when the text is not valid UTF-8.
[[nodiscard]] OSStatus EncodeEachCharacter(std::string_view utf8, Encoding to, std::string* out,
                                           size_t* dropped = nullptr);

// ---- Widths ----------------------------------------------------------------

// 1 when the character takes one byte in Shift-JIS (ASCII including backslash
// and tilde, half-width katakana U+FF61..U+FF9F, yen sign and overline), 2
// for every other character, also one Shift-JIS cannot hold.
int ShiftJISWidth(char32_t cp);
// Sum of ShiftJISWidth over the characters of a UTF-8 text; -1 when invalid.
long ShiftJISDisplayWidth(std::string_view utf8);

// Normalisation and character boundaries (ICU) are in platform/unicode, whose
// ICU loads at the first question, so a program that only converts maps no
// ICU.

}  // namespace text
}  // namespace zor
