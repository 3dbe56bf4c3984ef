// The constraint cache file: section rules, entry parsing, the regular-file
// and bounded-line mends, and locations outside the PPD.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "PPDTestSupport.h"
#include "platform/osversion/OSVersion.h"

using namespace pdebase;

namespace {

// Runs the parser on text held in memory, with no PPD involved, so the counts are of entries as
// parsed: no location is checked against a PPD here, unlike in the GetXPPD tests below.
ConstraintMultimap ReadSection(const std::string& file, const std::string& section) {
  ConstraintMultimap hash;
  std::istringstream in(file);
  CQuickXPPD reader(&hash, section);
  in >> reader;
  return hash;
}

size_t Count(const ConstraintMultimap& h, const std::string& key) { return h.count(key); }

// The fixture PPD with its cache path pointing at `cdf`.
std::string PPDNaming(const ppdtest::TempDir& dir, const std::string& cdf) {
  // The template must contain the marker: if find returned npos, replace would throw
  // std::out_of_range. The result goes to the same cdf.ppd in the directory each time, so a second
  // call overwrites the first PPD.
  std::string text = ppdtest::ReadText(ppdtest::FixturePath("testpanel-cdf.ppd"));
  const std::string mark = "@CDF_PATH@";
  text.replace(text.find(mark), mark.size(), cdf);
  const std::string path = dir.file("cdf.ppd");
  ppdtest::WriteText(path, text);
  return path;
}

// Overrides the kernel release for one scope. The version cache is reset after each change, so
// that a version worked out earlier does not outlive the release it came from. The destructor also
// runs when a failed ASSERT leaves the test early, which keeps the override out of later tests.
class KernelRelease {
 public:
  explicit KernelRelease(const char* release) {
    zor::osversion::SetKernelReleaseForTesting(release);
    zor::osversion::ResetVersionCacheForTesting();
  }
  ~KernelRelease() {
    zor::osversion::SetKernelReleaseForTesting(nullptr);
    zor::osversion::ResetVersionCacheForTesting();
  }
};

}  // namespace

TEST(ConstraintCacheReader, SectionRules) {
  struct Case {
    const char* name;
    const char* file;
    size_t entries;
  };
  // An entry is four fields, each closed by '@': key, group, option, choice. So the first case
  // gives A:B at (1,2,3) and C:D at (0,0,1), while "C:D@4@5" ends before its choice and is
  // dropped. A section name followed by a carriage return is no longer equal to "S", but a
  // carriage return after the last '@' does no harm.
  const Case cases[] = {
      {"plain", "x\nS\nA:B@1@2@3@C:D@0@0@1@\n", 2},
      {"crlf section line", "S\r\nA:B@1@2@3@\n", 0},
      {"empty entries line", "S\n\nA:B@1@2@3@\n", 0},
      {"section is last line", "x\nS\n", 0},
      {"section is last line, no newline", "x\nS", 0},
      {"no section", "T\nA:B@1@2@3@\n", 0},
      {"name must be whole line", "S2\nA:B@1@2@3@\nSx\nA:B@1@2@3@\n", 0},
      {"only first of two sections", "S\nA:B@1@2@3@\nS\nC:D@1@2@3@E:F@0@0@0@\n", 1},
      {"empty key dropped, rest read", "S\n@1@2@3@A:B@1@2@3@\n", 1},
      {"duplicates kept", "S\nA:B@1@2@3@A:B@1@2@3@\n", 2},
      {"cut-off last entry dropped", "S\nA:B@1@2@3@C:D@4@5\n", 1},
      {"crlf entries line", "S\nA:B@1@2@3@\r\n", 1},
      {"no newline at end", "S\nA:B@1@2@3@", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSection(c.file, "S").size(), c.entries) << c.name;
  }
}

