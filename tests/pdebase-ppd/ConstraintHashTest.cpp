// The constraint hash: hash function, the four builders over a real PPD,
// the keyword filter of the panel's loop, the conflict test, the choice rows
// and the PPD access helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "PPDTestSupport.h"

using namespace pdebase;
using ppdtest::OpenFixture;

namespace {

using Loc = std::tuple<int, int, int>;

std::multiset<Loc> EntriesOf(const ConstraintMultimap& hash, const std::string& key) {
  std::multiset<Loc> out;
  auto range = hash.equal_range(key);
  for (auto it = range.first; it != range.second; ++it)
    out.insert({it->second.group, it->second.option, it->second.choice});
  return out;
}

std::vector<std::string> AllTestKeywords() {
  return {"ZRStaple", "ZRPunch", "ZRFold", "ZRBooklet"};
}

// Finishing group is 1; ZRStaple 0, ZRPunch 1, ZRFold 2, ZRBooklet 3.
constexpr int F = 1;

}  // namespace

TEST(ConstraintHashFunction, MultipliesByFiveOverSignedBytes) {
  constraintHash h;
  EXPECT_EQ(h(""), 0u);
  EXPECT_EQ(h("A"), 65u);
  EXPECT_EQ(h("AB"), 5u * 65u + 66u);
  // Bytes above 0x7F count as negative values.
  EXPECT_EQ(h("\xE9"), static_cast<uint64_t>(-23));
  EXPECT_EQ(h("A\xE9"), 5u * 65u + static_cast<uint64_t>(-23));
  // Stops at the first NUL; a long key wraps without trouble.
  EXPECT_EQ(h(std::string("A\0B", 3)), 65u);
  std::string longKey(200, 'z');
  uint64_t expect = 0;
  for (char c : longKey) expect = 5 * expect + static_cast<uint64_t>(c);
  EXPECT_EQ(h(longKey.c_str()), expect);
}

TEST(ConstraintHashBuild, FourFormsOfTheFixtureLines) {
  auto ppd = OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, AllTestKeywords());

  // O1C1O2C2: one entry under the line's own key.
  EXPECT_EQ(EntriesOf(hash, "ZRStaple:Left"), (std::multiset<Loc>{{F, 3, 1}}));
  // O1C1O2: every usable choice of option 2 (None is not usable).
  EXPECT_EQ(EntriesOf(hash, "ZRPunch:None"), std::multiset<Loc>{});
  // ZRPunch 2Hole/3Hole: from "ZRBooklet True *ZRPunch" and from "*ZRFold *ZRPunch".
  EXPECT_EQ(EntriesOf(hash, "ZRPunch:2Hole"),
            (std::multiset<Loc>{{F, 3, 1}, {F, 2, 1}, {F, 2, 2}}));
  // O1O2C2: every usable choice of option 1 under one key (and the C1C2 line).
  EXPECT_EQ(EntriesOf(hash, "ZRBooklet:True"),
            (std::multiset<Loc>{{F, 0, 1}, {F, 1, 1}, {F, 1, 2}}));
  EXPECT_EQ(EntriesOf(hash, "ZRStaple:Dual"), (std::multiset<Loc>{{F, 2, 1}, {F, 2, 2}}));
  // O1O2 and O1C1O2 into ZRFold.
  EXPECT_EQ(EntriesOf(hash, "ZRFold:Half"),
            (std::multiset<Loc>{{F, 0, 3}, {F, 1, 1}, {F, 1, 2}}));
  EXPECT_EQ(EntriesOf(hash, "ZRFold:Off"), std::multiset<Loc>{});
  EXPECT_EQ(hash.size(), 18u);
}

TEST(ConstraintHashBuild, OnlyLinesNamingAPanelKeywordExactly) {
  auto ppd = OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, {"ZRStaple"});
  // Lines 0, 1, 4, 5 mention ZRStaple as option 1 or 2.
  EXPECT_EQ(hash.size(), 6u);
  EXPECT_EQ(EntriesOf(hash, "ZRBooklet:True"), (std::multiset<Loc>{{F, 0, 1}}));

  ConstraintMultimap none;
  BuildConstraintHashFromPPD(ppd.get(), &none, {"zrstaple", "ZRCover"});
  EXPECT_TRUE(none.empty());
  BuildConstraintHashFromPPD(nullptr, &none, AllTestKeywords());
  BuildConstraintHashFromPPD(ppd.get(), nullptr, AllTestKeywords());
  EXPECT_TRUE(none.empty());
}

