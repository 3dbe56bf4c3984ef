/*
 * Exercises an XOR scrambler, a Base64 encoder and decoder, and an in-place decoder for text
 * written as slashes and numbers. String helpers wrap the buffers and lengths so that the value
 * tests can chain calls; the error tests call the routines directly to see the return code and the
 * reported length. The tests share no state but the constant key.
 */
#include "CommonSource/EncryptLib/KBWEncrypt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kKey = ZOR_SCRAMBLE_KEY;

// The text must not be empty: length 0 is answered with -2 and fails the expectation. XOR keeps
// the length, so a buffer of the input's size is enough.
std::string scramble(const std::string &s) {
  std::vector<unsigned char> out(s.size());
  int n = 0;
  EXPECT_EQ(0, KBWEncrypt(reinterpret_cast<const unsigned char *>(s.data()), int(s.size()), out.data(), &n,
                          int(out.size())));
  return std::string(out.begin(), out.begin() + n);
}

// 512 characters hold the encoding of at most 384 bytes (128 groups of three). The longest text
// used here, 256 bytes, needs 344.
std::string b64(const std::string &s) {
  char out[512];
  int n = 0;
  EXPECT_EQ(0, KBWBinToB64(reinterpret_cast<const unsigned char *>(s.data()), int(s.size()), out, &n, 512));
  return std::string(out, n);
}

// A failed decode comes back as an empty string, so a caller that wants to know why passes rc.
std::string unb64(const std::string &s, int *rc = nullptr) {
  unsigned char out[512];
  int n = 0;
  int r = KBWB64ToBin(s.c_str(), int(s.size()), out, &n, 512);
  if (rc) *rc = r;
  return r == 0 ? std::string(reinterpret_cast<char *>(out), n) : std::string();
}

// numstrtochar rewrites its argument in place, hence the writable copy with its terminator. The
// result is read as a C string, so a decoded byte 0 cuts off whatever follows it.
std::string decode(std::string s) {
  std::vector<char> buf(s.begin(), s.end());
  buf.push_back('\0');
  numstrtochar(buf.data(), buf.size());
  return std::string(buf.data());
}

TEST(KBWEncrypt, XorsWithKeyByIndexModFour) {
  // The loop indexes the key by k % 4, so a wrong length has to stop the test here. With seven
  // characters the key starts again at index 4: the second 'e' meets kKey[0].
  ASSERT_EQ(4u, kKey.size());
  std::string in = "secret1";
  std::string out = scramble(in);
  ASSERT_EQ(in.size(), out.size());
  for (size_t k = 0; k < in.size(); ++k) EXPECT_EQ(char(in[k] ^ kKey[k % 4]), out[k]) << k;
  EXPECT_EQ(in, scramble(out));  // XOR twice gives the text back
}

TEST(KBWEncrypt, ErrorCodes) {
  unsigned char in[5] = {1, 2, 3, 4, 5}, out[8];
  int n = 77;
  EXPECT_EQ(-1, KBWEncrypt(nullptr, 5, out, &n, 8));
  EXPECT_EQ(-1, KBWEncrypt(in, 5, nullptr, &n, 8));
  EXPECT_EQ(-1, KBWEncrypt(in, 5, out, nullptr, 8));
  EXPECT_EQ(-2, KBWEncrypt(in, 0, out, &n, 8));
  EXPECT_EQ(-2, KBWEncrypt(in, -1, out, &n, 8));
  EXPECT_EQ(-2, KBWEncrypt(in, 5, out, &n, 0));
  // One byte short gives -3 and leaves 4 in n, not the 5 bytes needed, unlike the Base64 routines,
  // which report the required size.
  EXPECT_EQ(-3, KBWEncrypt(in, 5, out, &n, 4));
  EXPECT_EQ(4, n);
  EXPECT_EQ(0, KBWEncrypt(in, 5, out, &n, 5));
  EXPECT_EQ(5, n);
}

TEST(KBWBinToB64, EncodesWithPadding) {
  EXPECT_EQ("TWFu", b64("Man"));
  EXPECT_EQ("TWE=", b64("Ma"));
  EXPECT_EQ("TQ==", b64("M"));
  EXPECT_EQ("aGVsbG8=", b64("hello"));
}

