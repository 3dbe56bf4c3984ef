// Watermark PostScript.
#include "CommonSource/FilterFrame/WatermarkPS.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PageOptions.h"
#include "CommonSource/FilterFrame/PostScriptText.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/cups/Cups.h"

namespace {

// The smallest font size the watermark panel offers.
constexpr int kSmallestFontSize = 7;

bool Active(const FilterJob& job) {
  const PsOptionWatermark& W = job.psOptionWatermark;
  return W.WMARKNameTicket[0] && W.WMARKTypeTicket == 0;
}
bool FirstPageOnly(const FilterJob& job) { return job.psOptionWatermark.WMARKOnlyFirstTicket != 0; }

// The job's form as the PostScript pass decided it (one decision for the
// job, made before the first event that depends on it): which page ends of
// the dialog system's the job defines, or CUPS's form.
const JobForm& Form(const FilterJob& job) { return job.form; }

// Composes one line whole (no fixed buffer, so a long text or font name is
// never cut) and writes it through YWfprintf, whose "%%" pairs come out as
// single "%" — the panel doubles every "%" of the text for that reason.
void Line(FilterJob& job, FILE* out, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Line(FilterJob& job, FILE* out, const char* format, ...) {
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
  YWfprintf(job, out, line.c_str());
}

double Component(float c, int density) { return 1.0 - (1.0 - c) * density / 100.0; }

// The font size the drawing takes: the stored one, or the panel's smallest
// where the stored one would stop the job (0 or below, also what an absent
// size or a text that is no number reads as). Every size the panel offers
// stands as it was stored.
int DrawnFontSize(const PsOptionWatermark& W) {
  return W.WMARKFontSizeTicket > 0 ? W.WMARKFontSizeTicket : kSmallestFontSize;
}

// The drawing, for a page of the given orientation.
void DrawingLines(FilterJob& job, FILE* out, int orientation) {
  const PsOptionWatermark& W = job.psOptionWatermark;
  Line(job, out, "%.2f%c%.2f%c%.2f setrgbcolor\n", Component(W.WMARKColorRTicket, W.WMARKDensityTicket),
       ' ', Component(W.WMARKColorGTicket, W.WMARKDensityTicket), ' ',
       Component(W.WMARKColorBTicket, W.WMARKDensityTicket));
  // The font and the text come from the job: a well-formed name and string.
  Line(job, out, "/%s%c%d selectfont\n", PostScriptName(W.WMARKFontTicket).c_str(), ' ', DrawnFontSize(W));
  double x = 0, y = 0;
  GetWatermarkPostion(job, orientation, &x, &y, W.WMARKWidthTicket, W.WMARKHeightTicket, W.WMARKhOffsetTicket,
                      W.WMARKvOffsetTicket);
  Line(job, out, "%.2f%c%.2f moveto\n", x, ' ', y);
  Line(job, out, "%d rotate\n", W.WMARKAngleTicket);
  const char* showText = job.watermark.showText;
  Line(job, out, "%s show\n", PostScriptString(showText ? showText : W.WMARKTextTicket).c_str());
  Line(job, out, "grestore\n");
}

// The stored orientation as a turn of the sheet: the dialog's landscape
// (2) a quarter anticlockwise, its reverse landscape (4) clockwise.
int StoredTurn(const PsOptionWatermark& W) {
  if (W.WMARKOrientationTicket == 2) return PageOptions::kLandscape;
  if (W.WMARKOrientationTicket == 4) return PageOptions::kReverseLandscape;
  return PageOptions::kPortrait;
}

// How the page lies on the sheet for its reader, in pstops's orientations
// (quarter turns anticlockwise): as CUPS's chain turned it from the same
// options and PPD (PageOptions), else as the stored orientation says the
// application turned it.
int PageTurn(const FilterJob& job) {
  const PageOptions& page = job.pageOptions;
  const int stored = StoredTurn(job.psOptionWatermark);
  switch (page.layout) {
    case PageOptions::Layout::Unturned:
      return stored;
    case PageOptions::Layout::Texttopdf:
      // The text's page stands as the request says, whatever the dialog
      // stored for a document of its own.
      return page.orientation;
    case PageOptions::Layout::Pdftopdf: {
      // pdftopdf turns the page as asked and then a page that stands wider
      // than tall onto the sheet, the printer's way. Whether the document's
      // pages are wider than tall the job does not say (the turn is inside
      // the page's content): a landscape orientation stored by the dialog
      // says the application laid them out so.
      const bool wide = stored != PageOptions::kPortrait;
      const bool quarter = page.orientation % 2 == 1;
      return wide != quarter ? (page.orientation + page.landscapeTurn) % 4 : page.orientation;
    }
    case PageOptions::Layout::Pstops:
      break;
  }
  return page.orientation != PageOptions::kPortrait ? page.orientation : stored;
}

// Whether pstops turns the page: it writes the turn into each page's setup.
bool PstopsTurns(const FilterJob& job) {
  return job.pageOptions.layout == PageOptions::Layout::Pstops && job.pageOptions.orientation != PageOptions::kPortrait;
}

// The lines that turn the drawing's frame as the sheet is turned (a turn of
// PageTurn's), and the orientation of that frame for the start point: a
// landscape one (2, 4) for a quarter turn, a portrait one (1, 3) else.
int TurnFrame(FilterJob& job, FILE* out, int turn) {
  const PsOptionWatermark& W = job.psOptionWatermark;
  switch (turn) {
    case PageOptions::kLandscape:
      Line(job, out, "%d 0 translate 90 rotate\n", W.WMARKPaperWidthTicket);
      return 2;
    case PageOptions::kReversePortrait:
      Line(job, out, "%d %d translate 180 rotate\n", W.WMARKPaperWidthTicket, W.WMARKPaperHeightTicket);
      return 3;
    case PageOptions::kReverseLandscape:
      Line(job, out, "0 %d translate -90 rotate\n", W.WMARKPaperHeightTicket);
      return 4;
    default:
      // Upright: the sheet's portrait frame, whatever the dialog stored (a
      // text is laid out as CUPS's options ask, not as the dialog's
      // document), and so centred on the sheet.
      return 1;
  }
}

// CUPS's form: the drawing goes into the page device's EndPage procedure,
// installed once at the end of the job's setup. It draws at a showpage
// (reason 0) in the sheet's default user space, turned as the page was
// turned (PageTurn, with pstops's own lines) and centred in that frame, and
// then hands on to the EndPage that was there, which decides as before.
//
// A job may have redefined operators in userdict by then: pstops makes
// setpagedevice a no-op for number-up, and psnup redefines initgraphics,
// initmatrix and defaultmatrix to give the small page's frame (a drawing
// through them lands shrunk and turned in one corner of the sheet). Every
// line of this form therefore runs between "systemdict begin" and "end":
// with systemdict on top of the dictionary stack each name finds the
// interpreter's own operator first, and `bind` puts those operators into
// the procedure itself, so that at the showpage, whatever userdict holds
// then, it calls no name of the job. The old procedure and the first-page
// flag are taken into the procedure as immediate names; the flag lives in
// global VM, which a page's save and restore leave alone, and is set before
// each page (kEventFirstPageBegins) where the job has "%%Page:" comments,
// else only the first page draws.
//
// pstops's turn is the sheet's only while the page builds on it. A job that
// kept its matrix from before its pages (JobForm::keepsMatrix) may set it
// back on a page, after the turn pstops wrote into the page's setup: each
// of psnup's sheets begins with "PStoPSmatrix setmatrix", and the sheet
// prints as the job laid it, unturned. Which pages do so only the running
// job shows, so for such a job, where pstops turns the page, the drawing
// watches the job's setmatrix: a page that sets a matrix with the sheet's
// own default axes (its rotation and scale) has left pstops's turn, and its
// watermark lies as the stored orientation says, as on the job printed
// without the turn. The watch (a setmatrix in userdict that notes this in a
// second global flag and then does what the job's setmatrix did) sees what
// the job's page code calls by name, as psutils writes it; the EndPage
// procedure reads the flag and clears it for the next page. Any other job
// gets none of this.
void InstallEndPage(FilterJob& job, FILE* out) {
  const PsOptionWatermark& W = job.psOptionWatermark;
  const bool firstOnly = FirstPageOnly(job);
  const int turn = PageTurn(job);
  const int ownTurn = StoredTurn(W);
  const bool watch = Form(job).keepsMatrix() && PstopsTurns(job) && ownTurn != turn;
  Line(job, out, "systemdict begin\n");
  Line(job, out, "userdict/ywxWMOld currentpagedevice/EndPage get put\n");
  if (watch) {
    Line(job, out, "userdict/ywxWMOwn currentglobal true setglobal[false]exch setglobal put\n");
    // The setmatrix the job had, taken in as a literal (an operator in a
    // procedure would run where it stands) and run where the watch is done.
    Line(job, out,
         "userdict/ywxWMSet userdict/setmatrix 2 copy known{get}{pop pop/setmatrix load}ifelse cvlit put\n");
    // The matrix's axes against the default's: their differences summed,
    // within a thousandth of the default's own size.
    Line(job, out, "userdict/setmatrix{dup matrix defaultmatrix 0 0 0 1 3{3 index 1 index get 5 index 2 index get\n");
    Line(job, out, "1 index sub abs exch abs 3 -1 roll pop 3 -1 roll add 3 1 roll add exch}for 1e-3 mul lt\n");
    Line(job, out, "exch pop exch pop{//ywxWMOwn 0 true put}if//ywxWMSet cvx exec}bind put\n");
    Line(job, out, "userdict/ywxWMSet undef\n");
  }
  if (firstOnly) {
    Line(job, out, "userdict/ywxWMFirst currentglobal true setglobal[true]exch setglobal put\n");
    Line(job, out, "<</EndPage{dup 0 eq{//ywxWMFirst 0 get{//ywxWMFirst 0 false put gsave initgraphics\n");
  } else {
    Line(job, out, "<</EndPage{dup 0 eq{gsave initgraphics\n");
  }
  if (watch) {
    Line(job, out, "//ywxWMOwn 0 get{\n");
    DrawingLines(job, out, TurnFrame(job, out, ownTurn));
    Line(job, out, "}{\n");
  }
  DrawingLines(job, out, TurnFrame(job, out, turn));
  if (watch) Line(job, out, "}ifelse\n");
  const char* end = watch ? (firstOnly ? "}if//ywxWMOwn 0 false put}if//ywxWMOld exec}bind>>setpagedevice\n"
                                       : "//ywxWMOwn 0 false put}if//ywxWMOld exec}bind>>setpagedevice\n")
                          : (firstOnly ? "}if}if//ywxWMOld exec}bind>>setpagedevice\n"
                                       : "}if//ywxWMOld exec}bind>>setpagedevice\n");
  Line(job, out, "%s", end);
  Line(job, out, watch ? "userdict/ywxWMOld undef userdict/ywxWMOwn undef\n" : "userdict/ywxWMOld undef\n");
  Line(job, out, "end\n");
}

// After a block: every occurrence keeps its block only when the watermark
// is for every page.
int NextFlag(const FilterJob& job) { return FirstPageOnly(job) ? 0 : 1; }

}  // namespace

void SetWatermarkShowText(FilterJob& job, const char* text) { job.watermark.showText = text; }

void ResetWatermarkState(FilterJob& job) { job.watermark = WatermarkJob(); }

bool WatermarkPrologDependsOnForm(const FilterJob& job) { return Active(job); }

bool WatermarkMarksFirstPages(const FilterJob& job) { return Active(job) && FirstPageOnly(job); }

void GetWatermarkPostion(const FilterJob& job, int orientation, double* x, double* y, double width, double height,
                         double hOffset, double vOffset) {
  const PsOptionWatermark& W = job.psOptionWatermark;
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

void WatermarkOutputPSCommandFromFilter(FilterJob& job, int event, int /*page*/, FILE* out) {
  if (!Active(job)) return;
  const PsOptionWatermark& W = job.psOptionWatermark;
  WatermarkJob& state = job.watermark;
  switch (event) {
    case kEventBeginProlog:
      // The job's own prolog takes the block once; CUPS's form needs none
      // (its drawing keeps to itself).
      if (state.prologBlockWritten || Form(job) != JobForm::Dialog) return;
      Line(job, out, "userdict/ywxInfo 2 dict dup begin\n");
      Line(job, out, "/ywxpgsave 0 def\n");
      Line(job, out, "/ywxbp{/ywxpgsave save store} bind def\n");
      state.prologBlockWritten = true;
      break;
    case kEventEndSetup:
    case kEventNoEndSetup:
      if (Form(job) != JobForm::Cups || state.endPageInstalled) return;
      InstallEndPage(job, out);
      state.endPageInstalled = true;
      break;
    case kEventFirstPageBegins:
    case kEventPageBegins:
      if (Form(job) != JobForm::Cups || !state.endPageInstalled || !FirstPageOnly(job)) return;
      Line(job, out, event == kEventFirstPageBegins ? "systemdict begin userdict/ywxWMFirst get 0 true put end\n"
                                               : "systemdict begin userdict/ywxWMFirst get 0 false put end\n");
      break;
    case kEventEndPageSetup:
      if (Form(job) != JobForm::Dialog || !state.printFlagEndPageSetup) return;
      Line(job, out, "ywxbp\n");
      state.printFlagEndPageSetup = NextFlag(job);
      break;
    case kEventEp:
      if (!Form(job).definesEp() || !state.printFlagEp) return;
      Line(job, out, "pgsave restore /pgsave save store gsave\n");
      DrawingLines(job, out, W.WMARKOrientationTicket);
      state.printFlagEp = NextFlag(job);
      break;
    case kEventEndp:
      if (!Form(job).definesEndp() || !state.printFlagEndp) return;
      Line(job, out, "pm restore /pm save store gsave\n");
      DrawingLines(job, out, W.WMARKOrientationTicket);
      state.printFlagEndp = NextFlag(job);
      break;
    default:
      break;
  }
}
