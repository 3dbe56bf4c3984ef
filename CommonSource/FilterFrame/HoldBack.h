#pragma once
// Output held back. Where what goes in at a line depends on lines still to
// come (the watermark's prolog block on the job's form, the first-page mark
// on the page's place in its copy), the copy writes into a temporary file
// from there on and marks the places that wait for an answer; the release
// writes, place by place, the answer and then the held bytes up to the next
// place. A hold is kept only where the answer really waits: the prolog until
// the job's form is known, the pages only where CUPS's chain itself kept the
// job back (reversed order, the copies it made).
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <vector>

class CopyOutput;

class HoldBack {
 public:
  HoldBack() = default;
  HoldBack(const HoldBack&) = delete;
  HoldBack& operator=(const HoldBack&) = delete;
  ~HoldBack();

  // Diverts the copy's output into the hold from here on (what was written
  // before must be out already). False when no temporary file can be made
  // (errno says why).
  bool Begin(CopyOutput& out);
  bool active() const { return active_; }
  // The held output's end is a place that waits for an answer.
  void Mark();
  size_t marks() const { return marks_.size(); }
  // Ends the hold: the output returns to its stream, and for each place in
  // turn `answer(i)` writes there, then the held bytes up to the next place
  // follow.
  void Release(CopyOutput& out, const std::function<void(size_t place)>& answer);

 private:
  FILE* file_ = nullptr;
  bool active_ = false;
  std::vector<off_t> marks_;
};
