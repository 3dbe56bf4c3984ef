#pragma once
#include <cstdint>

namespace zor {

// Status codes of the platform's calls, with the values the callers test.
using OSStatus = int32_t;
constexpr OSStatus noErr = 0;
constexpr OSStatus kFileNotFound = -43;    // bundle or resource not found
constexpr OSStatus kParamErr = -50;        // missing argument
constexpr OSStatus kMemFullErr = -108;     // a string could not be made
constexpr OSStatus kPMKeyNotFound = -30879; // print-settings key absent
constexpr OSStatus kIOErr = -36;           // a store could not be read or written

}  // namespace zor
