#pragma once
// Job texts placed into PostScript. A text from the job must not end the
// PostScript it stands in (and with it the printer language: a universal
// exit followed by "@PJL" lines would run as commands), so every such text
// is written as a well-formed PostScript string or name, or as a number list.
#include <string>

// A stored text that should be a finished PostScript string: "(...)" keeps
// its content (escapes read), "<...>" its hexadecimal digits, anything else
// is taken as the string's bytes. The answer is a literal string in which
// parentheses and backslashes are escaped and control bytes (0x00-0x1F,
// 0x7F) are octal escapes, or a hexadecimal string; nothing follows its
// closing bracket. Other bytes ("%" and bytes from 0x80 up) stand as they are.
std::string PostScriptString(const char* stored);

// A PostScript name: only the characters a name may hold (0x21-0x7E without
// the delimiters ( ) < > [ ] { } / %); others are left out.
std::string PostScriptName(const char* text);

// Only the digits, blanks and signs of a text (a list of numbers).
std::string PostScriptNumbers(const char* text);
