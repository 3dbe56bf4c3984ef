// One pass over the job's PostScript: the job's structure read once, the
// hook events at their lines.
#include "CommonSource/FilterFrame/PostScriptPass.h"

#include <climits>
#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

// The page-end names are looked for in this much of the job at most (a
// prolog is far smaller; a job without DSC comments would otherwise send
// every line down the slow path).
constexpr size_t kNameSearchLimit = size_t(4) << 20;

bool StartsWith(const char* p, size_t n, const char* m, size_t len) { return n >= len && memcmp(p, m, len) == 0; }

// Whether a unit holds nothing but blanks.
bool Blank(const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != ' ' && p[i] != '\t') return false;
  return true;
}

const char* FormName(JobForm form) {
  return form == JobForm::Dialog ? "the dialog system's PostScript" : "CUPS's PostScript";
}

}  // namespace

PostScriptPass::Rules PostScriptPass::RulesFor(const ScannerProfile& s, PassKind kind) {
  Rules r;
  r.hooks = kind != PassKind::Sending;
  // The second pass stops after the page end it notices, which the staging
  // pass already cut the job before.
  r.cancelBeforeLine = kind != PassKind::Sending && s.cancelBeforeLine;
  r.writeEot = kind != PassKind::Sending;
  r.eotUnlessPresent = kind == PassKind::Staging || s.eotUnlessPresent;
  r.eotAfterCancel = kind == PassKind::Direct && s.eotAfterCancel;
  // The staging pass's job goes to the printer only when no stop came
  // while it was staged, whatever it still read after the stop.
  r.stopsWhole = kind == PassKind::Staging;
  r.writesStaging = kind == PassKind::Staging;
  return r;
}

PostScriptPass::PostScriptPass(FilterJob& job, PassKind kind, FILE* out)
    : job_(job),
      profile_(job.edition.scanner),
      rules_(RulesFor(job.edition.scanner, kind)),
      source_(job, out, kind == PassKind::Staging),
      definitions_(&job.pageEndNames),
      log_(kind != PassKind::Staging && !(kind == PassKind::Sending && job.edition.decompNoPageLines) &&
               job.outCount && out == job.out && PageLogAllowed(job.edition.scanner),
           job.copies.printer) {
  // Page lines go out as the printer takes their pages' ends.
  if (log_.enabled()) job.outCount->Watch(&PostScriptPass::TakenThunk, this);
  // The sending pass copies what the staging pass decided on.
  if (kind != PassKind::Sending) {
    job.pageEndNames = JobPageEndNames();
    job.form = JobForm::Undecided;
  }
  if (kind == PassKind::Staging) decomposer_.reset(new Decomposer(job));
  if (rules_.hooks && job.edition.modules->WatermarkOutputPSCommandFromFilter) {
    holdPrologForForm_ = WatermarkPrologDependsOnForm(job);
    markFirstPages_ = WatermarkMarksFirstPages(job);
    lookAhead_ = markFirstPages_ && (job.pageOptions.reverseOrder || job.copies.chain > 1);
  }
  if (holdPrologForForm_) {
    const std::string& head = job.input.ahead;
    const bool magic = head.size() >= 2 && head[0] == '%' && head[1] == '!';
    install_ = CarriesDsc(head.data(), head.size()) ? InstallPlace::AtPages
               : magic                              ? InstallPlace::AfterFirstLine
                                                    : InstallPlace::BeforeFirstLine;
  }
  source_.SetEveryLine(job.form == JobForm::Undecided || decomposer_);
}

PostScriptPass::~PostScriptPass() {
  if (log_.enabled()) job_.outCount->Watch(nullptr, nullptr);
}

void PostScriptPass::TakenThunk(void* self, uint64_t taken) { static_cast<PostScriptPass*>(self)->log_.Flush(taken); }

