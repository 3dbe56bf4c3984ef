#pragma once
// Text encoding conversion and name validation of the prefilters. Job texts
// arrive in UTF-8; a Shift-JIS edition converts them character by character
// into Shift-JIS X0213 (backslash and tilde stay one ASCII byte each), cut at the
// destination's byte limit.

// Allowed byte ranges and double-byte ranges (first byte * 256 + second).
struct ValidateDataScale {
  int byteCount;
  struct { int low, high; } bytes[10];
  int wordCount;
  struct { int low, high; } words[10];
};

extern const ValidateDataScale userNameValidateDataScale;
extern const ValidateDataScale docuNameValidateDataScale;
extern const ValidateDataScale docuNameValidateDataScaleForProduct02;
extern const ValidateDataScale docuNameValidateDataScaleForProduct03;
extern const ValidateDataScale userNameValidateDataScaleForUTF8;
extern const ValidateDataScale docuNameValidateDataScaleForProduct03UTF8;

extern const char* const defaultUserName;  // "UnknownUser"

// Converts UTF-8 into the edition's printer encoding (Shift-JIS: per character into
// Shift-JIS X0213; a character without representation is dropped, the last
// character may be cut). The destination is zero-filled (limit bytes) and
// holds at most limit - 1 bytes. Answers the length, 0 for invalid UTF-8.
int ConvertUTF8ToEncoding(const char* utf8, char* dest, int limit);
// The same walk keeping UTF-8 (whole characters appended, byte limit).
int ConvertUTF8ToEncodingForUTF8(const char* utf8, char* dest, int limit);

// 1 when the whole text consists of allowed units (the empty text is valid).
int ValidateDada(const char* text, const ValidateDataScale* scale);
// 1 when the text is only ASCII blanks and full-width blanks (0x81 0x40);
// 1 for the empty text.
int IsAllSpace(const char* text);

// StdUserName: empty, invalid or all-blank -> "UnknownUser".
void InvalidateStdUserName();
// Fits StdDocumentName to the product type (option
// <prefix>PrintTypeProductTypeTicketKey) and fills PTStdDocumentName.
void InvalidateStdDocumentNameForProductType(int argc, char* argv[]);

// Length of the longest beginning of text (at most maxBytes) that ends on a
// character boundary of the edition's printer encoding.
int PrinterTextPrefixLength(const char* text, int length, int maxBytes);
