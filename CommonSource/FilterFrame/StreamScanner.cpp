// The PostScript copy: direct mode and decomposition mode.
//
// The copy works on large reads and writes the job in spans: bytes that pass
// unchanged are written straight from the read buffer, and only where a hook
// inserts PostScript (or the copy stops) is the span cut. The line rules are
// those of a line-by-line copy: a line ends at a CR or an LF; a line of
// kLineLimit bytes without line end is passed on as a piece of its own and
// the rest counts as a new line; markers are whole lines (or last pieces).
#include "CommonSource/FilterFrame/StreamScanner.h"

#include <strings.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/cups/Cups.h"

namespace {

constexpr size_t kReadSize = 1 << 18;  // stays in the processor cache between read and scan
// The read buffer starts on a page, as the page cache's pages do: the
// kernel's copy into a buffer at another offset runs at a fraction of its
// speed on some processors.
constexpr size_t kPageSize = 4096;
struct AlignedDelete {
  void operator()(char* p) const { ::operator delete[](p, std::align_val_t(kPageSize)); }
};

enum class Marker {
  None, Ep, Endp, Showpage, Bp, EndSetup, SetPageDevice, EndPageSetup, BeginProlog, EndProlog, Page,
  Trailer, BeginDocument, EndDocument,
};

// Every marker begins with one of the bytes of Classify's switch. The
// markers that are code are at most kMarkerLengthMax bytes long; those that
// are DSC comments ("%%" lines) carry a label, a title or a path of any
// length up to the DSC line limit ("%%Page: (Chapter 12: Introduction) 14",
// "%%BeginDocument: /home/user/figures/plot.eps"). Other lines are never
// markers: the copy looks at no other line.
constexpr size_t kMarkerLengthMax = 35;
constexpr size_t kCommentLineMax = 255;
static_assert(kCommentLineMax < kLineLimit, "a comment line is always a single piece");

// Whether a line of n bytes, whose byte k is byte(k), has the length of a
// marker (the bytes are read only for a line too long for other markers).
template <typename ByteAt>
inline __attribute__((always_inline)) bool MarkerLength(size_t n, ByteAt byte) {
  return n >= 2 && (n <= kMarkerLengthMax || (n <= kCommentLineMax && byte(0) == '%' && byte(1) == '%'));
}

bool StartsWith(const char* p, size_t n, const char* m, size_t len) { return n >= len && memcmp(p, m, len) == 0; }

Marker Classify(const char* p, size_t n) {
  if (!MarkerLength(n, [p](size_t k) { return p[k]; })) return Marker::None;
  auto is = [&](const char* m, size_t len) { return n == len && memcmp(p, m, len) == 0; };
  switch (p[0]) {
    case 'e':
      if (is("ep", 2)) return Marker::Ep;
      if (is("endp", 4)) return Marker::Endp;
      break;
    case 's':
      if (is("showpage", 8)) return Marker::Showpage;
      break;
    case 'b':
      if (is("bp", 2)) return Marker::Bp;
      break;
    case 'u':
      if (is("userdict/setpagedevice{pop}bind put", 35)) return Marker::SetPageDevice;
      break;
    case '%':
      if (is("%%EndSetup", 10)) return Marker::EndSetup;
      if (is("%%EndPageSetup", 14)) return Marker::EndPageSetup;
      if (is("%%BeginProlog", 13)) return Marker::BeginProlog;
      if (is("%%EndProlog", 11)) return Marker::EndProlog;
      if (StartsWith(p, n, "%%Page:", 7)) return Marker::Page;
      if (is("%%Trailer", 9)) return Marker::Trailer;
      if (StartsWith(p, n, "%%BeginDocument", 15)) return Marker::BeginDocument;
      if (StartsWith(p, n, "%%EndDocument", 13)) return Marker::EndDocument;
      break;
  }
  return Marker::None;
}

// The label of a "%%Page: label ordinal" line: what stands between the
// comment and its last word.
std::string PageLabel(const char* p, size_t n) {
  size_t b = 7, e = n;
  auto blank = [&](size_t k) { return p[k] == ' ' || p[k] == '\t'; };
  while (b < e && blank(b)) ++b;
  while (e > b && blank(e - 1)) --e;
  size_t last = e;
  while (last > b && !blank(last - 1)) --last;
  if (last > b) {
    e = last;
    while (e > b && blank(e - 1)) --e;
  }
  return std::string(p + b, e - b);
}

// Whether a delimiter of PostScript (or the line's end) follows at q.
bool NameEndsAt(const char* q, const char* end) {
  if (q == end) return true;
  switch (*q) {
    case ' ': case '\t': case '\r': case '\n': case '\f': case '\0':
    case '{': case '}': case '[': case ']': case '(': case ')': case '<': case '>': case '/': case '%':
      return true;
    default:
      return false;
  }
}

// Reads the job's prolog and setup for the definitions of "ep", "pgsave",
// "endp" and "pm" (into the job's FilterJob::pageEndNames, which the
// watermark writer reads): their literal names in the job's code. A
// comment, a string (which may run over several lines) and a hexadecimal or
// ASCII85 string define nothing, whatever they hold.
class DefinitionReader {
 public:
  explicit DefinitionReader(JobPageEndNames* names) : names_(names) {}
  void Line(const char* p, size_t n) {
    for (size_t k = 0; k < n; ++k) {
      const char c = p[k];
      if (stringDepth_ > 0) {
        if (c == '\\') ++k;  // the escaped byte
        else if (c == '(') ++stringDepth_;
        else if (c == ')') --stringDepth_;
        continue;
      }
      if (inHexString_) {
        inHexString_ = c != '>';
        continue;
      }
      if (inASCII85_) {
        inASCII85_ = !(c == '~' && k + 1 < n && p[k + 1] == '>');
        continue;
      }
      switch (c) {
        case '%':
          return;  // a comment to the line's end
        case '(':
          stringDepth_ = 1;
          break;
        case '<':
          if (k + 1 < n && p[k + 1] == '<') ++k;  // a dictionary
          else if (k + 1 < n && p[k + 1] == '~') inASCII85_ = true;
          else inHexString_ = true;
          break;
        case '/':
          if (k + 1 < n && p[k + 1] == '/') ++k;  // an immediately evaluated name is no definition
          else Note(p + k + 1, p + n);
          break;
        default:
          break;
      }
    }
  }

