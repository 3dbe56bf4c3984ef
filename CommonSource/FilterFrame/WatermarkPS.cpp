// Watermark PostScript.
#include "CommonSource/FilterFrame/WatermarkPS.h"

#include <strings.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/PostScriptText.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/cups/Cups.h"

namespace {

const PsOptionWatermark& W = psOptionWatermark;

// The smallest font size the watermark panel offers.
constexpr int kSmallestFontSize = 7;

// How the sheet is turned for the reader (the frame the drawing takes in
// CUPS's form): a landscape page is turned a quarter anticlockwise onto the
// sheet, as pstops and pdftopdf turn it, a reverse landscape page clockwise.
enum class Turn { None, Landscape, ReverseLandscape };

// The watermark's state for one job.
struct WatermarkJob {
  // The show line's string when an edition wrapped the text itself.
  const char* showText = nullptr;
  // One flag per page event kind: a block is written while its flag is 1.
  int printFlagEndPageSetup = 1;
  int printFlagEp = 1;
  int printFlagEndp = 1;
  bool prologBlockWritten = false;  // the prolog block goes into the job's prolog once
  // Which PostScript the job is, decided at the first event after the
  // prolog from what the job defined by then.
  JobForm form = JobForm::Undecided;
  bool dialogEp = false, dialogEndp = false;
  bool endPageInstalled = false;
  Turn cupsTurn = Turn::None;  // what CUPS's options ask for
};
WatermarkJob gJob;

bool Active() { return W.WMARKNameTicket[0] && W.WMARKTypeTicket == 0; }
bool FirstPageOnly() { return W.WMARKOnlyFirstTicket != 0; }

JobForm Form() {
  if (gJob.form == JobForm::Undecided) {
    const JobPageEndNames& d = JobPageEndDefinitions();
    gJob.dialogEp = d.ep && d.pgsave;
    gJob.dialogEndp = d.endp && d.pm;
    gJob.form = JobFormOfNames(d);
  }
  return gJob.form;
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

// Start point of the text box for a page of the given orientation (mode 0).
void StartPoint(int orientation, double width, double height, double hOffset, double vOffset, double* x,
                double* y) {
  const int angle = W.WMARKAngleTicket;
  if (angle < 0 || angle > 360) {
    *x = hOffset;
    *y = vOffset;
    return;
  }
  double cx = 0, cy = 0;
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

// The font size the drawing takes: the stored one, or the panel's smallest
// where the stored one would stop the job (0 or below, also what an absent
// size or a text that is no number reads as). Every size the panel offers
// stands as it was stored.
int DrawnFontSize() { return W.WMARKFontSizeTicket > 0 ? W.WMARKFontSizeTicket : kSmallestFontSize; }

// The drawing, for a page of the given orientation.
void DrawingLines(FILE* out, int orientation) {
  Line(out, "%.2f%c%.2f%c%.2f setrgbcolor\n", Component(W.WMARKColorRTicket, W.WMARKDensityTicket),
       ' ', Component(W.WMARKColorGTicket, W.WMARKDensityTicket), ' ',
       Component(W.WMARKColorBTicket, W.WMARKDensityTicket));
  // The font and the text come from the job: a well-formed name and string.
  Line(out, "/%s%c%d selectfont\n", PostScriptName(W.WMARKFontTicket).c_str(), ' ', DrawnFontSize());
  double x = 0, y = 0;
  StartPoint(orientation, W.WMARKWidthTicket, W.WMARKHeightTicket, W.WMARKhOffsetTicket, W.WMARKvOffsetTicket,
             &x, &y);
  Line(out, "%.2f%c%.2f moveto\n", x, ' ', y);
  Line(out, "%d rotate\n", W.WMARKAngleTicket);
  Line(out, "%s show\n", PostScriptString(gJob.showText ? gJob.showText : W.WMARKTextTicket).c_str());
  Line(out, "grestore\n");
}

// The turn of the page as its reader sees it: what CUPS's options asked of
// the chain, else the stored orientation.
Turn PageTurn() {
  if (gJob.cupsTurn != Turn::None) return gJob.cupsTurn;
  if (W.WMARKOrientationTicket == 2) return Turn::Landscape;
  if (W.WMARKOrientationTicket == 4) return Turn::ReverseLandscape;
  return Turn::None;
}

// CUPS's form: the drawing goes into the page device's EndPage procedure,
// installed once at the end of the job's setup with the interpreter's own
// setpagedevice (pstops makes the job's a no-op for number-up). It draws at
// a showpage (reason 0) in the sheet's default user space, turned with a
// landscape page, and then hands on to the EndPage that was there, which
// decides as before. The old procedure and the first-page flag are taken
// into the procedure itself (immediate names), so it calls no name of the
// job; the flag lives in global VM, which a page's save and restore leave
// alone, and is set before each page (kEventFirstPageBegins) where the job
// has "%%Page:" comments, else only the first page draws.
void InstallEndPage(FILE* out) {
  const bool firstOnly = FirstPageOnly();
  Line(out, "userdict/ywxWMOld currentpagedevice/EndPage get put\n");
  if (firstOnly) {
    Line(out, "userdict/ywxWMFirst currentglobal true setglobal[true]exch setglobal put\n");
    Line(out, "<</EndPage{dup 0 eq{//ywxWMFirst 0 get{//ywxWMFirst 0 false put gsave initgraphics\n");
  } else {
    Line(out, "<</EndPage{dup 0 eq{gsave initgraphics\n");
  }
  int orientation = W.WMARKOrientationTicket;
  switch (PageTurn()) {
    case Turn::Landscape:
      Line(out, "%d 0 translate 90 rotate\n", W.WMARKPaperWidthTicket);
      orientation = 2;
      break;
    case Turn::ReverseLandscape:
      Line(out, "0 %d translate -90 rotate\n", W.WMARKPaperHeightTicket);
      orientation = 4;
      break;
    case Turn::None:
      break;
  }
  DrawingLines(out, orientation);
  Line(out, firstOnly ? "}if}if//ywxWMOld exec}bind>>systemdict/setpagedevice get exec\n"
                      : "}if//ywxWMOld exec}bind>>systemdict/setpagedevice get exec\n");
  Line(out, "userdict/ywxWMOld undef\n");
}

// After a block: every occurrence keeps its block only when the watermark
// is for every page.
int NextFlag() { return W.WMARKOnlyFirstTicket == 0 ? 1 : 0; }

}  // namespace

void SetWatermarkShowText(const char* text) { gJob.showText = text; }

void ResetWatermarkState() { gJob = WatermarkJob(); }

void WatermarkReadPageTurn(int argc, char* argv[]) {
  gJob.cupsTurn = Turn::None;
  if (argc < 6 || !argv || !argv[5]) return;
  cups_option_t* options = nullptr;
  const int n = cupsParseOptions(argv[5], 0, &options);
  // As pstops reads them: "landscape" (unless false) first, then
  // orientation-requested.
  const char* landscape = cupsGetOption("landscape", n, options);
  const char* requested = cupsGetOption("orientation-requested", n, options);
  if (landscape && strcasecmp(landscape, "false") != 0 && strcasecmp(landscape, "no") != 0 &&
      strcasecmp(landscape, "off") != 0) {
    gJob.cupsTurn = Turn::Landscape;
  } else if (requested && strcmp(requested, "4") == 0) {
    gJob.cupsTurn = Turn::Landscape;
  } else if (requested && strcmp(requested, "5") == 0) {
    gJob.cupsTurn = Turn::ReverseLandscape;
  }
  cupsFreeOptions(n, options);
}

bool WatermarkPrologDependsOnForm() { return Active(); }

bool WatermarkMarksFirstPages() { return Active() && FirstPageOnly(); }

void GetWatermarkPostion(double* x, double* y, int /*mode*/, double width, double height,
                         double hOffset, double vOffset) {
  StartPoint(W.WMARKOrientationTicket, width, height, hOffset, vOffset, x, y);
}

void WatermarkOutputPSCommandFromFilter(int event, int /*page*/, FILE* out) {
  if (!Active()) return;
  switch (event) {
    case kEventBeginProlog:
      // The job's own prolog takes the block once; CUPS's form needs none
      // (its drawing keeps to itself).
      if (gJob.prologBlockWritten || Form() != JobForm::Dialog) return;
      Line(out, "userdict/ywxInfo 2 dict dup begin\n");
      Line(out, "/ywxpgsave 0 def\n");
      Line(out, "/ywxbp{/ywxpgsave save store} bind def\n");
      gJob.prologBlockWritten = true;
      break;
    case kEventEndSetup:
      if (Form() != JobForm::Cups || gJob.endPageInstalled) return;
      InstallEndPage(out);
      gJob.endPageInstalled = true;
      break;
    case kEventFirstPageBegins:
    case kEventPageBegins:
      if (Form() != JobForm::Cups || !gJob.endPageInstalled || !FirstPageOnly()) return;
      Line(out, event == kEventFirstPageBegins ? "userdict/ywxWMFirst get 0 true put\n"
                                               : "userdict/ywxWMFirst get 0 false put\n");
      break;
    case kEventEndPageSetup:
      if (Form() != JobForm::Dialog || !gJob.printFlagEndPageSetup) return;
      Line(out, "ywxbp\n");
      gJob.printFlagEndPageSetup = NextFlag();
      break;
    case kEventEp:
      if (Form() != JobForm::Dialog || !gJob.dialogEp || !gJob.printFlagEp) return;
      Line(out, "pgsave restore /pgsave save store gsave\n");
      DrawingLines(out, W.WMARKOrientationTicket);
      gJob.printFlagEp = NextFlag();
      break;
    case kEventEndp:
      if (Form() != JobForm::Dialog || !gJob.dialogEndp || !gJob.printFlagEndp) return;
      Line(out, "pm restore /pm save store gsave\n");
      DrawingLines(out, W.WMARKOrientationTicket);
      gJob.printFlagEndp = NextFlag();
      break;
    default:
      break;
  }
}
