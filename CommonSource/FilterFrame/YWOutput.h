#pragma once
// The output routines. Every byte of the printer stream (header, feature
// PostScript, copied job) passes through one of these four; while the
// job's copy is open (FilterJob::gJobFilefp) the bytes written to the
// printer stream (FilterJob::out) go to the copy first, so the copy holds
// exactly that stream in its order (what goes to another stream, such as
// the decomposition mode's staging file, does not). An edition's log that
// takes the stream while the job is copied (FilterJob::streamLog) gets the
// same bytes; a log is the edition's, and whether it is written is no
// concern of the printer stream.
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct FilterJob;

// The printer stream as the system took it. While a job runs, its printer
// stream (FilterJob::out) is a stream of this class in front of the stream
// the program was given: every write(2) to the printer's descriptor is
// counted as it is taken, so the page log (PageLog.h) tells a page once the
// write that carried its end was accepted, whether the write after it fails
// (a full disk, a printer that closes its pipe) or the job's input stays
// silent, and never from what stdio merely holds.
//
// A printer that closes its pipe during a write raises SIGPIPE, also when
// the write took part of its bytes. Where that signal ends the program
// (`holdSigpipe`: no handler of its own), it is held during each write
// until the write's count is known and whoever watches the count has been
// told (Watch), so such a program still logs every page the printer took
// first. SIGXFSZ needs no hold: a file-size limit cuts a write short without
// it and raises it only on a write that takes nothing, after the count of
// every byte taken has been told. Where SIGPIPE has a handler, no write
// pays for the hold.
class CountedStream {
 public:
  // In front of `target` (flushed first; never closed here). A stream
  // without a descriptor (a memory stream of a test) is written through and
  // counted once its flush succeeds.
  explicit CountedStream(FILE* target, bool holdSigpipe = true);
  ~CountedStream();
  CountedStream(const CountedStream&) = delete;
  CountedStream& operator=(const CountedStream&) = delete;

  // Null when it could not be made (no memory).
  FILE* stream() const { return file_; }
  // Bytes handed to the stream so far, and of them those the system took.
  uint64_t handed() const;
  uint64_t taken() const { return taken_; }
  // `watch(ctx, taken)` after each write the system took bytes of (null: none).
  void Watch(void (*watch)(void* ctx, uint64_t taken), void* ctx) {
    watch_ = watch;
    watchCtx_ = ctx;
  }

  // The stream's writer (a stdio cookie).
  ssize_t Take(const char* p, size_t n);

 private:
  FILE* target_;
  FILE* file_ = nullptr;
  int fd_;
  bool holdSigpipe_;
  uint64_t offered_ = 0;  // bytes stdio handed to the writer, taken or not
  uint64_t taken_ = 0;
  void (*watch_)(void*, uint64_t) = nullptr;
  void* watchCtx_ = nullptr;
};

// Bytes held back by the stream copy. The copy passes unchanged job bytes
// on in large spans and cuts a span only where a hook really writes: every
// output routine first hands what is held back to the stream (once), so the
// hook's bytes land exactly at their line. Set only by the copy, while a
// hook runs (SetPendingOutput).
struct PendingOutput {
  void (*flush)(void* ctx) = nullptr;
  void* ctx = nullptr;
};
void SetPendingOutput(FilterJob& job, void (*flush)(void* ctx), void* ctx);

// A filter started with standard output closed: the next file it opens
// (the PPD, the job, a temporary file) would take descriptor 1 and the
// printer stream would go into that file. The descriptor is held by
// /dev/null opened for reading instead, so every write of the stream fails
// and the failure is reported. Call first thing in main.
void HoldClosedStandardOutput();

size_t YWfwrite(FilterJob& job, const void* data, size_t size, size_t count, FILE* stream);
int YWfputs(FilterJob& job, const char* text, FILE* stream);
// One byte (c as an unsigned char); answers it, or EOF when the stream's
// write failed.
int YWfputc(FilterJob& job, int c, FILE* stream);
// Writes the text as a format without arguments: every "%%" comes out as one
// "%", every other byte as it stands. The text is never handed to printf.
// (An edition whose YWfprintf writes literally sets
// FilterEdition::ywfprintfCollapsesPercent to false.)
int YWfprintf(FilterJob& job, FILE* stream, const char* text);

// Keeps only what may stand inside a PJL value taken from the job: drops the
// control bytes 0x00-0x1F, 0x7F and the double quote. Shift-JIS and UTF-8
// multi-byte characters are untouched (their bytes are never in that set).
// Every text from the job (options, user, title) placed into a PJL line goes
// through it; the template engine applies it to every "%s" value.
void PJLSafeText(const char* in, char* out, size_t outSize);

// Job copy: opened at the job's start when the switch file exists.
//   switch file: $ZOR_JOBCOPY_SWITCH, default "/Library/Printers/ZOR/zrjobcopy"
//   folder:      $ZOR_JOBCOPY_DIR, default "/private/tmp" when it exists,
//                else $TMPDIR, else "/tmp"
//   name:        "zr" + local time "%Y%m%d%H%M%S" + ".job"; "-1", "-2", ...
//                before ".job" when the name is taken
// Created O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600. Answers true when a copy is
// open (job.gJobFilefp, its path job.jobCopyPath); the path is also copied
// into `path` (may be null).
// With the switch file there, a copy that cannot be made (a folder that is
// missing or not writable, a name too long, every name taken), a write to
// it that fails (the copy is closed at once, incomplete) and a close that
// fails each give one "WARNING: " line naming the file and the cause; the
// printer stream is never touched by them.
bool OpenJobCopy(FilterJob& job, char* path, size_t pathSize);
void CloseJobCopy(FilterJob& job);
