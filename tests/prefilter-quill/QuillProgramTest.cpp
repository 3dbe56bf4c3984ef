// prefilter-quill as the printing system runs it: a separate process with
// the CUPS filter arguments, $PPD, the job on standard input.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "QuillTestUtil.h"

#ifndef ZOR_PREFILTER_QUILL
#define ZOR_PREFILTER_QUILL "prefilter-quill"
#endif

namespace {

using namespace qtest;

struct Child {
  pid_t pid = -1;
  int in = -1, out = -1, err = -1;
  std::string stdoutText, stderrText;
};

Child Spawn(std::vector<std::string> args, const std::string& ppd) {
  int in[2], out[2], err[2];
  Child c;
  if (pipe(in) || pipe(out) || pipe(err)) return c;
  c.pid = fork();
  if (c.pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    setenv("PPD", ppd.c_str(), 1);
    setenv("ZOR_QUILL_LOG", "/nonexistent/QFLOG", 1);
    setenv("ZOR_QUILL_ERRLOG", "/nonexistent/QFERR", 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  c.in = in[1];
  c.out = out[0];
  c.err = err[0];
  return c;
}

// Reads both pipes until `until` holds or both are closed; false on time-out.
bool Drain(Child& c, const std::function<bool()>& until) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!until()) {
    std::vector<pollfd> fds;
    if (c.out >= 0) fds.push_back({c.out, POLLIN, 0});
    if (c.err >= 0) fds.push_back({c.err, POLLIN, 0});
    if (fds.empty()) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) continue;
    for (const pollfd& p : fds) {
      if (!(p.revents & (POLLIN | POLLHUP))) continue;
      char buf[65536];
      ssize_t n = read(p.fd, buf, sizeof buf);
      std::string& dst = p.fd == c.out ? c.stdoutText : c.stderrText;
      if (n > 0) {
        dst.append(buf, static_cast<size_t>(n));
      } else {
        close(p.fd);
        (p.fd == c.out ? c.out : c.err) = -1;
      }
    }
  }
  return true;
}

int Finish(Child& c) {
  if (c.in >= 0) close(c.in);
  c.in = -1;
  EXPECT_TRUE(Drain(c, [] { return false; }));
  int status = 0;
  waitpid(c.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class QuillProgramTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::string ppd_ = MakePPD(dir_, "");
};

TEST_F(QuillProgramTest, WrongArgumentCount) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{ZOR_PREFILTER_QUILL, "1", "alice", "title", "1"},
        std::vector<std::string>{ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", "", "job", "extra"}}) {
    Child c = Spawn(args, ppd_);
    EXPECT_EQ(Finish(c), 1);
    EXPECT_EQ(c.stdoutText, "");
    EXPECT_EQ(c.stderrText, "ERROR: (filter) job-id user title copies options [file]\n");
  }
}

// SIGTERM during page 3: that page is reported, its page end is not
// written, no 0x04 follows, and the end of job closes the stream.
TEST_F(QuillProgramTest, SigtermInPageThree) {
  Child c = Spawn({ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", ""}, ppd_);
  std::string first = "%!PS\npage one\nep\npage two\nep\n";
  ASSERT_EQ(write(c.in, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ASSERT_TRUE(Drain(c, [&] { return c.stderrText.find("PAGE:2 1\n") != std::string::npos; }));
  kill(c.pid, SIGTERM);
  std::string rest = "page three\nep\npage four\nep\n%%EOF\n";
  ASSERT_EQ(write(c.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  EXPECT_EQ(Finish(c), 0);
  EXPECT_EQ(c.stdoutText, first + "page three\n" + kEOJ);
  EXPECT_EQ(c.stderrText, "PAGE:1 1\nPAGE:2 1\nPAGE:3 1\n");
}

}  // namespace
