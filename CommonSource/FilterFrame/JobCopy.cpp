// One copy of the job's PostScript: the job's structure read once, the hook
// events at their lines.
#include "CommonSource/FilterFrame/JobCopy.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

// The page-end names are looked for in this much of the job at most (a
// prolog is far smaller; a job without DSC comments would otherwise send
// every line down the slow path).
constexpr size_t kNameSearchLimit = size_t(4) << 20;

bool StartsWith(const char* p, size_t n, const char* m, size_t len) { return n >= len && memcmp(p, m, len) == 0; }

// The copies of the document CUPS's chain made itself: the copies asked for
// (argument 4) over those it left to the printer ("%RBINumCopies:"), where
// the job says; 1 where it does not, or the two do not divide.
int ChainMadeCopies(const FilterJob& job) {
  const int asked = job.pageOptions.copies, left = job.input.chainCopies;
  return left > 0 && asked > left && asked % left == 0 ? asked / left : 1;
}

}  // namespace

JobCopy::JobCopy(FilterJob& job, CopyPass pass, FILE* out)
    : job_(job),
      profile_(job.edition.scanner),
      source_(job, out, pass == CopyPass::Staging),
      definitions_(&job.pageEndNames),
      log_(pass != CopyPass::Staging && !(pass == CopyPass::Sending && job.edition.decompNoPageLines) &&
               PageLogAllowed(job.edition.scanner),
           PageLogCopies(job)) {
  const ScannerProfile& s = profile_;
  job.pageEndNames = JobPageEndNames();
  hooks_ = pass != CopyPass::Sending;
  // The second pass stops after the page end it notices, which the staging
  // pass already cut the job before.
  cancelBeforeLine_ = pass == CopyPass::Sending ? false : s.cancelBeforeLine;
  writeEot_ = pass != CopyPass::Sending;
  eotUnlessPresent_ = pass == CopyPass::Staging || s.eotUnlessPresent;
  eotAfterCancel_ = pass == CopyPass::Direct && s.eotAfterCancel;
  if (pass == CopyPass::Staging) decomposer_.reset(new Decomposer(job));
  if (hooks_ && job.edition.modules->WatermarkOutputPSCommandFromFilter) {
    holdPrologForForm_ = installDue_ = WatermarkPrologDependsOnForm(job);
    markFirstPages_ = WatermarkMarksFirstPages(job);
    reversed_ = job.pageOptions.reverseOrder;
    chainCopies_ = ChainMadeCopies(job);
    lookAhead_ = markFirstPages_ && (reversed_ || chainCopies_ > 1);
  }
  carriesDsc_ = CarriesDsc(job.input.ahead.data(), job.input.ahead.size());
  source_.SetEveryLine(true);
}

bool JobCopy::Run(int fd, const std::string& ahead) {
  for (;;) {
    const ssize_t n = source_.Read(fd, ahead);
    if (n < 0) {
      // A read error, or a pipe silent after a SIGTERM: the page under way
      // is left out, as at a page end.
      cancelled_ = n == kReadCancelled;
      EndHolds();
      if (log_.pending() && fflush(source_.out().target()) == 0) log_.Flush();
      return false;
    }
    if (n == 0) break;
    if (namesOpen_ && source_.bytesRead() > kNameSearchLimit) CloseNames(source_.unwritten());
    if (!Handled(source_.Scan(*this))) return false;
  }
  // What is left is the last line without line end: handled as a line
  // where the edition says so, else written as it stands.
  const bool go = source_.LastLine(*this, profile_.lastLineIsALine);
  if (go) {
    // The job's end: every byte of it has been written (or held back).
    const char* end = source_.unwritten();
    if (namesOpen_) CloseNames(end);
    if (cupsForm_) PagesEnd(end);
  }
  if (!Handled(go)) return false;
  const bool any = source_.anyByte();
  if (writeEot_ && !(profile_.emptyJobNoEot && !any) && !(eotUnlessPresent_ && any && source_.lastByte() == 0x04))
    source_.out().Put(0x04);
  return true;
}

// After one read (or the last line) is handled: its page lines go out once
// the bytes of those pages have reached the output, and before the copy
// waits for more of the job. False when the copy ends here.
bool JobCopy::Handled(bool go) {
  if (!go) EndHolds();
  CopyOutput& out = source_.out();
  if (log_.pending() && fflush(out.target()) != 0) log_.Drop();
  if (ferror(out.target()) || ferror(out.stream())) {
    log_.Drop();
    out.Failed();
    return false;
  }
  log_.Flush();
  if (!go && writeEot_ && eotAfterCancel_) out.Put(0x04);
  return go;
}