TEST(ConstraintCacheReader, NumbersKeepLowSixteenBits) {
  // Numbers are read leniently: leading blanks and a sign are accepted, "7y" stops at 7, and "x"
  // or an empty field gives 0. An empty number still counts as a field, unlike an empty key, which
  // drops its entry. 70000 wraps to 4464.
  ConstraintMultimap h = ReadSection("S\nA:B@ +3@-1@70000@C:D@x@7y@@\n", "S");
  ASSERT_EQ(Count(h, "A:B"), 1u);
  const x_constraints a = h.find("A:B")->second;
  EXPECT_EQ(a.group, 3);
  EXPECT_EQ(a.option, 65535);
  EXPECT_EQ(a.choice, 70000 & 0xFFFF);
  const x_constraints c = h.find("C:D")->second;
  EXPECT_EQ(c.group, 0);
  EXPECT_EQ(c.option, 7);
  EXPECT_EQ(c.choice, 0);
}

TEST(ConstraintCacheReader, FailedStreamAndGetoneline) {
  ConstraintMultimap hash;
  std::istringstream in("S\nA:B@1@2@3@\n");
  // The text holds a valid section, so the empty hash can only come from the stream having failed
  // before the read.
  in.setstate(std::ios::failbit);
  CQuickXPPD reader(&hash, "S");
  in >> reader;
  EXPECT_TRUE(hash.empty());

  // getoneline appends to the field instead of replacing it, so "x" becomes "xab", and it removes
  // the piece and its delimiter from the text. With no delimiter left it changes neither string.
  std::string text = "ab@cd", field = "x";
  getoneline(text, field, '@');
  EXPECT_EQ(field, "xab");
  EXPECT_EQ(text, "cd");
  getoneline(text, field, '@');
  EXPECT_EQ(field, "xab");
  EXPECT_EQ(text, "cd");
}

TEST(ConstraintCacheFile, LoadsTigerSectionAndDropsLocationsOutsideThePPD) {
  ppdtest::TempDir dir;
  auto ppd = ppdtest::OpenPPD(PPDNaming(dir, ppdtest::FixturePath("testpanel.cdf")));
  ASSERT_TRUE(ppd);
  ASSERT_TRUE(CDFKeyExist(ppd.get(), kCDFAttributeName));
  KernelRelease r("19.6.0");
  ConstraintMultimap hash;
  EXPECT_EQ(GetXPPD(ppd.get(), &hash, kPrintFeaturePDEName, kCDFAttributeName), 0);
  // 10 entries in the first Tiger section: one with an empty key and one
  // located outside the PPD are dropped, (1,3,7) is outside too.
  EXPECT_EQ(hash.size(), 7u);
  EXPECT_EQ(Count(hash, "ZRStaple:Right"), 1u);  // only the cache says so
  EXPECT_EQ(Count(hash, "ZRStaple:Dual"), 0u);
  EXPECT_EQ(Count(hash, "ZRCover:False"), 0u);   // second section of the same name
  EXPECT_EQ(Count(hash, "ZRPunch:3Hole"), 1u);   // not the Panther one

  // An entry counts as a conflict only while the choice at its location is marked, so Booklet has
  // to be marked before Right is tested.
  ppdMarkOption(ppd.get(), "ZRBooklet", "True");
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &hash, "ZRStaple", "Right"));

  ConstraintMultimap image;
  EXPECT_EQ(GetXPPD(ppd.get(), &image, kImageOptionPDEName, kCDFAttributeName), 0);
  EXPECT_EQ(Count(image, "ZRFold:Half"), 1u);
  EXPECT_EQ(image.size(), 1u);
}

TEST(ConstraintCacheFile, PantherSectionOnTenThree) {
  ppdtest::TempDir dir;
  auto ppd = ppdtest::OpenPPD(PPDNaming(dir, ppdtest::FixturePath("testpanel.cdf")));
  ASSERT_TRUE(ppd);
  // Darwin 7 is Mac OS X 10.3, so 7.9.0 becomes 10.3.9. The cache file is the same as in the test
  // above; the release alone selects the other section.
  KernelRelease r("7.9.0");  // 0x1039
  ConstraintMultimap hash;
  EXPECT_EQ(GetXPPD(ppd.get(), &hash, kPrintFeaturePDEName, kCDFAttributeName), 0);
  EXPECT_EQ(hash.size(), 1u);
  EXPECT_EQ(Count(hash, "ZRPunch:3Hole"), 1u);
}

