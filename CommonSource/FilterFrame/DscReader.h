#pragma once
// The job's structure as its marker lines tell it. One reader for every
// consumer: the PostScript pass (PostScriptPass.h) asks it what a line is
// and where the job stands (the section it is in, its embedded documents,
// its pages and their place), the job's input (JobInput.cpp) reads the
// header comments ahead with it (the copies CUPS's chain left to the
// printer, whether the job carries DSC comments at all).
#include <cstddef>
#include <cstdint>

enum class Marker {
  None,
  // The dialog system's code.
  Ep, Endp, Showpage, Bp, SetPageDevice,
  // DSC comments ("%ADO_BeginApplication" and "%ADO_EndApplication", which
  // nest as pstops nests them, read as BeginDocument and EndDocument).
  BeginProlog, EndProlog, BeginSetup, EndSetup, EndPageSetup, Page, Trailer, BeginDocument, EndDocument,
  // "%%BeginBinary: N", or "%%BeginData: N" of data that is neither ASCII
  // nor hexadecimal: the N bytes after the line pass unread (BinaryDataBytes).
  BinaryData,
};

// What a unit of the job (LineSource.h) is. The code markers and most
// comments are whole units ("ep", "%%EndSetup"); "%%Page:",
// "%%BeginDocument", "%%EndDocument", the application blocks and the
// binary-data comments are recognised by how they begin, whatever label,
// title, path or count follows.
Marker ClassifyUnit(const char* p, size_t n);

// The byte count of a binary-data comment (Marker::BinaryData), read as
// pstops reads it: the whole number after the colon, saturating; 0 when
// there is none.
uint64_t BinaryDataBytes(const char* p, size_t n);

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

// The sections of a job, in the order pstops copies them: what the pass
// does at a line depends on the section it stands in. A job without DSC
// comments stays in its header; a section a job leaves out is skipped.
enum class Section {
  Header,   // from the job's start
  Prolog,   // from "%%BeginProlog"
  Setup,    // from the first "%%EndProlog" or "%%EndSetup" (the setup's end stays in it)
  Pages,    // from the first "%%Page:"
  Trailer,  // from "%%Trailer"
};

class DscReader {
 public:
  // Takes the job's next marker and answers it as the job's own structure
  // sees it, moving on to the section it opens:
  // - a document the job embeds ("%%BeginDocument" to "%%EndDocument", or
  //   an application's block, "%ADO_BeginApplication" to
  //   "%ADO_EndApplication", nested alike as pstops nests them) keeps its
  //   prolog, setup and pages to itself: its markers answer
  //   Marker::None, but for its page ends, which end a page of the job's
  //   code all the same, and its binary data, which is data wherever it is;
  // - a page's setup ends once: its second "%%EndPageSetup" (pstops writes
  //   its own before the job's) answers Marker::None, until the next page
  //   or page end.
  Marker Take(Marker m);
  Section section() const { return section_; }
  bool embedded() const { return depth_ > 0; }
  // Inside the job's prolog or its setup block ("%%BeginSetup" to
  // "%%EndSetup"): what stands there defines, and a showpage there is part
  // of a definition (groff's prolog defines its page end over lines, one
  // of them "showpage").
  bool inDefinitions() const { return section_ == Section::Prolog || setupOpen_; }

  // The job's pages: the sections its "%%Page:" comments open. pages() is
  // the place of the current one (1 for the first); a page is open until
  // the next one, "%%Trailer", the job's end or a stop after its end shows
  // it complete.
  void OpenPage();
  void ClosePage() { pageOpen_ = false; }
  int pages() const { return pages_; }
  bool pageOpen() const { return pageOpen_; }

  // How many of the job's own "%%EndProlog" lines have come.
  int endPrologs() const { return endPrologs_; }

 private:
  void MoveTo(Section s) {
    if (s > section_) section_ = s;
  }

  Section section_ = Section::Header;
  int depth_ = 0;
  int pages_ = 0;
  bool pageOpen_ = false;
  bool pageSetupEnded_ = false;
  bool setupOpen_ = false;
  int endPrologs_ = 0;
};
