#pragma once
// Output held back. Where what goes in at a line depends on lines still to
// come (the watermark's prolog block on the job's form, the first-page mark
// on the page's place in its copy), the pass writes into a temporary file
// from there on and marks the places that wait for an answer; the release
// writes, place by place, the answer and then the held bytes up to the next
// place. A hold is kept only where the answer really waits: the prolog until
// the job's form is known, the pages only where CUPS's chain itself kept the
// job back (reversed order, the copies it made).
//
// The hold never loses a byte: what the temporary file will not take (a
// full disk, a file-size limit) waits in memory, the hold counts as failed
// (failed(), with the cause and the file's name), and the pass releases it
// at once, in order, and goes on without it.
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class CopyOutput;

class HoldBack {
 public:
  // What a hold waits for.
  enum class Purpose { None, Prolog, Pages };

  HoldBack() = default;
  HoldBack(const HoldBack&) = delete;
  HoldBack& operator=(const HoldBack&) = delete;
  ~HoldBack();

  // Diverts the pass's output into the hold from here on (what was written
  // before must be out already). False when no temporary file can be made
  // (error() says why).
  bool Begin(CopyOutput& out, Purpose purpose);
  Purpose holding() const { return purpose_; }
  bool active() const { return purpose_ != Purpose::None; }
  // The held output's end is a place that waits for an answer.
  void Mark();
  size_t marks() const { return marks_.size(); }
  // Ends the hold: the output returns to its stream, and for each place in
  // turn `answer(i)` writes there, then the held bytes up to the next place
  // follow.
  void Release(CopyOutput& out, const std::function<void(size_t place)>& answer);

  // The temporary file would not take all the output (or could not be made).
  bool failed() const { return failed_; }
  int error() const { return errno_; }
  const std::string& path() const { return path_; }

  // The file's writer (a stdio cookie): takes every byte, into the file
  // while it will take them, else into memory.
  ssize_t Take(const char* p, size_t n);

 private:
  bool Open();

  FILE* file_ = nullptr;   // what the pass and the hooks write to
  int fd_ = -1;            // the temporary file behind it
  std::string path_;
  Purpose purpose_ = Purpose::None;
  off_t inFile_ = 0;       // bytes the file holds
  std::string spilled_;    // bytes after them that it would not take
  bool failed_ = false;
  int errno_ = 0;
  std::vector<off_t> marks_;  // places, counted over the file and the spill
};
