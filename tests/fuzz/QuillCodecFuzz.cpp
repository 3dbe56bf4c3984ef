// The QuillMark line's stored text forms: any text is decoded from its
// escaped and its scrambled form without reaching past a buffer, and any
// text the panels write in either form reads back as that text, as far as
// the printer's encoding holds it.
// The first byte of the input picks the printer's encoding, the rest is the
// text.
#include "CommonSource/KBWLib/KbwUtilities.h"
#include "FuzzSupport.h"

using namespace kbwlib;

namespace {

const Encoding kEncodings[] = {Encoding::UTF8, Encoding::ShiftJISX0213, Encoding::ISOLatin1,
                               Encoding::WindowsLatin1};

// Bytes of the text in the encoding; false when it cannot hold it.
bool Bytes(const std::string& text, Encoding e, std::string* out) {
  return zor::text::FromUTF8(text, e, out) == zor::noErr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const Encoding e = kEncodings[data[0] % 4];
  const std::string text = fuzz::Bytes(data + 1, size - 1);

  // Any text as it arrives in the print settings.
  std::optional<std::string> decoded = CopyDecodedString(text, e);
  if (text.empty() || text[0] != '/') FUZZ_CHECK(decoded && *decoded == text, "a text without '/' changed");
  else if (decoded) FUZZ_CHECK(zor::text::IsValidUTF8(*decoded), "a decoded text is not UTF-8");
  std::optional<std::string> unscrambled = CreateDecryptedString(text, e);
  if (unscrambled) FUZZ_CHECK(zor::text::IsValidUTF8(*unscrambled), "an unscrambled text is not UTF-8");

  // The text as a panel writes it. It reads back as the text the printer's
  // encoding holds: in Shift-JIS the yen sign and the backslash are one byte,
  // which reads back as the backslash (the overline and the tilde alike).
  std::string bytes, held;
  const bool holds = zor::text::IsValidUTF8(text) && Bytes(text, e, &bytes);
  const bool readable = holds && zor::text::ToUTF8(bytes, e, &held) == zor::noErr;
  std::optional<std::string> escaped = CopyEncodedString(text, e);
  FUZZ_CHECK(!escaped || holds, "a text the encoding cannot hold was escaped");
  if (escaped) {
    FUZZ_CHECK(escaped->size() <= 1027, "an escaped text is longer than 1027");
    // Whole (not cut at the length limit) and without a NUL byte, the
    // escaped form reads back as the text.
    size_t elements = 0;
    for (char c : *escaped) elements += c == '/';
    const bool whole = (*escaped)[0] != '/' || elements == bytes.size();
    if (readable && whole && bytes.find('\0') == std::string::npos) {
      std::optional<std::string> back = CopyDecodedString(*escaped, e);
      FUZZ_CHECK(back && *back == held, "an escaped text did not decode to itself");
    }
  }
  std::optional<std::string> scrambled = CreateEncryptedString(text, e);
  FUZZ_CHECK(!scrambled || holds, "a text the encoding cannot hold was scrambled");
  if (scrambled) {
    FUZZ_CHECK(scrambled->size() <= 255, "a scrambled text is longer than 255");
    if (!readable) return 0;
    std::optional<std::string> back = CreateDecryptedString(*scrambled, e);
    FUZZ_CHECK(back && *back == held, "a scrambled text did not unscramble to itself");
  }
  return 0;
}
