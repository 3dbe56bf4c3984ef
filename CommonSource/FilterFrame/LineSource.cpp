// The job's bytes as lines: reads, the line-end scan, pieces and spans.
#include "CommonSource/FilterFrame/LineSource.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cerrno>
#include <cstring>
#include <new>

#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

constexpr size_t kReadSize = 1 << 18;  // stays in the processor cache between read and scan
// The read buffer starts on a page, as the page cache's pages do: the
// kernel's copy into a buffer at another offset runs at a fraction of its
// speed on some processors. In front of it lies room for an unfinished line
// (less than a piece), moved there before the next read so that every unit
// is contiguous.
constexpr size_t kPageSize = 4096;
constexpr size_t kHeadroom = 2 * kPageSize;
static_assert(kHeadroom >= kLineLimit, "an unfinished piece fits in front of the read buffer");

// Bit mask of the bytes equal to a or b among the 64 bytes at p, one
// function per instruction set; the scan takes the widest the processor has.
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

// Ends (of a block's line-end mask) whose line is 2 to 35 bytes long,
// counted back to the previous end in the same block.
inline uint64_t ShortLineEnds(uint64_t mask) {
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

// Ends (of a block's line-end mask) of the lines that begin with "%%" or
// "%A" (the block's "%" mask, and its mask of "%" and "A") right after an
// earlier end in the block: DSC comments and application blocks, which are
// markers at any length.
inline uint64_t CommentLineEnds(uint64_t mask, uint64_t percents, uint64_t seconds) {
  uint64_t starts = percents & (seconds >> 1) & (mask << 1);
  uint64_t found = 0;
  for (; starts; starts &= starts - 1) {
    uint64_t after = mask & ~(starts ^ (starts - 1));  // ends past the first start
    found |= after & (~after + 1);
  }
  return found;
}

inline unsigned LowBit(uint64_t m) { return static_cast<unsigned>(__builtin_ctzll(m)); }
inline unsigned HighBit(uint64_t m) { return 63u - static_cast<unsigned>(__builtin_clzll(m)); }

}  // namespace

void SetLineScanWidthForTesting(int bits) { gScanWidthLimit = bits; }

void CopyOutput::Write(const char* p, size_t n) {
  if (n == 0) return;
  const size_t written = plain_ ? fwrite(p, 1, n, current_) : YWfwrite(job_, p, 1, n, current_);
  if (written < n) Failed();
}

void CopyOutput::Put(char c) {
  const int put = plain_ ? fputc(c, current_) : YWfputc(job_, c, current_);
  if (put == EOF) Failed();
}

void CopyOutput::Failed() {
  if (!errno_) errno_ = errno;
  failed_ = true;
}

void LineSource::AlignedDelete::operator()(char* p) const { ::operator delete[](p, std::align_val_t(kPageSize)); }

LineSource::LineSource(FilterJob& job, FILE* out, bool plainWrites)
    : out_(job, out, plainWrites),
      // Not zero-filled: a small job touches little of it.
      base_(new (std::align_val_t(kPageSize)) char[kHeadroom + kReadSize]),
      buf_(base_.get() + kHeadroom),
      end_(buf_),
      span_(buf_),
      piece_(buf_) {}

ssize_t LineSource::Read(int fd, const std::string& ahead) {
  // Everything before the unfinished unit is written (Scan), so the unit
  // moves in front of the buffer with nothing else held back.
  const size_t tail = static_cast<size_t>(end_ - piece_);
  char* to = buf_ - tail;
  memmove(to, piece_, tail);
  piece_ = span_ = to;
  end_ = buf_;

  ssize_t n;
  if (first_) {
    first_ = false;
    waitable_ = JobIsWaitable(fd);
    if (!ahead.empty()) {
      memcpy(buf_, ahead.data(), ahead.size());  // at most kLookAheadLimit, less than a read
      n = static_cast<ssize_t>(ahead.size());
    } else {
      n = ReadJobBytes(fd, waitable_, buf_, kReadSize);
    }
  } else {
    n = ReadJobBytes(fd, waitable_, buf_, kReadSize);
  }
  if (n < 0) {
    if (n != kReadCancelled) readErrno_ = errno;
    return n;
  }
  end_ = buf_ + n;
  read_ += static_cast<size_t>(n);
  if (n > 0) last_ = static_cast<unsigned char>(buf_[n - 1]);
  return n;
}

