#include "KBWEncrypt.h"

#include <cstring>

void numstrtochar(char *text, size_t bufSize) {
  (void)bufSize;  // the decoded text is never longer than the input
  if (!text || text[0] != '/') return;
  size_t len = std::strlen(text);
  size_t r = 1;
  size_t w = 0;
  while (r < len) {
    size_t sep = r;
    while (sep < len && text[sep] != '/') ++sep;

    // A signed decimal number: leading white space and a sign allowed,
    // stopping at the first non-digit. Saturates instead of overflowing.
    size_t p = r;
    while (p < sep && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) ++p;
    bool neg = false;
    if (p < sep && (text[p] == '+' || text[p] == '-')) {
      neg = text[p] == '-';
      ++p;
    }
    long value = 0;
    while (p < sep && text[p] >= '0' && text[p] <= '9') {
      if (value < 100000) value = value * 10 + (text[p] - '0');
      ++p;
    }
    if (neg) value = -value;
    if (value >= 257) value = 256;

    text[w] = static_cast<char>(static_cast<unsigned char>(value & 0xFF));
    text[w + 1] = '\0';
    ++w;
    r = sep + 1;
  }
}