 private:
  void Note(const char* name, const char* end) {
    auto is = [&](const char* w, size_t len) {
      return static_cast<size_t>(end - name) >= len && memcmp(name, w, len) == 0 && NameEndsAt(name + len, end);
    };
    if (is("ep", 2)) names_->ep = true;
    else if (is("pgsave", 6)) names_->pgsave = true;
    else if (is("endp", 4)) names_->endp = true;
    else if (is("pm", 2)) names_->pm = true;
  }

  JobPageEndNames* names_;
  int stringDepth_ = 0;
  bool inHexString_ = false;
  bool inASCII85_ = false;
};

// The page-end names are looked for in this much of the job at most (a
// prolog is far smaller; a job without DSC comments would otherwise send
// every line down the slow path).
constexpr size_t kNameSearchLimit = size_t(4) << 20;

struct CopyConfig {
  FilterJob* job = nullptr;      // whose hooks answer and through whose output routines it writes
  FILE* out = nullptr;
  bool plainWrites = false;      // writes without the output routines (no pending hook output, no job copy)
  bool honourCancel = true;      // stop at a page end on SIGTERM
  bool hooks = true;             // raise hook events
  bool reportPages = true;       // page lines on standard error
  bool cancelBeforeLine = true;  // stop before writing the page-end line
  bool writeEot = true;          // 0x04 at the end of the job
  bool eotUnlessPresent = false;
  bool eotAfterCancel = false;
  bool emptyJobNoEot = false;
  bool decomposition = false;    // examine lines for printer features
  const ScannerProfile* profile = nullptr;
  int pageCopies = 1;            // the copies of every page line
  // The watermark's prolog block depends on the job's form: from
  // "%%BeginProlog" on the prolog is held back until the form is known.
  bool holdPrologForForm = false;
  // CUPS's form: raise a page-begin event before every page, telling the
  // document's first page from the others.
  bool markFirstPages = false;
  bool reversed = false;         // CUPS's chain wrote the pages last to first
};

bool PageLogAllowed(const ScannerProfile& s);

// Bit mask of the bytes equal to a or b among the 64 bytes at p, one
// function per instruction set; the copy picks the widest the processor
// has.
inline uint64_t ByteMaskPortable(const unsigned char* p, unsigned char a, unsigned char b) {
  uint64_t mask = 0;
  for (int k = 0; k < 64; ++k)
    if (p[k] == a || p[k] == b) mask |= uint64_t(1) << k;
  return mask;
}

#if defined(__x86_64__)
inline uint64_t ByteMaskSSE2(const unsigned char* p, unsigned char a, unsigned char b) {
  const __m128i va = _mm_set1_epi8(static_cast<char>(a));
  const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb));
    mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hit))) << (16 * k);
  }
  return mask;
}

__attribute__((target("avx2"))) inline uint64_t ByteMaskAVX2(const unsigned char* p, unsigned char a,
                                                             unsigned char b) {
  const __m256i va = _mm256_set1_epi8(static_cast<char>(a));
  const __m256i vb = _mm256_set1_epi8(static_cast<char>(b));
  __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  uint32_t l = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(lo, va), _mm256_cmpeq_epi8(lo, vb))));
  uint32_t h = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(hi, va), _mm256_cmpeq_epi8(hi, vb))));
  return (static_cast<uint64_t>(h) << 32) | l;
}

__attribute__((target("avx512bw"))) inline uint64_t ByteMaskAVX512(const unsigned char* p, unsigned char a,
                                                                   unsigned char b) {
  __m512i v = _mm512_loadu_si512(p);
  return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(static_cast<char>(a))) |
         _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(static_cast<char>(b)));
}

#endif

enum class Isa { Portable, SSE2, AVX2, AVX512 };
int gScanWidthLimit = 0;  // tests: 0 = widest available, else 1, 128, 256, 512

Isa BestIsa() {
#if defined(__x86_64__)
  static const Isa best = __builtin_cpu_supports("avx512bw") ? Isa::AVX512
                          : __builtin_cpu_supports("avx2")   ? Isa::AVX2
                                                             : Isa::SSE2;
  if (gScanWidthLimit == 0) return best;
  Isa want = gScanWidthLimit >= 512 ? Isa::AVX512
             : gScanWidthLimit >= 256 ? Isa::AVX2
             : gScanWidthLimit >= 128 ? Isa::SSE2
                                      : Isa::Portable;
  return want < best ? want : best;
#else
  return Isa::Portable;
#endif
}

class LineCopier {
 public:
  explicit LineCopier(const CopyConfig& c)
      : c_(c),
        buf_(new (std::align_val_t(kPageSize)) char[kReadSize]),
        carry_(new char[kLineBufferSize]),
        definitions_(&c.job->pageEndNames) {
    logPages_ = c_.reportPages && PageLogAllowed(*c_.profile);
    c_.job->pageEndNames = JobPageEndNames();
  }
  ~LineCopier() {
    if (hold_) fclose(hold_);
  }

