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
// The logs are the job's: opened first of all (FilterModules::OpenLogs),
// kept on its record (FilterJob::debugLog, ::errorLog) and closed with it.
// While the job is copied the debug log also takes the copied stream
// (FilterEdition::debugLogTakesCopy).
//
// No password or scrambled value reaches a log: callers write kMaskedValue
// in its place (IsSecretOptionKey tells which job options carry one).
#include <cstddef>
#include <cstdio>

struct FilterJob;

namespace quill {

extern const char kMaskedValue[];  // "********"

// Opens the job's debug log, writes the argument lines (the options argument
// masked by its parsed form), then opens its error log.
void OpenQuillLogs(FilterJob& job);

// printf-style lines into the job's debug or error log; skipped when the
// log is absent. The formats are literals of this program, never job text.
void QLog(const FilterJob& job, const char* format, ...) __attribute__((format(printf, 2, 3)));
void QErr(const FilterJob& job, const char* format, ...) __attribute__((format(printf, 2, 3)));

// True for job options whose value is a password or a scrambled password.
bool IsSecretOptionKey(const char* key);

// Opens `path` as a log by the rules above; null when it does not qualify.
// (Exposed for tests.)
FILE* OpenSwitchLog(const char* path);

}  // namespace quill
