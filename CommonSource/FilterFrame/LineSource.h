#pragma once
// The job's bytes as the copy reads them: lines, and where they go.
//
// A line ends at a CR or an LF, each on its own (so CR LF is a line and an
// empty line); both bytes pass unchanged. A line that begins with "%" is a
// comment line and stays one unit whatever its length: a DSC comment is
// recognised by its first bytes however long its label or path, and no
// piece of a comment is ever read as code. Any other line passes in pieces
// of kLineLimit bytes, each piece a unit of its own (a marker in the last
// piece of a long line counts as a line), as the line-by-line copy always
// cut them.
//
// The source hands its sink the units it may want, each contiguous in
// memory: every unit while the sink reads every line (SetEveryLine), else
// only those that can be markers (CouldBeMarker) and the job's first line.
// The bytes of a binary-data section the sink names (SkipBytes) are no
// lines: they pass unread.
// A comment line longer than a piece is handed over by its first piece, the
// only part of it a marker is recognised by; the rest of it only to a sink
// that reads every line. The bytes themselves are written in large spans
// straight from the read buffer: a span is cut only where the sink inserts
// something (FlushTo) or the copy stops.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct FilterJob;

constexpr int kLineLimit = 8065;

// Where the copy writes: the printer stream through the output routines
// (so the job copy gets the same bytes), or a plain file (the decomposition
// mode's staging file); for a while, a hold file in its place. The first
// failed write is remembered with its cause.
class CopyOutput {
 public:
  CopyOutput(FilterJob& job, FILE* out, bool plain) : job_(job), out_(out), current_(out), plain_(plain) {}

  void Write(const char* p, size_t n);
  void Put(char c);
  // Where the writes (and the hooks' writes) go now, and where they go in the end.
  FILE* stream() const { return current_; }
  FILE* target() const { return out_; }
  void Divert(FILE* hold) { current_ = hold; }
  void Restore() { current_ = out_; }
  bool diverted() const { return current_ != out_; }

  // A write failed: the cause (errno) is kept for the error line.
  void Failed();
  bool failed() const { return failed_ || ferror(out_); }
  // Why the first failed write failed (EIO when it did not say).
  int error() const { return errno_ ? errno_ : EIO; }

 private:
  FilterJob& job_;
  FILE* out_;
  FILE* current_;
  bool plain_;
  bool failed_ = false;
  int errno_ = 0;
};

// One unit of the job.
struct LineUnit {
  const char* p;  // its bytes, contiguous
  size_t n;
  bool begins;    // the line's first unit
  bool ends;      // the line's last unit: its line end (if any) is p[n]
  bool comment;   // the line begins with "%"
  bool first;     // a unit of the job's first line
};

class LineSink {
 public:
  virtual ~LineSink() = default;
  // False: the copy stops here (the sink has flushed what goes out).
  virtual bool Unit(const LineUnit& u) = 0;
};

// Whether a line that begins at p can be a marker at any length: a "%%"
// comment, or one of the "%ADO_" comments of an application's block.
inline bool LongMarkerStart(const char* p) { return p[0] == '%' && (p[1] == '%' || p[1] == 'A'); }

// Whether a unit of n bytes at p can be a marker: 2 to 35 bytes (the code
// markers and the short comments), or a comment that is one at any length.
inline bool CouldBeMarker(const char* p, size_t n) { return n >= 2 && (n <= 35 || LongMarkerStart(p)); }

class LineSource {
 public:
  LineSource(FilterJob& job, FILE* out, bool plainWrites);
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // Reads the next part of the job (`ahead`, the bytes read before the
  // copy, first): its size, 0 at the job's end, -1 on a read error
  // (readErrno()), kReadCancelled when a pipe stayed silent after a SIGTERM.
  ssize_t Read(int fd, const std::string& ahead);
  // Hands the sink the units of what Read brought, and writes the bytes the
  // sink did not hold back; an unfinished line waits for the next read.
  // False when the sink stopped the copy.
  bool Scan(LineSink& sink);
  // The job's end: what is left is its last line without line end, handed
  // over as a line when `asLine`, else only written. False when the sink
  // stopped the copy.
  bool LastLine(LineSink& sink, bool asLine);

  // Writes the bytes held back in front of x (never past what was read).
  void FlushTo(const char* x);
  // The first byte not yet written.
  const char* unwritten() const { return span_; }
  // How many bytes FlushTo(x) would write now.
  size_t PendingTo(const char* x) const { return x > end_ ? static_cast<size_t>(end_ - span_) : x > span_ ? static_cast<size_t>(x - span_) : 0; }
  // Whether reads of the job may wait (a pipe): what was read goes out
  // before the next read.
  bool waitable() const { return waitable_; }
  // Whether the sink reads every unit (every line, and every piece of a long one).
  void SetEveryLine(bool every) { everyLine_ = every; }
  // Asked by the sink at a line that declares binary data, its line end at
  // `lineEnd`: the next `bytes` bytes after that end (an LF after a CR
  // belonging to the end) pass unread. The sink then answers false, which
  // here pauses the scan instead of stopping the copy.
  void SkipBytes(uint64_t bytes, const char* lineEnd) {
    skip_ = bytes;
    skipAfterCr_ = *lineEnd == '\r';
  }

  CopyOutput& out() { return out_; }
  const CopyOutput& out() const { return out_; }
  int readErrno() const { return readErrno_; }
  size_t bytesRead() const { return read_; }
  bool anyByte() const { return read_ > 0; }
  unsigned char lastByte() const { return last_; }

 private:
  struct AlignedDelete {
    void operator()(char* p) const;
  };
  bool ScanFrom(LineSink& sink, size_t n, size_t k);
  bool SkipData(size_t& k);
  bool LineEnd(LineSink& sink, const char* e);
  bool CutPieces(LineSink& sink, const char* x);
  bool Wanted(const char* p, size_t n, bool begins) const;
  template <uint64_t (*Mask)(const unsigned char*, unsigned char, unsigned char)>
  bool ScanBlocks(LineSink& sink, size_t n, size_t& k);
  bool ScanAVX2(LineSink& sink, size_t n, size_t& k);
  bool ScanAVX512(LineSink& sink, size_t n, size_t& k);

  CopyOutput out_;
  std::unique_ptr<char[], AlignedDelete> base_;  // room for an unfinished line, then one read
  char* buf_;                  // where each read goes (page-aligned)
  const char* end_;            // one past the last byte read
  const char* span_;           // the first byte not yet written
  const char* piece_;          // where the current (unfinished) unit begins
  bool lineBegins_ = true;     // the current unit is its line's first
  bool commentLine_ = false;   // the current line begins with "%" (known once it was cut)
  bool firstLine_ = true;      // the job's first line has not ended yet
  bool everyLine_ = false;
  bool first_ = true;          // the next read is the first
  bool waitable_ = false;
  uint64_t skip_ = 0;          // bytes of binary data still to pass unread
  bool skipAfterCr_ = false;   // and before them, an LF that ends the line with its CR
  size_t read_ = 0;
  unsigned char last_ = 0;
  int readErrno_ = 0;
};

// Tests: limit the vector width of the line-end scan (0 = widest the
// processor has; 512, 256, 128; 1 = byte by byte).
void SetLineScanWidthForTesting(int bits);