// The copy stops at the sink's request, for a SIGTERM.
bool JobCopy::Stop() {
  cancelled_ = true;
  return false;
}

bool JobCopy::Unit(const LineUnit& u) {
  if (decomposer_) decomposer_->Line(u.p, u.n);
  if (namesOpen_) {
    // The definitions stand in the prolog: the search ends with it (or the
    // setup, the first page or page end).
    if (u.begins && StartsWith(u.p, u.n, "%%Page:", 7)) {
      CloseNames(u.p);
    } else {
      definitions_.Feed(u.p, u.n);
      if (u.ends) definitions_.EndLine();
    }
  }
  if (firstLine_) FirstLine(u);
  if (u.comment && !u.begins) return true;  // the rest of a long comment
  const Marker m = dsc_.Take(ClassifyUnit(u.p, u.n));
  const ScannerProfile& s = profile_;
  const char* after = u.p + u.n + 1;  // past the line end
  switch (m) {
    case Marker::Ep:
    case Marker::Endp:
    case Marker::Showpage:
      return PageEnd(m, u);
    case Marker::Bp:
      Event(s.evBp, after);
      break;
    case Marker::EndSetup:
      if (namesOpen_) CloseNames(u.p);
      Event(s.evEndSetup, u.p);
      break;
    case Marker::SetPageDevice:
      Event(s.evSetPageDevice, u.p);
      break;
    case Marker::EndPageSetup:
      // Once per page: pstops writes its own "%%EndPageSetup" before the job's.
      if (!pageSetupSeen_) Event(s.evEndPageSetup, after);
      pageSetupSeen_ = true;
      break;
    case Marker::Page:
      pageSetupSeen_ = false;
      if (cupsForm_) return PageBegins(u);
      break;
    case Marker::Trailer:
      if (cupsForm_) PagesEnd(u.p);
      break;
    case Marker::BeginProlog:
      if (!holdPrologForForm_ || !namesOpen_) {
        Event(s.evBeginProlog, after);
      } else if (!prologHeld_) {
        // What goes in after "%%BeginProlog" depends on the job's form, which
        // its prolog tells: the prolog is held back until then.
        source_.FlushTo(after);
        prologHeld_ = hold_.Begin(source_.out());
        if (prologHeld_) hold_.Mark();
        else Event(s.evBeginProlog, after);
      }
      break;
    case Marker::EndProlog:
      if (namesOpen_) CloseNames(u.p);
      if (!(s.endPrologFirstOnly && dsc_.endPrologs() > 1)) Event(s.evEndProlog, u.p);
      break;
    default:
      break;
  }
  return true;
}

// A page end of the dialog system's code ("ep", "endp", "showpage"): its
// event before the line, its page line (in that form) and a SIGTERM's stop.
bool JobCopy::PageEnd(Marker m, const LineUnit& u) {
  const ScannerProfile& s = profile_;
  if (namesOpen_) CloseNames(u.p);
  pageSetupSeen_ = false;
  const int code = m == Marker::Ep ? s.evEp : m == Marker::Endp ? s.evEndp : 0;
  const bool counts = m != Marker::Showpage || s.countShowpage;
  if (counts && page_ < INT_MAX) ++page_;
  Event(code, u.p);
  // In CUPS's form a page is what a "%%Page:" comment opens (a showpage may
  // well stand in a prolog definition).
  const bool report =
      !cupsForm_ && (m == Marker::Ep ? s.reportEp : m == Marker::Endp ? s.reportEndp : s.reportShowpage);
  if (report && s.reportBeforeCancel) log_.Page(page_, hold_.active());
  if (cancelBeforeLine_ && CancelJob) {
    source_.FlushTo(u.p);
    return Stop();  // neither the line nor the rest of the job
  }
  if (report && !s.reportBeforeCancel) log_.Page(page_, hold_.active());
  if (!cancelBeforeLine_ && CancelJob) {
    source_.FlushTo(u.p + u.n + 1);
    return Stop();
  }
  return true;
}

