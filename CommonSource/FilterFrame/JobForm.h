#pragma once
// Which PostScript a job is: the dialog system's, whose prolog defines the
// page end and its save variable ("ep" with "pgsave", or "endp" with "pm"),
// or CUPS's (pdftops and pstops output, pages ending in showpage). The
// watermark is drawn differently on each.
#include <cstddef>

// What the code of the job's prolog and setup defines, up to the first
// "%%EndProlog", "%%EndSetup", "%%Page:" or page end (within the job's
// first 4 MB), as far as the copy has read. Kept in the job
// (FilterJob::pageEndNames), reset when a copy begins.
struct JobPageEndNames {
  // The page-end procedures and save variables of the dialog system's
  // PostScript: their literal names ("/ep", "/pgsave", "/endp", "/pm").
  bool ep = false, pgsave = false, endp = false, pm = false;
  // "currentmatrix" run outside any procedure: the job keeps the matrix it
  // had before its pages, as psutils' "/PStoPSmatrix matrix currentmatrix
  // def" does, for its pages to set back.
  bool keepsMatrix = false;
};

// The form, decided once for the job, and what the writers need to know of
// it: which page ends of the dialog system's the job defines, and whether
// it keeps a matrix of its own from before its pages.
class JobForm {
 public:
  enum Kind { Undecided, Dialog, Cups };
  constexpr JobForm(Kind kind = Undecided) : kind_(kind) {}  // NOLINT: a kind is a form
  bool operator==(Kind kind) const { return kind_ == kind; }
  bool operator!=(Kind kind) const { return kind_ != kind; }
  Kind kind() const { return kind_; }

  // The dialog system's form: "ep" with "pgsave", "endp" with "pm" (one or both).
  bool definesEp() const { return definesEp_; }
  bool definesEndp() const { return definesEndp_; }
  // A matrix the job kept before its pages can undo what a page's setup
  // turned, when a page sets it back (psnup's sheets begin so).
  bool keepsMatrix() const { return keepsMatrix_; }

 private:
  friend JobForm JobFormOfNames(const JobPageEndNames& names);
  Kind kind_;
  bool definesEp_ = false;
  bool definesEndp_ = false;
  bool keepsMatrix_ = false;
};
JobForm JobFormOfNames(const JobPageEndNames& names);

// Reads PostScript code for those names. Only definitions count: a comment,
// a string (which may run over several lines) and a hexadecimal or ASCII85
// string define nothing, whatever they hold, and "//name" is a use. The
// reader takes each line in as many parts as it comes in (the pieces of a
// long line) and reads it whole: a comment stays one to its line's end and
// a name cut between two parts is still one name. Beside the names it notes
// a "currentmatrix" run outside a procedure ("{ ... }").
class DefinitionReader {
 public:
  explicit DefinitionReader(JobPageEndNames* names) : names_(names) {}
  // More of the current line.
  void Feed(const char* p, size_t n);
  // The current line ends (at a CR or an LF).
  void EndLine();

 private:
  // Name: a literal name ("/name"); Word: an executable name or a number.
  enum class State { Code, Comment, String, Hex, ASCII85, Name, Word };
  void Code(char c);
  void EndName();
  void EndWord();

  JobPageEndNames* names_;
  State state_ = State::Code;
  int stringDepth_ = 0;
  bool escaped_ = false;   // a backslash in a string: the next byte is taken as it is
  bool tilde_ = false;     // "~" in an ASCII85 string: ">" next ends it
  bool lessThan_ = false;  // "<" in code: the next byte tells what it opens
  bool slash_ = false;     // "/" in code: the next byte tells a name from "//"
  int depth_ = 0;          // procedures open around the code
  static constexpr size_t kNameMax = 13;  // "currentmatrix"; longer names are none of ours
  char name_[kNameMax] = {};
  size_t nameLength_ = 0;  // kNameMax + 1: longer than any of ours
};
