#include "KBWEncrypt.h"

#include <climits>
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

    // A signed decimal number as a long: leading white space and a sign
    // allowed, stopping at the first non-digit; a number beyond the range
    // of a long is held at its nearest end.
    size_t p = r;
    while (p < sep && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) ++p;
    bool neg = false;
    if (p < sep && (text[p] == '+' || text[p] == '-')) {
      neg = text[p] == '-';
      ++p;
    }
    // Magnitude up to LONG_MAX + 1, so that LONG_MIN itself is reachable.
    const unsigned long limit = static_cast<unsigned long>(LONG_MAX) + (neg ? 1UL : 0UL);
    unsigned long magnitude = 0;
    bool overflow = false;
    while (p < sep && text[p] >= '0' && text[p] <= '9') {
      unsigned long d = static_cast<unsigned long>(text[p] - '0');
      if (!overflow && magnitude > (limit - d) / 10) overflow = true;
      if (!overflow) magnitude = magnitude * 10 + d;
      ++p;
    }
    if (overflow) magnitude = limit;
    long value = neg ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    if (value >= 257) value = 256;

    text[w] = static_cast<char>(static_cast<unsigned char>(value & 0xFF));
    text[w + 1] = '\0';
    ++w;
    r = sep + 1;
  }
}