// Whether the sink may want the unit: every unit while it reads every line
// (and the job's first line), else what can be a marker, but for the rest
// of a comment.
inline __attribute__((always_inline)) bool LineSource::Wanted(const char* p, size_t n, bool begins) const {
  return everyLine_ || firstLine_ || ((begins || !commentLine_) && CouldBeMarker(p, n));
}

// Passes full pieces (kLineLimit bytes without line end) before x; of a
// comment line only its first piece, which tells what the comment is.
bool LineSource::CutPieces(LineSink& sink, const char* x) {
  while (x - piece_ >= kLineLimit) {
    const char* p = piece_;
    if (lineBegins_) commentLine_ = p[0] == '%';
    const bool wanted = everyLine_ || firstLine_ || (lineBegins_ && LongMarkerStart(p));
    if (wanted && !sink.Unit({p, static_cast<size_t>(kLineLimit), lineBegins_, false, commentLine_, firstLine_}))
      return false;
    piece_ += kLineLimit;
    lineBegins_ = false;
  }
  return true;
}

// The line end at e: the line's last unit goes to the sink if it may want it.
inline __attribute__((always_inline)) bool LineSource::LineEnd(LineSink& sink, const char* e) {
  if (e - piece_ >= kLineLimit && !CutPieces(sink, e)) return false;
  const size_t n = static_cast<size_t>(e - piece_);
  bool go = true;
  if (Wanted(piece_, n, lineBegins_)) {
    const bool comment = lineBegins_ ? n > 0 && piece_[0] == '%' : commentLine_;
    go = sink.Unit({piece_, n, lineBegins_, true, comment, firstLine_});
  }
  piece_ = e + 1;
  lineBegins_ = true;
  firstLine_ = false;
  return go;
}

// Whole 64-byte blocks from k on; k ends at the first byte not scanned. A
// block's first line end goes through LineEnd (pieces, and lines that began
// in an earlier block); of the others, unless every line is read, only the
// short lines and the "%%" lines can be markers, and only they are looked at.
template <uint64_t (*Mask)(const unsigned char*, unsigned char, unsigned char)>
inline __attribute__((always_inline)) bool LineSource::ScanBlocks(LineSink& sink, size_t n, size_t& k) {
  const unsigned char* b = reinterpret_cast<const unsigned char*>(buf_);
  for (; k + 64 <= n; k += 64) {
    uint64_t mask = Mask(b + k, '\n', '\r');
    if (!mask) continue;
    if (everyLine_) {
      for (; mask; mask &= mask - 1) {
        if (!LineEnd(sink, buf_ + k + LowBit(mask))) {
          k += 64;
          return false;
        }
      }
      continue;
    }
    if (!LineEnd(sink, buf_ + k + LowBit(mask))) {
      k += 64;
      return false;
    }
    const uint64_t rest = mask & (mask - 1);
    if (!rest) continue;
    uint64_t wanted = (ShortLineEnds(mask) | CommentLineEnds(mask, Mask(b + k, '%', '%'), Mask(b + k, '%', 'A'))) & rest;
    for (; wanted; wanted &= wanted - 1) {
      const unsigned end = LowBit(wanted);
      const unsigned previous = HighBit(mask & ((uint64_t(1) << end) - 1));
      const char* p = buf_ + k + previous + 1;
      if (!sink.Unit({p, end - previous - 1, true, true, p[0] == '%', false})) {
        piece_ = buf_ + k + end + 1;  // where a binary-data section the sink named begins
        lineBegins_ = true;
        k += 64;
        return false;
      }
    }
    piece_ = buf_ + k + HighBit(mask) + 1;
    lineBegins_ = true;
  }
  return true;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) bool LineSource::ScanAVX2(LineSink& sink, size_t n, size_t& k) {
  return ScanBlocks<ByteMaskAVX2>(sink, n, k);
}
__attribute__((target("avx512bw"))) bool LineSource::ScanAVX512(LineSink& sink, size_t n, size_t& k) {
  return ScanBlocks<ByteMaskAVX512>(sink, n, k);
}
#else
bool LineSource::ScanAVX2(LineSink& sink, size_t n, size_t& k) { return ScanBlocks<ByteMaskPortable>(sink, n, k); }
bool LineSource::ScanAVX512(LineSink& sink, size_t n, size_t& k) { return ScanBlocks<ByteMaskPortable>(sink, n, k); }
#endif