PassResult PostScriptPass::Run(int fd, const std::string& ahead) {
  for (;;) {
    const ssize_t n = source_.Read(fd, ahead);
    if (n < 0) {
      // A read error, or a pipe silent after a SIGTERM: the job stops where
      // its input stopped. In CUPS's form the open page is complete when
      // its end went out; a page under way is left out.
      if (n == kReadCancelled) outcome_ = PassOutcome::Stopped;
      if (job_.form == JobForm::Cups && dsc_.pageOpen() && pageEndSeen_) ClosePage(source_.unwritten());
      EndHolds();
      if (log_.pending()) fflush(source_.out().target());
      FlushLog();
      return Result();
    }
    if (n == 0) break;
    if (job_.form == JobForm::Undecided && source_.bytesRead() > kNameSearchLimit) DecideForm(source_.unwritten());
    const bool go = source_.Scan(*this);
    if (go) CheckHold(source_.unwritten());
    if (!Handled(go)) return Result();
  }
  // What is left is the last line without line end: handled as a line
  // where the edition says so, else written as it stands.
  const bool go = source_.LastLine(*this, profile_.lastLineIsALine);
  if (go) {
    // The job's end: every byte of it has been written (or held back).
    const char* end = source_.unwritten();
    CheckHold(end);
    DecideForm(end);
    if (job_.form == JobForm::Cups) PagesEnd(end);
  }
  if (!Handled(go)) return Result();
  const bool any = source_.anyByte();
  if (rules_.writeEot && !(profile_.emptyJobNoEot && !any) &&
      !(rules_.eotUnlessPresent && any && source_.lastByte() == 0x04))
    source_.out().Put(0x04);
  // The staged job is whole once the staging file took all of it.
  if (rules_.writesStaging && fflush(source_.out().target()) != 0) source_.out().Failed();
  return Result();
}

// How the pass ended, from what it met: its input's failure first, then
// its output's (the staging file's in the staging pass), then a stop.
PassResult PostScriptPass::Result() const {
  if (source_.readErrno()) return {PassOutcome::ReadFailed, source_.readErrno()};
  const CopyOutput& out = source_.out();
  if (out.failed()) return {rules_.writesStaging ? PassOutcome::StagingFailed : PassOutcome::WriteFailed, out.error()};
  if (rules_.stopsWhole && CancelJob) return {PassOutcome::Stopped, 0};
  return {outcome_, 0};
}

// Where x (a byte of the read not yet written, or the first one past it)
// lands in the printer stream.
uint64_t PostScriptPass::StreamEnd(const char* x) const {
  return job_.outCount ? job_.outCount->handed() + source_.PendingTo(x) : 0;
}

// The lines of the pages whose end the printer took.
void PostScriptPass::FlushLog() {
  if (log_.enabled()) log_.Flush(job_.outCount->taken());
}

// Page `number` ends just before byte `end` of the printer stream: its
// line waits until the printer took that far, or, in a hold, for the
// hold's release.
void PostScriptPass::LogPage(int number, uint64_t end) {
  if (hold_.active())
    log_.Held(number);
  else
    log_.Page(number, end);
}

// CUPS's form: the open page is complete (the next page or the trailer
// begins at `at`, or the job stops after its end). It ended with its last
// showpage where it had one, else where the next begins.
void PostScriptPass::ClosePage(const char* at) {
  dsc_.ClosePage();
  LogPage(dsc_.pages(), pageEnd_ ? pageEnd_ : StreamEnd(at));
  pageEndSeen_ = false;
  pageEnd_ = 0;
}

// After one read (or the last line) is handled: what was read goes out
// before the pass waits for more of a job that may pause (a pipe), or
// where page lines wait for it; each page line goes out as the printer
// takes its page's end (TakenThunk). False when the pass ends here.
bool PostScriptPass::Handled(bool go) {
  if (!go) EndHolds();
  CopyOutput& out = source_.out();
  if (log_.pending() || source_.waitable()) fflush(out.target());
  FlushLog();
  if (ferror(out.target()) || ferror(out.stream())) {
    out.Failed();
    return false;
  }
  if (!go && rules_.writeEot && rules_.eotAfterCancel) out.Put(0x04);
  return go;
}

// The pass stops at the sink's request, for a SIGTERM.
bool PostScriptPass::Stop() {
  outcome_ = PassOutcome::Stopped;
  return false;
}