TEST(ConstraintHashBuild, SpellingAndExcludedChoices) {
  ppdtest::TempDir dir;
  const std::string body =
      "*OpenGroup: G/G\n"
      "*OpenUI *ZRA/A: Boolean\n*DefaultZRA: True\n*ZRA True/On: \"\"\n*ZRA False/Off: \"\"\n*CloseUI: *ZRA\n"
      "*OpenUI *ZRB/B: Boolean\n*DefaultZRB: True\n*ZRB True/On: \"\"\n*ZRB False/Off: \"\"\n*CloseUI: *ZRB\n"
      "*OpenUI *ZRC/C: PickOne\n*DefaultZRC: None\n*ZRC None/None: \"\"\n*ZRC X/X: \"\"\n*ZRC Y/Y: \"\"\n*CloseUI: *ZRC\n"
      "*OpenUI *ZRD/D: PickOne\n*DefaultZRD: Off\n*ZRD Off/Off: \"\"\n*ZRD On/On: \"\"\n*CloseUI: *ZRD\n"
      "*CloseGroup: G\n"
      "*UIConstraints: *ZRA *ZRB\n"              // both first choices True: nothing usable
      "*UIConstraints: *ZRD Off *ZRC X\n"        // choice 1 Off still hashed
      "*UIConstraints: *ZRD On *zrc Y\n"         // option 2 spelled otherwise, choice given
      "*UIConstraints: *ZRD On *zrc\n";          // option 2 spelled otherwise, no choice
  ppdtest::WriteText(dir.file("mini.ppd"), ppdtest::MiniPPD(body));
  auto ppd = ppdtest::OpenPPD(dir.file("mini.ppd"));
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, {"ZRA", "ZRD"});
  EXPECT_TRUE(EntriesOf(hash, "ZRB:True").empty());
  EXPECT_TRUE(EntriesOf(hash, "ZRB:False").empty());
  // "ZRD Off" is the constraining choice of line 2; line 4 adds "ZRD On".
  EXPECT_EQ(EntriesOf(hash, "ZRC:X"), (std::multiset<Loc>{{0, 3, 0}, {0, 3, 1}}));
  // With choice 2 given the key keeps the line's spelling...
  EXPECT_EQ(EntriesOf(hash, "zrc:Y"), (std::multiset<Loc>{{0, 3, 1}}));
  // ...without it the key takes the option record's spelling.
  EXPECT_EQ(EntriesOf(hash, "ZRC:Y"), (std::multiset<Loc>{{0, 3, 1}}));
  EXPECT_EQ(hash.size(), 4u);
}

TEST(ConstraintHashConflict, MarkedEntriesOnlyAndLocationsChecked) {
  auto ppd = OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, AllTestKeywords());
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRStaple", "Left"));

  ppdMarkOption(ppd.get(), "ZRBooklet", "True");
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRStaple", "Left"));
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRPunch", "3Hole"));
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRStaple", "Right"));
  // Keys are exact: another spelling is not found.
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &hash, "zrstaple", "Left"));
  // One way only: the staple line's reverse is its own line.
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRBooklet", "True"));
  ppdMarkOption(ppd.get(), "ZRStaple", "Left");
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRBooklet", "True"));

  // Two entries under one key, one of them marked.
  ConstraintMultimap two;
  two.emplace("ZRFold:Half", x_constraints{F, 1, 2});  // ZRPunch 3Hole, unmarked
  two.emplace("ZRFold:Half", x_constraints{F, 3, 1});  // ZRBooklet True, marked
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &two, "ZRFold", "Half"));

  // Locations outside the PPD are never read.
  ConstraintMultimap bad;
  bad.emplace("ZRFold:Tri", x_constraints{9, 0, 0});
  bad.emplace("ZRFold:Tri", x_constraints{F, 99, 0});
  bad.emplace("ZRFold:Tri", x_constraints{F, 3, 7});
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &bad, "ZRFold", "Tri"));
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), nullptr, "ZRFold", "Tri"));
}

