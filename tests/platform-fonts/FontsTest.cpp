// Font presence and metrics against the fixture configuration: one bundled
// monospaced font under the names Times Roman, Courier and Nimbus Sans, a
// strong alias Helvetica -> Nimbus Sans and a weak one Geneva -> Nimbus Sans.

#include <gtest/gtest.h>

#include "platform/fonts/Fonts.h"

using namespace zor::fonts;

TEST(Fonts, PresenceByFamilyFullOrPostScriptNameOrStrongAlias) {
  struct Case {
    const char* name;
    bool present;
  } cases[] = {
      {"Times Roman", true},   // family
      {"Courier", true},       // family
      {"Times-Roman", true},   // PostScript name
      {"Helvetica", true},     // strong alias
      {"Geneva", false},       // weak alias only
      {"Albertus MT", false},  // unknown: the configuration has no fall-back
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FontIsPresent(c.name), c.present) << c.name;
}

TEST(Fonts, MeasuresUnhintedAdvancesAndLineHeight) {
  auto face = OpenFont("Courier", 72);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->family(), "Times Roman");  // the file's first family
  // DejaVu Sans Mono: every advance is 1233 of 2048 units; line height
  // (ascender - descender + gap) 2384 units.
  const TextExtent one = MeasureText(*face, "A");
  EXPECT_NEAR(one.width, 72.0 * 1233 / 2048, 1e-9);
  EXPECT_NEAR(one.height, 72.0 * 2384 / 2048, 1e-9);
  EXPECT_NEAR(MeasureText(*face, "SAMPLE").width, 6 * one.width, 1e-9);
  EXPECT_EQ(MeasureText(*face, "").width, 0.0);
  // Half the size, half the extent; a non-UTF-8 byte still counts.
  auto small = OpenFont("Helvetica", 36);
  ASSERT_TRUE(small);
  EXPECT_NEAR(MeasureText(*small, "AB").width, one.width, 1e-9);
  EXPECT_NEAR(MeasureText(*small, std::string("A\xE9", 2)).width, one.width, 1e-9);
  EXPECT_FALSE(OpenFont("Geneva", 12));
  EXPECT_FALSE(OpenFont("Courier", 0));
}

TEST(Fonts, LenientDecoding) {
  EXPECT_EQ(DecodeUTF8Lenient("A\xC3\xA9"), std::u32string(U"A\u00E9"));
  EXPECT_EQ(DecodeUTF8Lenient("\xE3\x81\x82"), std::u32string(U"\u3042"));
  EXPECT_EQ(DecodeUTF8Lenient(std::string("\xE9x", 2)), std::u32string(U"\u00E9x"));
  EXPECT_EQ(DecodeUTF8Lenient("\xC0\x80"), std::u32string(U"\u00C0\u0080"));  // overlong
}
