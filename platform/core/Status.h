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
constexpr OSStatus kWrPermErr = -61;        // writing not permitted (any-user preferences)
constexpr OSStatus kKeyNotFound = -1728;    // key absent from a table, dictionary or preferences
constexpr OSStatus kNotAFileErr = -1302;    // a folder, FIFO or device where a file was expected
constexpr OSStatus kFileTooBigErr = -1310;  // a file larger than its reader takes
constexpr OSStatus kBadFormatErr = -1704;   // malformed property list, strings table or bundle
constexpr OSStatus kGestaltUndefSelector = -5551; // unknown version selector
constexpr OSStatus kTextMalformedInput = -8739;    // input is not valid text in its encoding
constexpr OSStatus kTextUnmappable = -8738;        // a character the target encoding lacks
constexpr OSStatus kTextUnsupportedEncoding = -8737; // no converter for the encoding
constexpr OSStatus kHostNotFound = -65540;          // name lookup failed or found nothing
constexpr OSStatus kTimedOut = -65568;              // a lookup ran past its time limit

}  // namespace zor
