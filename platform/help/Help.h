#pragma once
// Help books: registration and opening a page.
//
// There is no help viewer here; both calls are recorded so tests (and the
// dialog host) can see what was asked. Registering a bundle's help book
// answers noErr when the bundle has a Resources/Help folder, kFileNotFound
// (-43) when the bundle or that folder is missing; a test can force any
// answer. Going to a page answers noErr when the book is registered and the
// page exists in it (page named from the book folder Resources/Help, or from
// Resources), kFileNotFound otherwise, unless a forced answer is set.
#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace zor {
namespace help {

struct Registration {
  std::string bundlePath;  // the bundle directory (<name>.plugin)
  std::string bookName;    // the book's name (may be empty)
  OSStatus answer = noErr;
};

struct PageRequest {
  std::string book;
  std::string page;    // path inside the bundle's Resources, e.g. "Help/index.htm"
  std::string anchor;  // may be empty
  OSStatus answer = noErr;
};

// Registers the help book of the bundle at bundlePath under bookName.
[[nodiscard]] OSStatus RegisterHelpBook(const std::string& bundlePath, const std::string& bookName);

// Opens page (and anchor) of the registered book named book.
[[nodiscard]] OSStatus GotoPage(const std::string& book, const std::string& page, const std::string& anchor);

// Recorded calls, oldest first (failed ones included).
std::vector<Registration> Registrations();
std::vector<PageRequest> PageRequests();

// Tests: force the answer of every later call (useNatural restores the
// natural answer), and forget everything recorded and registered.
void SetRegisterAnswerForTesting(OSStatus answer, bool useNatural = false);
void SetGotoAnswerForTesting(OSStatus answer, bool useNatural = false);
void ResetHelpForTesting();

}  // namespace help
}  // namespace zor