  // Copies the input, the bytes read ahead first; answers false when
  // stopped for a cancellation, a read error (readErrno()) or a write error
  // (writeFailed()).
  bool Run(int fd, const std::string& ahead) {
    bool any = false;
    unsigned char last = 0;
    const bool waitable = JobIsWaitable(fd);
    for (bool first = true;; first = false) {
      ssize_t n;
      if (first && !ahead.empty()) {
        n = static_cast<ssize_t>(ahead.size());  // at most kLookAheadLimit, less than a read
        memcpy(buf_.get(), ahead.data(), ahead.size());
      } else {
        n = ReadJobBytes(fd, waitable, buf_.get(), kReadSize);
      }
      if (n == kReadCancelled) return Stopped();  // the page under way is left out, as at a page end
      if (n < 0) {
        readErrno_ = errno;
        return Stopped();
      }
      if (n == 0) break;
      any = true;
      read_ += static_cast<size_t>(n);
      if (namesOpen_ && read_ > kNameSearchLimit) CloseNames(0);
      last = static_cast<unsigned char>(buf_[static_cast<size_t>(n) - 1]);
      if (!Handled(Process(static_cast<size_t>(n)))) return false;
    }
    // What is left is the last line without line end: handled as a line
    // where the edition says so, else written as it stands.
    bool go = true;
    if (carryLen_ > 0 && c_.profile && c_.profile->lastLineIsALine) {
      go = LastLine();
    } else if (carryLen_ > 0) {
      Write(carry_.get(), carryLen_);
    }
    carryLen_ = pieceCarry_ = 0;
    carryPending_ = false;
    if (go) EndOfJob();
    if (!Handled(go)) return false;
    if (c_.writeEot && !(c_.emptyJobNoEot && !any) && !(c_.eotUnlessPresent && any && last == 0x04))
      Write("\x04", 1);
    return true;
  }

 int readErrno() const { return readErrno_; }
  bool writeFailed() const { return writeFailed_ || ferror(c_.out); }
  // Why the first failed write failed (EIO when it did not say).
  int writeErrno() const { return writeErrno_ ? writeErrno_ : EIO; }

 private:
  // After one read (or the last line) is handled: its page lines go out
  // once the bytes of those pages have reached the output, so a page that
  // could not be written (a full disk, a closed stream) is never reported.
  // False when the copy ends here.
  bool Handled(bool go) {
    if (!go) EndHolds();
    FILE* out = Holding() ? realOut_ : c_.out;
    if (!pageLog_.empty() && fflush(out) != 0) pageLog_.clear();
    if (ferror(out) || ferror(c_.out)) {
      pageLog_.clear();
      WriteFailed();
      return false;
    }
    FlushPageLog();  // before waiting for more of the job
    if (!go && c_.writeEot && c_.eotAfterCancel) Write("\x04", 1);
    return go;
  }

  // The held-back last line, without line end, handled as a line: moved to
  // the read buffer, where the line's end would be one past its last byte;
  // no write reaches beyond that byte.
  bool LastLine() {
    const size_t n = carryLen_;
    memcpy(buf_.get(), carry_.get(), n);
    carryLen_ = pieceCarry_ = 0;
    carryPending_ = false;
    spanStart_ = pieceBegin_ = 0;
    spanEnd_ = n;
    const bool go = LineEnd(n);
    if (go) FlushTo(n);
    spanEnd_ = SIZE_MAX;
    return go;
  }

  void Write(const char* p, size_t n) {
    if (n == 0) return;
    const size_t written = c_.plainWrites ? fwrite(p, 1, n, c_.out) : YWfwrite(*c_.job, p, 1, n, c_.out);
    if (written < n) WriteFailed();
  }

  // A write failed: the cause is kept for the error line.
  void WriteFailed() {
    if (!writeErrno_) writeErrno_ = errno;
    writeFailed_ = true;
  }

  // Writes the held-back bytes in front of buf_[x]: a finished carry first,
  // then the span of this read.
  void FlushTo(size_t x) {
    if (x > spanEnd_) x = spanEnd_;
    if (carryPending_) {
      carryPending_ = false;
      size_t n = carryLen_;
      carryLen_ = 0;
      Write(carry_.get(), n);
    }
    if (x > spanStart_) {
      size_t from = spanStart_;
      spanStart_ = x;
      Write(buf_.get() + from, x - from);
    }
  }

  // Page lines of the read being handled; held until the read is done and
  // its bytes are out (Handled), then written before the copy waits for
  // more input, whole lines in writes of at most PIPE_BUF bytes, so a
  // page-log reader sees whole lines.
  void LogPage(int page) {
    if (!logPages_) return;
    char line[64];
    int n = snprintf(line, sizeof line, "PAGE:%d %d\n", page, c_.pageCopies);
    if (n < 0 || static_cast<size_t>(n) >= sizeof line) return;
    // A page held back is reported when it has been written.
    (Holding() ? heldPageLog_ : pageLog_).append(line, static_cast<size_t>(n));
  }

  void FlushPageLog() {
    size_t off = 0;
    while (off < pageLog_.size()) {
      size_t chunk = pageLog_.size() - off;
      if (chunk > kPageLogChunk) chunk = pageLog_.rfind('\n', off + kPageLogChunk - 1) + 1 - off;
      ssize_t w = write(STDERR_FILENO, pageLog_.data() + off, chunk);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      off += static_cast<size_t>(w);
    }
    pageLog_.clear();
  }

  static void FlushThunk(void* self) {
    auto* c = static_cast<LineCopier*>(self);
    c->FlushTo(c->flushLimit_);
  }

  // Raises an event. What the hooks write goes in after the bytes before
  // `limit`; a hook that writes nothing leaves the span uncut.
  void Event(int code, size_t limit) {
    if (code == 0 || !c_.hooks) return;
    flushLimit_ = limit;
    SetPendingOutput(*c_.job, &LineCopier::FlushThunk, this);
    OutputPSCommandFromFilter(*c_.job, code, page_, c_.out);
    SetPendingOutput(*c_.job, nullptr, nullptr);
  }