TEST(PPDAccess, ChoiceRowsCarryTextsOnceDecodedAndConflictFlags) {
  auto ppd = OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, AllTestKeywords());
  ppdMarkOption(ppd.get(), "ZRBooklet", "True");

  PPDChoiceRows rows;
  uint16_t counter = 5;
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &hash, "ZRStaple", &rows, &counter), 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(counter, 9);
  EXPECT_EQ(rows[1], (PPDChoiceRow{"ZRStaple", "Left", "Top Left", "ConflictTrue"}));
  EXPECT_EQ(rows[2][kRowConflict], "ConflictFalse");
  EXPECT_EQ(FindPPDKeyPairsMatch(&rows, "ZRStaple", "Dual"), 3);
  EXPECT_EQ(FindPPDKeyPairsMatch(&rows, "ZRStaple", "dual"), -1);

  // ISO Latin 1 texts arrive in UTF-8 exactly once.
  PPDChoiceRows finish;
  EXPECT_EQ(InitializeValueFromPPD(ppd.get(), &hash, &finish, "ZRFinish"), 1);
  ASSERT_EQ(finish.size(), 2u);
  EXPECT_EQ(finish[0][kRowText], "Mat\xC3\xA9");

  // Nothing appended without an array or an option.
  counter = 0;
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &hash, "ZRStaple", nullptr, &counter), 0);
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &hash, "ZRNoSuch", &rows, &counter), 0);
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(InitializeValueFromPPD(ppd.get(), &hash, &rows, "ZRNoSuch"), 1);
  EXPECT_EQ(rows.size(), 4u);
}

// The rows a control keeps from one refresh to the next are those a fresh
// build makes, whatever changed in between: the marks, the hash, the list.
// Each step marks a choice (none: the defaults), refreshes the staple rows
// and reads which rows the refresh reports changed.
TEST(PPDChoiceRowCache, KeptRowsAreThoseAFreshBuildMakes) {
  auto ppd = OpenFixture("testpanel.ppd");
  ASSERT_TRUE(ppd);
  ppdMarkDefaults(ppd.get());
  ConstraintMultimap hash;
  BuildConstraintHashFromPPD(ppd.get(), &hash, AllTestKeywords());
  struct Step {
    const char* option;
    const char* choice;
    const char* conflicts;  // one letter per staple row: T conflicts
    bool all;               // reported as changed anywhere
    std::vector<size_t> changed;
  };
  const Step steps[] = {
      {nullptr, nullptr, "FFFT", true, {}},  // the default Half fold forbids Dual
      {"ZRBooklet", "True", "FTFT", false, {1}},
      {"ZRFold", "Off", "FTFF", false, {3}},  // the off choice forbids nothing
      {"ZRFold", "Tri", "FTFT", false, {3}},
      {"ZRBooklet", "False", "FFFT", false, {1}},
      {"ZRFold", "Tri", "FFFT", false, {}},  // marked again: nothing changed
      {"ZRStaple", "Dual", "FFFT", false, {}},  // the option's own mark forbids nothing
  };
  PPDChoiceRowCache cache;
  PPDChoiceRows rows;
  std::vector<size_t> changed;
  bool all = false;
  auto conflicts = [](const PPDChoiceRows& r) {
    std::string out;
    for (const PPDChoiceRow& row : r) out += row[kRowConflict] == kConflictTrue ? 'T' : 'F';
    return out;
  };
  auto fresh = [&] {
    PPDChoiceRows r;
    InitializeValueFromPPD(ppd.get(), &hash, &r, "ZRStaple");
    return r;
  };
  for (const Step& step : steps) {
    const std::string name = step.option ? std::string(step.option) + " " + step.choice : "defaults";
    if (step.option) ppdMarkOption(ppd.get(), step.option, step.choice);
    cache.Refresh(ppd.get(), &hash, "ZRStaple", &rows);
    EXPECT_EQ(rows, fresh()) << name;
    EXPECT_EQ(conflicts(rows), step.conflicts) << name;
    cache.TakeChangedRows(&changed, &all);
    EXPECT_EQ(all, step.all) << name;
    if (!step.all) {
      EXPECT_EQ(changed, step.changed) << name;
    }
  }

  // Changes gather until taken: two refreshes, then one look.
  ppdMarkOption(ppd.get(), "ZRBooklet", "True");
  cache.Refresh(ppd.get(), &hash, "ZRStaple", &rows);
  ppdMarkOption(ppd.get(), "ZRFold", "Off");
  cache.Refresh(ppd.get(), &hash, "ZRStaple", &rows);
  cache.TakeChangedRows(&changed, &all);
  EXPECT_FALSE(all);
  EXPECT_EQ(changed, (std::vector<size_t>{1, 3}));
  EXPECT_EQ(conflicts(rows), "FTFF");

  // A hash that grew is looked up again: a marked choice now forbids Right.
  hash.emplace("ZRStaple:Right", x_constraints{F, 3, 1});  // ZRBooklet True
  cache.Refresh(ppd.get(), &hash, "ZRStaple", &rows);
  EXPECT_EQ(rows, fresh());
  EXPECT_EQ(conflicts(rows), "FTTF");

  // Another list is filled whole, and said to have changed anywhere.
  PPDChoiceRows other;
  cache.TakeChangedRows(&changed, &all);
  cache.Refresh(ppd.get(), &hash, "ZRStaple", &other);
  EXPECT_EQ(other, fresh());
  cache.TakeChangedRows(&changed, &all);
  EXPECT_TRUE(all);

  // An option the PPD lacks has no rows.
  cache.Refresh(ppd.get(), &hash, "ZRNoSuch", &other);
  EXPECT_TRUE(other.empty());
}

