// Small PPD queries shared by the PPD-bound controls and the panels.
#include <gtest/gtest.h>

#include <climits>

#include "CommonSource/PDEBase/PPDQuery.h"
#include "PPDTestSupport.h"

using namespace pdebase;

// Unlike the control fixture, this test does not call ppdMarkDefaults. The first query therefore
// has no mark to find and has to fall back to the option's default.
TEST(PPDQuery, MarkedThenDefaultChoiceIndex) {
  auto ppd = ppdtest::OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  // Nothing marked: the default (ZRFinish Matte is first, ZRFold Off too;
  // ZRCover's default True is first; ZRPasscodeDigits 4Digits).
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(nullptr, ppd.get(), "ZRStaple"), 0);
  ppdMarkOption(ppd.get(), "ZRStaple", "Right");
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(nullptr, ppd.get(), "ZRStaple"), 2);
  ppd_option_t* fold = ppdFindOption(ppd.get(), "ZRFold");
  ppdMarkOption(ppd.get(), "ZRFold", "Half");
  // Given an option, the function uses it and disregards the keyword. The keyword matters only
  // when the option is null.
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(fold, ppd.get(), "ignored"), 1);
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(nullptr, ppd.get(), "ZRNoSuch"), -1);
  // A missing PPD gives the same -1 as an unknown keyword.
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(nullptr, nullptr, "ZRFold"), -1);
}

TEST(PPDQuery, DefaultTextAmongAList) {
  auto ppd = ppdtest::OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  const char* onOff[] = {"On", "Off"};
  const char* trueFalse[] = {"True", "False"};
  const char* lower[] = {"true", "false"};
  EXPECT_EQ(GetValueFromPPD(ppd.get(), "ZRTabMode", onOff, 2), 0);
  // The result is a position in the caller's list, not in the PPD: the default "False" is entry 1
  // here.
  EXPECT_EQ(GetValueFromPPD(ppd.get(), "ZRBooklet", trueFalse, 2), 1);
  // The comparison respects case, so lowercase entries do not match.
  EXPECT_EQ(GetValueFromPPD(ppd.get(), "ZRBooklet", lower, 2), -1);
  // Only the given number of entries is searched. With 1, the matching "False" is out of reach.
  EXPECT_EQ(GetValueFromPPD(ppd.get(), "ZRBooklet", trueFalse, 1), -1);
  EXPECT_EQ(GetValueFromPPD(ppd.get(), "ZRNoSuch", trueFalse, 2), -1);
  EXPECT_TRUE(CheckPPDKeyIsExist(ppd.get(), "ZRInserts"));
  EXPECT_FALSE(CheckPPDKeyIsExist(ppd.get(), "ZRMBMaxNumber"));  // an attribute, not an option
}

TEST(PPDQuery, NumbersHiddenInDefaultsAndAttributes) {
  auto ppd = ppdtest::OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  // The number is taken out of the default's keyword: "4Digits" gives 4.
  EXPECT_EQ(GetPWMiniIntValueFromPPD(ppd.get(), "ZRPasscodeDigits"), 4);
  EXPECT_EQ(GetPWMiniIntValueFromPPD(ppd.get(), "ZRStaple"), 0);  // "None": no digit
  // An unknown option gives -1, which keeps it apart from an existing one without a digit, which
  // gives 0.
  EXPECT_EQ(GetPWMiniIntValueFromPPD(ppd.get(), "ZRNoSuch"), -1);
  EXPECT_EQ(GetTessanePWMiniIntValueFromPPD(ppd.get(), "ZRPWMinLength"), 4);
  EXPECT_EQ(GetTessanePWMiniIntValueFromPPD(ppd.get(), "ZRModelName"), -1);
  EXPECT_EQ(GetTessanePWMiniIntValueFromPPD(ppd.get(), "ZRNoSuch"), -1);
  EXPECT_EQ(GetMBMaxNumberFromPPD(ppd.get(), "ZRMBMax"), 100);  // three bytes of 1000
  // This query reports a missing attribute as 0, where the two above use -1.
  EXPECT_EQ(GetMBMaxNumberFromPPD(ppd.get(), "ZRNoSuch"), 0);
  auto sjis = ppdtest::OpenFixture("shiftjis.ppd");
  ASSERT_TRUE(sjis);
  EXPECT_EQ(GetMBMaxNumberFromPPD(sjis.get(), "ZRMBMaxNumber"), 250);
}

TEST(PPDQuery, FirstIntegerInText) {
  struct Case {
    const char* text;
    int expect;
  };
  // Only the first number counts, and a sign directly before the digits belongs to it, so "x-3"
  // gives -3. Numbers too large for an int stop at its limits. Text without digits gives -1, the
  // same result as for the text "-1".
  const Case cases[] = {
      {"6digits", 6}, {"Min:4", 4},   {" 12 and 3", 12}, {"x-3", -3},  {"a+7", 7},
      {"none", -1},   {"", -1},       {"-", -1},         {"99999999999999", INT_MAX},
      {"-99999999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstIntegerInText(c.text), c.expect) << c.text;
  EXPECT_EQ(FirstIntegerInText(nullptr), -1);
}

TEST(PPDQuery, ChoiceObjectsInPPDOrder) {
  auto ppd = ppdtest::OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  PDEChoiceList list = ArrayFromPPDOption(ppdFindOption(ppd.get(), "ZRStaple"));
  ASSERT_EQ(list.size(), 4u);
  // ppdTitle holds the choice keyword, not the text shown in a menu: this first choice is
  // displayed as "Off".
  EXPECT_EQ(list[0]->ppdTitle(), "None");
  EXPECT_EQ(list[3]->ppdTitle(), "Dual");
  EXPECT_EQ(list[3]->description(), "");
  // A null option gives an empty list, so callers can loop without a check.
  EXPECT_TRUE(ArrayFromPPDOption(nullptr).empty());
}

// The services only the neighbouring panels use.
#include "CommonSource/PDEBase/PDEServices.h"

TEST(PDEServices, UnitAndScramblerNames) {
  EXPECT_EQ(UnitsPerInch, 72.0f);
  // Holds only if MillimetresPerInch is 25.4.
  EXPECT_FLOAT_EQ(UnitsPerInch / MillimetresPerInch * 25.4f, 72.0f);
  const unsigned char in[] = {'a', 'b', 'c', 'd', 'e'};
  unsigned char a[8], b[8];
  int na = 0, nb = 0;
  // The two spellings must agree in return value and, below, in output. The bytes are compared by
  // the reported lengths because they are not terminated text.
  EXPECT_EQ(KbwEncrypt(in, 5, a, &na, 8), KBWEncrypt(in, 5, b, &nb, 8));
  EXPECT_EQ(std::string(a, a + na), std::string(b, b + nb));
  char text[16];
  int nt = 0;
  ASSERT_EQ(KbwBinToB64(a, na, text, &nt, 16), 0);
  unsigned char back[8];
  int nback = 0;
  // Decoding must give back exactly the bytes that were encoded.
  ASSERT_EQ(KbwB64ToBin(text, nt, back, &nback, 8), 0);
  EXPECT_EQ(std::string(back, back + nback), std::string(a, a + na));
}