  // Ends the piece that began in the carry: its bytes now come first among
  // the held-back bytes.
  void ClosePiece() {
    if (pieceCarry_ > 0) {
      carryPending_ = true;
      pieceCarry_ = 0;
    }
  }

  // Passes on full pieces (kLineLimit bytes without line end) before x.
  void CutPieces(size_t x) {
    while (pieceCarry_ + (x - pieceBegin_) >= kLineLimit) {
      pieceBegin_ += kLineLimit - pieceCarry_;
      ClosePiece();
    }
  }

  // Byte k of the current piece: in the carry where the piece began in an
  // earlier read.
  char PieceByte(size_t k) const {
    return k < pieceCarry_ ? carry_[k] : buf_[pieceBegin_ + (k - pieceCarry_)];
  }

  bool LineEnd(size_t j) {
    CutPieces(j);
    size_t len = pieceCarry_ + (j - pieceBegin_);
    bool ok = true;
    if (c_.decomposition || namesOpen_ || MarkerLength(len, [this](size_t k) { return PieceByte(k); }))
      ok = Line(j, len);
    else
      ClosePiece();
    pieceBegin_ = j + 1;
    return ok;
  }

  // Ends (of a block's line-end mask) whose line is 2 to 35 bytes long,
  // counted back to the previous end in the same block.
  static inline uint64_t ShortLineEnds(uint64_t mask) {
    uint64_t t = mask << 3;  // an end 3 to 36 bytes before
    t |= t << 1;
    t |= t << 2;
    t |= t << 4;
    t |= t << 8;
    t |= t << 16;
    t |= (mask << 35) | (mask << 36);
    uint64_t tooNear = (mask << 1) | (mask << 2);  // an end 1 or 2 bytes before
    return mask & t & ~tooNear;
  }

  // Ends (of a block's line-end mask) of the lines that begin with "%%"
  // (of the block's "%" mask) right after an earlier end in the block: DSC
  // comments, which a block holds whole at any length.
  static inline uint64_t CommentLineEnds(uint64_t mask, uint64_t percents) {
    uint64_t starts = percents & (percents >> 1) & (mask << 1);
    uint64_t found = 0;
    for (; starts; starts &= starts - 1) {
      uint64_t after = mask & ~(starts ^ (starts - 1));  // ends past the first start
      found |= after & (~after + 1);
    }
    return found;
  }

  // Whole 64-byte blocks from k on; k ends at the first byte not scanned.
  // A block's first line end goes through LineEnd (pieces, carry, lines
  // from an earlier block); of the others only the short lines and the
  // comment lines can be markers, and only they are looked at.
  template <uint64_t (*MaskFn)(const unsigned char*, unsigned char, unsigned char)>
  inline __attribute__((always_inline)) bool Scan(const unsigned char* b, size_t n, size_t& k) {
    const bool everyLine = c_.decomposition || namesOpen_;
    for (; k + 64 <= n; k += 64) {
      uint64_t mask = MaskFn(b + k, '\n', '\r');
      if (!mask) continue;
      if (everyLine) {
        while (mask) {
          size_t j = k + static_cast<size_t>(__builtin_ctzll(mask));
          mask &= mask - 1;
          if (!LineEnd(j)) {
            k += 64;
            return false;
          }
        }
        continue;
      }
      if (!LineEnd(k + static_cast<size_t>(__builtin_ctzll(mask)))) {
        k += 64;
        return false;
      }
      uint64_t rest = mask & (mask - 1);
      if (!rest) continue;
      uint64_t cand = (ShortLineEnds(mask) | CommentLineEnds(mask, MaskFn(b + k, '%', '%'))) & rest;
      while (cand) {
        unsigned bit = static_cast<unsigned>(__builtin_ctzll(cand));
        cand &= cand - 1;
        uint64_t before = mask & ((uint64_t(1) << bit) - 1);
        unsigned prev = 63u - static_cast<unsigned>(__builtin_clzll(before));
        pieceBegin_ = k + prev + 1;
        size_t j = k + bit;
        if (!Line(j, j - pieceBegin_)) {
          k += 64;
          return false;
        }
      }
      pieceBegin_ = k + (63u - static_cast<unsigned>(__builtin_clzll(mask))) + 1;
    }
    return true;
  }
#if defined(__x86_64__)
  __attribute__((target("avx2"))) bool ScanAVX2(const unsigned char* b, size_t n, size_t& k) {
    return Scan<ByteMaskAVX2>(b, n, k);
  }
  __attribute__((target("avx512bw"))) bool ScanAVX512(const unsigned char* b, size_t n, size_t& k) {
    return Scan<ByteMaskAVX512>(b, n, k);
  }
#endif

  bool Process(size_t n) {
    spanStart_ = 0;
    pieceBegin_ = 0;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(buf_.get());
    size_t k = 0;
    bool ok;
    switch (BestIsa()) {
#if defined(__x86_64__)
      case Isa::AVX512:
        ok = ScanAVX512(b, n, k);
        break;
      case Isa::AVX2:
        ok = ScanAVX2(b, n, k);
        break;
      case Isa::SSE2:
        ok = Scan<ByteMaskSSE2>(b, n, k);
        break;
#endif
      default:
        ok = Scan<ByteMaskPortable>(b, n, k);
        break;
    }
    if (!ok) return false;
    for (; k < n; ++k)
      if ((b[k] == '\n' || b[k] == '\r') && !LineEnd(k)) return false;

    // Keep the unfinished piece for the next read.
    CutPieces(n);
    if (pieceCarry_ > 0) {
      memcpy(carry_.get() + carryLen_, b + pieceBegin_, n - pieceBegin_);
      carryLen_ += n - pieceBegin_;
      pieceCarry_ = carryLen_;
    } else {
      FlushTo(pieceBegin_);
      carryLen_ = n - pieceBegin_;
      memcpy(carry_.get(), b + pieceBegin_, carryLen_);
      pieceCarry_ = carryLen_;
    }
    spanStart_ = 0;
    return true;
  }

