#pragma once
// Running our programs from tests: start a child with its three standard
// streams on pipes, feed and read them without deadlock, stop it with a
// signal when a test needs to, and read the sections of pdehost's report.
// Header only, so every test folder uses it without a library of its own.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

inline std::string Env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A folder below /tmp that lives as long as the object.
class TempDir {
 public:
  explicit TempDir(const std::string& stem = "zor-test") {
    std::string tmpl = "/tmp/" + stem + "-XXXXXX";
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A started program. `out` and `err` collect what Drain has read so far.
struct Child {
  pid_t pid = -1;
  int in = -1, outFd = -1, errFd = -1;
  std::string pendingInput;
  std::string out, err;
};

// Starts args[0] (a path) with args. `vars` ("NAME=value") are added to the
// environment or replace a variable of that name; "NAME" alone removes it.
// `input` is written to the child's standard input by Drain, which closes
// it afterwards; with `keepStdinOpen` the pipe stays open for the test to
// write to until Wait. `inChild` runs in the child after the pipes are in
// place, to set up its streams or limits otherwise.
inline Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& vars = {},
                   const std::string& input = "", bool keepStdinOpen = false,
                   const std::function<void()>& inChild = {}) {
  Child c;
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) return c;
  std::vector<std::string> env;
  auto nameOf = [](const std::string& v) { return v.substr(0, v.find('=')); };
  for (char** e = environ; *e; ++e) {
    const std::string s(*e);
    bool replaced = false;
    for (const std::string& v : vars)
      if (nameOf(s) == nameOf(v)) replaced = true;
    if (!replaced) env.push_back(s);
  }
  for (const std::string& v : vars)
    if (v.find('=') != std::string::npos) env.push_back(v);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  c.pid = fork();
  if (c.pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (inChild) inChild();
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  c.in = in[1];
  c.outFd = out[0];
  c.errFd = err[0];
  c.pendingInput = input;
  if (input.empty() && !keepStdinOpen) {
    close(c.in);
    c.in = -1;
  }
  return c;
}

// Feeds pending input and reads both output pipes until `until` holds or
// both pipes are closed. False when `limit` passes first.
inline bool Drain(Child& c, const std::function<bool()>& until = [] { return false; },
                  std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!until()) {
    std::vector<pollfd> fds;
    if (c.outFd >= 0) fds.push_back({c.outFd, POLLIN, 0});
    if (c.errFd >= 0) fds.push_back({c.errFd, POLLIN, 0});
    if (c.in >= 0 && !c.pendingInput.empty()) fds.push_back({c.in, POLLOUT, 0});
    if (c.outFd < 0 && c.errFd < 0) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    if (poll(fds.data(), fds.size(), static_cast<int>(left)) <= 0) continue;
    for (const pollfd& p : fds) {
      if (p.fd == c.in) {
        if (!(p.revents & (POLLOUT | POLLERR | POLLHUP))) continue;
        fcntl(c.in, F_SETFL, O_NONBLOCK);  // never block on a child that is busy writing
        const ssize_t n = write(c.in, c.pendingInput.data(), c.pendingInput.size());
        if (n > 0) c.pendingInput.erase(0, static_cast<size_t>(n));
        if (n < 0 || c.pendingInput.empty()) {
          c.pendingInput.clear();
          close(c.in);
          c.in = -1;
        }
        continue;
      }
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      const ssize_t n = read(p.fd, buf, sizeof buf);
      if (n > 0) {
        (p.fd == c.outFd ? c.out : c.err).append(buf, static_cast<size_t>(n));
      } else {
        close(p.fd);
        (p.fd == c.outFd ? c.outFd : c.errFd) = -1;
      }
    }
  }
  return true;
}

// Closes what is still open and waits: the exit status, or 128 + the signal.
inline int Wait(Child& c) {
  for (int* fd : {&c.in, &c.outFd, &c.errFd}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  int status = 0;
  if (c.pid > 0) waitpid(c.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Result {
  int status = -1;
  std::string out, err;
  bool timedOut = false;
};

// Runs a program to its end with `input` on standard input.
inline Result Run(const std::vector<std::string>& args, const std::vector<std::string>& vars = {},
                  const std::string& input = "", const std::function<void()>& inChild = {}) {
  Child c = Spawn(args, vars, input, false, inChild);
  Result r;
  r.timedOut = !Drain(c);
  if (r.timedOut) kill(c.pid, SIGKILL);
  r.status = Wait(c);
  r.out = std::move(c.out);
  r.err = std::move(c.err);
  return r;
}

// The lines of the report's sections whose header line `wanted` accepts;
// a section ends at the next "[" line.
inline std::vector<std::string> SectionsWhere(const std::string& report,
                                              const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inside = wanted(line);
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// One section of pdehost's report by its whole header line ("[settings]").
inline std::vector<std::string> Section(const std::string& report, const std::string& header) {
  return SectionsWhere(report, [&](const std::string& line) { return line == header; });
}

// Every section whose header begins with `stem` ("[view" takes "[views]"
// and "[view Panel]" alike).
inline std::vector<std::string> SectionsStartingWith(const std::string& report, const std::string& stem) {
  return SectionsWhere(report, [&](const std::string& line) { return line.compare(0, stem.size(), stem) == 0; });
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

inline bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& l : lines)
    if (l.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

}  // namespace testsupport
