#pragma once
// The page log: one "PAGE:n copies" line on standard error for each page
// the printer gets, as CUPS's filters report their pages. A page is
// reported once its bytes have gone out: its line waits until the read that
// finished it has been written (and, for a page held back, until the hold
// is released), so a page that could not be written (a full disk, a closed
// stream) is never reported. The lines of one read go out together, whole
// lines in writes of at most PIPE_BUF bytes, so a log reader sees whole
// lines, before the copy waits for more of the job.
#include <string>

struct ScannerProfile;

class PageLog {
 public:
  // Whether the copy logs pages at all, and the copies every line carries.
  PageLog(bool enabled, int copies) : enabled_(enabled), copies_(copies) {}

  // Page `number` has been written; `held`: into a hold, so its line waits
  // for the release.
  void Page(int number, bool held);
  // The held pages have been written out.
  void ReleaseHeld();
  bool pending() const { return !lines_.empty(); }
  // The pages written since the last flush never reached the printer.
  void Drop() { lines_.clear(); }
  void Flush();

 private:
  bool enabled_;
  int copies_;
  std::string lines_;
  std::string held_;
};

// Whether the edition's profile reports pages on this system (some only on
// systems newer than 10.6).
bool PageLogAllowed(const ScannerProfile& profile);