  // Handles the line (len bytes, its last piece) that ends at buf_[j];
  // false when the copy stops.
  bool Line(size_t j, size_t len) {
    const char* p = buf_.get() + pieceBegin_;
    if (pieceCarry_ > 0) {
      // The line began in an earlier read: make it contiguous.
      line_.assign(carry_.get(), pieceCarry_);
      line_.append(p, j - pieceBegin_);
      p = line_.data();
    }
    if (c_.decomposition) Decompose(p, len);
    if (namesOpen_) {
      // The definitions stand in the prolog: the search ends with it (or
      // the setup, the first page or page end).
      if (StartsWith(p, len, "%%Page:", 7))
        CloseNames(pieceBegin_);
      else
        definitions_.Line(p, len);
    }
    Marker m = Classify(p, len);
    const bool pageEnd = m == Marker::Ep || m == Marker::Endp || m == Marker::Showpage;
    if (m == Marker::None || (docDepth_ > 0 && !pageEnd)) {
      // A document the job embeds keeps its structure to itself: of its
      // lines only the page ends count.
      if (m == Marker::BeginDocument && docDepth_ < INT_MAX) ++docDepth_;
      if (m == Marker::EndDocument) --docDepth_;
      ClosePiece();
      return true;
    }
    const ScannerProfile& s = *c_.profile;
    bool stop = false;
    switch (m) {
      case Marker::Ep:
      case Marker::Endp:
      case Marker::Showpage: {
        if (namesOpen_) CloseNames(pieceBegin_);
        pageSetupSeen_ = false;
        int code = m == Marker::Ep ? s.evEp : m == Marker::Endp ? s.evEndp : 0;
        bool counts = m != Marker::Showpage || s.countShowpage;
        if (counts && page_ < INT_MAX) ++page_;
        Event(code, pieceBegin_);
        // In CUPS's form a page is what a "%%Page:" comment opens (a
        // showpage may well stand in a prolog definition).
        bool report = !cupsForm_ &&
                      (m == Marker::Ep ? s.reportEp : m == Marker::Endp ? s.reportEndp : s.reportShowpage);
        if (report && s.reportBeforeCancel) LogPage(page_);
        if (c_.honourCancel && c_.cancelBeforeLine && CancelJob) {
          FlushTo(pieceBegin_);
          return false;  // neither the line nor the rest of the job
        }
        ClosePiece();
        if (report && !s.reportBeforeCancel) LogPage(page_);
        if (c_.honourCancel && !c_.cancelBeforeLine && CancelJob) {
          FlushTo(j + 1);
          stop = true;
        }
        break;
      }
      case Marker::Bp:
        ClosePiece();
        Event(s.evBp, j + 1);
        break;
      case Marker::EndSetup:
        if (namesOpen_) CloseNames(pieceBegin_);
        Event(s.evEndSetup, pieceBegin_);
        break;
      case Marker::SetPageDevice:
        Event(s.evSetPageDevice, pieceBegin_);
        break;
      case Marker::EndPageSetup:
        // Once per page: pstops writes its own "%%EndPageSetup" before the
        // job's.
        ClosePiece();
        if (!pageSetupSeen_) Event(s.evEndPageSetup, j + 1);
        pageSetupSeen_ = true;
        break;
      case Marker::Page:
        pageSetupSeen_ = false;
        if (cupsForm_ && !PageBegins(p, len)) return false;
        break;
      case Marker::Trailer:
        if (cupsForm_) PagesEnd(pieceBegin_);
        break;
      case Marker::BeginProlog:
        ClosePiece();
        if (!c_.holdPrologForForm || !namesOpen_) {
          Event(s.evBeginProlog, j + 1);
        } else if (!prologHeld_) {
          // What goes in after "%%BeginProlog" depends on the job's form,
          // which its prolog tells: the prolog is held back until then.
          prologHeld_ = BeginHold(j + 1);
          if (!prologHeld_) Event(s.evBeginProlog, j + 1);
        }
        break;
      case Marker::EndProlog:
        if (namesOpen_) CloseNames(pieceBegin_);
        if (!(s.endPrologFirstOnly && seenEndProlog_)) Event(s.evEndProlog, pieceBegin_);
        seenEndProlog_ = true;
        break;
      case Marker::BeginDocument:
        ++docDepth_;
        break;
      case Marker::EndDocument:
      case Marker::None:
        break;
    }
    ClosePiece();
    return !stop;
  }

  // The prolog and setup are over (or the search limit is reached): the
  // job's form is known, and a prolog held back goes out with its block.
  // `at`: the position in buf_ before which everything belongs to the hold.
  void CloseNames(size_t at) {
    namesOpen_ = false;
    cupsForm_ = JobFormOfNames(c_.job->pageEndNames) == JobForm::Cups;
    if (prologHeld_) {
      FlushTo(at);
      prologHeld_ = false;
      ReleaseHold(c_.profile->evBeginProlog);
    }
  }

