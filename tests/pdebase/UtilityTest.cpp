// Free utility functions: version codes, widths, conversions, clock texts,
// PPD attribute lookup and resource names.
#include "TestSupport.h"

#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"

namespace {

using zor::osversion::FourCC;

class UtilityTest : public PDEBaseTest {
 protected:
  // Undoes the pretended zone and time before the base cleanup, since both are process-wide.
  void TearDown() override {
    zor::wallclock::SetTimeZoneForTesting(nullptr);
    zor::wallclock::SetNowForTesting(NAN, true);
    PDEBaseTest::TearDown();
  }
  // The zone has to be set first, because FromLocalDate turns local noon into a moment using the
  // zone in force.
  static void Zone(const char *tz, int y, int mo, int d) {
    zor::wallclock::SetTimeZoneForTesting(tz);
    zor::wallclock::SetNowForTesting(zor::wallclock::FromLocalDate(y, mo, d, 12, 0, 0));
  }
};

TEST_F(UtilityTest, VersionCodes) {
  struct Case {
    const char *release;
    // The kernel's major number less four is the system's minor version, and the kernel's second
    // number is the patch. So 11.4.2 becomes 10.7.4, packed by digits as 0x1074; the kernel's
    // third number is not used.
    int32_t sysv, sys1, sys2, sys3;
  } cases[] = {
      {"10.8.0", 0x1068, 10, 6, 8},
      {"11.4.2", 0x1074, 10, 7, 4},
      {"13.0.0", 0x1090, 10, 9, 0},
  };
  for (const auto &c : cases) {
    SetRelease(c.release);
    int32_t v = 0;
    EXPECT_EQ(0, pt::Gestalt_ALT(FourCC("sysv"), &v));
    EXPECT_EQ(c.sysv, v) << c.release;
    EXPECT_EQ(0, pt::Gestalt_ALT(FourCC("sys1"), &v));
    EXPECT_EQ(c.sys1, v);
    EXPECT_EQ(0, pt::Gestalt_ALT(FourCC("sys2"), &v));
    EXPECT_EQ(c.sys2, v);
    EXPECT_EQ(0, pt::Gestalt_ALT(FourCC("sys3"), &v));
    EXPECT_EQ(c.sys3, v);
  }
  zor::logging::ClearCapturedLogs();
  // Keeps the expected message out of the test output; it is still captured for the check below.
  zor::logging::SetStandardErrorEnabled(false);
  int32_t untouched = 77;
  EXPECT_EQ(-1, pt::Gestalt_ALT(FourCC("abcd"), &untouched));
  // An unknown selector leaves the caller's variable alone.
  EXPECT_EQ(77, untouched);
  zor::logging::SetStandardErrorEnabled(true);
  ASSERT_FALSE(zor::logging::CapturedStandardError().empty());
  // The selector is printed as the hexadecimal codes of its four characters, a being 61.
  EXPECT_EQ("Gestalt_ALT : selector '61626364' not supported.", zor::logging::CapturedStandardError().back());
}

TEST_F(UtilityTest, DisplayWidths) {
  // Three narrow letters count 1 each and two wide characters 2 each, which makes 7.
  EXPECT_EQ(7, pt::GetStringLength("abc\xE6\xBC\xA2\xE5\xAD\x97"));   // three letters, two kanji
  EXPECT_EQ(1, pt::GetStringLength("\xEF\xBD\xB1"));                  // half-width katakana
  EXPECT_EQ(0, pt::GetStringLength(""));
  EXPECT_EQ(1, pt::GetUTF8StringLength("\xC3\xA9"));                  // below U+0100
  EXPECT_EQ(2, pt::GetUTF8StringLength("\xE6\xBC\xA2"));
  EXPECT_EQ(4, pt::GetUTF8StringLength("\xF0\x9F\x98\x80"));          // a surrogate pair
  // A lone lead byte is broken UTF-8 and measures 0, the same as null.
  EXPECT_EQ(0, pt::GetUTF8StringLength("\xC3"));
  EXPECT_EQ(0, pt::GetUTF8StringLength(nullptr));
  EXPECT_EQ("abc", pt::GetShortenString("abcde", 3));
  // The limit counts display columns, not bytes: this three-byte character fits in 2 columns, and
  // with only 1 it is dropped whole, not split.
  EXPECT_EQ("\xE6\xBC\xA2", pt::GetShortenString("\xE6\xBC\xA2" "a", 2));
  EXPECT_EQ("", pt::GetShortenString("\xE6\xBC\xA2", 1));
  EXPECT_EQ("", pt::GetShortenString("", 5));
}

TEST_F(UtilityTest, NumberAndTextConversions) {
  struct Case {
    // The value counts tenths, so 127 reads 12.7 and one decimal is always shown.
    int32_t value;
    const char *text;
  } cases[] = {{5, "0.5"}, {50, "5.0"}, {127, "12.7"}, {0, "0.0"}, {-15, "-1.5"}};
  for (const auto &c : cases) {
    char buffer[16];
    pt::ConvertIntToFloatStr(&c.value, buffer, sizeof buffer);
    EXPECT_STREQ(c.text, buffer);
  }
  char small[3];
  int32_t big = 12345;
  pt::ConvertIntToFloatStr(&big, small, sizeof small);
  // The full text would be 1234.5; three bytes hold two characters and the terminator.
  EXPECT_STREQ("12", small);

  char digits[33];
  // Zero gives an empty text, not "0", so a caller that needs the digit has to add it.
  EXPECT_STREQ("", pt::itoa(0, digits, sizeof digits));
  EXPECT_STREQ("255", pt::itoa(255, digits, sizeof digits));
  // The minus sign counts as a character.
  EXPECT_EQ(3, pt::GetIntegerLength(-12));
  // Letters are skipped and digits joined within the given length: four characters give 12, three
  // give only 1.
  EXPECT_EQ(12, pt::getIntFromString("a1b2", 4));
  EXPECT_EQ(1, pt::getIntFromString("a1b2", 3));
  EXPECT_EQ(0, pt::getIntFromString("abc", 3));
  // A number too large for 32 bits is held at the maximum and does not wrap.
  EXPECT_EQ(INT32_MAX, pt::getIntFromString("99999999999999", 14));
  EXPECT_EQ(2, pt::GetStringPointCount("1.2.3"));
  EXPECT_EQ(2, pt::GetStringPointIndex("1.2"));
  // Positions count from 1. Without a point the answer is one past the end, here 3 + 1.
  EXPECT_EQ(4, pt::GetStringPointIndex("123"));
  char16_t out[8];
  EXPECT_EQ(3, pt::RemoveAllSpaces(u" a b c ", out));
  EXPECT_EQ(std::u16string(u"abc"), std::u16string(out));
  EXPECT_EQ(-1, pt::numCompare(1, 2, nullptr));
  EXPECT_EQ(0, pt::numCompare(2, 2, nullptr));
  // 255 characters is the limit; a longer text gives an empty one and is not cut.
  EXPECT_EQ("", pt::NSStringCreateWithCFString(std::string(256, 'x')));
  EXPECT_EQ(std::string(255, 'x'), pt::NSStringCreateWithCFString(std::string(255, 'x')));

  EXPECT_EQ("Prod", pt::GetAppResourceName("Prod-Page", 0));
  EXPECT_EQ("Page", pt::GetAppResourceName("Prod-Page", 1));
  EXPECT_EQ("Prod", pt::GetAppResourceName("Prod", 0));
  // Without a hyphen the whole name is part 0 and part 1 is empty.
  EXPECT_EQ("", pt::GetAppResourceName("Prod", 1));
  EXPECT_EQ("p0Name", pt::GetAppFullResourceName("Name", 0, "p0", "p1"));
  EXPECT_EQ("p1Name", pt::GetAppFullResourceName("Name", 1, "p0", "p1"));
  // An index that matches neither prefix leaves the name as it is.
  EXPECT_EQ("Name", pt::GetAppFullResourceName("Name", 7, "p0", "p1"));
}

TEST_F(UtilityTest, TimeZoneTexts) {
  struct Case {
    const char *tz;
    int month;
    const char *text;
    // The shift a zone uses in summer, reported whether or not it is in force: St. John's gives
    // 3600 in January too.
    int dst;
  } cases[] = {
      {"Asia/Tokyo", 1, "+0900", 0},
      {"America/St_Johns", 1, "-0330", 3600},
      {"America/St_Johns", 7, "-0330", 3600},  // standard offset in summer too
      {"Asia/Kathmandu", 1, "+0545", 0},
      {"UTC", 1, "+0000", 0},
      {"Europe/Berlin", 7, "+0100", 3600},
      {"Pacific/Kiritimati", 1, "+1400", 0},
      {"America/Los_Angeles", 7, "-0800", 3600},
  };
  for (const auto &c : cases) {
    Zone(c.tz, 2020, c.month, 15);
    EXPECT_EQ(c.text, pt::GetActualTimeZoneString()) << c.tz;
    EXPECT_EQ(c.dst, pt::GetActualDSTSecondOffset()) << c.tz;
  }

  Zone("Asia/Tokyo", 2020, 1, 15);
  // Only hour and minute are filled in; the expected text shows that the date is then 2001-01-01
  // and the offset comes from the zone.
  pt::LongDateRec rec{};
  rec.hour = 9;
  rec.minute = 5;
  // The text takes 25 characters, so 26 bytes is the smallest buffer that also holds the
  // terminator.
  char buffer[26];
  EXPECT_TRUE(pt::ConvertLongDateToNSDate(&rec, buffer, sizeof buffer));
  EXPECT_STREQ("2001-01-01 09:05:00 +0900", buffer);
  rec.hour = 23;
  rec.minute = 59;
  char small[25];
  EXPECT_FALSE(pt::ConvertLongDateToNSDate(&rec, small, sizeof small));
  // One byte too few gives false and an empty buffer, not a shortened date.
  EXPECT_STREQ("", small);

  pt::LongDateRec fromDate{};
  fromDate.year = 1999;
  double t = zor::wallclock::FromLocalDate(2005, 1, 1, 9, 30, 0);
  pt::ConvertNSDateToLongDate(t, &fromDate);
  EXPECT_EQ(9, fromDate.hour);
  EXPECT_EQ(30, fromDate.minute);
  EXPECT_EQ(1999, fromDate.year);  // other fields stay
}

TEST_F(UtilityTest, PPDAttributeLookupAndMakerPrefix) {
  ppd_file_t *ppd = ppdOpenFile(FixturePath("zor-test.ppd").c_str());
  ppd_file_t *other = ppdOpenFile(FixturePath("other-maker.ppd").c_str());
  ASSERT_NE(nullptr, ppd);
  ASSERT_NE(nullptr, other);
  ppd_attr_t *attr = pt::ppdFindAttr_ALT(ppd, "ZRXCDFSetting", nullptr);
  ASSERT_NE(nullptr, attr);
  EXPECT_STREQ("ZRXCDFSettingFile", attr->name);  // first in file order, by prefix
  EXPECT_EQ(nullptr, pt::ppdFindAttr_ALT(ppd, "ZRNothing", nullptr));
  EXPECT_EQ(nullptr, pt::ppdFindAttr_ALT(nullptr, "ZR", nullptr));
  EXPECT_EQ("LocalizableJ", pt::LocalizeTableNameFromPPD(ppd));
  EXPECT_EQ("", pt::LocalizeTableNameFromPPD(other));

  char fixed[100] = {};
  // With this PPD the leading zr becomes ZR. The same keyword passes unchanged with the other
  // maker's file, and PageSize, which lacks the prefix, stays as it is.
  pt::FixPPDKeywordAccordingToType(ppd, "zrStaple", fixed);
  EXPECT_STREQ("ZRStaple", fixed);
  char kept[100] = {};
  pt::FixPPDKeywordAccordingToType(other, "zrStaple", kept);
  EXPECT_STREQ("zrStaple", kept);
  char plain[100] = {};
  pt::FixPPDKeywordAccordingToType(ppd, "PageSize", plain);
  EXPECT_STREQ("PageSize", plain);
  // Closing frees the attributes too, so attr must not be used after this.
  ppdClose(ppd);
  ppdClose(other);
}

TEST_F(UtilityTest, HelpBookNeedsABundle) {
  EXPECT_EQ(zor::kFileNotFound, pt::GotoHelpPage(nullptr, "Help/index.htm", nullptr, "Help Book"));
  // RegisterMyHelpBook takes no bundle argument and depends on this shared pointer, so it is
  // emptied first.
  pt::pluginBundle.reset();
  EXPECT_EQ(zor::kFileNotFound, pt::RegisterMyHelpBook());
}

}  // namespace
