// CUPS's page and paper options as the job record holds them: decoded once,
// every name in any letter case, as CUPS's own filters read them.
#include <gtest/gtest.h>

#include <string>

#include "CommonSource/FilterFrame/PageOptions.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "FilterTestUtil.h"
#include "TestJob.h"

namespace {

using fftest::TestJob;
using Collation = PageOptions::Collation;

TEST(PageOptions, CopiesCollationNumberUpAndOrder) {
  fftest::TempDir dir;
  const std::string reversing = fftest::MakePPD(dir, "*DefaultOutputOrder: Reverse\n", "reverse.ppd");
  struct {
    const char* name;
    std::string options, copies, ppd;
    int wantCopies;
    Collation collation;
    const char* numberUp;  // its text as the job wrote it; null: none
    bool reverse;
  } cases[] = {
      {"nothing asked", "", "1", "", 1, Collation::Unset, nullptr, false},
      {"copies argument", "", "12", "", 12, Collation::Unset, nullptr, false},
      {"copies that are no number", "", "2x", "", 1, Collation::Unset, nullptr, false},
      {"copies that overflow", "", "99999999999", "", 2147483647, Collation::Unset, nullptr, false},
      {"collate", "Collate=True", "1", "", 1, Collation::Collate, nullptr, false},
      {"collate off", "collate=off", "1", "", 1, Collation::NoCollate, nullptr, false},
      {"nocollate wins", "collate=true noCollate", "1", "", 1, Collation::NoCollate, nullptr, false},
      {"document handling", "multiple-document-handling=separate-documents-uncollated-copies", "1", "", 1,
       Collation::NoCollate, nullptr, false},
      {"a name that only holds the word", "ZRUncollateSeparator=True", "1", "", 1, Collation::Unset, nullptr, false},
      {"number-up in any letter case", "Number-Up=4", "1", "", 1, Collation::Unset, "4", false},
      {"a number-up pstops refuses keeps its text", "number-up=3", "1", "", 1, Collation::Unset, "3", false},
      {"reverse order asked", "outputorder=reverse", "1", "", 1, Collation::Unset, nullptr, true},
      {"the printer's order", "", "1", reversing, 1, Collation::Unset, nullptr, true},
      {"the job's order first", "OutputOrder=Normal", "1", reversing, 1, Collation::Unset, nullptr, false},
  };
  for (const auto& c : cases) {
    if (c.ppd.empty()) unsetenv("PPD");
    else setenv("PPD", c.ppd.c_str(), 1);
    TestJob job(kEditionK15, c.options, stdout, "t", c.copies);
    OpenFilterPPD(*job);
    const PageOptions& p = job->pageOptions;
    EXPECT_EQ(job->copies.asked, c.wantCopies) << c.name;
    EXPECT_EQ(p.collation, c.collation) << c.name;
    EXPECT_EQ(p.numberUpText.value_or("(none)"), c.numberUp ? c.numberUp : "(none)") << c.name;
    EXPECT_EQ(p.reverseOrder, c.reverse) << c.name;
  }
  unsetenv("PPD");
}

// The page's turn as pstops turns it: "landscape", when present, decides,
// turned the way the PPD's *LandscapeOrientation says (Minus90, Any or none:
// clockwise); else orientation-requested.
TEST(PageOptions, TheTurnOfThePage) {
  fftest::TempDir dir;
  const std::string plus = fftest::MakePPD(dir, "*LandscapeOrientation: Plus90\n", "plus.ppd");
  const std::string minus = fftest::MakePPD(dir, "*LandscapeOrientation: Minus90\n", "minus.ppd");
  const std::string any = fftest::MakePPD(dir, "*LandscapeOrientation: Any\n", "any.ppd");
  const std::string none = fftest::MakePPD(dir, "", "none.ppd");
  constexpr int P = PageOptions::kPortrait, L = PageOptions::kLandscape, R = PageOptions::kReverseLandscape,
                U = PageOptions::kReversePortrait;
  struct {
    std::string options;
    int plus90, minus90, anyWay, unsaid;
  } cases[] = {
      {"", P, P, P, P},
      {"landscape", L, R, R, R},
      {"Landscape=yes", L, R, R, R},
      {"landscape=false", P, P, P, P},
      {"landscape=false orientation-requested=4", P, P, P, P},
      {"orientation-requested=3", P, P, P, P},
      {"orientation-requested=4", L, L, L, L},
      {"orientation-requested=5", R, R, R, R},
      {"orientation-requested=6", U, U, U, U},
      {"orientation-requested=9", P, P, P, P},
  };
  for (const auto& c : cases) {
    const std::pair<std::string, int> printers[] = {{plus, c.plus90}, {minus, c.minus90}, {any, c.anyWay},
                                                    {none, c.unsaid}};
    for (const auto& printer : printers) {
      setenv("PPD", printer.first.c_str(), 1);
      TestJob job(kEditionK15, c.options);
      OpenFilterPPD(*job);
      EXPECT_EQ(job->pageOptions.orientation, printer.second) << c.options << " on " << printer.first;
    }
  }
  unsetenv("PPD");
}

// Which filter laid the pages out, by the document's type as cupsd hands it
// to every filter: each type whose path to PostScript runs through pdftopdf
// is turned as pdftopdf turns it (a banner too, under both its types), a
// text as texttopdf laid it out; PostScript, a type that never meets
// pdftopdf (an image through imagetopdf) and no type at all as pstops.
TEST(PageOptions, WhichFilterLaidThePagesOut) {
  using L = PageOptions::Layout;
  struct {
    const char* type;  // null: no CONTENT_TYPE
    L layout;
  } cases[] = {
      {nullptr, L::Pstops},
      {"application/postscript", L::Pstops},
      {"application/vnd.adobe-reader-postscript", L::Pstops},
      {"image/png", L::Pstops},
      {"application/pdf", L::Pdftopdf},
      {"Application/PDF", L::Pdftopdf},
      {"application/vnd.cups-pdf-banner", L::Pdftopdf},
      {"application/vnd.cups-banner", L::Pdftopdf},
      {"image/pwg-raster", L::Pdftopdf},
      {"image/urf", L::Pdftopdf},
      {"text/plain", L::Texttopdf},
      {"text/html", L::Texttopdf},
      {"application/x-shell", L::Texttopdf},
      {"application/vnd.cups-postscript", L::Unturned},
      {"application/pdfx", L::Pstops},  // whole names only
  };
  for (const auto& c : cases) {
    if (c.type) setenv("CONTENT_TYPE", c.type, 1);
    else unsetenv("CONTENT_TYPE");
    TestJob job(kEditionK15, "");
    OpenFilterPPD(*job);
    EXPECT_EQ(job->pageOptions.layout, c.layout) << (c.type ? c.type : "no type");
  }
  unsetenv("CONTENT_TYPE");
}

}  // namespace
