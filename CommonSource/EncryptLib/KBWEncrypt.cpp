#include "KBWEncrypt.h"

#include <cstring>

#ifndef ZOR_SCRAMBLE_KEY
#error "ZOR_SCRAMBLE_KEY must be defined by the build"
#endif

namespace {

constexpr char kKey[] = ZOR_SCRAMBLE_KEY;
static_assert(sizeof(kKey) == 5, "the scramble key has four characters");

constexpr char kB64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr unsigned char kInvalid = 255;

struct DecodeTable {
  unsigned char v[256];
  constexpr DecodeTable() : v() {
    for (int i = 0; i < 256; ++i) v[i] = kInvalid;
    for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kB64Alphabet[i])] = static_cast<unsigned char>(i);
  }
};
constexpr DecodeTable kDecode;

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
  int o = 0;
  int i = 0;
  for (; i + 3 <= inLen; i += 3) {
    unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8) | in[i + 2];
    out[o++] = kB64Alphabet[(v >> 18) & 63];
    out[o++] = kB64Alphabet[(v >> 12) & 63];
    out[o++] = kB64Alphabet[(v >> 6) & 63];
    out[o++] = kB64Alphabet[v & 63];
  }
  int rest = inLen - i;
  if (rest == 1) {
    unsigned v = unsigned(in[i]) << 16;
    out[o++] = kB64Alphabet[(v >> 18) & 63];
    out[o++] = kB64Alphabet[(v >> 12) & 63];
    out[o++] = '=';
    out[o++] = '=';
  } else if (rest == 2) {
    unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8);
    out[o++] = kB64Alphabet[(v >> 18) & 63];
    out[o++] = kB64Alphabet[(v >> 12) & 63];
    out[o++] = kB64Alphabet[(v >> 6) & 63];
    out[o++] = '=';
  }
  *outLen = o;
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
        if (kDecode.v[static_cast<unsigned char>(c)] == kInvalid) return KBW_ERR_BADCHAR;
        if (padSeen) return KBW_ERR_BADCHAR;  // data after padding
      }
      ++count;
    }
  }

  int p = 0;
  auto next = [&](char &c) -> bool {
    while (p < len && isSpace(text[p])) ++p;
    if (p >= len) return false;
    c = text[p++];
    return true;
  };

  int o = 0;
  for (;;) {
    char c[4];
    if (!next(c[0])) break;
    if (!next(c[1])) break;  // a lone character adds nothing
    bool have3 = next(c[2]);
    if (!have3) break;
    bool have4 = (c[2] != '=') && next(c[3]);
    unsigned v0 = kDecode.v[static_cast<unsigned char>(c[0])];
    unsigned v1 = kDecode.v[static_cast<unsigned char>(c[1])];
    if (c[2] == '=' || !have4) {
      if (o + 1 > outRoom) { *outLen = o; return KBW_ERR_ROOM; }
      out[o++] = static_cast<unsigned char>((v0 << 2) | (v1 >> 4));
      break;
    }
    unsigned v2 = kDecode.v[static_cast<unsigned char>(c[2])];
    if (c[3] == '=') {
      if (o + 2 > outRoom) { *outLen = o; return KBW_ERR_ROOM; }
      out[o++] = static_cast<unsigned char>((v0 << 2) | (v1 >> 4));
      out[o++] = static_cast<unsigned char>(((v1 & 15) << 4) | (v2 >> 2));
      break;
    }
    unsigned v3 = kDecode.v[static_cast<unsigned char>(c[3])];
    if (o + 3 > outRoom) { *outLen = o; return KBW_ERR_ROOM; }
    out[o++] = static_cast<unsigned char>((v0 << 2) | (v1 >> 4));
    out[o++] = static_cast<unsigned char>(((v1 & 15) << 4) | (v2 >> 2));
    out[o++] = static_cast<unsigned char>(((v2 & 3) << 6) | v3);
  }
  *outLen = o;
  return KBW_OK;
}
