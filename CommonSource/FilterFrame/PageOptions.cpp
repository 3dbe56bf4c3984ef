// CUPS's page and paper options, decoded once.
#include "CommonSource/FilterFrame/PageOptions.h"

#include <strings.h>

#include <climits>
#include <cstdlib>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/TicketTables.h"

namespace {

PageOptions::Collation ReadCollation(const JobOptions& options) {
  using C = PageOptions::Collation;
  if (options.Get("nocollate")) return C::NoCollate;
  if (const char* v = options.Get("collate")) return JobOptions::MeansFalse(v) ? C::NoCollate : C::Collate;
  if (const char* handling = options.Get("multiple-document-handling")) {
    if (strcasecmp(handling, "separate-documents-collated-copies") == 0) return C::Collate;
    if (strcasecmp(handling, "separate-documents-uncollated-copies") == 0) return C::NoCollate;
  }
  return C::Unset;
}

bool ReadReverseOrder(const FilterJob& job) {
  if (const char* order = job.options.Get("OutputOrder")) return strcasecmp(order, "Reverse") == 0;
  ppd_attr_t* a = job.ppd ? ppdFindAttr(job.ppd, "DefaultOutputOrder", nullptr) : nullptr;
  return a && a->value && strcasecmp(a->value, "Reverse") == 0;
}

int ReadLandscapeTurn(const FilterJob& job) {
  return job.ppd && job.ppd->landscape > 0 ? PageOptions::kLandscape : PageOptions::kReverseLandscape;
}

int ReadOrientation(const FilterJob& job) {
  if (const char* landscape = job.options.Get("landscape"))
    return JobOptions::MeansFalse(landscape) ? PageOptions::kPortrait : ReadLandscapeTurn(job);
  const char* requested = job.options.Get("orientation-requested");
  if (!requested) return PageOptions::kPortrait;
  // IPP's 3 (none), 4 (a quarter anticlockwise), 5 (clockwise), 6 (half).
  switch (atoi(requested)) {
    case 4: return PageOptions::kLandscape;
    case 5: return PageOptions::kReverseLandscape;
    case 6: return PageOptions::kReversePortrait;
    default: return PageOptions::kPortrait;
  }
}

// Which filter laid the pages out, by the document's type, as CUPS's own
// conversion rules (mime.convs) route each type to its PostScript: every
// type whose path runs through pdftopdf is turned as pdftopdf turns it,
// never as pstops would. A type not named here is PostScript through
// pstops, or one whose filter turns the page itself (imagetopdf, straight
// to pdftops), or none CUPS prints as PostScript; none of those passes
// pdftopdf.
struct TypeLayout {
  const char* type;
  PageOptions::Layout layout;
};
constexpr TypeLayout kTypeLayouts[] = {
    // A PDF, and what a filter makes a PDF of before pdftopdf: a banner
    // through bannertopdf (CUPS's banner files are "#PDF-BANNER" templates;
    // vnd.cups-banner is the older type of the same pages) and a raster
    // (PWG, Apple's) through rastertopdf. The pages' shape is their own.
    {"application/pdf", PageOptions::Layout::Pdftopdf},
    {"application/vnd.cups-pdf-banner", PageOptions::Layout::Pdftopdf},
    {"application/vnd.cups-banner", PageOptions::Layout::Pdftopdf},
    {"image/pwg-raster", PageOptions::Layout::Pdftopdf},
    {"image/urf", PageOptions::Layout::Pdftopdf},
    // A text through texttopdf, then pdftopdf: texttopdf lays the text out
    // in the turn asked, so the PDF's pages stand as the request says.
    {"text/plain", PageOptions::Layout::Texttopdf},
    {"text/html", PageOptions::Layout::Texttopdf},
    {"text/css", PageOptions::Layout::Texttopdf},
    {"application/x-shell", PageOptions::Layout::Texttopdf},
    {"application/x-cshell", PageOptions::Layout::Texttopdf},
    {"application/x-csource", PageOptions::Layout::Texttopdf},
    {"application/x-perl", PageOptions::Layout::Texttopdf},
    // CUPS's own PostScript goes to the prefilter as it is.
    {"application/vnd.cups-postscript", PageOptions::Layout::Unturned},
};

// The dialog system's layout keys.
constexpr char kLayoutRowsKey[] = "com.apple.print.PrintSettings.PMLayoutRows..n.";
constexpr char kLayoutColumnsKey[] = "com.apple.print.PrintSettings.PMLayoutColumns..n.";

long long SaturatingProduct(int a, int b) {
  const long long p = static_cast<long long>(a) * static_cast<long long>(b);
  return p > INT_MAX ? INT_MAX : p < INT_MIN ? INT_MIN : p;
}

void ReadNumberUp(const JobOptions& options, PageOptions& p) {
  const char* rows = options.Find(kLayoutRowsKey);
  const char* columns = options.Find(kLayoutColumnsKey);
  p.layoutGrid = rows && columns ? static_cast<long long>(ParseLeadingInt(rows)) * ParseLeadingInt(columns) : 0;
  if (const char* numberUp = options.Get("number-up")) {
    p.numberUpText = numberUp;
    p.numberUp = ParseLeadingInt(numberUp);
    return;
  }
  if (!rows && !columns) return;
  const long long grid = SaturatingProduct(rows ? ParseLeadingInt(rows) : 1, columns ? ParseLeadingInt(columns) : 1);
  p.numberUp = grid > 1 ? static_cast<int>(grid) : 1;
}

PageOptions::Layout ReadLayout() {
  const char* type = getenv("CONTENT_TYPE");
  if (type)
    for (const TypeLayout& t : kTypeLayouts)
      if (strcasecmp(type, t.type) == 0) return t.layout;
  return PageOptions::Layout::Pstops;
}

}  // namespace

void ReadPageOptions(FilterJob& job) {
  PageOptions& p = job.pageOptions;
  p = PageOptions();
  p.collation = ReadCollation(job.options);
  ReadNumberUp(job.options, p);
  p.reverseOrder = ReadReverseOrder(job);
  p.orientation = ReadOrientation(job);
  p.landscapeTurn = ReadLandscapeTurn(job);
  p.layout = ReadLayout();
}
