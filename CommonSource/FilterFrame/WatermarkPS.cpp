// Watermark PostScript.
#include "CommonSource/FilterFrame/WatermarkPS.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/PostScriptText.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

const PsOptionWatermark& W = psOptionWatermark;

// The show line's string when an edition wrapped the text itself.
const char* gShowText = nullptr;

// One flag per event kind: a block is written while its flag is 1.
int gPrintFlagBeginProlog = 1;
int gPrintFlagEndPageSetup = 1;
int gPrintFlagEp = 1;
int gPrintFlagEndp = 1;

// Which PostScript the job is: the dialog system's, whose prolog defines
// the page end and its save variable ("ep" with "pgsave", "endp" with
// "pm"), or CUPS's (pdftops and pstops output, pages ending in showpage).
// Decided at the first event after the prolog, from what the job defined
// by then.
enum class JobForm { Undecided, Dialog, Cups };
JobForm gForm = JobForm::Undecided;
bool gDialogEp = false, gDialogEndp = false;
bool gEndPageInstalled = false;

JobForm Form() {
  if (gForm == JobForm::Undecided) {
    const JobPageEndNames& d = JobPageEndDefinitions();
    gDialogEp = d.ep && d.pgsave;
    gDialogEndp = d.endp && d.pm;
    gForm = gDialogEp || gDialogEndp ? JobForm::Dialog : JobForm::Cups;
  }
  return gForm;
}

// Composes one line whole (no fixed buffer, so a long text or font name is
// never cut) and writes it through YWfprintf, whose "%%" pairs come out as
// single "%" — the panel doubles every "%" of the text for that reason.
void Line(FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(FILE* out, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  va_list ap2;
  va_copy(ap2, ap);
  int n = std::vsnprintf(nullptr, 0, format, ap);
  va_end(ap);
  if (n < 0) {
    va_end(ap2);
    return;
  }
  std::string line(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&line[0], line.size(), format, ap2);
  va_end(ap2);
  line.resize(static_cast<size_t>(n));
  YWfprintf(out, line.c_str());
}

double Component(float c, int density) { return 1.0 - (1.0 - c) * density / 100.0; }

void DrawingLines(FILE* out) {
  Line(out, "%.2f%c%.2f%c%.2f setrgbcolor\n", Component(W.WMARKColorRTicket, W.WMARKDensityTicket),
       ' ', Component(W.WMARKColorGTicket, W.WMARKDensityTicket), ' ',
       Component(W.WMARKColorBTicket, W.WMARKDensityTicket));
  // The font and the text come from the job: a well-formed name and string.
  Line(out, "/%s%c%d selectfont\n", PostScriptName(W.WMARKFontTicket).c_str(), ' ', W.WMARKFontSizeTicket);
  double x = 0, y = 0;
  GetWatermarkPostion(&x, &y, 0, W.WMARKWidthTicket, W.WMARKHeightTicket, W.WMARKhOffsetTicket,
                      W.WMARKvOffsetTicket);
  Line(out, "%.2f%c%.2f moveto\n", x, ' ', y);
  Line(out, "%d rotate\n", W.WMARKAngleTicket);
  Line(out, "%s show\n", PostScriptString(gShowText ? gShowText : W.WMARKTextTicket).c_str());
  Line(out, "grestore\n");
}

// CUPS's form: the drawing goes into the page device's EndPage procedure,
// installed once at the end of the job's setup. It draws at a showpage
// (reason 0) in the default user space and then hands on to the EndPage
// that was there, which decides as before. The old procedure and the
// first-page flag are taken into the procedure itself (immediate names), so
// it calls no name of the job; the flag lives in global VM, which a page's
// save and restore leave alone.
void InstallEndPage(FILE* out) {
  const bool firstOnly = W.WMARKOnlyFirstTicket != 0;
  Line(out, "userdict/ywxWMOld currentpagedevice/EndPage get put\n");
  if (firstOnly) {
    Line(out, "userdict/ywxWMFirst currentglobal true setglobal[true]exch setglobal put\n");
    Line(out, "<</EndPage{dup 0 eq{//ywxWMFirst 0 get{//ywxWMFirst 0 false put gsave initgraphics\n");
  } else {
    Line(out, "<</EndPage{dup 0 eq{gsave initgraphics\n");
  }
  DrawingLines(out);
  Line(out, firstOnly ? "}if}if//ywxWMOld exec}bind>>setpagedevice\n" : "}if//ywxWMOld exec}bind>>setpagedevice\n");
  Line(out, firstOnly ? "userdict/ywxWMOld undef userdict/ywxWMFirst undef\n" : "userdict/ywxWMOld undef\n");
}

// After a block: every occurrence keeps its block only when the watermark
// is for every page.
int NextFlag() { return W.WMARKOnlyFirstTicket == 0 ? 1 : 0; }

}  // namespace