// Scans the read from k to its end; false when the sink stopped the copy
// or named binary data to pass.
bool LineSource::ScanFrom(LineSink& sink, size_t n, size_t k) {
  bool go;
  switch (BestIsa()) {
#if defined(__x86_64__)
    case Isa::AVX512:
      go = ScanAVX512(sink, n, k);
      break;
    case Isa::AVX2:
      go = ScanAVX2(sink, n, k);
      break;
    case Isa::SSE2:
      go = ScanBlocks<ByteMaskSSE2>(sink, n, k);
      break;
#endif
    default:
      go = ScanBlocks<ByteMaskPortable>(sink, n, k);
      break;
  }
  if (!go) return false;
  for (; k < n; ++k)
    if ((buf_[k] == '\n' || buf_[k] == '\r') && !LineEnd(sink, buf_ + k)) return false;
  return true;
}

// Passes binary data from k on; false while it runs past this read. The
// bytes are written with the spans around them, never looked at.
bool LineSource::SkipData(size_t& k) {
  const char* at = buf_ + k;
  if (skipAfterCr_ && at < end_) {
    if (*at == '\n') ++at;
    skipAfterCr_ = false;
  }
  const uint64_t here = static_cast<uint64_t>(end_ - at);
  const uint64_t take = skip_ < here ? skip_ : here;
  at += take;
  skip_ -= take;
  piece_ = at;
  lineBegins_ = true;
  k = static_cast<size_t>(at - buf_);
  return skip_ == 0 && !skipAfterCr_;
}

bool LineSource::Scan(LineSink& sink) {
  const size_t n = static_cast<size_t>(end_ - buf_);
  size_t k = 0;
  for (;;) {
    if ((skip_ || skipAfterCr_) && !SkipData(k)) break;
    if (ScanFrom(sink, n, k)) break;
    if (!skip_ && !skipAfterCr_) return false;  // the sink stopped the copy
    k = static_cast<size_t>(piece_ - buf_);
  }
  if (!CutPieces(sink, end_)) return false;
  FlushTo(piece_);
  return true;
}

bool LineSource::LastLine(LineSink& sink, bool asLine) {
  if (piece_ >= end_) return true;
  if (asLine) {
    const size_t n = static_cast<size_t>(end_ - piece_);
    const bool comment = lineBegins_ ? piece_[0] == '%' : commentLine_;
    // Binary data the last line names has no bytes left to pass.
    if (!sink.Unit({piece_, n, lineBegins_, true, comment, firstLine_}) && !skip_ && !skipAfterCr_) return false;
    skip_ = 0;
    skipAfterCr_ = false;
  }
  FlushTo(end_);
  piece_ = end_;
  return true;
}

void LineSource::FlushTo(const char* x) {
  if (x > end_) x = end_;
  if (x > span_) {
    const char* from = span_;
    span_ = x;
    out_.Write(from, static_cast<size_t>(x - from));
  }
}
