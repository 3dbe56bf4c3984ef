#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "platform/unicode/Unicode.h"

using namespace zor;
using namespace zor::text;

namespace {

std::string From(std::string_view utf8, Encoding e, OSStatus expect = noErr) {
  std::string out = "junk";
  EXPECT_EQ(expect, FromUTF8(utf8, e, &out)) << EncodingName(e);
  return out;
}

std::string To(std::string_view bytes, Encoding e, OSStatus expect = noErr) {
  std::string out = "junk";
  EXPECT_EQ(expect, ToUTF8(bytes, e, &out)) << EncodingName(e);
  return out;
}

const Encoding kShiftJIS[] = {Encoding::ShiftJISX0213, Encoding::ShiftJIS};

TEST(TextShiftJIS, BackslashAndTildeAreOneByteEach) {
  for (Encoding e : kShiftJIS) {
    EXPECT_EQ("Ab\\~c", From("Ab\\~c", e));
    EXPECT_EQ("Ab\\~c", To("Ab\\~c", e)) << "read back as backslash and tilde, not yen/overline";
    std::string one;
    ASSERT_EQ(noErr, EncodeCharacter(U'\\', e, &one));
    ASSERT_EQ(noErr, EncodeCharacter(U'~', e, &one));
    EXPECT_EQ("\\~", one);
  }
}

TEST(TextShiftJIS, KanaKanjiAndTrailBytesThatLookLikeASCII) {
  for (Encoding e : kShiftJIS) {
    SCOPED_TRACE(EncodingName(e));
    EXPECT_EQ("\xB1", From("\xEF\xBD\xB1", e));  // half-width katakana A
    EXPECT_EQ("\x8A\xBF\x8E\x9A", From("漢字", e));
    // 表 is 0x95 0x5C and ソ is 0x83 0x5C: the trail byte must not turn into
    // a backslash on the way back.
    EXPECT_EQ("\x95\x5C\x83\x5C", From("表ソ", e));
    EXPECT_EQ("表ソ\\", To("\x95\x5C\x83\x5C\x5C", e));
    EXPECT_EQ("aｱ漢", To("a\xB1\x8A\xBF", e));
  }
}

TEST(TextShiftJIS, PerCharacterConversionIsFlushed) {
  // The X0213 converter holds a kana back, waiting for a combining mark; a
  // character converted on its own must still come out.
  std::string out;
  ASSERT_EQ(noErr, EncodeCharacter(U'か', Encoding::ShiftJISX0213, &out));
  EXPECT_EQ("\x82\xA9", out);
  // Whole-text conversion combines か + U+309A into one X0213 character.
  EXPECT_EQ("\x82\xF5", From("か\u309A", Encoding::ShiftJISX0213));
  // Character by character the lone mark has no code and is dropped.
  out.clear();
  size_t dropped = 9;
  ASSERT_EQ(noErr, EncodeEachCharacter("か\u309Aa😀", Encoding::ShiftJISX0213, &out, &dropped));
  EXPECT_EQ("\x82\xA9" "a", out);
  EXPECT_EQ(2u, dropped);
}

TEST(TextConversion, MissingCharactersFailInsteadOfSubstituting) {
  struct Case {
    const char* utf8;
    Encoding enc;
  };
  const Case missing[] = {
      {"price 5€", Encoding::ISOLatin1},
      {"ğ", Encoding::ISOLatin1},
      {"漢", Encoding::WindowsLatin1},
      {"ő", Encoding::ISOLatin5},
      {"ğ", Encoding::ISOLatin2},
      {"😀", Encoding::ShiftJISX0213},
      {"😀", Encoding::ShiftJIS},
      {"ア€", Encoding::MacRoman},
  };
  for (const Case& c : missing) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ("", From(c.utf8, c.enc, kTextUnmappable));
    // Character by character, the missing one is dropped and counted.
    std::string each;
    size_t dropped = 0;
    EXPECT_EQ(noErr, EncodeEachCharacter(c.utf8, c.enc, &each, &dropped));
    EXPECT_EQ(1u, dropped);
  }
}

TEST(TextConversion, SingleByteEncodingsRoundTrip) {
  struct Case {
    const char* utf8;
    Encoding enc;
    const char* bytes;
  };
  const Case cases[] = {
      {"café", Encoding::ISOLatin1, "caf\xE9"},
      {"5€ “q”", Encoding::WindowsLatin1, "5\x80 \x93q\x94"},
      {"é™", Encoding::MacRoman, "\x8E\xAA"},
      {"łő", Encoding::ISOLatin2, "\xB3\xF5"},
      {"ğş", Encoding::ISOLatin5, "\xF0\xFE"},
      {"Ab\\~", Encoding::ISOLatin1, "Ab\\~"},
      {"", Encoding::ShiftJISX0213, ""},
      {"ü", Encoding::UTF8, "ü"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.bytes, From(c.utf8, c.enc));
    EXPECT_EQ(c.utf8, To(c.bytes, c.enc));
  }
  // Bytes a code page leaves undefined are not text.
  EXPECT_EQ("", To("a\x81", Encoding::WindowsLatin1, kTextMalformedInput));
  EXPECT_EQ("", To("a\x8A", Encoding::ShiftJISX0213, kTextMalformedInput));  // lead byte alone
  EXPECT_EQ("", To("\xFF\xFF", Encoding::ShiftJIS, kTextMalformedInput));
}

