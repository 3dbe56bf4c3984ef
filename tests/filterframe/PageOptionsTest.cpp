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

// Number-up decided once: CUPS's "number-up" when the job has it (its text
// kept as written, its number as an integer option reads), else the
// dialog's rows times columns; the dialog's layout on its own as well, for
// the feature blocks' place.
TEST(PageOptions, NumberUpDecidedOnce) {
  const std::string rows = "com.apple.print.PrintSettings.PMLayoutRows..n.=";
  const std::string columns = " com.apple.print.PrintSettings.PMLayoutColumns..n.=";
  struct {
    const char* name;
    std::string options;
    const char* text;  // null: none
    int numberUp;
    long long layoutGrid;
  } cases[] = {
      {"nothing asked", "", nullptr, 1, 0},
      {"CUPS's number-up", "number-up=4", "4", 4, 0},
      {"its text kept as written", "Number-Up=' 6x'", " 6x", 6, 0},
      {"a number-up without a number", "number-up=many", "many", 0, 0},
      {"CUPS's number-up over the dialog's layout", "number-up=2 " + rows + "3" + columns + "3", "2", 2, 9},
      {"the dialog's layout", rows + "2" + columns + "3", nullptr, 6, 6},
      {"a missing factor counts one", rows + "3", nullptr, 3, 0},
      {"an empty factor is no rows or columns", rows + "3" + columns, nullptr, 1, 0},
      {"a product below two is one page", rows + "0" + columns + "5", nullptr, 1, 0},
      {"two negative factors", rows + "-2" + columns + "-3", nullptr, 6, 6},
      {"a product that overflows saturates", rows + "99999" + columns + "99999", nullptr, 2147483647,
       9999800001LL},
  };
  for (const auto& c : cases) {
    TestJob job(kEditionK15, c.options);
    const PageOptions& p = job->pageOptions;
    EXPECT_EQ(p.numberUpText.value_or("(none)"), c.text ? c.text : "(none)") << c.name;
    EXPECT_EQ(p.numberUp, c.numberUp) << c.name;
    EXPECT_EQ(p.layoutGrid, c.layoutGrid) << c.name;
  }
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
