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

#include "platform/cups/Cups.h"
#include "platform/text/Text.h"

struct FilterJob;

// Converts UTF-8 into the job's printer encoding (Shift-JIS: per character into
// Shift-JIS X0213; a character without representation is dropped, the last
// character may be cut). The destination is zero-filled (limit bytes) and
// holds at most limit - 1 bytes. Answers the length, 0 for invalid UTF-8.
int ConvertUTF8ToEncoding(const FilterJob& job, const char* utf8, char* dest, int limit);
// (A WholeText edition converts the whole text at once into the printer's
// encoding: the text, or nothing when it does not fit or a character has no
// representation.)
// The same walk keeping UTF-8 (whole characters appended, byte limit).
int ConvertUTF8ToEncodingForUTF8(const char* utf8, char* dest, int limit);

// 1 when the whole text consists of allowed units (the empty text is valid).
int ValidateDada(const char* text, const ValidateDataScale* scale);
// 1 when the text is only ASCII blanks and full-width blanks (0x81 0x40,
// or U+3000 when the printer's texts are UTF-8);
// 1 for the empty text.
int IsAllSpace(const FilterJob& job, const char* text);

// The user argument into the job's StdUserName (the printer's encoding, or
// UTF-8 up to 765 bytes for a UTF-8 printer) and its login part into
// StdJBAUserName (first 32 bytes, or 96 for a UTF-8 printer), cut on
// character boundaries.
void ConvertStdUserName(FilterJob& job, const char* user);
// StdUserName: empty, invalid or all-blank -> "UnknownUser". A UTF-8
// printer: see InvalidateStdUserNameForUTF8 in TextConvert.cpp.
void InvalidateStdUserName(FilterJob& job);
// The title into StdDocumentName (UTF-8 for a UTF-8 printer).
void ConvertStdDocumentName(FilterJob& job, const char* title);
// The edition's byte cut of StdDocumentName (FilterEdition::docNameByteLimit),
// done by ConvertStdDocumentName.
void InvalidateStdDocumentName(FilterJob& job);
// A newly allocated (malloc) copy of the longest beginning of whole
// characters of text, read in `encoding`, that takes at most byteCount
// bytes in it; the whole text when it is not longer; "" when the text does
// not read in the encoding; null when memory runs out. The caller frees it.
char* CopyStringUpToByteCount(const char* text, int byteCount, zor::text::Encoding encoding);
// Fits StdDocumentName to the product type (option
// <prefix>PrintTypeProductTypeTicketKey) and fills PTStdDocumentName.
void InvalidateStdDocumentNameForProductType(FilterJob& job);

// Length of the longest beginning of text (at most maxBytes) that ends on a
// character boundary of the job's printer encoding.
int PrinterTextPrefixLength(const FilterJob& job, const char* text, int length, int maxBytes);
// Copies the longest such beginning of src (at most maxBytes) into dest.
void CopyPrinterTextPrefix(const FilterJob& job, char* dest, int destSize, const char* src, int maxBytes);
// Bytes of the longest beginning of a UTF-8 text that holds at most `units`
// UTF-16 units of whole characters (0 for invalid UTF-8).
int UTF8PrefixForUnits(const char* utf8, int units);

// Whether the PPD makes the printer a UTF-8 printer
// (FilterEdition::utf8PrinterAttribute is "UTF-8"); false without a PPD.
bool IsUTF8Printer(const FilterJob& job);
// Whether the printer's texts are UTF-8 (a UTF-8 edition or printer).
bool PrinterTextIsUTF8(const FilterJob& job);
