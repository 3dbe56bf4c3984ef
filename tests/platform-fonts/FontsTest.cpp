// Font presence and metrics against the fixture configuration: one bundled
// monospaced font under the names Times Roman, Courier and Nimbus Sans, a
// strong alias Helvetica -> Nimbus Sans and a weak one Geneva -> Nimbus Sans;
// DejaVu Serif in a regular and a bold face (the bold one listed first),
// with a strong alias Palatino -> DejaVu Serif.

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

std::string FileOf(const std::shared_ptr<Face>& face) {
  return face ? face->file().substr(face->file().rfind('/') + 1) : "<none>";
}

// The face is fontconfig's best match for the family and the style the name
// means, whatever face fontconfig happens to list first.
TEST(Fonts, FaceIsTheBestMatchForTheFamilyAndStyleTheNameMeans) {
  struct Case {
    const char* name;
    const char* file;  // "<none>": not present
  } cases[] = {
      {"DejaVu Serif", "DejaVuSerif.ttf"},              // family: its regular face
      {"Palatino", "DejaVuSerif.ttf"},                  // strong alias
      {"Palatino-Roman", "DejaVuSerif.ttf"},            // PostScript form: family and style
      {"Palatino Roman", "DejaVuSerif.ttf"},            // full-name form
      {"Palatino-Bold", "DejaVuSerif-Bold.ttf"},
      {"Palatino Bold", "DejaVuSerif-Bold.ttf"},
      {"Palatino-BoldItalic", "DejaVuSerif-Bold.ttf"},  // no italic face: the bold one
      {"DejaVu Serif Bold", "DejaVuSerif-Bold.ttf"},    // listed full name: that face
      {"DejaVuSerif-Bold", "DejaVuSerif-Bold.ttf"},     // listed PostScript name
      {"Times-Roman", "DejaVuSansMono.ttf"},
      {"Geneva-Bold", "<none>"},                        // weak alias only
      {"Palatino-Wide", "<none>"},                      // no style of that name
      {"Palatino Regular Text", "<none>"},              // a style word inside the name
      {"HeiseiMin-W3-90ms-RKSJ-H", "<none>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileOf(OpenFont(c.name, 12)), c.file) << c.name;
    EXPECT_EQ(FontIsPresent(c.name), std::string(c.file) != "<none>") << c.name;
  }
  // Regular and bold measure differently: the face decides the width.
  const double regular = MeasureText(*OpenFont("Palatino-Roman", 36), "Hello").width;
  const double bold = MeasureText(*OpenFont("Palatino-Bold", 36), "Hello").width;
  EXPECT_NEAR(regular, 97.40, 0.01);
  EXPECT_NEAR(bold, 108.28, 0.01);
}

// A name that is not present still measures in fontconfig's substitute.
TEST(Fonts, SubstituteForAMissingName) {
  EXPECT_FALSE(OpenFont("Geneva", 12));
  auto face = OpenFontOrSubstitute("Geneva", 12);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->requestedName(), "Geneva");
  EXPECT_GT(MeasureText(*face, "A").width, 0);
  EXPECT_EQ(FileOf(OpenFontOrSubstitute("Palatino-Bold", 12)), "DejaVuSerif-Bold.ttf");  // present: itself
  EXPECT_FALSE(OpenFontOrSubstitute("Geneva", 0));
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
