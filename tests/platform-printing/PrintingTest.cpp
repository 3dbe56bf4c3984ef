/*
 * Exercises a keyed store of print settings, a print session and a page format, checking status
 * codes as closely as results. Settings go in as text, arrays, numbers or data, are flattened to
 * one options string, and are read back through both cupsParseOptions and fromCupsOptions. Session
 * and page format tests set a state and read it through accessors that report failures as codes.
 * Many checks preload the output variable, which shows whether a failing call leaves it alone or
 * clears it. Each test builds its own objects, so no order between tests matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cups/Cups.h"
#include "platform/printing/Printing.h"

namespace zor {
namespace {

const char kKey[] = "com.zor.qet.printsettings.TrimmerSwitchTicket";

// kPMKeyNotFound from a typed getter means "no value of that kind", not "no such key"; contains()
// tells the two apart. On failure getValue leaves the output as it was.
TEST(PrintSettings, AbsentAndNonTextValuesReadAsKeyNotFound) {
  PrintSettings s;
  std::string v = "untouched";
  EXPECT_EQ(kPMKeyNotFound, s.getValue(kKey, &v));
  EXPECT_EQ("untouched", v);

  ASSERT_EQ(noErr, s.setNumber("num", 3.0));
  ASSERT_EQ(noErr, s.setData("data", {1, 2, 3}));
  ASSERT_EQ(noErr, s.setTextArray("pageSizeArrayTicket", {"A4", "A3"}));
  EXPECT_EQ(kPMKeyNotFound, s.getValue("num", &v));
  EXPECT_EQ(kPMKeyNotFound, s.getValue("data", &v));
  EXPECT_EQ(kPMKeyNotFound, s.getValue("pageSizeArrayTicket", &v));
  EXPECT_TRUE(s.contains("num"));

  std::vector<std::string> arr;
  ASSERT_EQ(noErr, s.getTextArray("pageSizeArrayTicket", &arr));
  EXPECT_EQ((std::vector<std::string>{"A4", "A3"}), arr);
  ASSERT_EQ(noErr, s.setValue("text", "x"));
  // The type rule holds the other way too: a text value is not read as an array of one.
  EXPECT_EQ(kPMKeyNotFound, s.getTextArray("text", &arr));
  EXPECT_EQ(kPMKeyNotFound, s.getTextArray("missing", &arr));

  EXPECT_EQ(kParamErr, s.getValue(kKey, nullptr));
  EXPECT_EQ(kParamErr, s.setValue("", "x"));
}

// Each write replaces the lock flag along with the text, so a later write with false unlocks the
// key. Removing a key a second time reports kPMKeyNotFound, and an absent key reads as unlocked.
TEST(PrintSettings, WriteRecordsTextAndLockFlag) {
  PrintSettings s;
  ASSERT_EQ(noErr, s.setValue(kKey, "1", true));
  EXPECT_TRUE(s.isLocked(kKey));
  ASSERT_EQ(noErr, s.setValue(kKey, "2", false));
  EXPECT_FALSE(s.isLocked(kKey));
  std::string v;
  ASSERT_EQ(noErr, s.getValue(kKey, &v));
  EXPECT_EQ("2", v);
  EXPECT_EQ(noErr, s.remove(kKey));
  EXPECT_EQ(kPMKeyNotFound, s.remove(kKey));
  EXPECT_FALSE(s.isLocked(kKey));
}

TEST(PrintSettings, InvalidUTF8WriteFailsWithMemFullAndKeepsOldValue) {
  // In order: a byte that never occurs in UTF-8, a cut two-byte sequence, an overlong NUL, the
  // surrogate U+D800, U+110000 just past the last code point, and a cut three-byte sequence.
  const char* bad[] = {"\xFF", "ab\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81"};
  PrintSettings s;
  ASSERT_EQ(noErr, s.setValue(kKey, "old"));
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    EXPECT_EQ(kMemFullErr, s.setValue(kKey, b));
    // One bad element fails the whole array. The valid "ok" is not stored either, which the
    // contains() check below confirms.
    EXPECT_EQ(kMemFullErr, s.setTextArray("arr", {"ok", b}));
  }
  std::string v;
  ASSERT_EQ(noErr, s.getValue(kKey, &v));
  EXPECT_EQ("old", v);
  EXPECT_FALSE(s.contains("arr"));
  // Valid multi-byte text, including the full-width broken bar, is stored as is.
  EXPECT_EQ(noErr, s.setValue(kKey, "\xEF\xBF\xA4 \xE6\x97\xA5\xF0\x9F\x98\x80"));
}

// Every awkward value must come back from cupsParseOptions byte for byte.
TEST(PrintSettings, CupsOptionsRoundTripThroughCupsParseOptions) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "value"},
      {"space", "two words  and more"},
      {"dquote", "say \"hi\""},
      {"squote", "it's"},
      {"backslash", "C:\\dir\\"},
      {"comma", "a,b,,c"},
      {"empty", ""},
      {"utf8", "\xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xEF\xBF\xA4"},
      {"braces", "{x=1 y=2}"},
      {"equals", "=a=b="},
      {"leadingQuote", "\"unbalanced"},
      {"controls", "line1\nline2\tTab\r"},
      {"noCollate", "x"},  // a "no" prefix only matters without '='
      {"com.zor.qet.printsettings.JBAUserNameTicket", "/97/44/98"},
  };
  // Everything is stored locked so that the end of the test can show that the flattened form does
  // not carry the lock flag.
  PrintSettings s;
  for (const auto& [k, v] : cases) ASSERT_EQ(noErr, s.setValue(k, v, true));

  std::string flat;
  ASSERT_EQ(noErr, s.toCupsOptions(&flat));

  cups_option_t* opts = nullptr;
  int n = cupsParseOptions(flat.c_str(), 0, &opts);
  // A value with faulty quoting would split at its spaces or swallow the next option, so the count
  // is checked before the single values.
  EXPECT_EQ(static_cast<int>(cases.size()), n);
  for (const auto& [k, v] : cases) {
    const char* got = cupsGetOption(k.c_str(), n, opts);
    // This must be fatal, because comparing a std::string with a null char pointer is undefined.
    ASSERT_NE(nullptr, got) << k;
    EXPECT_EQ(v, got) << k;
  }
  // The strings returned by cupsGetOption belong to this array, so it is freed only after the last
  // comparison.
  cupsFreeOptions(n, opts);

  PrintSettings back;
  ASSERT_EQ(noErr, PrintSettings::fromCupsOptions(flat, &back));
  ASSERT_EQ(cases.size(), back.size());
  for (const auto& [k, v] : cases) {
    std::string got;
    ASSERT_EQ(noErr, back.getValue(k, &got)) << k;
    EXPECT_EQ(v, got) << k;
    EXPECT_FALSE(back.isLocked(k));
  }
}

TEST(PrintSettings, CupsOptionsFlatteningOfArraysNonTextsAndBadKeys) {
  PrintSettings s;
  ASSERT_EQ(noErr, s.setTextArray("mediaTypeArrayTicket", {"Plain", "Thick 1"}));
  // The number has no place in the flattened text: the parse below finds one option, not two.
  ASSERT_EQ(noErr, s.setNumber("number", 1));
  std::string flat;
  ASSERT_EQ(noErr, s.toCupsOptions(&flat));
  cups_option_t* opts = nullptr;
  int n = cupsParseOptions(flat.c_str(), 0, &opts);
  ASSERT_EQ(1, n);
  // Array elements are joined with commas, and the space inside "Thick 1" survives as part of the
  // single value.
  EXPECT_STREQ("Plain,Thick 1", cupsGetOption("mediaTypeArrayTicket", n, opts));
  cupsFreeOptions(n, opts);

  // setValue accepts these keys; only flattening refuses them, since a space, an equals sign, a
  // quote or a tab would break the name=value syntax. The stale output is cleared on failure.
  for (const char* key : {"has space", "a=b", "quo\"te", "tab\there"}) {
    PrintSettings bad;
    ASSERT_EQ(noErr, bad.setValue(key, "v"));
    flat = "stale";
    EXPECT_EQ(kParamErr, bad.toCupsOptions(&flat)) << key;
    EXPECT_TRUE(flat.empty());
  }
}

TEST(PrintSettings, FromCupsOptionsRefusesInvalidUTF8AndKeepsTarget) {
  PrintSettings out;
  ASSERT_EQ(noErr, out.setValue("keep", "me"));
  // The valid a=1 ahead of the bad value does not get through: the target keeps its earlier
  // content.
  EXPECT_EQ(kMemFullErr, PrintSettings::fromCupsOptions("a=1 b=\xFF", &out));
  std::string v;
  EXPECT_EQ(noErr, out.getValue("keep", &v));
  // Empty text is valid input and replaces the target, so "keep" is gone afterwards.
  ASSERT_EQ(noErr, PrintSettings::fromCupsOptions("", &out));
  EXPECT_EQ(0u, out.size());
  EXPECT_EQ(kParamErr, PrintSettings::fromCupsOptions("a=1", nullptr));
}

TEST(PrintSession, CurrentPrinterAndIdentifierCanFail) {
  PrintSession session;
  const Printer* p = nullptr;
  EXPECT_EQ(kFileNotFound, session.currentPrinter(&p));
  EXPECT_EQ(nullptr, p);

  // The Printer passed here is a temporary, yet p is read after it has gone, so the session must
  // hold its own copy.
  session.setCurrentPrinter(Printer{"Office_Printer", "Office Printer"});
  ASSERT_EQ(noErr, sessionGetCurrentPrinter(&session, &p));
  std::string id;
  ASSERT_EQ(noErr, printerGetID(p, &id));
  EXPECT_EQ("Office_Printer", id);

  // A forced status wins over the printer already set, and the output pointer is reset to null
  // instead of keeping the earlier printer.
  session.failCurrentPrinter(-9589);
  EXPECT_EQ(-9589, session.currentPrinter(&p));
  EXPECT_EQ(nullptr, p);

  // Setting a printer also ends the forced failure above. The third field is the status that
  // printerGetID returns for this printer, even though it has an id.
  Printer broken{"Queue", "", kIOErr};
  session.setCurrentPrinter(broken);
  ASSERT_EQ(noErr, session.currentPrinter(&p));
  EXPECT_EQ(kIOErr, printerGetID(p, &id));
  Printer noId;
  EXPECT_EQ(kFileNotFound, printerGetID(&noId, &id));
  EXPECT_EQ(kParamErr, printerGetID(nullptr, &id));
  EXPECT_EQ(kParamErr, sessionGetCurrentPrinter(nullptr, &p));
}

TEST(PrintSession, DestinationTypeAndPPD) {
  PrintSession session;
  DestinationType d = DestinationType::Invalid;
  ASSERT_EQ(noErr, sessionGetDestinationType(&session, &d));
  EXPECT_EQ(DestinationType::Printer, d);
  session.setDestinationType(DestinationType::Preview);
  ASSERT_EQ(noErr, sessionGetDestinationType(&session, &d));
  EXPECT_EQ(DestinationType::Preview, d);

  // A dummy non-null pointer that is never dereferenced; it proves that a failed call writes null.
  ppd_file_t* ppd = reinterpret_cast<ppd_file_t*>(0x1);
  EXPECT_EQ(kFileNotFound, sessionGetPPD(&session, &ppd));
  EXPECT_EQ(nullptr, ppd);
  session.setPPDPath("/tmp/x.ppd");
  EXPECT_EQ("/tmp/x.ppd", session.ppdPath());
}

TEST(PageFormat, PaperRectAndOrientation) {
  PageFormat f;
  PaperRect r;
  ASSERT_EQ(noErr, getUnadjustedPaperRect(&f, &r));
  EXPECT_DOUBLE_EQ(774.0, r.bottom);
  // The order is top, left, bottom, right. Four different values expose swapped fields; the sheet
  // is 829.5 + 12.5 = 842 high and 585.75 + 10.25 = 596 wide, with its top left corner at negative
  // coordinates.
  f.setUnadjustedPaperRect({-12.5, -10.25, 829.5, 585.75});
  ASSERT_EQ(noErr, getUnadjustedPaperRect(&f, &r));
  EXPECT_DOUBLE_EQ(-12.5, r.top);
  EXPECT_DOUBLE_EQ(-10.25, r.left);
  EXPECT_DOUBLE_EQ(829.5, r.bottom);
  EXPECT_DOUBLE_EQ(585.75, r.right);

  int o = 0;
  for (int v : {1, 2, 3, 4}) {
    ASSERT_EQ(noErr, f.setOrientation(v));
    ASSERT_EQ(noErr, getOrientation(&f, &o));
    EXPECT_EQ(v, o);
  }
  // Valid orientations run from 1 to 4. A refused value changes nothing, so the 4 from the last
  // loop pass is still read back.
  EXPECT_EQ(kParamErr, f.setOrientation(0));
  EXPECT_EQ(kParamErr, f.setOrientation(5));
  ASSERT_EQ(noErr, getOrientation(&f, &o));
  EXPECT_EQ(4, o);
  EXPECT_EQ(kParamErr, getOrientation(nullptr, &o));
}

}  // namespace
}  // namespace zor
