#pragma once
// System log and standard-error lines.
//
// Every system-log line goes to syslog and into an in-memory capture that
// tests (and the dialog host) can read and clear. Standard-error lines are
// written to file descriptor 2 and captured the same way. Each capture keeps
// the latest 4096 lines. Lines are stored without a trailing line feed.
//
// Never hand text from outside (a job option, a translation) to the format
// argument: use the *Line forms for such text.
#include <cstdarg>
#include <string>
#include <vector>

namespace zor {
namespace logging {

// printf-style system-log line (a trailing line feed is dropped).
void SystemLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SystemLogV(const char* format, va_list args);
void SystemLogLine(const std::string& line);

// printf-style line on standard error. The text is written as given (add the
// line feed yourself, as the callers' fixed texts do); the capture stores it
// without the trailing line feed.
void StandardError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void StandardErrorLine(const std::string& text);

std::vector<std::string> CapturedSystemLog();
std::vector<std::string> CapturedStandardError();
void ClearCapturedLogs();

// Tests: stop (or restart) sending lines to syslog / to file descriptor 2;
// the captures keep working either way.
void SetSyslogEnabled(bool enabled);
void SetStandardErrorEnabled(bool enabled);

}  // namespace logging
}  // namespace zor
