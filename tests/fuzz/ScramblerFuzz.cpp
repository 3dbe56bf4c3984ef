// The scrambler and its Base64: any bytes scramble and encode within the
// room asked for and come back unchanged; any text given as Base64 decodes
// within the room the decoder asked for, or is refused.
#include <cstring>
#include <memory>
#include <vector>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "FuzzSupport.h"

namespace {

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

// Decodes text into a buffer exactly as large as the decoder asks for.
int Decode(const std::string& text, std::vector<unsigned char>* out) {
  int needed = 0;
  int rc = KBWB64ToBin(text.data(), static_cast<int>(text.size()), nullptr, &needed, 0);
  if (rc != KBW_ERR_ROOM) return rc;
  FUZZ_CHECK(needed >= 0 && static_cast<size_t>(needed) <= text.size(), "decoder asked for too much room");
  std::unique_ptr<unsigned char[]> buf(new unsigned char[needed > 0 ? needed : 1]);
  int len = -1;
  rc = KBWB64ToBin(text.data(), static_cast<int>(text.size()), buf.get(), &len, needed);
  if (rc == KBW_OK) {
    FUZZ_CHECK(len >= 0 && len <= needed, "decoded length outside the room");
    out->assign(buf.get(), buf.get() + len);
  }
  return rc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 1 << 16) return 0;
  const int n = static_cast<int>(size);

  // Scrambling twice gives the bytes back; a small room stops at its end.
  std::vector<unsigned char> once(size), twice(size);
  int len = 0;
  FUZZ_CHECK(KBWEncrypt(data, n, once.data(), &len, n) == KBW_OK && len == n, "scramble failed");
  FUZZ_CHECK(KBWEncrypt(once.data(), n, twice.data(), &len, n) == KBW_OK && len == n, "unscramble failed");
  FUZZ_CHECK(std::memcmp(twice.data(), data, size) == 0, "scrambling twice changed the bytes");
  const int small = data[0] % n;
  if (small > 0) {
    std::unique_ptr<unsigned char[]> cut(new unsigned char[small]);
    FUZZ_CHECK(KBWEncrypt(data, n, cut.get(), &len, small) == KBW_ERR_ROOM && len <= small,
               "a small room was not refused");
  }

  // Base64 of the scrambled bytes, in exactly the room asked for, decodes back.
  int needed = 0;
  FUZZ_CHECK(KBWBinToB64(once.data(), n, nullptr, &needed, 0) == KBW_ERR_ROOM, "no room query");
  FUZZ_CHECK(needed == 4 * ((n + 2) / 3), "wrong Base64 length");
  std::unique_ptr<char[]> b64(new char[needed]);
  FUZZ_CHECK(KBWBinToB64(once.data(), n, b64.get(), &len, needed) == KBW_OK && len == needed,
             "Base64 failed");
  std::string text(b64.get(), static_cast<size_t>(len));
  for (char c : text) FUZZ_CHECK(IsBase64Char(c), "a character outside the alphabet");
  std::vector<unsigned char> back;
  FUZZ_CHECK(Decode(text, &back) == KBW_OK, "own Base64 refused");
  FUZZ_CHECK(back == once, "Base64 did not come back");

  // The input itself as Base64 text (cut to whole groups of four).
  std::string any = fuzz::Bytes(data, size);
  any.resize(any.size() / 4 * 4);
  if (!any.empty()) Decode(any, &back);
  return 0;
}
