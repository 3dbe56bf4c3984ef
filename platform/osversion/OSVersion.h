#pragma once
// Operating-system version as the panels and prefilters see it.
//
// The suite's behaviour splits on the version of the desktop system it was
// designed for. Here the "kernel release" is a Darwin-style release text taken
// from ZOR_KERNEL_RELEASE (default "19.6.0", a system newer than 10.7 so the
// modern paths run). The version code is 0x1000 + 16 x (major - 4) + minor,
// each part masked to four bits, except that a major release of 20 or more
// answers 0x10FF (masking would otherwise wrap it back to 0x100x and send
// every newer system down the oldest paths). A release text that cannot be
// read or parsed gives 0x1000.
#include <cstdint>
#include <string>

#include "platform/core/Status.h"

namespace zor {
namespace osversion {

// Four-character selector code, 'sysv' -> 0x73797376, without relying on
// multi-character literals.
constexpr uint32_t FourCC(const char (&s)[5]) {
  return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
         (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}
constexpr uint32_t kSelectorSystemVersion = FourCC("sysv");  // version code, e.g. 0x10F6
constexpr uint32_t kSelectorMajor = FourCC("sys1");          // 10
constexpr uint32_t kSelectorMinor = FourCC("sys2");          // e.g. 15 for 0x10F6
constexpr uint32_t kSelectorBugFix = FourCC("sys3");         // e.g. 6 for 0x10F6

constexpr int32_t kUnreadableVersionCode = 0x1000;
constexpr const char* kDefaultKernelRelease = "19.6.0";

// The release text in use: the test override, else ZOR_KERNEL_RELEASE, else
// the default. At most 15 bytes are kept (the size of the system's field).
std::string KernelRelease();

// Pure rule, no cache: the version code of a release text.
int32_t VersionCodeFromRelease(const std::string& release);

// Cached version code (computed on first use, kept for the process).
int32_t VersionCode();

// Gestalt-like query. 'sysv' -> code; 'sys1' -> 10 x (bits 12-15) + bits 8-11;
// 'sys2' -> bits 4-7; 'sys3' -> bits 0-3. Answers noErr and sets *result, or
// kGestaltUndefSelector (result untouched) for any other selector, or
// kParamErr for a null result. It writes nothing to standard error: callers
// that must report an unknown selector do so themselves.
[[nodiscard]] OSStatus Gestalt(uint32_t selector, int32_t* result);

// Tests: force a release text (nullptr to go back to the environment) and
// drop the cached code so the next query recomputes it.
void SetKernelReleaseForTesting(const char* release);
void ResetVersionCacheForTesting();

}  // namespace osversion
}  // namespace zor
