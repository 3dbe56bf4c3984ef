#pragma once
// Debug log and error log of the QuillMark-line prefilter.
//
// Both are switch files: a log is kept only when its file already exists.
//   debug log: $ZOR_QUILL_LOG, default "/tmp/QFLOG"
//   error log: $ZOR_QUILL_ERRLOG, default "/tmp/QFERR"
// The file is used only when it is a regular file with a single link, owned
// by the filter's user or by root, and opened without following a symbolic
// link; it is emptied in place. (Reopening a name in a shared folder would
// let anyone who plants a link there have the filter write through it.)
//
// No password or scrambled value reaches a log: callers write kMaskedValue
// in its place (IsSecretOptionKey tells which job options carry one).
#include <cstddef>
#include <cstdio>

class JobOptions;

namespace quill {

extern const char kMaskedValue[];  // "********"

// Opens the debug log, writes the argument lines (the options argument
// masked by its parsed form), then opens the error log. The logs are the
// program's, like its standard error, not a job's.
void OpenQuillLogs(int argc, char* argv[], const JobOptions& options);
void CloseQuillLogs();

FILE* DebugLog();  // null when there is none

// printf-style lines; skipped when the log is absent. The formats are
// literals of this program, never job text.
void QLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void QErr(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True for job options whose value is a password or a scrambled password.
bool IsSecretOptionKey(const char* key);

// Opens `path` as a log by the rules above; null when it does not qualify.
// (Exposed for tests.)
FILE* OpenSwitchLog(const char* path);

}  // namespace quill
