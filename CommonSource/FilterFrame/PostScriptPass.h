#pragma once
// One pass over the job's PostScript, in the order pstops copies a
// document: its lines come from the job's input (LineSource), each marker
// line is read once for the job's structure (DscReader: the section, the
// embedded documents, the pages) and, until the job's form is decided, its
// code for the names that tell the form (DefinitionReader); the feature
// writers answer the hook events at their lines (PassModes.h), pages are
// logged once their end has gone out (PageLog), the watermark's answers that
// wait for later lines are held back (HoldBack), and in decomposition mode
// the job's features become PJL (Decomposer).
//
// What the pass does at a line depends first on where the job stands, the
// section DscReader keeps (header, prolog, setup, pages, trailer), as pstops
// copies a document section by section; the hooks' events then follow at
// their markers wherever they stand. What the section does not say is kept
// beside it: the job's form (not yet known, or which), where the
// watermark's drawing goes in, what a hold waits for, the open page.
//
// The pass owns the job's form (FilterJob::form): it decides it once, where
// the prolog's definitions have been read (the prolog's or the setup's end,
// the first page or page end), and every hook reads that decision. Where it
// must decide earlier (no temporary file to hold the prolog in), it says so.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "CommonSource/FilterFrame/PassResult.h"
#include "CommonSource/FilterFrame/Decomposition.h"
#include "CommonSource/FilterFrame/DscReader.h"
#include "CommonSource/FilterFrame/HoldBack.h"
#include "CommonSource/FilterFrame/JobForm.h"
#include "CommonSource/FilterFrame/LineSource.h"
#include "CommonSource/FilterFrame/PageLog.h"

struct FilterJob;
struct ScannerProfile;

// The three passes a job can get.
enum class PassKind {
  Direct,   // the job to the printer stream (direct mode)
  Staging,  // decomposition mode, first pass: the job into the staging file,
            // its features as PJL to the printer stream; nothing logged
  Sending,  // decomposition mode, second pass: the staged job (hook output
            // included) to the printer stream, as it stands
};

class PostScriptPass final : public LineSink {
 public:
  PostScriptPass(FilterJob& job, PassKind kind, FILE* out);
  ~PostScriptPass() override;
  PostScriptPass(const PostScriptPass&) = delete;
  PostScriptPass& operator=(const PostScriptPass&) = delete;

  // Copies the job from fd (the bytes read ahead first) and says how the
  // pass ended; a write error is the printer stream's (or the staging
  // file's, in the staging pass, which ends with that file flushed).
  PassResult Run(int fd, const std::string& ahead);

 private:
  // What a pass of its kind does, fixed when it is made.
  struct Rules {
    bool hooks;             // raise hook events
    bool cancelBeforeLine;  // a SIGTERM stops before the page-end line (false: after it)
    bool writeEot;          // 0x04 at the job's end
    bool eotUnlessPresent;  // not when the job's last byte already was 0x04
    bool eotAfterCancel;    // also after a stop
    bool stopsWhole;        // a SIGTERM at any time stops the pass (the staging: none of the job goes out)
    bool writesStaging;     // its output is the staging file: a failed write is the staging's
  };
  static Rules RulesFor(const ScannerProfile& profile, PassKind kind);

  // Where the watermark's drawing goes in on CUPS's form when the job has
  // no "%%EndSetup" before its pages: where its pages begin (its first
  // "%%Page:", or code outside its prolog and setup block before it), or in
  // a job without DSC comments at its first line; Passed once it is in, the
  // setup has ended, or nothing goes in.
  enum class InstallPlace { AtPages, BeforeFirstLine, AfterFirstLine, Passed };

  bool Unit(const LineUnit& u) override;
  bool AtMarker(Marker m, const LineUnit& u);
  bool TrailerBegins(const LineUnit& u);
  void FirstLine(const LineUnit& u);
  bool PageEnd(Marker m, const LineUnit& u);
  bool PageBegins(const LineUnit& u);
  void ClosePage(const char* at);
  void LogPage(int number, uint64_t end);
  uint64_t StreamEnd(const char* x) const;
  void FlushLog();
  static void TakenThunk(void* self, uint64_t taken);
  void BeginProlog(const char* after);
  void InstallDrawing(const char* at);
  void DecideForm(const char* at);
  void DecideFormEarly(const char* at, const char* why);
  void PagesEnd(const char* at);
  void HoldPages(const char* at);
  void ReleasePages(const char* at);
  void CheckHold(const char* at);
  void SayHoldFailed();
  void EndHolds();
  void Event(int code, const char* before);
  void Answer(int code);
  bool Handled(bool go);
  bool Stop();
  PassResult Result() const;
  static void FlushThunk(void* self);

  FilterJob& job_;
  const ScannerProfile& profile_;
  const Rules rules_;
  LineSource source_;
  DscReader dsc_;
  DefinitionReader definitions_;
  PageLog log_;
  HoldBack hold_;
  std::unique_ptr<Decomposer> decomposer_;

  // What the watermark asks of the pass: the prolog held back until the
  // form is known (its prolog block depends on it) and the drawing
  // installed before the first page; the document's first page told from
  // the others, by its place in each copy CUPS's chain made itself,
  // looking ahead where the chain reversed the order or made the copies.
  bool holdPrologForForm_ = false;
  bool markFirstPages_ = false;
  bool lookAhead_ = false;
  InstallPlace install_ = InstallPlace::Passed;

  bool holdFailureSaid_ = false;
  int pageEnds_ = 0;  // the dialog form's page counter (its page ends)
  // CUPS's form: the open page's end (a showpage of the job's own) has been
  // read, and where it ends in the printer stream (0: not known, as when it
  // went into a hold).
  bool pageEndSeen_ = false;
  uint64_t pageEnd_ = 0;
  PassOutcome outcome_ = PassOutcome::Done;
  const char* flushLimit_ = nullptr;  // how far a hook's write flushes
};