TEST(PPDAccess, ShiftJISTextsAndTitles) {
  auto ppd = OpenFixture("shiftjis.ppd");
  ASSERT_TRUE(ppd);
  zor::text::Encoding enc;
  GetCFStringEncodingFromPPD(ppd.get(), &enc);
  EXPECT_EQ(enc, zor::text::Encoding::ShiftJIS);

  std::optional<std::string> title, def;
  EXPECT_EQ(GetUITitleFromPPD(ppd.get(), "ZRStaple", &title), 0);
  EXPECT_EQ(title, std::optional<std::string>("\xE3\x83\x9B\xE3\x83\x81\xE3\x82\xAD\xE3\x82\xB9"));
  EXPECT_EQ(GetUIDefaultFromPPD(ppd.get(), "ZRStaple", &def), 0);
  EXPECT_EQ(def, std::optional<std::string>("None"));
  EXPECT_EQ(GetUITitleFromPPD(ppd.get(), "ZRNoSuch", &title), 0);
  EXPECT_FALSE(title.has_value());

  PPDChoiceRows rows;
  InitializeValueFromPPD(ppd.get(), nullptr, &rows, "ZRStaple");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][kRowText], "\xE5\xB7\xA6\xE4\xB8\x8A");  // 左上
  EXPECT_EQ(rows[1][kRowConflict], "ConflictFalse");
}

TEST(PPDAccess, DeclaredEncodingComparedExactly) {
  struct Case {
    const char* value;
    zor::text::Encoding expect;
  };
  const Case cases[] = {
      {"ISOLatin1", zor::text::Encoding::ISOLatin1},
      {"WindowsANSI", zor::text::Encoding::WindowsLatin1},
      {"JIS83-RKSJ", zor::text::Encoding::ShiftJIS},
      {"UTF-8", zor::text::Encoding::UTF8},
      {"UTF8", zor::text::Encoding::UTF8},
      {"utf-8", zor::text::Encoding::MacRoman},
      {"MacStandard", zor::text::Encoding::MacRoman},
  };
  ppdtest::TempDir dir;
  for (const Case& c : cases) {
    ppdtest::WriteText(dir.file("e.ppd"), ppdtest::MiniPPD("", c.value));
    auto ppd = ppdtest::OpenPPD(dir.file("e.ppd"));
    ASSERT_TRUE(ppd) << c.value;
    zor::text::Encoding enc = zor::text::Encoding::UTF8;
    GetCFStringEncodingFromPPD(ppd.get(), &enc);
    EXPECT_EQ(enc, c.expect) << c.value;
  }
  zor::text::Encoding enc = zor::text::Encoding::UTF8;
  GetCFStringEncodingFromPPD(nullptr, &enc);
  EXPECT_EQ(enc, zor::text::Encoding::MacRoman);
}

TEST(PPDAccess, CDFKeyExistByPrefixWithinNineteenBytes) {
  auto ppd = OpenFixture("testpanel-cdf.ppd");
  ASSERT_TRUE(ppd);
  EXPECT_TRUE(CDFKeyExist(ppd.get(), "ZRXCDFSetting"));
  EXPECT_TRUE(CDFKeyExist(ppd.get(), "ZRXCDF"));
  EXPECT_FALSE(CDFKeyExist(ppd.get(), "ZRXCDFSettingTooLongName"));
  auto plain = OpenFixture("testpanel.ppd");
  EXPECT_FALSE(CDFKeyExist(plain.get(), "ZRXCDFSetting"));
  EXPECT_FALSE(CDFKeyExist(nullptr, "ZRXCDFSetting"));
}