  // A "%%Page:" line of CUPS's form (the job's own, at buf_[pieceBegin_]):
  // the page before it is complete and reported; a SIGTERM ends the job
  // here. The page's first-page event goes in before the line; in reversed
  // order the page is held back until it is known whether it ends its copy
  // (the document's first page comes last there).
  bool PageBegins(const char* p, size_t len) {
    const std::string label = PageLabel(p, len);
    if (section_ == 0) firstLabel_ = label;
    const bool copyBegins = label == firstLabel_;
    if (pageOpen_) {
      if (pageHeld_) {
        FlushTo(pieceBegin_);
        pageHeld_ = false;
        ReleaseHold(copyBegins ? kEventFirstPageBegins : kEventPageBegins);
      }
      LogPage(section_);
      if (c_.honourCancel && CancelJob) {
        FlushTo(pieceBegin_);
        return false;
      }
    }
    pageOpen_ = true;
    if (section_ < INT_MAX) ++section_;
    if (c_.markFirstPages && c_.reversed) pageHeld_ = BeginHold(pieceBegin_);
    if (c_.markFirstPages && !pageHeld_)
      Event(copyBegins && !c_.reversed ? kEventFirstPageBegins : kEventPageBegins, pieceBegin_);
    return true;
  }

  // The job's pages are over (its "%%Trailer" at buf_[at], or its end): the
  // last page is complete.
  void PagesEnd(size_t at) {
    if (!pageOpen_) return;
    pageOpen_ = false;
    if (pageHeld_) {
      FlushTo(at);
      pageHeld_ = false;
      ReleaseHold(kEventFirstPageBegins);
    }
    LogPage(section_);
  }

  // The job's end: every byte of it has been written (or held back).
  void EndOfJob() {
    if (namesOpen_) CloseNames(spanStart_);
    if (cupsForm_) PagesEnd(spanStart_);
    EndHolds();
  }

  // A stop before the job's end: what was held back goes out all the same
  // (as it would have without the hold), and so do its page lines.
  bool Stopped() {
    EndHolds();
    if (!pageLog_.empty() && fflush(c_.out) == 0) FlushPageLog();
    return false;
  }

  // ---- Output held back ----
  // Where what goes in at a line depends on lines still to come, the copy
  // writes into a temporary file from there on; the release writes the
  // event's answer and then the held bytes. Everything the copy wrote
  // before the release point must be flushed into the hold first.

  bool Holding() const { return hold_ && c_.out == hold_; }

  // Holds back from buf_[at] on; false when no temporary file can be made.
  bool BeginHold(size_t at) {
    if (!hold_) {
      char path[1024];
      int fd = cupsTempFd(path, sizeof path);
      if (fd < 0) return false;
      unlink(path);
      hold_ = fdopen(fd, "w+b");
      if (!hold_) {
        close(fd);
        return false;
      }
    }
    FlushTo(at);
    realOut_ = c_.out;
    c_.out = hold_;
    return true;
  }

  void ReleaseHold(int event) {
    c_.out = realOut_;
    if (event && c_.hooks) OutputPSCommandFromFilter(*c_.job, event, page_, c_.out);
    if (fflush(hold_) != 0 || fseek(hold_, 0, SEEK_SET) != 0) writeFailed_ = true;
    std::unique_ptr<char[]> chunk(new char[kLineBufferSize]);
    size_t n;
    while ((n = fread(chunk.get(), 1, kLineBufferSize, hold_)) > 0) Write(chunk.get(), n);
    if (ferror(hold_)) writeFailed_ = true;
    rewind(hold_);
    if (ftruncate(fileno(hold_), 0) != 0) writeFailed_ = true;
    pageLog_ += heldPageLog_;
    heldPageLog_.clear();
  }

  void EndHolds() {
    if (!Holding()) return;
    if (prologHeld_) {
      CloseNames(spanStart_);
    } else if (pageHeld_) {
      pageHeld_ = false;
      ReleaseHold(kEventFirstPageBegins);
    }
  }

  void Decompose(const char* p, size_t len);

  CopyConfig c_;
  std::unique_ptr<char[], AlignedDelete> buf_;  // one read (not zero-filled: a small job touches little of it)
  std::unique_ptr<char[]> carry_;  // the unfinished piece of the previous read
  std::string line_;
  size_t spanStart_ = 0;       // first byte of this read not yet written
  size_t spanEnd_ = SIZE_MAX;  // no write goes past this byte (the last line)
  size_t pieceBegin_ = 0;      // where the current piece's bytes in this read begin
  size_t flushLimit_ = 0;      // how far a hook's write flushes
  size_t carryLen_ = 0;        // bytes held in carry_
  size_t pieceCarry_ = 0;      // of them, the start of the current piece (0: none)
  bool carryPending_ = false;  // carry_ holds finished bytes still to write
  int page_ = 0;
  bool seenEndProlog_ = false;
  bool namesOpen_ = true;   // still in the prolog: lines are searched for page-end names
  DefinitionReader definitions_;
  bool cupsForm_ = false;   // the job is in CUPS's form (known once the names are closed)
  int docDepth_ = 0;        // documents the job embeds, open at this line
  // CUPS's form: the job's "%%Page:" sections.
  int section_ = 0;
  bool pageOpen_ = false;
  std::string firstLabel_;  // the label of the stream's first page
  // Output held back (a temporary file), and where it goes when released.
  FILE* hold_ = nullptr;
  FILE* realOut_ = nullptr;
  bool prologHeld_ = false;
  bool pageHeld_ = false;
  std::string heldPageLog_;
  size_t read_ = 0;         // bytes of the job read so far
  bool pageSetupSeen_ = false;  // this page's "%%EndPageSetup" has raised its event
  bool logPages_ = false;
  static constexpr size_t kPageLogChunk = 4096;  // PIPE_BUF
  std::string pageLog_;
  int readErrno_ = 0;
  bool writeFailed_ = false;
  int writeErrno_ = 0;

  // Decomposition state.
  int resolution_ = 0;
  bool resolutionWritten_ = false;
};