bool PostScriptPass::Unit(const LineUnit& u) {
  // Decomposition looks at lines: of a long line the piece that ends it (a
  // full piece goes out unexamined), of a comment its start.
  if (decomposer_ && (u.comment ? u.begins : u.ends)) decomposer_->Line(u.p, u.n);
  if (u.first) FirstLine(u);
  // The form's search: the definitions that tell it stand before the
  // first page (the prolog's or setup's end, or the first page end, end it
  // sooner).
  if (job_.form == JobForm::Undecided) {
    if (u.begins && StartsWith(u.p, u.n, "%%Page:", 7)) {
      DecideForm(u.p);
    } else {
      definitions_.Feed(u.p, u.n);
      if (u.ends) definitions_.EndLine();
    }
  }
  if (u.comment && !u.begins) return true;  // the rest of a long comment
  const Section was = dsc_.section();
  const Marker m = dsc_.Take(ClassifyUnit(u.p, u.n));
  // Where the job stands decides what the pass does at this line, as pstops
  // copies a document section by section; the hooks' events follow at
  // their markers (AtMarker).
  switch (dsc_.section()) {
    case Section::Header:  // the header comments, and all of a job without DSC comments
    case Section::Setup:   // from the prolog's end (a setup block in it) to the first page
      // Code outside the prolog and the setup block, before any page: the
      // job's pages have begun without a "%%Page:" of their own.
      if (install_ == InstallPlace::AtPages && u.begins && !u.comment && !u.first && !dsc_.inDefinitions() &&
          !dsc_.embedded() && !Blank(u.p, u.n))
        InstallDrawing(u.p);
      break;
    case Section::Prolog:  // definitions, held back until they tell the form (BeginProlog)
      break;
    case Section::Pages:  // from the first "%%Page:" (PageBegins)
      break;
    case Section::Trailer:  // from "%%Trailer"
      if (was != Section::Trailer && job_.form == JobForm::Cups) return TrailerBegins(u);
      break;
  }
  return AtMarker(m, u);
}

// The hooks' events at the job's markers, wherever it stands; a page's end
// and beginning also close and open its pages.
bool PostScriptPass::AtMarker(Marker m, const LineUnit& u) {
  const char* after = u.p + u.n + 1;  // past the line end
  switch (m) {
    case Marker::Ep:
    case Marker::Endp:
    case Marker::Showpage:
      return PageEnd(m, u);
    case Marker::Bp:
      Event(kEventBp, after);
      break;
    case Marker::EndSetup:
      // The setup's end: the form is known, and the watermark installs its
      // drawing here.
      DecideForm(u.p);
      install_ = InstallPlace::Passed;
      Event(kEventEndSetup, u.p);
      break;
    case Marker::SetPageDevice:
      if (profile_.setPageDeviceEvent) Event(kEventSetPageDevice, u.p);
      break;
    case Marker::EndPageSetup:
      Event(kEventEndPageSetup, after);
      break;
    case Marker::Page:
      if (job_.form == JobForm::Cups) return PageBegins(u);
      break;
    case Marker::BeginProlog:
      BeginProlog(after);
      break;
    case Marker::EndProlog:
      DecideForm(u.p);
      if (!(profile_.endPrologFirstOnly && dsc_.endPrologs() > 1)) Event(kEventEndProlog, u.p);
      break;
    case Marker::BinaryData:
      // Its bytes are data, whatever they hold: no line, page or place of ours.
      if (u.begins && u.ends) {
        if (const uint64_t bytes = BinaryDataBytes(u.p, u.n)) {
          source_.SkipBytes(bytes, u.p + u.n);
          return false;
        }
      }
      break;
    default:
      break;
  }
  return true;
}

// "%%Trailer" of a job in CUPS's form: its pages are over, the last one
// complete, and a stop that came after its end takes effect here, as at the
// next "%%Page:": the trailer does not go out.
bool PostScriptPass::TrailerBegins(const LineUnit& u) {
  PagesEnd(u.p);
  if (CancelJob) {
    source_.FlushTo(u.p);
    return Stop();
  }
  return true;
}

// The job's first line: a job without DSC comments gets the drawing at its
// start, after its "%!" line (before a first line of code).
void PostScriptPass::FirstLine(const LineUnit& u) {
  if (install_ == InstallPlace::BeforeFirstLine && u.begins) InstallDrawing(u.p);
  if (install_ == InstallPlace::AfterFirstLine && u.ends) InstallDrawing(u.p + u.n + 1);
}

