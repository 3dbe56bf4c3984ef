// Debug and error logs of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillLog.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "platform/core/RegularFile.h"

namespace quill {

// Keeps two optional text logs for a print job and hides password values from them. OpenQuillLogs
// stores the opened streams on the job, and QLog and QErr then print through them; a null stream
// makes such a call do nothing, so callers need no check of their own. The job's options must be
// parsed before the logs open, since masking the options argument works from the parsed list.
const char kMaskedValue[] = "********";

namespace {

// An empty variable counts as unset, so the fallback is used for both.
const char* PathFrom(const char* variable, const char* fallback) {
  const char* v = getenv(variable);
  return v && *v ? v : fallback;
}

void Write(FILE* log, const char* format, va_list ap) {
  if (!log) return;
  vfprintf(log, format, ap);
}

// The options argument for the log (its text, as the job parsed it): values
// of secret keys masked.
std::string MaskedOptions(const char* text, const JobOptions& parsed) {
  const int n = parsed.count();
  const cups_option_t* options = parsed.options();
  bool secret = false;
  for (int i = 0; i < n; ++i)
    if (IsSecretOptionKey(options[i].name)) secret = true;
  // Without a secret key the argument is logged as it came. Otherwise the line is rebuilt from the
  // parsed list, so its spacing and quoting can differ from the argument's.
  if (!secret) return text;
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += options[i].name;
    out += '=';
    out += IsSecretOptionKey(options[i].name) ? kMaskedValue : options[i].value;
  }
  return out;
}

}  // namespace

FILE* OpenSwitchLog(const char* path) {
  zor::RegularFileOptions options;
  options.write = true;
  options.noFollow = true;
  int fd = -1;
  struct stat st;
  if (zor::OpenRegularFile(path, &fd, options, &st) != zor::noErr) return nullptr;
  const bool usable = st.st_nlink == 1 && (st.st_uid == geteuid() || st.st_uid == 0);
  // Emptied through the checked descriptor and after the link and owner tests, so a file that
  // fails them keeps its contents.
  if (!usable || ftruncate(fd, 0) != 0) {
    close(fd);
    return nullptr;
  }
  // On success the stream owns the descriptor and fclose closes it; on failure it is still ours to
  // close.
  FILE* f = fdopen(fd, "w");
  if (!f) close(fd);
  return f;
}

void OpenQuillLogs(FilterJob& job) {
  const int argc = job.argc;
  char** argv = job.argv;
  job.debugLog = OpenSwitchLog(PathFrom("ZOR_QUILL_LOG", "/tmp/QFLOG"));
  QLog(job, "LOG: user = %s\n", argc > 2 && argv[2] ? argv[2] : "");
  QLog(job, "LOG: file name = %s\n", argc > 3 && argv[3] ? argv[3] : "");
  QLog(job, "LOG: argc = %d\n", argc);
  for (int i = 0; i < argc && job.debugLog; ++i) {
    const char* a = argv[i] ? argv[i] : "";
    if (i == 5)
      QLog(job, "LOG: argv[%d] = %s\n", i, MaskedOptions(a, job.options).c_str());
    else
      QLog(job, "LOG: argv[%d] = %s\n", i, a);
  }
  job.errorLog = OpenSwitchLog(PathFrom("ZOR_QUILL_ERRLOG", "/tmp/QFERR"));
}

void QLog(const FilterJob& job, const char* format, ...) {
  if (!job.debugLog) return;
  va_list ap;
  va_start(ap, format);
  Write(job.debugLog, format, ap);
  va_end(ap);
}

void QErr(const FilterJob& job, const char* format, ...) {
  if (!job.errorLog) return;
  va_list ap;
  va_start(ap, format);
  Write(job.errorLog, format, ap);
  va_end(ap);
}

bool IsSecretOptionKey(const char* key) {
  return key && (strcasestr(key, "password") || strcasestr(key, "passwd") || strcasestr(key, "passcode"));
}

}  // namespace quill