void PutPJL(FilterJob& job, const char* line) { YWfputs(job, line, job.out); }

bool ContainsAll(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s.find(w) == std::string::npos) return false;
  return true;
}

void LineCopier::Decompose(const char* p, size_t len) {
  FilterJob& job = *c_.job;
  std::string line(p, len);
  if (len >= 15 && memcmp(p, "%%BeginFeature:", 15) == 0) {
    std::vector<std::string> tokens;
    size_t k = 0;
    while (k < line.size() && tokens.size() < 3) {
      while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
      size_t start = k;
      while (k < line.size() && line[k] != ' ' && line[k] != '\t') ++k;
      if (k > start) tokens.push_back(line.substr(start, k - start));
    }
    const char* firstLine = job.edition.decompFirstFeatureLine;
    if (firstLine && !resolutionWritten_) {
      // An edition with its own resolution line: written once, at the job's
      // first feature line (whatever it holds).
      PutPJL(job, firstLine);
      resolutionWritten_ = true;
    }
    if (tokens.size() < 3) return;
    const std::string& keyword = tokens[1];
    const std::string& choice = tokens[2];
    if (firstLine) {
      // Such an edition has no output-mode or halftone rules.
      if (const char* pjl = GetThePJLCommandfromKeywordsandMarkedValue(job.edition, keyword.c_str(), choice.c_str()))
        PutPJL(job, pjl);
      return;
    }
    if (keyword == "*ZROutputMode") {
      if (choice == "600x600") resolution_ = 600;
      if (choice == "1200x1200") resolution_ = 1200;
    }
    const char* color = FilterPPDAttrValue(job, "ColorDevice");
    if (color && strcmp(color, "False") == 0 && keyword == "*ZRHalftone") {
      const char* v = choice == "Fineness" ? "64" : choice == "Gradation" ? "66" : nullptr;
      if (v) {
        for (const char* a : {"TTRC", "GTRC", "ITRC", "TSCR", "GSCR", "ISCR"}) {
          std::string l = std::string("@PJL SET JOBATTR=\"@") + a + "=" + v + "\"\n";
          PutPJL(job, l.c_str());
        }
      }
    }
    if (!resolutionWritten_ && (resolution_ == 600 || resolution_ == 1200)) {
      PutPJL(job, resolution_ == 600 ? "@PJL SET RESOLUTION=600\n" : "@PJL SET RESOLUTION=1200\n");
      PutPJL(job, "@PJL SET BITSPERPIXEL=1\n");
      PutPJL(job, "@PJL SET JOBATTR=\"@DRDM=RASTER\"\n");
      resolutionWritten_ = true;
    }
    if (const char* pjl = GetThePJLCommandfromKeywordsandMarkedValue(job.edition, keyword.c_str(), choice.c_str()))
      PutPJL(job, pjl);
    return;
  }
  if (!ContainsAll(line, {"TSCR", "GSCR", "ISCR", "TTRC", "GTRC", "ITRC"}) &&
      !ContainsAll(line, {"TCPR", "GCPR", "ICPR"}))
    return;
  std::vector<size_t> digits;
  for (size_t k = 0; k < line.size() && digits.size() < 100; ++k)
    if (line[k] >= '0' && line[k] <= '9') digits.push_back(k);
  for (size_t d = 0; d < digits.size(); ++d) {
    size_t pos = digits[d];
    std::string value(1, line[pos]);
    if (d + 1 < digits.size() && digits[d + 1] == pos + 1) {
      value += line[pos + 1];
      ++d;
    }
    // The name is the four characters that end two before the value; digits
    // too near the start of the line have none and give no line.
    if (pos < 5) continue;
    char name[8];
    PJLSafeText(line.substr(pos - 5, 4).c_str(), name, sizeof name);
    std::string l = std::string("@PJL SET JOBATTR=\"@") + name + "=" + value + "\"\n";
    PutPJL(job, l.c_str());
  }
}

// Reports how a copy ended; false when it failed (read or write error).
bool ReportCopy(const LineCopier& copier, const char* what) {
  if (copier.readErrno()) {
    FilterMessage(FilterMessageLevel::Error, "Unable to read print data: %s", strerror(copier.readErrno()));
    return false;
  }
  if (copier.writeFailed()) {
    FilterMessage(FilterMessageLevel::Error, "Unable to write %s: %s", what, strerror(copier.writeErrno()));
    return false;
  }
  return true;
}

// Whether CUPS's pstops wrote the pages last to first, decided as pstops
// decides it: the job's "OutputOrder" option (any letter case), else the
// PPD's DefaultOutputOrder.
bool ChainReversesPages(const FilterJob& job) {
  if (const char* order = job.options.Get("OutputOrder")) return strcasecmp(order, "Reverse") == 0;
  ppd_attr_t* a = job.ppd ? ppdFindAttr(job.ppd, "DefaultOutputOrder", nullptr) : nullptr;
  return a && a->value && strcasecmp(a->value, "Reverse") == 0;
}

// What the copy of this job needs besides its bytes: the copies its page
// lines carry (those CUPS's chain left to the printer, where the job says)
// and what the watermark asks of the stream.
CopyConfig JobCopyConfig(FilterJob& job) {
  const ScannerProfile& s = job.edition.scanner;
  CopyConfig c;
  c.job = &job;
  c.profile = &s;
  c.cancelBeforeLine = s.cancelBeforeLine;
  c.emptyJobNoEot = s.emptyJobNoEot;
  c.pageCopies = PageLogCopies(job);
  if (job.edition.modules->WatermarkOutputPSCommandFromFilter) {
    c.holdPrologForForm = WatermarkPrologDependsOnForm(job);
    c.markFirstPages = WatermarkMarksFirstPages(job);
    c.reversed = c.markFirstPages && ChainReversesPages(job);
  }
  return c;
}

