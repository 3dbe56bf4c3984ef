#include "platform/osversion/OSVersion.h"

#include <cstdlib>
#include <mutex>

namespace zor {
namespace osversion {
namespace {

// The system's release field holds 16 bytes with its terminator.
constexpr size_t kReleaseFieldSize = 16;

std::mutex gMutex;
bool gHaveOverride = false;
std::string gOverride;
bool gCached = false;
int32_t gCode = kUnreadableVersionCode;

// Leading decimal number of s from pos (digits only); -1 when none. Stops
// growing past a few digits so a silly release text cannot overflow.
long ParseNumber(const std::string& s, size_t* pos) {
  size_t i = *pos;
  long v = -1;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    if (v < 0) v = 0;
    if (v < 100000) v = v * 10 + (s[i] - '0');
    ++i;
  }
  *pos = i;
  return v;
}

std::string ReleaseLocked() {
  std::string r;
  if (gHaveOverride) {
    r = gOverride;
  } else {
    const char* env = std::getenv("ZOR_KERNEL_RELEASE");
    r = env ? env : kDefaultKernelRelease;
  }
  if (r.size() > kReleaseFieldSize - 1) r.resize(kReleaseFieldSize - 1);
  return r;
}

}  // namespace

std::string KernelRelease() {
  std::lock_guard<std::mutex> lock(gMutex);
  return ReleaseLocked();
}

int32_t VersionCodeFromRelease(const std::string& release) {
  int32_t code = kUnreadableVersionCode;
  size_t pos = 0;
  long major = ParseNumber(release, &pos);
  if (major <= 0) return code;  // no leading number: unreadable
  // Newer systems than the four-bit field can name all go down the newest
  // paths rather than wrapping back to the oldest ones.
  if (major >= 20) return 0x10FF;
  code += int32_t(((major - 4) * 16) & 0xF0);
  if (pos < release.size()) {
    ++pos;  // the separator after the major number
    long minor = ParseNumber(release, &pos);
    if (minor > 0) code += int32_t(minor & 0xF);
  }
  return code;
}

int32_t VersionCode() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gCached) {
    gCode = VersionCodeFromRelease(ReleaseLocked());
    gCached = true;
  }
  return gCode;
}

OSStatus Gestalt(uint32_t selector, int32_t* result) {
  if (!result) return kParamErr;
  int32_t code = VersionCode();
  switch (selector) {
    case kSelectorSystemVersion:
      *result = code;
      return noErr;
    case kSelectorMajor:
      *result = ((code >> 8) & 0xF) + 10 * ((code >> 12) & 0xF);
      return noErr;
    case kSelectorMinor:
      *result = (code >> 4) & 0xF;
      return noErr;
    case kSelectorBugFix:
      *result = code & 0xF;
      return noErr;
    default:
      return kGestaltUndefSelector;
  }
}

void SetKernelReleaseForTesting(const char* release) {
  std::lock_guard<std::mutex> lock(gMutex);
  gHaveOverride = release != nullptr;
  gOverride = release ? release : "";
}

void ResetVersionCacheForTesting() {
  std::lock_guard<std::mutex> lock(gMutex);
  gCached = false;
  gCode = kUnreadableVersionCode;
}

}  // namespace osversion
}  // namespace zor
