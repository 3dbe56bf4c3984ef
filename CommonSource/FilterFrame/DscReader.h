#pragma once
// The job's structure as its marker lines tell it. One reader for every
// consumer: the copy (StreamScanner.cpp) asks it what a line is and where
// the job stands (its embedded documents, its pages and their place, its
// prolog and setup), the job's input (JobInput.cpp) asks it about the
// header comments it reads ahead (the copies CUPS's chain left to the
// printer).
#include <cstddef>

enum class Marker {
  None,
  // The dialog system's code.
  Ep, Endp, Showpage, Bp, SetPageDevice,
  // DSC comments.
  BeginProlog, EndProlog, EndSetup, EndPageSetup, Page, Trailer, BeginDocument, EndDocument,
};

// What a unit of the job (LineSource.h) is. The code markers and most
// comments are whole units ("ep", "%%EndSetup"); "%%Page:",
// "%%BeginDocument" and "%%EndDocument" are recognised by how they begin,
// whatever label, title or path follows.
Marker ClassifyUnit(const char* p, size_t n);

// N of a "%RBINumCopies: N" line (a whole number of at least 1,
// saturating); 0 for any other line.
int ChainCopiesOfComment(const char* p, size_t n);

// Whether a job carries DSC comments, from its first bytes: its first line
// is one, or a comment line follows it (a job that only declares them on
// its "%!PS-Adobe-" line and goes on with code has none).
bool CarriesDsc(const char* p, size_t n);

// Reads the header comments among `text` from *scanned on, complete lines
// only (empty lines, as between CR and LF, are skipped): the last
// "%RBINumCopies:" goes into *chainCopies. True once the header has ended
// ("%%EndComments", or a line that is no comment).
bool ReadHeaderComments(const char* text, size_t size, size_t* scanned, int* chainCopies);

class DscReader {
 public:
  // Takes the job's next marker and answers it as the job's own structure
  // sees it: a document the job embeds ("%%BeginDocument" to
  // "%%EndDocument") keeps its prolog, setup and pages to itself, so its
  // markers answer Marker::None, but for its page ends, which end a page of
  // the job's code all the same.
  Marker Take(Marker m);
  bool embedded() const { return depth_ > 0; }

  // The job's pages: the sections its "%%Page:" comments open. pages() is
  // the place of the current one (1 for the first); a page is open until
  // the next one, "%%Trailer" or the job's end shows it complete.
  void OpenPage();
  void ClosePage() { pageOpen_ = false; }
  int pages() const { return pages_; }
  bool pageOpen() const { return pageOpen_; }

  // How many of the job's own "%%EndProlog" lines have come, and whether
  // its own "%%EndSetup" has.
  int endPrologs() const { return endPrologs_; }
  bool setupEnded() const { return setupEnded_; }

 private:
  int depth_ = 0;
  int pages_ = 0;
  bool pageOpen_ = false;
  int endPrologs_ = 0;
  bool setupEnded_ = false;
};
