// Job texts placed into PostScript.
#include "CommonSource/FilterFrame/PostScriptText.h"

#include <cstring>

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The bytes of a literal string's content (after its "("), escapes read; the
// content ends at the ")" that balances the opening one, or at the end.
std::string LiteralContent(const char* p) {
  std::string bytes;
  // Counts the parentheses open inside the string: in "a(b)c)d" the first ")" brings it from 1 to
  // 0 and is kept, the second finds 0 and ends the content as "a(b)c".
  int depth = 0;
  for (; *p; ++p) {
    char c = *p;
    if (c == '\\') {
      char e = *++p;
      // A backslash as the last character must stop here, or the loop's ++p would step past the
      // terminating NUL.
      if (!e) break;
      switch (e) {
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case '\r':
          if (p[1] == '\n') ++p;
          break;  // a continued line: nothing
        case '\n': break;
        default:
          if (e >= '0' && e <= '7') {
            int v = e - '0';
            // Up to three octal digits make one byte: "\101" gives 65, and "\777" (511) is cut to
            // 255 by the mask.
            for (int k = 0; k < 2 && p[1] >= '0' && p[1] <= '7'; ++k) v = v * 8 + (*++p - '0');
            bytes += static_cast<char>(v & 0xff);
          } else {
            bytes += e;  // \( \) \\ and any other escaped character stand for themselves
          }
      }
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    bytes += c;
  }
  return bytes;
}

std::string Literal(const std::string& bytes) {
  std::string out = "(";
  // Unsigned, so that bytes from 0x80 up don't compare as negative and fall under the control
  // range.
  for (unsigned char c : bytes) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      // Always three digits, so that a digit following in the text isn't read into the escape: a
      // line feed before "1" becomes "\0121".
      char oct[5];
      oct[0] = '\\';
      oct[1] = static_cast<char>('0' + ((c >> 6) & 7));
      oct[2] = static_cast<char>('0' + ((c >> 3) & 7));
      oct[3] = static_cast<char>('0' + (c & 7));
      oct[4] = '\0';
      out += oct;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + ")";
}

}  // namespace

// Decoding and then encoding again drops what follows the balancing ")" and closes a string left
// open: "(a)b" and "(a" both give "(a)".
std::string PostScriptString(const char* stored) {
  if (!stored) return "()";
  if (stored[0] == '(') return Literal(LiteralContent(stored + 1));
  // "<<" and "<~" open a dictionary and an ASCII85 string in PostScript, so such texts are taken
  // as plain bytes.
  if (stored[0] == '<' && stored[1] != '<' && stored[1] != '~') {
    std::string hex = "<";
    for (const char* p = stored + 1; *p && *p != '>'; ++p)
      if (IsHexDigit(*p)) hex += *p;
    return hex + ">";
  }
  return Literal(stored);
}

std::string PostScriptName(const char* text) {
  std::string name;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    // The loop ends at NUL, so strchr never matches its own terminator here.
    if (*p < 0x21 || *p > 0x7e || std::strchr("()<>[]{}/%", *p)) continue;
    name += static_cast<char>(*p);
  }
  return name;
}

// Null gives an empty string; "12 -3x" gives "12 -3".
std::string PostScriptNumbers(const char* text) {
  std::string out;
  for (const char* p = text ? text : ""; *p; ++p)
    if ((*p >= '0' && *p <= '9') || *p == ' ' || *p == '-' || *p == '+') out += *p;
  return out;
}