// A page end of the dialog system's code ("ep", "endp", "showpage"): its
// event before the line, a SIGTERM's stop before or after it, and the page
// line once the line goes out. A showpage in the prolog or a setup block
// is part of a definition (as groff's prolog defines its page end over
// lines): no page end, no place to stop.
bool PostScriptPass::PageEnd(Marker m, const LineUnit& u) {
  const ScannerProfile& s = profile_;
  if (m == Marker::Showpage && dsc_.inDefinitions()) return true;
  DecideForm(u.p);
  const bool counts = m != Marker::Showpage || s.countShowpage;
  if (counts && pageEnds_ < INT_MAX) ++pageEnds_;
  Event(m == Marker::Ep ? kEventEp : m == Marker::Endp ? kEventEndp : 0, u.p);
  if (rules_.cancelBeforeLine && CancelJob) {
    source_.FlushTo(u.p);
    return Stop();  // neither the line nor the rest of the job
  }
  // From here on the page's end goes out with the bytes before it. In CUPS's
  // form a page is what a "%%Page:" comment opens: it is complete at the
  // next one, or here when the pass stops here or the job's input stops
  // after it.
  const char* after = u.p + u.n + 1;
  if (job_.form == JobForm::Dialog &&
      (m == Marker::Ep ? s.reportEp : m == Marker::Endp ? s.reportEndp : s.reportShowpage))
    LogPage(pageEnds_, StreamEnd(after));
  const bool ownPage = job_.form == JobForm::Cups && dsc_.pageOpen() && !dsc_.embedded();
  if (ownPage) {
    pageEndSeen_ = true;
    pageEnd_ = hold_.active() ? 0 : StreamEnd(after);
  }
  if (CancelJob) {
    source_.FlushTo(after);
    if (ownPage) ClosePage(after);
    return Stop();
  }
  return true;
}

// A "%%Page:" comment of the job in CUPS's form: the page before it is
// complete and logged, and a SIGTERM ends the job here (one that came in
// the prolog or the setup, before the first page, too: those went out
// whole). Before the first page the drawing is installed where the job had
// no "%%EndSetup"; before each page the watermark learns whether it is the
// document's first.
bool PostScriptPass::PageBegins(const LineUnit& u) {
  if (dsc_.pageOpen()) ClosePage(u.p);
  if (CancelJob) {
    source_.FlushTo(u.p);
    return Stop();
  }
  dsc_.OpenPage();
  const int place = dsc_.pages();
  if (install_ == InstallPlace::AtPages) InstallDrawing(u.p);
  if (!markFirstPages_) return true;
  // The first pages of the copies are known once all pages are: they are
  // held back to the pages' end, as CUPS's chain held them.
  if (place == 1 && lookAhead_) HoldPages(u.p);
  if (hold_.holding() == HoldBack::Purpose::Pages) {
    source_.FlushTo(u.p);  // the page's place: everything before it is in the hold
    hold_.Mark();
  } else {
    Event(place == 1 ? kEventFirstPageBegins : kEventPageBegins, u.p);
  }
  return true;
}

// "%%BeginProlog": what goes in after it depends on the job's form, which
// its prolog tells: the prolog is held back until then, where it can be.
void PostScriptPass::BeginProlog(const char* after) {
  if (!holdPrologForForm_ || job_.form != JobForm::Undecided) {
    Event(kEventBeginProlog, after);
    return;
  }
  if (hold_.active()) return;
  source_.FlushTo(after);
  if (hold_.Begin(source_.out(), HoldBack::Purpose::Prolog)) {
    hold_.Mark();
    return;
  }
  DecideFormEarly(after, strerror(hold_.error()));
  Event(kEventBeginProlog, after);
}

// Where a job without "%%EndSetup" would have had it: the form is decided
// there and the watermark installs its drawing (in CUPS's form).
void PostScriptPass::InstallDrawing(const char* at) {
  install_ = InstallPlace::Passed;
  DecideForm(at);
  if (job_.form == JobForm::Cups) Event(kEventNoEndSetup, at);
}

// The job's form is known (its prolog and setup are over, or the search
// limit is reached): a prolog held back goes out with its block. Decided
// once: later calls leave it.
void PostScriptPass::DecideForm(const char* at) {
  if (job_.form != JobForm::Undecided) return;
  job_.form = JobFormOfNames(job_.pageEndNames);
  source_.SetEveryLine(decomposer_ != nullptr);
  if (hold_.holding() == HoldBack::Purpose::Prolog) {
    source_.FlushTo(at);
    SayHoldFailed();
    hold_.Release(source_.out(), [this](size_t) { Answer(kEventBeginProlog); });
    log_.Released(PageLog::kAllHeld, StreamEnd(at));
  }
}

// A hold whose temporary file would not take all of it is released whole
// all the same (what the file would not take waited in memory): said once.
void PostScriptPass::SayHoldFailed() {
  if (!hold_.failed() || holdFailureSaid_) return;
  holdFailureSaid_ = true;
  FilterMessage(FilterMessageLevel::Warning,
                "Unable to write temporary file \"%s\": %s; what it held goes out in order.", hold_.path().c_str(),
                strerror(hold_.error()));
}

