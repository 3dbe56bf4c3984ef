#pragma once
// One copy of the job's PostScript, in the order pstops copies a document:
// its lines come from the job's input (LineSource), each marker line is
// read once for the job's structure (DscReader) and, until the prolog and
// setup are over, its code for the names that tell the job's form
// (DefinitionReader); the feature writers answer the hook events at their
// lines (StreamScanner.h), pages are logged as they go out (PageLog), the
// watermark's answers that wait for later lines are held back (HoldBack),
// and in decomposition mode the job's features become PJL (Decomposer).
#include <cstdio>
#include <memory>
#include <string>

#include "CommonSource/FilterFrame/Decomposition.h"
#include "CommonSource/FilterFrame/DscReader.h"
#include "CommonSource/FilterFrame/HoldBack.h"
#include "CommonSource/FilterFrame/JobForm.h"
#include "CommonSource/FilterFrame/LineSource.h"
#include "CommonSource/FilterFrame/PageLog.h"

struct FilterJob;
struct ScannerProfile;

// The three copies a job can get.
enum class CopyPass {
  Direct,   // the job to the printer stream (direct mode)
  Staging,  // decomposition mode, first pass: the job into the staging file,
            // its features as PJL to the printer stream; nothing logged
  Sending,  // decomposition mode, second pass: the staged job (hook output
            // included) to the printer stream, as it stands
};

class JobCopy final : public LineSink {
 public:
  JobCopy(FilterJob& job, CopyPass pass, FILE* out);

  // Copies the job from fd (the bytes read ahead first). True when it was
  // copied to its end; false when it stopped: for a SIGTERM (cancelled()),
  // a read error (readErrno()) or a write error (writeFailed()).
  bool Run(int fd, const std::string& ahead);

  bool cancelled() const { return cancelled_; }
  int readErrno() const { return source_.readErrno(); }
  bool writeFailed() const { return source_.out().failed(); }
  int writeErrno() const { return source_.out().error(); }

 private:
  bool Unit(const LineUnit& u) override;
  bool PageEnd(Marker m, const LineUnit& u);
  bool PageBegins(const LineUnit& u);
  void FirstLine(const LineUnit& u);
  void PagesEnd(const char* at);
  void CloseNames(const char* at);
  void NoEndSetup(const char* at);
  void ReleasePlaces(const char* at);
  void EndHolds();
  void Event(int code, const char* before);
  void Answer(int code);
  bool Handled(bool go);
  bool Stop();
  static void FlushThunk(void* self);

  FilterJob& job_;
  const ScannerProfile& profile_;
  LineSource source_;
  DscReader dsc_;
  DefinitionReader definitions_;
  PageLog log_;
  HoldBack hold_;
  std::unique_ptr<Decomposer> decomposer_;

  // What this pass does.
  bool hooks_;            // raise hook events
  bool cancelBeforeLine_; // stop before writing the page-end line (false: after it)
  bool writeEot_;         // 0x04 at the end of the job
  bool eotUnlessPresent_; // not when the job's last byte already was 0x04
  bool eotAfterCancel_;   // also after a stop
  // What the watermark asks of it: the prolog held back until the form is
  // known; the drawing installed before the first page where the job has no
  // "%%EndSetup" there; the document's first page told from the others, by
  // its place in each copy CUPS's chain made itself (looking ahead where the
  // chain reversed the order or made the copies).
  bool holdPrologForForm_ = false;
  bool installDue_ = false;
  bool markFirstPages_ = false;
  bool lookAhead_ = false;
  bool reversed_ = false;
  int chainCopies_ = 1;   // the copies of the document CUPS's chain made itself

  // Where the copy stands.
  bool namesOpen_ = true;     // still in the prolog: code is read for the page-end names
  bool cupsForm_ = false;     // the job is in CUPS's form (known once the names are closed)
  bool carriesDsc_ = true;    // the job has DSC comments (its first two lines tell)
  bool firstLine_ = true;     // its first line has not ended
  bool magicFirstLine_ = false;
  bool noEndSetupRaised_ = false;
  bool prologHeld_ = false;
  bool placesHeld_ = false;
  bool pageSetupSeen_ = false;  // this page's "%%EndPageSetup" raised its event
  bool cancelled_ = false;
  int page_ = 0;                // the dialog form's page counter (page ends)
  const char* flushLimit_ = nullptr;  // how far a hook's write flushes
};
