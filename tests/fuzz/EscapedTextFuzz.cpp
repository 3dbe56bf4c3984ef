// The escaped-text decoder: any text is decoded in place without reaching
// past its buffer and never grows; the panels' escaped form of any text
// decodes back to that text.
#include <cstring>
#include <memory>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Bytes(data, size);
  text = text.substr(0, text.find('\0'));

  // As it stands, in a buffer exactly its size, so any overrun is seen.
  std::unique_ptr<char[]> buf(new char[text.size() + 1]);
  std::memcpy(buf.get(), text.c_str(), text.size() + 1);
  numstrtochar(buf.get(), text.size() + 1);
  FUZZ_CHECK(std::strlen(buf.get()) <= text.size(), "the decoded text grew");
  if (text.empty() || text[0] != '/') FUZZ_CHECK(text == buf.get(), "a text without '/' changed");

  // The escaped form of the bytes: "/" and the decimal value of each byte.
  std::string escaped;
  for (unsigned char c : text) escaped += "/" + std::to_string(c);
  if (escaped.empty()) return 0;
  std::unique_ptr<char[]> enc(new char[escaped.size() + 1]);
  std::memcpy(enc.get(), escaped.c_str(), escaped.size() + 1);
  numstrtochar(enc.get(), escaped.size() + 1);
  FUZZ_CHECK(text == enc.get(), "an escaped text did not decode to its bytes");
  return 0;
}
