/*
 * Keeps a registry of help books by name and a log of the calls made, all in process-wide
 * variables under one mutex. Registering checks the disk for the bundle's help folder and, on
 * noErr, stores the bundle path under the book's name; going to a page looks that path up, so a
 * registration has to succeed first. A forced answer replaces the disk checks but the call is
 * still logged.
 */
#include "platform/help/Help.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

namespace zor {
namespace help {
namespace {

std::mutex gMutex;
std::vector<Registration> gRegistrations;
std::vector<PageRequest> gRequests;
std::map<std::string, std::string> gBooks;  // book name -> bundle path
bool gForceRegister = false;
OSStatus gRegisterAnswer = noErr;
bool gForceGoto = false;
OSStatus gGotoAnswer = noErr;

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A page path must stay inside the book: no absolute path, no "..".
bool SafeRelative(const std::string& page) {
  if (page.empty() || page[0] == '/') return false;
  // Compares whole path parts, so "a/../b" is refused at its second part while "..a" passes.
  size_t start = 0;
  while (start <= page.size()) {
    size_t end = page.find('/', start);
    if (end == std::string::npos) end = page.size();
    if (page.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

OSStatus RegisterHelpBook(const std::string& bundlePath, const std::string& bookName) {
  std::lock_guard<std::mutex> lock(gMutex);
  OSStatus answer;
  // A forced answer skips the folder check, so a forced noErr stores even a bundle path that does
  // not exist.
  if (gForceRegister) {
    answer = gRegisterAnswer;
  } else if (bundlePath.empty() || !IsDirectory(bundlePath + "/Contents/Resources/Help")) {
    answer = kFileNotFound;
  } else {
    answer = noErr;
  }
  // A failed registration leaves an earlier one of the same name in place; a successful one
  // replaces its path.
  if (answer == noErr) gBooks[bookName] = bundlePath;
  gRegistrations.push_back(Registration{bundlePath, bookName, answer});
  return answer;
}

OSStatus GotoPage(const std::string& book, const std::string& page, const std::string& anchor) {
  std::lock_guard<std::mutex> lock(gMutex);
  OSStatus answer;
  if (gForceGoto) {
    answer = gGotoAnswer;
  } else {
    // A page is named from the book's folder (Resources/Help) or from the
    // bundle's Resources folder ("Help/index.htm", "SecureHelp/page.html").
    auto it = gBooks.find(book);
    bool found = false;
    if (it != gBooks.end() && SafeRelative(page)) {
      const std::string resources = it->second + "/Contents/Resources/";
      // The help folder is tried first, then Resources itself; folders do not count as pages.
      found = IsRegularFile(resources + "Help/" + page) || IsRegularFile(resources + page);
    }
    answer = found ? noErr : kFileNotFound;
  }
  gRequests.push_back(PageRequest{book, page, anchor, answer});
  return answer;
}

std::vector<Registration> Registrations() {
  std::lock_guard<std::mutex> lock(gMutex);
  // The copy is made under the lock, so the caller can read it while other threads register.
  return gRegistrations;
}

std::vector<PageRequest> PageRequests() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gRequests;
}

void SetRegisterAnswerForTesting(OSStatus answer, bool useNatural) {
  std::lock_guard<std::mutex> lock(gMutex);
  // With useNatural the stored answer is ignored.
  gForceRegister = !useNatural;
  gRegisterAnswer = answer;
}

void SetGotoAnswerForTesting(OSStatus answer, bool useNatural) {
  std::lock_guard<std::mutex> lock(gMutex);
  gForceGoto = !useNatural;
  gGotoAnswer = answer;
}

void ResetHelpForTesting() {
  std::lock_guard<std::mutex> lock(gMutex);
  gRegistrations.clear();
  gRequests.clear();
  gBooks.clear();
  gForceRegister = gForceGoto = false;
  gRegisterAnswer = gGotoAnswer = noErr;
}

}  // namespace help
}  // namespace zor