// A "%%Page:" comment of the job in CUPS's form: the page before it is
// complete and logged, and a SIGTERM ends the job here. Before the first
// page the drawing is installed where the job had no "%%EndSetup"; before
// each page the watermark learns whether it is the document's first.
bool JobCopy::PageBegins(const LineUnit& u) {
  if (dsc_.pageOpen()) {
    log_.Page(dsc_.pages(), hold_.active());
    if (CancelJob) {
      source_.FlushTo(u.p);
      return Stop();
    }
  }
  dsc_.OpenPage();
  const int place = dsc_.pages();
  if (place == 1) NoEndSetup(u.p);
  if (!markFirstPages_) return true;
  if (place == 1 && lookAhead_) {
    // The first pages of the copies are known once all pages are: they are
    // held back to the pages' end, as CUPS's chain held them.
    source_.FlushTo(u.p);
    placesHeld_ = hold_.Begin(source_.out());
    if (!placesHeld_) {
      FilterMessage(FilterMessageLevel::Warning,
                    "Unable to hold the pages back to find each copy's first page (%s); "
                    "the watermark marks the first page sent.",
                    strerror(errno));
      lookAhead_ = false;
    }
  }
  if (placesHeld_) {
    source_.FlushTo(u.p);  // the page's place: everything before it is in the hold
    hold_.Mark();
  } else {
    Event(place == 1 ? kEventFirstPageBegins : kEventPageBegins, u.p);
  }
  return true;
}

// The job's first line: a job without DSC comments gets the drawing at its
// start, after its "%!" line (before a first line of code).
void JobCopy::FirstLine(const LineUnit& u) {
  if (u.begins) magicFirstLine_ = u.n >= 2 && u.p[0] == '%' && u.p[1] == '!';
  if (!carriesDsc_ && u.begins && !magicFirstLine_) NoEndSetup(u.p);
  if (!u.ends) return;
  firstLine_ = false;
  if (!carriesDsc_ && magicFirstLine_) NoEndSetup(u.p + u.n + 1);
}

// Where a job without "%%EndSetup" would have had it: the form is decided
// there and the watermark installs its drawing (in CUPS's form).
void JobCopy::NoEndSetup(const char* at) {
  if (!installDue_ || noEndSetupRaised_ || dsc_.setupEnded()) return;
  noEndSetupRaised_ = true;
  if (namesOpen_) CloseNames(at);
  if (cupsForm_) Event(kEventNoEndSetup, at);
}

// The job's pages are over (its "%%Trailer" at `at`, or its end): the last
// page is complete.
void JobCopy::PagesEnd(const char* at) {
  if (!dsc_.pageOpen()) return;
  dsc_.ClosePage();
  log_.Page(dsc_.pages(), hold_.active());
  if (placesHeld_) ReleasePlaces(at);
}

// The held pages go out, each copy's first page marked: the first of each
// copy, or its last where the chain reversed the order. Pages that do not
// divide into the copies (a job cut short) count as one copy.
void JobCopy::ReleasePlaces(const char* at) {
  source_.FlushTo(at);
  placesHeld_ = false;
  const size_t pages = hold_.marks();
  const size_t copies = static_cast<size_t>(chainCopies_);
  const size_t perCopy = copies > 1 && pages % copies == 0 ? pages / copies : pages;
  hold_.Release(source_.out(), [&](size_t i) {
    const bool first = reversed_ ? i % perCopy == perCopy - 1 : i % perCopy == 0;
    Answer(first ? kEventFirstPageBegins : kEventPageBegins);
  });
  log_.ReleaseHeld();
}

// The prolog and setup are over (or the search limit is reached): the
// job's form is known, and a prolog held back goes out with its block.
void JobCopy::CloseNames(const char* at) {
  namesOpen_ = false;
  source_.SetEveryLine(decomposer_ != nullptr);
  cupsForm_ = JobFormOfNames(job_.pageEndNames) == JobForm::Cups;
  if (prologHeld_) {
    source_.FlushTo(at);
    prologHeld_ = false;
    hold_.Release(source_.out(), [this](size_t) { Answer(profile_.evBeginProlog); });
    log_.ReleaseHeld();
  }
}

// A stop before the job's end: what was held back goes out all the same
// (as it would have without the hold), and so do its page lines.
void JobCopy::EndHolds() {
  if (prologHeld_) CloseNames(source_.unwritten());
  if (placesHeld_) ReleasePlaces(source_.unwritten());
}

void JobCopy::FlushThunk(void* self) {
  auto* c = static_cast<JobCopy*>(self);
  c->source_.FlushTo(c->flushLimit_);
}

// Raises an event. What the hooks write goes in after the bytes before
// `before`; a hook that writes nothing leaves the span uncut.
void JobCopy::Event(int code, const char* before) {
  if (code == 0 || !hooks_) return;
  flushLimit_ = before;
  SetPendingOutput(job_, &JobCopy::FlushThunk, this);
  OutputPSCommandFromFilter(job_, code, page_, source_.out().stream());
  SetPendingOutput(job_, nullptr, nullptr);
}

// An event's answer at a held place, written as it is released.
void JobCopy::Answer(int code) {
  if (code != 0 && hooks_) OutputPSCommandFromFilter(job_, code, page_, source_.out().stream());
}
