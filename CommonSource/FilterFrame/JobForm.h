#pragma once
// Which PostScript a job is: the dialog system's, whose prolog defines the
// page end and its save variable ("ep" with "pgsave", or "endp" with "pm"),
// or CUPS's (pdftops and pstops output, pages ending in showpage). The
// watermark is drawn differently on each.
#include <cstddef>

// The page-end procedures and save variables of the dialog system's
// PostScript that the job defines: their literal names ("/ep", "/pgsave",
// "/endp", "/pm") in the code of its prolog and setup, up to the first
// "%%EndProlog", "%%EndSetup", "%%Page:" or page end (within the job's
// first 4 MB), as far as the copy has read. Kept in the job
// (FilterJob::pageEndNames), reset when a copy begins.
struct JobPageEndNames {
  bool ep = false, pgsave = false, endp = false, pm = false;
};

enum class JobForm { Undecided, Dialog, Cups };
JobForm JobFormOfNames(const JobPageEndNames& names);

// Reads PostScript code for those names. Only definitions count: a comment,
// a string (which may run over several lines) and a hexadecimal or ASCII85
// string define nothing, whatever they hold, and "//name" is a use. The
// reader takes each line in as many parts as it comes in (the pieces of a
// long line) and reads it whole: a comment stays one to its line's end and
// a name cut between two parts is still one name.
class DefinitionReader {
 public:
  explicit DefinitionReader(JobPageEndNames* names) : names_(names) {}
  // More of the current line.
  void Feed(const char* p, size_t n);
  // The current line ends (at a CR or an LF).
  void EndLine();

 private:
  enum class State { Code, Comment, String, Hex, ASCII85, Name };
  void Code(char c);
  void EndName();

  JobPageEndNames* names_;
  State state_ = State::Code;
  int stringDepth_ = 0;
  bool escaped_ = false;   // a backslash in a string: the next byte is taken as it is
  bool tilde_ = false;     // "~" in an ASCII85 string: ">" next ends it
  bool lessThan_ = false;  // "<" in code: the next byte tells what it opens
  bool slash_ = false;     // "/" in code: the next byte tells a name from "//"
  static constexpr size_t kNameMax = 6;  // "pgsave"; longer names are none of ours
  char name_[kNameMax] = {};
  size_t nameLength_ = 0;  // kNameMax + 1: longer than any of ours
};
