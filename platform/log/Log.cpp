/*
 * Formats log lines, keeps each in a bounded in-memory capture and then sends it on to syslog or
 * to file descriptor 2. The printf-style calls format first and hand the finished text to the
 * matching line function, which is where capture and output happen. One mutex guards both captures
 * and both output switches. It is released before the actual output, so a slow write doesn't hold
 * up other threads, but concurrent lines may come out in a different order than they were
 * captured.
 */
#include "platform/log/Log.h"

#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>

namespace zor {
namespace logging {
namespace {

constexpr size_t kCaptureLimit = 4096;

std::mutex gMutex;
std::deque<std::string> gSystem;
std::deque<std::string> gStderr;
bool gSyslogOn = true;
bool gStderrOn = true;

// The caller must hold gMutex. All trailing line feeds go, so "a\n\n" is kept as "a" and "\n" as
// an empty line.
void Keep(std::deque<std::string>* capture, std::string line) {
  while (!line.empty() && line.back() == '\n') line.pop_back();
  capture->push_back(std::move(line));
  while (capture->size() > kCaptureLimit) capture->pop_front();
}

std::string Format(const char* format, va_list args) {
  if (!format) return std::string();
  va_list copy;
  // The first vsnprintf uses up the list it is given, so it gets the copy and args stays fresh for
  // the second pass.
  va_copy(copy, args);
  char small[512];
  int n = vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  // n leaves out the terminating zero: 511 characters still fit in small, 512 take the second
  // pass.
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  vsnprintf(&big[0], big.size(), format, args);
  big.resize(static_cast<size_t>(n));
  return big;
}

void WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may accept only part of the text, so the loop goes on from the first unwritten byte.
    ssize_t n = write(fd, p, left);
    if (n <= 0) return;  // nothing sensible to do when standard error is gone
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

void SystemLogLine(const std::string& line) {
  std::string text = line;
  bool toSyslog;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    Keep(&gSystem, text);
    toSyslog = gSyslogOn;
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // The fixed "%s" keeps percent signs in the text from being read as conversions.
  if (toSyslog) syslog(LOG_NOTICE, "%s", text.c_str());
}

void SystemLogV(const char* format, va_list args) { SystemLogLine(Format(format, args)); }

void SystemLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  SystemLogV(format, args);
  va_end(args);
}

void StandardErrorLine(const std::string& text) {
  bool toFd;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    Keep(&gStderr, text);
    toFd = gStderrOn;
  }
  if (toFd) WriteAll(2, text);
}

void StandardError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  StandardErrorLine(text);
}

std::vector<std::string> CapturedSystemLog() {
  std::lock_guard<std::mutex> lock(gMutex);
  return std::vector<std::string>(gSystem.begin(), gSystem.end());
}

std::vector<std::string> CapturedStandardError() {
  std::lock_guard<std::mutex> lock(gMutex);
  return std::vector<std::string>(gStderr.begin(), gStderr.end());
}

void ClearCapturedLogs() {
  std::lock_guard<std::mutex> lock(gMutex);
  gSystem.clear();
  gStderr.clear();
}

void SetSyslogEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(gMutex);
  gSyslogOn = enabled;
}

void SetStandardErrorEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(gMutex);
  gStderrOn = enabled;
}

}  // namespace logging
}  // namespace zor
