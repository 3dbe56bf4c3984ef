// Output routines and the job copy.
#include "CommonSource/FilterFrame/YWOutput.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"

void HoldClosedStandardOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  int fd = open("/dev/null", O_RDONLY | O_NOCTTY);
  if (fd >= 0 && fd != STDOUT_FILENO) {
    dup2(fd, STDOUT_FILENO);
    close(fd);
  }
}

// ---- The printer stream, counted -------------------------------------------

namespace {

ssize_t WriteCounted(void* self, const char* p, size_t n) { return static_cast<CountedStream*>(self)->Take(p, n); }

}  // namespace

CountedStream::CountedStream(FILE* target, bool holdSigpipe)
    : target_(target), fd_(target ? fileno(target) : -1), holdSigpipe_(holdSigpipe) {
  if (!target_) return;
  fflush(target_);
  cookie_io_functions_t io = {nullptr, WriteCounted, nullptr, nullptr};
  file_ = fopencookie(this, "w", io);
  if (file_) setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

CountedStream::~CountedStream() {
  if (file_) fclose(file_);
}

uint64_t CountedStream::handed() const { return offered_ + __fpending(file_); }

ssize_t CountedStream::Take(const char* p, size_t n) {
  offered_ += n;
  if (fd_ < 0) {
    const bool written = fwrite(p, 1, n, target_) == n && fflush(target_) == 0;
    if (!written) return -1;
    taken_ += n;
    if (watch_) watch_(watchCtx_, taken_);
    return static_cast<ssize_t>(n);
  }
  // A SIGPIPE that would end the program waits until what the write took
  // is counted and told; it arrives when the mask is restored.
  sigset_t held, old;
  if (holdSigpipe_) {
    sigemptyset(&held);
    sigaddset(&held, SIGPIPE);
    sigprocmask(SIG_BLOCK, &held, &old);
  }
  size_t done = 0;
  int cause = 0;
  while (done < n) {
    const ssize_t w = write(fd_, p + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      cause = w < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(w);
    taken_ += static_cast<uint64_t>(w);
    if (watch_) watch_(watchCtx_, taken_);
  }
  if (holdSigpipe_) sigprocmask(SIG_SETMASK, &old, nullptr);
  if (done == n) return static_cast<ssize_t>(n);
  errno = cause;
  return done > 0 ? static_cast<ssize_t>(done) : -1;
}

void SetPendingOutput(FilterJob& job, void (*flush)(void*), void* ctx) { job.pending = {flush, ctx}; }

static inline void FlushPending(FilterJob& job) {
  if (job.pending.flush) {
    const PendingOutput p = job.pending;
    job.pending = PendingOutput();  // once: the flush itself writes through here
    p.flush(p.ctx);
  }
}

// A write to the job copy failed: the copy is incomplete from here on, so
// it is said once and closed; the printer stream goes on as it is.
__attribute__((cold, noinline)) static void JobCopyWriteFailed(FilterJob& job) {
  const int cause = errno;
  FilterMessage(FilterMessageLevel::Warning, "The job copy \"%s\" is incomplete: %s", job.jobCopyPath.c_str(),
                strerror(cause));
  fclose(job.gJobFilefp);
  job.gJobFilefp = nullptr;
}

size_t YWfwrite(FilterJob& job, const void* data, size_t size, size_t count, FILE* stream) {
  FlushPending(job);
  if (job.gJobFilefp && stream == job.out && size && count && fwrite(data, size, count, job.gJobFilefp) != count)
    JobCopyWriteFailed(job);
  if (job.streamLog && stream == job.out) fwrite(data, size, count, job.streamLog);
  return fwrite(data, size, count, stream);
}

int YWfputs(FilterJob& job, const char* text, FILE* stream) {
  const size_t n = strlen(text);
  return YWfwrite(job, text, 1, n, stream) == n ? 1 : EOF;
}

int YWfputc(FilterJob& job, int c, FILE* stream) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return YWfwrite(job, &byte, 1, 1, stream) == 1 ? byte : EOF;
}

int YWfprintf(FilterJob& job, FILE* stream, const char* text) {
  if (!text) return 0;
  FlushPending(job);
  if (!job.edition.ywfprintfCollapsesPercent) {
    size_t n = strlen(text);
    YWfwrite(job, text, 1, n, stream);
    return static_cast<int>(n);
  }
  // Spans between "%%" pairs are written as they stand; each pair as one "%".
  int written = 0;
  const char* p = text;
  while (*p) {
    const char* q = strstr(p, "%%");
    size_t n = q ? static_cast<size_t>(q - p) + 1 : strlen(p);  // keep one "%" of the pair
    YWfwrite(job, p, 1, n, stream);
    written += static_cast<int>(n);
    if (!q) break;
    p = q + 2;
  }
  return written;
}

void PJLSafeText(const char* in, char* out, size_t outSize) {
  if (!out || outSize == 0) return;
  size_t o = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(in ? in : ""); *p; ++p) {
    if (*p < 0x20 || *p == 0x7f || *p == '"') continue;
    if (o + 1 >= outSize) break;
    out[o++] = static_cast<char>(*p);
  }
  out[o] = '\0';
}

