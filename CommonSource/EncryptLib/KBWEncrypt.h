// Password scrambler and escaped-text decoder shared by the dialog
// plug-ins and the prefilters.
//
// A scrambled value is the text's bytes XOR-ed with the four-byte build key
// (byte k with key byte k mod 4) and then Base64-encoded (RFC 4648, "="
// padding, no line breaks). The prefilters pass it on unchanged.
//
// An escaped text is "/" followed by the decimal value of each byte, for
// every byte of the text ("a,b" -> "/97/44/98"); numstrtochar() turns it
// back into the bytes, in place.
#pragma once

#include <cstddef>

// Result codes of the scrambler functions.
enum {
  KBW_OK = 0,
  KBW_ERR_NULL = -1,      // a required pointer is missing
  KBW_ERR_LENGTH = -2,    // a length is 0, negative, or not a Base64 length
  KBW_ERR_ROOM = -3,      // the output room is too small
  KBW_ERR_BADCHAR = -4    // Base64 text holds a character outside the alphabet
};

// XOR-scrambles inLen bytes into out. On success *outLen = inLen. When the
// room runs out, *outLen holds the bytes done so far and the answer is -3.
int KBWEncrypt(const unsigned char *in, int inLen, unsigned char *out, int *outLen, int outRoom);

// Base64 of inLen bytes into out (no terminator written). With room 0 (out
// may then be null) or too small, answers -3 and stores the needed length.
int KBWBinToB64(const unsigned char *in, int inLen, char *out, int *outLen, int outRoom);

// Decodes Base64 text of textLen characters (a multiple of 4) into out.
// White space between characters is skipped; any other character outside
// the alphabet, or "=" anywhere but in the padding, answers -4.
int KBWB64ToBin(const char *text, int textLen, unsigned char *out, int *outLen, int outRoom);

// Decodes an escaped text in place. A text not beginning with "/" is left
// unchanged. Each number n yields the byte (n >= 257 ? 256 : n) & 0xFF.
// bufSize is the size of the buffer holding text; the result is never
// longer than the input.
void numstrtochar(char *text, size_t bufSize);
