#pragma once
// The page log: one "PAGE:n copies" line on standard error for each page
// the printer gets, as CUPS's filters report their pages. A page is
// reported once the write that carried its end was accepted, and only then:
// each line waits for the byte of the printer stream that ends its page
// (Page), and goes out once the system has taken the stream that far
// (Flush, with CountedStream::taken()), whether a later write fails or the
// job's input stays silent. A page that went into a hold has no place in
// the stream until the hold is released (Held, Released). A page whose end
// the system never took (a full disk, a closed pipe) is never reported.
// Lines go out in writes of whole lines of at most PIPE_BUF bytes, so a log
// reader sees no line cut in two.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct ScannerProfile;

class PageLog {
 public:
  // Whether the copy logs pages at all, and the copies every line carries.
  PageLog(bool enabled, int copies) : enabled_(enabled), copies_(copies) {}

  bool enabled() const { return enabled_; }
  // Page `number` ends at byte `end` of the printer stream (counted from
  // the stream's start: the offset just past its end).
  void Page(int number, uint64_t end);
  // Page `number` went into a hold.
  void Held(int number);
  // The first `pages` pages of the hold (counted from its start; all of
  // them with kAllHeld) have been released into the stream before byte `end`.
  static constexpr size_t kAllHeld = SIZE_MAX;
  void Released(size_t pages, uint64_t end);
  // Whether a line waits for its page's end to be taken.
  bool pending() const { return !lines_.empty(); }
  // Writes the lines of the pages whose end lies within the first `taken`
  // bytes of the stream.
  void Flush(uint64_t taken);

 private:
  struct Line {
    int number;
    uint64_t end;
  };
  bool enabled_;
  int copies_;
  std::deque<Line> lines_;  // in the order of their ends
  std::deque<int> held_;    // pages of the hold not yet released
  size_t releasedOfHold_ = 0;
};

// Whether the edition's profile reports pages on this system (some only on
// systems newer than 10.6).
bool PageLogAllowed(const ScannerProfile& profile);
