#pragma once
// Running pdehost from the QuillMark-line tests and reading its report.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quill_test {

inline const std::string kPrefix = "com.zor.m.quillmark.printsettings.";

inline std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline HostRun RunHost(const std::vector<std::string>& args,
               const std::vector<std::pair<std::string, std::string>>& env = {}) {
  int outPipe[2], errPipe[2];
  HostRun r;
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& e : env) setenv(e.first.c_str(), e.second.c_str(), 1);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  auto drain = [](int fd, std::string* to) {
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) to->append(buf, static_cast<size_t>(n));
    close(fd);
  };
  drain(outPipe[0], &r.out);
  drain(errPipe[0], &r.err);
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::vector<std::string> Section(const std::string& report, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inside = line == name;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// The stored value of a job-type key; "<absent>" when not written.
inline std::string Setting(const std::string& report, const std::string& name) {
  for (const auto& l : Section(report, "[settings]"))
    if (l.rfind(kPrefix + name + "=", 0) == 0) return l.substr(kPrefix.size() + name.size() + 1);
  return "<absent>";
}

}  // namespace quill_test
