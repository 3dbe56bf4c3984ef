#pragma once
// Companion libraries: parts of the platform layer that pull a heavy library
// (glib, ICU) are built as libraries of their own, installed beside the
// module that fronts them, and loaded only when first needed, so a process
// that never needs them (a panel that remembers no password, a field nobody
// types into) never maps them.

#include <string>

namespace zor {

// Loads the library named `library` from the folder of the library that
// holds `anchor` (any function of the caller's own library), else through
// the usual search (the program's run path), and answers the address of
// `symbol` in it, or nullptr with *error saying why. A loaded companion stays
// loaded for the life of the process.
void* LoadCompanionSymbol(const void* anchor, const char* library, const char* symbol, std::string* error);

}  // namespace zor