TEST(TextUTF8, StrictValidation) {
  const char* invalid[] = {
      "\x80",              // lone continuation byte
      "a\xC3",             // truncated sequence
      "\xE6\xBC",          // truncated three-byte sequence
      "\xC0\xAF",          // overlong slash
      "\xE0\x80\xAF",      // overlong
      "\xED\xA0\x80",      // surrogate half
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF5\x80\x80\x80",  // no such lead byte
      "\xFE",
  };
  for (const char* s : invalid) {
    SCOPED_TRACE(testing::PrintToString(std::string(s)));
    EXPECT_FALSE(IsValidUTF8(s));
    EXPECT_EQ(-1, UTF16Length(s));
    EXPECT_EQ("", From(s, Encoding::ShiftJISX0213, kTextMalformedInput));
    EXPECT_EQ("", From(s, Encoding::UTF8, kTextMalformedInput));
    std::string out;
    EXPECT_EQ(kTextMalformedInput, EncodeEachCharacter(s, Encoding::ISOLatin1, &out));
    EXPECT_TRUE(out.empty());
  }
  EXPECT_TRUE(IsValidUTF8(""));
  EXPECT_TRUE(IsValidUTF8("a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"));
}

TEST(TextUTF16, UnitCountsAndRoundTrip) {
  EXPECT_EQ(0, UTF16Length(""));
  EXPECT_EQ(3, UTF16Length("aé漢"));
  EXPECT_EQ(3, UTF16Length("a😀"));  // a surrogate pair counts two units

  std::u16string u;
  ASSERT_TRUE(UTF8ToUTF16("a😀", &u));
  EXPECT_EQ((std::u16string{u'a', 0xD83D, 0xDE00}), u);
  std::string back;
  ASSERT_TRUE(UTF16ToUTF8(u, &back));
  EXPECT_EQ("a😀", back);

  EXPECT_FALSE(UTF16ToUTF8(std::u16string{u'a', 0xD83D}, &back));
  EXPECT_FALSE(UTF16ToUTF8(std::u16string{0xDE00, u'a'}, &back));
  EXPECT_TRUE(back.empty());
  // A surrogate code point has no encoding anywhere, so unit-by-unit walks
  // drop both halves of a pair.
  std::string out;
  EXPECT_EQ(kTextUnmappable, EncodeCharacter(0xD83D, Encoding::UTF8, &out));
  EXPECT_EQ(kTextUnmappable, EncodeCharacter(0x110000, Encoding::ShiftJISX0213, &out));
  EXPECT_TRUE(out.empty());
}

TEST(TextWidth, ShiftJISDisplayWidth) {
  EXPECT_EQ(7, ShiftJISDisplayWidth("abc漢字"));
  EXPECT_EQ(0, ShiftJISDisplayWidth(""));
  EXPECT_EQ(2, ShiftJISDisplayWidth("\\~"));
  EXPECT_EQ(3, ShiftJISDisplayWidth("ｱｲｳ"));      // half-width kana: 1 each
  EXPECT_EQ(4, ShiftJISDisplayWidth("アイ"));       // full-width kana: 2 each
  EXPECT_EQ(2, ShiftJISDisplayWidth("é"));          // not in Shift-JIS at all
  EXPECT_EQ(2, ShiftJISDisplayWidth("😀"));
  EXPECT_EQ(-1, ShiftJISDisplayWidth("\xFF"));
  EXPECT_EQ(1, ShiftJISWidth(0xFF9F));
  EXPECT_EQ(2, ShiftJISWidth(0xFFA0));
}

TEST(TextICU, NFKC) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"ＡＢＣ１２３", "ABC123"},  // full-width Latin to ASCII
      {"ｱｲｳ", "アイウ"},          // half-width kana to full-width
      {"㍿", "株式会社"},          // compatibility form that grows
      {"e\u0301", "é"},            // composition
      {"", ""},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    std::string out = "junk";
    ASSERT_TRUE(NormalizeNFKC(c.in, &out)) << c.in;
    EXPECT_EQ(c.out, out);
  }
  std::string out = "junk";
  EXPECT_FALSE(NormalizeNFKC("\xC3", &out));
  EXPECT_TRUE(out.empty());
}