bool PageLogAllowed(const ScannerProfile& s) {
  if (!s.pageLogNeedsModernSystem) return true;
  int version = 0;
  return Gestalt_ALT(0x73797376u /* 'sysv' */, &version) == 0 && version > 0x106F;
}

}  // namespace

void SetLineScanWidthForTesting(int bits) { gScanWidthLimit = bits; }

JobForm JobFormOfNames(const JobPageEndNames& n) {
  return (n.ep && n.pgsave) || (n.endp && n.pm) ? JobForm::Dialog : JobForm::Cups;
}

int PageLogCopies(const FilterJob& job) {
  if (job.input.chainCopies > 0) return job.input.chainCopies;
  return job.pageOptions.copies;
}

void OutputPSCommandFromFilter(FilterJob& job, int event, int page, FILE* out) {
  const FilterModules* m = job.edition.modules;
  if (!m) return;
  if (m->WatermarkOutputPSCommandFromFilter) m->WatermarkOutputPSCommandFromFilter(job, event, page, out);
  if (m->FeaturesOutputPSCommandFromFilter) m->FeaturesOutputPSCommandFromFilter(job, event, page, out);
}

const char* GetThePJLCommandfromKeywordsandMarkedValue(const FilterEdition& e, const char* keyword,
                                                        const char* choice) {
  if (!keyword || !choice || keyword[0] != '*') return nullptr;
  const char* name = keyword + 1;
  // The name without the printer line's prefix, for the rows of printer keywords.
  const char* prefix = e.featureKeywordPrefix ? e.featureKeywordPrefix : "";
  const size_t prefixLength = strlen(prefix);
  const char* unprefixed = strncmp(name, prefix, prefixLength) == 0 ? name + prefixLength : nullptr;
  for (size_t i = 0; i < e.featureTableCount; ++i) {
    const FeaturePJLRow& r = e.featureTable[i];
    const char* wanted = r.standardKeyword ? name : unprefixed;
    if (wanted && strcmp(wanted, r.keyword) == 0 && strcmp(choice, r.choice) == 0) return r.pjl;
  }
  return nullptr;
}

char* GetSubString(const char* text, int first, int last) {
  if (!text || first < 0 || last < first) return nullptr;
  size_t len = strlen(text);
  if (static_cast<size_t>(first) >= len) return nullptr;
  size_t end = static_cast<size_t>(last) + 1 < len ? static_cast<size_t>(last) + 1 : len;
  char* s = static_cast<char*>(malloc(end - first + 1));
  if (!s) return nullptr;
  memcpy(s, text + first, end - first);
  s[end - first] = '\0';
  return s;
}

int OutputPSStream(FilterJob& job) {
  CopyConfig c = JobCopyConfig(job);
  const ScannerProfile& s = job.edition.scanner;
  c.out = job.out;
  c.eotUnlessPresent = s.eotUnlessPresent;
  c.eotAfterCancel = s.eotAfterCancel;
  LineCopier copier(c);
  copier.Run(job.input.fd, job.input.ahead);
  // A broken pipe is reported by its own status, without an error line.
  if (copier.writeFailed() && CancelJobForPipe) return 1;
  return ReportCopy(copier, "print data") ? 1 : 0;
}

int OutputPSStreamtoFileandInsertPJLforFeaturePDE(FilterJob& job) {
  char tempPath[255];
  int tfd = cupsTempFd(tempPath, sizeof tempPath);
  FILE* temp = tfd >= 0 ? fdopen(tfd, "w+b") : nullptr;
  if (!temp) {
    FilterMessage(FilterMessageLevel::Error, "Unable to create temporary file: %s", strerror(errno));
    if (tfd >= 0) {
      close(tfd);
      unlink(tempPath);
    }
    return 0;
  }
  setvbuf(temp, nullptr, _IOFBF, 1 << 18);

  // First pass: the job into the staging file, the features' PJL lines to
  // the printer. Only what goes to the printer goes to the job copy, and no
  // page is reported yet: pages are reported as the second pass sends them.
  const CopyConfig plan = JobCopyConfig(job);
  CopyConfig first = plan;
  first.out = temp;
  first.plainWrites = true;
  first.reportPages = false;
  first.eotUnlessPresent = true;
  first.decomposition = true;
  bool finished;
  bool staged;
  {
    LineCopier copier(first);
    finished = copier.Run(job.input.fd, job.input.ahead);
    staged = ReportCopy(copier, "temporary file");
  }
  if (staged && fflush(temp) != 0) {
    FilterMessage(FilterMessageLevel::Error, "Unable to write temporary file: %s", strerror(errno));
    staged = false;
  }

  bool sent = true;
  if (staged) {
    // Second pass: what was staged (all of it, or up to the page end where a
    // SIGTERM stopped the staging) to the printer, through the output
    // routines, each page reported as it is sent.
    OutputVQJLCommandFromArray(job, prtFmtTableEnterPS, numFmtTableEnterPS);
    if (lseek(tfd, 0, SEEK_SET) == 0) {
      CopyConfig second = plan;
      second.out = job.out;
      second.hooks = false;
      second.holdPrologForForm = second.markFirstPages = false;
      second.honourCancel = finished;  // a SIGTERM during staging already cut the staged job
      second.writeEot = false;
      second.reportPages = !job.edition.decompNoPageLines;
      LineCopier copier(second);
      copier.Run(tfd, std::string());
      sent = (copier.writeFailed() && CancelJobForPipe) || ReportCopy(copier, "print data");
    }
  }
  fclose(temp);
  unlink(tempPath);
  return staged && sent ? 1 : 0;
}