// ---- Job copy ---------------------------------------------------------------

static const char* JobCopySwitchPath() {
  const char* e = getenv("ZOR_JOBCOPY_SWITCH");
  return (e && *e) ? e : "/Library/Printers/ZOR/zrjobcopy";
}

static const char* JobCopyDir() {
  const char* e = getenv("ZOR_JOBCOPY_DIR");
  if (e && *e) return e;
  struct stat st;
  if (stat("/private/tmp", &st) == 0 && S_ISDIR(st.st_mode)) return "/private/tmp";
  e = getenv("TMPDIR");
  return (e && *e) ? e : "/tmp";
}

bool OpenJobCopy(FilterJob& job, char* path, size_t pathSize) {
  if (path && pathSize) path[0] = '\0';
  struct stat st;
  if (stat(JobCopySwitchPath(), &st) != 0) return false;

  char stamp[32];
  time_t now = time(nullptr);
  struct tm tmv;
  localtime_r(&now, &tmv);
  strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &tmv);

  // Whoever made the switch file asked for the copy: a copy that cannot be
  // made is said (the job itself prints as it would without the switch).
  const char* dir = JobCopyDir();
  char name[255];  // at most 254 characters
  for (int suffix = 0; suffix < 100; ++suffix) {
    int n = suffix == 0 ? snprintf(name, sizeof name, "%s/zr%s.job", dir, stamp)
                        : snprintf(name, sizeof name, "%s/zr%s-%d.job", dir, stamp, suffix);
    if (n < 0 || static_cast<size_t>(n) >= sizeof name) {
      FilterMessage(FilterMessageLevel::Warning,
                    "The job copy was not kept: the name of its folder \"%s\" is too long", dir);
      return false;
    }
    int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      FilterMessage(FilterMessageLevel::Warning, "The job copy \"%s\" was not kept: %s", name, strerror(errno));
      return false;
    }
    FILE* fp = fdopen(fd, "wb");
    if (!fp) {
      const int cause = errno;
      close(fd);
      unlink(name);
      FilterMessage(FilterMessageLevel::Warning, "The job copy \"%s\" was not kept: %s", name, strerror(cause));
      return false;
    }
    setvbuf(fp, nullptr, _IOFBF, 1 << 16);
    job.gJobFilefp = fp;
    job.jobCopyPath = name;
    if (path && pathSize) snprintf(path, pathSize, "%s", name);
    return true;
  }
  FilterMessage(FilterMessageLevel::Warning, "The job copy was not kept: the names zr%s.job to zr%s-99.job in \"%s\" are taken",
                stamp, stamp, dir);
  return false;
}

void CloseJobCopy(FilterJob& job) {
  if (!job.gJobFilefp) return;
  // The copy keeps the mode it was created with (0600): it holds the job's
  // stream, account values included, and must not be open to other users.
  // Its last bytes are written here: a copy that does not close whole is said.
  FILE* fp = job.gJobFilefp;
  job.gJobFilefp = nullptr;
  const bool failed = ferror(fp) != 0;
  errno = 0;
  if (fclose(fp) != 0 || failed)
    FilterMessage(FilterMessageLevel::Warning, "The job copy \"%s\" is incomplete: %s", job.jobCopyPath.c_str(),
                  strerror(errno ? errno : EIO));
}