// The form decided before the prolog's end, from the definitions read so
// far, because the prolog cannot wait: said, with the reason.
void PostScriptPass::DecideFormEarly(const char* at, const char* why) {
  DecideForm(at);
  FilterMessage(FilterMessageLevel::Warning,
                "Unable to hold the job's prolog back to learn its form (%s); "
                "it is printed as %s, decided before its prolog ends.",
                why, FormName(job_.form));
}

// The job's pages are over (its "%%Trailer" at `at`, or its end): the last
// page is complete.
void PostScriptPass::PagesEnd(const char* at) {
  if (!dsc_.pageOpen()) return;
  ClosePage(at);
  if (hold_.holding() == HoldBack::Purpose::Pages) {
    SayHoldFailed();
    ReleasePages(at);
  }
}

void PostScriptPass::HoldPages(const char* at) {
  source_.FlushTo(at);
  if (hold_.Begin(source_.out(), HoldBack::Purpose::Pages)) return;
  FilterMessage(FilterMessageLevel::Warning,
                "Unable to hold the pages back to find each copy's first page (%s); "
                "the watermark marks the first page sent.",
                strerror(hold_.error()));
  lookAhead_ = false;
}

// The held pages go out, each copy's first page marked: the first of each
// copy, or its last where the chain reversed the order. Pages that do not
// divide into the copies (a job cut short) count as one copy. Without the
// look ahead (the hold failed), the first page sent is marked. The pages
// before each place are in the stream when its answer is written.
void PostScriptPass::ReleasePages(const char* at) {
  source_.FlushTo(at);
  const size_t pages = hold_.marks();
  const size_t copies = static_cast<size_t>(job_.copies.chain);
  const size_t perCopy = copies > 1 && pages % copies == 0 ? pages / copies : pages;
  const bool reversed = job_.pageOptions.reverseOrder;
  hold_.Release(source_.out(), [&](size_t i) {
    log_.Released(i, StreamEnd(at));
    const bool first = !lookAhead_ ? i == 0 : reversed ? i % perCopy == perCopy - 1 : i % perCopy == 0;
    Answer(first ? kEventFirstPageBegins : kEventPageBegins);
  });
  log_.Released(PageLog::kAllHeld, StreamEnd(at));
  pageEnd_ = 0;  // an end counted in the hold's bytes
}

// A hold whose temporary file would not take the output (a full disk, a
// file-size limit) is released after the read that found it, everything it
// held in order, and the pass goes on without it: the job's form decided
// now from the definitions read so far, the pages sent with the first of
// them marked.
void PostScriptPass::CheckHold(const char* at) {
  if (!hold_.active() || !hold_.failed()) return;
  SayHoldFailed();
  if (hold_.holding() == HoldBack::Purpose::Prolog) {
    DecideFormEarly(at, "its temporary file is full");
    return;
  }
  FilterMessage(FilterMessageLevel::Warning,
                "The pages are no longer held back to find each copy's first page; "
                "the watermark marks the first page sent.");
  lookAhead_ = false;
  ReleasePages(at);
}

// A stop before the job's end: what was held back goes out all the same
// (as it would have without the hold), and so do its page lines.
void PostScriptPass::EndHolds() {
  const char* at = source_.unwritten();
  CheckHold(at);
  if (hold_.holding() == HoldBack::Purpose::Prolog) DecideForm(at);
  if (hold_.holding() == HoldBack::Purpose::Pages) ReleasePages(at);
}

void PostScriptPass::FlushThunk(void* self) {
  auto* c = static_cast<PostScriptPass*>(self);
  c->source_.FlushTo(c->flushLimit_);
}

// Raises an event. What the hooks write goes in after the bytes before
// `before`; a hook that writes nothing leaves the span uncut.
void PostScriptPass::Event(int code, const char* before) {
  if (code == 0 || !rules_.hooks) return;
  flushLimit_ = before;
  SetPendingOutput(job_, &PostScriptPass::FlushThunk, this);
  OutputPSCommandFromFilter(job_, code, pageEnds_, source_.out().stream());
  SetPendingOutput(job_, nullptr, nullptr);
}

// An event's answer at a held place, written as it is released.
void PostScriptPass::Answer(int code) {
  if (rules_.hooks) OutputPSCommandFromFilter(job_, code, pageEnds_, source_.out().stream());
}