void SetWatermarkShowText(const char* text) { gShowText = text; }

void ResetWatermarkState() {
  gShowText = nullptr;
  gPrintFlagBeginProlog = gPrintFlagEndPageSetup = gPrintFlagEp = gPrintFlagEndp = 1;
  gForm = JobForm::Undecided;
  gDialogEp = gDialogEndp = gEndPageInstalled = false;
}

void GetWatermarkPostion(double* x, double* y, int /*mode*/, double width, double height,
                         double hOffset, double vOffset) {
  const int angle = W.WMARKAngleTicket;
  if (angle < 0 || angle > 360) {
    *x = hOffset;
    *y = vOffset;
    return;
  }
  double cx = 0, cy = 0;
  const int orientation = W.WMARKOrientationTicket;
  if (orientation == 1 || orientation == 3) {
    cx = W.WMARKPaperWidthTicket / 2.0;
    cy = W.WMARKPaperHeightTicket / 2.0;
  } else if (orientation == 2 || orientation == 4) {
    cx = W.WMARKPaperHeightTicket / 2.0;
    cy = W.WMARKPaperWidthTicket / 2.0;
  }
  const double u = width / 2, t = height / 2;
  const double a = angle * 3.1415926 / 180;
  // Per quadrant, with the angle reduced so sine and cosine stay exact at
  // the quarter turns.
  if (angle <= 90) {
    *x = cx - (u * std::cos(a) - t * std::sin(a));
    *y = cy - (u * std::sin(a) + t * std::cos(a));
  } else if (angle <= 180) {
    const double r = a - 1.5707963;
    *x = cx + u * std::sin(r) + t * std::cos(r);
    *y = cy - (u * std::cos(r) - t * std::sin(r));
  } else if (angle <= 270) {
    const double r = a - 3.1415926;
    *x = cx + u * std::cos(r) - t * std::sin(r);
    *y = cy + u * std::sin(r) + t * std::cos(r);
  } else {
    const double r = a - 4.7123889;
    *x = cx - (u * std::sin(r) + t * std::cos(r));
    *y = cy + u * std::cos(r) - t * std::sin(r);
  }
  *x += hOffset;
  *y += vOffset;
}

void WatermarkOutputPSCommandFromFilter(int event, int /*page*/, FILE* out) {
  if (!W.WMARKNameTicket[0] || W.WMARKTypeTicket != 0) return;
  switch (event) {
    case kEventBeginProlog:
      if (!gPrintFlagBeginProlog) return;
      Line(out, "userdict/ywxInfo 2 dict dup begin\n");
      Line(out, "/ywxpgsave 0 def\n");
      Line(out, "/ywxbp{/ywxpgsave save store} bind def\n");
      gPrintFlagBeginProlog = NextFlag();
      break;
    case kEventEndSetup:
      if (Form() != JobForm::Cups || gEndPageInstalled) return;
      InstallEndPage(out);
      gEndPageInstalled = true;
      break;
    case kEventEndPageSetup:
      if (Form() != JobForm::Dialog || !gPrintFlagEndPageSetup) return;
      Line(out, "ywxbp\n");
      gPrintFlagEndPageSetup = NextFlag();
      break;
    case kEventEp:
      if (Form() != JobForm::Dialog || !gDialogEp || !gPrintFlagEp) return;
      Line(out, "pgsave restore /pgsave save store gsave\n");
      DrawingLines(out);
      gPrintFlagEp = NextFlag();
      break;
    case kEventEndp:
      if (Form() != JobForm::Dialog || !gDialogEndp || !gPrintFlagEndp) return;
      Line(out, "pm restore /pm save store gsave\n");
      DrawingLines(out);
      gPrintFlagEndp = NextFlag();
      break;
    default:
      break;
  }
}