TEST(TextICU, ComposedCharacterBoundaries) {
  using V = std::vector<size_t>;
  EXPECT_EQ((V{0}), GraphemeBoundariesUTF16(u""));
  EXPECT_EQ((V{0, 1, 2, 3}), GraphemeBoundariesUTF16(u"abc"));
  EXPECT_EQ((V{0, 3, 4}), GraphemeBoundariesUTF16(u"e\u0301\u0323x"));  // two marks
  EXPECT_EQ((V{0, 2, 3}), GraphemeBoundariesUTF16(u"😀a"));
  EXPECT_EQ((V{0, 4}), GraphemeBoundariesUTF16(u"🇯🇵"));  // a flag is one

  V bytes;
  ASSERT_TRUE(GraphemeBoundariesUTF8("e\u0301x😀", &bytes));
  EXPECT_EQ((V{0, 3, 4, 8}), bytes);
  EXPECT_FALSE(GraphemeBoundariesUTF8("\xE6", &bytes));

  std::u16string s = u"ae\u0301😀";
  EXPECT_EQ(1u, ComposedSequenceLengthAt(s, 0));
  EXPECT_EQ(2u, ComposedSequenceLengthAt(s, 1));
  EXPECT_EQ(2u, ComposedSequenceLengthAt(s, 3));
  EXPECT_EQ(0u, ComposedSequenceLengthAt(s, 5));
}

TEST(TextUTF8, CutOnACharacterBoundary) {
  struct Case {
    const char* in;
    size_t limit;
    const char* out;
  };
  const Case cases[] = {
      {"a漢字", 3, "a"},  // 漢 would end at byte 4
      {"a漢字", 4, "a漢"},
      {"a漢字", 6, "a漢"},
      {"a漢字", 7, "a漢字"},
      {"a漢字", 100, "a漢字"},
      {"abc", 0, ""},
      {"a😀", 4, "a"},
      {"é", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.out, CutUTF8(c.in, c.limit)) << c.in << " / " << c.limit;
    EXPECT_EQ(std::string(c.out).size(), UTF8PrefixLength(c.in, c.limit));
  }
}

TEST(TextUTF8, LenientReadingTakesAStrayByteAsLatin1) {
  struct Case {
    std::string in;
    std::u32string chars;
  };
  const Case cases[] = {
      {"a\xC3\xA9\xF0\x9F\x98\x80", U"a\u00E9\U0001F600"},
      {"\xE9" "x", U"\u00E9x"},                             // Latin-1 byte
      {"\xC0\x80", U"\u00C0\u0080"},                    // overlong: two bytes
      {"\xE0\x80\xAF", U"\u00E0\u0080\u00AF"},          // overlong three-byte form
      {"\xED\xA0\x80", U"\u00ED\u00A0\u0080"},          // surrogate half
      {"\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},  // above U+10FFFF
      {"\xE6\xBC", U"\u00E6\u00BC"},                    // cut sequence
      {"\x80" "a", U"\u0080a"},                             // stray continuation byte
      {"", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(c.chars, DecodeUTF8Lenient(c.in));
    EXPECT_EQ(c.chars.size(), LenientUTF8Length(c.in));
    size_t bytes = 0;
    for (size_t i = 0; i < c.in.size(); i += LenientUTF8At(c.in, i).length) bytes = i + LenientUTF8At(c.in, i).length;
    EXPECT_EQ(c.in.size(), bytes);
  }
}

TEST(TextUTF8, LengthWithoutACutTail) {
  struct Case {
    std::string in;
    size_t length;
  };
  const Case cases[] = {
      {"ab", 2},
      {"a\xE6\xBC\xA2", 4},   // whole
      {"a\xE6\xBC", 1},        // three-byte character cut after two
      {"a\xF0\x9F\x98", 1},    // four-byte character cut after three
      {"a\xC3", 1},
      {"a\xC3\xA9", 3},
      {"\x80\x80\x80\x80\x80", 5},  // no lead within the last four bytes
      {"a\xF8", 1},             // any other lead announces four bytes
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.length, UTF8LengthWithoutCutTail(c.in)) << testing::PrintToString(c.in);
  }
}

TEST(TextUTF16, BytesInEitherOrder) {
  std::u32string out;
  ASSERT_TRUE(DecodeUTF16(std::string("a\0=\xD8\x00\xDE", 6), false, &out));
  EXPECT_EQ(U"a\U0001F600", out);
  ASSERT_TRUE(DecodeUTF16(std::string("\0a\xD8=\xDE\x00", 6), true, &out));
  EXPECT_EQ(U"a\U0001F600", out);
  EXPECT_FALSE(DecodeUTF16(std::string("a\0b", 3), false, &out));              // odd length
  EXPECT_FALSE(DecodeUTF16(std::string("=\xD8", 2), false, &out));             // high half last
  EXPECT_FALSE(DecodeUTF16(std::string("\x00\xDE" "a\0", 4), false, &out));      // low half alone
  EXPECT_FALSE(DecodeUTF16(std::string("=\xD8" "a\0", 4), false, &out));         // high half, no low
  EXPECT_TRUE(out.empty());
}

}  // namespace
