#include "KBWEncrypt.h"

#include <cstring>
#include <string>

#include "platform/cups/Cups.h"

#ifndef ZOR_SCRAMBLE_KEY
#error "ZOR_SCRAMBLE_KEY must be defined by the build"
#endif

namespace {

constexpr char kKey[] = ZOR_SCRAMBLE_KEY;
static_assert(sizeof(kKey) == 5, "the scramble key has four characters");

// The Base64 alphabet (RFC 4648): the strict check of a scrambled text is
// ours, the coding itself libcups's.
bool inAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

int KBWEncrypt(const unsigned char *in, int inLen, unsigned char *out, int *outLen, int outRoom) {
  if (!in || !out || !outLen) return KBW_ERR_NULL;
  if (inLen <= 0 || outRoom <= 0) return KBW_ERR_LENGTH;
  *outLen = 0;
  int done = 0;
  while (done < inLen) {
    int group = inLen - done < 4 ? inLen - done : 4;
    if (outRoom < done + group) {
      *outLen = done;
      return KBW_ERR_ROOM;
    }
    for (int i = 0; i < group; ++i) {
      int k = done + i;
      out[k] = static_cast<unsigned char>(in[k] ^ static_cast<unsigned char>(kKey[k % 4]));
    }
    done += group;
    *outLen = done;
  }
  return KBW_OK;
}

int KBWBinToB64(const unsigned char *in, int inLen, char *out, int *outLen, int outRoom) {
  if (!in || !outLen || (!out && outRoom != 0)) return KBW_ERR_NULL;
  if (inLen <= 0 || outRoom < 0) return KBW_ERR_LENGTH;
  long needed = 4L * ((static_cast<long>(inLen) + 2) / 3);
  if (outRoom == 0 || outRoom < needed) {
    *outLen = static_cast<int>(needed);
    return KBW_ERR_ROOM;
  }
  // libcups writes a terminator, which our callers do not leave room for.
  std::string text(static_cast<size_t>(needed) + 1, '\0');
  httpEncode64_2(&text[0], static_cast<int>(text.size()), reinterpret_cast<const char *>(in), inLen);
  std::memcpy(out, text.data(), static_cast<size_t>(needed));
  *outLen = static_cast<int>(needed);
  return KBW_OK;
}

int KBWB64ToBin(const char *text, int textLen, unsigned char *out, int *outLen, int outRoom) {
  if (!text || !outLen || (!out && outRoom != 0)) return KBW_ERR_NULL;
  if (textLen <= 0 || outRoom < 0 || textLen % 4 != 0) return KBW_ERR_LENGTH;

  // Characters actually present: the text ends at its length or terminator.
  int len = 0;
  while (len < textLen && text[len] != '\0') ++len;

  int pads = 0;
  for (int j = len - 1; j >= 0 && text[j] == '='; --j) ++pads;
  long needed = static_cast<long>(textLen / 4) * 3 - pads;
  if (needed < 0) needed = 0;
  if (outRoom == 0 || outRoom < needed) {
    *outLen = static_cast<int>(needed);
    return KBW_ERR_ROOM;
  }

  // Validate first, so a bad text leaves the output untouched.
  {
    int count = 0;       // alphabet or "=" characters seen
    bool padSeen = false;
    for (int j = 0; j < len; ++j) {
      char c = text[j];
      if (isSpace(c)) continue;
      int pos = count % 4;
      if (c == '=') {
        if (pos < 2) return KBW_ERR_BADCHAR;
        padSeen = true;
      } else {
        if (!inAlphabet(c)) return KBW_ERR_BADCHAR;
        if (padSeen) return KBW_ERR_BADCHAR;  // data after padding
      }
      ++count;
    }
  }

  // The characters that carry data, as the scrambled form has them: a
  // last group of three keeps only its first byte and a last group of one
  // or two adds nothing, as the panels have always read it. libcups then
  // decodes the plain Base64.
  std::string clean;
  for (int j = 0; j < len; ++j) {
    if (!isSpace(text[j])) clean += text[j];
  }
  const size_t whole = clean.size() / 4 * 4;
  if (clean.size() - whole == 3) {
    clean.resize(whole + 2);
    clean += "==";
  } else {
    clean.resize(whole);
  }
  std::string bytes(clean.size() / 4 * 3 + 1, '\0');
  int n = static_cast<int>(bytes.size());
  httpDecode64_2(&bytes[0], &n, clean.c_str());
  if (n > outRoom) {  // cannot happen after the length check; kept whole groups
    n = outRoom / 3 * 3;
    std::memcpy(out, bytes.data(), static_cast<size_t>(n));
    *outLen = n;
    return KBW_ERR_ROOM;
  }
  std::memcpy(out, bytes.data(), static_cast<size_t>(n));
  *outLen = n;
  return KBW_OK;
}