TEST(KBWBinToB64, ErrorCodes) {
  unsigned char in[5] = {1, 2, 3, 4, 5};
  char out[8];
  int n = 0;
  EXPECT_EQ(-1, KBWBinToB64(nullptr, 5, out, &n, 8));
  EXPECT_EQ(-1, KBWBinToB64(in, 5, out, nullptr, 8));
  EXPECT_EQ(-1, KBWBinToB64(in, 5, nullptr, &n, 8));
  EXPECT_EQ(-2, KBWBinToB64(in, 0, out, &n, 8));
  EXPECT_EQ(-2, KBWBinToB64(in, 5, out, &n, -1));
  // With capacity 0 a null output is a size query and not an error -1: five bytes make two groups,
  // so n becomes 8. Exactly 8 is then enough, as no terminator is written.
  EXPECT_EQ(-3, KBWBinToB64(in, 5, nullptr, &n, 0));
  EXPECT_EQ(8, n);
  EXPECT_EQ(-3, KBWBinToB64(in, 5, out, &n, 7));
  EXPECT_EQ(0, KBWBinToB64(in, 5, out, &n, 8));
  EXPECT_EQ(8, n);
  EXPECT_EQ('=', out[7]);
}

TEST(KBWB64ToBin, DecodesAndRoundTrips) {
  EXPECT_EQ("Man", unb64("TWFu"));
  EXPECT_EQ("Ma", unb64("TWE="));
  EXPECT_EQ("M", unb64("TQ=="));
  EXPECT_EQ("hello", unb64("aGVs  bG8=  "));  // white space is skipped
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(char(i));
  EXPECT_EQ(all, unb64(b64(all)));
  EXPECT_EQ("pass-word", scramble(unb64(b64(scramble("pass-word")))));
}

TEST(KBWB64ToBin, RejectsCharactersOutsideTheAlphabet) {
  // Padding counts as a wrong character unless it ends the text, and the URL-safe '-' and '_' are
  // refused. Six characters fail earlier, with -2, as they form no whole groups of four.
  struct Case { const char *text; int rc; } cases[] = {
      {"TW!u", -4}, {"TWF\x80", -4}, {"T=Fu", -4}, {"==Fu", -4}, {"TQ==TWFu", -4}, {"TW-_", -4},
      {"abcdef", -2}, {"", -2},
  };
  for (const auto &c : cases) {
    int rc = 0;
    unb64(c.text, &rc);
    EXPECT_EQ(c.rc, rc) << c.text;
  }
  unsigned char out[8];
  int n = 0;
  EXPECT_EQ(-1, KBWB64ToBin(nullptr, 4, out, &n, 8));
  EXPECT_EQ(-3, KBWB64ToBin("TWE=", 4, nullptr, &n, 0));
  EXPECT_EQ(2, n);
  EXPECT_EQ(-3, KBWB64ToBin("TWFu", 4, out, &n, 2));
  EXPECT_EQ(3, n);
}

TEST(NumStrToChar, DecodesEscapedTexts) {
  // A slash in the text is itself written as /47. Negative numbers keep their low byte, so -3
  // gives 256 - 3 = 0xFD.
  struct Case { const char *in; std::string out; } cases[] = {
      {"/97/44/98", "a,b"},
      {"/105/116/39/115", "it's"},
      {"/47/120", "/x"},
      {"/195/169", "\xC3\xA9"},
      {"/-3", "\xFD"},
      {"/300/65", ""},  // 256 and above give the byte 0, which ends the text
      {"/ 65/+66", "AB"},
      {"plain, text", "plain, text"},
      {"", ""},
      {"/", "/"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.out, decode(c.in)) << c.in;
}

// The expected bytes need a 64-bit long: with 32 bits, -9999999999 would be held at the smallest
// long and give byte 0 instead of 1.
TEST(NumStrToChar, NumbersAreReadAsSignedLongs) {
  // The low byte of the number read as a signed long; beyond its range the
  // number is held at the nearest end (whose low byte is 0xFF or 0x00).
  struct Case { const char *in; std::string out; } cases[] = {
      {"/99999999999999999999999", ""},
      {"/-255", "\x01"},
      {"/-9999999999", "\x01"},              // -0x2540BE3FF
      {"/-4294967041", "\xFF"},              // -(2^32 - 255)
      {"/-9223372036854775808/65", ""},      // the smallest long: byte 0
      {"/-99999999999999999999999/65", ""},  // held at the smallest long
  };
  for (const auto &c : cases) EXPECT_EQ(c.out, decode(c.in)) << c.in;
}

}  // namespace