TEST(ConstraintCacheFile, UnopenableOrNotARegularFileLeavesHashEmpty) {
  ppdtest::TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = dir.file("link");
  // The target is made absolute because a relative link target is resolved from the link's own
  // directory, here the temporary one.
  ASSERT_EQ(symlink(std::filesystem::absolute(ppdtest::FixturePath("testpanel.cdf")).c_str(), link.c_str()), 0);
  struct Case {
    std::string path;
    int result;
    size_t entries;
  };
  // No release is set here, so the 7 entries for the link rely on the default release selecting
  // the Tiger section.
  const Case cases[] = {
      {dir.file("missing.cdf"), 1, 0},
      {dir.path(), 1, 0},         // a directory
      {fifo, 1, 0},               // would block a plain open
      {"/dev/zero", 1, 0},        // endless device
      {link, 0, 7},               // a link to a regular file names a regular file
  };
  for (const Case& c : cases) {
    auto ppd = ppdtest::OpenPPD(PPDNaming(dir, c.path));
    ASSERT_TRUE(ppd);
    ConstraintMultimap hash;
    EXPECT_EQ(GetXPPD(ppd.get(), &hash, kPrintFeaturePDEName, kCDFAttributeName), c.result) << c.path;
    EXPECT_EQ(hash.size(), c.entries) << c.path;
  }
  // Missing attribute or names that do not fit.
  auto plain = ppdtest::OpenFixture("testpanel.ppd");
  // Shared by the three calls below, so the final check covers them all. An overlong dialog name
  // still returns 0, with no entries added, whereas an overlong attribute name returns 1, like a
  // missing attribute.
  ConstraintMultimap hash;
  EXPECT_EQ(GetXPPD(plain.get(), &hash, kPrintFeaturePDEName, kCDFAttributeName), 1);
  auto ppd = ppdtest::OpenPPD(PPDNaming(dir, ppdtest::FixturePath("testpanel.cdf")));
  EXPECT_EQ(GetXPPD(ppd.get(), &hash, "ADialogNameFarTooLong", kCDFAttributeName), 0);
  EXPECT_EQ(GetXPPD(ppd.get(), &hash, kPrintFeaturePDEName, "ZRXCDFSettingTooLongName"), 1);
  EXPECT_TRUE(hash.empty());
}

TEST(ConstraintCacheFile, OverlongLinesAreBounded) {
  ppdtest::TempDir dir;
  // A 3 MB line before the section, and an entries line past the limit:
  // the entries before the cut are kept, the one cut in two is dropped.
  std::string file(3u << 20, 'j');
  file += "\nPrintFeaturePDETiger\n";
  std::string entries;
  // This entry is 20 bytes, so the loop stops with at most 19 bytes left below the limit. The
  // 21-byte Right entry added next is therefore cut whatever the limit's value.
  const std::string entry = "ZRStaple:Left@1@3@1@";
  while (entries.size() + entry.size() <= kCDFMaxLineBytes) entries += entry;
  // Taken before the Right entry and the filler are added, while the string holds nothing but
  // whole copies.
  const size_t whole = entries.size() / entry.size();
  entries += "ZRStaple:Right@1@3@1@";  // crosses the limit
  entries += std::string(1000, 'q');
  file += entries + "\n";
  ppdtest::WriteText(dir.file("big.cdf"), file);
  auto ppd = ppdtest::OpenPPD(PPDNaming(dir, dir.file("big.cdf")));
  ASSERT_TRUE(ppd);
  ConstraintMultimap hash;
  EXPECT_EQ(GetXPPD(ppd.get(), &hash, kPrintFeaturePDEName, kCDFAttributeName), 0);
  EXPECT_EQ(hash.count("ZRStaple:Left"), whole);
  EXPECT_EQ(hash.count("ZRStaple:Right"), 0u);
}
